// The new-ball challenge button: open, cooldown and finished looks on a fake world clock.
#include <gtest/gtest.h>

#include "challenges/Challenges.h"
#include "challenges/NewBallChallengeButton.h"
#include "engine/core/Action.h"
#include "shop_screens/ShopScreensFixture.h"

namespace {
constexpr int kNow = 1'000'000;
}

// Puts a button in a scene whose world clock stands still until a test moves it. Completed
// challenges and started cooldowns are set up before addButton(), and the looks...() helpers then
// test one complete state each, so a button caught between two states matches none of them.
class NewBallChallengeButtonTest : public ShopScreensTest {
protected:
    void SetUp() override {
        ShopScreensTest::SetUp();
        registerWorldTimer(Challenges::kChallengesTimerKey);
        ZQTimers::setDeviceClock([] { return 100; });  // far from the world time: must not be used
        setWorldTime(kNow);
    }
    void TearDown() override {
        // The clock override is static and outlives the fixture, so it is removed to keep the
        // fixed 100 seconds out of later tests.
        ZQTimers::setDeviceClock(nullptr);
        ShopScreensTest::TearDown();
    }
    static void completeChallenges(int n) { Challenges::add_current_challenge_index(n, CHALLENGE_NEW_BALL); }
    // `count` new-ball cooldowns started, the last one `ago` seconds before now.
    static void startCooldowns(int count, int ago) {
        // The clock goes back for the start and then returns to now, which leaves a cooldown
        // already `ago` seconds old. Starting several in a row matters because the number started
        // so far decides how long the last one is.
        setWorldTime(kNow - ago);
        for (int i = 0; i < count; ++i) Challenges::set_reset_challenges_timer();
        setWorldTime(kNow);
    }
    NewBallChallengeButton* addButton() {
        NewBallChallengeButton* button = NewBallChallengeButton::createButton();
        EXPECT_NE(button, nullptr);
        // Scales the button to nine tenths of the 540-point scene width, whatever the size of its
        // picture.
        button->setScale(0.9f * 540 / button->getContentSize().width);
        button->setPosition(270, 480);
        return addToScene(button);
    }
    static bool looksOpen(NewBallChallengeButton* b) {
        // The tick must be off as well: an open button has nothing to count down.
        return b->isActive() && shows(b->getIcon(), NewBallChallengeButton::kActiveIcon) && !b->getTimeLabel() &&
               b->getTitle()->getString() == NewBallChallengeButton::kTitleText && !b->isTimerScheduled();
    }
    static bool looksCoolingDown(NewBallChallengeButton* b) {
        ZQButton* video = b->getDecreaseTimeButton();
        // The button itself takes no taps while cooling down, but the video button inside it does,
        // so the two active flags are checked as opposites.
        return !b->isActive() && shows(b->getIcon(), NewBallChallengeButton::kInactiveIcon) && b->getTimeLabel() &&
               video->isVisible() && video->isActive() && b->isTimerScheduled();
    }
    static bool looksFinished(NewBallChallengeButton* b) {
        return !b->isActive() && shows(b->getIcon(), NewBallChallengeButton::kFinishedIcon) &&
               b->getTitle()->getString() == NewBallChallengeButton::kFinishedText && !b->getTimeLabel();
    }
    // The cooldown title at its full 0.62 of the button's height, and no two of title, progress
    // ring, clock, time left and video disc on top of each other.
    static void expectCooldownLaidOut(NewBallChallengeButton* b) {
        const float h = b->getContentSprite()->getContentSize().height;
        EXPECT_NEAR(b->getTitle()->getBoundingBox().size.height, 0.62f * h, 0.01f * h);
        const struct {
            const char* name;
            engine::Rect box;
        } parts[] = {{"title", b->getTitle()->getBoundingBox()},
                     {"progress", b->getProgress()->getBoundingBox()},
                     {"clock", b->getTimer()->getBoundingBox()},
                     {"time", b->getTimeLabel()->getBoundingBox()},
                     {"video", b->getDecreaseTimeButton()->getBoundingBox()}};
        for (const auto& p : parts) {
            // The parts are placed in the content sprite's space, so 0 and h are its lower and
            // upper edges.
            EXPECT_GE(p.box.getMinY(), 0) << p.name;
            EXPECT_LE(p.box.getMaxY(), h) << p.name;
            for (const auto& q : parts) {
                // Comparing addresses within the array takes each pair once and never sets a part
                // against itself: five parts give ten pairs.
                if (&p < &q) {
                    EXPECT_FALSE(p.box.intersectsRect(q.box)) << p.name << " and " << q.name;
                }
            }
        }
    }
    static std::string progressText(NewBallChallengeButton* b) {
        for (engine::Node* child : b->getProgress()->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child)) return label->getString();
        // A ring without a label gives an empty text, so the caller's comparison fails with a
        // readable message.
        return {};
    }
};

TEST_F(NewBallChallengeButtonTest, OpenWhileNoCooldownRunsWhateverTheClock) {
    // One short of the 18 that finish the challenge: 17 of 18 is 94.4 percent, shown as 94.
    completeChallenges(17);
    NewBallChallengeButton* button = addButton();
    EXPECT_TRUE(looksOpen(button));
    EXPECT_EQ(button->getPercent(), 94);
    EXPECT_EQ(progressText(button), "94%");
    int taps = 0;
    button->setVoidTouchDownCallback([&] { ++taps; });
    tapOn(button);
    EXPECT_EQ(taps, 1);

    setWorldTime(0);  // no world time yet: the list's tap checks the clock itself
    // The clock alone does not redraw the button, and an open one has no tick running, so the
    // refresh is called by hand.
    button->refresh_button();
    EXPECT_TRUE(looksOpen(button));
}

TEST_F(NewBallChallengeButtonTest, AllCompletedIsFinishedEvenDuringACooldown) {
    completeChallenges(18);
    // A cooldown with nearly all of its time left, so a button that looked at the timer first
    // would show the wrong state.
    startCooldowns(2, 10);
    NewBallChallengeButton* button = addButton();
    EXPECT_TRUE(looksFinished(button));
    EXPECT_EQ(button->getPercent(), 100);
    int taps = 0;
    button->setVoidTouchDownCallback([&] { ++taps; });
    tapOn(button);
    // The callback is set but must stay silent, because a finished button is not active.
    EXPECT_EQ(taps, 0);
}

// One cooldown length with the text expected at its start and one second later. The hour-long case
// also covers the change of format from three fields to two.
struct CooldownCase {
    int cooldowns;  // started so far
    const char* leftAtStart;
    const char* leftAfterASecond;
};

class NewBallCooldownTest : public NewBallChallengeButtonTest, public ::testing::WithParamInterface<CooldownCase> {};

TEST_P(NewBallCooldownTest, CountsTheCooldownDownOnceASecondThenOpens) {
    const CooldownCase c = GetParam();
    // Kept below 18 completions, as the finished look would otherwise win over the cooldown.
    completeChallenges(c.cooldowns);
    startCooldowns(c.cooldowns, 0);
    NewBallChallengeButton* button = addButton();
    EXPECT_TRUE(looksCoolingDown(button));
    EXPECT_EQ(text(button->getTimeLabel()), c.leftAtStart);
    expectCooldownLaidOut(button);

    setWorldTime(kNow + 1);
    // The world clock and the frame time are separate: the clock decides which time is shown, and
    // running just over a second lets the button's tick come round to read it.
    run(1.02f);
    EXPECT_EQ(text(button->getTimeLabel()), c.leftAfterASecond);

    // Exactly the full duration after the start, so no time is left and the border case itself has
    // to open the button.
    setWorldTime(kNow + Challenges::get_challenges_timer_duration());
    run(1.02f);
    EXPECT_TRUE(looksOpen(button));
    EXPECT_FALSE(button->getDecreaseTimeButton()->isVisible());
}

// The length steps from 5 minutes to 30 and then to an hour, where it stays: the seventh cooldown
// is as long as the third.
INSTANTIATE_TEST_SUITE_P(ByCooldownCount, NewBallCooldownTest,
                         ::testing::Values(CooldownCase{1, "05:00", "04:59"}, CooldownCase{2, "30:00", "29:59"},
                                           CooldownCase{3, "01:00:00", "59:59"}, CooldownCase{7, "01:00:00", "59:59"}),
                         [](const auto& info) { return "after" + std::to_string(info.param.cooldowns); });

TEST_F(NewBallChallengeButtonTest, AVideoCutThatEndsTheCooldownOpensAtTheNextTick) {
    completeChallenges(3);
    // The third cooldown lasts 3600 seconds and began 2600 ago, which leaves 1000 seconds, or
    // 16:40.
    startCooldowns(3, 3600 - 1000);
    NewBallChallengeButton* button = addButton();
    int asked = 0;
    button->decreaseTimerCallback = [&] { ++asked; };
    EXPECT_EQ(text(button->getTimeLabel()), "16:40");
    tapOn(button->getDecreaseTimeButton());
    EXPECT_EQ(asked, 1) << "the video button is a button of its own";

    // A cut takes 20 minutes off a third cooldown. That is 1200 seconds, more than the 1000 left,
    // so the cooldown ends.
    Challenges::cut_challenges_timer();  // the scene's reward
    button->decrease_time_animation();
    EXPECT_EQ(text(button->getTimeLabel()), "") << "no time left";
    // The animation merely empties the label; the change to the open look is left to the next
    // tick.
    run(1.02f);
    EXPECT_TRUE(looksOpen(button));
    EXPECT_FALSE(button->getDecreaseTimeButton()->isVisible());
    EXPECT_FALSE(button->getDecreaseTimeButton()->isActive());
}

TEST_F(NewBallChallengeButtonTest, ACutThatLeavesTimeBlinksTheNewTimeLeft) {
    completeChallenges(3);
    startCooldowns(3, 0);
    NewBallChallengeButton* button = addButton();
    // From the full hour the cut leaves 3600 - 1200 = 2400 seconds, shown as 40:00.
    Challenges::cut_challenges_timer();
    button->decrease_time_animation();
    EXPECT_EQ(text(button->getTimeLabel()), "40:00");
    run(0.45f);
    EXPECT_NE(button->getTimeLabel()->getColor(), (engine::Color3B{255, 255, 255})) << "blinking";
    // Brings the total to 1.05 seconds, by which time the blink must be over and the label white
    // again.
    run(0.6f);
    EXPECT_EQ(button->getTimeLabel()->getColor(), (engine::Color3B{255, 255, 255}));
    EXPECT_TRUE(looksCoolingDown(button));
}

TEST_F(NewBallChallengeButtonTest, VideoButtonPopsInOnceWhileAVideoIsAvailable) {
    completeChallenges(1);
    startCooldowns(1, 0);
    setVideoAvailable(true);
    NewBallChallengeButton* button = addButton();
    ZQButton* video = button->getDecreaseTimeButton();
    // Read before any frame has run, while neither the pop-in nor the pulse has changed the scale.
    // The later checks are measured against it.
    const float rest = video->getScale();
    EXPECT_TRUE(shows(video->getContentSprite(), NewBallChallengeButton::kVideoPicture));
    const engine::Action* popIn = video->getActionByTag(NewBallChallengeButton::kVideoActionTag);
    ASSERT_NE(popIn, nullptr);
    button->refresh_video_button_sprite();
    // The same action object shows that a refresh leaves a running pop-in alone; restarting on
    // each refresh would keep it from finishing.
    EXPECT_EQ(video->getActionByTag(NewBallChallengeButton::kVideoActionTag), popIn) << "not restarted";

    run(0.65f);
    // Pop-in and pulse share one tag, so looking up the tag finds whichever is running and one
    // stop covers both.
    const engine::Action* pulse = video->getActionByTag(NewBallChallengeButton::kVideoActionTag);
    ASSERT_NE(pulse, nullptr);
    EXPECT_NE(pulse, popIn) << "the idle pulse follows the pop-in";
    run(0.6f);
    EXPECT_NEAR(video->getScale(), 1.075f * rest, 0.01f * rest);

    setVideoAvailable(false);
    button->refresh_video_button_sprite();
    EXPECT_TRUE(shows(video->getContentSprite(), NewBallChallengeButton::kVideoGreyPicture));
    EXPECT_EQ(video->getActionByTag(NewBallChallengeButton::kVideoActionTag), nullptr);
    // Stopping an action leaves the scale where it was, here near the top of the pulse, so the
    // button has to set its resting scale again.
    EXPECT_FLOAT_EQ(video->getScale(), rest);
}

TEST_F(NewBallChallengeButtonTest, LeavingTheSceneStopsTheTick) {
    completeChallenges(1);
    startCooldowns(1, 0);
    NewBallChallengeButton* button = addButton();
    // Removal from the parent drops the scene's reference. This extra one keeps the button alive
    // for the check after it, and release() gives it back.
    button->retain();
    ASSERT_TRUE(button->isTimerScheduled());
    button->removeFromParent();
    EXPECT_FALSE(button->isTimerScheduled());
    button->release();
}
