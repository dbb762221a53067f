// The screens around a run, each held open a while, headless on SDL's software renderer at
// 540 x 960 and at 1080 x 1920, from a first launch. A screen is a row of the table below: the
// script that opens it (one per size, from tests/data/) and the frames it is open, from the
// first frame after the tap that opened it to the tap that leaves it. Each row is one run of
// the game up to the end of its frames; the figures are those of the screen's frames alone:
// frame median, 99th percentile and maximum, the frames over 16.7 ms, and the median draw time
// in median frame clears of the same frames (a ratio that holds on a loaded machine). A run in
// which the screen is not open on each of its frames fails its row: no figure comes from a
// broken run.
#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bench/HeadlessRun.h"
#include "tools/shot-planner/WorldClock.h"

namespace {

using shot_watch::FrameState;

bool menu(const FrameState& s) { return s.menu && s.shopTab < 0 && !s.coinShop; }
bool ballsTab(const FrameState& s) { return s.shopTab == 0 && !s.coinShop; }
bool themesTab(const FrameState& s) { return s.shopTab == 3 && !s.coinShop; }
bool coinShop(const FrameState& s) { return s.menu && s.coinShop && s.shopTab < 0; }
bool wheel(const FrameState& s) { return s.wheel; }
bool freeGift(const FrameState& s) { return s.freeGift; }

struct Screen {
    const char* name;
    const char* script;       // at 540 x 960, in tests/data/
    const char* largeScript;  // at 1080 x 1920
    size_t opened;            // its first frame
    size_t closed;            // the frame that leaves it
    bool (*shows)(const FrameState&);  // the screen is open
    bool worldClock = false;  // the run needs a world clock (shot_watch::WorldClock)
};

// tests/data/screens*.script: the menu, CUSTOMIZE with its two tabs, the coin shop (each mostly at
// rest).
const Screen kScreens[] = {
    {"menu", "screens.script", "screens-1080.script", 1000, 1600, menu},
    {"customize_balls", "screens.script", "screens-1080.script", 1604, 2200, ballsTab},
    {"customize_themes", "screens.script", "screens-1080.script", 2204, 2800, themesTab},
    {"coin_shop", "screens.script", "screens-1080.script", 2904, 3500, coinShop},
    // tests/data/customize-scroll*.script: the two lists of CUSTOMIZE scrolled without a pause.
    {"customize_balls_scroll", "customize-scroll.script", "customize-scroll-1080.script", 1700, 2900, ballsTab},
    {"customize_themes_scroll", "customize-scroll.script", "customize-scroll-1080.script", 3100, 4300, themesTab},
    // tests/data/wheel*.script: the fortune wheel, its first spin turning from frame 1253 to 1613.
    {"fortune_wheel", "wheel.script", "wheel-1080.script", 1124, 2400, wheel},
    // tests/data/free-gift*.script: five minutes on the wheel for the gift's cooldown, then the
    // free gift from its fade in (frame 18484) and six throws at the pinata.
    {"free_gift", "free-gift.script", "free-gift-1080.script", 18520, 19600, freeGift, true},
};

void runScreen(benchmark::State& state, const Screen& screen, bool large) {
    const std::string script = std::string(CORVATTA_TEST_DATA) + "/" + (large ? screen.largeScript : screen.script);
    desktop::FrameStats stats;
    std::optional<shot_watch::WorldClock> clock;
    if (screen.worldClock) clock.emplace();
    for (auto _ : state) {
        std::string why;
        const std::optional<desktop::FrameStats> run =
            bench_run::runHeadless({"--seed", "7", "--input", script, "--size", large ? "1080x1920" : "540x960",
                                    "--frames", std::to_string(screen.closed)},
                                   clock ? clock->settings() : std::map<std::string, std::string>{},
                                   {screen.closed, {{screen.opened, screen.closed, screen.name, screen.shows}}}, &why);
        if (!run) {
            state.SkipWithError(why.c_str());
            break;
        }
        stats = run->slice(screen.opened, screen.closed - screen.opened);
    }
    state.counters["frames"] = static_cast<double>(stats.frames());
    state.counters["frame_median_ms"] = stats.frame().median / 1000.0;
    state.counters["frame_p99_ms"] = stats.frame().p99 / 1000.0;
    state.counters["frame_max_ms"] = stats.frame().max / 1000.0;
    state.counters["max_at_frame"] = static_cast<double>(screen.opened + stats.frame().maxFrame);
    state.counters["over_16ms"] = static_cast<double>(bench_run::framesOverBudget(stats.frameMicros()));
    state.counters["draw_in_clears"] = stats.drawInClears();
}

// BM_Screen/<screen>/540 and /1080.
const bool kRegistered = [] {
    for (const Screen& screen : kScreens) {
        for (const bool large : {false, true}) {
            const std::string name = std::string("BM_Screen/") + screen.name + (large ? "/1080" : "/540");
            benchmark::RegisterBenchmark(name.c_str(), runScreen, screen, large)
                ->Iterations(1)
                ->Unit(benchmark::kSecond);
        }
    }
    return true;
}();

}  // namespace
