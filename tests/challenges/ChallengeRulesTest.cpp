// The fixed rules of the challenge families and their looks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "challenges/Challenges.h"

namespace {

// Pins the fixed numbers, reward lists and picture paths of the challenge families by comparing
// each getter with a table written out here. Rows name a family by plain number and family() casts
// it, which lets the same loops also ask for types outside the six and check the fallback answers.
// The tests only read, so they need no fixture and do not depend on their order. A deliberate
// change to a rule has to be made in its table here as well.
constexpr CHALLENGE_TYPE kOther[] = {static_cast<CHALLENGE_TYPE>(-1), static_cast<CHALLENGE_TYPE>(0),
                                     static_cast<CHALLENGE_TYPE>(7)};

CHALLENGE_TYPE family(int t) { return static_cast<CHALLENGE_TYPE>(t); }

// The needed column is the number of completions over all families that opens the type. It is 0
// for fortune because that family opens with a key instead. Types outside the six have no
// challenges but still answer one life.
TEST(ChallengeRules, CountsLivesAndThresholds) {
    const struct {
        int type, count, lives, needed;
    } rows[] = {{1, 18, 3, 0}, {2, 25, 1, 1}, {3, 25, 1, 3}, {4, 25, 1, 5}, {5, 25, 3, 10}, {6, 10, 1, 0},
                {0, 0, 1, 0},  {-1, 0, 1, 0}, {7, 0, 1, 0}};
    // Added up from the getters, not from the table, so it only shows that the total agrees with
    // the separate counts.
    int sum = 0;
    for (const auto& r : rows) {
        EXPECT_EQ(Challenges::get_challenges_count(family(r.type)), r.count) << r.type;
        EXPECT_EQ(Challenges::get_challenge_lives(family(r.type)), r.lives) << r.type;
        EXPECT_EQ(Challenges::get_challenges_complete_more_count(family(r.type)), r.needed) << r.type;
        sum += Challenges::get_challenges_count(family(r.type));
    }
    EXPECT_EQ(Challenges::get_challenges_all_count(), sum) << "the families' counts together";
    // 18 + 4 * 25 + 10 = 128. The literal catches a total and a count that drift together.
    EXPECT_EQ(Challenges::get_challenges_all_count(), 128);
}

// Goals of every id, and the token rewards; anything outside a table reads 0.
TEST(ChallengeRules, GoalAndRewardTables) {
    // Indexed by type - 1, so the order of the rows matters. The length of a row also sets which
    // ids count as inside the family, and no-aim has the goal 1 throughout.
    const std::vector<int> goals[] = {
        {10, 10, 10, 8, 7, 10, 8, 9, 7, 9, 7, 10, 10, 7, 8, 11, 10, 13},
        {5, 9, 10, 10, 9, 10, 9, 8, 10, 15, 13, 14, 5, 9, 10, 12, 15, 5, 15, 15, 13, 12, 10, 12, 6},
        {5, 10, 20, 15, 10, 35, 15, 20, 50, 12, 30, 20, 30, 40, 10, 18, 60, 26, 15, 100, 25, 15, 20, 15, 35},
        {2, 3, 5, 6, 9, 6, 5, 4, 7, 10, 5, 5, 7, 8, 7, 15, 10, 18, 10, 7, 10, 11, 10, 10, 10},
        std::vector<int>(25, 1),
        {15, 20, 25, 30, 35, 40, 45, 50, 50, 50},
    };
    // One list shared by types 2 to 5, indexed by challenge id: five 10s, five 15s, ten 20s, five
    // 25s.
    const std::vector<int> rewards = {10, 10, 10, 10, 10, 15, 15, 15, 15, 15, 20, 20, 20,
                                      20, 20, 20, 20, 20, 20, 20, 25, 25, 25, 25, 25};
    for (int t = 1; t <= 6; ++t) {
        const std::vector<int>& g = goals[t - 1];
        // Runs from -1 up to and including the size, so that one id on each side of the table is
        // tried too.
        for (int id = -1; id <= static_cast<int>(g.size()); ++id) {
            const bool in = id >= 0 && id < static_cast<int>(g.size());
            SCOPED_TRACE("type " + std::to_string(t) + " id " + std::to_string(id));
            // No-aim is the exception outside the table: it answers 1 for any id tried, where the
            // others answer 0.
            EXPECT_EQ(Challenges::get_challenge_requarement_by_id(id, family(t)), in ? g[id] : t == 5 ? 1 : 0);
            // New-ball challenges pay no tokens, since a ball is their reward. Fortune pays
            // exactly its goal, so id 7 asks for 50 tokens and pays 50. The rest read the shared
            // list, so id 12 pays 20 in each of types 2 to 5.
            const int reward = t == 1 ? 0 : t == 6 ? (in ? g[id] : 0) : (in ? rewards[id] : 0);
            EXPECT_EQ(Challenges::get_challenge_tokens_reward(id, family(t)), reward);
        }
    }
    // An id far past the 25 entries gets the same 1 as the nearest one outside.
    EXPECT_EQ(Challenges::get_challenge_requarement_by_id(300, CHALLENGE_NO_AIM), 1);
    for (CHALLENGE_TYPE other : kOther) {
        EXPECT_EQ(Challenges::get_challenge_requarement_by_id(0, other), 0);
        EXPECT_EQ(Challenges::get_challenge_tokens_reward(0, other), 0);
    }
}

TEST(ChallengeRules, RewardBalls) {
    // The position is the challenge id, so the order is part of the rule: challenge 0 gives 3007
    // and challenge 3 gives 3002, not ascending numbers.
    const std::vector<SHOP_ITEM> balls = {3007, 3005, 3003, 3002, 3001, 3009, 3006, 3010, 3004,
                                          3011, 3012, 3013, 3014, 3015, 3016, 3017, 3018, 3019};
    EXPECT_EQ(Challenges::get_challenges_balls(), balls);
    for (int id = 0; id < 18; ++id) {
        EXPECT_EQ(Challenges::get_challenges_ball_by_id(id), balls[id]);
        // The two lookups have to stay inverse to each other over all 18 balls.
        EXPECT_EQ(Challenges::get_challenge_id_by_ball(balls[id]), id);
    }
    EXPECT_EQ(Challenges::get_challenges_ball_by_id(18), 3000);
    EXPECT_EQ(Challenges::get_challenges_ball_by_id(-1), 3000);
    // A ball that is not in the list reads as id 0, the same answer as for 3007. A caller cannot
    // tell the two apart from the result alone.
    EXPECT_EQ(Challenges::get_challenge_id_by_ball(3000), 0);
    EXPECT_EQ(Challenges::get_challenge_id_by_ball(2005), 0);
}

TEST(ChallengeRules, FamilyLooks) {
    // Only new-ball shows the locked ball on the failed popup, and only score and bounce have a
    // header word. The last three rows are types outside the six: they get white and the tokens
    // picture.
    const struct {
        int type;
        engine::Color3B color;
        const char *selectBg, *logo, *button, *info, *cont, *failed, *header;
    } rows[] = {
        {1, {237, 112, 46}, "", "Challenges/Selection/new_ball_challenge_icon.png", "Challenges/popups/orange.png",
         "Challenges/popups/orange_4.png", "Challenges/popups/orange_1.png", "Challenges/popups/ball_locked.png", ""},
        {2, {0, 189, 255}, "Challenges/Selection/time.png", "Challenges/Selection/time_icon.png",
         "Challenges/popups/blue.png", "Challenges/popups/blue_4.png", "Challenges/popups/blue_1.png",
         "Challenges/popups/tokens.png", ""},
        {3, {55, 209, 51}, "Challenges/Selection/score.png", "Challenges/Selection/score_icon.png",
         "Challenges/popups/green.png", "Challenges/popups/green_4.png", "Challenges/popups/green_1.png",
         "Challenges/popups/tokens.png", "SCORE"},
        {4, {248, 99, 252}, "Challenges/Selection/bounce.png", "Challenges/Selection/bounce_icon.png",
         "Challenges/popups/violet.png", "Challenges/popups/violet_4.png", "Challenges/popups/violet_1.png",
         "Challenges/popups/tokens.png", "BOUNCE"},
        {5, {255, 118, 108}, "Challenges/Selection/no_aim.png", "Challenges/Selection/no_aim_icon.png",
         "Challenges/popups/red.png", "Challenges/popups/red_4.png", "Challenges/popups/red_1.png",
         "Challenges/popups/tokens.png", ""},
        {6, {102, 220, 185}, "Challenges/Selection/fortune.png", "Challenges/Selection/icon_token.png",
         "Challenges/popups/turquoise.png", "Challenges/popups/turquoise_4.png", "Challenges/popups/turquoise_1.png",
         "Challenges/popups/tokens.png", ""},
        {0, {255, 255, 255}, "", "", "", "", "", "Challenges/popups/tokens.png", ""},
        {-1, {255, 255, 255}, "", "", "", "", "", "Challenges/popups/tokens.png", ""},
        {9, {255, 255, 255}, "", "", "", "", "", "Challenges/popups/tokens.png", ""},
    };
    for (const auto& r : rows) {
        const CHALLENGE_TYPE t = family(r.type);
        // The same nine-row loop makes all the checks, so the trace is what names the family in a
        // failure message.
        SCOPED_TRACE("type " + std::to_string(r.type));
        EXPECT_EQ(Challenges::get_challenge_color(t), r.color);
        EXPECT_EQ(Challenges::get_challenge_select_bg(t), r.selectBg);
        EXPECT_EQ(Challenges::get_challenge_logo(t), r.logo);
        EXPECT_EQ(Challenges::get_challenge_button(t), r.button);
        EXPECT_EQ(Challenges::get_challenge_info_field(t), r.info);
        EXPECT_EQ(Challenges::get_challenge_continue_button(t), r.cont);
        EXPECT_EQ(Challenges::get_challenge_failed_popup_logo(t), r.failed);
        EXPECT_EQ(Challenges::get_header_word(t), r.header);
    }
}

}  // namespace
