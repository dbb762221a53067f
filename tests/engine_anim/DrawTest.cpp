// What a skeleton draws: its skin and bone pictures, posed, with the node's look over them.
#include <cstdlib>

#include "AnimFixture.h"
#include "engine/render/Image.h"
#include "engine/render/SDLRenderer.h"
#include "engine/render/TextureCache.h"

using engine::Color4B;
using engine::SkeletonAnimation;

namespace {

constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kWhite{255, 255, 255, 255};

::testing::AssertionResult near(const Color4B& got, const Color4B& want, int tol = 6) {
    auto off = [&](int a, int b) { return std::abs(a - b) > tol; };
    if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b)) {
        return ::testing::AssertionFailure() << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b)
                                             << ") want (" << int(want.r) << "," << int(want.g) << ","
                                             << int(want.b) << ")";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

// A 200 x 200 point frame at one pixel per point, on black. The effect's default skin is a white
// 40 x 20 picture, its "ball" skin a green one, and star_1 (at (10, 20)) shows a white 4 x 4 star.
class SkeletonDrawTest : public AnimTest {
protected:
    void SetUp() override {
        AnimTest::SetUp();
        writePicture("pics/effect.png", 40, 20, kWhite);
        writePicture("pics/ball.png", 40, 20, {0, 255, 0, 255});
        writePicture("pics/star.png", 4, 4, kWhite);
        director().setVisibleSize({200, 200});
        director().setClearColor(kBlack);
        renderer = engine::SDLRenderer::createOffscreen({200, 200});
        ASSERT_TRUE(renderer);
        director().setRenderer(renderer.get());
    }
    void TearDown() override {
        director().setRenderer(nullptr);
        engine::TextureCache::getInstance().removeAllTextures();
        AnimTest::TearDown();
        renderer.reset();
    }

    void writePicture(const std::string& name, int w, int h, Color4B c) {
        engine::Image img(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) img.setPixel(x, y, c);
        writeResource(name, "");
        ASSERT_TRUE(img.saveToFile(resourcePath(name)));
    }

    void render() {
        director().drawScene();
        frame = renderer->readPixels();
    }
    // The pixel under a point (y up).
    Color4B at(float x, float y) const { return frame.getPixel(static_cast<int>(x), static_cast<int>(200 - y)); }
    unsigned drawCalls() const { return renderer->lastFrameStats().drawCalls; }

    std::unique_ptr<engine::SDLRenderer> renderer;
    engine::Image frame;
};

TEST_F(SkeletonDrawTest, DrawsTheSkinAndBonesWithTheNodesLook) {
    SkeletonAnimation* node = addEffect({100, 100});
    node->update(0);
    render();
    EXPECT_TRUE(near(at(100, 100), kWhite));  // the skin covers (80, 90) to (120, 110)
    EXPECT_TRUE(near(at(118, 108), kWhite));
    EXPECT_TRUE(near(at(100, 115), kBlack));
    EXPECT_TRUE(near(at(110, 120), kWhite));  // the star

    // Colour and opacity cover every picture.
    node->setColor({255, 0, 0});
    node->setOpacity(128);
    render();
    EXPECT_TRUE(near(at(100, 100), {128, 0, 0, 255}));
    EXPECT_TRUE(near(at(110, 120), {128, 0, 0, 255}));
    node->setColor({255, 255, 0});
    EXPECT_TRUE(node->setSkin("ball"));
    render();
    EXPECT_TRUE(near(at(100, 100), {0, 128, 0, 255}));
    EXPECT_TRUE(near(at(110, 120), {128, 128, 0, 255}));
    node->setColor({255, 255, 255});
    node->setOpacity(255);
    render();
    EXPECT_TRUE(near(at(100, 100), {0, 255, 0, 255}));

    // Mirrored, then a quarter turn clockwise: the skin stands 20 x 40 and star_1 goes to (120, 110).
    node->setScaleX(-1);
    node->setRotation(90);
    render();
    EXPECT_TRUE(near(at(100, 117), {0, 255, 0, 255}));
    EXPECT_TRUE(near(at(115, 100), kBlack));
    EXPECT_TRUE(near(at(120, 110), kWhite));
    EXPECT_TRUE(near(at(120, 90), kBlack));
}

TEST_F(SkeletonDrawTest, PosesThePicturesAndScalesThemWithTheData) {
    // "throw" halfway: the root is up 6 and 1.25 times as large, so the skin spans x 75 to 125.
    SkeletonAnimation* node = addEffect({100, 100});
    node->setAnimation(0, "throw", false);
    node->update(0.25f);
    render();
    EXPECT_TRUE(near(at(123, 106), {128, 128, 128, 255}, 10));  // half faded
    EXPECT_TRUE(near(at(128, 106), kBlack));

    // At twice the scale the skin is 80 x 40.
    node->removeFromParent();
    auto* big = SkeletonAnimation::createWithFile("spine/effect/effect.anim.json", 2.0f);
    big->setPosition(100, 100);
    scene->addChild(big);
    big->update(0);
    render();
    EXPECT_TRUE(near(at(138, 118), kWhite));
    EXPECT_TRUE(near(at(142, 100), kBlack));
    EXPECT_TRUE(near(at(120, 140), kWhite));  // star_1 at (20, 40)
}

// With a picture density set, a picture w pixels wide spans w / density units at any content
// scale: the same skeleton then has one size on every screen. The skin is 40 x 20 pixels.
TEST_F(SkeletonDrawTest, PictureDensityGivesOneSizeAtEveryContentScale) {
    struct Case {
        float contentScale, density, halfWidth;  // the skin's half width in points
    };
    const Case cases[] = {{1, 0, 20}, {2, 0, 10}, {1, 2, 10}, {2, 2, 10}, {0.5f, 0.5f, 40}};
    for (const Case& c : cases) {
        director().setContentScaleFactor(c.contentScale);
        SkeletonAnimation::setPicturePixelsPerUnit(c.density);
        engine::TextureCache::getInstance().removeAllTextures();  // sprites sized by this content scale
        scene->removeAllChildren();
        addEffect({100, 100})->update(0);
        render();
        SCOPED_TRACE(::testing::Message() << "content scale " << c.contentScale << ", density " << c.density);
        EXPECT_TRUE(near(at(100 + c.halfWidth - 2, 100), kWhite));
        EXPECT_TRUE(near(at(100 + c.halfWidth + 2, 100), kBlack));
    }
    SkeletonAnimation::setPicturePixelsPerUnit(0);
    director().setContentScaleFactor(1);
}

TEST_F(SkeletonDrawTest, HiddenOrFadedOutSkeletonsDrawNothing) {
    SkeletonAnimation* node = addEffect({100, 100});
    node->update(0);
    render();
    EXPECT_EQ(drawCalls(), 2u);  // skin and star

    node->setVisible(false);
    render();
    EXPECT_EQ(drawCalls(), 0u);

    node->setVisible(true);
    node->setAnimation(0, "throw", false);
    node->update(1);  // the root has faded out
    render();
    EXPECT_EQ(drawCalls(), 0u);
    EXPECT_TRUE(near(at(100, 100), kBlack));
}

// A part whose bone never shows never loads its picture; it loads the first time it shows and is
// drawn in bone order, over the parts made before it.
TEST_F(SkeletonDrawTest, APartLoadsItsPictureTheFirstTimeItShows) {
    writeResource("spine/reveal/reveal.anim.json", R"({
      "size": [40, 40],
      "bones": [
        { "name": "back", "x": 0, "y": 0, "image": "pics/effect.png" },
        { "name": "late", "x": 0, "y": 0, "image": "pics/ball.png" }
      ],
      "animations": {
        "reveal": { "duration": 1.0, "tracks": { "late": { "opacity": [[0, 0], [0.5, 0], [0.51, 255]] } } }
      }
    })");
    auto* node = SkeletonAnimation::createWithFile("spine/reveal/reveal.anim.json", 1.0f);
    ASSERT_NE(node, nullptr);
    node->setPosition(100, 100);
    scene->addChild(node);
    node->setAnimation(0, "reveal", false);
    node->update(0);
    render();
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    EXPECT_NE(cache.getTextureForKey("pics/effect.png"), nullptr);
    EXPECT_EQ(cache.getTextureForKey("pics/ball.png"), nullptr) << "a hidden part loads nothing";
    EXPECT_TRUE(near(at(100, 100), kWhite));

    node->update(0.6f);
    render();
    EXPECT_NE(cache.getTextureForKey("pics/ball.png"), nullptr);
    EXPECT_TRUE(near(at(100, 100), {0, 255, 0, 255})) << "drawn over the part before it";
}

// A skeleton set up while a screen is built in a decode batch has the pictures of the pose it
// starts with once the batch ends, before its first draw; a look replaced before the end (the
// default skin) loads nothing.
TEST_F(SkeletonDrawTest, ASkeletonSetUpInADecodeBatchHasItsPicturesWhenTheBatchEnds) {
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    cache.holdLoader(true);  // the batch decodes on the main thread alone
    SkeletonAnimation* node = nullptr;
    {
        engine::TextureCache::DecodeBatch batch;
        node = SkeletonAnimation::createWithFile("spine/effect/effect.anim.json", 1.0f);
        ASSERT_NE(node, nullptr);
        node->setPosition(100, 100);
        scene->addChild(node);
        node->setAnimation(0, "idle", true);
        node->setSkin("ball");
        EXPECT_EQ(cache.getTextureForKey("pics/ball.png"), nullptr) << "picked before the screen is set up";
    }
    for (const char* picture : {"pics/ball.png", "pics/star.png"}) {
        engine::Texture2D* texture = cache.getTextureForKey(picture);
        ASSERT_NE(texture, nullptr) << picture;
        EXPECT_TRUE(texture->hasPixels()) << picture;
    }
    EXPECT_EQ(cache.getTextureForKey("pics/effect.png"), nullptr);
    render();
    EXPECT_TRUE(near(at(100, 100), {0, 255, 0, 255}));
    EXPECT_TRUE(near(at(110, 120), kWhite)) << "the star";
    cache.holdLoader(false);
}

// "idle" turns the root 1.5 degrees a frame. Without a tolerance every frame turns the skin anew;
// with 10 degrees the drawn pose holds for about seven frames, and the renderer keeps its turned
// picture meanwhile. A change past the tolerance (the scale doubled at once) shows at once.
TEST_F(SkeletonDrawTest, APoseToleranceHoldsTheDrawnPoseUntilTheSwayPassesIt) {
    for (const float tolerance : {10.0f, 0.0f}) {
        SCOPED_TRACE(::testing::Message() << "tolerance " << tolerance);
        scene->removeAllChildren();
        SkeletonAnimation* node = addEffect({100, 100});
        node->setPoseTolerance(tolerance);
        node->setAnimation(0, "idle", true);
        unsigned framesTurned = 0;  // frames in which a picture was turned
        bool turnedBefore = false;
        for (int i = 0; i < 50; ++i) {
            frames(1);
            const bool turned = renderer->lastFrameStats().softwareTurns > 0;
            framesTurned += turned;
            // A held pose is turned in its first frame and copied after.
            if (tolerance > 0) {
                EXPECT_FALSE(turned && turnedBefore) << "frame " << i;
            }
            turnedBefore = turned;
        }
        if (tolerance == 0) {
            EXPECT_GE(framesTurned, 48u);
        } else {
            EXPECT_LE(framesTurned, 8u);  // 75 degrees in steps of 10: 8 poses, each turned once
            EXPECT_GE(framesTurned, 7u);  // but the sway goes on
        }
        // 50 frames: 75 degrees; the skin (40 x 20) stands nearly upright, its top end near (105, 119).
        render();
        EXPECT_TRUE(near(at(100, 115), kWhite));
        EXPECT_TRUE(near(at(118, 100), kBlack));

        node->setAnimation(0, "pop", false);
        frames(1);
        render();
        EXPECT_TRUE(near(at(100, 100), kWhite));
        EXPECT_TRUE(near(at(138, 100), kWhite)) << "doubled at once: 80 x 40";
    }
}
