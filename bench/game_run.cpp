// A scored three-minute run of the game (tests/data/scoring-3min*.script: every throw caught),
// and a tour of every screen the menu reaches (tests/data/tour*.script), headless on SDL's
// software renderer at 540 x 960 and at 1080 x 1920, from a first launch.
// Reports the run's frame figures: median, 99th percentile and maximum of the whole frame, the
// slowest start-up frame (the first 300 frames: the splash, loading and intro) and the frames over
// 16.7 ms in it and after it (bench_startup has the start-up frames of several launches), the
// median draw time in median frame clears of the same run (a ratio that holds on a loaded
// machine), and the run's peak resident memory; the tour, its peak resident memory and the
// frames over 16.7 ms after start-up. The tour is paced, its frames 1/60 s apart on the wall
// clock as a window runs them: its taps last as long as a player's, so the picture loader that a
// finger on a button starts gets the time a player's tap gives it. Each run is a process of its
// own (see runHeadless). A run that ends early or leaves its script's plan (a missed throw in the
// scored run, a screen of the tour not open when its header says) fails the benchmark: no figure
// comes from a broken run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "bench/HeadlessRun.h"

namespace {

constexpr size_t kStartUpFrames = 300;

// The frame figures of the benchmark's runs of a script of tests/data/ (the last run's), at
// 1080 x 1920 when the argument is 1 and at 540 x 960 when it is 0; empty (and the benchmark
// skipped with the reason) when a run failed, ended early or left the script's plan.
desktop::FrameStats runScript(benchmark::State& state, const char* script, const char* largeScript,
                              const bench_run::Plan& plan, bool paced = false) {
    const bool large = state.range(0) != 0;
    const std::string path = std::string(CORVATTA_TEST_DATA) + "/" + (large ? largeScript : script);
    desktop::FrameStats stats;
    for (auto _ : state) {
        std::string why;
        std::vector<std::string> arguments = {"--seed", "7", "--input", path, "--size", large ? "1080x1920" : "540x960",
                                              "--frames", std::to_string(plan.frames)};
        if (paced) arguments.push_back("--paced");
        const std::optional<desktop::FrameStats> run = bench_run::runHeadless(arguments, {}, plan, &why);
        if (!run) {
            state.SkipWithError(why.c_str());
            break;
        }
        stats = *run;
    }
    return stats;
}

void BM_ScoredRun(benchmark::State& state) {
    // Every throw lands in the next basket: no miss, no game over, to the last frame.
    constexpr size_t kFrames = 11250;
    const desktop::FrameStats stats =
        runScript(state, "scoring-3min.script", "scoring-3min-1080.script",
                  {kFrames, {{0, kFrames, "every throw caught", [](const shot_watch::FrameState& s) {
                                  return !s.gameOver && !s.continueOffer;
                              }}}});

    const std::vector<int64_t>& frames = stats.frameMicros();
    const auto startUpEnd = frames.begin() + static_cast<long>(std::min(kStartUpFrames, frames.size()));
    const size_t over = bench_run::framesOverBudget(stats.slice(kStartUpFrames, frames.size()).frameMicros());
    const int64_t startUpMax = frames.empty() ? 0 : *std::max_element(frames.begin(), startUpEnd);
    const size_t startUpOver = bench_run::framesOverBudget(stats.slice(0, kStartUpFrames).frameMicros());
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["frame_median_ms"] = stats.frame().median / 1000.0;
    state.counters["frame_p99_ms"] = stats.frame().p99 / 1000.0;
    state.counters["frame_max_ms"] = stats.frame().max / 1000.0;
    state.counters["startup_max_ms"] = startUpMax / 1000.0;
    state.counters["startup_over_16ms"] = static_cast<double>(startUpOver);
    state.counters["over_16ms_after_startup"] = static_cast<double>(over);
    state.counters["draw_in_clears"] = stats.drawInClears();
    state.counters["update_p99_ms"] = stats.update().p99 / 1000.0;
    state.counters["peak_rss_mb"] = bench_run::lastPeakResidentMegabytes();
}

void BM_Tour(benchmark::State& state) {
    // Some of the screens it opens, as the script's header gives them.
    using shot_watch::FrameState;
    const desktop::FrameStats stats = runScript(
        state, "tour.script", "tour-1080.script",
        {5400,
         {{2904, 3500, "the coin shop open", [](const FrameState& s) { return s.coinShop; }},
          {4804, 5100, "the fortune wheel open", [](const FrameState& s) { return s.wheel; }},
          {5204, 5400, "the menu open", [](const FrameState& s) { return s.menu && s.shopTab < 0 && !s.coinShop; }}}},
        true);
    state.counters["frames"] = static_cast<double>(stats.frames());
    const size_t afterStartUp = stats.frames() > kStartUpFrames ? stats.frames() - kStartUpFrames : 0;
    state.counters["over_16ms_after_startup"] =
        static_cast<double>(bench_run::framesOverBudget(stats.slice(kStartUpFrames, afterStartUp).frameMicros()));
    state.counters["peak_rss_mb"] = bench_run::lastPeakResidentMegabytes();
}

double least(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end()); }
double most(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()); }

}  // namespace

// Argument 0: 540 x 960; 1: 1080 x 1920. With --benchmark_repetitions=3 (or more) the scored run
// also gives each figure's least, median and greatest over the runs.
BENCHMARK(BM_ScoredRun)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->ComputeStatistics("min", least)
    ->ComputeStatistics("max", most);
BENCHMARK(BM_Tour)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);
