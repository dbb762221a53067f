// The intro of the process's first game scene: input off until the baskets spring, the logo, its
// sound and its rise at their times, the menu or the tutorial hints, and an intro played once.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/render/Label.h"
#include "gameplay/Ball.h"
#include "gameplay/Basket.h"
#include "gameplay/Gameplayb2d.h"
#include "scene/GameSceneFixture.h"
#include "scene/HudLayer.h"
#include "screens/CoinsAmmountSprite.h"
#include "screens/MenuButton.h"
#include "screens/MenuLayer.h"
#include "widgets/ZQButton.h"

namespace {

constexpr float kFrame = 1.0f / 60;

class IntroTest : public GameSceneTest {
protected:
    void TearDown() override {
        Game::getInstance()->setShowWhatsNew(false);
        GameSceneTest::TearDown();
    }
    // The process's first scene, with the scene's sounds recorded at the time they play.
    GameScene* first(bool tutorialDone) {
        if (tutorialDone) Game::set_tutorials_as_completed();
        Game::getInstance()->setDidShowLoading(false);
        engine::Director::getInstance().replaceScene(GameScene::createScene());
        GameScene* game = GameScene::running();
        if (game) game->setSoundSink([this](const std::string& name) { heard.push_back({name, now}); });
        return game;
    }
    // Runs frames until `t` seconds after the scene was built, calling `each` after every frame.
    void until(float t, const std::function<void()>& each = {}) {
        while (now < t - kFrame / 2) {
            frames(1);
            now += kFrame;
            if (each) each();
        }
    }
    std::vector<float> timesOf(const std::string& name) const {
        std::vector<float> out;
        for (const auto& h : heard)
            if (h.name == name) out.push_back(h.at);
        return out;
    }
    static bool inputOn() { return engine::Director::getInstance().getEventDispatcher().isEnabled(); }
    static void backKey() {
        engine::EventDispatcher& d = engine::Director::getInstance().getEventDispatcher();
        d.handleKey(engine::KeyCode::KEY_BACK, true);
        d.handleKey(engine::KeyCode::KEY_BACK, false);
    }

    struct Heard {
        std::string name;
        float at;
    };
    std::vector<Heard> heard;
    float now = 0;
};

// First time (in seconds) at which `pred` held, or -1.
struct FirstTime {
    float at = -1;
    void see(bool pred, float now) {
        if (pred && at < 0) at = now;
    }
};

TEST_F(IntroTest, CompletedTutorialTimelineKeepsInputOffUntilTheBasketsSpring) {
    Game::getInstance()->setShowWhatsNew(true);
    GameScene* game = first(true);
    ASSERT_NE(game, nullptr);
    engine::SkeletonAnimation* logo = game->getMenu()->getLogo();
    ASSERT_NE(logo, nullptr);
    Gameplayb2d* world = game->getWorld();
    const size_t baskets = world->baskets.size();
    ASSERT_GE(baskets, 2u);
    const float hc = game->getMenu()->getContainer()->getContentSize().height;

    EXPECT_FALSE(inputOn());
    EXPECT_EQ(logo->getOpacity(), 0);
    EXPECT_FALSE(world->ball->isVisible());
    EXPECT_FALSE(game->getSettingsButton()->isVisible());
    EXPECT_FALSE(game->getExtraLivesCounter()->isVisible());
    EXPECT_EQ(game->getMenu()->getCustomizeButton()->getScale(), 0);
    for (Basket* b : world->baskets) EXPECT_FALSE(b->isVisible());

    FirstTime logoIn, logoRises, input, ballShown, whatsNew;
    bool backActedEarly = false;
    until(4.5f, [&] {
        logoIn.see(logo->getOpacity() > 0, now);
        logoRises.see(logoIn.at >= 0 && logo->getPositionY() > 0.5f * hc + 1, now);
        input.see(inputOn(), now);
        ballShown.see(world->ball->isVisible(), now);
        whatsNew.see(game->getWhatsNewPopup() != nullptr, now);
        if (input.at < 0 && std::fabs(now - 2.0f) < kFrame / 2) {
            backKey();  // the back key during the intro reaches nothing
            backActedEarly = game->getExitLayer() != nullptr;
        }
    });
    // Each stage hands over through a delay: a few frames of lag per hand-over at most.
    const float lag = 5 * kFrame;
    EXPECT_NEAR(logoIn.at, 1.0f + lag / 2, lag / 2 + kFrame);
    EXPECT_NEAR(logoRises.at, 2.75f + lag / 2, lag / 2 + kFrame);
    EXPECT_NEAR(input.at, 3.2f + lag / 2, lag / 2 + kFrame);
    EXPECT_FALSE(backActedEarly);
    const std::vector<float> logoSound = timesOf("ev_logo");
    ASSERT_EQ(logoSound.size(), 1u);
    EXPECT_NEAR(logoSound[0], 1.35f + lag / 2, lag / 2 + kFrame);

    // From the input's return: baskets at 0.1 s and 0.15 s apart, the ball after the last one.
    const std::vector<float> springs = timesOf("ev_basket_spawn");
    ASSERT_EQ(springs.size(), baskets);
    for (size_t i = 0; i < baskets; ++i)
        EXPECT_NEAR(springs[i] - input.at, 0.1f + 0.15f * i, 2 * kFrame) << "basket " << i;
    EXPECT_NEAR(ballShown.at - input.at, 0.1f + 0.15f * baskets, 2 * kFrame);
    EXPECT_NEAR(whatsNew.at, input.at, kFrame) << "what's new opens while the baskets spring";

    EXPECT_NEAR(logo->getPositionY(), 0.75f * hc, 1.0f);
    EXPECT_EQ(logo->getOpacity(), 255);
    EXPECT_GT(game->getMenu()->getCustomizeButton()->getScale(), 0);
    EXPECT_TRUE(game->getSettingsButton()->isVisible());
    EXPECT_TRUE(game->getSettingsButton()->isActive());
    EXPECT_TRUE(game->getExtraLivesCounter()->isVisible());
    EXPECT_EQ(game->getCoinsCounter()->getCoinsLabel()->getOpacity(), 255);
    for (Basket* b : world->baskets) EXPECT_TRUE(b->isVisible());

    game->didSelect_whats_new_ok();
    backKey();
    EXPECT_NE(game->getExitLayer(), nullptr) << "the back key acts once the intro gave input back";
}

// The first launch: the logo fades while it rises, the menu's buttons stay hidden, the hand, the
// label and the target come in; the first score ends the tutorial and the next touch takes the
// menu away.
TEST_F(IntroTest, TutorialIntroShowsTheHintsAndTheMenuGoesAfterTheFirstScore) {
    GameScene* game = first(false);
    ASSERT_NE(game, nullptr);
    MenuLayer* menu = game->getMenu();
    Gameplayb2d* world = game->getWorld();
    until(3.0f);
    EXPECT_FALSE(inputOn());
    EXPECT_LT(menu->getLogo()->getOpacity(), 255) << "fading out while it rises";
    until(4.5f);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(menu->getLogo()->getOpacity(), 0);
    EXPECT_EQ(menu->getTutorialLabel()->getOpacity(), 255);
    EXPECT_EQ(world->tutorial_finger->getOpacity(), 255);
    ASSERT_NE(world->get_target_animation(), nullptr);
    EXPECT_EQ(world->get_target_animation()->getOpacity(), 255);
    EXPECT_EQ(menu->getCustomizeButton()->getScale(), 0);
    EXPECT_EQ(menu->getChallengesButton()->getScale(), 0);
    EXPECT_FALSE(game->getSettingsButton()->isVisible());
    EXPECT_FALSE(game->getHud()->getLeaderboardsButton()->isActive());
    EXPECT_EQ(game->getCoinsCounter()->getCoinsLabel()->getOpacity(), 0);
    EXPECT_TRUE(world->ball->isVisible());

    world->ball->inFlight = false;
    game->onTouchBegan(touch(0, 0.5f), nullptr);
    menu->onTouchBegan(touch(0, 0.5f), nullptr);
    EXPECT_TRUE(world->is_playing);
    EXPECT_EQ(game->getMenu(), menu) << "the menu stays while the tutorial is on";

    game->gameplay_score_didchange(1);
    until(5.0f);
    EXPECT_EQ(menu->getTutorialLabel()->getOpacity(), 0);
    EXPECT_TRUE(game->getPauseButton()->isVisible());
    EXPECT_EQ(game->getPauseButton()->getContentSprite()->getOpacity(), 255);
    EXPECT_EQ(game->getCoinsCounter()->getCoinsLabel()->getOpacity(), 255);
    menu->onTouchBegan(touch(0, 0.5f), nullptr);
    until(5.5f);
    EXPECT_EQ(game->getMenu(), nullptr) << "the first touch after the tutorial takes the menu away";
}

// The intro plays once per process and never in a challenge; a scene replaced mid-intro gives the
// input back rather than leaving the game deaf.
TEST_F(IntroTest, PlaysOncePerProcessAndNeverLeavesInputOff) {
    GameScene* game = first(true);
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(Game::getInstance()->getDidShowLoading());
    until(1.0f);
    ASSERT_FALSE(inputOn());
    engine::Director::getInstance().replaceScene(GameScene::createScene());
    EXPECT_TRUE(inputOn());
    GameScene* second = GameScene::running();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, game);
    EXPECT_EQ(second->getMenu()->getLogo()->getOpacity(), 255) << "no intro in the second scene";
    EXPECT_TRUE(second->getWorld()->ball->isVisible());

    Game::getInstance()->setDidShowLoading(false);
    engine::Director::getInstance().replaceScene(GameScene::createChallengeScene(true, CHALLENGE_NEW_BALL));
    EXPECT_TRUE(inputOn());
    EXPECT_FALSE(Game::getInstance()->getDidShowLoading()) << "a challenge scene never counts as the intro";
}

}  // namespace
