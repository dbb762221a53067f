#include "bench/HeadlessRun.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>

#include "desktop/App.h"
#include "tools/shot-planner/WorldClock.h"

namespace bench_run {

std::optional<desktop::FrameStats> runHeadless(const std::vector<std::string>& arguments,
                                               const std::map<std::string, std::string>& settings) {
    char pattern[] = "/tmp/corvatta-bench-XXXXXX";
    if (!::mkdtemp(pattern)) return std::nullopt;
    if (!settings.empty() && !shot_watch::storeSettings(pattern, settings)) return std::nullopt;
    std::vector<std::string> args = {"corvatta", "--headless", "--frame-stats", "--data-dir", pattern};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());

    std::optional<desktop::FrameStats> stats;
    desktop::setStatsWatcher([&stats](const desktop::FrameStats& s) { stats = s; });
    const int status = desktop::runApp(static_cast<int>(argv.size()), argv.data());
    desktop::setStatsWatcher(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
    if (status != 0) return std::nullopt;
    return stats;
}

size_t framesOverBudget(const std::vector<int64_t>& frameMicros) {
    return static_cast<size_t>(
        std::count_if(frameMicros.begin(), frameMicros.end(), [](int64_t us) { return us > kFrameBudgetMicros; }));
}

}  // namespace bench_run
