#pragma once
// A challenge run as the game scene hands it to the pause and failed popups.
#include "challenges/ChallengeTypes.h"

inline CHALLENGE_POPUPS_PARAMS run_params(int total, int done, int score = 0, int bounces = 0, int tokens = 0,
                                          bool finished = false, bool timeUp = false) {
    CHALLENGE_POPUPS_PARAMS p;
    p.finished = finished;
    p.time_up = timeUp;
    p.hoops_total = total;
    p.hoops_done = done;
    p.score = score;
    p.bounces = bounces;
    p.tokens = tokens;
    return p;
}
