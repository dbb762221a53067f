// The toast that tells the player a mission is complete: it drops in from above the top edge,
// stays two seconds, goes back up and is removed. A tap on it asks the game for the mission's popup.
#include <algorithm>

#include "app/Game.h"
#include "app/PlatformManager.h"
#include "app/SoundDirector.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Easing.h"
#include "engine/render/Sprite.h"
#include "shop/Shop.h"
#include "widgets/ZQButton.h"

namespace {

constexpr const char* kToastImage = "secretballs_ui/notification.png";
constexpr const char* kToastSound = "secret_mission_unlocked";
constexpr float kToastHeight = 0.075f;  // of the screen's 16:9 container
constexpr float kBallHeight = 0.65f;    // of the toast
constexpr float kBallX = 0.2f;          // of the toast's width
constexpr float kRestY = 0.955f;        // of the screen's height
constexpr float kRestYNotched = 0.925f;
constexpr float kSlideTime = 0.5f;
constexpr float kSlidePeriod = 1.5f;
constexpr float kStayTime = 2.0f;

// The height of a screen's design area: 1.77 × its width, or its height on a wider screen.
float containerHeight(const engine::Size& screen) { return std::min(1.77f * screen.width, screen.height); }

// `node` scaled so that its height is `height`; a picture that did not load keeps its scale.
void fitHeight(engine::Node* node, float height) {
    const float own = node->getContentSize().height;
    if (own > 0) node->setScale(height / own);
}

}  // namespace

void Game::show_mission_complete_notification(int mission) {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (!scene) return;
    // The game or free-gift screen gives the sizes.
    engine::Node* screen = scene->getChildByTag(GAME_SCENE_TAG);
    if (!screen) screen = scene->getChildByTag(FREE_GIFT_SCENE_TAG);
    if (!screen) return;
    const engine::Size screenSize = screen->getContentSize();
    const engine::Size sceneSize = scene->getContentSize();

    SoundDirector::getInstance()->playSound(kToastSound, false);

    ZQButton* toast = ZQButton::createWithImage(kToastImage);
    scene->addChild(toast);
    fitHeight(toast, kToastHeight * containerHeight(screenSize));
    const engine::Vec2 above{sceneSize.width / 2, sceneSize.height + toast->getBoundingBox().size.height / 2};
    toast->setPosition(above);
    toast->setVoidTouchDownCallback([mission] { Game::getInstance()->didSelectBallUnlockedNotification(mission); });

    if (MissionNotificationDelegate) MissionNotificationDelegate->did_show_complete_mission_notfitcation(mission);

    const engine::Size toastSize = toast->getContentSize();
    engine::Sprite* ball = engine::Sprite::create(Shop::getItemImgPath(missionRewardBall(mission)));
    fitHeight(ball, kBallHeight * toastSize.height);
    ball->setPosition(kBallX * toastSize.width, 0.5f * toastSize.height);
    toast->getContentSprite()->addChild(ball);

    const float restY = (PlatformManager::isIphoneX() ? kRestYNotched : kRestY) * screenSize.height;
    const engine::Vec2 rest{sceneSize.width / 2, restY};
    toast->runAction(engine::Sequence::create(
        engine::EaseElasticOut::create(engine::MoveTo::create(kSlideTime, rest), kSlidePeriod),
        engine::DelayTime::create(kStayTime),
        engine::EaseElasticIn::create(engine::MoveTo::create(kSlideTime, above), kSlidePeriod),
        // Gone once out of sight, so toasts never pile up above the screen.
        engine::RemoveSelf::create()));
}
