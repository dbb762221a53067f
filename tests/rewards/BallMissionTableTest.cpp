// The fixed mission table as the popups and the shop read it: targets, texts, reward balls, the
// display orders and the ball look-ups.
#include <numeric>
#include <set>

#include "RewardsFixture.h"

using BallMissionTableTest = RewardsTest;

// Reads the table on a fresh state. A number outside 0 to 45 still gets a full answer: target 1,
// empty texts and ball 2044. That is also mission 0's ball, so the ball alone does not tell the
// two apart.
TEST_F(BallMissionTableTest, EveryMissionAndTheOutOfRangeAnswer) {
    struct Row {
        BALL_MISSION mission;
        int target;
        const char* description;
        const char* title;
        SHOP_ITEM ball;
    };
    // Missions 25 to 45 carry a title; the normal ones leave it empty. The targets of 11, 12 and
    // 15 are seconds: 72000 is 20 hours, 579600 is 6 days and 17 hours, 2592000 is 30 days.
    // Missions 20 and 24 share ball 2048, which matters for the look-up from ball to mission.
    const Row rows[] = {
        {0, 50, "High score 50", "", 2044},
        {1, 250, "High score 250", "", 2034},
        {2, 500, "High score 500", "", 2042},
        {3, 1000, "1000 points scored", "", 2041},
        {4, 10000, "10000 points scored", "", 2040},
        {5, 100, "Score with bounce x100", "", 2039},
        {6, 500, "Score with bounce x500", "", 2038},
        {7, 25, "Score with multi-bounce x25", "", 2037},
        {8, 1000, "Bounce x1000", "", 2036},
        {9, 10, "Score 10 perfects in a row", "", 2035},
        {10, 10, "Continue the game x10", "", 2043},
        {11, 72000, "Play the game tomorrow", "", 2033},
        {12, 579600, "Play the game 7 days", "", 2032},
        {13, 100, "Play a game x 100", "", 2031},
        {14, 100, "Collect 100 stars", "", 2030},
        {15, 2592000, "Play the game 30 days", "", 2052},
        {16, 50000, "50000 points scored", "", 2053},
        {17, 20, "Score 20 perfects in a row", "", 2049},
        {18, 30, "Score 30 perfects in a row", "", 2050},
        {19, 1000, "High score 1000", "", 2047},
        {20, 2500, "High score 2500", "", 2048},
        {21, 500, "Collect 500 stars", "", 2045},
        {22, 50, "Continue the game x50", "", 2046},
        {23, 1000, "Score 1000 perfect shots", "", 2051},
        {24, 2500, "Collect 2500 stars", "", 2048},
        {25, 1, "Perfect double-bounce", "CLEAN BOUNCES", 4000},
        {26, 5, "5 bounce shots in a row", "BOUNCE STREAK", 4001},
        {27, 10, "Switch lights rapidly", "FLASH", 4005},
        {28, 3, "Miss pinata 3 times in a row", "MERCY FOR PINATA", 4003},
        {29, 3, "Throw into same hoop 3 times", "BACK AND FORTH", 4004},
        {30, 3, "Is it black friday already?", "BIG SPENDER", 4006},
        {31, 1, "Score with eagle ball", "TRYING THE EAGLE", 4008},
        {32, 1, "No score after continue", "ALL FOR NOTHING", 4011},
        {33, 5, "Collect 5 stars with x4 multiplier", "EFFICIENT EARNER", 4009},
        {34, 3, "Score with 3 different balls", "PLAY LIKE CHAMELEON", 4007},
        {35, 1, "Switch to night mode while playing", "FROM DAWN TILL DUSK", 4002},
        {36, 5, "Miss 5 times on first hoop", "5 x 0", 4010},
        {37, 10, "Reach +10 perfect in cloudy theme", "FIRE IN CLOUDS", 4013},
        {38, 10, "Hit the pencil 10 times", "POOR PENCIL", 4018},
        {39, 5, "Hit shield bouncer 5 times", "MEDIEVAL BUMP", 4014},
        {40, 3, "Miss first hoop 3 times in circus theme", "TOTAL CLOWN", 4016},
        {41, 1, "Reach new high score in neon theme", "PURPLE BEST", 4017},
        {42, 25, "Throw the star ball 25 times", "COIN PLAY", 4020},
        {43, 10, "Play with christmas theme 10 times", "HOLIDAY SPIRIT", 4015},
        {44, 1, "Score last hoop after the buzzer", "BUZZER BEATER", 4012},
        {45, 18, "Score exactly 18.\nHappy 2018!", "NEW YEAR SCORE", 4019},
        // Numbers that are no mission.
        {-1, 1, "", "", 2044},
        {46, 1, "", "", 2044},
        {1000, 1, "", "", 2044},
    };
    for (const Row& r : rows) {
        const BallMissionState s = BallMissions::getMissionState(r.mission);
        // The number asked for comes back unchanged even when it is no mission: -1 stays -1 and is
        // not mapped to 0.
        EXPECT_EQ(s.mission, r.mission);
        EXPECT_EQ(s.target, r.target) << r.mission;
        EXPECT_EQ(s.description, r.description) << r.mission;
        EXPECT_EQ(s.title, r.title) << r.mission;
        EXPECT_EQ(s.ball, r.ball) << r.mission;
        // Nothing done yet: nothing progressed, nothing seen.
        EXPECT_EQ(s.progress, 0) << r.mission;
        // With progress 0 the whole target remains. The target of 1 given to numbers that are no
        // mission also keeps them from counting as completed, since 0 does not reach it.
        EXPECT_EQ(s.remaining, r.target) << r.mission;
        EXPECT_FALSE(s.completed) << r.mission;
        EXPECT_FALSE(s.seen) << r.mission;
    }
}

TEST_F(BallMissionTableTest, DisplayOrdersAndTheirBalls) {
    const std::vector<BALL_MISSION> normal{0, 9, 10, 1, 11, 3, 5, 14, 7, 13, 8, 2,
                                           12, 4, 6, 17, 19, 21, 15, 23, 16, 24, 22, 18};
    EXPECT_EQ(BallMissions::getBallMissions(), normal);  // mission 20 is never listed
    // The secret order simply follows the mission numbers, 21 entries from 25 to 45. Their balls
    // do not rise with them: mission 27 gives 4005 and mission 28 gives 4003.
    std::vector<BALL_MISSION> secret(21);
    std::iota(secret.begin(), secret.end(), 25);
    EXPECT_EQ(BallMissions::getSecretBallMIssions(), secret);

    // Entry for entry the reward balls of those orders.
    const auto normalBalls = BallMissions::get_mission_balls_sorted();
    const auto secretBalls = BallMissions::get_secret_mission_balls_sorted();
    // ASSERT rather than EXPECT, because the rest depends on the sizes: the loop indexes
    // normalBalls by the length of normal, and coversOnce reads the first element of a set, which
    // must not be empty.
    ASSERT_EQ(normalBalls.size(), normal.size());
    ASSERT_EQ(secretBalls.size(), secret.size());
    // The two lists must stay in step, so that entry i of one can be paired with entry i of the
    // other. Reordering the missions means reordering the balls as well.
    for (size_t i = 0; i < normal.size(); ++i)
        EXPECT_EQ(normalBalls[i], BallMissions::getMissionState(normal[i]).ball) << i;
    EXPECT_EQ(normalBalls.front(), 2044);
    // The shop relies on the ranges: each of 2030-2053 once, and each of 4000-4020 once.
    const auto coversOnce = [](const std::vector<SHOP_ITEM>& balls, SHOP_ITEM first, SHOP_ITEM last) {
        const std::set<SHOP_ITEM> distinct(balls.begin(), balls.end());
        return distinct.size() == balls.size() && *distinct.begin() == first && *distinct.rbegin() == last &&
               static_cast<int>(balls.size()) == last - first + 1;
    };
    EXPECT_TRUE(coversOnce(normalBalls, 2030, 2053));
    EXPECT_TRUE(coversOnce(secretBalls, 4000, 4020));

    // Every call builds a new list: changing one leaves the next untouched.
    auto list = BallMissions::getBallMissions();
    list.clear();
    EXPECT_EQ(BallMissions::getBallMissions(), normal);
}

// The two look-ups belong together. getMissionByBall answers 0 both for ball 2044, which is
// mission 0's, and for a ball of no mission such as 2000; only isBallFromMission separates them.
TEST_F(BallMissionTableTest, BallLookUps) {
    struct Case {
        SHOP_ITEM ball;
        BALL_MISSION mission;
        bool fromMission;
    };
    // 2029, 2054, 3999 and 4021 lie just outside the two reward ranges. Balls 4019 and 4020 lead
    // to missions 45 and 42, so a mission cannot be worked out from the ball's offset in its
    // range.
    const Case cases[] = {
        {2044, 0, true},    // mission 0's ball heads the normal list
        {2048, 24, true},   // shared with unlisted mission 20: the listed one wins
        {2053, 16, true},
        {2035, 9, true},
        {2050, 18, true},   // the last listed entry
        {4000, 25, true},
        {4019, 45, true},
        {4020, 42, true},
        {2000, 0, false},   // a regular ball belongs to no mission
        {2029, 0, false},
        {2054, 0, false},
        {3999, 0, false},
        {4021, 0, false},
        {5000, 0, false},
        {-1, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BallMissions::getMissionByBall(c.ball), c.mission) << c.ball;
        EXPECT_EQ(BallMissions::isBallFromMission(c.ball), c.fromMission) << c.ball;
    }
    // Every listed mission is found again from its ball.
    for (const auto& order : {BallMissions::getBallMissions(), BallMissions::getSecretBallMIssions()})
        for (BALL_MISSION m : order)
            EXPECT_EQ(BallMissions::getMissionByBall(BallMissions::getMissionState(m).ball), m) << m;
}
