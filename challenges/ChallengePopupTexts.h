#pragma once
// What the challenge popups say about a run, by family: the goal on the info card, the progress
// line on the pause card and the reason line on the failed card. Pure functions of the family,
// the run and the goal of the family's current challenge.
#include <string>

#include "challenges/ChallengeTypes.h"

namespace challenge_texts {

// "hoop" for one hoop left or fewer, "hoops" otherwise.
const char* hoops_word(int left);

// The goal of the current challenge, `goal` being its number (hoops, seconds, score, bounces).
std::string goal_line(CHALLENGE_TYPE type, int goal);
// The goal line's font size as a fraction of the card's height: the hoop count reads larger.
float goal_font_size(CHALLENGE_TYPE type);

// How far the paused run has got.
std::string pause_line(CHALLENGE_TYPE type, const CHALLENGE_POPUPS_PARAMS& run, int goal);
// Why the run failed.
std::string failed_line(CHALLENGE_TYPE type, const CHALLENGE_POPUPS_PARAMS& run, int goal);

}  // namespace challenge_texts
