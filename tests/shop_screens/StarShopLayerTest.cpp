// The coin shop: its video button follows the ad service until it finds a video, then stays.
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "screens/CoinsAmmountSprite.h"
#include "shop/StarShopLayer.h"
#include "shop/VideoRewardButton.h"
#include "shop_screens/ShopScreensFixture.h"

// Checks the coin shop's video button, its entrance and its close button. Tests open the shop,
// prepare it, switch the ad service on or off and run the scene's time forward, then compare the
// whole look of the button with its active or inactive state. The button looks for a video about
// once a second, so how long a test runs the scene decides what it may expect.
class StarShopLayerTest : public ShopScreensTest {
protected:
    StarShopLayer* openShop() {
        StarShopLayer* shop = open<StarShopLayer>(370);
        shop->prepare();
        return shop;
    }
    // The flag, the button, its picture and the coin beside it must all agree. The inactive check
    // is not simply the opposite of this one: a half-changed button fails both.
    static bool looksActive(StarShopLayer* shop) {
        ZQButton* video = shop->getVideoButton();
        return shop->isVideoButtonActive() && video->isActive() &&
               shows(video->getContentSprite(), video_reward_button::kActivePicture) &&
               shows(shop->getBonusCounter()->getCoinSprite(), "star_45.png");
    }
    static bool looksInactive(StarShopLayer* shop) {
        ZQButton* video = shop->getVideoButton();
        return !shop->isVideoButtonActive() && !video->isActive() &&
               shows(video->getContentSprite(), video_reward_button::kInactivePicture) &&
               shows(shop->getBonusCounter()->getCoinSprite(), "star_45_blacknwhite.png");
    }
};

TEST_F(StarShopLayerTest, VideoButtonWakesWithinASecondOfAVideoAndThenStaysActive) {
    StarShopLayer* shop = openShop();
    int clicks = 0;
    shop->getVideoButton()->setVoidTouchDownCallback([&] { ++clicks; });
    run(0.5f);  // the entrance is over
    EXPECT_TRUE(looksInactive(shop));
    tapOn(shop->getVideoButton());
    EXPECT_EQ(clicks, 0) << "a grey button ignores taps";

    run(2.0f);
    EXPECT_TRUE(looksInactive(shop)) << "still no video";
    setVideoAvailable(true);
    // Slightly more than the one second between two looks for a video.
    run(1.05f);
    EXPECT_TRUE(looksActive(shop));
    tapOn(shop->getVideoButton());
    EXPECT_EQ(clicks, 1);

    setVideoAvailable(false);
    run(3.0f);
    EXPECT_TRUE(looksActive(shop)) << "an active button is not tested again";
}

TEST_F(StarShopLayerTest, RefreshModes) {
    // A call with the given mode, the ad service's state at that moment, and the button before and
    // after it.
    struct Case {
        int mode;
        bool video;
        bool before;
        bool after;
    };
    // Mode 1 makes the button active and 0 makes it grey, both against the ad service here; -1
    // follows the service; 7 leaves the button as it was.
    const Case cases[] = {{1, false, false, true}, {0, true, true, false},  {-1, true, false, true},
                          {-1, false, true, false}, {7, true, false, false}, {7, false, true, true}};
    for (const Case& c : cases) {
        setVideoAvailable(false);
        StarShopLayer* shop = openShop();
        // Brings the button to its starting state. No frame runs from here to the check, so the
        // repeated look for a video can't change the result.
        shop->refresh_video_reward_button(c.before ? 1 : 0);
        setVideoAvailable(c.video);
        shop->refresh_video_reward_button(c.mode);
        EXPECT_EQ(c.after ? looksActive(shop) : looksInactive(shop), true) << "mode " << c.mode << " video " << c.video;
        shop->removeFromParent();
    }
}

TEST_F(StarShopLayerTest, PanelGrowsInOverADarkeningBackground) {
    StarShopLayer* shop = openShop();
    engine::Sprite* panel = shop->getPanel();
    const engine::Sprite* picture = engine::Sprite::create(StarShopLayer::kPanelPicture);
    // A picture 500 high must give a panel 600 high.
    EXPECT_FLOAT_EQ(panel->getContentSize().height, 1.2f * picture->getContentSize().height);
    EXPECT_FLOAT_EQ(panel->getScale(), 0.0f);
    EXPECT_EQ(shop->getBg()->getOpacity(), 0);
    EXPECT_EQ(text(shop->getTitle()), "STAR SHOP");

    run(0.4f);
    EXPECT_NEAR(drawnWidth(panel), 0.8f * shop->getContainer()->getContentSize().width, 0.5f);
    // 204 is 0.8 of the full opacity of 255.
    EXPECT_EQ(shop->getBg()->getOpacity(), 204);
    EXPECT_TRUE(shop->getTouchBlock());
}

TEST_F(StarShopLayerTest, CloseButtonTakesTapsTwiceItsDrawnSize) {
    StarShopLayer* shop = openShop();
    run(0.5f);
    ZQButton* close = shop->getCloseButton();
    int clicks = 0;
    close->setVoidTouchDownCallback([&] { ++clicks; });
    const engine::Rect box = close->getBoundingBox();
    const engine::Vec2 centre = worldCentre(close);
    // Its drawn box in world space: the panel scales it further.
    const float half = 0.5f * box.size.width * shop->getPanel()->getScale();
    tap({centre.x - 1.8f * half, centre.y});
    EXPECT_EQ(clicks, 1) << "inside twice the drawn size";
    tap({centre.x - 2.3f * half, centre.y});
    EXPECT_EQ(clicks, 1) << "outside it";
}
