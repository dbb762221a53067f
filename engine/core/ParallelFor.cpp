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

    void run(int slices, const std::function<void(int)>& slice) {
        {
            std::lock_guard<std::mutex> lock(m_);
            job_ = &slice;
            slices_ = slices;
            next_.store(0);
            generation_.fetch_add(1);
        }
        wake_.notify_all();
        take(slice, slices);
        std::unique_lock<std::mutex> lock(m_);
        done_.wait(lock, [this] { return busy_ == 0; });
        job_ = nullptr;  // a helper that wakes late finds nothing to do
    }

private:
    Helpers() {
        // One helper for each hardware thread beside the caller's, at most seven (a phone has eight).
        const unsigned cores = std::thread::hardware_concurrency();
        const int n = static_cast<int>(std::min(7u, cores > 1 ? cores - 1 : 0u));
        for (int i = 0; i < n; ++i) threads_.emplace_back([this] { loop(); });
        for (std::thread& t : threads_) t.detach();
    }

    void take(const std::function<void(int)>& slice, int slices) {
        for (int i = next_.fetch_add(1); i < slices; i = next_.fetch_add(1)) slice(i);
    }

    void loop() {
        uint64_t seen = 0;
        for (;;) {
            // Loops come in bursts (one frame's drawing): a helper looks out for the next loop a
            // short while before it sleeps, so that it takes its share at once instead of waking
            // when the caller has done most of the work.
            const auto until = std::chrono::steady_clock::now() + kLookOut;
            while (generation_.load() == seen && std::chrono::steady_clock::now() < until) std::this_thread::yield();
            const std::function<void(int)>* job = nullptr;
            int slices = 0;
            {
                std::unique_lock<std::mutex> lock(m_);
                wake_.wait(lock, [&] { return generation_.load() != seen; });
                seen = generation_;
                if (!job_) continue;
                job = job_;
                slices = slices_;
                ++busy_;
            }
            take(*job, slices);
            {
                std::lock_guard<std::mutex> lock(m_);
                --busy_;
            }
            done_.notify_one();
        }
    }

    std::vector<std::thread> threads_;
    std::mutex m_;
    std::condition_variable wake_, done_;
    const std::function<void(int)>* job_ = nullptr;
    int slices_ = 0;
    static constexpr std::chrono::microseconds kLookOut{1000};
    std::atomic<uint64_t> generation_{0};  // changed under m_, read by a helper looking out without it
    int busy_ = 0;
    std::atomic<int> next_{0};
};

}  // namespace

void parallelFor(int count, int slices, const std::function<void(int, int)>& work) {
    if (count <= 0) return;
    Helpers& helpers = Helpers::get();
    // More slices than threads: each thread takes the next slice left as it finishes one, so a
    // helper the system keeps waiting holds up only a small share of the work.
    slices = std::max(1, std::min(slices, count));
    if (slices == 1 || helpers.count() == 0) {
        work(0, count);
        return;
    }
    helpers.run(slices, [&](int i) { work(count * i / slices, count * (i + 1) / slices); });
}

}  // namespace engine
