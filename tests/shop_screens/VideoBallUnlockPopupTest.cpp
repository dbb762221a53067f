// The video-ball popup: the count of videos watched per ball, and its watch button by the ad service.
#include <gtest/gtest.h>

#include "engine/render/ProgressTimer.h"
#include "shop/Shop.h"
#include "shop/VideoBallUnlockPopup.h"
#include "shop_screens/ShopScreensFixture.h"

// Checks that the popup shows how many videos were watched for a ball and that its watch button
// follows the ad service. Videos are counted in the shop's store; the popup reads that count when
// it opens and again when it is told to refresh. The button hands the ball's id to a call-back and
// is tested again after the tap.
class VideoBallUnlockPopupTest : public ShopScreensTest {
protected:
    // Built the way the game scene builds it: entrance first, then added.
    VideoBallUnlockPopup* openPopup(SHOP_ITEM ball) {
        auto* popup = engine::createOrNull<VideoBallUnlockPopup>([](VideoBallUnlockPopup& p) { return p.init(); });
        popup->animateOnEnter(ball);
        scene->addChild(popup, 400);
        return popup;
    }
    static void watch(SHOP_ITEM ball, int videos) {
        for (int i = 0; i < videos; ++i) Shop::setBallUnlockVideoDidwatchAdd(ball);
    }
};

// The percentages are cut to whole numbers, not rounded: 11 of 12 is 91.67 and gives 91, 3 of 8 is
// 37.5 and gives 37. More videos than needed, as in 9 of 4, stay at 100 while the label still
// shows the true count.
struct ProgressCase {
    SHOP_ITEM ball;
    int watched;
    const char* label;
    float percent;
};

class VideoBallProgressTest : public VideoBallUnlockPopupTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(VideoBallProgressTest, ShowsTheStoredCountOfTheBall) {
    const ProgressCase c = GetParam();
    // The videos are counted before the popup exists, so the numbers must come from the store and
    // not from a refresh.
    watch(c.ball, c.watched);
    VideoBallUnlockPopup* popup = openPopup(c.ball);
    EXPECT_EQ(popup->getBall(), c.ball);
    EXPECT_EQ(text(popup->getProgressLabel()), c.label);
    EXPECT_FLOAT_EQ(popup->getProgressBar()->getPercentage(), c.percent);
}

INSTANTIATE_TEST_SUITE_P(ByBall, VideoBallProgressTest,
                         ::testing::Values(ProgressCase{6000, 0, "0/12", 0}, ProgressCase{6000, 1, "1/12", 8},
                                           ProgressCase{6002, 11, "11/12", 91}, ProgressCase{6004, 3, "3/8", 37},
                                           ProgressCase{6005, 3, "3/4", 75}, ProgressCase{6008, 4, "4/4", 100},
                                           ProgressCase{6006, 9, "9/4", 100}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, and must
                             // differ; ball and count together do, as in ball6000watched0.
                             return "ball" + std::to_string(info.param.ball) + "watched" +
                                    std::to_string(info.param.watched);
                         });

TEST_F(VideoBallUnlockPopupTest, PercentIsWholeAndBounded) {
    EXPECT_EQ(VideoBallUnlockPopup::progress_percent(1, 12), 8);
    EXPECT_EQ(VideoBallUnlockPopup::progress_percent(5, 0), 0) << "no requirement";
    EXPECT_EQ(VideoBallUnlockPopup::progress_percent(-3, 4), 0);
    // Multiplying this count by 100 gives 200,000,000,000, far beyond a 32-bit integer, so the
    // calculation has to use a wider type or limit the count first.
    EXPECT_EQ(VideoBallUnlockPopup::progress_percent(2'000'000'000, 3), 100) << "no overflow";
}

TEST_F(VideoBallUnlockPopupTest, ARewardGlidesTheBarToTheNewCount) {
    VideoBallUnlockPopup* popup = openPopup(6000);
    watch(6000, 1);
    popup->refresh_video_progress(true);
    EXPECT_EQ(text(popup->getProgressLabel()), "1/12") << "the label at once";
    run(0.25f);
    // The bar is read part way: it must have left 0 and not yet reached 8. A bar that jumped, or
    // one that never moved, would fail here.
    const float midway = popup->getProgressBar()->getPercentage();
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 8.0f);
    run(0.3f);
    EXPECT_FLOAT_EQ(popup->getProgressBar()->getPercentage(), 8.0f);
}

TEST_F(VideoBallUnlockPopupTest, WatchButtonFollowsTheAdServiceAndPassesTheBallOn) {
    VideoBallUnlockPopup* popup = openPopup(6005);
    std::vector<SHOP_ITEM> asked;
    popup->watchCallback = [&](SHOP_ITEM ball) { asked.push_back(ball); };
    run(0.5f);
    ZQButton* watchButton = popup->getWatchButton();
    EXPECT_TRUE(shows(watchButton->getContentSprite(), VideoBallUnlockPopup::kWatchGreyPicture));
    tapOn(watchButton);
    EXPECT_TRUE(asked.empty()) << "a grey button ignores taps";

    setVideoAvailable(true);
    // No frame runs between the change of the ad service and this call, so the call itself has to
    // wake the button.
    popup->video_button_check();  // the scene's answer to "a video became available"
    EXPECT_TRUE(shows(watchButton->getContentSprite(), VideoBallUnlockPopup::kWatchPicture));
    EXPECT_TRUE(watchButton->isActive());
    tapOn(watchButton);
    EXPECT_EQ(asked, std::vector<SHOP_ITEM>{6005});
}

TEST_F(VideoBallUnlockPopupTest, TheWatchTapChecksTheButtonAgain) {
    setVideoAvailable(true);
    VideoBallUnlockPopup* popup = openPopup(6001);
    // The video disappears inside the call-back. The button can end up grey only if the popup asks
    // the ad service after the call-back has returned; asking before it would leave the button
    // active.
    popup->watchCallback = [&](SHOP_ITEM) { setVideoAvailable(false); };  // the video is taken
    run(0.5f);
    tapOn(popup->getWatchButton());
    EXPECT_FALSE(popup->getWatchButton()->isActive());
    EXPECT_TRUE(shows(popup->getWatchButton()->getContentSprite(), VideoBallUnlockPopup::kWatchGreyPicture));
}
