#pragma once
// The one layer of play. Every game builds a new engine scene holding one new GameScene (tagged
// GAME_SCENE_TAG), which builds the gameplay world, the HUD, the counters and buttons and the main
// menu, routes touches and the back key, and answers the world's reports.
//
// Every node pointer is raw and non-owning: the node is a child of this layer. A popup pointer is
// empty while its screen is closed. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AdManager.h"
#include "app/Game.h"
#include "app/GameSceneHooks.h"
#include "challenges/ChallengeSelectLayer.h"
#include "challenges/ChallengeTypes.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "gameplay/Gameplayb2dDelegate.h"
#include "platform/GamesService.h"
#include "rewards/BallMissionState.h"
#include "rewards/FortuneWheelItem.h"
#include "scene/GameLayer.h"
#include "screens/SettingsDelegate.h"
#include "shop/ShopManager.h"
#include "zq/ZQWorldTime.h"

namespace engine {
class Label;
class Sprite;
enum class KeyCode;
}  // namespace engine

class BallMissionPopup;
class ChallengeCompletePopup;
class ChallengeFailedPopup;
class ChallengeInfoPopup;
class ChallengePause;
class ChallengesContinueLayer;
class ChallengesDecreaseTimePopup;
class FortuneWheelInfoPopup;
class FortuneWheelLayer;
class SettingsLayer;
class ShopLayer;
class StarShopLayer;
class VideoBallUnlockPopup;
class CoinsAmmountSprite;
class ContinueLayer;
class ExitLayer;
class GameOverLayer;
class NotEnoughtTokensLayer;
class WhatsNewLayer;
class Gameplayb2d;
class HudLayer;
class MenuLayer;
class PauseLayer;
class ZQButton;

// What a snapshot shows: 0 is the score card.
enum share_type : int { SHARE_TYPE_SCORE_CARD = 0 };

class GameScene : public GameLayer,
                  public Gameplayb2dDelegate,
                  public GameSceneHooks,
                  public AdManagerDelegate,
                  public platform::GamesServiceListener,
                  public ShopManagerDelegate,
                  public ZQWorldTimeSyncDelegate,
                  public SettingsDelegate,
                  public MissionCompletedNotificationDelegate,
                  public BallMissionPopupPresenter,
                  public ChallengeSelectLayerDelegate {
public:
    // z-orders of the scene's children.
    static constexpr int Z_SCORE_LABEL = 40;
    static constexpr int Z_WORLD = 50;
    static constexpr int Z_SIDE_BARS = 52;
    static constexpr int Z_PAUSE_BUTTON = 55;
    static constexpr int Z_MENU = 60;
    static constexpr int Z_HUD = 61;
    static constexpr int Z_STUCK_BUTTON = 62;
    static constexpr int Z_PAUSE_POPUP = 67;
    static constexpr int Z_SETTINGS_BUTTON = 68;
    static constexpr int Z_COUNTERS = 75;
    static constexpr int Z_GAME_OVER = 80;
    static constexpr int Z_CONTINUE = 150;
    static constexpr int Z_SCORE_OVER_CONTINUE = 151;
    static constexpr int Z_POPUP = 370;
    static constexpr int Z_COUNTERS_OVER_POPUP = 371;
    static constexpr int Z_EXIT_DIALOG = 9999;
    static constexpr float kFadeDuration = 0.25f;  // scene replacement
    static constexpr int kMaxContinues = 3;        // offered per run, none after a decline
    static constexpr float kRewardDelay = 0.25f;   // after a video's answer
    static constexpr int kVideoCoins = 25;
    static constexpr const char* kLeaderboard = "highscore";

    ~GameScene() override;

    // A new engine scene with a normal (or challenge) game scene in it, prepared.
    static engine::Scene* createScene();
    static engine::Scene* createChallengeScene(bool startNow, CHALLENGE_TYPE type);
    static GameScene* create(bool challenge, CHALLENGE_TYPE type);
    // The running game scene, or none.
    static GameScene* running();
    // Gives a gameplay world what the scene gives its own: the mission reports as the listener of
    // its events and the theme backdrop as its backdrop maker.
    static void connect_world(Gameplayb2d* world);

    bool init() override;
    void update(float dt) override;  // the flying step of the pickups
    void game_prepare();
    void game_refresh_dark_mode();
    void game_refresh_score_label();
    // The score label's colour for a theme by night or day.
    static engine::Color3B score_label_color(int theme, bool night);
    static int selected_theme();
    // Whether the main menu offers the star multiplier instead of the free gift.
    static bool check_and_show_star_multiplier_button();

    // ---- touch, back key, pause
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // A touch the system took away (the window lost focus, a call): the aim is dropped, no throw.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::KeyCode key);
    void didSelect_menu_play();
    void didSelect_gameplay_pause();
    void didSelect_pause_resume();
    void didSelect_pause_home();
    void showExitLayer();
    void onExitLayerSelectedNo();

    // ---- end of a run
    void game_show_continue();
    void didSelect_continue_continue();
    void didSelect_use_extra_life();
    void didSelect_continue_nothanks();
    void didSelect_continue_timefinished() { didSelect_continue_nothanks(); }
    void interstitial_check_and_show();
    void didSelect_gameover_restart();
    void didSelect_gameover_video();
    void didSelect_gameover_fb();
    void didSelect_gameover_instagram();
    void didSelect_gameover_rate();
    // The shop, lifted with its counters over the game-over screen.
    void didSelect_gameover_new_ball();
    void sendAnalitycsOnGameOver() {}
    // Interstitial pacing weight of a run's score: 3 above 500, 2 above 50, else 1.
    static int interstitial_weight(int score) { return score > 500 ? 3 : score > 50 ? 2 : 1; }

    // ---- AdManagerDelegate
    void ad_video_didchange_state(WATCH_VIDEO_TYPE type, WATCH_VIDEO_STATE state) override;

    // ---- screen navigation (GameSceneNavigation.cpp; the rest of its handlers in the blocks below)
    void didSelect_menu_leaderboards();
    void didSelect_leaderboards() { didSelect_menu_leaderboards(); }
    void didSelect_gameover_leaderboards() { didSelect_menu_leaderboards(); }
    void didSelect_settings_leaderboards() { didSelect_menu_leaderboards(); }
    void didSelect_menu_darkmode();
    void didSelect_settings();
    void didSelect_coins();
    void didSelect_tokens();
    void didSelect_menu_shop();
    void didSelect_back_shop();
    void didSelect_menu_challenges();
    // ---- the free gift (GameSceneGift.cpp): opens it once the gift's cooldown has run out
    void didSelect_menu_gift();
    void didSelect_menu_starmultiplier();
    void didSelect_shop_fortune_wheel();
    void open_whats_new();
    void didSelect_whats_new_ok();
    void not_enought_tokens();
    void didSelect_back_not_enought_tokens();
    void didSelect_not_enought_token_play_challenges();
    void didSelect_not_enought_token_spin_the_wheel();

    // ---- GameSceneHooks
    void pause_game_on_system_requare() override;
    void preload_sound_after_ball_changed() override;
    void preload_sound_after_theme_changed() override;

    // ---- Gameplayb2dDelegate
    void gameplay_start() override;
    void gameplay_gameover() override;
    void gameplay_score_didchange(int score) override;
    void gameplay_coin_collect(engine::Vec2, float) override;
    void gameplay_collect_object_with_fly(FLYING_OBJECT_TYPE, engine::Vec2, int, std::function<void()> arrived,
                                          float) override;
    void shake_screen() override;
    void confeti_check() override;
    void challenge_completed() override;
    void challenge_refresh_lives() override;
    void challenge_refresh_progress() override;
    void challenge_refresh_lives_after_continue() override;
    void challenge_start_timer() override;
    void challenge_stop_timer() override;
    void challenge_pause_timer() override;
    void challenge_value_did_changed(int value) override;
    bool challenge_check_for_timer_ends() override;
    void stuck_ball() override;
    void didSelect_stuck_ball();

    Gameplayb2d* getWorld() const { return world; }
    HudLayer* getHud() const { return hud; }
    MenuLayer* getMenu() const { return menu; }
    PauseLayer* getPausePopup() const { return pausePopup; }
    ExitLayer* getExitLayer() const { return exitLayer; }
    ContinueLayer* getContinuePopup() const { return continuePopup; }
    GameOverLayer* getGameOverPopup() const { return gameOverPopup; }
    WhatsNewLayer* getWhatsNewPopup() const { return whatsNewPopup; }
    NotEnoughtTokensLayer* getNotEnoughTokensPopup() const { return notEnoughTokensPopup; }
    ZQButton* getPauseButton() const { return pauseButton; }
    ZQButton* getSettingsButton() const { return settingsButton; }
    ZQButton* getStuckBallButton() const { return stuckBallButton; }
    engine::Label* getScoreLabel() const { return scoreLabel; }
    CoinsAmmountSprite* getCoinsCounter() const { return coinsSprite; }
    CoinsAmmountSprite* getTokensCounter() const { return tokensSprite; }
    CoinsAmmountSprite* getExtraLivesCounter() const { return extraLivesSprite; }
    int getTrackedTouch() const { return trackedTouch; }
    bool isTutorialCompleted() const { return tutorialCompleted; }
    bool isDeclined() const { return declined; }
    bool isRunEnded() const { return runEnded; }
    bool isChallengeRun() const { return challengeRun; }

private:
    void prepare_counters(float headerY);
    void prepare_buttons(float headerY);
    void prepare_challenge_run();
    void add_touch_listener();
    void restart_with_fade();
    void wire_menu();
    void show_game_over(int score, int best, bool newBest, bool videoAvailable);
    // True when the promotion square was shown.
    bool pace_vantorra_square();
    // Closes the continue offer (when open) and puts the counters back over the play field.
    void close_continue();
    void reward_continue();
    void reward_gameover_coins();
    bool challenge_time_is_up() const;

    Gameplayb2d* world = nullptr;
    HudLayer* hud = nullptr;
    ExitLayer* exitLayer = nullptr;
    ContinueLayer* continuePopup = nullptr;
    GameOverLayer* gameOverPopup = nullptr;
    WhatsNewLayer* whatsNewPopup = nullptr;
    NotEnoughtTokensLayer* notEnoughTokensPopup = nullptr;
    CoinsAmmountSprite* coinsSprite = nullptr;
    CoinsAmmountSprite* tokensSprite = nullptr;
    CoinsAmmountSprite* extraLivesSprite = nullptr;
    MenuLayer* menu = nullptr;
    PauseLayer* pausePopup = nullptr;
    ZQButton* pauseButton = nullptr;
    ZQButton* settingsButton = nullptr;
    ZQButton* stuckBallButton = nullptr;
    engine::Label* scoreLabel = nullptr;
    engine::Sprite* leftBar = nullptr;
    engine::Sprite* rightBar = nullptr;
    bool declined = false;
    bool runEnded = false;  // the endless run reached the game-over screen
    bool tutorialCompleted = false;
    // The leaderboards button signed the player in: the boards show once the sign-in is answered.
    bool leaderboardsAfterSignIn = false;
    bool challengeRun = false;
    bool startNow = false;
    CHALLENGE_TYPE challengeType = static_cast<CHALLENGE_TYPE>(-1);
    int trackedTouch = -1;

    // ---- the services the scene answers, sharing, and the ball-mission popups
    // (GameSceneServices.cpp, GameSceneMissions.cpp)
public:
    static constexpr const char* kSnapshotFile = "snapshot.png";  // in the writable folder
    static constexpr int Z_SHARE_CARD = 999;
    static constexpr int Z_BALL_MISSION_POPUP = 400;  // Z_POPUP over the game-over screen

    // Makes this scene the receiver of the ad manager, the games service, the shop manager, the
    // world clock and the mission toasts, in place of the previous scene. The destructor lets go
    // of whichever still points here.
    void register_services();

    // ShopManagerDelegate: the world, the counters and the sounds follow the new ball or theme.
    void shop_item_selected_didchange(SHOP_ITEM item) override;
    void shop_did_select_automaticaly_limmited_time_item(SHOP_ITEM) override {}
    // ZQWorldTimeSyncDelegate: the shop's limited-time list follows the synced day.
    void didSyncTimeSuccessfully() override;
    // MissionCompletedNotificationDelegate
    void did_show_complete_mission_notfitcation(int mission) override;
    // SettingsDelegate: flips the stored switch; night mode also recolours and counts a switch.
    void settings_did_change(settings_type type) override;
    // GamesServiceListener: 1000 (connected) keeps the player signed in for the leaderboards.
    void onConnectionStatusChanged(int status) override;
    void onScoreSubmitted(const std::string&, long, bool, bool, bool) override {}
    void onIncrementalAchievementUnlocked(const std::string&) override {}
    void onIncrementalAchievementStep(const std::string&, double) override {}
    void onAchievementUnlocked(const std::string&, bool) override {}

    // Flashes the screen, renders the snapshot into kSnapshotFile and opens the share sheet with
    // it. Input stays off until the host reports the end of sharing (or the snapshot fails).
    void share(share_type type);

    // Walks the listed normal missions, then the secret ones, and opens the popup of the first
    // completed mission whose unlock was not seen yet; true when it opened one.
    bool game_check_ball_mission_complete();
    // For one mission: when it is completed and unseen, owns its ball and opens its popup.
    bool game_check_ball_mission_popup_will_show(BALL_MISSION mission) override;
    // The popup variant for the item; nothing while a ball-mission popup is open.
    void open_popup_ballmission(SHOP_ITEM item);
    void didSelect_popup_ball_mission_close();
    void didSelect_popup_ball_mission_new_ball_unlocked_close();
    void didSelect_popup_ball_mission_try();
    void didSelect_popup_ball_mission_equip();
    void didSelect_popup_ball_fortune_equip();
    void didSelect_popup_ball_fortune_play();
    void didSelect_popup_ball_fortune_close();
    // A challenge run of that type in a new scene, through the fade.
    void didSelect_challenge(CHALLENGE_TYPE type);
    BallMissionPopup* getBallMissionPopup() const { return ballMissionPopup; }

private:
    void unregister_services();
    bool shop_is_open() const { return shopLayer != nullptr; }
    // Selects the popup's ball (when it shows one) and refreshes the scene for it.
    void equip_popup_ball();
    void remove_ball_mission_popup();

    BallMissionPopup* ballMissionPopup = nullptr;
    // The services this scene registered with, held weakly so that letting go creates none.
    std::weak_ptr<AdManager> adsRegistered;
    std::weak_ptr<ShopManager> shopRegistered;
    std::weak_ptr<ZQWorldTime> clockRegistered;
    std::weak_ptr<Game> gameRegistered;

    // ---- challenge runs: the challenge list, the run's screens and every way out
    // (GameSceneChallenge.cpp)
public:
    static constexpr int Z_CHALLENGE_LIST = 310;
    static constexpr int Z_COUNTERS_OVER_LIST = 311;  // the token counter over the list
    static constexpr int Z_CHALLENGE_INFO = 320;
    static constexpr int Z_CHALLENGE_END = 321;  // the failed and complete screens
    static constexpr int Z_CHALLENGE_PAUSE = 999;

    void didSelect_back_challenges();
    // ChallengeSelectLayerDelegate (didSelect_challenge is above): a cooldown video when one is ready.
    void didSelect_decrease_timer(CHALLENGE_TYPE type) override;
    void didSelect_challenge_info_play();
    void didSelect_challenge_info_close();
    void didSelect_challenge_info_retry_now() {}
    // Pauses a run in play behind the challenge pause screen.
    void didSelect_challenge_pause();
    void didSelect_challenge_pause_close();
    void didSelect_challenge_pause_give_up();
    void didSelect_challenge_pause_restart();
    void didSelect_challenge_failed_give_up();
    void didSelect_challenge_failed_restart();
    // The back key on the failed screen: a plain new game.
    void didSelect_challenge_failed_close();
    void game_challenge_show_continue();
    void didSelect_challenge_continue_continue();
    void didSelect_challenge_continue_nothanks();
    void didSelect_challenge_continue_timefinished() { didSelect_challenge_continue_nothanks(); }
    // The earned challenge continue (video or extra life): the offer goes, the world refills the lives.
    void reward_challenge_continue();
    void didSelect_challenge_completed_equip();
    void didSelect_challenge_completed_ok();
    void didSelect_challenge_completed_unlock_new_theme();
    void didSelect_challenge_completed_close();
    void didSelect_challenge_completed_share() {}
    void didSelect_challenges_all_completed_ok() {}
    void after_challenge_complete();
    // The countdown's end: the run ends now, or when the shot in the air lands.
    void challenge_timer_ends();
    // The cooldown popup's handlers; the game never opens that popup.
    void didSelect_challenge_decrease_time_decrese();
    void didSelect_challenge_decrease_time_close();
    void update_challenges_decrease_time_popup();

    ChallengeSelectLayer* getChallengeSelectLayer() const { return challengeSelectLayer; }
    ChallengeInfoPopup* getChallengeInfoPopup() const { return challengeInfoPopup; }
    ChallengePause* getChallengePause() const { return challengePause; }
    ChallengeFailedPopup* getChallengeFailedPopup() const { return challengeFailedPopup; }
    ChallengeCompletePopup* getChallengeCompletePopup() const { return challengeCompletePopup; }
    ChallengesContinueLayer* getChallengeContinuePopup() const { return challengeContinuePopup; }
    CHALLENGE_TYPE getChallengeType() const { return challengeType; }

private:
    void prepare_challenge_start();
    void leave_unplayable_challenge();
    // The challenge branch of the game over: a continue offer or the failed screen.
    void challenge_gameover();
    bool challenge_continue_earned() const;
    void challenge_failed();
    void use_extra_life_in_challenge();
    void hide_challenge_continue();
    void close_challenge_continue();
    void place_extra_lives_counter(bool raised);
    // The run's counter in its family's terms, the goal of the current challenge and the layout's
    // number of hoops.
    int challenge_run_value() const;
    int challenge_goal() const;
    int challenge_hoops_total() const;
    CHALLENGE_POPUPS_PARAMS challenge_params() const;
    // Raises the family's stored best value to this run's.
    void update_challenge_best_value();
    // A new scene with the list open at this run's family, or a new run of the same family.
    void back_to_challenge_list();
    void restart_challenge();

    ChallengeSelectLayer* challengeSelectLayer = nullptr;
    // The list built while a finger is down on CHALLENGES, until the tap shows it.
    engine::RefPtr<ChallengeSelectLayer> challengeListAhead;
    void build_challenge_list_on_press(ZQButton* opener);
    void drop_challenge_list_ahead();
    static void ask_again_for_pictures(engine::Node* node);
    ChallengeInfoPopup* challengeInfoPopup = nullptr;
    ChallengePause* challengePause = nullptr;
    ChallengeFailedPopup* challengeFailedPopup = nullptr;
    ChallengeCompletePopup* challengeCompletePopup = nullptr;
    ChallengesContinueLayer* challengeContinuePopup = nullptr;
    ChallengesDecreaseTimePopup* decreaseTimePopup = nullptr;  // never built

    // ---- intro and gameplay feedback (GameSceneIntro.cpp, GameSceneEffects.cpp)
public:
    // The staged intro of the process's first scene, steps 0 to 6; step 7 ends the tutorial.
    void animate_game_loading(int step);
    // Two mirrored confetti bursts with their sounds; sets no flag.
    void confeti_bang();
    // `count` tokens burst out of `centre` in a ring: token 0 straight up, the others clockwise.
    void explode_tokens_animation(int count, engine::Vec2 centre);
    // The scene is going: pickups still in flight are credited (each arrival runs once) and an
    // intro cut short gives the input back.
    void cleanup() override;
    // A pickup in flight and its arrival, which runs once: at the arrival or when the scene goes.
    struct Flight {
        engine::RefPtr<FlyingObject> pickup;
        std::shared_ptr<std::function<void()>> arrival;  // emptied once it has run
    };
    const std::vector<Flight>& getFlyingObjects() const { return flyingObjects; }
    bool isConfettiShown() const { return confettiShown; }
    // The shake's flash colour from a ball's flame-tail colours: the fourth of exactly four, else
    // a hot orange.
    static engine::Color3B flash_color(const std::vector<engine::Color3B>& flameColors);
    // The sounds of the intro and the effects go through the sink; SoundDirector by default.
    void setSoundSink(std::function<void(const std::string&)> sink) { soundSink = std::move(sink); }

private:
    void play_sound(const std::string& name);
    void intro_hide_all();
    void intro_show_menu();
    void intro_spring_world();
    void intro_tutorial_hints();
    void set_input_enabled(bool on);

    std::vector<Flight> flyingObjects;  // in flight, oldest first
    bool confettiShown = false;
    bool introInputOff = false;  // the intro turned the event dispatcher off
    std::function<void(const std::string&)> soundSink;

    // ---- the menu's screens, rewarded-video rewards and the fortune wheel
    // (GameSceneNavigation.cpp, GameSceneRewards.cpp, GameSceneWheel.cpp)
public:
    static constexpr int Z_SHOP = 69;
    static constexpr int Z_SHOP_OVER_GAME_OVER = 330;
    static constexpr int Z_WHEEL_INFO_POPUP = 315;
    static constexpr int Z_FORTUNE_WHEEL = 350;
    static constexpr int Z_COUNTERS_OVER_WHEEL = 351;
    static constexpr int Z_VIDEO_BALL_POPUP = 400;
    static constexpr int kBallPrice = 100;  // the game-over screen offers a new ball from this balance
    static constexpr int kNoVideoBall = -1;
    static constexpr const char* kNoInternetText = "Please check your\ninternet connection";
    static constexpr const char* kNoInternetTitle = "Warning";

    void didSelect_back_settings();
    void did_select_privacy_button();
    // After `delay`, `count` coins fly from `from` to the coin counter, one coin credited each.
    void give_stars_from_settings(int count, engine::Vec2 from, float delay);
    void didSelect_back_coins();
    void didSelect_coins_video();
    void didSelect_shop_video();
    void didSelect_shop_video_ball_select(SHOP_ITEM ball);
    void didSelect_back_video_ball_popup();
    void didSelect_watch_video_ball_unlock(SHOP_ITEM ball);

    void didSelect_back_fortune_wheel();
    // Pays a spin of that cost; false (the coin shop opens) when the balance is short.
    bool didSelect_shop_fortune_wheel_spin(int cost);
    void on_fortune_wheel_reward(FortuneWheelManagerItem item);
    // The prize's tokens, ball or key, without showing them.
    static void credit_fortune_wheel_prize(const FortuneWheelManagerItem& item);
    // The scene is going while the wheel turns: the paid spin's prize is credited. True when one was.
    bool settle_fortune_wheel();
    void didSelecr_fortune_locked_ball();
    void didSelect_fortune_wheel_info_popup_close();
    void didSelect_fortune_wheel_info_popup_spin_now();

    ShopLayer* getShopLayer() const { return shopLayer; }
    SettingsLayer* getSettingsLayer() const { return settingsLayer; }
    StarShopLayer* getStarShopLayer() const { return starShopLayer; }
    VideoBallUnlockPopup* getVideoBallPopup() const { return videoBallPopup; }
    FortuneWheelLayer* getFortuneWheel() const { return fortuneWheel; }
    FortuneWheelInfoPopup* getWheelInfoPopup() const { return wheelInfoPopup; }
    SHOP_ITEM getPendingVideoBall() const { return pendingVideoBall; }
    int getOfferedMultiplier() const { return offeredMultiplier; }

private:
    // The reward of an earned video of that type; nothing for a type that pays nothing here.
    void grant_video_reward(WATCH_VIDEO_TYPE type);
    void reward_video_coins(const ZQButton* button);
    void reward_try_mission_ball();
    void reward_star_multiplier();
    void reward_challenge_timer();
    void reward_video_ball();
    // `count` coins fly from `from` (scene space) to the coin counter, each credited on arrival.
    void fly_coins(int count, engine::Vec2 from);
    void run_after(float delay, std::function<void()> fn);
    void refresh_wheel_reward_part();
    // Where the counters rest under the screens over them: over the play field, or over the shop
    // while it sits above the game-over screen.
    int counters_rest_z() const;
    static void on_click(ZQButton* button, std::function<void()> fn);
    static void load_on_press(ZQButton* opener, std::vector<std::string> pictures);
    static void load_first(const std::vector<std::string>& pictures);  // ahead of all waiting, in order
    void prepare_settings_on_press();
    void draw_menu_ahead_on_press(ZQButton* back);
    static constexpr const char* kMenuAheadKey = "menu_ahead";
    static constexpr unsigned kMenuAheadFrames = 20;  // a long press at most
    void draw_settings_strip_ahead();
    // Removes an open screen with clean-up and forgets it, and lets its pictures go; nothing when
    // it is closed.
    template <class Screen>
    static void close_screen(Screen*& screen) {
        if (!screen) return;
        screen->removeFromParentAndCleanup(true);
        screen = nullptr;
        engine::TextureCache::getInstance().removeUnusedTexturesSoon();
    }

    // The wheel opens from the customize screen and the challenge list: its pictures are kept
    // ready while either is open, and let go with the last of them.
    void keep_wheel_pictures_ready();
    bool wheelPicturesKept = false;
    // The pictures the wheel is made of go while it is drawn from a picture of itself, and are
    // kept ready again as it closes.
    void let_wheel_discs_go(bool go);
    bool wheelDiscsLetGo = false;
    // What a challenge's start shows first, kept ready while the challenge list is open.
    void keep_challenge_start_pictures_ready();
    bool challengeStartPicturesKept = false;
    bool wheelPrizePicturesKept = false;  // from a spin's start to the wheel's close
    bool challengeRunPicturesKept = false;  // while a challenge run's scene lasts
    // The customize screen's own pictures: asked of the loader thread as it opens (with their sizes
    // at once, so that its opening frame decodes none of them), let go as it closes.
    void keep_customize_pictures_ready(bool wanted);
    bool customizePicturesKept = false;
    bool runPicturesKept = false;  // from the run's start to the scene's end
    // The quit dialog's pictures, kept while the menu can show it (no run, customize screen or
    // challenge list on).
    void keep_quit_dialog_pictures_ready();
    bool quitDialogPicturesKept = false;
    // Keeps pictures in the texture cache while `wanted` (queued on the loader thread as it turns
    // true, with their textures at once when `soon`) and lets them go as it turns false.
    static void keep_pictures_ready(const std::vector<std::string>& pictures, bool wanted, bool& kept, bool soon);

    ShopLayer* shopLayer = nullptr;
    SettingsLayer* settingsLayer = nullptr;
    // The settings banner's strip drawn ahead while a finger is down on the gear.
    engine::RefPtr<engine::Sprite> settingsStripAhead;
    static constexpr const char* kSettingsAheadKey = "settings_strip_ahead";
    static constexpr unsigned kSettingsAheadFrames = 20;  // a long press at most
    StarShopLayer* starShopLayer = nullptr;
    VideoBallUnlockPopup* videoBallPopup = nullptr;
    FortuneWheelLayer* fortuneWheel = nullptr;
    FortuneWheelInfoPopup* wheelInfoPopup = nullptr;
    SHOP_ITEM pendingVideoBall = kNoVideoBall;  // the video ball whose unlock video was asked for
    int offeredMultiplier = 0;                  // the star-multiplier button's offer when tapped
};
