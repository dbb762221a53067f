/*
 * Runs each task in a forked child and gathers the returned strings through pipes. The parent
 * keeps up to `jobs` children going, waits in poll for whichever has output, and reaps a child
 * once its pipe closes. Answers are stored by task index, so their order does not depend on which
 * child finishes first.
 */
#include "tools/shot-planner/Forked.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace shot_watch {

namespace {

struct Child {
    pid_t pid = -1;
    size_t task = 0;
    int fd = -1;
    std::string answer;
};

[[noreturn]] void answerAndExit(int fd, const std::string& text) {
    // write may take just part of a long text, so it repeats from where the last call stopped.
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) ::_exit(1);
        done += static_cast<size_t>(n);
    }
    ::_exit(0);  // no clean-up: the copy shares the parent's files and the leftovers of its threads
}

bool start(const Task& task, size_t index, unsigned timeLimitSeconds, std::vector<Child>& running) {
    int fds[2];
    if (::pipe(fds) != 0) return false;
    const pid_t pid = ::fork();
    // The child never returns into the caller's loop. The alarm's default action kills it when
    // time is up, which the parent sees as an abnormal end.
    if (pid == 0) {
        ::close(fds[0]);
        ::alarm(timeLimitSeconds);
        answerAndExit(fds[1], task());
    }
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        return false;
    }
    running.push_back({pid, index, fds[0], {}});
    return true;
}

}  // namespace

std::vector<std::string> runForked(const std::vector<Task>& tasks, int jobs, unsigned timeLimitSeconds) {
    std::vector<std::string> answers(tasks.size());
    std::vector<Child> running;
    size_t next = 0;
    std::fflush(nullptr);  // a copy must not write out this process's buffered output again
    while (next < tasks.size() || !running.empty()) {
        while (next < tasks.size() && static_cast<int>(running.size()) < std::max(1, jobs)) {
            if (!start(tasks[next], next, timeLimitSeconds, running)) return answers;
            ++next;
        }
        // Read every copy's answer as it comes (it may be larger than a pipe holds), then reap it.
        std::vector<pollfd> fds;
        for (const Child& c : running) fds.push_back({c.fd, POLLIN, 0});
        if (::poll(fds.data(), fds.size(), -1) < 0) continue;
        // fds[i] belongs to running[i]; going backwards, an erase shifts only the entries already
        // handled.
        for (size_t i = running.size(); i-- > 0;) {
            if (!fds[i].revents) continue;
            Child& c = running[i];
            char buffer[1 << 16];
            const ssize_t n = ::read(c.fd, buffer, sizeof buffer);
            // Data may still follow, so the child stays listed; a read of 0 means its end of the
            // pipe is closed.
            if (n > 0) {
                c.answer.append(buffer, static_cast<size_t>(n));
                continue;
            }
            ::close(c.fd);
            int status = 0;
            ::waitpid(c.pid, &status, 0);
            // Partial output from a child that was killed or failed is dropped, leaving that
            // answer empty.
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0) answers[c.task] = std::move(c.answer);
            running.erase(running.begin() + static_cast<long>(i));
        }
    }
    return answers;
}

}  // namespace shot_watch
