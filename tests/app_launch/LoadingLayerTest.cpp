// The loading overlay: its logo and bar over black, the bar's fill, the fade through black that
// ends it, and the touches it keeps from the scene below. Frames run on the generated pictures;
// one frame is written to build/screenshots/loading/ to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/LoadingScene.h"
#include "app_launch/LaunchFixture.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Event.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/SDLRenderer.h"
#include "engine/render/Sprite.h"

namespace launch_test {
namespace {

// Puts a loading overlay over an empty scene with an offscreen renderer of 540 x 960 and checks
// its layout, its timed sequence and its hold on touches. SetUp attaches the renderer first, then
// runs the scene, gives it a touch listener that counts, and adds the overlay last. The timing
// test adds up its frame runs, so changing one of them shifts the moment of the checks after it.
class LoadingLayerTest : public LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        renderer = engine::SDLRenderer::createOffscreen({540, 960});
        ASSERT_NE(renderer, nullptr);
        engine::Director::getInstance().setRenderer(renderer.get());
        scene = engine::Scene::create();
        engine::Director::getInstance().runWithScene(scene);
        // Whatever is under the overlay counts the touches that reach it.
        auto* below = engine::EventListenerTouchOneByOne::create();
        // The comma expression counts the touch and then returns true, so the listener claims
        // whatever reaches it.
        below->onTouchBegan = [this](engine::Touch*, engine::Event*) { return ++touchesBelow, true; };
        engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(below, scene);
        layer = LoadingLayer::create();
        ASSERT_NE(layer, nullptr);
        scene->addChild(layer);
    }
    void TearDown() override {
        // The director holds a plain pointer to the renderer, which the fixture owns until it is
        // destroyed after TearDown; clearing it here keeps the pointer from outliving the object.
        engine::Director::getInstance().setRenderer(nullptr);
        LaunchTest::TearDown();
    }
    // The content size is the width before scaling, so the node's own scale is multiplied in.
    static float drawnWidth(const engine::Node* node) { return node->getContentSize().width * node->getScale(); }

    std::unique_ptr<engine::SDLRenderer> renderer;
    engine::Scene* scene = nullptr;
    LoadingLayer* layer = nullptr;
    int touchesBelow = 0;
};

TEST_F(LoadingLayerTest, LogoAndBarStandCentredOnBlack) {
    const engine::Size screen = layer->getContentSize();
    const engine::Vec2 centre{screen.width / 2, screen.height / 2};
    engine::Sprite* black = layer->getBlack();
    EXPECT_EQ(black->getColor(), engine::Color3B::BLACK);
    EXPECT_EQ(black->getLocalZOrder(), 0);
    EXPECT_EQ(black->getBoundingBox().size, screen);

    engine::Sprite* logo = layer->getLogo();
    EXPECT_EQ(logo->getPosition(), centre);
    // The logo's width follows the container, not the screen, and the bar is later held to the
    // same drawn width.
    EXPECT_NEAR(drawnWidth(logo), 0.4f * layer->getContainer()->getContentSize().width, 0.01f);
    EXPECT_EQ(logo->getOpacity(), 200);
    ASSERT_GT(logo->getContentSize().width, 0) << "the logo's picture is there";

    engine::ProgressTimer* bar = layer->getBar();
    EXPECT_EQ(bar->getType(), engine::ProgressTimer::Type::BAR);
    EXPECT_EQ(bar->getMidpoint(), engine::Vec2(0, 0.5f)) << "fills from the left edge";
    EXPECT_EQ(bar->getBarChangeRate(), engine::Vec2(1, 0));
    EXPECT_EQ(bar->getPosition(), centre);
    EXPECT_NEAR(drawnWidth(bar), drawnWidth(logo), 0.01f);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0);

    engine::Sprite* bg = layer->getBg();
    // The number puts the fading background far above the black field at 0, so it can cover the
    // overlay's parts.
    EXPECT_EQ(bg->getLocalZOrder(), 1111);
    EXPECT_EQ(bg->getOpacity(), 0);
    EXPECT_EQ(bg->getColor(), engine::Color3B::BLACK);
}

// The bar fills in 1.25 s; the background then covers everything in 0.5 s, the overlay's parts go,
// and the background clears in 0.25 s.
TEST_F(LoadingLayerTest, TheBarFillsThenTheOverlayFadesThroughBlack) {
    // Half of 1.25 s gives 50 %; the margin of 2 allows for time passing in whole frames.
    frames(0.625f);
    EXPECT_NEAR(layer->getBar()->getPercentage(), 50, 2);
    const std::string dir = std::string(CORVATTA_BUILD_DIR) + "/screenshots/loading";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(renderer->saveFrame(dir + "/loading_layer.png"));

    // Now at 1.275 s, just past the full bar, with the fade barely begun and the logo still
    // showing.
    frames(0.65f);
    EXPECT_FLOAT_EQ(layer->getBar()->getPercentage(), 100);
    EXPECT_TRUE(layer->getLogo()->isVisible());
    // About 1.525 s, slightly more than half of the 0.5 s fade, hence the wide margin around 128.
    frames(0.25f);
    EXPECT_NEAR(layer->getBg()->getOpacity(), 128, 12) << "halfway to black";
    // About 1.795 s: the fade to black ended at 1.75 s, and the parts are hidden behind it.
    frames(0.27f);
    EXPECT_FALSE(layer->getLogo()->isVisible());
    EXPECT_FALSE(layer->getBar()->isVisible());
    EXPECT_FALSE(layer->getBlack()->isVisible());
    // About 2.095 s, past the end of the clearing at 2.0 s.
    frames(0.3f);
    EXPECT_EQ(layer->getBg()->getOpacity(), 0);
}

TEST_F(LoadingLayerTest, NoTouchReachesTheSceneBelow) {
    auto& events = engine::Director::getInstance().getEventDispatcher();
    // The centre and two points near opposite corners of the 540 x 960 screen.
    for (const engine::Vec2& at : {engine::Vec2{270, 480}, engine::Vec2{10, 10}, engine::Vec2{530, 950}}) {
        events.handleTouchBegan(1, at);
        events.handleTouchMoved(1, at + engine::Vec2{5, 5});
        events.handleTouchEnded(1, at + engine::Vec2{5, 5});
    }
    EXPECT_EQ(touchesBelow, 0);
    // The same centre touch must now arrive, which also proves that the zero above did not come
    // from a listener that never worked.
    layer->removeFromParent();
    events.handleTouchBegan(1, {270, 480});
    events.handleTouchEnded(1, {270, 480});
    EXPECT_EQ(touchesBelow, 1) << "the listener below takes touches once the overlay is gone";
}

}  // namespace
}  // namespace launch_test
