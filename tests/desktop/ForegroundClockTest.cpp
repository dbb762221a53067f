// The window going to the background and back drives the game's hooks, and the world clock, whose
// tick stands still with the director, catches up on the time away (or syncs again after a long
// absence), so cooldowns run on world time.
#include <gtest/gtest.h>
#include <SDL.h>

#include <string>

#include "app/GameApplication.h"
#include "desktop/Lifecycle.h"
#include "desktop/WindowInput.h"
#include "engine/core/Director.h"
#include "rewards/Gift.h"
#include "zq/GameFixture.h"
#include "zq/ZQTimers.h"
#include "zq/ZQUserDefault.h"
#include "zq/ZQWorldTime.h"
#include "zq/ZQWorldTimeRequest.h"

namespace {

constexpr int kWorldStart = 1'672'733'350;
constexpr int kDeviceStart = 1'000'000;
constexpr int kGiftCooldown = 300;  // the first gift

SDL_Event windowEvent(Uint8 kind) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = kind;
    return e;
}

class ForegroundClockTest : public GameStoreTest {
protected:
    void SetUp() override {
        GameStoreTest::SetUp();
        director().setVisibleSize({540, 960});
        for (const char* key : ZQWorldTimeRequest::kUrlSettingKeys)  // a new sync fails at once, on the loopback
            engine::UserDefault::getInstance().setStringForKey(key, "http://127.0.0.1:1/");
        ZQTimers::setDeviceClock([this] { return device; });
        createGameApplication();
        // A good sync at world second kWorldStart starts the gift's cooldown.
        ZQTimers::getInstance()->set_timer_sync_world(Gift::kTimerKey);
        ZQUserDefault::getInstance()->setIntegerForKey(Gift::kCountKey, 0);
        ZQWorldTime::getInstance()->didReceiveDataFrom(nullptr, kWorldStart, {"03", "1", "2023", "8"});
    }
    void TearDown() override {
        director().reset();
        ZQWorldTime::destroyInstance();
        ZQTimers::destroyInstance();
        ZQTimers::setDeviceClock(nullptr);
        GameStoreTest::TearDown();
    }
    static engine::Director& director() { return engine::Director::getInstance(); }
    // Seconds of frames at 60 a second, the device clock moving with them.
    void play(int seconds) {
        for (int s = 0; s < seconds; ++s) {
            ++device;
            for (int f = 0; f < 60; ++f) director().step(1.0f / 60);
        }
        director().step(1.0f / 60);  // the tick of the last second
    }
    static int worldTime() { return ZQWorldTime::getInstance()->getTime(); }
    static int giftLeft() { return ZQWorldTime::get_time_left_int(Gift::kTimerKey, kGiftCooldown); }

    int device = kDeviceStart;
    desktop::Lifecycle lifecycle;
    desktop::WindowInput input{lifecycle, [](float x, float y, engine::Vec2& w) {
                                   w = {x, y};
                                   return true;
                               }};
};

TEST_F(ForegroundClockTest, TheWorldClockCatchesUpOnAShortAbsenceAndSyncsAfterALongOne) {
    const struct {
        int away;  // seconds in the background
        bool caughtUp;
    } cases[] = {{0, true}, {15, true}, {59, true}, {60, false}, {600, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("away " + std::to_string(c.away) + " s");
        ZQWorldTime::getInstance()->didReceiveDataFrom(nullptr, worldTime(), {"03", "1", "2023", "8"});
        play(3);
        const int before = worldTime(), giftBefore = giftLeft();

        input.handle(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
        ASSERT_TRUE(director().isPaused());
        device += c.away;
        for (int f = 0; f < 60; ++f) director().step(1.0f / 60);  // whatever the host still renders
        EXPECT_EQ(worldTime(), before) << "no tick in the background";
        input.handle(windowEvent(SDL_WINDOWEVENT_RESTORED));
        ASSERT_FALSE(director().isPaused());

        if (c.caughtUp) {
            EXPECT_EQ(worldTime(), before + c.away);
            EXPECT_EQ(giftLeft(), giftBefore - c.away);
            EXPECT_TRUE(ZQWorldTime::getInstance()->getDidSyncAfterBackground()) << "no new sync";
        } else {
            EXPECT_FALSE(ZQWorldTime::getInstance()->getDidSyncAfterBackground()) << "a new sync runs";
        }
    }
}

// The case the players saw: the gift stood 15 s behind after 15 s in the background.
TEST_F(ForegroundClockTest, TheGiftCooldownRunsOnInTheBackground) {
    play(10);
    EXPECT_EQ(giftLeft(), kGiftCooldown - 10);
    input.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    device += 15;
    input.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(giftLeft(), kGiftCooldown - 25);
    play(5);
    EXPECT_EQ(giftLeft(), kGiftCooldown - 30);
}

}  // namespace
