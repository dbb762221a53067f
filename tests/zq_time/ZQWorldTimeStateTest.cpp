// What the cooldown screens ask the world clock: timer states, time left, validation, and the
// clock carried across a restart by the stored left-app pair.
#include <climits>

#include "TimeTestSupport.h"
#include "zq/ZQUserDefault.h"

using namespace zq_time_test;

TEST_F(WorldTimeTest, TimerStateTable) {
    registerWorldTimers();
    struct Case {
        const char* what;
        bool syncing;
        int worldTime;
        bool online;
        int start;  // 0: never ran
        timer_state expected;
    };
    const int duration = 300;
    // Time left is start + duration - world time: 900 + 300 - 1000 = 200 is running, and 700 + 300
    // - 1000 = 0 is already ready. A sync under way gives WAIT whatever the time left. World time
    // 0 means the clock is unknown, and the connection then decides between WAIT and NO_CLOCK.
    const Case cases[] = {
        {"time left", false, 1000, true, 900, TIMER_STATE_RUNNING},
        {"time left, offline", false, 1000, false, 900, TIMER_STATE_RUNNING},
        {"ran out", false, 1000, true, 500, TIMER_STATE_READY},
        {"ran out to the second", false, 1000, false, 700, TIMER_STATE_READY},
        {"syncing", true, 1000, true, 900, TIMER_STATE_WAIT},
        {"syncing, ran out", true, 1000, true, 500, TIMER_STATE_WAIT},
        {"no clock yet, online", false, 0, true, 900, TIMER_STATE_WAIT},
        {"no clock, offline", false, 0, false, 900, TIMER_STATE_NO_CLOCK},
        {"never ran, online", false, 1000, true, 0, TIMER_STATE_WAIT},
        {"never ran, offline, clock known", false, 1000, false, 0, TIMER_STATE_READY},
        {"never ran, offline, no clock", false, 0, false, 0, TIMER_STATE_NO_CLOCK},
    };
    for (const Case& c : cases) {
        // The clock, host and store are shared by the rows, so a row sets all four inputs again
        // and does not depend on the one before it.
        clock()->setIsSyncing(c.syncing);
        clock()->setTime(c.worldTime);
        host.online = c.online;
        // Written straight to the store because ZQTimers::start would record the current world
        // time, while the table needs starts in the past and the 0 of a timer that never ran.
        ZQUserDefault::getInstance()->setIntegerForKey("timer_gift_key", c.start);
        EXPECT_EQ(ZQWorldTime::get_timer_state("timer_gift_key", duration), c.expected) << c.what;
    }
}

TEST_F(WorldTimeTest, TimeLeftText) {
    registerWorldTimers();
    clock()->setTime(10'000);
    // Start and current time are equal, so the time left is the duration itself.
    ZQUserDefault::getInstance()->setIntegerForKey("timer_gift_key", 10'000);
    struct Case {
        int duration;
        const char* text;
    };
    // The hour appears from 3600 s on; 3599 s is still "59:59". Below zero the text is empty
    // although the integer form returns -1, so a caller can tell an expired timer from one at
    // exactly zero.
    for (const Case& c : {Case{3600, "01:00:00"}, Case{3599, "59:59"}, Case{0, "00:00"}, Case{-1, ""},
                          Case{28'800, "08:00:00"}}) {
        EXPECT_EQ(ZQWorldTime::get_time_left_str("timer_gift_key", c.duration), c.text) << c.duration;
        EXPECT_EQ(ZQWorldTime::get_time_left_int("timer_gift_key", c.duration), c.duration);
    }
    EXPECT_EQ(ZQWorldTime::get_time_left_str("challenges_timer_key", 3600), "00:00");  // never ran
}

TEST_F(WorldTimeTest, ValidationPassesOnlyAfterASync) {
    first.answerDate("Date", kGoodDate);

    // Online and not syncing: starts a sync and answers false.
    EXPECT_FALSE(ZQWorldTime::passed_timer_validation("timer_gift_key", 300, true));
    // The flag is up before any frame has run, which is what lets the next call see that a sync is
    // already under way.
    EXPECT_TRUE(clock()->getIsSyncing());
    // While that sync is under way no second one starts.
    EXPECT_FALSE(ZQWorldTime::passed_timer_validation("timer_gift_key", 300, true));
    ASSERT_TRUE(waitForSync());
    EXPECT_EQ(first.hits(), 1);
    EXPECT_TRUE(boxes.empty());

    // Synced: true at once, without a request.
    host.online = false;
    // Offline on purpose: true must come from the sync already made, as no new one could start.
    // The warning flag is set as well, and still no box may appear.
    EXPECT_TRUE(ZQWorldTime::passed_timer_validation("timer_gift_key", 300, true));
    settle();
    EXPECT_EQ(first.hits(), 1);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(WorldTimeTest, ValidationOfflineWarnsOnlyWhenAsked) {
    host.online = false;
    EXPECT_FALSE(ZQWorldTime::passed_timer_validation("timer_gift_key", 300, false));
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(ZQWorldTime::passed_timer_validation("timer_gift_key", 300, true));
    // The fixture joins title and text with "|". One entry in total shows that the silent call
    // before it added none.
    EXPECT_EQ(boxes, std::vector<std::string>{"Warning|Please check your\ninternet connection"});
    settle();
    EXPECT_EQ(first.hits(), 0);  // offline validation starts no sync
}

TEST_F(WorldTimeTest, RestartResumesFromTheStoredLeftAppPair) {
    setUrls(kNoServerUrl, kNoServerUrl);  // no answer in this test
    host.online = false;
    registerWorldTimers();
    clock()->setTime(50'000);
    ZQTimers::start("timer_gift_key");
    clock()->setTime(50'060);
    // Stores the pair of device time and world time, 50060, from which the next process works out
    // how long the game was away.
    clock()->application_become_not_active();

    restart();
    freshProcess();
    // Registration is not kept across processes. Without it the stored start, a world second,
    // would be measured against the device clock.
    registerWorldTimers();
    deviceNow += 100;
    clock()->init();
    // 50060 + 100 s away = 50160. The timer began at 50000, so 300 - 160 = 140 s are left, shown
    // as 02:20.
    EXPECT_EQ(clock()->get_time(), 50'160);
    EXPECT_EQ(ZQWorldTime::get_time_left_int("timer_gift_key", 300), 140);
    EXPECT_EQ(ZQWorldTime::get_timer_state("timer_gift_key", 300), TIMER_STATE_RUNNING);
    EXPECT_EQ(ZQWorldTime::get_time_left_str("timer_gift_key", 300), "02:20");
    // Ten frames of 0.1 s: the resumed clock goes on counting game time without a server.
    play(1.0f);
    EXPECT_EQ(clock()->get_time(), 50'161);
}

TEST_F(WorldTimeTest, StoredLeftAppPairIsUsedOnlyWhenItHoldsAWorldTimeInThePast) {
    setUrls(kNoServerUrl, kNoServerUrl);
    struct Case {
        int local;
        int world;
        int expectedTime;
    };
    // A pair counts when the device time is set and in the past and the world time is not 0.
    // Leaving at or after the current device second gives no usable gap. In the last row INT_MAX -
    // 50 + 100 would not fit an int, so the clock stays at 0.
    for (const Case& c : {Case{0, 5000, 0}, Case{deviceNow, 5000, 0}, Case{deviceNow + 10, 5000, 0},
                          Case{deviceNow - 100, 5000, 5100},
                          Case{deviceNow - 100, 0, 0},  // left before any world time was known
                          Case{deviceNow - 100, INT_MAX - 50, 0}}) {
        // The clock is a singleton; without this, a time resumed by one row would still be there
        // in the next.
        freshProcess();
        ZQUserDefault::getInstance()->setIntegerForKey(ZQWorldTime::kLocalLeftAppKey, c.local);
        ZQUserDefault::getInstance()->setIntegerForKey(ZQWorldTime::kWorldLeftAppKey, c.world);
        clock()->init();
        EXPECT_EQ(clock()->get_time(), c.expectedTime) << "left at " << c.local;
    }
}

TEST_F(WorldTimeTest, BecomingActiveCatchesUpAShortGapAndSyncsAfterALongOne) {
    first.answerDate("Date", kGoodDate);
    clock()->setTime(1000);
    // Sets the device second from which the gap is measured when the game becomes active.
    clock()->setTime_local(deviceNow);
    // 59 s is still a short gap and is simply added, 1000 + 59 = 1059; at 60 s the clock asks the
    // server instead.
    deviceNow += 59;
    clock()->application_become_active();
    EXPECT_EQ(clock()->get_time(), 1059);
    settle();
    EXPECT_EQ(first.hits(), 0);

    clock()->setTime_local(deviceNow);
    deviceNow += 60;
    clock()->application_become_active();
    ASSERT_TRUE(waitForSync());
    // The server's second replaces the clock. Adding the gap would have given 1059 + 60 = 1119.
    EXPECT_EQ(clock()->get_time(), kGoodSeconds);
}
