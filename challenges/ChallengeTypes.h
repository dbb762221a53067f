#pragma once
// The challenge families and the record of one challenge run that the pause and failed popups show.
#include <cstdint>

// The six challenge families. Any other value (-1, 0) means a normal run.
enum CHALLENGE_TYPE : int {
    CHALLENGE_NEW_BALL = 1,  // score every hoop; wins a challenge ball
    CHALLENGE_TIME = 2,      // reach the gold basket before the countdown ends
    CHALLENGE_SCORE = 3,     // reach the gold basket with at least the goal's score
    CHALLENGE_BOUNCE = 4,    // reach the gold basket with at least the goal's bounces
    CHALLENGE_NO_AIM = 5,    // reach the gold basket without the aiming dots
    CHALLENGE_FORTUNE = 6,   // collect every token of the layout
};

// What the game scene hands, by value, to the challenge pause and failed popups.
struct CHALLENGE_POPUPS_PARAMS {
    bool finished = false;    // the run reached the gold basket
    bool time_up = false;     // a time challenge's countdown ran out; false for the other families
    int32_t hoops_total = 0;  // baskets of the layout minus the start basket
    int32_t hoops_done = 0;   // baskets scored in this run
    int32_t score = 0;
    int32_t bounces = 0;
    int32_t tokens = 0;
};
