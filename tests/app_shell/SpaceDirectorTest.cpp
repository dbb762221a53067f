/*
 * Tests how SpaceDirector turns the window size into a size class, scales, a design area and
 * resource paths, and how it hands out skeleton nodes and runs the screen flash. The sizes live in
 * the shared engine Director, so launchOn sets them first, builds a SpaceDirector and feeds its
 * content scale back, in the order of a launch. The fixture saves the Director's values before a
 * test and restores them afterwards. Skeleton tests write small descriptor files whose widths
 * reveal which file was loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellFixture.h"
#include "app/SpaceDirector.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"

namespace {

class SpaceDirectorTest : public ShellTest {
protected:
    // The base set-up runs first, and the tear-down mirrors it: the Director gets its old values
    // back before the base class cleans up.
    void SetUp() override {
        ShellTest::SetUp();
        auto& d = engine::Director::getInstance();
        frame_ = d.getFrameSizeInPixels();
        visible_ = d.getVisibleSize();
        scale_ = d.getContentScaleFactor();
    }
    void TearDown() override {
        auto& d = engine::Director::getInstance();
        d.setFrameSizeInPixels(frame_);
        d.setVisibleSize(visible_);
        d.setContentScaleFactor(scale_);
        ShellTest::TearDown();
    }
    // The director of a device whose window has this size, with the launch's content scale applied.
    static SpaceDirector launchOn(engine::Size frame) {
        auto& d = engine::Director::getInstance();
        d.setFrameSizeInPixels(frame);
        d.setVisibleSize(frame);
        SpaceDirector space;
        // The scale is computed from the frame size set above, so it cannot be applied earlier.
        d.setContentScaleFactor(space.getContentScaleFactor());
        return space;
    }

    engine::Size frame_, visible_;
    float scale_ = 1;
};

// A skeleton descriptor of the given size with one animation.
std::string descriptor(int width) {
    // The height stays at 50 and only the width varies, which lets a test tell two skeletons of
    // the same name apart.
    return "{\"size\":[" + std::to_string(width) + ",50],\"animations\":{\"idle\":{\"duration\":1,\"tracks\":{}}}}";
}

}  // namespace

TEST_F(SpaceDirectorTest, SizeClassTable) {
    struct Case {
        engine::Size frame;
        int type;
        const char* folder;
        float contentScale, fontFactor, ptmFactor;
        const char* atlasHiRes;
        const char* atlasLoRes;
    };
    // The short side picks the class: up to 320 is 1, up to 768 is 2, above that 3, and the rows
    // sit on both sides of each limit. The content scale is 400, 960 or 1536 for the class divided
    // by the width: 960 / 720 = 1.333333. The physics factor is that scale times 4, 2 or 1. High
    // and low resolution atlases differ in class 3 alone.
    const Case cases[] = {
        {{320, 480}, 1, "SD", 1.25f, 0.565f, 5.0f, "0.25", "0.25"},
        {{321, 570}, 2, "HD", 2.990654f, 1.125f, 5.981308f, "0.5", "0.5"},
        {{720, 1280}, 2, "HD", 1.333333f, 1.125f, 2.666667f, "0.5", "0.5"},
        {{768, 1024}, 2, "HD", 1.25f, 1.125f, 2.5f, "0.5", "0.5"},
        {{769, 1024}, 3, "HDR", 1.997399f, 2.25f, 1.997399f, "1", "0.5"},
        {{1080, 1920}, 3, "HDR", 1.422222f, 2.25f, 1.422222f, "1", "0.5"},
        // Wider than tall: the short side is the height, the content scale still uses the width.
        {{1280, 720}, 2, "HD", 0.75f, 1.125f, 1.5f, "0.5", "0.5"},
        {{480, 320}, 1, "SD", 0.833333f, 0.565f, 3.333333f, "0.25", "0.25"},
        {{800, 800}, 3, "HDR", 1.92f, 2.25f, 1.92f, "1", "0.5"},
    };
    for (const Case& c : cases) {
        // Adds the window size to the message of a failing check, since the checks themselves do
        // not name their row.
        SCOPED_TRACE(std::to_string(c.frame.width) + "x" + std::to_string(c.frame.height));
        SpaceDirector space = launchOn(c.frame);
        EXPECT_EQ(space.getDeviceSizeType(), c.type);
        EXPECT_EQ(space.getResourceSearchPaths(), std::vector<std::string>{c.folder});
        EXPECT_NEAR(space.getContentScaleFactor(), c.contentScale, 1e-5);
        EXPECT_FLOAT_EQ(space.getFontScaleFactor(), c.fontFactor);
        // The font size is multiplied by the class factor and divided by the content scale: for
        // 320 × 480 that is 40 × 0.565 / 1.25 = 18.08.
        EXPECT_NEAR(space.getScaledFontSize(40), 40 * c.fontFactor / c.contentScale, 1e-4);
        EXPECT_NEAR(space.getPhysicsParserPtmFactor(), c.ptmFactor, 1e-5);
        EXPECT_EQ(space.get_full_atlas_path("spine/logo/", "logo", true), std::string("spine/logo/") + c.atlasHiRes + "/logo.atlas");
        EXPECT_EQ(space.get_full_atlas_path("spine/logo/", "logo", false), std::string("spine/logo/") + c.atlasLoRes + "/logo.atlas");
    }
}

TEST_F(SpaceDirectorTest, DesignAreaAndAspect) {
    struct Case {
        engine::Size screen, design;
        float aspect;
        bool is4to3;
    };
    // A 9:16 screen keeps its width and takes 1.77 times that as height: 1080 × 1.77 = 1911.6. A
    // relatively wider one keeps its height and takes 9/16 of it as width: 2048 × 0.5625 = 1152.
    // The aspect is the short side over the long one, so 1920 × 1080 also reports 0.5625.
    const Case cases[] = {
        {{1080, 1920}, {1080, 1911.6f}, 0.5625f, false},
        {{720, 1280}, {720, 1274.4f}, 0.5625f, false},
        {{1536, 2048}, {1152, 2048}, 0.75f, true},  // relatively wider than 9:16
        {{1920, 1080}, {607.5f, 1080}, 0.5625f, false},
    };
    for (const Case& c : cases) {
        SpaceDirector space = launchOn(c.screen);
        EXPECT_NEAR(space.getFHDAspectSize().width, c.design.width, 0.01) << c.screen.width;
        EXPECT_NEAR(space.getFHDAspectSize().height, c.design.height, 0.01) << c.screen.width;
        EXPECT_FLOAT_EQ(space.getAspectRatio(), c.aspect);
        EXPECT_EQ(space.isAspectRatio4to3(), c.is4to3);
    }
}

TEST_F(SpaceDirectorTest, WindowSizeIsReadOnceAndAMissingOneDoesNotBreakTheScale) {
    SpaceDirector space = launchOn({1080, 1920});
    EXPECT_EQ(space.getSpineAtlasFilePath("spine/a"), "spine/ahdr.atlas");
    // Shrinks the window after launch. The class, size and file suffix must stay those of 1080 ×
    // 1920, or assets chosen before and after the change would not match.
    engine::Director::getInstance().setFrameSizeInPixels({320, 480});
    EXPECT_EQ(space.getDeviceSizeType(), 3);
    EXPECT_EQ(space.getDeviceSize(), engine::Size(1080, 1920));
    EXPECT_EQ(space.getSpinePngFilePath("spine/a"), "spine/ahdr.png");
    EXPECT_EQ(SpaceDirector::getSpineJsonFilePath("spine/a"), "spine/a.json");

    // A zero size lands in the smallest class, and the divisions by width and by the long side
    // must be avoided: the scale falls back to 1 and the aspect to 0.
    SpaceDirector none = launchOn({0, 0});
    EXPECT_EQ(none.getDeviceSizeType(), 1);
    EXPECT_FLOAT_EQ(none.getContentScaleFactor(), 1.0f);
    EXPECT_FLOAT_EQ(none.getAspectRatio(), 0.0f);
    EXPECT_EQ(none.getSpineAtlasFilePath("b"), "bsd.atlas");
}

TEST_F(SpaceDirectorTest, SkeletonCacheHandsOutNodesForPreloadedAndOtherSkeletons) {
    writeResource("spine/fx/boom.anim.json", descriptor(100));
    writeResource("spine/other/boom.anim.json", descriptor(300));
    writeResource("spine/late/late.anim.json", descriptor(70));
    SpaceDirector space = launchOn({1080, 1920});
    // Nothing is loaded on demand by this lookup; a name that was not preloaded gives null.
    EXPECT_EQ(space.get_spine_data_from_cache("boom"), nullptr);

    space.preload_spine_json_data("spine/fx/", "boom", true, true);
    // The cache goes by name and ignores the folder, so this 300 wide skeleton must not replace
    // the 100 wide one.
    space.preload_spine_json_data("spine/other/", "boom", true, true);  // the first one stays
    auto cached = space.get_spine_data_from_cache("boom");
    ASSERT_NE(cached, nullptr);
    EXPECT_FLOAT_EQ(cached->size().width, 100);
    // The resource root differs from run to run, so the check looks for the known tail of the full
    // path instead of comparing the whole.
    EXPECT_NE(space.get_full_skeleton_path("spine/fx/", "boom", true).find("/res/spine/fx/boom.anim.json"),
              std::string::npos);

    // Both nodes show the one cached skeleton, whatever folder the caller names.
    engine::SkeletonAnimation* a = space.get_spine_skeleton_animation("spine/fx/", "boom", true, true, 1);
    engine::SkeletonAnimation* b = space.get_spine_skeleton_animation("spine/other/", "boom", true, true, 1);
    ASSERT_TRUE(a && b);
    // The nodes must be separate so that they can be placed and animated independently, while the
    // skeleton data behind them is shared.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->getSkeletonDataPtr(), cached);
    EXPECT_EQ(b->getSkeletonDataPtr(), cached);
    EXPECT_TRUE(a->setAnimation(0, "idle", true));

    // A skeleton never preloaded comes from its folder's files and is not added to the cache.
    engine::SkeletonAnimation* late = space.get_spine_skeleton_animation("spine/late/", "late", true, true, 2);
    ASSERT_NE(late, nullptr);
    EXPECT_FLOAT_EQ(late->getSkeletonData().size().width, 70) << "the scale argument has no effect";
    EXPECT_TRUE(late->hasAnimation("idle"));
    EXPECT_EQ(space.get_spine_data_from_cache("late"), nullptr);

    // A missing skeleton still gives a node, showing nothing.
    engine::SkeletonAnimation* ghost = space.get_spine_skeleton_animation("spine/none/", "ghost", true, true, 1);
    ASSERT_NE(ghost, nullptr);
    EXPECT_TRUE(ghost->getSkeletonData().isEmpty());
    // A file that cannot be found leaves the path relative, without the resource root in front.
    EXPECT_EQ(space.get_full_skeleton_path("spine/none/", "ghost", true), "spine/none/ghost.anim.json");
}

TEST_F(SpaceDirectorTest, FlashCoversTheSceneThenRemovesItselfAndCallsBack) {
    auto& director = engine::Director::getInstance();
    engine::Scene* scene = engine::Scene::create();
    director.runWithScene(scene);
    int done = 0;
    SpaceDirector space = launchOn({720, 1280});
    // The call-back holds a reference to done, which therefore has to outlive the steps that
    // finish the flash.
    space.flashScreen([&done] { ++done; });
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    auto* flash = dynamic_cast<engine::Sprite*>(scene->getChildren()[0]);
    ASSERT_NE(flash, nullptr);
    // The scene's reference goes away when the flash removes itself. This extra one keeps the
    // sprite valid for the opacity check after that, and the release further down balances it.
    flash->retain();
    EXPECT_EQ(flash->getLocalZOrder(), 101);
    EXPECT_EQ(flash->getContentSize(), scene->getContentSize());
    EXPECT_EQ(flash->getOpacity(), 100);

    // A step of 0 lets no time pass; 0.05 seconds later the flash must have risen from 100 to full
    // opacity.
    director.step(0);
    director.step(0.05f);
    EXPECT_EQ(flash->getOpacity(), 255);
    // Another 0.6 seconds covers the fade-out and the removal. The count of exactly 1 also shows
    // that later steps do not call back again.
    for (int i = 0; i < 6; ++i) director.step(0.1f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(flash->getOpacity(), 0);
    flash->release();

    space.flashScreen(nullptr);  // no call-back is fine too
    // The second flash starts from the beginning, so these 0.7 seconds have to cover the rise as
    // well as the fade.
    for (int i = 0; i < 7; ++i) director.step(0.1f);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}
