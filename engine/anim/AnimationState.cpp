/*
 * Plays named animations on numbered tracks, each with one current entry and a queue, and reports
 * start, completion and end as events. update moves each track on by the frame time and returns
 * the events. Those caused by setAnimation or a clear wait in pending_ and come out first at the
 * next update. A queued entry starts at a moment counted in the time of the entry before it, and
 * time left over carries on into it.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/AssetMisses.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Frame times add up with rounding error: 30 steps of 1/60 s must still reach 0.5 s.
constexpr double kEpsilon = 1e-6;

// The set lives as long as the process, so each pair of skeleton and name is logged and recorded
// once, however many states ask for it.
void warnUnknownAnimation(const SkeletonData& data, const std::string& name) {
    static std::set<std::string> warned;
    const std::string key = data.path() + " " + name;
    if (!warned.insert(key).second) return;
    ENGINE_LOG_WARN("skeleton %s has no animation \"%s\"", data.path().c_str(), name.c_str());
    AssetMisses::instance().record("animation", key);
}

}  // namespace

// With a duration of 0.5 and a time of 1.2, a loop poses at 0.2 and a single run holds its last
// pose at 0.5.
float AnimationState::Entry::poseTime() const {
    const double d = duration();
    if (d <= 0) return 0;
    return static_cast<float>(loop ? std::fmod(time, d) : std::min(time, d));
}

// A loop ends with its current pass: duration 0.5 at time 0.7 gives 1.0. A single run that is
// already over ends now.
double AnimationState::Entry::endTime() const {
    const double d = duration();
    if (loop && d > 0) return d * (std::floor((time + kEpsilon) / d) + 1);
    return std::max(d, time);
}

// Null becomes an empty skeleton, so data_ can be used without a check.
AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data)
    : data_(data ? std::move(data) : SkeletonData::makeEmpty("")) {}

// Growing the vector can move the tracks, so a pointer from an earlier call must not be kept.
AnimationState::Track* AnimationState::track(int index) {
    if (index < 0 || index >= MAX_TRACKS) {
        ENGINE_LOG_WARN("skeleton %s: no track %d", data_->path().c_str(), index);
        return nullptr;
    }
    if (static_cast<size_t>(index) >= tracks_.size()) tracks_.resize(static_cast<size_t>(index) + 1);
    return &tracks_[static_cast<size_t>(index)];
}

AnimationState::Entry AnimationState::makeEntry(const std::string& name, bool loop) const {
    Entry e;
    e.name = name;
    e.animation = data_->findAnimation(name);
    e.loop = loop;
    // An empty skeleton warned when it was loaded.
    if (!e.animation && !data_->isEmpty()) warnUnknownAnimation(*data_, name);
    return e;
}

// An unknown name still replaces the current entry; only the result tells the caller.
bool AnimationState::setAnimation(int index, const std::string& name, bool loop) {
    Track* t = track(index);
    if (!t) return false;
    t->queue.clear();
    endCurrent(index, *t, pending_);
    t->current = makeEntry(name, loop);
    return t->current->animation != nullptr;
}

bool AnimationState::addAnimation(int index, const std::string& name, bool loop, float delay) {
    Track* t = track(index);
    if (!t) return false;
    Entry e = makeEntry(name, loop);
    const bool found = e.animation != nullptr;
    if (!t->current) {
        e.wait = std::max(0.0f, delay);
        t->current = std::move(e);
        return found;
    }
    const Entry& last = t->queue.empty() ? *t->current : t->queue.back();
    // A negative delay starts the entry before the last one ends: duration 0.5 and delay -0.1 give
    // 0.4.
    e.startAt = std::max(0.0, last.endTime() + delay);
    t->queue.push_back(std::move(e));
    return found;
}

void AnimationState::clearTrack(int index) {
    if (index < 0 || static_cast<size_t>(index) >= tracks_.size()) return;
    Track& t = tracks_[static_cast<size_t>(index)];
    t.queue.clear();
    endCurrent(index, t, pending_);
}

void AnimationState::clearTracks() {
    for (size_t i = 0; i < tracks_.size(); ++i) clearTrack(static_cast<int>(i));
}

std::string AnimationState::currentAnimation(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= tracks_.size()) return {};
    const Track& t = tracks_[static_cast<size_t>(index)];
    return t.current ? t.current->name : std::string();
}

std::vector<AnimationEvent> AnimationState::update(double dt) {
    std::vector<AnimationEvent> events;
    events.swap(pending_);
    dt = std::max(0.0, dt);
    for (size_t i = 0; i < tracks_.size(); ++i) advance(static_cast<int>(i), tracks_[i], dt, events);
    return events;
}

void AnimationState::advance(int index, Track& t, double dt, std::vector<AnimationEvent>& out) {
    if (!t.current) return;
    Entry* e = &*t.current;
    if (!e->started) {
        if (e->wait > dt + kEpsilon) {
            e->wait -= dt;
            return;
        }
        // Only the time beyond the wait is played: a wait of 0.1 and a step of 0.25 start the
        // entry 0.15 in.
        dt = std::max(0.0, dt - e->wait);
        e->wait = 0;
        begin(index, *e, out);
    }
    const double before = e->time;
    e->time += dt;
    reportCompletion(index, *e, before, out);

    // One long step can pass several queued entries. Reaching 0.6 with startAt 0.5 starts the next
    // at 0.1, assigned after begin because begin resets the time.
    while (!t.queue.empty() && e->time + kEpsilon >= t.queue.front().startAt) {
        const double carried = std::max(0.0, e->time - t.queue.front().startAt);
        out.push_back({AnimationEventType::End, index, e->name});
        t.current = std::move(t.queue.front());
        t.queue.pop_front();
        e = &*t.current;
        begin(index, *e, out);
        e->time = carried;
        reportCompletion(index, *e, 0, out);
    }
    // A finished entry without an animation has no pose to hold, so it leaves the track; a real
    // one stays current.
    if (!e->animation && e->completed && t.queue.empty()) endCurrent(index, t, out);
}

void AnimationState::begin(int index, Entry& e, std::vector<AnimationEvent>& out) {
    e.started = true;
    e.time = 0;
    out.push_back({AnimationEventType::Start, index, e.name});
}

// A loop completes when the step crosses a multiple of its duration, and several crossings in one
// step give one event. A single run reports once, guarded by completed.
void AnimationState::reportCompletion(int index, Entry& e, double before, std::vector<AnimationEvent>& out) {
    const double d = e.duration();
    bool complete;
    if (e.loop && d > 0) {
        complete = std::floor((e.time + kEpsilon) / d) > std::floor((before + kEpsilon) / d);
    } else {
        complete = !e.completed && e.time + kEpsilon >= d;
        e.completed = e.completed || complete;
    }
    if (complete) out.push_back({AnimationEventType::Complete, index, e.name});
}

// An entry still waiting never reported Start, so it gets no End either.
void AnimationState::endCurrent(int index, Track& t, std::vector<AnimationEvent>& out) {
    if (t.current && t.current->started) out.push_back({AnimationEventType::End, index, t.current->name});
    t.current.reset();
}

}  // namespace engine
