// The menu's gift countdown and the HUD's multiplier badge keep refreshing once a second after a
// scene pushed over the game (the privacy pages, opened from the settings screen) is popped.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "consent/LegalScreen.h"
#include "consent/PrivacyServiceConfig.h"
#include "engine/render/Label.h"
#include "engine/render/ui/Button.h"
#include "engine/services/HttpClient.h"
#include "engine/services/UserDefault.h"
#include "gameplay/StarMultiplier.h"
#include "rewards/Gift.h"
#include "scene/GameSceneScreensFixture.h"
#include "scene/HudLayer.h"
#include "screens/GiftButton.h"
#include "screens/MenuLayer.h"
#include "screens/SettingsLayer.h"
#include "screens/StarMultiplierHeader.h"
#include "zq/ZQTimers.h"
#include "zq/ZQUserDefault.h"
#include "zq/ZQWorldTime.h"

namespace {

constexpr int kWorldStart = 1'000'000;
constexpr long long kDeviceStart = 1'800'000'000;

class RefreshAfterPushedSceneTest : public GameScreensTest {
protected:
    void SetUp() override {
        GameScreensTest::SetUp();
        ZQWorldTime::destroyInstance();
        // The privacy request fails at once on a closed port of the loopback.
        consent::PrivacyServiceConfig config = consent::PrivacyServiceConfig::defaults();
        config.host = "127.0.0.1:1";
        consent::setPrivacyServiceConfig(config);
        StarMultiplier::setClock([this] { return deviceNow; });
        // A gift cooldown of 300 s started now on the world clock; a multiplier window 10 s old.
        ZQTimers::getInstance()->set_timer_sync_world(Gift::kTimerKey);
        ZQWorldTime::getInstance()->setTime(kWorldStart);
        ZQTimers::start(Gift::kTimerKey);
        ZQUserDefault::getInstance()->setIntegerForKey(Gift::kCountKey, 0);
        engine::UserDefault::getInstance().setIntegerForKey(StarMultiplier::WINDOW_START_KEY,
                                                            static_cast<int>(deviceNow - 10));
    }
    void TearDown() override {
        engine::HttpClient::shutdown();
        StarMultiplier::setClock(nullptr);
        consent::resetPrivacyServiceConfig();
        ZQWorldTime::destroyInstance();
        GameScreensTest::TearDown();
    }
    static engine::ui::Button* findButton(engine::Node* root, const std::string& title) {
        if (!root) return nullptr;
        if (auto* b = dynamic_cast<engine::ui::Button*>(root); b && b->getTitleText() == title) return b;
        for (engine::Node* child : root->getChildren())
            if (engine::ui::Button* found = findButton(child, title)) return found;
        return nullptr;
    }
    // Frames until `done`, a millisecond apart, for at most five seconds of wall time.
    template <class Done>
    static bool framesUntil(Done done) {
        for (int i = 0; i < 5000 && !done(); ++i) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Both clocks move on by `seconds`, and a little more than a second of frames runs.
    void pass(int seconds) {
        ZQWorldTime::getInstance()->setTime(ZQWorldTime::getInstance()->getTime() + seconds);
        deviceNow += seconds;
        frames(63);
    }

    long long deviceNow = kDeviceStart;
};

TEST_F(RefreshAfterPushedSceneTest, GiftCountdownAndMultiplierBadgeRunAgainAfterThePrivacyPages) {
    GameScene* game = open();
    ASSERT_NE(game, nullptr);
    GiftButton* gift = game->getMenu()->getGiftButton();
    StarMultiplierHeader* badge = game->getHud()->getStarMultiplierHeader();
    ASSERT_NE(gift, nullptr);
    ASSERT_NE(badge, nullptr);
    pass(10);
    EXPECT_EQ(gift->getCountdownLabel()->getString(), "FREE GIFT IN 04:50");
    EXPECT_EQ(badge->getTimeLeftLabel()->getString(), StarMultiplier::get_starmultiplier_time_left_str());

    // Settings, then its privacy button: the privacy pages go over the game scene.
    frames(60);
    tapThroughDispatcher(game->getSettingsButton());
    ASSERT_NE(game->getSettingsLayer(), nullptr);
    frames(60);
    engine::Scene* gameScene = engine::Director::getInstance().getRunningScene();
    tapThroughDispatcher(game->getSettingsLayer()->getPrivacyButton());
    frames(1);
    engine::Scene* privacy = engine::Director::getInstance().getRunningScene();
    ASSERT_NE(privacy, gameScene);
    ASSERT_TRUE(framesUntil([privacy] { return findButton(privacy, "Back") != nullptr; }));

    pass(5);
    tapThroughDispatcher(findButton(privacy, "Back"));
    frames(1);
    ASSERT_EQ(engine::Director::getInstance().getRunningScene(), gameScene);

    pass(10);
    EXPECT_EQ(gift->getCountdownLabel()->getString(), "FREE GIFT IN 04:35");
    const std::string badgeText = badge->getTimeLeftLabel()->getString();
    EXPECT_EQ(badgeText, StarMultiplier::get_starmultiplier_time_left_str());
    pass(1);
    EXPECT_EQ(gift->getCountdownLabel()->getString(), "FREE GIFT IN 04:34");
    EXPECT_NE(badge->getTimeLeftLabel()->getString(), badgeText) << "the badge counts down again";
}

// A badge the game stopped (a challenge run, the end of a run) stays stopped after a pushed scene.
TEST_F(RefreshAfterPushedSceneTest, AStoppedBadgeStaysStoppedAfterThePrivacyPages) {
    GameScene* game = open();
    ASSERT_NE(game, nullptr);
    StarMultiplierHeader* badge = game->getHud()->getStarMultiplierHeader();
    game->getHud()->stop_multiplier_badge();
    engine::Director::getInstance().pushScene(LegalScreen::createScene());
    frames(2);
    engine::Director::getInstance().popScene();
    frames(2);
    EXPECT_FALSE(badge->isScheduled(StarMultiplierHeader::kRefreshKey));
    EXPECT_FALSE(badge->isVisible());
}

}  // namespace
