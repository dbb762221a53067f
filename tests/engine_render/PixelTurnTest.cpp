// The processor's turn at a picture's edges and past what it leaves clear. A pixel whose four
// neighbours reach beyond the picture mixes what lies there as nothing (or, clamped, as the edge
// pixels going on), so a picture turns exactly as the same picture framed by two pixels of that,
// whose edges the turn never reaches; and passing over the clear parts of a picture changes no pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/PixelTurn.h"

using namespace engine;

namespace {

// Every channel differs from pixel to pixel, alpha too, up to the picture's edges.
std::vector<uint32_t> noise(int w, int h) {
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t v = static_cast<uint32_t>(x) * 2654435761u ^ static_cast<uint32_t>(y) * 2246822519u;
            pixels[static_cast<size_t>(y) * w + x] = (64 + v % 192) << 24 | (v & 0xFFFFFF);
        }
    return pixels;
}

// The picture in a frame `m` pixels wide: clear, or its edge pixels going on.
std::vector<uint32_t> framed(const std::vector<uint32_t>& pixels, int w, int h, int m, bool clamp) {
    const int fw = w + 2 * m, fh = h + 2 * m;
    std::vector<uint32_t> out(static_cast<size_t>(fw) * fh, 0);
    for (int y = 0; y < fh; ++y)
        for (int x = 0; x < fw; ++x) {
            const int sx = std::min(std::max(x - m, 0), w - 1), sy = std::min(std::max(y - m, 0), h - 1);
            if (clamp || (x - m == sx && y - m == sy))
                out[static_cast<size_t>(y) * fw + x] = pixels[static_cast<size_t>(sy) * w + sx];
        }
    return out;
}

}  // namespace

TEST(PixelTurnTest, APicturesEdgesTurnAsThoughItWentOnBeyondThem) {
    constexpr int kW = 37, kH = 23, kMargin = 2;
    const std::vector<uint32_t> pixels = noise(kW, kH);
    struct Case {
        const char* name;
        double degrees;
        PixelScale per;
        bool blend;
        int boxW = 64, boxH = 64;  // a zoom's box is the zoomed picture, as a scaled copy's
    };
    const PixelScale zoomed{kW / 67.0, kH / 33.0, true};
    const Case cases[] = {
        {"turned", 17.3, {}, false},
        {"turned the other way, blended", -71.0, {}, true},
        {"turned and shrunk", 33.0, {1.6, 1.3}, false},
        {"zoomed, its edges going on", 0.0, zoomed, false, 67, 33},
        {"zoomed, its edges going on, blended", 0.0, zoomed, true, 67, 33},
    };
    for (const Case& c : cases) {
        const std::vector<uint32_t> around = framed(pixels, kW, kH, kMargin, c.per.clampEdges);
        const PixelPicture alone{pixels.data(), kW, kH};
        const PixelPicture inFrame{around.data(), kW + 2 * kMargin, kH + 2 * kMargin};
        const auto same = [](uint32_t p) { return p; };
        auto turned = [&](const PixelPicture& in) {
            std::vector<uint32_t> out(static_cast<size_t>(c.boxW) * c.boxH, 0xFF336699u);
            const PixelBox box{reinterpret_cast<uint8_t*>(out.data()), c.boxW * 4, c.boxW, c.boxH};
            const PlacedBox placed{box, 0, 0, c.boxW, c.boxH, {0, 0, c.boxW, c.boxH}};
            if (c.blend) turnPictureOnto(in, c.degrees, true, false, placed, same, c.per);
            else turnPicture(in, c.degrees, true, false, box, same, c.per);
            return out;
        };
        const std::vector<uint32_t> a = turned(alone), b = turned(inFrame);
        int differ = 0, shown = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            differ += a[i] != b[i];
            shown += a[i] != (c.blend ? 0xFF336699u : 0u);
        }
        EXPECT_EQ(differ, 0) << c.name;
        EXPECT_GT(shown, kW * kH / 2) << c.name << ": the picture is drawn";
    }
}

TEST(PixelTurnTest, PassingOverWhatAPictureLeavesClearDrawsTheSamePixels) {
    // A ring, specks apart from it and a bar along the picture's edge: runs of every kind, with
    // clear gaps within rows and rows that are clear.
    constexpr int kSide = 61;
    const std::vector<uint32_t> colours = noise(kSide, kSide);
    std::vector<uint32_t> pixels(colours.size(), 0);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const double d = std::hypot(x + 0.5 - 30, y + 0.5 - 30);
            const bool ring = d > 20 && d < 26, speck = (x * 7 + y * 3) % 41 == 0 && d < 14, bar = y > 50 && x < 9;
            const size_t i = static_cast<size_t>(y) * kSide + x;
            if (ring || speck || bar) pixels[i] = colours[i];
        }
    const ShownRuns shown = shownRuns(pixels.data(), kSide, kSide);
    struct Case {
        const char* name;
        double degrees;
        PixelScale per;
        int box;
    };
    const Case cases[] = {
        {"upright", 0.0, {}, 90},
        {"turned a little", 3.7, {}, 90},
        {"turned", -38.0, {}, 90},
        {"turned and shrunk", 61.0, {1.7, 1.7}, 60},
        {"zoomed up, its edges going on", 0.0, {kSide / 97.0, kSide / 97.0, true}, 97},
        {"shrunk, its edges going on", 0.0, {kSide / 40.0, kSide / 40.0, true}, 40},
    };
    const auto same = [](uint32_t p) { return p; };
    for (const Case& c : cases) {
        auto turned = [&](const ShownRuns* runs) {
            std::vector<uint32_t> out(static_cast<size_t>(c.box) * c.box, 0xFF336699u);
            const PixelBox box{reinterpret_cast<uint8_t*>(out.data()), c.box * 4, c.box, c.box};
            turnPictureOnto({pixels.data(), kSide, kSide, runs}, c.degrees, true, false,
                            {box, 0, 0, c.box, c.box, {0, 0, c.box, c.box}}, same, c.per);
            return out;
        };
        EXPECT_TRUE(turned(&shown) == turned(nullptr)) << c.name;
    }
}
