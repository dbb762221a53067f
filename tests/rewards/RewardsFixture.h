#pragma once
// A fresh store, mission counters and world clock for every rewards test, with the mission toast
// recorded instead of drawn.
#include <vector>

#include "rewards/BallMissions.h"
#include "rewards/MissionToast.h"
#include "zq/GameFixture.h"
#include "zq/ZQTimers.h"
#include "zq/ZQWorldTime.h"

class RewardsTest : public GameStoreTest {
protected:
    void SetUp() override {
        GameStoreTest::SetUp();
        freshProcess();
        set_mission_toast([this](BALL_MISSION m) {
            toasts.push_back(m);
            return toastCanShow;
        });
    }
    void TearDown() override {
        set_mission_toast(nullptr);
        freshProcess();
        ZQTimers::setDeviceClock(nullptr);
        GameStoreTest::TearDown();
    }

    // What a new process starts with: no counters, no world time, no world-synced timers.
    static void freshProcess() {
        BallMissions::destroyInstance();
        ZQWorldTime::destroyInstance();
        ZQTimers::destroyInstance();
    }
    // The fake world clock: 0 means no world time is known.
    static void setWorldTime(int seconds) { ZQWorldTime::getInstance()->setTime(seconds); }
    // As the launch does for the cooldown timers.
    static void registerWorldTimer(const char* name) { ZQTimers::getInstance()->set_timer_sync_world(name); }
    static BallMissions& missions() { return *BallMissions::getInstance(); }
    static int progress(BALL_MISSION m) { return BallMissions::get_mission_target_completion(m); }

    std::vector<BALL_MISSION> toasts;
    bool toastCanShow = true;
};
