// The HUD countdown over simulated frames: display, blink and ticks, the single end, pause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "challenges/ChallengeHeaderTimer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Label.h"
#include "widgets/WidgetFixture.h"

namespace {

// Drives one countdown placed in a scene, either by calling updateTime directly, where each call
// counts one hundredth of a second although it passes 0, or by stepping the director in simulated
// frames. Sounds are recorded by name and ends by the callback, so a test can tell one end from
// two.
class CountdownTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ChallengeHeaderTimer::setSoundPlayer([this](const std::string& name) { sounds.push_back(name); });
        timer = ChallengeHeaderTimer::create({160, 30});
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a null
        // timer.
        ASSERT_NE(timer, nullptr);
        scene->addChild(timer);
    }
    void TearDown() override {
        // The player captures this fixture, so it is removed before the fixture goes away.
        ChallengeHeaderTimer::setSoundPlayer(nullptr);
        WidgetTest::TearDown();
    }
    std::string shown() const {
        return timer->getSecondsLabel()->getString() + ":" + timer->getHundredthsLabel()->getString();
    }
    // Steps the scene directly by `dt` per frame.
    void run(float seconds, float dt) {
        // Adding 0.5 rounds to the nearest frame, so 0.3 s is 9 frames at 30 fps and 43 at 144.
        const int n = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < n; ++i) director().step(dt);
    }
    int count(const std::string& name) const {
        int n = 0;
        for (const auto& s : sounds) n += s == name;
        return n;
    }

    ChallengeHeaderTimer* timer = nullptr;
    std::vector<std::string> sounds;
    int ends = 0;
};

// An update shows the time left before it takes its hundredth: update k of a 5 s run shows 500 -
// (k - 1). The 1st gives 500, the 201st gives 300, and the end needs a 501st.
TEST_F(CountdownTest, UpdatesShowFullTimeThenThreeSecondsThenZero) {
    timer->startTimer([this] { ++ends; }, 5);
    timer->updateTime(0);
    EXPECT_EQ(shown(), "05:00");
    for (int i = 2; i <= 200; ++i) timer->updateTime(0);
    EXPECT_FALSE(timer->isBlinking());
    timer->updateTime(0);  // the 201st
    EXPECT_EQ(shown(), "03:00");
    EXPECT_TRUE(timer->isBlinking());
    EXPECT_NE(timer->getSecondsLabel()->getActionByTag(ChallengeHeaderTimer::BLINK_TAG), nullptr);
    EXPECT_NE(timer->getActionByTag(ChallengeHeaderTimer::TICK_TAG), nullptr);
    // After the 500th update one hundredth has just been shown, so neither the end nor its buzz
    // may have come.
    for (int i = 202; i <= 500; ++i) timer->updateTime(0);
    EXPECT_FALSE(timer->isEnded());
    EXPECT_EQ(count("timer_buzz"), 0);
    timer->updateTime(0);  // the 501st
    EXPECT_EQ(shown(), "00:00");
    EXPECT_TRUE(timer->isEnded());
    EXPECT_TRUE(timer->isRunning()) << "running stays set after the end";
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(count("timer_buzz"), 1);
    EXPECT_EQ(timer->getActionByTag(ChallengeHeaderTimer::TICK_TAG), nullptr) << "the end stops the ticks";
    // The blink can be cut off at any opacity; the end has to leave the digits fully opaque.
    EXPECT_EQ(timer->getSecondsLabel()->getOpacity(), 255);
}

class CountdownRateTest : public CountdownTest, public ::testing::WithParamInterface<int> {};

// The checks sit about 0.05 s or more from the 2 s and 5 s marks, because frames of 1/30 s cannot
// land on them exactly.
TEST_P(CountdownRateTest, EndsOnceAfterExactlyItsTimeAtAnyFrameRate) {
    const float dt = 1.0f / GetParam();
    timer->startTimer([this] { ++ends; }, 5);
    run(1.9f, dt);
    EXPECT_FALSE(timer->isBlinking());
    run(0.3f, dt);  // past 2.0 s, 03:00 shows
    EXPECT_TRUE(timer->isBlinking());
    run(0.5f, dt);
    EXPECT_GE(count("timer_1"), 1) << "the ticks play while blinking";
    EXPECT_GE(count("timer_2"), 1);
    run(2.25f, dt);  // 4.95 s
    EXPECT_FALSE(timer->isEnded());
    run(0.1f, dt);  // 5.05 s: the 501st update is due
    EXPECT_TRUE(timer->isEnded());
    EXPECT_EQ(shown(), "00:00");
    run(1.0f, dt);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(count("timer_buzz"), 1);
    // The total takes in every sound name, so any tick or second buzz in the next second would
    // show.
    const size_t ticks = sounds.size();
    run(1.0f, dt);
    EXPECT_EQ(sounds.size(), ticks) << "no tick after the end";
}

INSTANTIATE_TEST_SUITE_P(FrameRates, CountdownRateTest, ::testing::Values(30, 60, 144),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "fps"; });

TEST_F(CountdownTest, StartWhileRunningOrEndedChangesNothing) {
    int other = 0;
    timer->startTimer([this] { ++ends; }, 1);
    timer->startTimer([&] { ++other; }, 9);
    // One second takes 100 + 1 updates; had the second start replaced the first, 901 would be
    // needed.
    for (int i = 0; i < 101; ++i) timer->updateTime(0);
    EXPECT_TRUE(timer->isEnded());
    EXPECT_EQ(ends, 1);
    timer->startTimer([&] { ++other; }, 9);
    EXPECT_TRUE(timer->isEnded()) << "a start after the end needs stopTimer first";
    EXPECT_EQ(other, 0);
    // Stopping clears both the running and the ended state, which lets the next start through.
    timer->stopTimer();
    EXPECT_FALSE(timer->isRunning());
    EXPECT_FALSE(timer->isEnded());
    timer->startTimer([&] { ++other; }, 0);
    timer->updateTime(0);
    EXPECT_EQ(other, 1);
}

// Zero is already under the three-second mark where blinking begins, so the update that ends the
// run must leave neither the blink nor the tick action behind.
TEST_F(CountdownTest, ZeroSecondsEndsOnFirstUpdateWithoutBlinkLeft) {
    timer->startTimer([this] { ++ends; }, 0);
    timer->updateTime(0);
    EXPECT_EQ(shown(), "00:00");
    EXPECT_TRUE(timer->isEnded());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(count("timer_buzz"), 1);
    EXPECT_EQ(timer->getSecondsLabel()->getActionByTag(ChallengeHeaderTimer::BLINK_TAG), nullptr);
    EXPECT_EQ(timer->getActionByTag(ChallengeHeaderTimer::TICK_TAG), nullptr);
}

TEST_F(CountdownTest, PauseKeepsTimeLeftAndResumeAfterEndDoesNothing) {
    timer->startTimer([this] { ++ends; }, 2);
    run(0.5f, 1.0f / 60);
    timer->pauseTimer();
    const int left = timer->getRemaining();
    // The pause outlasts the whole 2 s countdown, so a timer that kept counting would have ended
    // here.
    run(3.0f, 1.0f / 60);
    EXPECT_EQ(timer->getRemaining(), left);
    EXPECT_FALSE(timer->isEnded());
    timer->resumeTimer();
    // With the 0.5 s before the pause this makes 2.1 s, just past the 201 updates a 2 s run needs.
    run(1.6f, 1.0f / 60);
    EXPECT_TRUE(timer->isEnded()) << "2 s of counting in all";
    EXPECT_EQ(ends, 1);
    timer->pauseTimer();
    timer->resumeTimer();
    EXPECT_TRUE(timer->isPaused()) << "a resume after the end leaves it paused";
}

TEST_F(CountdownTest, SetTimeShowsWholeSeconds) {
    timer->setTime(12);
    EXPECT_EQ(shown(), "12:00");
    timer->setTime(5);
    EXPECT_EQ(shown(), "05:00");
    // The time left is held in hundredths, 5 × 100, and is set without starting the countdown.
    EXPECT_EQ(timer->getRemaining(), 500);
    EXPECT_FALSE(timer->isRunning());
}

}  // namespace
