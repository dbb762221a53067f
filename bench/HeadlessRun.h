#pragma once
// One headless run of the whole game from a first launch (a fresh data folder of its own),
// for the benches that read its frame figures.
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "desktop/FrameStats.h"
#include "tools/shot-planner/RunWatch.h"

namespace bench_run {

// A frame of 60 frames a second.
constexpr int64_t kFrameBudgetMicros = 16'667;

// A stretch of a run's frames, [from, to), on each of which `holds` is true of the game.
struct Stretch {
    size_t from = 0, to = 0;
    const char* what = "";  // what holds, for the reason a run is refused
    std::function<bool(const shot_watch::FrameState&)> holds;
};

// What a measured run must have played: the figures of a run that did not are no measure of the
// run they claim.
struct Plan {
    size_t frames = 0;  // it lasts this many frames (0: any number)
    std::vector<Stretch> stretches;
};

// Runs `corvatta --headless --frame-stats --data-dir <a fresh folder>` with the other arguments
// given, the plain `settings` stored in the folder first (as store-dump --set does); the frame
// figures of the run, or nothing when it could not run, failed or did not play as `plan` says,
// with the reason in `why`. Each run is a child process of its own, as a launch is: what the game
// keeps for the process's life (caches, parsed files) starts afresh, so runs at different sizes in
// one bench measure what they would alone.
std::optional<desktop::FrameStats> runHeadless(const std::vector<std::string>& arguments,
                                               const std::map<std::string, std::string>& settings = {},
                                               const Plan& plan = {}, std::string* why = nullptr);
// The peak resident memory of the last run's process, in megabytes.
double lastPeakResidentMegabytes();

// How many of the frames took longer than the budget.
size_t framesOverBudget(const std::vector<int64_t>& frameMicros);

// Called first in a forked child that plays the game: it dies with the bench, and the game's
// requests to the public world-time servers fail at once (loopback stays direct), so a figure
// never depends on the network.
void becomeRunChild(pid_t parent);

}  // namespace bench_run
