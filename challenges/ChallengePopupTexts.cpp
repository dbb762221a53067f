/*
 * Turns the counters of a run into the one line that a challenge popup shows. Families that
 * collect something besides hoops go through counted_goal, which picks the number to compare and
 * the patterns to print it with; the other families are worded directly from their hoop counts.
 * The pause and failed lines share the wording for a run that still has hoops to go. Nothing is
 * stored between calls.
 */
#include "challenges/ChallengePopupTexts.h"

#include <cstdio>

namespace challenge_texts {
namespace {

// Text beyond 127 characters is cut off, as the buffer also holds the terminator. The arguments
// reach snprintf unchecked, so their number, order and types must match the pattern.
template <class... Args>
std::string format(const char* pattern, Args... args) {
    char text[128];
    std::snprintf(text, sizeof text, pattern, args...);
    return text;
}

// The families whose goal is a count the run collects besides its hoops.
struct CountedGoal {
    int value;             // what the run has collected
    // The patterns take different arguments: this one value, goal, hoops left and hoop word;
    // `reached` only the last two; `short_of` value and goal.
    const char* under;     // short of the goal, hoops still to go
    const char* reached;   // goal reached, hoops still to go
    const char* short_of;  // the finish reached short of the goal
};

// Writes `out` only when it returns true. Callers pass an uninitialised CountedGoal, so they must
// test the result before reading it.
bool counted_goal(CHALLENGE_TYPE type, const CHALLENGE_POPUPS_PARAMS& run, CountedGoal& out) {
    switch (type) {
        case CHALLENGE_SCORE:
            out = {run.score, "%i/%i score, %i %s left", "Score done, %i %s left", "Not enough score %i/%i"};
            return true;
        case CHALLENGE_BOUNCE:
            out = {run.bounces, "%i/%i bounces, %i %s left", "Bounces done, %i %s left", "Not enough bounces %i/%i"};
            return true;
        case CHALLENGE_FORTUNE:
            out = {run.tokens, "%i/%i tokens, %i %s left", "Tokens done, %i %s left", "Not enough tokens %i/%i"};
            return true;
        default: return false;
    }
}

// With 12 of 20 points and 3 of 5 hoops this gives "12/20 score, 2 hoops left". At exactly 20
// points the goal counts as reached and the line is "Score done, 2 hoops left".
std::string still_to_go(const CountedGoal& counted, const CHALLENGE_POPUPS_PARAMS& run, int goal) {
    const int left = run.hoops_total - run.hoops_done;
    if (counted.value < goal) return format(counted.under, counted.value, goal, left, hoops_word(left));
    return format(counted.reached, left, hoops_word(left));
}

std::string hoops_of(int done, int of) { return format("Hoops completed %i/%i", done, of); }

}  // namespace

const char* hoops_word(int left) { return left <= 1 ? "hoop" : "hoops"; }

std::string goal_line(CHALLENGE_TYPE type, int goal) {
    switch (type) {
        case CHALLENGE_TIME: return format("Complete in %i seconds", goal);
        case CHALLENGE_SCORE: return format("Complete with score %i", goal);
        case CHALLENGE_BOUNCE: return format("Complete with %i bounces", goal);
        case CHALLENGE_NO_AIM: return "Complete with no aim";
        case CHALLENGE_FORTUNE: return "Collect all tokens";
        default: return format("Score %i hoops", goal);
    }
}

// Relies on the families from time to fortune being consecutive in the enum; new ball and any
// value outside that range get the larger size.
float goal_font_size(CHALLENGE_TYPE type) {
    const bool hoops = type < CHALLENGE_TIME || type > CHALLENGE_FORTUNE;
    return hoops ? 0.095f : 0.0725f;
}

std::string pause_line(CHALLENGE_TYPE type, const CHALLENGE_POPUPS_PARAMS& run, int goal) {
    CountedGoal counted;
    if (counted_goal(type, run, counted)) return still_to_go(counted, run, goal);
    switch (type) {
        // The new-ball goal is itself a hoop count, so it serves as the total. The goals of the
        // next two families are seconds or a fixed 1, so they take the total from the run.
        case CHALLENGE_NEW_BALL: return hoops_of(run.hoops_done, goal);
        case CHALLENGE_TIME:
        case CHALLENGE_NO_AIM: return hoops_of(run.hoops_done, run.hoops_total);
        default: return format("PROGRESS: %i/%i", run.hoops_done, goal);
    }
}

std::string failed_line(CHALLENGE_TYPE type, const CHALLENGE_POPUPS_PARAMS& run, int goal) {
    CountedGoal counted;
    if (counted_goal(type, run, counted)) {
        if (!run.finished) return still_to_go(counted, run, goal);
        if (counted.value < goal) return format(counted.short_of, counted.value, goal);
        return hoops_of(run.hoops_done, goal);
    }
    switch (type) {
        case CHALLENGE_TIME:
            // A run with 7 of 10 hoops when the time ends reads "Time is up, 3 hoops left"; one
            // that failed for another reason shows its hoop count.
            if (run.time_up) {
                const int left = run.hoops_total - run.hoops_done;
                return format("Time is up, %i %s left", left, hoops_word(left));
            }
            return hoops_of(run.hoops_done, run.hoops_total);
        case CHALLENGE_NO_AIM: return hoops_of(run.hoops_done, run.hoops_total);
        default: return hoops_of(run.hoops_done, goal);
    }
}

}  // namespace challenge_texts
