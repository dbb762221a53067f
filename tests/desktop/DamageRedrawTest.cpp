// Redrawing only what changed must give the very pixels of drawing every frame whole: real
// scripted runs are played headless twice, once each way, and every frame is compared.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "desktop/App.h"
#include "engine/core/Director.h"
#include "engine/render/Image.h"
#include "engine/render/SDLRenderer.h"
#include "engine/render/TextureCache.h"

namespace {

struct ScriptedRun {
    const char* name;
    const char* script;  // in tests/data, played with --seed 7 from a first launch
    const char* size;
    unsigned frames;
};

// What a frame shows, as two independent 64-bit digests of its bytes.
struct Digest {
    uint64_t a = 0, b = 0;
    bool operator==(const Digest& o) const { return a == o.a && b == o.b; }
};

Digest digest(const engine::Image& image) {
    const std::vector<uint8_t>& bytes = image.getData();
    Digest d{0x9e3779b97f4a7c15ull, 0xc2b2ae3d27d4eb4full};
    const size_t words = bytes.size() / 8;
    for (size_t i = 0; i < words; ++i) {
        uint64_t w = 0;
        std::memcpy(&w, bytes.data() + i * 8, 8);
        d.a = (d.a ^ w) * 0x100000001b3ull;
        d.b = ((d.b << 7 | d.b >> 57) ^ w) * 0xff51afd7ed558ccdull;
    }
    for (size_t i = words * 8; i < bytes.size(); ++i) d.a = (d.a ^ bytes[i]) * 0x100000001b3ull;
    d.a ^= static_cast<uint64_t>(image.getWidth()) << 32 | static_cast<uint32_t>(image.getHeight());
    return d;
}

struct Played {
    std::vector<Digest> frames;
    int64_t redrawn = 0;  // pixels drawn again over the run
    int64_t shown = 0;    // pixels of all its frames
};

// Plays the run, drawing each frame whole or redrawing what changed; `keep` names a frame whose
// picture is written there.
Played play(const ScriptedRun& run, bool damageRedraw, unsigned keepFrame = ~0u, const std::string& keep = "") {
    char pattern[] = "/tmp/corvatta-damage-XXXXXX";
    const std::string dir = ::mkdtemp(pattern) ? pattern : "";
    Played out;
    desktop::setFrameWatcher([&](unsigned frame) {
        auto* r = engine::SDLRenderer::from(engine::Director::getInstance().getRenderer());
        if (!r) return false;
        if (frame == 0) r->setDamageRedraw(damageRedraw);  // the first frame is drawn whole either way
        const engine::Image image = r->readPixels();
        if (frame == keepFrame) image.saveToFile(keep);
        out.frames.push_back(digest(image));
        out.redrawn += r->lastFrameStats().redrawnPixels;
        out.shown += static_cast<int64_t>(image.getWidth()) * image.getHeight();
        // The loader decodes only between frames: the pictures asked for in a frame reach the
        // next one in both runs alike, however long frames take.
        engine::TextureCache& pictures = engine::TextureCache::getInstance();
        pictures.holdLoader(false);
        pictures.waitForLoader();
        pictures.holdLoader(true);
        return true;
    });
    std::vector<std::string> args = {"corvatta",   "--headless",
                                     "--seed",     "7",
                                     "--size",     run.size,
                                     "--frames",   std::to_string(run.frames),
                                     "--input",    std::string(CORVATTA_TEST_DATA) + "/" + run.script,
                                     "--data-dir", dir + "/data",
                                     "--frame-stats"};  // drawn headless only when asked for
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    testing::internal::CaptureStdout();
    engine::TextureCache::getInstance().holdLoader(true);
    const int rc = desktop::runApp(static_cast<int>(argv.size()), argv.data());
    engine::TextureCache::getInstance().holdLoader(false);
    testing::internal::GetCapturedStdout();
    desktop::setFrameWatcher(nullptr);
    EXPECT_EQ(rc, 0) << run.script;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return out;
}

class DamageRedrawTest : public ::testing::TestWithParam<ScriptedRun> {};

TEST_P(DamageRedrawTest, EveryFrameShowsWhatDrawingItWholeShows) {
    const ScriptedRun& run = GetParam();
    const Played whole = play(run, false);
    const Played changed = play(run, true);
    ASSERT_EQ(whole.frames.size(), run.frames);
    ASSERT_EQ(changed.frames.size(), run.frames);
    for (size_t i = 0; i < run.frames; ++i)
        if (!(whole.frames[i] == changed.frames[i])) {
            const std::string shots = std::string(CORVATTA_BUILD_DIR) + "/screenshots/damage-" + run.name;
            std::filesystem::create_directories(std::string(CORVATTA_BUILD_DIR) + "/screenshots");
            ScriptedRun upTo = run;
            upTo.frames = static_cast<unsigned>(i) + 1;
            play(upTo, false, upTo.frames - 1, shots + "-whole.png");
            play(upTo, true, upTo.frames - 1, shots + "-changed.png");
            ADD_FAILURE() << "frame " << i << " of " << run.script << " differs: see " << shots << "-*.png";
            break;
        }
    // Drawn whole, every pixel of every frame is drawn; the point is to draw far fewer.
    EXPECT_EQ(whole.redrawn, whole.shown);
    EXPECT_LT(changed.redrawn, whole.shown / 2);
}

// The tour (every screen the menu reaches, a customize scroll among them), the start of a run
// that scores, and the wheel's opening and spin at both sizes. The sanitizers' build plays the
// first quarter of each.
#if defined(__SANITIZE_ADDRESS__)
constexpr unsigned kPart = 4;
#else
constexpr unsigned kPart = 1;
#endif
const ScriptedRun kRuns[] = {
    {"tour", "tour.script", "540x960", 5400 / kPart},
    {"scored_run", "scoring-3min.script", "540x960", 2400 / kPart},
    {"wheel", "wheel.script", "540x960", 1400 / kPart},
    {"wheel_1080", "wheel-1080.script", "1080x1920", 1400 / kPart},
};

INSTANTIATE_TEST_SUITE_P(Runs, DamageRedrawTest, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<ScriptedRun>& info) { return std::string(info.param.name); });

}  // namespace
