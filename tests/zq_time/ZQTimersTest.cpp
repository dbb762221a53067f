/*
 * Checks how a timer's start is stored and how the time left follows from it and the current
 * clock. A timer registered by name counts against the world clock, and other timers count against
 * the device clock that the fixture controls. The start outlives the singletons, so the tests
 * recreate them to imitate a new process. World timers must be registered, and the world time set,
 * before they are started.
 */
#include "zq/ZQTimers.h"

#include "TimeTestSupport.h"
#include "zq/ZQUserDefault.h"

using zq_time_test::WorldTimeTest;

TEST(ZQTimersFormat, TimeStringInEveryLayout) {
    struct Case {
        int secs;
        int format;
        const char* text;
    };
    // 3725 s is 1 h 2 min 5 s: format 1 drops the hour, while format 4 folds it into the minutes,
    // 60 + 2 = 62. Hours do not wrap at a day, so 90061 s gives 25. A format outside 0 to 4 gives
    // an empty string.
    const Case cases[] = {
        {3725, 0, "01:02:05"}, {3725, 1, "02:05"},    {3725, 3, "05"},     {3725, 4, "62:05"},
        {125, 2, "02:05:00"},  {0, 0, "00:00:00"},    {59, 1, "00:59"},    {3600, 1, "00:00"},
        {3600, 0, "01:00:00"}, {90061, 0, "25:01:01"}, {90061, 4, "1501:01"}, {3725, 5, ""},
        {3725, -1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZQTimers::getTimeString(c.secs, static_cast<time_format>(c.format)), c.text)
            << c.secs << " s in format " << c.format;
}

TEST_F(WorldTimeTest, TimerNeverStartedHasNoTimeLeft) {
    EXPECT_EQ(ZQTimers::getTimeStart("timer_gift_key"), 0);
    EXPECT_FALSE(ZQTimers::timerExist("timer_gift_key"));
    EXPECT_EQ(ZQTimers::getTimeLeft("timer_gift_key", 300), 0);
    EXPECT_EQ(ZQTimers::getTimeLeft("timer_gift_key", 300, TIME_FORMAT_MM_SS), "00:00");
}

TEST_F(WorldTimeTest, LocalTimerFollowsTheDeviceClockAndSurvivesARestart) {
    ZQTimers::start("timer_starmultiplier");
    EXPECT_EQ(ZQTimers::getTimeStart("timer_starmultiplier"), deviceNow);

    restart();
    // Drops the singletons, so the start can come only from the store. 100 s later, 600 - 100 =
    // 500 s are left, which is 08:20.
    freshProcess();
    deviceNow += 100;
    EXPECT_EQ(ZQTimers::getTimeLeft("timer_starmultiplier", 600), 500);
    EXPECT_EQ(ZQTimers::getTimeLeft("timer_starmultiplier", 600, TIME_FORMAT_MM_SS), "08:20");
    // Kept enciphered, never under its plain name.
    EXPECT_FALSE(engine::UserDefault::getInstance().hasKey("timer_starmultiplier"));

    ZQTimers::stop("timer_starmultiplier");
    EXPECT_FALSE(ZQTimers::timerExist("timer_starmultiplier"));
}

TEST_F(WorldTimeTest, WorldTimerIgnoresTheDeviceClock) {
    registerWorldTimers();
    EXPECT_TRUE(ZQTimers::getInstance()->is_timer_world("timer_gift_key"));
    EXPECT_FALSE(ZQTimers::getInstance()->is_timer_world("Timer_gift_key"));

    clock()->setTime(50'000);
    ZQTimers::start("timer_gift_key");
    EXPECT_EQ(ZQTimers::getTimeStart("timer_gift_key"), 50'000);

    clock()->setTime(50'010);
    // The list is built once before the loop, so assigning deviceNow inside it does not shift the
    // later values. The time left stays 300 - (50010 - 50000) = 290.
    for (int device : {0, deviceNow, deviceNow + 86'400, deviceNow - 86'400}) {
        deviceNow = device;
        EXPECT_EQ(ZQTimers::getTimeLeft("timer_gift_key", 300), 290) << "device clock " << device;
    }
}

TEST_F(WorldTimeTest, WorldTimerStartedWithoutWorldTimeDoesNotRun) {
    registerWorldTimers();
    ZQTimers::start("challenges_timer_key");
    EXPECT_FALSE(ZQTimers::timerExist("challenges_timer_key"));
    EXPECT_TRUE(ZQWorldTime::timer_was_not_lauched("challenges_timer_key"));
}

TEST_F(WorldTimeTest, IncreaseTimeMovesTheStart) {
    registerWorldTimers();
    clock()->setTime(10'000);
    ZQTimers::start("challenges_timer_key");
    // The offset is added to the start: 10000 - 1200 = 8800, so 1200 s of the 3600 have already
    // passed.
    ZQTimers::increaseTime("challenges_timer_key", -1200);
    EXPECT_EQ(ZQTimers::getTimeLeft("challenges_timer_key", 3600), 2400);

    // On a timer that is not running the bare offset is stored: far in the past.
    ZQTimers::increaseTime("BallMissionTimerKey", -1200);
    // A missing start reads as 0, and 0 - 1200 is stored. Time left is not clamped at zero: 3600 -
    // (10000 + 1200) = -7600.
    EXPECT_EQ(ZQTimers::getTimeStart("BallMissionTimerKey"), -1200);
    EXPECT_LT(ZQTimers::getTimeLeft("BallMissionTimerKey", 3600), -1000);
}
