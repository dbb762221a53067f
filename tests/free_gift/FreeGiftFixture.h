#pragma once
// A free-gift scene run on the generated assets, over a desktop host whose rewarded video can be
// switched, with helpers that hit the pinata, drag the basket and photograph the screen.
#include <filesystem>
#include <memory>
#include <string>

#include "app/Game.h"
#include "engine/render/SDLRenderer.h"
#include "gameplay/Ball.h"
#include "gameplay/Basket.h"
#include "rewards/FreeGiftScene.h"
#include "rewards/Gift.h"
#include "scene/GameSceneScreensFixture.h"
#include "support/ScreenCheck.h"
#include "zq/ZQTimers.h"
#include "zq/ZQUserDefault.h"
#include "zq/ZQWorldTime.h"

class FreeGiftTest : public GameScreensTest {
protected:
    void SetUp() override {
        GameScreensTest::SetUp();
        Game::getInstance()->setFree_gift_continue_watched(false);
        Game::getInstance()->setJustCollectedFreeGift(false);
        // A world clock that holds a time, as after a first sync.
        ZQWorldTime::destroyInstance();
        ZQTimers::destroyInstance();
        ZQTimers::getInstance()->set_timer_sync_world(Gift::kTimerKey);
        ZQWorldTime::getInstance()->setTime(kWorldNow);
    }
    static constexpr int kWorldNow = 2'000'000;
    void TearDown() override {
        engine::Director::getInstance().setRenderer(nullptr);
        GameScreensTest::TearDown();
        ZQWorldTime::destroyInstance();
        ZQTimers::destroyInstance();
    }
    static void setGiftIndex(int index) { ZQUserDefault::getInstance()->setIntegerForKey(Gift::kCountKey, index); }

    // A free-gift scene made as the menu makes it, run at once.
    FreeGiftScene* openGift(PINATA_TYPE type = PINATA_BY_GIFT_ORDER) {
        engine::Scene* s = FreeGiftScene::createScene(type);
        EXPECT_NE(s, nullptr);
        if (!s) return nullptr;
        engine::Director::getInstance().replaceScene(s);
        frames(2);
        return FreeGiftScene::running();
    }
    // The resting ball's contact with the pinata, as the world reports a begun one.
    static void hit(FreeGiftScene* gift) {
        ZQPhysicsContact contact;
        contact.point = gift->getPinata()->body ? gift->getPinata()->body->GetPosition() : b2Vec2{};
        gift->collisionHandle(gift->getRestingBall(), gift->getPinata(), contact, true);
    }
    static void hits(FreeGiftScene* gift, int n) {
        for (int i = 0; i < n; ++i) hit(gift);
    }
    // A drag from the middle of the screen, `pull` points straight down.
    void drag(FreeGiftScene* gift, float pull) {
        engine::Touch* t = touch(3, 0.5f);
        ASSERT_TRUE(gift->onTouchBegan(t, nullptr));
        t->setTouchInfo(3, {kWidth / 2, 0.5f * kHeight - pull});
        gift->onTouchMoved(t, nullptr);
        lastTouch = t;
    }
    void release(FreeGiftScene* gift) { gift->onTouchEnded(lastTouch, nullptr); }
    // The pull that gives the basket a pull strength of at least `strength`.
    float pullFor(FreeGiftScene* gift, float strength) {
        Basket* basket = gift->getBasket();
        for (float d = 0; d < kHeight; d += 1) {
            basket->scale_grid(d);
            if (basket->pullPower >= strength) return d;
        }
        return kHeight;
    }
    // Renders the next frames and writes build/screenshots/free_gift/<name>.png; a settled screen
    // is checked as a player sees it too (screen_check), a moment of flying coins is only kept.
    void photograph(const std::string& name, int framesFirst = 1, bool settled = true) {
        if (!renderer) {
            renderer = engine::SDLRenderer::createOffscreen({kWidth, kHeight});
            engine::Director::getInstance().setRenderer(renderer.get());
        }
        frames(framesFirst);
        engine::Scene& shown = *engine::Director::getInstance().getRunningScene();
        if (!settled) {
            const std::string dir = screen_check::screenshotFolder("free_gift");
            std::filesystem::create_directories(dir);
            EXPECT_TRUE(renderer->saveFrame(dir + "/" + name + ".png")) << name;
            return;
        }
        for (const std::string& fault : screen_check::shoot(shown, *renderer, "free_gift", name)) ADD_FAILURE() << fault;
    }

    engine::Touch* lastTouch = nullptr;
    std::unique_ptr<engine::SDLRenderer> renderer;
};
