// The game's start-up frames, headless on SDL's software renderer at 540 x 960 and at 1080 x 1920:
// the first 400 frames of a launch (the splash, the preloads, the loading scene, the intro and
// the menu coming in), of a first launch (a fresh data folder), of a second launch (the same
// folder, after a first launch that only looked) and of a returning player's launch (after a
// first launch that scored once, ending the tutorial: its intro brings the menu in). Each launch
// runs in a child process of its own, as a real launch starts with nothing loaded; nothing else
// runs in the benchmark's process.
// Reports over the runs (iterations) the slowest start-up frame and the number of frames over
// 16.7 ms, each as min, median and max of the runs, and the frame number of the slowest frame of
// all. A launch that fails or ends early, or a returning player's first launch that does not end
// the tutorial, fails the benchmark.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/HeadlessRun.h"
#include "desktop/App.h"
#include "desktop/FrameStats.h"

namespace {

constexpr int kStartUpFrames = 400;

struct Figures {
    int64_t slowestMicros = 0;
    int64_t slowestFrame = 0;
    int64_t over = 0;    // frames over the budget
    int64_t frames = 0;  // played
    bool tutorialDone = false;  // by the last frame
};

// One launch of the game in a child process, for `frames` frames with the other arguments given;
// false when it could not run, failed or ended before its last frame.
bool launch(const std::string& size, const std::string& dataDir, Figures& out, int frames = kStartUpFrames,
            std::vector<std::string> more = {}) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return false;
    std::fflush(nullptr);  // nothing buffered is written twice
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        bench_run::becomeRunChild(parent);
        ::close(pipeEnds[0]);
        if (!std::freopen("/dev/null", "w", stdout)) ::_exit(3);  // the frame report is read here
        Figures f;
        desktop::setStatsWatcher([&f](const desktop::FrameStats& stats) {
            const std::vector<int64_t>& frames = stats.frameMicros();
            const auto slowest = std::max_element(frames.begin(), frames.end());
            if (slowest != frames.end()) {
                f.slowestMicros = *slowest;
                f.slowestFrame = slowest - frames.begin();
            }
            f.over = static_cast<int64_t>(bench_run::framesOverBudget(frames));
            f.frames = static_cast<int64_t>(frames.size());
        });
        desktop::setFrameWatcher([&f](unsigned frame) {
            f.tutorialDone = shot_watch::sample(frame).tutorialDone;
            return true;
        });
        std::vector<std::string> args = {"corvatta", "--headless", "--seed", "7", "--size", size, "--data-dir", dataDir,
                                         "--frames", std::to_string(frames), "--frame-stats"};
        args.insert(args.end(), more.begin(), more.end());
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        const int rc = desktop::runApp(static_cast<int>(argv.size()), argv.data());
        const bool sent = ::write(pipeEnds[1], &f, sizeof f) == static_cast<ssize_t>(sizeof f);
        ::_exit(rc == 0 && sent ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    const bool received = ::read(pipeEnds[0], &out, sizeof out) == static_cast<ssize_t>(sizeof out);
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return received && WIFEXITED(status) && WEXITSTATUS(status) == 0 && out.frames == frames;
}

void report(benchmark::State& state, const char* name, std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::string n(name);
    state.counters[n + "_min"] = values.front();
    state.counters[n + "_median"] = values[values.size() / 2];
    state.counters[n + "_max"] = values.back();
}

void BM_StartUp(benchmark::State& state) {
    const bool large = state.range(0) != 0;
    const std::string size = large ? "1080x1920" : "540x960";
    const int64_t kind = state.range(1);
    // The returning player's first launch: the first throw of the scored run is caught by then.
    const std::vector<std::string> scoreOnce = {
        "--input", std::string(CORVATTA_TEST_DATA) + (large ? "/scoring-3min-1080.script" : "/scoring-3min.script")};
    constexpr int kFirstCatchDone = 480;
    std::vector<double> slowestMs, over;
    Figures worst;
    for (auto _ : state) {
        char pattern[] = "/tmp/corvatta-bench-XXXXXX";
        if (!::mkdtemp(pattern)) {
            state.SkipWithError("no data folder");
            break;
        }
        Figures first, f;
        const bool ran = (kind == 2 ? launch(size, pattern, first, kFirstCatchDone, scoreOnce)
                                    : launch(size, pattern, first)) &&
                         (kind == 0 || launch(size, pattern, f));
        std::error_code ec;
        std::filesystem::remove_all(pattern, ec);
        if (!ran) {
            state.SkipWithError("a launch failed or ended early");
            break;
        }
        if (kind == 2 && !first.tutorialDone) {
            state.SkipWithError("the first launch did not score: its script did not play as planned");
            break;
        }
        if (kind == 0) f = first;
        slowestMs.push_back(f.slowestMicros / 1000.0);
        over.push_back(static_cast<double>(f.over));
        if (f.slowestMicros > worst.slowestMicros) worst = f;
    }
    if (slowestMs.empty()) return;
    report(state, "slowest_ms", slowestMs);
    report(state, "over_16ms", over);
    state.counters["slowest_frame"] = static_cast<double>(worst.slowestFrame);
}

}  // namespace

// Arguments: size (0: 540 x 960; 1: 1080 x 1920), launch (0: first; 1: second; 2: a returning
// player's).
BENCHMARK(BM_StartUp)->ArgsProduct({{0, 1}, {0, 1, 2}})->Iterations(5)->Unit(benchmark::kSecond);
