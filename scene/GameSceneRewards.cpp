// What an answer of the rewarded-video host does in the game scene: the reward an earned video
// pays, 0.25 s later, by what it was asked for; a continue offer declined by a video that was not
// earned; and the video buttons that light up when a video becomes available.
#include <algorithm>

#include "app/AdManager.h"
#include "app/Game.h"
#include "challenges/ChallengeSelectLayer.h"
#include "challenges/Challenges.h"
#include "challenges/NewBallChallengeButton.h"
#include "engine/services/UserDefault.h"
#include "gameplay/Gameplayb2d.h"
#include "gameplay/StarMultiplier.h"
#include "rewards/BallMissionPopup.h"
#include "scene/GameScene.h"
#include "scene/HudLayer.h"
#include "screens/GameOverLayer.h"
#include "screens/MenuLayer.h"
#include "screens/StarMultiplierButton.h"
#include "screens/StarMultiplierHeader.h"
#include "shop/Shop.h"
#include "shop/ShopLayer.h"
#include "shop/StarShopLayer.h"
#include "shop/VideoBallUnlockPopup.h"
#include "widgets/ZQButton.h"
#include "zq/ZQWorldTime.h"

namespace {

constexpr int kTopMultiplierLevel = 3;

// Whether an earned video of that type pays anything in this scene (the pinata pays in its own).
bool paysHere(WATCH_VIDEO_TYPE type) {
    switch (type) {
    case WATCH_VIDEO_TYPE_GAMEOVER_COINS:
    case WATCH_VIDEO_TYPE_CONTINUE:
    case WATCH_VIDEO_TYPE_SHOP_COINS:
    case WATCH_VIDEO_TYPE_TRY_MISSION_BALL:
    case WATCH_VIDEO_TYPE_CHALLENGE_CONTINUE:
    case WATCH_VIDEO_TYPE_COIN_SHOP_COINS:
    case WATCH_VIDEO_TYPE_STAR_MULTIPLIER:
    case WATCH_VIDEO_TYPE_CHALLENGE_TIMER:
    case WATCH_VIDEO_TYPE_VIDEO_BALL:
        return true;
    default:
        return false;
    }
}

// A node's position in the space of the scene, which fills the screen.
engine::Vec2 worldPosition(const engine::Node* node) {
    return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

}  // namespace

void GameScene::ad_video_didchange_state(WATCH_VIDEO_TYPE type, WATCH_VIDEO_STATE state) {
    auto ads = AdManager::getInstance();
    switch (state) {
    case WATCH_VIDEO_STATE_REWARDED: {
        Game::getInstance()->setGameover_count_for_ads(0);
        // The game-over coins fly from the screen's video button: without it nothing is owed.
        const bool payable = type != WATCH_VIDEO_TYPE_GAMEOVER_COINS || (gameOverPopup && gameOverPopup->getVideoButton());
        if (paysHere(type) && payable) run_after(kRewardDelay, [this, type] { grant_video_reward(type); });
        ads->fetch_VideoAd(WATCH_VIDEO_TYPE_GAMEOVER_COINS);
        break;
    }
    case WATCH_VIDEO_STATE_NOT_FINISHED:
    case WATCH_VIDEO_STATE_FAILED:
        if (type == WATCH_VIDEO_TYPE_CONTINUE) run_after(kRewardDelay, [this] { didSelect_continue_nothanks(); });
        if (type == WATCH_VIDEO_TYPE_CHALLENGE_CONTINUE)
            run_after(kRewardDelay, [this] { didSelect_challenge_continue_nothanks(); });
        ads->fetch_VideoAd(WATCH_VIDEO_TYPE_GAMEOVER_COINS);
        break;
    case WATCH_VIDEO_STATE_AVAILABLE:
        if (menu && menu->getStarMultiplierButton()) menu->getStarMultiplierButton()->set_button_enabled();
        if (videoBallPopup) videoBallPopup->video_button_check();
        if (challengeSelectLayer && challengeSelectLayer->getNewBallButton())
            challengeSelectLayer->getNewBallButton()->refresh_video_button_sprite();
        break;
    default:
        break;
    }
}

void GameScene::grant_video_reward(WATCH_VIDEO_TYPE type) {
    switch (type) {
    case WATCH_VIDEO_TYPE_GAMEOVER_COINS:
        reward_gameover_coins();
        break;
    case WATCH_VIDEO_TYPE_CONTINUE:
        reward_continue();
        break;
    case WATCH_VIDEO_TYPE_SHOP_COINS:
        reward_video_coins(shopLayer ? shopLayer->getVideoButton() : nullptr);
        break;
    case WATCH_VIDEO_TYPE_TRY_MISSION_BALL:
        reward_try_mission_ball();
        break;
    case WATCH_VIDEO_TYPE_CHALLENGE_CONTINUE:
        reward_challenge_continue();
        break;
    case WATCH_VIDEO_TYPE_COIN_SHOP_COINS:
        reward_video_coins(starShopLayer ? starShopLayer->getVideoButton() : nullptr);
        break;
    case WATCH_VIDEO_TYPE_STAR_MULTIPLIER:
        reward_star_multiplier();
        break;
    case WATCH_VIDEO_TYPE_CHALLENGE_TIMER:
        reward_challenge_timer();
        break;
    case WATCH_VIDEO_TYPE_VIDEO_BALL:
        reward_video_ball();
        break;
    default:
        break;
    }
}

// The coins fly from the video button that earned them; with its screen gone, from the centre.
void GameScene::reward_video_coins(const ZQButton* button) {
    play_sound("ev_ad_watched");
    const engine::Size size = getContentSize();
    fly_coins(kVideoCoins, button ? worldPosition(button) : engine::Vec2(0.5f * size.width, 0.5f * size.height));
}

// The mission ball is put in play for one run; over the game-over screen that run is a new game.
void GameScene::reward_try_mission_ball() {
    bool restart = false;
    if (ballMissionPopup) {
        const SHOP_ITEM ball = ballMissionPopup->getItem();
        if (world) world->game_refresh_balls_ui(ball);
        if (gameOverPopup) {
            Game::getInstance()->setTryBallAfterGameOver(ball);
            restart = true;
        }
        remove_ball_mission_popup();
    }
    didSelect_back_shop();
    if (world && !world->is_playing) world->ball_drop_to_basket();
    if (restart) didSelect_gameover_restart();
}

// A video within the window of the last one raises the level (up to 3); otherwise the level is
// the one the button offered.
void GameScene::reward_star_multiplier() {
    engine::UserDefault& store = engine::UserDefault::getInstance();
    const long long now = StarMultiplier::now();
    const long long left = store.getIntegerForKey(StarMultiplier::WINDOW_START_KEY, 0) + StarMultiplier::WINDOW_SECONDS - now;
    store.setIntegerForKey(StarMultiplier::WINDOW_START_KEY, static_cast<int>(now));
    const int level = StarMultiplier::get_star_multiplier_x_upgrade();
    int next = 0;
    if (left >= 1 && level < kTopMultiplierLevel) {
        next = level + 1;
    } else {
        // The level of the factor the button offered, or 1 when that is the stored level. No
        // level lies below 0 (x1), so an offer never seen cannot store a negative one.
        const int offered = std::max(offeredMultiplier - 1, 0);
        next = offered == level ? 1 : offered;
    }
    StarMultiplier::set_star_multiplier_x_upgrade(next);
    if (hud) {
        if (StarMultiplierHeader* badge = hud->getStarMultiplierHeader()) badge->update_level_ui();
        hud->didActivateStarsMultiplier();
    }
    play_sound(next == 1 ? "ev_star_multiplier_2" : next == 2 ? "ev_star_multiplier_3" : "ev_star_multiplier_4");
    if (menu) menu->upgrade_starMultiplier();
}

// 1200 s less to wait for the next new-ball challenge; the list shows it while the cooldown runs.
void GameScene::reward_challenge_timer() {
    Challenges::cut_challenges_timer();
    NewBallChallengeButton* button = challengeSelectLayer ? challengeSelectLayer->getNewBallButton() : nullptr;
    if (button && ZQWorldTime::get_timer_state(Challenges::kChallengesTimerKey,
                                               Challenges::get_challenges_timer_duration()) == TIMER_STATE_RUNNING)
        button->decrease_time_animation();
}

// The watched video counts for the pending ball even when its screens closed in the meantime;
// only the looks need them.
void GameScene::reward_video_ball() {
    const SHOP_ITEM ball = pendingVideoBall;
    pendingVideoBall = kNoVideoBall;
    if (ball == kNoVideoBall) return;
    Shop::setBallUnlockVideoDidwatchAdd(ball);
    if (Shop::getBallUnlockVideoWatchLeft(ball) <= 0) {
        play_sound("ev_shop_buy");
        auto shop = ShopManager::getInstance();
        shop->set_item_purchase(ball);
        shop->set_item_selected(ball);
        close_screen(videoBallPopup);
    } else if (videoBallPopup) {
        videoBallPopup->refresh_video_progress(true);
    }
    if (shopLayer) shopLayer->refresh_balls();
}
