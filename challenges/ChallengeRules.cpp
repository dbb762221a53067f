// The fixed rules of the challenge families: counts, goals, rewards, lives and unlock thresholds.
#include <algorithm>
#include <array>

#include "challenges/Challenges.h"
#include "zq/ZQTimers.h"

namespace {

// Like the tables below, indexed by the zero-based position of a challenge in its family. This
// one's size is also the family's challenge count, so adding an entry adds a challenge.
constexpr std::array<int, 18> kNewBallHoops = {10, 10, 10, 8, 7, 10, 8, 9, 7, 9, 7, 10, 10, 7, 8, 11, 10, 13};
// The size is written out, so a missing value would not fail to compile but leave a 0 at the end
// of the table.
constexpr std::array<int, 25> kTimeSeconds = {5,  9,  10, 10, 9,  10, 9,  8,  10, 15, 13, 14, 5,
                                              9,  10, 12, 15, 5,  15, 15, 13, 12, 10, 12, 6};
constexpr std::array<int, 25> kScorePoints = {5,  10, 20, 15, 10, 35, 15, 20,  50, 12, 30, 20, 30,
                                              40, 10, 18, 60, 26, 15, 100, 25, 15, 20, 15, 35};
constexpr std::array<int, 25> kBounces = {2, 3, 5, 6, 9, 6, 5, 4, 7, 10, 5, 5, 7,
                                          8, 7, 15, 10, 18, 10, 7, 10, 11, 10, 10, 10};
// Read both as the goal and as the reward of the fortune family, so changing a number changes the
// two together.
constexpr std::array<int, 10> kFortuneTokens = {15, 20, 25, 30, 35, 40, 45, 50, 50, 50};
// The token reward of families 2 to 5, one table for all four.
constexpr std::array<int, 25> kTokenRewards = {10, 10, 10, 10, 10, 15, 15, 15, 15, 15, 20, 20, 20,
                                               20, 20, 20, 20, 20, 20, 20, 25, 25, 25, 25, 25};

// An id outside the table gives 0. This happens in normal play: once all 18 new-ball challenges
// are done, the stored index is 18, one past the last entry.
template <size_t N>
int entry(const std::array<int, N>& table, int id) {
    return id >= 0 && id < static_cast<int>(N) ? table[id] : 0;
}

}  // namespace

int Challenges::get_challenges_count(CHALLENGE_TYPE type) {
    switch (type) {
        case CHALLENGE_NEW_BALL: return static_cast<int>(kNewBallHoops.size());
        case CHALLENGE_TIME:
        case CHALLENGE_SCORE:
        case CHALLENGE_BOUNCE:
        // Must agree with the sizes of the 25-entry tables above. The no-aim family has no goal
        // table, but its rewards come from kTokenRewards.
        case CHALLENGE_NO_AIM: return 25;
        case CHALLENGE_FORTUNE: return static_cast<int>(kFortuneTokens.size());
    }
    return 0;
}

// 18 new-ball challenges, 4 families of 25 and 10 of fortune. It is a literal, so it has to be
// changed by hand when a table grows.
int Challenges::get_challenges_all_count() { return 128; }

// The unit of the result depends on the family: hoops, seconds, points, bounces or tokens.
int Challenges::get_challenge_requarement_by_id(int id, CHALLENGE_TYPE type) {
    switch (type) {
        case CHALLENGE_NEW_BALL: return entry(kNewBallHoops, id);
        case CHALLENGE_TIME: return entry(kTimeSeconds, id);
        case CHALLENGE_SCORE: return entry(kScorePoints, id);
        case CHALLENGE_BOUNCE: return entry(kBounces, id);
        case CHALLENGE_NO_AIM: return 1;  // no numeric goal, whatever the id
        case CHALLENGE_FORTUNE: return entry(kFortuneTokens, id);
    }
    return 0;
}

int Challenges::get_challenge_tokens_reward(int id, CHALLENGE_TYPE type) {
    switch (type) {
        case CHALLENGE_TIME:
        case CHALLENGE_SCORE:
        case CHALLENGE_BOUNCE:
        case CHALLENGE_NO_AIM: return entry(kTokenRewards, id);
        case CHALLENGE_FORTUNE: return entry(kFortuneTokens, id);  // the tokens it makes the player collect
        case CHALLENGE_NEW_BALL: break;                             // pays with a ball
    }
    return 0;
}

int Challenges::get_challenge_lives(CHALLENGE_TYPE type) {
    return type == CHALLENGE_NEW_BALL || type == CHALLENGE_NO_AIM ? 3 : 1;
}

// The number of challenges to complete over all families together, not within this one. A 0 means
// no threshold; fortune gets it because it is opened by a key instead.
int Challenges::get_challenges_complete_more_count(CHALLENGE_TYPE type) {
    switch (type) {
        case CHALLENGE_TIME: return 1;
        case CHALLENGE_SCORE: return 3;
        case CHALLENGE_BOUNCE: return 5;
        case CHALLENGE_NO_AIM: return 10;
        default: return 0;
    }
}

int Challenges::get_challenge_percent(CHALLENGE_TYPE type) {
    const int count = get_challenges_count(type);
    // Multiplies before dividing, as index / count alone would be 0 until the end. The result is
    // rounded down, so 17 of 18 gives 94 and 100 appears only when the index reaches the count. An
    // unknown type has count 0 and skips the division.
    return count > 0 ? get_current_challenge_index(type) * 100 / count : 0;
}

// With 3 challenges completed in total, time (1) and score (3) are open while bounce (5) is not.
// Fortune ignores the total: it needs the key and closes again once all its challenges are done.
bool Challenges::is_challenge_unlocked(CHALLENGE_TYPE type) {
    switch (type) {
        case CHALLENGE_NEW_BALL: return true;
        case CHALLENGE_TIME:
        case CHALLENGE_SCORE:
        case CHALLENGE_BOUNCE:
        case CHALLENGE_NO_AIM: return get_challenges_completed_count() >= get_challenges_complete_more_count(type);
        case CHALLENGE_FORTUNE: return get_challenge_percent(type) < 100 && have_key_for_collect_challenge();
    }
    return false;
}

// The cooldown grows with the number of timers started: 1, 300, 1800, then 3600 for the third
// start and all later ones.
int Challenges::get_challenges_timer_duration() {
    switch (get_challenges_index()) {
        case 0: return 1;  // the timer that the first world-time sync starts
        case 1: return 300;
        case 2: return 1800;
        default: return 3600;
    }
}

// Shifts the running timer only. The start count is not touched, so the cooldown length chosen
// from it stays the same.
void Challenges::cut_challenges_timer() { ZQTimers::increaseTime(kChallengesTimerKey, -kChallengesTimerVideoCut); }
