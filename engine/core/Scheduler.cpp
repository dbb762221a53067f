/*
 * Calls the functions registered for a target once a frame or at timed intervals. update() runs
 * the per-frame entries first, then the timers, skipping those whose target is paused.
 * Unscheduling only marks an entry dead, so a callback can unschedule itself or others while the
 * lists are being walked; compact() erases the dead ones at the end of the pass. Both kinds of
 * entry share one pause flag per target, looked up by pointer.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {
// Whole intervals are counted with a little slack so that 0.01 s selectors give exactly 100
// calls per second of 1/60 s frames despite rounding.
constexpr double kSlack = 1e-9;
}  // namespace

bool Scheduler::paused(const void* target) const {
    auto it = paused_.find(target);
    return it != paused_.end() && it->second;
}

void Scheduler::scheduleUpdate(const void* target, SchedulerFunc fn, bool startPaused) {
    if (isUpdateScheduled(target)) return;
    // A flag already set by pauseTarget, resumeTarget or an earlier schedule wins over
    // startPaused.
    if (!paused_.count(target)) paused_[target] = startPaused;
    updates_.push_back({target, std::move(fn)});
}

void Scheduler::unscheduleUpdate(const void* target) {
    for (auto& u : updates_)
        if (u.target == target) u.dead = true;
}

bool Scheduler::isUpdateScheduled(const void* target) const {
    return std::any_of(updates_.begin(), updates_.end(),
                       [&](const UpdateEntry& u) { return u.target == target && !u.dead; });
}

Scheduler::Timer* Scheduler::findTimer(const std::string& key, const void* target) const {
    for (const auto& t : timers_)
        if (!t->dead && t->target == target && t->key == key) return t.get();
    return nullptr;
}

void Scheduler::schedule(SchedulerFunc fn, const void* target, float interval, unsigned repeat, float delay,
                         bool startPaused, const std::string& key) {
    // Scheduling a live key again changes its interval only: the first function, repeat count,
    // delay and elapsed time stay.
    if (Timer* existing = findTimer(key, target)) {
        existing->interval = std::max(0.0f, interval);
        return;
    }
    if (!paused_.count(target)) paused_[target] = startPaused;
    auto t = std::make_unique<Timer>();
    t->target = target;
    t->key = key;
    t->fn = std::move(fn);
    t->interval = std::max(0.0f, interval);
    t->delay = std::max(0.0f, delay);
    t->repeat = repeat;
    t->useDelay = delay > 0.0f;
    timers_.push_back(std::move(t));
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    if (Timer* t = findTimer(key, target)) t->dead = true;
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return findTimer(key, target) != nullptr;
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (auto& u : updates_)
        if (u.target == target) u.dead = true;
    for (auto& t : timers_)
        if (t->target == target) t->dead = true;
    // Forgetting the flag lets the next schedule for this target apply its own startPaused.
    paused_.erase(target);
}

void Scheduler::pauseTarget(const void* target) { paused_[target] = true; }
void Scheduler::resumeTarget(const void* target) { paused_[target] = false; }
bool Scheduler::isTargetPaused(const void* target) const { return paused(target); }

void Scheduler::update(float dtf) {
    const double dt = dtf;

    // Entries added during this pass wait for the next frame.
    const size_t updateCount = updates_.size();
    for (size_t i = 0; i < updateCount; ++i) {
        if (updates_[i].dead || paused(updates_[i].target)) continue;
        SchedulerFunc fn = updates_[i].fn;  // the call may reallocate updates_
        fn(dtf);
    }

    const size_t timerCount = timers_.size();
    for (size_t i = 0; i < timerCount; ++i) {
        // The Timer is on the heap, so t stays valid when a callback schedules more and timers_
        // reallocates.
        Timer* t = timers_[i].get();
        if (t->dead || paused(t->target)) continue;
        t->elapsed += dt;
        auto fire = [&](double callDt) {
            SchedulerFunc fn = t->fn;
            ++t->timesExecuted;
            // repeat counts the calls after the first: with 2, the third call is the last. Marking
            // the timer dead before calling fn lets fn schedule the same key afresh.
            if (t->repeat != REPEAT_FOREVER && t->timesExecuted > t->repeat) t->dead = true;
            fn(static_cast<float>(callDt));
        };
        if (t->useDelay) {
            if (t->elapsed + kSlack < t->delay) continue;
            // Time past the delay counts towards the interval: with delay 0.5, interval 0.2 and
            // repeats left, one frame of 1.0 fires for the delay, then twice more, leaving 0.1.
            t->elapsed -= t->delay;
            t->useDelay = false;
            fire(t->delay);
            if (t->dead) continue;
        }
        if (t->interval <= 0.0) {
            // Every frame, given the frame time.
            fire(t->elapsed);
            t->elapsed = 0;
            continue;
        }
        while (!t->dead && t->elapsed + kSlack >= t->interval) {
            // Subtracting rather than zeroing carries the remainder into the next frame, even one
            // the slack leaves slightly negative.
            t->elapsed -= t->interval;
            fire(t->interval);
        }
    }

    compact();  // entries unscheduled since the last frame go here, once
}

void Scheduler::compact() {
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), [](const UpdateEntry& u) { return u.dead; }),
                   updates_.end());
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const std::unique_ptr<Timer>& t) { return t->dead; }),
                  timers_.end());
}

void Scheduler::clear() {
    updates_.clear();
    timers_.clear();
    paused_.clear();
}

}  // namespace engine
