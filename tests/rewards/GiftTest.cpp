// The free gift's index and its cooldown on the world clock.
#include <climits>

#include "RewardsFixture.h"
#include "rewards/Gift.h"
#include "zq/ZQUserDefault.h"

using GiftTest = RewardsTest;

TEST_F(GiftTest, CooldownByGiftIndex) {
    struct Case {
        int index;
        int cooldown;
    };
    for (const Case& c : {Case{0, 300}, Case{1, 1800}, Case{2, 7200}, Case{3, 28800}, Case{1000, 28800},
                          Case{-1, 28800}, Case{INT_MIN, 28800}, Case{INT_MAX, 28800}}) {
        EXPECT_EQ(Gift::get_gift_cooldown(c.index), c.cooldown) << c.index;
        ZQUserDefault::getInstance()->setIntegerForKey("timer_gift_count", c.index);
        EXPECT_EQ(Gift::get_gift_index(), c.index);
        EXPECT_EQ(Gift::get_gift_cooldown(), c.cooldown) << c.index;
    }
}

TEST_F(GiftTest, CountingAGiftRestartsItsTimerOnWorldTime) {
    registerWorldTimer(Gift::kTimerKey);
    ZQTimers::setDeviceClock([] { return 100; });  // far from the world time: must not be used
    EXPECT_EQ(Gift::get_gift_index(), 0);  // a fresh install

    // The first gift, ready 300 s after the timer's first start.
    setWorldTime(50'000);
    ZQTimers::start(Gift::kTimerKey);
    setWorldTime(50'299);
    EXPECT_EQ(ZQWorldTime::get_timer_state(Gift::kTimerKey, Gift::get_gift_cooldown()), TIMER_STATE_RUNNING);
    setWorldTime(50'300);
    EXPECT_EQ(ZQWorldTime::get_timer_state(Gift::kTimerKey, Gift::get_gift_cooldown()), TIMER_STATE_READY);

    // Its first hit counts it: the timer starts now, then the index grows.
    setWorldTime(60'000);
    Gift::set_reset_gift_timer();
    EXPECT_EQ(ZQTimers::getTimeStart(Gift::kTimerKey), 60'000);
    EXPECT_EQ(Gift::get_gift_index(), 1);
    EXPECT_EQ(ZQWorldTime::get_time_left_int(Gift::kTimerKey, Gift::get_gift_cooldown()), 1800);
    setWorldTime(61'799);
    EXPECT_EQ(ZQWorldTime::get_timer_state(Gift::kTimerKey, Gift::get_gift_cooldown()), TIMER_STATE_RUNNING);
    setWorldTime(61'800);
    EXPECT_EQ(ZQWorldTime::get_timer_state(Gift::kTimerKey, Gift::get_gift_cooldown()), TIMER_STATE_READY);

    // Both survive a restart; later gifts wait 7200 s, then 28800 s each.
    restart();
    freshProcess();
    EXPECT_EQ(Gift::get_gift_index(), 1);
    registerWorldTimer(Gift::kTimerKey);
    setWorldTime(70'000);
    Gift::set_reset_gift_timer();
    EXPECT_EQ(Gift::get_gift_cooldown(), 7200);
    Gift::set_reset_gift_timer();
    Gift::set_reset_gift_timer();
    EXPECT_EQ(Gift::get_gift_index(), 4);
    EXPECT_EQ(ZQWorldTime::get_time_left_int(Gift::kTimerKey, Gift::get_gift_cooldown()), 28800);
}

TEST_F(GiftTest, IndexAtEitherEndOfItsRange) {
    // A stored index that is already the largest stays there instead of wrapping to negative.
    ZQUserDefault::getInstance()->setIntegerForKey(Gift::kCountKey, INT_MAX);
    Gift::set_reset_gift_timer();
    EXPECT_EQ(Gift::get_gift_index(), INT_MAX);
    // A negative one counts on like any number.
    ZQUserDefault::getInstance()->setIntegerForKey(Gift::kCountKey, -1);
    Gift::set_reset_gift_timer();
    EXPECT_EQ(Gift::get_gift_index(), 0);
}
