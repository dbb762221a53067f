#pragma once
// A game scene run at once on the generated assets, and touches that the fixture releases.
#include <vector>

#include "app/Game.h"
#include "engine/core/Director.h"
#include "engine/core/Event.h"
#include "gameplay/Ball.h"
#include "gameplay/Gameplayb2d.h"
#include "physics/PhysicsFixture.h"
#include "scene/GameScene.h"
#include "shop/ShopManager.h"

class GameSceneTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        ShopManager::destroyInstance();
        Game::getInstance()->setDidShowLoading(true);  // the intro is played only where a test asks for it
    }
    void TearDown() override {
        for (engine::Touch* t : touches) t->release();
        ShopManager::destroyInstance();
        PhysicsTest::TearDown();
    }
    // A normal scene, run at once; `tutorialDone` stores the tutorial as completed first.
    GameScene* start(bool tutorialDone = true) {
        if (tutorialDone) Game::set_tutorials_as_completed();
        engine::Scene* s = GameScene::createScene();
        engine::Director::getInstance().replaceScene(s);
        frames(120);
        GameScene* game = GameScene::running();
        EXPECT_NE(game, nullptr);
        // The scene's gating is under test, not the world's drop: the ball rests in its basket.
        if (game && game->getWorld()->ball) game->getWorld()->ball->inFlight = false;
        return game;
    }
    engine::Touch* touch(int id, float yFraction) {
        auto* t = new engine::Touch();
        t->setTouchInfo(id, {kWidth / 2, yFraction * kHeight});
        touches.push_back(t);
        return t;
    }
    std::vector<engine::Touch*> touches;
};
