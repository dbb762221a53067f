#pragma once
// Call-backs posted from any thread, run on the main thread once per frame,
// after the interval selectors and before drawing.
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    static MainThreadQueue& instance();

    // Thread-safe. The call-back runs in a later drain on the main thread, never inside post().
    void post(std::function<void()> fn);
    // Runs everything posted before this call; call-backs posted while draining wait for the next drain.
    void drain();
    // Drops everything pending (used at shutdown).
    void clear();
    size_t pending() const;
    // How many drains have begun: a number for "this frame" on the main thread.
    uint64_t drains() const { return drains_; }

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
    uint64_t drains_ = 0;  // main thread
};

}  // namespace engine
