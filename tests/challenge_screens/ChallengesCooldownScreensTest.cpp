// The unused new-ball screens: the compact challenges button's three looks, the cooldown popup
// that closes itself once the cooldown is over, and the all-completed card.
#include <gtest/gtest.h>

#include "challenge_screens/ChallengeScreensFixture.h"
#include "challenges/ChallegeAllCompletedPopup.h"
#include "challenges/ChallengesButton.h"
#include "challenges/ChallengesDecreaseTimePopup.h"
#include "zq/ZQUserDefault.h"

namespace {

class ChallengesCooldownScreensTest : public ChallengeScreensTest {};

TEST_F(ChallengesCooldownScreensTest, ButtonLooksSwapTheirLabels) {
    auto* button = addToScene(ChallengesButton::create({300, 100}));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isRefreshScheduled());

    button->setState(CHALLENGES_BUTTON_STATE_COOLDOWN);
    ASSERT_NE(button->timeLabel(), nullptr);
    EXPECT_EQ(button->newChallengeLabel()->getString(), "CHALLENGE 1");
    button->setState(CHALLENGES_BUTTON_STATE_ACTIVE);
    EXPECT_EQ(button->timeLabel(), nullptr);
    button->setState(CHALLENGES_BUTTON_STATE_NOTHING_LEFT);
    EXPECT_EQ(button->newChallengeLabel(), nullptr);
    EXPECT_EQ(button->timeLabel()->getString(), ChallengesButton::kNothingLeftText);

    // Three cooldowns started: the fourth challenge is next.
    ZQUserDefault::getInstance()->setIntegerForKey("challenge_timers_count", 3);
    button->setState(CHALLENGES_BUTTON_STATE_ACTIVE);
    ASSERT_NE(button->newChallengeLabel(), nullptr);
    EXPECT_EQ(button->newChallengeLabel()->getString(), "CHALLENGE 4");

    button->setState(static_cast<CHALLENGES_BUTTON_STATE>(7));  // stored, nothing else changes
    EXPECT_EQ(button->getState(), 7);
    EXPECT_EQ(button->newChallengeLabel()->getString(), "CHALLENGE 4");

    button->removeFromParent();
    EXPECT_FALSE(button->isRefreshScheduled());
}

TEST_F(ChallengesCooldownScreensTest, CooldownPopupClosesOnceTheCooldownIsOver) {
    registerWorldTimer(Challenges::kChallengesTimerKey);
    setWorldTime(50'000);
    Challenges::set_reset_challenges_timer();  // the first cooldown: 300 s
    setVideoAvailable(false);
    auto* popup = open<ChallengesDecreaseTimePopup>(400);
    int closes = 0;
    popup->closeCallback = [&closes] { ++closes; };
    popup->animateOnEnter();
    EXPECT_EQ(popup->getTimeLabel()->getString(), "05:00");
    EXPECT_FALSE(popup->getVideoButton()->isActive());  // no video: the grey button refuses touches
    EXPECT_EQ(closes, 0);

    setVideoAvailable(true);
    popup->button_check();
    EXPECT_TRUE(popup->getVideoButton()->isActive());

    setWorldTime(50'301);
    popup->update_timer();
    EXPECT_EQ(closes, 1);
    setWorldTime(0);  // the clock not usable: closes too
    popup->update_timer();
    EXPECT_EQ(closes, 2);
    popup->closeCallback = nullptr;
    popup->update_timer();  // no call-back: nothing
}

TEST_F(ChallengesCooldownScreensTest, AllCompletedCardHasItsTextAndOk) {
    auto* popup = open<ChallegeAllCompletedPopup>(400);
    popup->animateOnEnter();
    ASSERT_NE(popup->getCard(), nullptr);
    ASSERT_NE(popup->getOkButton(), nullptr);
    run(0.5f);
    EXPECT_FLOAT_EQ(widthIn(popup->getCard()), 0.8f);
    EXPECT_NEAR(widthIn(popup->getOkButton()), 0.325f, 1e-3f);
    EXPECT_TRUE(popup->getTouchBlock());
}

}  // namespace
