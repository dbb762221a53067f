/*
 * Polls once per frame until the consent service is ready, then hands over to the next screen
 * exactly once. The order of the checks is their priority: a stored deletion page comes before the
 * age gate, and the game starts when neither takes over. The overlay further down is timed by two
 * separate actions, one filling the bar and one fading the background, which stay in step because
 * both use kFillSeconds.
 */
#include "app/LoadingScene.h"

#include "app/Game.h"
#include "app/PlatformManager.h"
#include "app/SplashPicture.h"
#include "consent/AgeGateScene.h"
#include "consent/ConsentRoutes.h"
#include "consent/LaunchDeletionPage.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/Create.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/services/UserDefault.h"

LoadingScene* LoadingScene::createScene() { return engine::createAutoreleased<LoadingScene>(); }

LoadingScene::~LoadingScene() { engine::TextureCache::getInstance().removeUnusedTexturesSoon(); }

bool LoadingScene::init() {
    if (!Scene::init()) return false;
    addSplashPicture(this);
    scheduleUpdate();
    return true;
}

void LoadingScene::update(float) {
    if (!PlatformManager::usercentricInitDone()) return;
    unscheduleUpdate();  // whatever follows runs once

    engine::UserDefault& store = engine::UserDefault::getInstance();
    const bool firstGame = Game::getScore(0) == 0;
    // Written before either screen can take over, so an offline first launch leaves its mark
    // whatever is shown next. On a later launch with a score above 0, the mark is what still opens
    // the gate if no age was entered.
    if (!PlatformManager::isInternetConnection() && firstGame) store.setIntegerForKey(kShowAgeLaterKey, 1);

    engine::Director& director = engine::Director::getInstance();
    // A stored page that is no page is deleted there, and the route goes on.
    if (LaunchDeletionPage* page = LaunchDeletionPage::createFromStoredPage()) {
        director.replaceScene(page);
        return;
    }

    if (PlatformManager::isCountryGDRP() && store.getIntegerForKey(kAgeKey, 0) == 0) {
        const bool putOff = store.getIntegerForKey(kShowAgeLaterKey, 0) == 1;
        // A score of 0 is enough to open the gate; with a score of 120 only the mark does. A null
        // gate falls through to startGame().
        AgeGateScene* gate = firstGame || putOff ? AgeGateScene::createScene() : nullptr;
        if (gate) {
            // In a first game the mark stays, so a player who leaves the gate without an age can
            // be asked again.
            if (!firstGame) store.deleteValueForKey(kShowAgeLaterKey);  // asked now
            director.replaceScene(gate);
            return;
        }
    }
    consent::startGame();
}

// ---- the loading overlay

LoadingLayer* LoadingLayer::create() { return engine::createAutoreleased<LoadingLayer>(); }

bool LoadingLayer::init() {
    if (!GameLayer::init()) return false;
    const engine::Size s = getContentSize();

    black = engine::Sprite::create();
    black->setTextureRect({0, 0, s.width, s.height});
    black->setColor(engine::Color3B::BLACK);
    black->setPosition(s.width / 2, s.height / 2);
    addChild(black, 0);

    logo = engine::Sprite::create(kLogoPicture);
    const float logoWidth = logo->getContentSize().width;
    // The width check avoids dividing by zero when the picture has no size. In a container 1000
    // wide, a logo 500 wide gets scale 0.8 and shows 400 wide.
    if (logoWidth > 0) logo->setScale(0.4f * getContainer()->getContentSize().width / logoWidth);
    logo->setPosition(s.width / 2, s.height / 2);
    logo->setOpacity(200);
    addChild(logo);

    bar = engine::ProgressTimer::create(engine::Sprite::create(kBarPicture));
    bar->setType(engine::ProgressTimer::Type::BAR);
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    const float barWidth = bar->getContentSize().width;
    // The bounding box includes the logo's scale, so the logo must be scaled before this line for
    // the bar to match its shown width.
    if (barWidth > 0) bar->setScale(logo->getBoundingBox().size.width / barWidth);
    bar->setPosition(logo->getPosition());
    bar->setPercentage(0);
    addChild(bar);
    bar->runAction(engine::ProgressFromTo::create(kFillSeconds, 0, 100));

    engine::Sprite* bg = getBg();
    // Drawn above the logo, bar and backing, so hide_all() takes them away while the fully opaque
    // background covers them.
    bg->setLocalZOrder(1111);
    bg->setOpacity(0);
    bg->setColor(engine::Color3B::BLACK);
    bg->runAction(engine::Sequence::create(engine::DelayTime::create(kFillSeconds), engine::FadeTo::create(0.5f, 255),
                                           engine::CallFunc::create([this] { hide_all(); }),
                                           engine::FadeTo::create(0.25f, 0)));
    return true;
}

void LoadingLayer::hide_all() {
    logo->setVisible(false);
    bar->setVisible(false);
    black->setVisible(false);
}
