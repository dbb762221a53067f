// The ball missions in the game scene: the check that finds a newly completed mission, the unlock
// popup it opens (one variant per kind of ball) and the popup's buttons.
#include "app/AdManager.h"
#include "app/Game.h"
#include "app/SoundDirector.h"
#include "engine/core/Director.h"
#include "rewards/BallMissionPopup.h"
#include "rewards/BallMissions.h"
#include "scene/GameScene.h"
#include "screens/MenuButton.h"
#include "screens/MenuLayer.h"
#include "shop/ShopLayer.h"
#include "widgets/ZQButton.h"

namespace {

enum class BallKind { Plain, Challenge, Secret, Fortune };

BallKind kindOf(SHOP_ITEM item) {
    if (item >= 3000 && item <= 3999) return BallKind::Challenge;
    if (item >= 4000 && item <= 4999) return BallKind::Secret;
    if (item >= 5000 && item <= 5999) return BallKind::Fortune;
    return BallKind::Plain;  // regular and video balls, themes and the collect-challenge key
}

void onClick(ZQButton* button, std::function<void()> fn) {
    if (button) button->setVoidTouchDownCallback(std::move(fn));
}

}  // namespace

// ---- the check

bool GameScene::game_check_ball_mission_complete() {
    const std::vector<BALL_MISSION> lists[] = {BallMissions::getBallMissions(), BallMissions::getSecretBallMIssions()};
    for (const std::vector<BALL_MISSION>& list : lists)
        for (BALL_MISSION mission : list)
            if (game_check_ball_mission_popup_will_show(mission)) return true;
    return false;
}

bool GameScene::game_check_ball_mission_popup_will_show(BALL_MISSION mission) {
    const BallMissionState state = BallMissions::getMissionState(mission);
    if (!state.completed || state.seen) return false;
    ShopManager::getInstance()->set_item_purchase(state.ball);
    // One popup at a time: while another is up this unlock stays unseen, so a later check (the
    // close or equip of the open popup, the next game) shows it rather than losing it.
    if (ballMissionPopup) return false;
    open_popup_ballmission(state.ball);
    if (!ballMissionPopup) return false;
    BallMissions::set_did_see_ball_unlocked(mission);
    return true;
}

// ---- the popup

void GameScene::open_popup_ballmission(SHOP_ITEM item) {
    if (ballMissionPopup) return;
    auto* popup = engine::createAutoreleased<BallMissionPopup>();
    if (!popup) return;
    ballMissionPopup = popup;
    addChild(popup, gameOverPopup ? Z_POPUP : Z_BALL_MISSION_POPUP);

    const BallKind kind = kindOf(item);
    const bool owned = ShopManager::getInstance()->is_item_purchased(item);
    bool fortuneVariant = false;
    if (kind == BallKind::Challenge) {
        popup->animateChallengeBallOnEnter(item);
    } else if (kind == BallKind::Secret && !owned) {
        popup->animateSecretBallOnEnter(item);
    } else if (kind == BallKind::Fortune && !owned) {
        popup->setFortuneCallback([this] { didSelect_popup_ball_fortune_equip(); });
        popup->animateFortuneWheelBallOnEnter(item);
        fortuneVariant = true;
    } else if (item == COLLECT_CHALLENGE_KEY_ITEM) {
        popup->setFortuneCallback([this] { didSelect_popup_ball_fortune_play(); });
        popup->animateFortuneWheelChallengeOnEnter();
        fortuneVariant = true;
    } else {
        popup->setSecretOwned(kind == BallKind::Secret);
        popup->animateOnEnter(item);
    }

    // The fortune variants' orange button runs the fortune call-back set above.
    if (!fortuneVariant) onClick(popup->getFirstButton(), [this] { didSelect_popup_ball_mission_close(); });
    if (fortuneVariant) {
        onClick(popup->getSecondExitButton(), [this] { didSelect_popup_ball_fortune_close(); });
    } else {
        onClick(popup->getSecondExitButton(), [this] { didSelect_popup_ball_mission_new_ball_unlocked_close(); });
    }
    onClick(popup->getTryButton(), [this] { didSelect_popup_ball_mission_try(); });
    onClick(popup->getEquipButton(), [this] { didSelect_popup_ball_mission_equip(); });
}

void GameScene::remove_ball_mission_popup() { close_screen(ballMissionPopup); }

void GameScene::equip_popup_ball() {
    const SHOP_ITEM ball = ballMissionPopup ? ballMissionPopup->getItem() : -1;
    if (ball == -1) return;
    ShopManager::getInstance()->set_item_selected(ball);
    if (shopLayer) {
        shopLayer->refresh_balls();
        shopLayer->scroll_to_cell_with_animate_all_cells(SHOP_ITEMS_CATEGORY_BALLS);
    }
    shop_item_selected_didchange(ball);
}

// ---- the popup's buttons

void GameScene::didSelect_popup_ball_mission_close() { remove_ball_mission_popup(); }

void GameScene::didSelect_popup_ball_mission_new_ball_unlocked_close() {
    remove_ball_mission_popup();
    game_check_ball_mission_complete();
    if (menu && menu->getCustomizeButton()) menu->getCustomizeButton()->icon_progression_upgrade();
}

void GameScene::didSelect_popup_ball_mission_try() {
    auto ads = AdManager::getInstance();
    if (ads->is_available_VideoAd()) ads->show_VideoAd(WATCH_VIDEO_TYPE_TRY_MISSION_BALL);
}

void GameScene::didSelect_popup_ball_mission_equip() {
    equip_popup_ball();
    remove_ball_mission_popup();
    game_check_ball_mission_complete();
}

// The fortune variants close over the wheel, whose won slot is refilled.
void GameScene::didSelect_popup_ball_fortune_equip() {
    equip_popup_ball();
    remove_ball_mission_popup();
    refresh_wheel_reward_part();
}

void GameScene::didSelect_popup_ball_fortune_close() {
    remove_ball_mission_popup();
    refresh_wheel_reward_part();
}

void GameScene::didSelect_popup_ball_fortune_play() {
    refresh_wheel_reward_part();
    didSelect_challenge(CHALLENGE_FORTUNE);
}

void GameScene::didSelect_challenge(CHALLENGE_TYPE type) {
    SoundDirector::getInstance()->playSound("ev_shop_select");
    engine::Director::getInstance().replaceSceneWithFade(createChallengeScene(false, type), kFadeDuration,
                                                         Game::getReplaceSceneColor());
}
