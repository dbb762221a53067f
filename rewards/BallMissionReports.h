#pragma once
// Which game event feeds which ball mission: the one place to look it up. Every reporter (the
// gameplay world, the game scene, the shop and the free-gift scene) calls the entry named for its
// event and passes the facts it knows; the rules about which missions count, and the per-game
// counters they need, live here. "Endless" means a run that is not a challenge.
//
//  rule  reporter                                   entry                     missions
//  R1    Gameplayb2d::get_score_from_basket         basket_scored             34, 3, 4, 16
//  R2    Gameplayb2d::game_start                    run_started               43
//  R3    Gameplayb2d::game_over                     ball_lost                 32
//  R4    Gameplayb2d::game_continue_watched         continue_granted          (32)
//  R5    Gameplayb2d::update                        ball_fell_below           40, 36
//  R6    Gameplayb2d::onTouchEnded                  ball_thrown               42
//  R7    Gameplayb2d::collisionHandle               coin_picked               33
//                                                   bouncer_hit               39
//                                                   wall_obstacle_hit         38
//                                                   border_hit                8
//                                                   ball_caught               26, 29, 31, 23, 9/17/18, 37, 41, 25
//  R8    the bounce label after a catch             bounce_label_shown        7, 5, 6
//  R9    GameScene::didSelect_continue_continue     video_continue_chosen     10, 22
//  R10   GameScene::settings_did_change             night_mode_switched       27
//  R11   GameScene::gameplay_start                  gameplay_started          (35)
//  R12   GameScene::gameplay_gameover               game_over_reached         45
//                                                   game_over_screen_opened   13, 35
//  R13   GameScene::gameplay_coin_collect           coin_reached_counter      14, 21, 24
//  R14   GameScene::challenge_completed             challenge_completed       44
//  R15   GameScene::game_prepare                    game_prepared             (per-game counters)
//  R16   ShopLayer::init, ShopLayer::didSelectCell  shop_opened,              30
//                                                   ball_bought_with_coins
//  R17   the free-gift scene                        pinata_scene_prepared,    28
//                                                   pinata_hit, pinata_missed
//
// The missions that follow the best score or the mission clock (0, 1, 2, 11, 12, 15, 19, 20)
// are computed and never reported. Main thread only.
#include <functional>

#include "challenges/ChallengeTypes.h"
#include "rewards/BallMissionState.h"

// What the gameplay world knows of one catch.
struct MissionCatch {
    bool endless = false;
    int bounces = 0;            // bounces of the shot
    bool new_basket = false;    // the basket had never held the ball before
    bool perfect = false;       // no rim touched
    int perfect_streak = 0;     // the streak with this catch counted
    bool thrown_in_play = false;  // the run is playing and the ball was thrown
    // The catch's points lift the run's score above a stored best endless score of 10 or more
    // (the best-score confetti's test: endless runs and score challenges).
    bool beats_best = false;
    SHOP_ITEM ball = 0;         // the ball's skin
    SHOP_ITEM theme = 0;        // the selected theme
};

class BallMissionReports {
public:
    // Items the rules single out.
    static constexpr SHOP_ITEM kEagleBall = 2053;
    static constexpr SHOP_ITEM kStarBall = 4006;
    static constexpr SHOP_ITEM kChristmasTheme = 7001;
    static constexpr SHOP_ITEM kCircusTheme = 7002;
    static constexpr SHOP_ITEM kNeonTheme = 7003;
    static constexpr SHOP_ITEM kCloudyTheme = 7004;
    static constexpr SHOP_ITEM kMedievalTheme = 7005;
    static constexpr SHOP_ITEM kPencilTheme = 7006;

    BallMissionReports() = delete;

    // R1: every basket, after its points were added to the run's score.
    static void basket_scored(SHOP_ITEM ball, int points, bool endless);
    // R2: a run starts playing.
    static void run_started(bool endless, SHOP_ITEM theme);
    // R3: the ball is lost. `continue_offered`: a continue was offered in this run.
    static void ball_lost(bool endless, bool continue_offered);
    // R4: a continue was granted.
    static void continue_granted();
    // R5: the ball fell below the lowest basket and the run ends; with a score of 0 in an endless
    // run, once the tutorial is done, that is a first-hoop miss.
    static void ball_fell_below(bool endless, int score, bool tutorial_completed, SHOP_ITEM theme);
    // R6: a throw.
    static void ball_thrown(bool endless, SHOP_ITEM ball);

    // R7, contacts. A coin of value 4 carries the x4 multiplier; any other value, a plain coin's 1
    // included, breaks a run of x4 coins.
    static void coin_picked(int value);
    static void bouncer_hit(bool endless, SHOP_ITEM theme);
    static void wall_obstacle_hit(bool endless, SHOP_ITEM theme);
    // A side wall of the play area, or the underside of a net.
    static void border_hit(bool endless);
    // R7, every catch. `basket_catch_count` is the catching basket's own count of catches, which
    // this keeps.
    static void ball_caught(const MissionCatch& c, int& basket_catch_count);

    // R8: the bounce label shown shortly after a catch that had bounces.
    static void bounce_label_shown(int bounces, bool endless);
    // R9: the player picks the video continue, before the video plays.
    static void video_continue_chosen();
    // R10: the night-mode switch was flipped (no other switch counts).
    static void night_mode_switched();
    // R11: a run starts.
    static void gameplay_started(bool tutorial_completed, bool night_mode);
    // R12: every entry of the game over.
    static void game_over_reached(bool endless, int score);
    // R12: the game-over screen opens. `completion_check` is the scene's mission check (empty when
    // it is skipped); it runs between the game count and the night-mode mission.
    static void game_over_screen_opened(bool endless, bool night_mode, const std::function<void()>& completion_check);
    // R13: a flying coin reached the coin counter.
    static void coin_reached_counter();
    // R14: a challenge was completed; `countdown_ran_out` for a time challenge whose countdown had
    // already ended when the gold basket was reached.
    static void challenge_completed(CHALLENGE_TYPE type, bool countdown_ran_out);
    // R15: a new game is prepared. The circus miss count runs on from launch and the light-mode
    // start is taken when the run starts, so neither is reset here.
    static void game_prepared();
    // R16: the shop screen is built; a ball is bought with coins.
    static void shop_opened();
    static void ball_bought_with_coins(bool no_regular_ball_locked);
    // R17: the free-gift scene is prepared; a ball hits the pinata; a ball leaves the scene without
    // having touched the pinata, before it bursts.
    static void pinata_scene_prepared();
    static void pinata_hit();
    static void pinata_missed();
};
