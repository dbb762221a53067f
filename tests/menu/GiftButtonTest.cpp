// The free-gift button: its look by the gift's cooldown on a fake world clock.
#include <gtest/gtest.h>

#include "engine/render/Label.h"
#include "menu/MenuFixture.h"
#include "rewards/Gift.h"
#include "screens/GiftButton.h"
#include "zq/ZQUserDefault.h"

class GiftButtonTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        registerWorldTimer(Gift::kTimerKey);
        ZQTimers::setDeviceClock([] { return 100; });  // far from the world time: must not be used
    }
    void TearDown() override {
        // The device clock is shared by the whole program, so it is put back here to keep the fake
        // one out of later tests.
        ZQTimers::setDeviceClock(nullptr);
        MenuTest::TearDown();
    }
    static void setGiftIndex(int index) { ZQUserDefault::getInstance()->setIntegerForKey(Gift::kCountKey, index); }
    // Started at world second 1'000'000 with that index.
    static void startCooldown(int index) {
        setWorldTime(1'000'000);
        ZQTimers::start(Gift::kTimerKey);
        setGiftIndex(index);
    }
    // Checks all four parts of the look. A mixed look, such as the ready label over the inactive
    // picture, matches neither this nor looksCounting.
    static bool looksReady(GiftButton* b) {
        return b->getReadyLabel()->isVisible() && b->getHighlight()->isVisible() && !b->getCountdownGroup()->isVisible() &&
               shows(b->getContentSprite(), GiftButton::kActivePicture);
    }
    static bool looksCounting(GiftButton* b) {
        return !b->getReadyLabel()->isVisible() && !b->getHighlight()->isVisible() && b->getCountdownGroup()->isVisible() &&
               shows(b->getContentSprite(), GiftButton::kInactivePicture);
    }
};

// Without a world time a tap offline tells the player to connect, so the gift stays lit; online
// a tap only asks for the time again, so the gift is greyed out until the time comes.
TEST_F(GiftButtonTest, WithoutWorldTimeTheGiftLooksReadyOnlyOffline) {
    for (bool online : {false, true}) {
        // Set before the button is made, since its look is checked right after creation without
        // running a frame.
        host.config().internet = online;
        GiftButton* gift = addToScene(GiftButton::createButton());
        ASSERT_NE(gift, nullptr);
        EXPECT_EQ(looksReady(gift), !online) << "online " << online;
        // Online without a time is the mixed look: grey picture and no highlight, but still the
        // ready label and no countdown. Neither helper describes it, so each part is checked by
        // itself.
        if (online) {
            EXPECT_TRUE(shows(gift->getContentSprite(), GiftButton::kInactivePicture));
            EXPECT_FALSE(gift->getHighlight()->isVisible());
            EXPECT_TRUE(gift->getReadyLabel()->isVisible());
            EXPECT_FALSE(gift->getCountdownGroup()->isVisible());
        }
        EXPECT_TRUE(gift->isActive());  // clickable in every look
        gift->removeFromParent();
    }
}

struct CooldownCase {
    int index;
    int cooldown;
    const char* textAtStart;
};

class GiftCooldownTest : public GiftButtonTest, public ::testing::WithParamInterface<CooldownCase> {};

// Checks the start, the last second and the end of each cooldown. For index 2 the timer starts at
// 1'000'000, shows 00:01 at 1'007'199 and is ready at 1'007'200, so the last second itself already
// counts as ready.
TEST_P(GiftCooldownTest, CountsDownTheCooldownOfTheGiftIndex) {
    const CooldownCase c = GetParam();
    startCooldown(c.index);
    GiftButton* gift = addToScene(GiftButton::createButton());
    EXPECT_TRUE(looksCounting(gift));
    EXPECT_EQ(gift->getCountdownLabel()->getString(), c.textAtStart);

    setWorldTime(1'000'000 + c.cooldown - 1);
    // Slightly more than the one-second refresh, so the label is updated once. The fake world time
    // stands still meanwhile, which is why the text is exactly 00:01.
    run(1.05f);
    EXPECT_TRUE(looksCounting(gift));
    EXPECT_EQ(gift->getCountdownLabel()->getString(), "FREE GIFT IN 00:01");

    setWorldTime(1'000'000 + c.cooldown);
    run(1.05f);
    EXPECT_TRUE(looksReady(gift));
}

// The first three gifts have cooldowns of their own and later ones share 8 hours, as does an index
// below zero. Hours appear in the text only when there are some: 1800 s reads 30:00 and 7200 s
// reads 02:00:00.
INSTANTIATE_TEST_SUITE_P(ByIndex, GiftCooldownTest,
                         ::testing::Values(CooldownCase{0, 300, "FREE GIFT IN 05:00"},
                                           CooldownCase{1, 1800, "FREE GIFT IN 30:00"},
                                           CooldownCase{2, 7200, "FREE GIFT IN 02:00:00"},
                                           CooldownCase{3, 28800, "FREE GIFT IN 08:00:00"},
                                           CooldownCase{9, 28800, "FREE GIFT IN 08:00:00"},
                                           CooldownCase{-1, 28800, "FREE GIFT IN 08:00:00"}),
                         [](const ::testing::TestParamInfo<CooldownCase>& info) {
                             const int i = info.param.index;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so -1 cannot be written with its minus sign.
                             return i < 0 ? "indexBelowZero" : "index" + std::to_string(i);
                         });

TEST_F(GiftButtonTest, RefreshesOncePerSecondAndStopsOffTheScene) {
    startCooldown(0);
    GiftButton* gift = addToScene(GiftButton::createButton());
    // The test's own reference keeps the button alive after removeFromParent, so its label can
    // still be read. The release at the end balances it.
    gift->retain();
    setWorldTime(1'000'000 + 10);
    run(0.5f);
    EXPECT_EQ(gift->getCountdownLabel()->getString(), "FREE GIFT IN 05:00");  // not yet a second
    run(0.55f);
    // The two runs add up to 1.05 s, enough for one refresh: 300 - 10 = 290 s, or 04:50.
    EXPECT_EQ(gift->getCountdownLabel()->getString(), "FREE GIFT IN 04:50");

    gift->removeFromParent();
    setWorldTime(1'000'000 + 20);
    run(2.0f);
    // A button still refreshing would show 04:40 by now.
    EXPECT_EQ(gift->getCountdownLabel()->getString(), "FREE GIFT IN 04:50");
    gift->release();
}

TEST_F(GiftButtonTest, CountdownLineIsCentredInTheButton) {
    // Index 2 gives a countdown with hours, the longer form of the text.
    startCooldown(2);
    GiftButton* gift = addToScene(GiftButton::createButton());
    const engine::Rect label = gift->getCountdownLabel()->getBoundingBox();
    // Starts at the label's right edge and moves to the leftmost edge among the group's other
    // children, so the line is measured from the first of them to the end of the text.
    float left = label.getMaxX();
    for (engine::Node* child : gift->getCountdownGroup()->getChildren())
        if (child != gift->getCountdownLabel()) left = std::min(left, child->getBoundingBox().getMinX());
    const float groupWidth = gift->getCountdownGroup()->getContentSize().width;
    // The room on the left is left and the room on the right is the width minus the label's right
    // edge. They are equal when the two edges add up to the width: in a group 200 wide, edges at
    // 20 and 180 leave 20 on each side.
    EXPECT_NEAR(left + label.getMaxX(), groupWidth, 0.5f);  // as much room left as right
}
