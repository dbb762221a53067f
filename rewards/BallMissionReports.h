#pragma once
// Which game event feeds which ball mission: the one place where every counting rule is decided.
// Every reporter (the gameplay world through the listener the game scene installs on it, the game
// scene, the shop and the free-gift scene) calls the entry named for its event and passes the
// facts it knows; the rules about which missions count, and the per-game counters they need, live
// here and nowhere else. "Endless" means a run that is not a challenge.
//
//  what is counted                          reporter                                 entry                 missions
//  points of every basket, balls scored     Gameplayb2d::get_score_from_basket       basket_scored         3, 4, 16, 34
//  runs started in the christmas theme      Gameplayb2d::game_start                  run_started           43
//  a lost ball after a fruitless continue   Gameplayb2d::game_over                   ball_lost             32
//  (the continue itself)                    Gameplayb2d::game_continue_watched       continue_granted      (32)
//  misses of the first hoop                 Gameplayb2d::update                      ball_fell_below       36, 40
//  throws of the star ball                  Gameplayb2d::onTouchEnded                ball_thrown           42
//  x4 coins in a row                        Gameplayb2d::collisionHandle             coin_picked           33
//  bouncer hits in the medieval theme                                                bouncer_hit           39
//  wall hits in the pencil theme                                                     wall_obstacle_hit     38
//  side-wall and net-underside hits                                                  border_hit            8
//  catches: bounce streaks, the same hoop,                                           ball_caught           26, 29, 31, 23,
//    the eagle ball, perfects, new bests                                                                   9/17/18, 37, 41, 25
//  catches after bounces                    the bounce label after a catch           bounce_label_shown    5, 6, 7
//  video continues                          GameScene::didSelect_continue_continue   video_continue_chosen 10, 22
//  night-mode switches in one game          GameScene::settings_did_change           night_mode_switched   27
//  (whether the run started by day)         GameScene::gameplay_start                gameplay_started      (35)
//  a game ending at exactly 18              GameScene::gameplay_gameover             game_over_reached     45
//  finished games, night fallen in a run                                             game_over_screen_opened 13, 35
//  coins reaching the counter               GameScene::gameplay_coin_collect         coin_reached_counter  14, 21, 24
//  time challenges won after the buzzer     GameScene::challenge_completed           time_challenge_completed 44
//  (a new game's counters)                  GameScene::game_prepare                  game_prepared         -
//  balls bought with coins in one visit     ShopLayer::init, ShopLayer::buyBall      shop_opened,          30
//                                                                                    ball_bought_with_coins
//  pinata misses in a row                   the free-gift scene                      pinata_scene_prepared, 28
//                                                                                    pinata_hit, pinata_missed
//
// The missions that follow the best score or the mission clock (0, 1, 2, 11, 12, 15, 19, 20)
// are computed and never reported. Main thread only.
#include <functional>

#include "gameplay/Gameplayb2dEvents.h"
#include "rewards/BallMissionState.h"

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

    // The listener the game scene installs on its gameplay world: each of the world's events goes
    // to the entry of the same name below.
    static Gameplayb2dEvents& world_events();

    // Every basket, after its points were added to the run's score. Only endless runs score
    // baskets (a challenge counts its own values), so every basket counts its points.
    static void basket_scored(SHOP_ITEM ball, int points);
    // A run starts playing.
    static void run_started(bool endless, SHOP_ITEM theme);
    // The ball is lost. `continue_offered`: a continue was offered in this run.
    static void ball_lost(bool endless, bool continue_offered);
    // A continue was granted.
    static void continue_granted();
    // The ball fell below the lowest basket and the run ends; with a score of 0 in an endless
    // run, once the tutorial is done, that is a first-hoop miss.
    static void ball_fell_below(bool endless, int score, bool tutorial_completed, SHOP_ITEM theme);
    // A throw.
    static void ball_thrown(bool endless, SHOP_ITEM ball);

    // Contacts. A coin of value 4 carries the x4 multiplier; any other value breaks a run of x4
    // coins (see the rule for the plain coin).
    static void coin_picked(int value);
    static void bouncer_hit(bool endless, SHOP_ITEM theme);
    static void wall_obstacle_hit(bool endless, SHOP_ITEM theme);
    // A side wall of the play area, or the underside of a net.
    static void border_hit(bool endless);
    // Every catch. `basket_catch_count` is the catching basket's own count of catches, which
    // this keeps.
    static void ball_caught(const MissionCatch& c, int& basket_catch_count);

    // The bounce label shown shortly after a catch that had bounces.
    static void bounce_label_shown(int bounces, bool endless);
    // The player picks the video continue, before the video plays.
    static void video_continue_chosen();
    // The night-mode switch was flipped (no other switch counts).
    static void night_mode_switched();
    // A run starts after the tutorial (the tutorial's run starts nothing here).
    static void gameplay_started(bool night_mode);
    // Every entry of the game over of an endless run (a challenge scores no points).
    static void game_over_reached(int score);
    // The game-over screen of an endless run opens. `completion_check` is the scene's mission check
    // (empty when it is skipped); it runs between the game count and the night-mode mission.
    static void game_over_screen_opened(bool night_mode, const std::function<void()>& completion_check);
    // A flying coin reached the coin counter.
    static void coin_reached_counter();
    // A time challenge was completed; `countdown_ran_out`: its countdown had already ended when the
    // gold basket was reached.
    static void time_challenge_completed(bool countdown_ran_out);
    // A new game is prepared. The circus miss count runs on from launch and the light-mode
    // start is taken when the run starts, so neither is reset here.
    static void game_prepared();
    // The shop screen is built; a ball is bought with coins.
    static void shop_opened();
    static void ball_bought_with_coins(bool no_regular_ball_locked);
    // The free-gift scene is prepared; a ball hits the pinata; a ball leaves the scene without
    // having touched the pinata, before it bursts.
    static void pinata_scene_prepared();
    static void pinata_hit();
    static void pinata_missed();
};
