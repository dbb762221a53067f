#include "bench/HeadlessRun.h"

#include <errno.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "desktop/App.h"
#include "tools/shot-planner/WorldClock.h"

namespace bench_run {

namespace {

double lastPeakMegabytes = 0;

std::optional<desktop::FrameStats> runHere(const std::vector<std::string>& arguments,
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

}  // namespace

std::optional<desktop::FrameStats> runHeadless(const std::vector<std::string>& arguments,
                                               const std::map<std::string, std::string>& settings) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return std::nullopt;
    std::fflush(nullptr);  // nothing buffered before the fork is written twice
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return std::nullopt;
    }
    if (child == 0) {
        // The child: its peak memory, then each frame's input, update, draw and clear times.
        ::close(pipeEnds[0]);
        const std::optional<desktop::FrameStats> stats = runHere(arguments, settings);
        std::vector<int64_t> out;
        if (stats) {
            rusage usage{};
            ::getrusage(RUSAGE_SELF, &usage);
            out.push_back(usage.ru_maxrss);
            for (size_t i = 0; i < stats->frames(); ++i)
                out.insert(out.end(), {stats->inputMicros()[i], stats->updateMicros()[i], stats->drawMicros()[i],
                                       stats->clearMicros()[i]});
        }
        const char* bytes = reinterpret_cast<const char*>(out.data());
        size_t left = out.size() * sizeof(int64_t);
        while (left > 0) {
            const ssize_t n = ::write(pipeEnds[1], bytes, left);
            if (n <= 0) break;
            bytes += n;
            left -= static_cast<size_t>(n);
        }
        ::close(pipeEnds[1]);
        std::fflush(nullptr);
        ::_exit(stats && left == 0 ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    std::vector<char> in;
    char buffer[1 << 16];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        in.insert(in.end(), buffer, buffer + n);
    }
    ::close(pipeEnds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || in.size() < sizeof(int64_t) ||
        in.size() % (sizeof(int64_t) * 4) != sizeof(int64_t))
        return std::nullopt;
    std::vector<int64_t> values(in.size() / sizeof(int64_t));
    std::memcpy(values.data(), in.data(), in.size());
    lastPeakMegabytes = static_cast<double>(values[0]) / 1024.0;
    desktop::FrameStats stats;
    for (size_t i = 1; i + 3 < values.size(); i += 4) stats.record(values[i], values[i + 1], values[i + 2], values[i + 3]);
    return stats;
}

double lastPeakResidentMegabytes() { return lastPeakMegabytes; }

size_t framesOverBudget(const std::vector<int64_t>& frameMicros) {
    return static_cast<size_t>(
        std::count_if(frameMicros.begin(), frameMicros.end(), [](int64_t us) { return us > kFrameBudgetMicros; }));
}

}  // namespace bench_run
