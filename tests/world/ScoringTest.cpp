// What a catch scores: the streak's points, bounce doubling, the family gating of challenges, the
// label schedule and texts, smoke and fire, a catch back in the origin basket, the confetti.
#include <set>

#include "app/Game.h"
#include "challenges/Challenges.h"
#include "engine/render/Label.h"
#include "world/WorldFixture.h"

namespace {

// Points are the streak plus one, at most 10, doubled once if the shot bounced and the family
// allows it: streak 2 with one bounce gives 3 x 2 = 6. Labels take the times 0.1, 0.45 and 0.8 in
// turn, so a label that is not shown leaves its time to the next; -1 means not shown. In
// challenges the points label appears just for CHALLENGE_SCORE.
TEST(CatchLabelsTest, PointsAndLabelTimesByStreakBouncesAndFamily) {
    // No family has the value -1; the fixture passes the same value for endless runs.
    const CHALLENGE_TYPE none = static_cast<CHALLENGE_TYPE>(-1);
    struct Case {
        int streak, bounces;
        bool challenge;
        CHALLENGE_TYPE family;
        int points;
        float perfect, bounce, label;
    } cases[] = {
        {0, 0, false, none, 1, -1, -1, 0.1f},
        {1, 0, false, none, 2, 0.1f, -1, 0.45f},
        {3, 0, false, none, 4, 0.1f, -1, 0.45f},
        {9, 0, false, none, 10, 0.1f, -1, 0.45f},
        {12, 0, false, none, 10, 0.1f, -1, 0.45f},
        {0, 1, false, none, 2, -1, 0.1f, 0.45f},
        {1, 3, false, none, 4, 0.1f, 0.45f, 0.8f},   // any number of bounces doubles once
        {2, 1, true, CHALLENGE_SCORE, 6, 0.1f, 0.45f, 0.8f},
        {2, 1, true, CHALLENGE_BOUNCE, 6, 0.1f, 0.45f, -1},
        {2, 1, true, CHALLENGE_FORTUNE, 6, 0.1f, 0.45f, -1},
        {2, 1, true, CHALLENGE_NEW_BALL, 3, 0.1f, -1, -1},  // no doubling, no bounce label
        {0, 2, true, CHALLENGE_TIME, 1, -1, -1, -1},
        {1, 0, true, CHALLENGE_NO_AIM, 2, 0.1f, -1, -1},
    };
    for (const Case& c : cases) {
        const world_rules::CatchLabels l = world_rules::catch_labels(c.streak, c.bounces, c.challenge, c.family);
        SCOPED_TRACE(::testing::Message() << "streak " << c.streak << " bounces " << c.bounces << " family " << c.family);
        EXPECT_EQ(l.points, c.points);
        EXPECT_FLOAT_EQ(l.perfect_at, c.perfect);
        EXPECT_FLOAT_EQ(l.bounce_at, c.bounce);
        EXPECT_FLOAT_EQ(l.points_at, c.label);
    }
}

class ScoringTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        prepare();
    }
    // The texts of the labels on screen now.
    std::set<std::string> labels() const {
        std::set<std::string> out;
        for (engine::Node* n : world->getChildren())
            if (auto* l = dynamic_cast<engine::Label*>(n)) out.insert(l->getString());
        return out;
    }
};

TEST_F(ScoringTest, PerfectStreakPointsSmokeFireAndTheirReports) {
    // The streak grows before the points are counted, so the first clean catch already gives 2.
    // The ninth reaches the limit of 10 and later ones stay there.
    const int expected[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10};
    int total = 0;
    for (int i = 0; i < 11; ++i) {
        catchNext(true);
        total += expected[i];
        EXPECT_EQ(world->score, total) << "catch " << i + 1;
        EXPECT_EQ(world->perfect_streak, i + 1);
        EXPECT_EQ(world->perfect_multiplier, std::min(i + 1, 10));
        // Smoke belongs to a streak of exactly 2; from 3 on, fire replaces it.
        EXPECT_EQ(world->ball->smokeMode, i + 1 == 2);
        EXPECT_EQ(world->ball->fireMode, i + 1 >= 3);
    }
    // Streaks 3 to 11 make nine shakes.
    EXPECT_EQ(delegate.count("shake"), 9) << "from a streak of 3 on";
    int burnStart = 0, burnOn = 0;
    for (const std::string& s : world->sounds) {
        burnStart += s == "burn_start";
        burnOn += s == "burn_on_basket_touch";
    }
    EXPECT_EQ(burnStart, 1);
    // Of the nine burning catches, the one that lights the fire has its own sound, which leaves
    // eight.
    EXPECT_EQ(burnOn, 8);
    ASSERT_FALSE(delegate.scores.empty());
    EXPECT_EQ(delegate.scores.back(), total);

    catchNext(false);  // a rim touch
    EXPECT_EQ(world->score, total + 1);
    EXPECT_EQ(world->perfect_streak, 0);
    EXPECT_FALSE(world->ball->fireMode);
}

TEST_F(ScoringTest, LabelsComeOnTheirScheduleAndTheScoreOnlyWithThePointsLabel) {
    // A clean catch makes the streak 1, worth 2, and the three bounces double that to 4. All three
    // labels are due, so the points come last.
    catchIn(nextBasket(), true, 3);  // frame of the catch, plus one
    EXPECT_EQ(world->score, 0);
    frames(6);  // 0.1 s (an action's first frame counts 0)
    EXPECT_TRUE(labels().count("PERFECT!"));
    EXPECT_FALSE(labels().count("BOUNCE x3"));
    frames(21);  // 0.45 s
    EXPECT_TRUE(labels().count("BOUNCE x3"));
    EXPECT_EQ(world->score, 0);
    frames(21);  // 0.8 s
    EXPECT_TRUE(labels().count("+4"));
    EXPECT_EQ(world->score, 4);
    frames(60);
    EXPECT_TRUE(labels().empty()) << "each label removes itself";

    catchNext(true);
    // The second clean catch in a row has no bounce and gives 3.
    EXPECT_EQ(world->score, 4 + 3);
    catchIn(nextBasket(), true);
    // Stops while the label is still on screen; catchNext would have waited until it was gone.
    frames(6);
    EXPECT_TRUE(labels().count("PERFECT x3"));
}

TEST_F(ScoringTest, ACatchBackInTheOriginBasketScoresNothingAndKeepsTheStreak) {
    catchNext(true);
    catchNext(true);
    // Two clean catches give 2 + 3.
    ASSERT_EQ(world->score, 5);
    Basket* origin = world->current_basket;
    const size_t baskets = world->baskets.size();
    catchIn(origin, true);
    frames(60);
    EXPECT_EQ(world->score, 5);
    EXPECT_EQ(world->perfect_streak, 2);
    EXPECT_EQ(world->baskets.size(), baskets) << "nothing is added";
}

TEST_F(ScoringTest, ConfettiOnlyWhenABestOfTenOrMoreIsPassed) {
    Game::setScore(9, 0);
    for (int i = 0; i < 8; ++i) catchNext(false);
    EXPECT_EQ(delegate.count("confetti"), 0) << "a best of 9 never";
    Game::setScore(10, 0);
    // Eight plain catches have made 8, so these two bring the score to 10, equal to the best. The
    // next one makes 11.
    catchNext(false);
    catchNext(false);
    EXPECT_EQ(world->score, 10);
    EXPECT_EQ(delegate.count("confetti"), 0) << "equal is not past";
    catchNext(false);
    EXPECT_EQ(delegate.count("confetti"), 1);
}

class ChallengeScoringTest : public WorldTest {};

TEST_F(ChallengeScoringTest, ScoreChallengeCountsPointsWithoutTheRunsScore) {
    prepare(true, CHALLENGE_SCORE);
    ASSERT_TRUE(prepared);
    catchNext(true, 1);
    // Streak 1 gives 2, doubled by the bounce. The sum goes to points_total while the run's score
    // stays 0.
    EXPECT_EQ(world->points_total, 4);
    EXPECT_EQ(world->score, 0);
    EXPECT_EQ(world->challenge_progress, 1);
    EXPECT_EQ(delegate.count("progress"), 1);
    ASSERT_FALSE(delegate.values.empty());
    EXPECT_EQ(delegate.values.back(), 4);
}

TEST_F(ChallengeScoringTest, GoldBelowTheRequirementCompletesWithoutBeams) {
    prepare(true, CHALLENGE_SCORE);
    ASSERT_TRUE(prepared);
    Basket* gold = world->baskets.back();
    ASSERT_TRUE(gold->gold);
    // Goes straight to the last basket, skipping those between, so the goal is missed but progress
    // still jumps by more than one.
    catchIn(gold, false);
    EXPECT_TRUE(world->is_challenge_completed);
    EXPECT_EQ(delegate.count("completed"), 1);
    EXPECT_FALSE(gold->beams) << "the goal was not reached";
    EXPECT_GT(world->challenge_progress, 1) << "every basket below it counts as passed";
}

TEST_F(ChallengeScoringTest, BounceChallengeAddsTheShotsBouncesOncePerBasket) {
    prepare(true, CHALLENGE_BOUNCE);
    ASSERT_TRUE(prepared);
    catchNext(false, 2);
    EXPECT_EQ(world->bounce_total, 2);
    Basket* same = world->current_basket;
    // The ball comes back to the basket it left, so these three bounces must not be added to the
    // 2.
    catchIn(same, false, 3);
    EXPECT_EQ(world->bounce_total, 2) << "a basket that held the ball adds nothing";
}

TEST_F(ChallengeScoringTest, TimedChallengeStopsItsTimerOnARecatchBeforeProgressAndEndsWhenTimeIsUp) {
    prepare(true, CHALLENGE_TIME);
    ASSERT_TRUE(prepared);
    // Set by hand to stand for a running timer, so the catch has something to stop.
    world->timer_started = true;
    catchIn(world->current_basket, true);
    EXPECT_FALSE(world->timer_started);
    EXPECT_EQ(delegate.count("stop_timer"), 1);
    // The delegate now answers that the time is up, so the next catch ends the run instead of
    // continuing it.
    delegate.timeUp = true;
    catchIn(nextBasket(), true);
    EXPECT_TRUE(world->is_game_over) << "one life: the run is over";
    // The game-over state is set by the catch itself; its report is checked after some more
    // frames.
    frames(20);
    EXPECT_EQ(delegate.count("gameplay_gameover"), 1);
}

}  // namespace
