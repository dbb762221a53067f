#pragma once
// Scripted input for headless runs: one event per line, by frame number.
//
//   # comment
//   30 down 270 480        touch down at (270, 480) points, y up (finger 0)
//   31 move 0.5w 0.3h 1    a number ending in w or h is a fraction of the visible width or height
//   40 up 270 300
//   41 cancel 270 300
//   90 key back            press and release a key (back, space, enter)
//   120 background         the application goes to the background
//   180 foreground         and comes back
// Frame numbers run from 0 to kMaxFrame; coordinates are finite numbers.
#include <string>
#include <vector>

namespace desktop {

// The largest frame number of a run (--frames, --screenshot) and of a script line.
constexpr unsigned kMaxFrame = 100000000;

struct ScriptEvent {
    enum class Kind { Down, Move, Up, Cancel, Key, Background, Foreground };
    unsigned frame = 0;
    Kind kind = Kind::Down;
    // A coordinate is value × (width or height) when relative, else points.
    float x = 0, y = 0;
    bool xRelative = false, yRelative = false;
    int finger = 0;
    std::string key;
};

struct InputScript {
    std::vector<ScriptEvent> events;  // in frame order
    std::string error;                // "line N: ..." when the script is bad
};

InputScript parseInputScript(const std::string& text);

}  // namespace desktop
