/*
 * Measures a run of the app in a forked child, so that a crash or leftover global state there does
 * not reach the bench. The child plays the app headless over a temporary data folder and writes
 * its figures, or the reason it has none, into a pipe. The parent reads the pipe to its end, reaps
 * the child, and uses the exit code to tell which of the two it received.
 */
#include "bench/HeadlessRun.h"

#include <errno.h>
#include <stdlib.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include "desktop/App.h"
#include "tools/shot-planner/WorldClock.h"

namespace bench_run {

namespace {

// Changed only by a run that gave figures: after a failed run it still holds the earlier run's
// peak.
double lastPeakMegabytes = 0;

// The exit code of a child whose run gave no figures (it failed or left its plan); it sends the
// reason in their place.
constexpr int kNoFigures = 3;

// The run in this process; nothing (and the reason) when it could not run, failed or left `plan`.
std::optional<desktop::FrameStats> runHere(const std::vector<std::string>& arguments,
                                           const std::map<std::string, std::string>& settings, const Plan& plan,
                                           std::string& why) {
    // A writable array, because mkdtemp replaces the X's in place; from then on it holds the real
    // folder's path.
    char pattern[] = "/tmp/corvatta-bench-XXXXXX";
    // The general reason, replaced below where a more exact one is known.
    why = "the run failed";
    if (!::mkdtemp(pattern)) return std::nullopt;
    if (!settings.empty() && !shot_watch::storeSettings(pattern, settings)) return std::nullopt;
    std::vector<std::string> args = {"corvatta", "--headless", "--frame-stats", "--data-dir", pattern};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of `args`, which must not grow or change from here until
    // runApp returns.
    for (std::string& a : args) argv.push_back(a.data());

    std::optional<desktop::FrameStats> stats;
    std::string offPlan;  // the first frame that left the plan
    desktop::setStatsWatcher([&stats](const desktop::FrameStats& s) { stats = s; });
    if (!plan.stretches.empty()) {
        desktop::setFrameWatcher([&](unsigned frame) {
            // Keeps the first departure: once one is noted, later frames are not sampled.
            if (!offPlan.empty()) return true;
            const shot_watch::FrameState s = shot_watch::sample(frame);
            for (const Stretch& stretch : plan.stretches) {
                // `to` is exclusive: a stretch from 10 to 20 is checked on frames 10 to 19. When
                // two stretches fail in the same frame, the later one in the plan is reported.
                if (frame >= stretch.from && frame < stretch.to && !stretch.holds(s))
                    offPlan = std::string("not ") + stretch.what + " at frame " + std::to_string(frame);
            }
            return true;
        });
    }
    const int status = desktop::runApp(static_cast<int>(argv.size()), argv.data());
    // Both watchers refer to locals of this function, so they are removed before it returns.
    desktop::setFrameWatcher(nullptr);
    desktop::setStatsWatcher(nullptr);
    std::error_code ec;
    // With an error code this does not throw on a file system error, and a folder that could not
    // be removed does not fail the run.
    std::filesystem::remove_all(pattern, ec);
    if (status != 0 || !stats) return std::nullopt;
    // Zero frames in the plan means no minimum. With 600 planned and 450 played, the reason reads
    // "the run ended at frame 450 of 600".
    if (plan.frames && stats->frames() < plan.frames) {
        why = "the run ended at frame " + std::to_string(stats->frames()) + " of " + std::to_string(plan.frames);
        return std::nullopt;
    }
    if (!offPlan.empty()) {
        why = "the run did not play as its script says: " + offPlan;
        return std::nullopt;
    }
    return stats;
}

// Writes all of `size` bytes; false when the pipe took fewer.
bool writeAll(int fd, const char* bytes, size_t size) {
    // write may take only part of the bytes, so the rest is offered again from where it stopped.
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n <= 0) return false;
        bytes += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

void becomeRunChild(pid_t parent) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(1);  // the bench ended before the line above
    ::setenv("all_proxy", "http://127.0.0.1:9", 1);
    ::setenv("no_proxy", "127.0.0.1,localhost,::1", 1);
}

std::optional<desktop::FrameStats> runHeadless(const std::vector<std::string>& arguments,
                                               const std::map<std::string, std::string>& settings, const Plan& plan,
                                               std::string* why) {
    // Returns nullopt, which converts to the function's result, so a failure is one return
    // statement. A null `why` drops the reason.
    const auto fail = [why](std::string reason) {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return fail("no pipe to a child");
    std::fflush(nullptr);  // nothing buffered before the fork is written twice
    // Read before the fork, so that the child can compare it with its parent and notice that the
    // bench has already gone.
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return fail("no child process");
    }
    if (child == 0) {
        // The child: its peak memory, then each frame's input, update, draw and clear times; or,
        // when its run gave none, the reason.
        becomeRunChild(parent);
        ::close(pipeEnds[0]);
        std::string reason;
        const std::optional<desktop::FrameStats> stats = runHere(arguments, settings, plan, reason);
        std::vector<int64_t> out;
        if (stats) {
            rusage usage{};
            ::getrusage(RUSAGE_SELF, &usage);
            // The peak comes first (kilobytes on Linux), then four values a frame: 3 frames make
            // 13 values, or 104 bytes.
            out.push_back(usage.ru_maxrss);
            for (size_t i = 0; i < stats->frames(); ++i)
                out.insert(out.end(), {stats->inputMicros()[i], stats->updateMicros()[i], stats->drawMicros()[i],
                                       stats->clearMicros()[i]});
        }
        const bool sent = stats ? writeAll(pipeEnds[1], reinterpret_cast<const char*>(out.data()),
                                           out.size() * sizeof(int64_t))
                                : writeAll(pipeEnds[1], reason.data(), reason.size());
        ::close(pipeEnds[1]);
        // _exit does not flush stdio, so output still buffered would be lost.
        std::fflush(nullptr);
        ::_exit(!stats ? kNoFigures : sent ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    std::vector<char> in;
    char buffer[1 << 16];
    // Read to the end before waiting for the child: a pipe holds a limited amount, and a child
    // with more to send would block in write while the parent blocked in waitpid. The end comes
    // only when no write end is open, which is why the parent has closed its own.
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
    // With this code the bytes are text, not numbers.
    if (WIFEXITED(status) && WEXITSTATUS(status) == kNoFigures && !in.empty())
        return fail(std::string(in.begin(), in.end()));
    // A whole message is one value plus complete groups of four: 104 bytes leave 8 after division
    // by 32, as required. A message cut inside a frame leaves another remainder and is refused.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || in.size() < sizeof(int64_t) ||
        in.size() % (sizeof(int64_t) * 4) != sizeof(int64_t))
        return fail("the run failed or crashed");
    std::vector<int64_t> values(in.size() / sizeof(int64_t));
    // Copied, since the char buffer is not to be read through an int64_t pointer.
    std::memcpy(values.data(), in.data(), in.size());
    lastPeakMegabytes = static_cast<double>(values[0]) / 1024.0;
    desktop::FrameStats stats;
    // Starts behind the peak: with 13 values, i takes 1, 5 and 9.
    for (size_t i = 1; i + 3 < values.size(); i += 4) stats.record(values[i], values[i + 1], values[i + 2], values[i + 3]);
    return stats;
}

double lastPeakResidentMegabytes() { return lastPeakMegabytes; }

// A frame that takes exactly the budget is not counted.
size_t framesOverBudget(const std::vector<int64_t>& frameMicros) {
    return static_cast<size_t>(
        std::count_if(frameMicros.begin(), frameMicros.end(), [](int64_t us) { return us > kFrameBudgetMicros; }));
}

}  // namespace bench_run
