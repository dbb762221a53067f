/*
 * Turns events from the gameplay world, the shop, the pinata scene and the game-over screen into
 * mission progress. An event either credits a mission directly or advances a counter, which
 * credits its mission from a threshold on. Those counters and flags live in the shared
 * BallMissions instance, so they carry over from call to call. The entries that reset them, such
 * as the one for a prepared game, therefore have to run before the events they delimit.
 */
#include "rewards/BallMissionReports.h"

#include "rewards/BallMissions.h"

namespace {

using Getter = int (BallMissions::*)() const;
using Setter = void (BallMissions::*)(int);

// The instance holds the counters and flags, while mission progress goes through static functions
// of BallMissions.
BallMissions& missions() { return *BallMissions::getInstance(); }
int progress(BALL_MISSION mission) { return BallMissions::get_mission_target_completion(mission); }
void increase(BALL_MISSION mission, int n) { BallMissions::increase_mission_target_completion(mission, n); }

// Adds one to a per-game counter; from `from` on, every count credits `mission` with `step`.
void countAndCredit(Getter get, Setter set, int from, BALL_MISSION mission, int step) {
    // The new count is stored before the test, and reaching the threshold doesn't reset it. With
    // `from` 5 and `step` 5, calls one to four credit nothing, the fifth credits 5 and the sixth
    // credits 5 again. Restarting the count is up to other entries.
    const int count = (missions().*get)() + 1;
    (missions().*set)(count);
    if (count >= from) increase(mission, step);
}

// The gameplay world's events, each handed to its entry.
class WorldReports final : public Gameplayb2dEvents {
public:
    using R = BallMissionReports;
    // These overrides hold no state and pass their arguments on unchanged. The catch count goes
    // through by reference, so the increment reaches the caller's own variable.
    void basket_scored(SHOP_ITEM ball, int points) override { R::basket_scored(ball, points); }
    void run_started(bool endless, SHOP_ITEM theme) override { R::run_started(endless, theme); }
    void ball_lost(bool endless, bool continue_offered) override { R::ball_lost(endless, continue_offered); }
    void continue_granted() override { R::continue_granted(); }
    void ball_fell_below(bool endless, int score, bool tutorial_completed, SHOP_ITEM theme) override {
        R::ball_fell_below(endless, score, tutorial_completed, theme);
    }
    void ball_thrown(bool endless, SHOP_ITEM ball) override { R::ball_thrown(endless, ball); }
    void coin_picked(int value) override { R::coin_picked(value); }
    void bouncer_hit(bool endless, SHOP_ITEM theme) override { R::bouncer_hit(endless, theme); }
    void wall_obstacle_hit(bool endless, SHOP_ITEM theme) override { R::wall_obstacle_hit(endless, theme); }
    void border_hit(bool endless) override { R::border_hit(endless); }
    void ball_caught(const MissionCatch& facts, int& basket_catch_count) override {
        R::ball_caught(facts, basket_catch_count);
    }
    void bounce_label_shown(int bounces, bool endless) override { R::bounce_label_shown(bounces, endless); }
};

}  // namespace

Gameplayb2dEvents& BallMissionReports::world_events() {
    // Created on the first call and shared by all callers, who get a reference and must not delete
    // it.
    static WorldReports reports;
    return reports;
}

void BallMissionReports::basket_scored(SHOP_ITEM ball, int points) {
    missions().scoreWithBall(ball);
    if (missions().getScoredBalls().size() >= 3) increase(34, 3);  // three balls in one game
    // Any basket sets the flag, and a granted continue clears it, so at the next loss it tells
    // whether the player has scored since.
    missions().setDidScoreAfterContinue(true);
    for (BALL_MISSION m : {3, 4, 16}) increase(m, points);  // points scored
}

void BallMissionReports::run_started(bool endless, SHOP_ITEM theme) {
    if (endless && theme == kChristmasTheme) increase(43, 1);
}

void BallMissionReports::ball_lost(bool endless, bool continue_offered) {
    // A lost ball ends the bounce streak in every mode; only the credit below depends on endless
    // play.
    missions().setBounceInARow(0);
    if (endless && continue_offered && !missions().getDidScoreAfterContinue()) increase(32, 1);  // all for nothing
}

void BallMissionReports::continue_granted() { missions().setDidScoreAfterContinue(false); }

void BallMissionReports::ball_fell_below(bool endless, int score, bool tutorial_completed, SHOP_ITEM theme) {
    // Counts only misses before the first point of an endless game, and none until the tutorial is
    // done.
    if (!endless || score != 0 || !tutorial_completed) return;
    // A miss under the circus theme counts twice, here for mission 40 from the third on and below
    // for mission 36 from the fifth on.
    if (theme == kCircusTheme)
        countAndCredit(&BallMissions::getFirstHoopMissCircusCount, &BallMissions::setFirstHoopMissCircusCount, 3, 40, 3);
    countAndCredit(&BallMissions::getFirstHoopMissCount, &BallMissions::setFirstHoopMissCount, 5, 36, 5);
}

void BallMissionReports::ball_thrown(bool endless, SHOP_ITEM ball) {
    if (endless && ball == kStarBall) increase(42, 1);
}

void BallMissionReports::coin_picked(int value) {
    // A plain coin (worth 1) breaks the run of x4 coins as a x2 or x3 coin does: "x4 coins in a
    // row" counts the coins picked up, whatever they carry, not the multiplied ones only.
    if (value == 4)
        countAndCredit(&BallMissions::getCoins4xCollectCount, &BallMissions::setCoins4xCollectCount, 5, 33, 5);
    else
        missions().setCoins4xCollectCount(0);
}

void BallMissionReports::bouncer_hit(bool endless, SHOP_ITEM theme) {
    // Progress is tested before the credit, so a stored 4 still rises to 5, and from 5 on further
    // hits add nothing.
    if (endless && progress(39) <= 4 && theme == kMedievalTheme) increase(39, 1);
}

void BallMissionReports::wall_obstacle_hit(bool endless, SHOP_ITEM theme) {
    // Same pattern with a last credit at 9, which brings the progress to 10.
    if (endless && progress(38) <= 9 && theme == kPencilTheme) increase(38, 1);
}

void BallMissionReports::border_hit(bool endless) {
    if (endless) increase(8, 1);
}

void BallMissionReports::ball_caught(const MissionCatch& c, int& basket_catch_count) {
    // Bounce shots in a row.
    if (c.bounces >= 1 && c.new_basket && c.endless)
        countAndCredit(&BallMissions::getBounceInARow, &BallMissions::setBounceInARow, 5, 26, 5);
    else
        missions().setBounceInARow(0);

    // The same hoop again and again.
    if (c.thrown_in_play && c.endless) {
        // `before` is the count without this catch, so the credit of 3 starts with the third
        // catch. The counter is the caller's, and so is its reset.
        const int before = basket_catch_count++;
        if (before >= 2) increase(29, 3);
    }

    if (c.new_basket) {
        if (c.ball == kEagleBall && c.endless) increase(31, 1);
        // Every perfect catch counts for the perfect shots and the perfect records, from the
        // first of a streak on, not only once the ball burns (from the third): mission 23 is "1 per
        // perfect catch", and the records follow the streak however short it is.
        if (c.perfect && c.endless) {
            increase(23, 1);
            // Raised to the streak, not by it: with records of 4 and a streak of 5 they become 5,
            // while a streak of 3 leaves them alone.
            for (BALL_MISSION m : {9, 17, 18})  // perfects in a row: records only ever rise
                if (progress(m) < c.perfect_streak) BallMissions::set_mission_target_completion(m, c.perfect_streak);
            // Tested for equality, so a streak that grows past 10 is credited once, at its tenth
            // catch.
            if (c.theme == kCloudyTheme && c.perfect_streak == 10) increase(37, 10);
        }
    }

    if (c.beats_best && progress(41) < 1 && c.theme == kNeonTheme) increase(41, 1);

    // Exactly two bounces; a perfect catch after three doesn't count.
    if (c.bounces == 2 && c.perfect && c.new_basket && c.endless) increase(25, 1);
}

void BallMissionReports::bounce_label_shown(int bounces, bool endless) {
    if (!endless || bounces < 1) return;
    // A shot with two or more bounces credits all three missions, a single bounce only 5 and 6.
    if (bounces >= 2) increase(7, 1);  // multi-bounce
    increase(5, 1);
    increase(6, 1);
}

void BallMissionReports::video_continue_chosen() {
    increase(10, 1);
    increase(22, 1);
}

void BallMissionReports::night_mode_switched() {
    countAndCredit(&BallMissions::getFlashSwitchCount, &BallMissions::setFlashSwitchCount, 10, 27, 10);
}

void BallMissionReports::gameplay_started(bool night_mode) { missions().setStartedInLightMode(!night_mode); }

void BallMissionReports::game_over_reached(int score) {
    // Only a score of exactly 18 counts, and it fills in 18 at once. The progress test keeps a
    // second such game from adding to it.
    if (score == 18 && progress(45) <= 17) increase(45, 18);
}

void BallMissionReports::game_over_screen_opened(bool night_mode, const std::function<void()>& completion_check) {
    // Counted before the check runs, so the check already sees this game; an empty check is
    // skipped. Mission 35 follows it and needs a game begun in light mode that ends in night mode.
    increase(13, 1);
    if (completion_check) completion_check();
    if (night_mode && missions().getStartedInLightMode()) increase(35, 1);
}

void BallMissionReports::coin_reached_counter() {
    for (BALL_MISSION m : {14, 21, 24}) increase(m, 1);
}

void BallMissionReports::time_challenge_completed(bool countdown_ran_out) {
    if (countdown_ran_out && progress(44) < 1) increase(44, 1);
}

// Clears what is counted within one game; without it, misses or bounces of the last game would go
// on counting in the next.
void BallMissionReports::game_prepared() {
    BallMissions& m = missions();
    m.setBounceInARow(0);
    m.setFlashSwitchCount(0);
    m.setCoins4xCollectCount(0);
    m.setFirstHoopMissCount(0);
    m.setDidScoreAfterContinue(false);
    m.clearScoredBalls();
}

// Makes the purchase count one per shop visit: the third ball bought since the shop was opened is
// the first to credit mission 30.
void BallMissionReports::shop_opened() { missions().setBuyBallsCount(0); }

void BallMissionReports::ball_bought_with_coins(bool no_regular_ball_locked) {
    // Having no regular ball left to unlock earns the full 3 at once, however few were bought on
    // this visit; the purchase is still counted below.
    if (no_regular_ball_locked) increase(30, 3);
    countAndCredit(&BallMissions::getBuyBallsCount, &BallMissions::setBuyBallsCount, 3, 30, 3);
}

void BallMissionReports::pinata_scene_prepared() { missions().setPinateMissCount(0); }
// A hit breaks the run, so mission 28 needs three misses in a row within one scene.
void BallMissionReports::pinata_hit() { missions().setPinateMissCount(0); }

void BallMissionReports::pinata_missed() {
    countAndCredit(&BallMissions::getPinateMissCount, &BallMissions::setPinateMissCount, 3, 28, 3);
}
