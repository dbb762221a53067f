#include "engine/core/ParallelFor.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

namespace {

// Whether this thread is running a slice of a loop: a loop within it runs whole on the thread.
thread_local bool inLoop = false;

// A loop's steps, shared out slice by slice.
struct Loop {
    std::function<void(int)> slice;
    int slices = 0;
    std::atomic<int> next{0};
    int busy = 0;  // helpers at work on it, under the helpers' lock

    void take() {
        inLoop = true;
        for (int i = next.fetch_add(1); i < slices; i = next.fetch_add(1)) slice(i);
        inLoop = false;
    }
};

class Helpers {
public:
    // The helpers of this process (a forked child starts its own: its parent's are not there).
    static Helpers& get() {
        static Helpers* helpers = nullptr;
        static pid_t owner = 0;
        if (!helpers || owner != getpid()) {
            helpers = new Helpers();  // kept to the process's end (a child's copy of the parent's is left be)
            owner = getpid();
        }
        return *helpers;
    }

    int count() const { return static_cast<int>(threads_.size()); }

    // Hands the loop to the helpers.
    void start(Loop& loop) {
        {
            std::lock_guard<std::mutex> lock(m_);
            loop_ = &loop;
            generation_.fetch_add(1);
        }
        wake_.notify_all();
    }

    // The caller takes what is left of the loop, then waits for the helpers still at work on it.
    void finish(Loop& loop) {
        loop.take();
        std::unique_lock<std::mutex> lock(m_);
        done_.wait(lock, [&loop] { return loop.busy == 0; });
        if (loop_ == &loop) loop_ = nullptr;  // a helper that wakes late finds nothing to do
    }

private:
    Helpers() {
        // One helper for each hardware thread beside the caller's, at most seven (a phone has eight).
        const unsigned cores = std::thread::hardware_concurrency();
        const int n = static_cast<int>(std::min(7u, cores > 1 ? cores - 1 : 0u));
        for (int i = 0; i < n; ++i) threads_.emplace_back([this] { run(); });
        for (std::thread& t : threads_) t.detach();
    }

    void run() {
        uint64_t seen = 0;
        for (;;) {
            // Loops come in bursts (one frame's drawing): a helper looks out for the next loop a
            // short while before it sleeps, so that it takes its share at once instead of waking
            // when the caller has done most of the work.
            const auto until = std::chrono::steady_clock::now() + kLookOut;
            while (generation_.load() == seen && std::chrono::steady_clock::now() < until) std::this_thread::yield();
            Loop* loop = nullptr;
            {
                std::unique_lock<std::mutex> lock(m_);
                wake_.wait(lock, [&] { return generation_.load() != seen; });
                seen = generation_;
                if (!loop_) continue;
                loop = loop_;
                ++loop->busy;
            }
            loop->take();
            {
                std::lock_guard<std::mutex> lock(m_);
                --loop->busy;
            }
            done_.notify_all();
        }
    }

    std::vector<std::thread> threads_;
    std::mutex m_;
    std::condition_variable wake_, done_;
    Loop* loop_ = nullptr;  // the loop handed out last, until it is finished
    static constexpr std::chrono::microseconds kLookOut{1000};
    std::atomic<uint64_t> generation_{0};  // changed under m_, read by a helper looking out without it
};

// Slices of [0, count) for `work`.
std::function<void(int)> slicesOf(int count, int slices, std::function<void(int, int)> work) {
    return [count, slices, work = std::move(work)](int i) { work(count * i / slices, count * (i + 1) / slices); };
}

class StartedLoop : public ParallelJob {
public:
    StartedLoop(int count, int slices, std::function<void(int, int)> work) {
        loop_.slice = slicesOf(count, slices, std::move(work));
        loop_.slices = slices;
        Helpers::get().start(loop_);
    }
    ~StartedLoop() override { join(); }
    void join() override {
        if (joined_) return;
        joined_ = true;
        if (current() == this) current() = nullptr;
        Helpers::get().finish(loop_);
        loop_.slice = nullptr;  // what the work holds (a picture's pixels) goes with it
    }
    // The loop started and not yet joined.
    static StartedLoop*& current() {
        static StartedLoop* loop = nullptr;
        return loop;
    }

private:
    Loop loop_;
    bool joined_ = false;
};

// Runs a loop whole on the caller (no helpers, or one slice).
class RunLoop : public ParallelJob {
public:
    void join() override {}
};

}  // namespace

void parallelFor(int count, int slices, const std::function<void(int, int)>& work) {
    if (count <= 0) return;
    // More slices than threads: each thread takes the next slice left as it finishes one, so a
    // helper the system keeps waiting holds up only a small share of the work.
    slices = std::max(1, std::min(slices, count));
    if (slices == 1 || inLoop || Helpers::get().count() == 0) {
        work(0, count);
        return;
    }
    if (StartedLoop* started = StartedLoop::current()) started->join();  // the helpers serve one loop at a time
    Helpers& helpers = Helpers::get();
    Loop loop;
    loop.slice = [&](int i) { work(count * i / slices, count * (i + 1) / slices); };
    loop.slices = slices;
    helpers.start(loop);
    helpers.finish(loop);
}

std::shared_ptr<ParallelJob> startParallel(int count, int slices, std::function<void(int, int)> work) {
    slices = std::max(1, std::min(slices, count));
    if (count <= 0 || slices == 1 || inLoop || Helpers::get().count() == 0) {
        if (count > 0) work(0, count);
        return std::make_shared<RunLoop>();
    }
    if (StartedLoop* started = StartedLoop::current()) started->join();
    auto loop = std::make_shared<StartedLoop>(count, slices, std::move(work));
    StartedLoop::current() = loop.get();
    return loop;
}

}  // namespace engine
