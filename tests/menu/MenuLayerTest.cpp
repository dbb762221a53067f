// The main menu: the play band, the gift and star-multiplier swap, the exit and the logo.
#include <gtest/gtest.h>

#include "engine/render/Create.h"
#include "engine/render/Label.h"
#include "gameplay/StarMultiplier.h"
#include "menu/MenuFixture.h"
#include "screens/GiftButton.h"
#include "screens/MenuButton.h"
#include "screens/MenuLayer.h"
#include "screens/MenuShopButton.h"
#include "screens/StarMultiplierButton.h"

// Drives a running menu with touches and game time and checks which buttons hold their places,
// when a run starts and when the exit reports back. The fixture puts a touch catcher below the
// menu and counts play callbacks, so one tap can show both whether the menu reacted and whether it
// let the touch through. Timed tests step the clock with run() to just before and just after the
// moment they are about. A swap or exit switches buttons off at once and finishes its fade later,
// so activity is checked right after the call and opacity after more frames.
class MenuLayerTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        for (const char* p : {"star_multiplier/a01.png", "star_multiplier/a02.png", "star_multiplier/a03.png",
                              "star_multiplier/a04.png", "star_multiplier/video_icon.png"})
            picture(p, 100, 60);
        catcher = TouchCatcher::create();
        scene->addChild(catcher, -1);
        // A failed ASSERT in SetUp keeps the test body from running, which is why the tests use
        // menu without checking it again.
        menu = engine::createOrNull<MenuLayer>([](MenuLayer& m) { return m.init(); });
        ASSERT_NE(menu, nullptr);
        scene->addChild(menu, 60);
        menu->animateOnEnter();
        menu->setPlayCallback([this] { ++plays; });
    }
    // Star multiplier shown, gift at scale 0: the menu right after a collected free gift.
    void afterCollectedGift() {
        // Shows the gift and takes the star multiplier to scale 0 without touching its active
        // flag. In this state the star multiplier's scale, not isActive(), tells whether the swap
        // has happened.
        menu->getGiftButton()->action_show(false, 0);
        menu->getStarMultiplierButton()->setScale(0);
    }
    // All four must hold: a button can be active and still be transparent, or on its way to its
    // size. The scale has a tolerance because an animation brings it there.
    static bool fullyShown(ZQButton* b, float baseScale) {
        return b->isActive() && b->isVisible() && std::abs(b->getScale() - baseScale) < 1e-3f &&
               b->getContentSprite()->getOpacity() == 255;
    }
    // Leaves the scale out, since an animated hide fades the picture and keeps the scale.
    static bool hidden(ZQButton* b) { return !b->isActive() && b->getContentSprite()->getOpacity() == 0; }

    MenuLayer* menu = nullptr;
    TouchCatcher* catcher = nullptr;
    int plays = 0;
};

// One touch height, as a share of the screen from 0 to 1, and whether it must start a run.
struct BandCase {
    float y;  // in screen heights
    bool plays;
};

class PlayBandTest : public MenuLayerTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(PlayBandTest, OnlyTheMiddleBandStartsTheRunAndTheTouchGoesOn) {
    // The fixture's scene is 960 high, so 0.5 becomes 480 and 0.049 becomes about 47.
    const float y = GetParam().y * 960.0f;
    input().handleTouchBegan(0, {10, y});
    input().handleTouchEnded(0, {10, y});
    EXPECT_EQ(plays, GetParam().plays ? 1 : 0);
    EXPECT_EQ(catcher->began, 1);  // never claimed: the game scene sees it too
}

// Both limits belong to the band: a touch exactly on kPlayBandLow or kPlayBandHigh plays, while
// 0.049 and 0.951 just outside do not.
INSTANTIATE_TEST_SUITE_P(Band, PlayBandTest,
                         ::testing::Values(BandCase{0.0f, false}, BandCase{0.049f, false},
                                           BandCase{MenuLayer::kPlayBandLow, true}, BandCase{0.5f, true},
                                           BandCase{MenuLayer::kPlayBandHigh, true}, BandCase{0.951f, false},
                                           BandCase{1.0f, false}),
                         [](const ::testing::TestParamInfo<BandCase>& info) {
                             // "at49permille", from the touch's height in thousandths of the screen
                             return "at" + std::to_string(static_cast<int>(std::lround(info.param.y * 1000))) + "permille";
                         });

TEST_F(MenuLayerTest, AllFiveButtonsAreBuiltShownAtTheirSizes) {
    const float W = menu->getContainer()->getContentSize().width;
    ZQButton* buttons[] = {menu->getChallengesButton(), menu->getCustomizeButton(), menu->getGiftButton(),
                           menu->getStarMultiplierButton(), menu->getShopButton()};
    // Shares of the container's width, in the order of the buttons above. The bounding box
    // includes the scale, so this checks the size on screen: in a container 540 wide, 0.225 is
    // 121.5 and 0.46 is 248.4.
    const float widths[] = {0.225f, 0.225f, 0.46f, 0.46f, 0.46f};
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(buttons[i], nullptr);
        EXPECT_TRUE(buttons[i]->isActive());
        EXPECT_NEAR(buttons[i]->getBoundingBox().size.width, widths[i] * W, 0.5f);
    }
    EXPECT_EQ(menu->getChallengesButton()->getType(), MENU_BUTTON_TYPE_CHALLENGES);
    EXPECT_EQ(menu->getCustomizeButton()->getType(), MENU_BUTTON_TYPE_CUSTOMIZE);
}

TEST_F(MenuLayerTest, DelayedSwapWaitsForAVideoCheckingEverySecond) {
    afterCollectedGift();
    setVideoAvailable(false);
    menu->switchGiftWithStarMultiplier(3);
    // Stops just short of the first check at 3 s. The next step ends at 5.4 s, between two checks,
    // so the video switched on then is first noticed at 6 s.
    run(2.9f);
    EXPECT_TRUE(menu->getGiftButton()->isActive());
    run(2.5f);  // checked at 3 s, 4 s and 5 s: no video
    EXPECT_TRUE(menu->getGiftButton()->isActive());
    EXPECT_FLOAT_EQ(menu->getStarMultiplierButton()->getScale(), 0);

    setVideoAvailable(true);
    run(1.0f);  // the next check, within a second
    EXPECT_FALSE(menu->getGiftButton()->isActive());
    run(1.0f);
    EXPECT_TRUE(fullyShown(menu->getStarMultiplierButton(), menu->getStarMultiplierButton()->getBaseScale()));
    EXPECT_TRUE(hidden(menu->getGiftButton()));
}

TEST_F(MenuLayerTest, SwapWithoutDelayNeedsNoVideo) {
    afterCollectedGift();
    setVideoAvailable(false);
    menu->switchGiftWithStarMultiplier(0);
    // No frame has run yet: without a delay the gift is switched off within the call, and only its
    // fade takes time.
    EXPECT_FALSE(menu->getGiftButton()->isActive());
    run(1.0f);
    EXPECT_TRUE(hidden(menu->getGiftButton()));
    EXPECT_TRUE(fullyShown(menu->getStarMultiplierButton(), menu->getStarMultiplierButton()->getBaseScale()));
}

TEST_F(MenuLayerTest, TopMultiplierLevelGivesThePlaceBackToTheGift) {
    // The star multiplier has to hold the place first, or there would be nothing to give back.
    menu->switchGiftWithStarMultiplier(0);
    run(1.0f);
    // Set before upgrade_starMultiplier(), whose outcome depends on it: level 3 brings the gift
    // back, level 1 in the next test does not.
    StarMultiplier::set_star_multiplier_x_upgrade(3);
    menu->upgrade_starMultiplier();
    run(1.0f);
    EXPECT_TRUE(fullyShown(menu->getGiftButton(), menu->getGiftButton()->getBaseScale()));
    EXPECT_TRUE(hidden(menu->getStarMultiplierButton()));
}

TEST_F(MenuLayerTest, BelowTheTopLevelTheOfferStays) {
    StarMultiplier::set_star_multiplier_x_upgrade(1);
    menu->upgrade_starMultiplier();
    run(1.0f);
    EXPECT_TRUE(fullyShown(menu->getStarMultiplierButton(), menu->getStarMultiplierButton()->getBaseScale()));
}

TEST_F(MenuLayerTest, ExitHidesEverythingAndCallsBackOnceAfterTheFade) {
    engine::Label* tutorial = menu->getTutorialLabel();
    // The getter must hand out the same label each time, not build another.
    EXPECT_EQ(tutorial, menu->getTutorialLabel());
    EXPECT_EQ(tutorial->getString(), "TUTORIAL");
    EXPECT_EQ(tutorial->getOpacity(), 0);
    // The label starts transparent, so it is made visible here; otherwise the 0 expected after the
    // exit would prove nothing.
    tutorial->setOpacity(255);

    int calls = 0;
    menu->animateOnExit([&] { ++calls; });
    for (ZQButton* b : {static_cast<ZQButton*>(menu->getChallengesButton()), static_cast<ZQButton*>(menu->getGiftButton()),
                        static_cast<ZQButton*>(menu->getStarMultiplierButton()), static_cast<ZQButton*>(menu->getShopButton())})
        EXPECT_FALSE(b->isActive());
    // The callback must come between 0.2 s and 0.3 s. The further second at the end shows that it
    // is not called again.
    run(0.2f);
    EXPECT_EQ(calls, 0);
    run(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(tutorial->getOpacity(), 0);
    run(1.0f);
    EXPECT_EQ(calls, 1);
}

TEST(MenuLogo, AnimationNameFollowsOnlyTheStartFlag) {
    // The second flag changes nothing: each pair of lines differs only in it and expects the same
    // name.
    EXPECT_EQ(MenuLayer::getLogoSpineAnimationName(true, true), "start");
    EXPECT_EQ(MenuLayer::getLogoSpineAnimationName(true, false), "start");
    EXPECT_EQ(MenuLayer::getLogoSpineAnimationName(false, true), "idle");
    EXPECT_EQ(MenuLayer::getLogoSpineAnimationName(false, false), "idle");
}
