// Which event feeds which mission, and the per-game counters behind the rules that need more
// than one event.
#include <functional>
#include <map>

#include "RewardsFixture.h"
#include "engine/services/UserDefault.h"
#include "rewards/BallMissionReports.h"

using R = BallMissionReports;
using Deltas = std::map<BALL_MISSION, int>;

namespace {

// Ball 2000 and theme 7000 are the neutral choices: the plain throw and plain catch rows of
// SingleEventRules move no mission with them. Whatever moves in a catch row therefore comes from
// the field that row changes.
constexpr SHOP_ITEM kPlainBall = 2000;
constexpr SHOP_ITEM kPlainTheme = 7000;

// Judges a report by the progress it moves, with a baseline catch so that a test states just the
// fields it changes. The helpers are static and touch no fixture members, so the lambdas in the
// case tables can call them without capturing this.
class BallMissionReportsTest : public RewardsTest {
protected:
    // How far each mission moved while `report` ran; untouched missions are left out.
    static Deltas movedBy(const std::function<void()>& report) {
        // Covers missions 0 to 45, so both loops must keep the same bound as the array. The result
        // holds differences: a mission raised from 4 to 7 comes back as 3.
        int before[46];
        for (BALL_MISSION m = 0; m < 46; ++m) before[m] = progress(m);
        report();
        Deltas moved;
        // Leaving out unmoved missions makes the comparison strict: an expected {} fails as soon
        // as any mission in the table moves.
        for (BALL_MISSION m = 0; m < 46; ++m)
            if (progress(m) != before[m]) moved[m] = progress(m) - before[m];
        return moved;
    }
    // Meets the conditions the catch rules share (endless game, new basket, thrown in play) but
    // sets no perfect, bounce or best-score field. Those keep the defaults of MissionCatch, and
    // with them a catch moves nothing.
    static MissionCatch endlessCatch() {
        MissionCatch c;
        c.endless = true;
        c.new_basket = true;
        c.thrown_in_play = true;
        c.ball = kPlainBall;
        c.theme = kPlainTheme;
        return c;
    }
    // The count lives for this one call, so each catch looks like the first in a new hoop. That
    // keeps the same-hoop mission 29 out of tests that repeat catches.
    static void catchOnce(const MissionCatch& c) {
        int count = 0;
        R::ball_caught(c, count);
    }
};

}  // namespace

// Reports that need no earlier event, each from a fresh install.
TEST_F(BallMissionReportsTest, SingleEventRules) {
    struct Case {
        const char* what;
        std::function<void()> report;
        Deltas moved;
    };
    // Turns a field change into a report. The returned lambda keeps its own copy of the change
    // because it runs after caught has returned, and it builds a new catch on each run, so no row
    // sees another row's fields.
    const auto caught = [](auto change) {
        return [change] {
            MissionCatch c = endlessCatch();
            change(c);
            catchOnce(c);
        };
    };
    // Many rows differ from a neighbour in one condition, and each expected map is complete. In
    // theme 7004 a perfect streak of 10 moves mission 37 by 10, while a report at 11 leaves it
    // alone and still lifts the records 9, 17 and 18 to 11.
    const Case cases[] = {
        {"basket", [] { R::basket_scored(kPlainBall, 7); }, {{3, 7}, {4, 7}, {16, 7}}},
        {"christmas run", [] { R::run_started(true, 7001); }, {{43, 1}}},
        {"christmas challenge", [] { R::run_started(false, 7001); }, {}},
        {"other theme run", [] { R::run_started(true, kPlainTheme); }, {}},
        {"star ball throw", [] { R::ball_thrown(true, 4006); }, {{42, 1}}},
        {"star ball throw in a challenge", [] { R::ball_thrown(false, 4006); }, {}},
        {"plain throw", [] { R::ball_thrown(true, kPlainBall); }, {}},
        {"bouncer, medieval", [] { R::bouncer_hit(true, 7005); }, {{39, 1}}},
        {"bouncer, other theme", [] { R::bouncer_hit(true, kPlainTheme); }, {}},
        {"bouncer, challenge", [] { R::bouncer_hit(false, 7005); }, {}},
        {"wall obstacle, pencil", [] { R::wall_obstacle_hit(true, 7006); }, {{38, 1}}},
        {"wall obstacle, challenge", [] { R::wall_obstacle_hit(false, 7006); }, {}},
        {"side wall or net underside", [] { R::border_hit(true); }, {{8, 1}}},
        {"border in a challenge", [] { R::border_hit(false); }, {}},
        {"one-bounce label", [] { R::bounce_label_shown(1, true); }, {{5, 1}, {6, 1}}},
        {"multi-bounce label", [] { R::bounce_label_shown(3, true); }, {{5, 1}, {6, 1}, {7, 1}}},
        {"bounce label in a challenge", [] { R::bounce_label_shown(2, false); }, {}},
        {"video continue", [] { R::video_continue_chosen(); }, {{10, 1}, {22, 1}}},
        {"coin at the counter", [] { R::coin_reached_counter(); }, {{14, 1}, {21, 1}, {24, 1}}},
        {"game over at 18", [] { R::game_over_reached(18); }, {{45, 18}}},
        {"game over at 17", [] { R::game_over_reached(17); }, {}},
        {"game-over screen", [] { R::game_over_screen_opened(false, nullptr); }, {{13, 1}}},
        {"time challenge after the buzzer", [] { R::time_challenge_completed(true); }, {{44, 1}}},
        {"time challenge in time", [] { R::time_challenge_completed(false); }, {}},
        {"plain catch", caught([](MissionCatch&) {}), {}},
        {"eagle catch", caught([](MissionCatch& c) { c.ball = 2053; }), {{31, 1}}},
        {"eagle catch, old basket", caught([](MissionCatch& c) { c.ball = 2053; c.new_basket = false; }), {}},
        {"eagle catch, challenge", caught([](MissionCatch& c) { c.ball = 2053; c.endless = false; }), {}},
        {"perfect", caught([](MissionCatch& c) { c.perfect = true; c.perfect_streak = 1; }),
         {{23, 1}, {9, 1}, {17, 1}, {18, 1}}},
        {"perfect, challenge", caught([](MissionCatch& c) { c.perfect = true; c.perfect_streak = 4; c.endless = false; }), {}},
        {"tenth perfect, cloudy",
         caught([](MissionCatch& c) { c.perfect = true; c.perfect_streak = 10; c.theme = 7004; }),
         {{23, 1}, {9, 10}, {17, 10}, {18, 10}, {37, 10}}},
        {"eleventh perfect, cloudy",
         caught([](MissionCatch& c) { c.perfect = true; c.perfect_streak = 11; c.theme = 7004; }),
         {{23, 1}, {9, 11}, {17, 11}, {18, 11}}},
        {"perfect double bounce",
         caught([](MissionCatch& c) { c.perfect = true; c.perfect_streak = 1; c.bounces = 2; }),
         {{23, 1}, {9, 1}, {17, 1}, {18, 1}, {25, 1}}},
        {"double bounce, rim touched", caught([](MissionCatch& c) { c.bounces = 2; }), {}},
        {"new best, neon", caught([](MissionCatch& c) { c.beats_best = true; c.theme = 7003; }), {{41, 1}}},
        {"new best, neon, score challenge",
         caught([](MissionCatch& c) { c.beats_best = true; c.theme = 7003; c.endless = false; }), {{41, 1}}},
        {"new best, other theme", caught([](MissionCatch& c) { c.beats_best = true; }), {}},
    };
    for (const Case& c : cases) {
        // The rows depend on starting from zero. With the store kept, the tenth-perfect row would
        // leave mission 9 at 10, and the eleventh-perfect row would then see it move by 1 instead
        // of 11.
        engine::UserDefault::getInstance().clearAll();
        freshProcess();
        EXPECT_EQ(movedBy(c.report), c.moved) << c.what;
    }
}

// Mission 39 gets 8 hits and stops at 5. Mission 38 gets 8 + 5 = 13 hits and stops at 10. Other
// missions do run past their target, as mission 26 does below.
TEST_F(BallMissionReportsTest, CappedAndOnceOnlyMissionsStopCounting) {
    // 39 counts to 5, 38 to 10, 41 and 44 to 1, 45 to 18: the rule reads the progress first.
    for (int i = 0; i < 8; ++i) {
        R::bouncer_hit(true, 7005);
        R::wall_obstacle_hit(true, 7006);
    }
    for (int i = 0; i < 5; ++i) R::wall_obstacle_hit(true, 7006);
    MissionCatch best = endlessCatch();
    best.beats_best = true;
    best.theme = 7003;
    // The second pass repeats the same events and must add nothing. Without the check of the
    // stored progress, mission 45 would end at 36.
    for (int game = 0; game < 2; ++game) {
        catchOnce(best);
        R::time_challenge_completed(true);
        R::game_over_reached(18);  // exactly 18 in two games counts once
    }
    EXPECT_EQ(progress(39), 5);
    EXPECT_EQ(progress(38), 10);
    EXPECT_EQ(progress(41), 1);
    EXPECT_EQ(progress(44), 1);
    EXPECT_EQ(progress(45), 18);
}

TEST_F(BallMissionReportsTest, PerfectRecordsOnlyRise) {
    // Seeds one record above the coming streak so that the three part ways: a streak of 5 lifts 9
    // and 18 from 0 to 5 and leaves 17 at 12. A record takes the streak's length; it is not added
    // to.
    BallMissions::set_mission_target_completion(17, 12);
    MissionCatch c = endlessCatch();
    c.perfect = true;
    c.perfect_streak = 5;
    catchOnce(c);
    EXPECT_EQ(progress(9), 5);
    EXPECT_EQ(progress(17), 12);
    EXPECT_EQ(progress(18), 5);
    c.perfect_streak = 3;  // a new, shorter streak
    catchOnce(c);
    EXPECT_EQ(progress(9), 5);
    EXPECT_EQ(progress(23), 2);  // every perfect shot counts
}

// Each basket adds the full target of 3 once three different balls have scored in the game. 2000,
// 2001, 2000 are two balls and give 0; 2002 makes three and gives 3; the next 2000 gives 3 more,
// so 6.
TEST_F(BallMissionReportsTest, DistinctBallsScoredInOneGame) {
    for (SHOP_ITEM ball : {2000, 2001, 2000}) R::basket_scored(ball, 1);
    EXPECT_EQ(progress(34), 0);
    EXPECT_EQ(missions().getScoredBalls(), (std::vector<SHOP_ITEM>{2000, 2001}));
    R::basket_scored(2002, 1);
    R::basket_scored(2000, 1);  // and every later basket again
    EXPECT_EQ(progress(34), 6);

    // Empties the list of scored balls but not the stored progress. Ball 2003 is then the first of
    // a new game, not the fourth, and mission 34 stays at 6.
    R::game_prepared();
    EXPECT_TRUE(missions().getScoredBalls().empty());
    R::basket_scored(2003, 1);
    EXPECT_EQ(progress(34), 6);
}

// The caller holds the catch count of each hoop and ball_caught raises it, so two hoops need two
// variables. Catches 3 and 4 each add 3, which makes 6.
TEST_F(BallMissionReportsTest, SameHoopCountsFromItsThirdCatch) {
    MissionCatch c = endlessCatch();
    int basket = 0, other = 0;
    for (int i = 0; i < 4; ++i) R::ball_caught(c, basket);
    R::ball_caught(c, other);
    EXPECT_EQ(basket, 4);
    EXPECT_EQ(other, 1);
    EXPECT_EQ(progress(29), 6);  // the 3rd and 4th catch

    // Not counted in a challenge or before the throw.
    c.endless = false;
    // A catch that does not qualify leaves the hoop's count alone as well as the progress, so it
    // cannot bring a later catch closer to the threshold.
    R::ball_caught(c, basket);
    c.endless = true;
    c.thrown_in_play = false;
    R::ball_caught(c, basket);
    EXPECT_EQ(basket, 4);
    EXPECT_EQ(progress(29), 6);
}

// These missions add their whole target on each event from the threshold on and nothing before it.
// With a target of 5, five bounce catches in a row give 5 and the sixth makes 10. A broken streak
// loses its count but no stored progress.
TEST_F(BallMissionReportsTest, StreakCountersCreditFromTheirThreshold) {
    MissionCatch bounce = endlessCatch();
    bounce.bounces = 1;
    for (int i = 0; i < 6; ++i) catchOnce(bounce);
    EXPECT_EQ(progress(26), 10);  // the 5th and 6th in a row
    catchOnce(endlessCatch());    // a clean catch breaks the run
    for (int i = 0; i < 4; ++i) catchOnce(bounce);
    EXPECT_EQ(progress(26), 10);
    R::ball_lost(true, false);  // and so does a lost ball
    // Four bounces were counted before the ball was lost. Had they survived, this catch would be
    // the fifth; a count of 1 shows a new streak.
    catchOnce(bounce);
    EXPECT_EQ(missions().getBounceInARow(), 1);

    // Any coin but an x4 one breaks the x4 run, a plain coin too.
    for (int i = 0; i < 4; ++i) R::coin_picked(4);
    R::coin_picked(1);
    for (int i = 0; i < 4; ++i) R::coin_picked(4);
    R::coin_picked(2);
    EXPECT_EQ(progress(33), 0);
    // The two broken runs of four gave nothing. Here the fifth and sixth coin add 5 each.
    for (int i = 0; i < 6; ++i) R::coin_picked(4);
    EXPECT_EQ(progress(33), 10);

    // The tenth night-mode switch in a game and every later one.
    for (int i = 0; i < 11; ++i) R::night_mode_switched();
    EXPECT_EQ(progress(27), 20);
    R::game_prepared();
    // One short of the threshold. Had the 11 switches of the last game carried over, these would
    // be the 12th to the 20th and would all earn credit.
    for (int i = 0; i < 9; ++i) R::night_mode_switched();
    EXPECT_EQ(progress(27), 20);

    // Pinata misses in a row; a hit or a new free-gift scene starts over.
    R::pinata_missed();
    R::pinata_missed();
    R::pinata_hit();
    R::pinata_missed();
    R::pinata_missed();
    R::pinata_scene_prepared();
    R::pinata_missed();
    R::pinata_missed();
    EXPECT_EQ(progress(28), 0);
    // With the two misses since the new scene, these are the third and fourth in a row, and each
    // adds 3.
    R::pinata_missed();
    R::pinata_missed();
    EXPECT_EQ(progress(28), 6);
}

TEST_F(BallMissionReportsTest, FirstHoopMissesPerGameAndInTheCircusSinceLaunch) {
    // The miss that qualifies. Each of the three calls below changes one of its first three
    // arguments, and that alone keeps both counts at 0.
    const auto miss = [](SHOP_ITEM theme) { R::ball_fell_below(true, 0, true, theme); };
    // What is no first-hoop miss.
    R::ball_fell_below(true, 1, true, 7002);
    R::ball_fell_below(false, 0, true, 7002);
    R::ball_fell_below(true, 0, false, 7002);
    EXPECT_EQ(missions().getFirstHoopMissCount(), 0);
    EXPECT_EQ(missions().getFirstHoopMissCircusCount(), 0);

    miss(7002);
    miss(7002);
    R::game_prepared();  // the circus count runs on across games
    // The two counts part here. This miss raises the per-game count but neither raises nor breaks
    // the circus count, so the next one makes 2 + 1 = 3 in the circus and only 2 in this game.
    miss(kPlainTheme);
    miss(7002);
    EXPECT_EQ(progress(40), 3);
    EXPECT_EQ(progress(36), 0);  // only 2 misses in this game
    // Brings the game to 2 + 3 = 5 misses, which adds 5 to mission 36; the sixth miss adds 5
    // again.
    for (int i = 0; i < 3; ++i) miss(kPlainTheme);
    EXPECT_EQ(progress(36), 5);
    miss(kPlainTheme);
    EXPECT_EQ(progress(36), 10);
}

TEST_F(BallMissionReportsTest, NoScoreAfterAContinue) {
    R::ball_lost(true, false);  // no continue offered
    EXPECT_EQ(progress(32), 0);
    R::basket_scored(kPlainBall, 1);
    R::ball_lost(true, true);   // scored since: nothing
    EXPECT_EQ(progress(32), 0);
    // Forgets the basket scored above; otherwise the last loss would still count as scored since
    // the continue. The challenge loss in between earns nothing and does not use up the chance.
    R::continue_granted();
    R::ball_lost(false, true);  // challenges do not count
    R::ball_lost(true, true);
    EXPECT_EQ(progress(32), 1);
}

// Mission 35 needs both ends of a run: gameplay_started notes whether it began at night, and the
// game-over report says whether it is night now. Only a light start with a dark end counts.
TEST_F(BallMissionReportsTest, NightFallsDuringARun) {
    std::vector<int> gamesSeenByCheck;
    const auto check = [&] { gamesSeenByCheck.push_back(progress(13)); };
    R::gameplay_started(false);
    R::game_over_screen_opened(true, check);
    EXPECT_EQ(progress(35), 1);
    EXPECT_EQ(gamesSeenByCheck, std::vector<int>{1});  // the check sees the game already counted

    R::gameplay_started(true);  // started at night
    R::game_over_screen_opened(true, nullptr);
    EXPECT_EQ(progress(35), 1);
    EXPECT_EQ(progress(13), 2);
    EXPECT_EQ(gamesSeenByCheck.size(), 1u);
}

TEST_F(BallMissionReportsTest, BigSpenderCountsPurchasesPerShopVisit) {
    R::ball_bought_with_coins(false);
    R::ball_bought_with_coins(false);
    EXPECT_EQ(progress(30), 0);
    R::ball_bought_with_coins(false);
    EXPECT_EQ(progress(30), 3);
    // Starts the purchase count over, so the next two are the first and second of a new visit and
    // not the fourth and fifth. The stored 3 stays.
    R::shop_opened();
    R::ball_bought_with_coins(false);
    R::ball_bought_with_coins(false);
    EXPECT_EQ(progress(30), 3);
    R::ball_bought_with_coins(true);  // the last regular ball: 3 for that, 3 for the third buy
    EXPECT_EQ(progress(30), 9);
}

TEST_F(BallMissionReportsTest, NewGameResetsOnlyThePerGameCounters) {
    BallMissions& m = missions();
    // Plants a value that differs from the reset value in every counter, so a forgotten reset and
    // an unwanted one both fail below. The setters do this without going through the mission
    // rules.
    m.setBounceInARow(3);
    m.setFlashSwitchCount(4);
    m.setCoins4xCollectCount(2);
    m.setFirstHoopMissCount(4);
    m.setDidScoreAfterContinue(true);
    m.scoreWithBall(2000);
    m.setFirstHoopMissCircusCount(2);
    m.setStartedInLightMode(true);
    m.setBuyBallsCount(2);
    m.setPinateMissCount(2);

    R::game_prepared();
    EXPECT_EQ(m.getBounceInARow(), 0);
    EXPECT_EQ(m.getFlashSwitchCount(), 0);
    EXPECT_EQ(m.getCoins4xCollectCount(), 0);
    EXPECT_EQ(m.getFirstHoopMissCount(), 0);
    EXPECT_FALSE(m.getDidScoreAfterContinue());
    EXPECT_TRUE(m.getScoredBalls().empty());
    // Counted since launch, taken at the run's start, or reset by their own screens.
    EXPECT_EQ(m.getFirstHoopMissCircusCount(), 2);
    EXPECT_TRUE(m.getStartedInLightMode());
    EXPECT_EQ(m.getBuyBallsCount(), 2);
    EXPECT_EQ(m.getPinateMissCount(), 2);
}
