/*
 * Keeps one process-wide pair of callbacks whose defaults are callable and whose replacements are
 * taken only when non-empty, so startGame can call both unchecked.
 */
#include "consent/ConsentRoutes.h"

#include "app/Game.h"
#include "app/PlatformManager.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"

namespace consent {

namespace {

GameRoute& route() {
    // Built on the first call, so a route may be set even during static initialisation.
    static GameRoute current{[] { return engine::Scene::create(); }, [](engine::Scene*) {}};
    return current;
}

}  // namespace

void setGameRoute(GameRoute next) {
    GameRoute& current = route();
    if (next.createScene) current.createScene = std::move(next.createScene);
    if (next.didShow) current.didShow = std::move(next.didShow);
}

const GameRoute& gameRoute() { return route(); }

void startGame() {
    PlatformManager::vantorraPromotionLoad();
    engine::Scene* scene = route().createScene();
    if (!scene) return;
    engine::Director::getInstance().replaceScene(scene);
    route().didShow(scene);
    Game::addSession(1);
}

}  // namespace consent
