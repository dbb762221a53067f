#include "engine/core/ParallelFor.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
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
            ++generation_;
        }
        wake_.notify_all();
        take(slice, slices);
        std::unique_lock<std::mutex> lock(m_);
        done_.wait(lock, [this] { return busy_ == 0; });
        job_ = nullptr;  // a helper that wakes late finds nothing to do
    }

private:
    Helpers() {
        const unsigned cores = std::thread::hardware_concurrency();
        const int n = static_cast<int>(std::min(3u, cores > 1 ? cores - 1 : 0u));
        for (int i = 0; i < n; ++i) threads_.emplace_back([this] { loop(); });
        for (std::thread& t : threads_) t.detach();
    }

    void take(const std::function<void(int)>& slice, int slices) {
        for (int i = next_.fetch_add(1); i < slices; i = next_.fetch_add(1)) slice(i);
    }

    void loop() {
        uint64_t seen = 0;
        for (;;) {
            const std::function<void(int)>* job = nullptr;
            int slices = 0;
            {
                std::unique_lock<std::mutex> lock(m_);
                wake_.wait(lock, [&] { return generation_ != seen; });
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
    uint64_t generation_ = 0;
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
