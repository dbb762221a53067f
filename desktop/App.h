#pragma once
// The desktop host's entry point: parses the options and runs the main loop, in a window or
// headless with scripted input.
#include <functional>

#include "desktop/FrameStats.h"

namespace desktop {

int runApp(int argc, char** argv);

// Watches a run from inside: called after every frame with that frame's number (from 0), before
// the next frame's scripted input; returning false ends the run there. Empty by default. Lets
// tests and tools look at the game's state as a scripted run goes.
using FrameWatcher = std::function<bool(unsigned frame)>;
void setFrameWatcher(FrameWatcher watcher);

// Called once as a run ends, with its frame figures (those --frame-stats prints). Empty by
// default; lets benchmarks read the figures of a scripted run.
using StatsWatcher = std::function<void(const FrameStats& stats)>;
void setStatsWatcher(StatsWatcher watcher);

}  // namespace desktop
