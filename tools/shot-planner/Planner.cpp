/*
 * Builds an input script that makes the game reach a list of goals, one after another. For each
 * goal the script so far is replayed until the game is ready; then a tap is added, or many drags
 * are tried in parallel forked copies and the first that meets the goal is kept. No game stays
 * alive between steps: `script_` and `end_`, the first frame after the script's last input, are
 * all that carries over. This relies on the same seed and script playing out the same way.
 */
#include "tools/shot-planner/Planner.h"

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <cstring>

#include "tools/shot-planner/Forked.h"

namespace shot_planner {

using shot_watch::FrameState;
using shot_watch::Landing;
using shot_watch::Shot;

namespace {

constexpr float kStartX = 0.5f, kStartY = 0.6f;  // of the screen: the middle, clear of the menu's buttons
constexpr unsigned kFlightFrames = 720;        // a throw is judged within 12 s (the stuck watch fires at 10 s)

struct Drag {
    float dx = 0, dy = 0;  // points, y up: the pull from touch-down to release
};

// Read in both directions, by parseGoal and goalName, so a new goal needs a row here as well as a
// case in `meets`.
const struct {
    Goal goal;
    const char* name;
} kGoals[] = {{Goal::Perfect, "perfect"}, {Goal::Bounce, "bounce"}, {Goal::PerfectBounce, "perfect-bounce"},
              {Goal::Catch, "catch"},     {Goal::Miss, "miss"},     {Goal::NoThanks, "nothanks"},
              {Goal::Restart, "restart"}};

// mkdtemp creates the folder and writes its unique name over the X's in place, so games that run
// at the same time do not share data. An empty string means it failed.
std::string freshDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "shot-planner-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

// Plays `script` from a fresh data folder, in a forked copy or, for a caller that is one already,
// in this process; the folder is removed afterwards.
std::vector<FrameState> play(const Settings& settings, const std::string& script, unsigned frames,
                             std::function<bool(const std::vector<FrameState>&)> keepGoing, bool here) {
    shot_watch::RunRequest request;
    request.seed = settings.seed;
    request.script = script;
    request.dataDir = freshDataDir();
    request.frames = frames;
    request.extraArgs = {"--size", std::to_string(settings.width) + "x" + std::to_string(settings.height)};
    request.keepGoing = std::move(keepGoing);
    std::vector<FrameState> states = here ? shot_watch::runHere(request) : shot_watch::run(request);
    // With an error code remove_all does not throw, so a folder that cannot be removed does not
    // lose the states already collected.
    std::error_code ec;
    std::filesystem::remove_all(request.dataDir, ec);
    return states;
}

bool atRest(const FrameState& s) {
    return s.scene && s.basket && s.settled && !s.inFlight && !s.gameOver && !s.aiming && !s.continueOffer &&
           !s.gameOverScreen && !s.stuckButton;
}

// Perfect excludes bounces, while Bounce also accepts a perfect catch. A perfect catch after two
// bounces thus meets Bounce, PerfectBounce and Catch, but not Perfect. The two tap goals are never
// met by a throw.
bool meets(Goal goal, const Shot& shot) {
    const bool caught = shot.landing == Landing::Caught;
    switch (goal) {
        case Goal::Perfect: return caught && shot.perfect && shot.bounces == 0;
        case Goal::Bounce: return caught && shot.bounces > 0;
        case Goal::PerfectBounce: return caught && shot.perfect && shot.bounces > 0;
        case Goal::Catch: return caught;
        case Goal::Miss: return shot.landing == Landing::Missed;
        case Goal::NoThanks:
        case Goal::Restart: break;
    }
    return false;
}

// Pulls of every direction that throws upwards and every useful length (points of a 540-point-wide
// screen, times `scale`), the coarse ones first so that an easy shot is found in the first few batches.
std::vector<Drag> candidates(float scale) {
    // 71 angles times 31 lengths make 2201 pulls, of which 15 times 7, or 105, are in the coarse
    // first level.
    std::vector<std::pair<int, Drag>> ranked;
    for (int angle = -70; angle <= 70; angle += 2) {
        for (int length = 60; length <= 240; length += 6) {
            const float a = static_cast<float>(angle) * 3.14159265f / 180.0f;
            // The angle is measured from straight down, and positive angles pull to the left. At
            // scale 1, 30 degrees with length 60 gives about (-30, -52).
            const Drag drag{-length * scale * std::sin(a), -length * scale * std::cos(a)};
            const int level = (angle % 10 == 0 && length % 30 == 0) ? 0 : (angle % 4 == 0 && length % 12 == 0) ? 1 : 2;
            ranked.push_back({level, drag});
        }
    }
    // Stable, so within a level the pulls stay ordered by angle and then by length, and the search
    // takes the same path each time.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Drag> out;
    for (const auto& r : ranked) out.push_back(r.second);
    return out;
}

// One input event as a line of text, such as "100 down 270.0 576.0". Positions are rounded to a
// tenth of a point.
std::string line(unsigned frame, const char* verb, float x, float y) {
    char text[96];
    std::snprintf(text, sizeof text, "%u %s %.1f %.1f\n", frame, verb, x, y);
    return text;
}

// The script lines of a drag that starts at `frame` on the screen; `next` becomes the frame after
// the release.
std::string dragLines(const Settings& screen, unsigned frame, const Drag& drag, unsigned& next) {
    const float x = kStartX * screen.width, y = kStartY * screen.height;
    std::string out = line(frame, "down", x, y);
    // The pull moves in quarters over four frames, and one frame without an event follows before
    // the release. Starting at 100, the moves fall on 101 to 104, the release on 106, and `next`
    // is 107.
    for (int k = 1; k <= 4; ++k) out += line(frame + k, "move", x + drag.dx * k / 4, y + drag.dy * k / 4);
    out += line(frame + 6, "up", x + drag.dx, y + drag.dy);
    next = frame + 7;
    return out;
}

}  // namespace

bool parseGoal(const std::string& name, Goal& goal) {
    for (const auto& g : kGoals) {
        if (name == g.name) {
            goal = g.goal;
            return true;
        }
    }
    return false;
}

const char* goalName(Goal goal) {
    for (const auto& g : kGoals)
        if (g.goal == goal) return g.name;
    return "?";
}

// Plays the accepted script from the start with no stop condition, for `extraFrames` beyond its
// end.
std::vector<FrameState> Planner::replay(unsigned extraFrames) const {
    return play(settings_, script_, end_ + extraFrames, nullptr, false);
}

// Replays the script to find when the next input may begin. Returns the frame after the last one
// seen, with that last state in `at`, or -1 if the game does not become ready within 3000 frames
// of `from`; `at` is then left unchanged.
int Planner::readyFrame(Goal goal, FrameState& at) const {
    const unsigned from = std::max(end_, settings_.firstFrame);
    const unsigned rest = goal == Goal::Restart ? 90 : goal == Goal::NoThanks ? 20 : settings_.restFrames;
    auto ready = [goal](const FrameState& s) {
        if (goal == Goal::NoThanks) return s.noThanksActive;
        if (goal == Goal::Restart) return s.gameOverScreen && s.restartActive;
        return atRest(s);
    };
    // Ready once the last `rest` frames, all from `from` on, were.
    auto readyNow = [&](const std::vector<FrameState>& states) {
        // The size test has to come first, or `states.end() - rest` could point before the start.
        // The frame test keeps older frames out of the window: with `from` 200 and `rest` 20, the
        // last frame must be at least 220.
        if (states.size() < rest || states.back().frame < from + rest) return false;
        return std::all_of(states.end() - rest, states.end(), ready);
    };
    const std::vector<FrameState> states =
        play(settings_, script_, from + 3000, [&](const std::vector<FrameState>& s) { return !readyNow(s); }, false);
    // Checked again because play also ends when it runs out of frames.
    if (!readyNow(states)) return -1;
    at = states.back();
    return static_cast<int>(at.frame) + 1;
}

// Adds the input for one goal. On failure `script_` and `end_` keep their values, so the caller
// may go on with another goal from the same point.
bool Planner::plan(Goal goal) {
    FrameState at;
    const int frame = readyFrame(goal, at);
    if (frame < 0) {
        std::fprintf(stderr, "shot-planner: the game never got ready for '%s' after frame %u\n", goalName(goal), end_);
        return false;
    }
    if (goal == Goal::NoThanks) return planTap(at.noThanksAt, static_cast<unsigned>(frame));
    if (goal == Goal::Restart) return planTap(at.restartAt, static_cast<unsigned>(frame));
    return planShot(goal, static_cast<unsigned>(frame));
}

// Presses for three frames at the position the game reported. It succeeds without checking the
// effect, which shows up when the next goal is planned.
bool Planner::planTap(const engine::Vec2& at, unsigned frame) {
    script_ += line(frame, "down", at.x, at.y) + line(frame + 3, "up", at.x, at.y);
    end_ = frame + 4;
    return true;
}

bool Planner::planShot(Goal goal, unsigned start) {
    // The pulls are laid out for a width of 540, so a screen 1080 wide doubles their length.
    const std::vector<Drag> drags = candidates(static_cast<float>(settings_.width) / 540.0f);
    // Two rounds of work per batch: with 4 jobs, 8 drags are tried before any answer is looked at.
    // Larger batches keep the slots busier but play more drags after a good one.
    const size_t batch = static_cast<size_t>(std::max(1, settings_.jobs)) * 2;
    for (size_t first = 0; first < drags.size(); first += batch) {
        std::vector<shot_watch::Task> tasks;
        std::vector<std::string> lines;
        // dragLines sets this to start + 7 for each drag, so the value left after the loop fits
        // whichever drag wins.
        unsigned next = 0;
        for (size_t i = first; i < std::min(drags.size(), first + batch); ++i) {
            lines.push_back(dragLines(settings_, start, drags[i], next));
            // Each copy plays the script with this drag until the throw's fate is known and
            // answers with the throw, as bytes (nothing when the drag threw nothing).
            tasks.push_back([this, text = script_ + lines.back(), start, next] {
                // Replaying the script also repeats the throws of earlier goals. Only a last throw
                // from `start` on comes from this drag.
                const auto thrownSince = [start](const std::vector<Shot>& s) { return !s.empty() && s.back().thrown >= start; };
                const std::vector<FrameState> states = play(
                    settings_, text, next + kFlightFrames,
                    [&](const std::vector<FrameState>& so_far) {
                        const std::vector<Shot> s = shot_watch::shots(so_far);
                        return !thrownSince(s) || s.back().landing == Landing::Open;
                    },
                    true);
                const std::vector<Shot> s = shot_watch::shots(states);
                // The raw bytes can cross the pipe because both ends are the same running program
                // with the same layout. Shot must therefore stay trivially copyable and hold no
                // pointers to memory of the child.
                return thrownSince(s) ? std::string(reinterpret_cast<const char*>(&s.back()), sizeof(Shot)) : std::string();
            });
        }
        const std::vector<std::string> answers = shot_watch::runForked(tasks, settings_.jobs);
        for (size_t i = 0; i < answers.size(); ++i) {
            // Skips copies that crashed, ran out of time or threw nothing, as their answers are
            // empty.
            if (answers[i].size() != sizeof(Shot)) continue;
            Shot shot;
            std::memcpy(&shot, answers[i].data(), sizeof shot);
            const Drag& drag = drags[first + i];
            if (settings_.verbose)
                std::fprintf(stderr, "  drag (%.0f, %.0f): %s%s, %d bounces\n", drag.dx, drag.dy,
                             shot_watch::landingName(shot.landing), shot.perfect ? ", perfect" : "", shot.bounces);
            // Answers are checked in candidate order, not in order of arrival, so the choice does
            // not depend on how fast the copies ran.
            if (!meets(goal, shot)) continue;
            script_ += lines[i];
            end_ = next;
            std::fprintf(stderr, "shot-planner: %s at frame %u with a drag of (%.1f, %.1f): streak %d%s\n",
                         goalName(goal), start, drag.dx, drag.dy, shot.streakAfter, shot.fireAfter ? ", on fire" : "");
            return true;
        }
    }
    std::fprintf(stderr, "shot-planner: no drag at frame %u gives '%s'\n", start, goalName(goal));
    return false;
}

}  // namespace shot_planner
