#pragma once
// Which animation each track of a skeleton plays, and when: the timing half of a skeleton node.
//
// Timing rules (times are the node's time, already multiplied by its time scale):
// - An entry set on a track starts in the next update, update(0) included, and that update
//   advances it by its whole dt: after setAnimation and updates of dt1 .. dtk it is
//   dt1 + .. + dtk into its animation.
// - It completes in the first update in which that time reaches its duration (within 1e-6 s),
//   and a looping entry again in each update in which it reaches the next multiple of the duration
//   (once per update, however many loops a long update covers). A non-looping entry then holds
//   its last pose until something replaces it. An entry of zero length completes once.
// - addAnimation queues an entry behind the last one of its track. It takes over `delay` seconds
//   after that one ends: its duration, or for a looping entry already playing the end of the loop
//   in progress. The time past the hand-over carries into the new entry. On an empty track it
//   waits `delay` seconds, then starts.
// - An animation the skeleton does not have completes in its first update and then ends, so
//   queued entries go on; it warns once per skeleton and name.
// - Events are never reported inside the call that caused them: the end of an entry replaced by
//   setAnimation or cleared by clearTracks comes with the next update, before that update's own.
//   In one update, tracks report in index order, and a track reports start, complete, end.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace engine {

enum class AnimationEventType { Start, Complete, End };

struct AnimationEvent {
    AnimationEventType type;
    int track;
    std::string animation;
};

class AnimationState {
public:
    static constexpr int MAX_TRACKS = 16;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    // True when the skeleton has the animation. Tracks are 0 to MAX_TRACKS - 1; another index is
    // refused (false, nothing changes).
    bool setAnimation(int track, const std::string& name, bool loop);
    bool addAnimation(int track, const std::string& name, bool loop, float delay);
    void clearTrack(int track);
    void clearTracks();

    // Advances every track by dt seconds (negative counts as 0) and returns what happened.
    std::vector<AnimationEvent> update(double dt);

    // The animation set or queued to play now on the track ("" when none).
    std::string currentAnimation(int track) const;
    // Calls f(animation, time into it) for each track that is playing, in track order.
    template <class F>
    void forEachPlaying(F&& f) const {
        for (const Track& t : tracks_) {
            if (t.current && t.current->started && t.current->animation) f(*t.current->animation, t.current->poseTime());
        }
    }

private:
    struct Entry {
        std::string name;
        const AnimationData* animation = nullptr;  // null: the skeleton has no such animation
        bool loop = false;
        double wait = 0;     // not yet started on an empty track: seconds still to wait
        double startAt = 0;  // queued: the time of the entry before it at which this one takes over
        double time = 0;     // since it started
        bool started = false;
        bool completed = false;  // a non-looping entry has reported its completion

        double duration() const { return animation ? animation->duration : 0.0; }
        float poseTime() const;
        double endTime() const;  // when an entry queued behind this one takes over (before its delay)
    };
    struct Track {
        std::optional<Entry> current;
        std::deque<Entry> queue;
    };

    Track* track(int index);
    Entry makeEntry(const std::string& name, bool loop) const;
    void advance(int index, Track& t, double dt, std::vector<AnimationEvent>& out);
    void begin(int index, Entry& e, std::vector<AnimationEvent>& out);
    void reportCompletion(int index, Entry& e, double before, std::vector<AnimationEvent>& out);
    void endCurrent(int index, Track& t, std::vector<AnimationEvent>& out);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    std::vector<AnimationEvent> pending_;  // ends caused outside update
};

}  // namespace engine
