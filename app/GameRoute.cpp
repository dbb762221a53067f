/*
 * Supplies the two steps the consent code starts the game with, creating the scene and preloading
 * its sounds, and registers them as the shared route.
 */
#include "app/GameRoute.h"

#include "app/Game.h"
#include "app/GameSceneHooks.h"
#include "scene/GameScene.h"
#include "consent/ConsentRoutes.h"
#include "engine/core/Scene.h"

consent::GameRoute launchGameRoute() {
    consent::GameRoute route;
    route.createScene = [] { return GameScene::createScene(); };
    route.didShow = [](engine::Scene* scene) {
        // dynamic_cast turns null into null, so a scene without that child skips the preloads.
        if (auto* layer = dynamic_cast<GameSceneHooks*>(scene->getChildByTag(GAME_SCENE_TAG))) {
            layer->preload_sound_after_ball_changed();
            layer->preload_sound_after_theme_changed();
        }
    };
    return route;
}

void installGameRoute() { consent::setGameRoute(launchGameRoute()); }
