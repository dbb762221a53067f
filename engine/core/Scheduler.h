#pragma once
// Per-frame updates and interval selectors on game time.
//
// Per-frame updates run in the order they were scheduled. Interval selectors catch up: one call
// per whole elapsed interval, several in one frame when needed, each given the interval as dt.
// A target is any object (a node, or a service that outlives scenes); it is only a key here.
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

using SchedulerFunc = std::function<void(float)>;
constexpr unsigned REPEAT_FOREVER = UINT_MAX - 1;

class Scheduler {
public:
    // Per-frame update of a target; scheduling a target's update twice is harmless.
    void scheduleUpdate(const void* target, SchedulerFunc fn, bool paused);
    void unscheduleUpdate(const void* target);
    bool isUpdateScheduled(const void* target) const;

    // Interval selector: first call after `delay` (or after one interval when delay is 0), then every
    // `interval`; `repeat` more calls after the first (REPEAT_FOREVER for ever). Re-scheduling an
    // existing key changes its interval only.
    void schedule(SchedulerFunc fn, const void* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void schedule(SchedulerFunc fn, const void* target, float interval, bool paused, const std::string& key) {
        schedule(std::move(fn), target, interval, REPEAT_FOREVER, 0.0f, paused, key);
    }
    void scheduleOnce(SchedulerFunc fn, const void* target, float delay, const std::string& key) {
        schedule(std::move(fn), target, 0.0f, 0, delay, false, key);
    }
    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;
    void unscheduleAllForTarget(const void* target);  // updates and selectors

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // Runs per-frame updates, then interval selectors.
    void update(float dt);

    void clear();

private:
    struct UpdateEntry {
        const void* target;
        SchedulerFunc fn;
        bool dead = false;
    };
    struct Timer {
        const void* target;
        std::string key;
        SchedulerFunc fn;
        double interval;
        double delay;
        double elapsed = 0;
        unsigned repeat;
        unsigned timesExecuted = 0;
        bool useDelay;
        bool dead = false;
    };

    std::vector<UpdateEntry> updates_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::unordered_map<const void*, bool> paused_;  // target -> paused

    Timer* findTimer(const std::string& key, const void* target) const;
    bool paused(const void* target) const;
    void compact();
};

}  // namespace engine
