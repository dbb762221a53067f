// The development scenes: the layout viewer and the endless world that climbs by itself.
#include "engine/core/Director.h"
#include "gameplay/Gameplayb2dSandbox.h"
#include "challenges/Challenges.h"
#include "world/WorldFixture.h"

namespace {

// Returns null for a null scene or one without the tagged child. The cast is unchecked, so the tag
// must belong to a Gameplayb2d.
Gameplayb2d* worldOf(engine::Scene* scene) {
    return scene ? static_cast<Gameplayb2d*>(scene->getChildByTag(WORLD_SANDBOX_LAYER_TAG)) : nullptr;
}

TEST_F(WorldTest, LayoutViewerPlacesTheAskedLayoutAndRefusesOthers) {
    // The text is family, colon, index: family 4 is CHALLENGE_BOUNCE.
    engine::Scene* viewer = createLayoutViewerScene("4:12");
    ASSERT_NE(viewer, nullptr);
    Gameplayb2d* shown = worldOf(viewer);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->challenge_index, 12);
    EXPECT_EQ(shown->challenge_type, CHALLENGE_BOUNCE);
    EXPECT_EQ(static_cast<int>(shown->baskets.size()), Challenges::get_challenge_by_id(12, CHALLENGE_BOUNCE).basket_count);
    EXPECT_EQ(Challenges::get_current_challenge_index(CHALLENGE_BOUNCE), 0) << "the stored progress is left alone";
    // Malformed texts and numbers out of range both give no scene; 4:25 is one past the last
    // index, 24.
    for (const char* bad : {"", "4", "4:", "x:1", "4:1:2", "4:25", "9:0", "4:-1"})
        EXPECT_EQ(createLayoutViewerScene(bad), nullptr) << bad;
}

TEST_F(WorldTest, EndlessSceneClimbsByItself) {
    engine::Director::getInstance().replaceScene(createEndlessWorldScene(6, 3, 5));
    frames(60);
    Gameplayb2d* shown = worldOf(engine::Director::getInstance().getRunningScene());
    ASSERT_NE(shown, nullptr);
    EXPECT_GE(shown->score, 6);
    // The layer moves down as the view climbs, so its y turns negative.
    EXPECT_LT(shown->getPositionY(), 0) << "the camera followed";
}

}  // namespace
