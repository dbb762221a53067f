#include "app/LoadingScene.h"

#include "app/Game.h"
#include "app/PlatformManager.h"
#include "app/SplashPicture.h"
#include "consent/AgeGateScene.h"
#include "consent/ConsentRoutes.h"
#include "consent/LaunchDeletionPage.h"
#include "engine/core/Director.h"
#include "engine/services/UserDefault.h"

LoadingScene* LoadingScene::createScene() { return engine::createAutoreleased<LoadingScene>(); }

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
    if (!PlatformManager::isInternetConnection() && firstGame) store.setIntegerForKey(kShowAgeLaterKey, 1);

    engine::Director& director = engine::Director::getInstance();
    // A stored page that is no page is deleted there, and the route goes on.
    if (LaunchDeletionPage* page = LaunchDeletionPage::createFromStoredPage()) {
        director.replaceScene(page);
        return;
    }

    if (PlatformManager::isCountryGDRP() && store.getIntegerForKey(kAgeKey, 0) == 0) {
        const bool putOff = store.getIntegerForKey(kShowAgeLaterKey, 0) == 1;
        AgeGateScene* gate = firstGame || putOff ? AgeGateScene::createScene() : nullptr;
        if (gate) {
            if (!firstGame) store.deleteValueForKey(kShowAgeLaterKey);  // asked now
            director.replaceScene(gate);
            return;
        }
    }
    consent::startGame();
}
