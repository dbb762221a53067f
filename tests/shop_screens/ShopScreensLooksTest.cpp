// Pictures of the coin shop, the video-ball popup and the new-ball button over the game's backdrop,
// written under the build folder (screenshots/shop_screens/) for looking at by eye.
#include <gtest/gtest.h>

#include <memory>

#include "app/Settings.h"
#include "challenges/Challenges.h"
#include "challenges/NewBallChallengeButton.h"
#include "engine/render/SDLRenderer.h"
#include "screens/PopupLayout.h"
#include "shop/Shop.h"
#include "shop/StarShopLayer.h"
#include "shop/VideoBallUnlockPopup.h"
#include "shop_screens/ShopScreensFixture.h"

// Saves pictures of the coin shop, the video-ball popup and the new-ball button over the game
// layer, by day and by night. The fixture attaches a renderer and draws the backdrop; a test then
// sets the ad service, the night mode or the timers, opens its part and takes the picture once the
// entrance is over. Tear-down undoes the global state in turn: renderer, night mode and device
// clock.
class ShopScreensLooksTest : public ShopScreensTest {
protected:
    void SetUp() override {
        ShopScreensTest::SetUp();
        renderer = useScreenOfThisRun();
        open<GameLayer>(0)->refresh_dark_mode_bg_img();
    }
    void TearDown() override {
        director().setRenderer(nullptr);
        Settings::setStateOn(SETTINGS_NIGHT_MODE, false);
        ZQTimers::setDeviceClock(nullptr);
        ShopScreensTest::TearDown();
    }
    void shoot(const std::string& name) {
        run(1.5f);
        saveScreenshot(*renderer, "shop_screens", name);
    }
    void addNewBallButton(float y) {
        NewBallChallengeButton* button = NewBallChallengeButton::createButton();
        const float width = scene->getContentSize().width;
        // Scales the button to nine tenths of the scene's width: a button 600 wide in a scene of
        // 540 gets 0.81 and is drawn 486 wide.
        button->setScale(0.9f * width / button->getContentSize().width);
        button->setPosition(width / 2, y);
        addToScene(button);
    }
    std::unique_ptr<engine::SDLRenderer> renderer;
};

TEST_F(ShopScreensLooksTest, CoinShopWithAVideo) {
    setVideoAvailable(true);
    open<StarShopLayer>(370)->prepare();
    shoot("star-shop-video");
}

TEST_F(ShopScreensLooksTest, CoinShopByNightWithoutVideo) {
    Settings::setStateOn(SETTINGS_NIGHT_MODE, true);
    open<StarShopLayer>(370)->prepare();
    shoot("star-shop-night-no-video");
}

TEST_F(ShopScreensLooksTest, VideoBallPopupPartWay) {
    setVideoAvailable(true);
    // Counted before the popup is opened, because the popup shows the stored count: 3 of the 12
    // videos this ball needs.
    for (int i = 0; i < 3; ++i) Shop::setBallUnlockVideoDidwatchAdd(6000);
    auto* popup = engine::createOrNull<VideoBallUnlockPopup>([](VideoBallUnlockPopup& p) { return p.init(); });
    popup->animateOnEnter(6000);
    scene->addChild(popup, 400);
    shoot("video-ball-3-of-12");
}

TEST_F(ShopScreensLooksTest, VideoBallPopupByNightWithoutVideo) {
    Settings::setStateOn(SETTINGS_NIGHT_MODE, true);
    auto* popup = engine::createOrNull<VideoBallUnlockPopup>([](VideoBallUnlockPopup& p) { return p.init(); });
    popup->animateOnEnter(6005);
    scene->addChild(popup, 400);
    shoot("video-ball-night-no-video");
}

TEST_F(ShopScreensLooksTest, NewBallButtonOpenCoolingDownAndFinished) {
    setVideoAvailable(true);
    registerWorldTimer(Challenges::kChallengesTimerKey);
    // A device clock that stands still, together with a set world time, keeps the cooldown from
    // depending on the real time of the run.
    ZQTimers::setDeviceClock([] { return 100; });
    setWorldTime(1'000'000);
    popup_layout::background(open<GameLayer>(0), 255);  // the challenge list's grey
    // A button is created after each change of the challenge's state, so the order of these steps
    // decides which look is at which height: open at 760, cooling down at 480, finished at 200.
    Challenges::add_current_challenge_index(7, CHALLENGE_NEW_BALL);
    addNewBallButton(760);
    Challenges::set_reset_challenges_timer();
    Challenges::set_reset_challenges_timer();
    addNewBallButton(480);
    Challenges::add_current_challenge_index(11, CHALLENGE_NEW_BALL);
    addNewBallButton(200);
    shoot("new-ball-open-cooldown-finished");
}
