#pragma once
// Finds drags that give the wanted shots, one goal after the other, by replaying the script so far
// plus each candidate in a fresh copy of this process (the game is deterministic for a seed and a
// fixed frame time, and a forked copy starts from nothing, as a new launch does).
#include <cstdint>
#include <string>
#include <vector>

#include "tools/shot-planner/RunWatch.h"

namespace shot_planner {

// perfect: a clean catch in a new basket without a bounce; bounce: a catch in a new basket after
// a bounce; perfect-bounce: both; catch: any catch in a new basket; miss: the ball falls and the
// run ends; nothanks and restart: a tap on that button once it is active.
enum class Goal { Perfect, Bounce, PerfectBounce, Catch, Miss, NoThanks, Restart };

bool parseGoal(const std::string& name, Goal& goal);
const char* goalName(Goal goal);

struct Settings {
    uint32_t seed = 1;
    unsigned firstFrame = 300;  // no input before this frame (the launch and the intro)
    unsigned restFrames = 45;   // the ball rests this long before the next drag
    int jobs = 8;
    bool verbose = false;
    int width = 540, height = 960;  // the screen in points; drags scale with its width
};

class Planner {
public:
    explicit Planner(Settings settings) : settings_(settings) {}

    // Plans one more step; false when no candidate gave it.
    bool plan(Goal goal);
    // The script so far, and the frame after its last event.
    const std::string& script() const { return script_; }
    unsigned end() const { return end_; }
    // Replays the whole script and returns every frame's state.
    std::vector<shot_watch::FrameState> replay(unsigned extraFrames) const;

private:
    // The first frame where the next input may start, or -1.
    int readyFrame(Goal goal, shot_watch::FrameState& at) const;
    bool planShot(Goal goal, unsigned start);
    bool planTap(const engine::Vec2& at, unsigned frame);

    Settings settings_;
    std::string script_;
    unsigned end_ = 0;
};

}  // namespace shot_planner
