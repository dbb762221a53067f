// What the player sees first: the red splash with the two titles, the same picture under the
// loading scene, and a splash that lets no touch through.
#include <array>
#include <memory>
#include <utility>

#include "app/LoadingScene.h"
#include "app_launch/LaunchFixture.h"
#include "engine/core/Event.h"
#include "engine/render/SDLRenderer.h"
#include "engine/render/Sprite.h"

namespace launch_test {
namespace {

// Draws the splash into an offscreen renderer of 540 x 960 and judges it by the pixels read back,
// with node sizes and touch counts where pixels cannot tell. The fixture attaches the renderer
// before a test launches the application, and the picture helper draws one scene and returns the
// result. The same helper captures the splash and the loading scene, so the two images can be
// compared directly.
class SplashTest : public LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        renderer_ = engine::SDLRenderer::createOffscreen({540, 960});
        ASSERT_NE(renderer_, nullptr);
        engine::Director::getInstance().setRenderer(renderer_.get());
    }
    void TearDown() override {
        // The director drops its plain pointer first; the renderer is destroyed on the next line,
        // before the base fixture tears down.
        engine::Director::getInstance().setRenderer(nullptr);
        renderer_.reset();
        LaunchTest::TearDown();
    }
    engine::Image picture() {
        engine::Director::getInstance().drawScene();
        return renderer_->readPixels();
    }
    // Whether the row at `fromTop` (0 to 1 of the height) holds pixels other than the splash red
    // between 30 % and 70 % of the width.
    static bool rowHasTitle(const engine::Image& image, float fromTop) {
        // Pass a value below 1: at exactly 1 the row number equals the image height, one past the
        // last row.
        const int y = static_cast<int>(fromTop * image.getHeight());
        // At a width of 540 this scans columns 162 to 377 and stops at the first pixel that is not
        // exactly the splash red.
        for (int x = image.getWidth() * 3 / 10; x < image.getWidth() * 7 / 10; ++x) {
            const engine::Color4B p = image.getPixel(x, y);
            if (p.r != 213 || p.g != 1 || p.b != 1) return true;
        }
        return false;
    }

    std::unique_ptr<engine::SDLRenderer> renderer_;
};

TEST_F(SplashTest, RedFieldWithTwoTitlesAtSixAndFourTenths) {
    launch();
    // Ten frames are well short of the half second after which the second stage starts, so the
    // splash is still the running scene.
    frames(10 * kFrame);
    const engine::Image image = picture();
    // Two opposite corners, the centre between the titles, and a point above both, all of which
    // must be plain background.
    for (auto [x, y] : {std::pair{2, 2}, {537, 957}, {270, 480}, {270, 100}}) {
        const engine::Color4B p = image.getPixel(x, y);
        EXPECT_EQ((std::array<int, 3>{p.r, p.g, p.b}), (std::array<int, 3>{213, 1, 1})) << x << "," << y;
    }
    // Rows counted from the top: the first title at 0.6 of the height from the bottom.
    EXPECT_TRUE(rowHasTitle(image, 0.4f));
    // The second title stands at 0.4 from the bottom, row 576 of 960; the first is at row 384, and
    // row 480 between them must be empty.
    EXPECT_TRUE(rowHasTitle(image, 0.6f));
    EXPECT_FALSE(rowHasTitle(image, 0.5f));
    EXPECT_FALSE(rowHasTitle(image, 0.25f));
    EXPECT_FALSE(rowHasTitle(image, 0.75f));

    // Each title is 0.65 of the design-area width wide.
    PreloadScreen* splash = nullptr;
    for (engine::Node* child : running()->getChildren())
        if (auto* s = dynamic_cast<PreloadScreen*>(child)) splash = s;
    ASSERT_NE(splash, nullptr);
    const float box = splash->getTitleBox()->getContentSize().width;
    ASSERT_EQ(splash->getTitleBox()->getChildrenCount(), 2u);
    for (engine::Node* title : splash->getTitleBox()->getChildren())
        EXPECT_NEAR(title->getBoundingBox().size.width, 0.65f * box, 0.01f);
}

TEST_F(SplashTest, TheLoadingSceneShowsTheSamePicture) {
    launch();
    const engine::Image splash = picture();
    engine::Director::getInstance().replaceScene(LoadingScene::createScene());
    const engine::Image loading = picture();
    ASSERT_EQ(splash.getWidth(), loading.getWidth());
    int differing = 0;
    // Takes every third pixel in both directions, 180 x 320 samples, which is enough to show a
    // shifted or missing title at less cost.
    for (int y = 0; y < splash.getHeight(); y += 3)
        for (int x = 0; x < splash.getWidth(); x += 3) {
            const engine::Color4B a = splash.getPixel(x, y), b = loading.getPixel(x, y);
            // The comparison yields 0 or 1, so a pixel counts once however many of its colours
            // differ; alpha is not compared.
            differing += a.r != b.r || a.g != b.g || a.b != b.b;
        }
    EXPECT_EQ(differing, 0);
}

TEST_F(SplashTest, NoTouchReachesWhatLiesBelowTheSplash) {
    launch();
    int below = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](engine::Touch*, engine::Event*) { return ++below, true; };
    engine::Node* under = engine::Node::create();
    // The order of -1 puts the node beneath the splash, so a touch gets to its listener only if
    // the splash lets it pass.
    running()->addChild(under, -1);
    engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, under);

    auto& input = engine::Director::getInstance().getEventDispatcher();
    for (engine::Vec2 at : {engine::Vec2{10, 10}, engine::Vec2{270, 480}, engine::Vec2{530, 950}}) {
        input.handleTouchBegan(0, at);
        input.handleTouchEnded(0, at);
    }
    EXPECT_EQ(below, 0);
}

}  // namespace
}  // namespace launch_test
