#pragma once
// One headless run of the whole game from a first launch (a fresh data folder of its own),
// for the benches that read its frame figures.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "desktop/FrameStats.h"

namespace bench_run {

// A frame of 60 frames a second.
constexpr int64_t kFrameBudgetMicros = 16'667;

// Runs `corvatta --headless --frame-stats --data-dir <a fresh folder>` with the other arguments
// given, the plain `settings` stored in the folder first (as store-dump --set does); the frame
// figures of the run, or nothing when it could not run or failed. Each run is a child process of
// its own, as a launch is: what the game keeps for the process's life (the screen's size class,
// caches, parsed files) starts afresh, so runs at different sizes in one bench measure what they
// would alone.
std::optional<desktop::FrameStats> runHeadless(const std::vector<std::string>& arguments,
                                               const std::map<std::string, std::string>& settings = {});
// The peak resident memory of the last run's process, in megabytes.
double lastPeakResidentMegabytes();

// How many of the frames took longer than the budget.
size_t framesOverBudget(const std::vector<int64_t>& frameMicros);

}  // namespace bench_run
