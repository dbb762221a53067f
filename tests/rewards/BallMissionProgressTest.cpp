// Mission progress: stored, read from the best endless score, or counted on the mission clock;
// and the completion toast of the secret missions.
#include <climits>

#include "RewardsFixture.h"
#include "app/Game.h"
#include "engine/core/Director.h"
#include "rewards/BallMissionTimer.h"

using BallMissionProgressTest = RewardsTest;

TEST_F(BallMissionProgressTest, StoredProgressAddsSetsAndSurvivesARestart) {
    BallMissions::increase_mission_target_completion(3, 400);
    BallMissions::increase_mission_target_completion(3, 700);
    BallMissions::set_mission_target_completion(9, 7);
    BallMissions::increase_mission_target_completion(46, 2);  // no mission, but still a stored number
    restart();
    freshProcess();

    const BallMissionState s = BallMissions::getMissionState(3);
    EXPECT_EQ(s.progress, 1100);
    EXPECT_EQ(s.remaining, 0);  // never below 0
    EXPECT_TRUE(s.completed);
    EXPECT_EQ(progress(9), 7);
    EXPECT_EQ(progress(46), 2);
    EXPECT_EQ(progress(4), 0);  // each mission has its own entry

    // A number that would overflow stays at the largest.
    BallMissions::set_mission_target_completion(4, INT_MAX - 1);
    BallMissions::increase_mission_target_completion(4, 5);
    EXPECT_EQ(progress(4), INT_MAX);
}

TEST_F(BallMissionProgressTest, HighScoreMissionsReadTheBestEndlessScore) {
    Game::setScore(600, 0);
    Game::setScore(5000, 1);  // another mode's best does not count
    struct Case {
        BALL_MISSION mission;
        bool completed;
    };
    for (const Case& c : {Case{0, true}, Case{1, true}, Case{2, true}, Case{19, false}, Case{20, false}}) {
        const BallMissionState s = BallMissions::getMissionState(c.mission);
        EXPECT_EQ(s.progress, 600) << c.mission;
        EXPECT_EQ(s.completed, c.completed) << c.mission;
    }
    EXPECT_EQ(progress(3), 0);
    Game::setScore(1000, 0);
    EXPECT_TRUE(BallMissions::getMissionState(19).completed);  // read again on every query
}

TEST_F(BallMissionProgressTest, CalendarMissionsCountWorldSecondsOnTheMissionClock) {
    registerWorldTimer(BallMissionTimer::kTimerKey);
    ZQTimers::setDeviceClock([] { return 2'000'000'000; });  // the device clock plays no part

    // Without world time: the stored value, which nothing writes.
    for (BALL_MISSION m : {11, 12, 15}) EXPECT_EQ(progress(m), 0) << m;
    // A known world time but a clock that never started is no progress either.
    setWorldTime(1'000'000);
    for (BALL_MISSION m : {11, 12, 15}) EXPECT_EQ(progress(m), 0) << m;
    EXPECT_EQ(BallMissionTimer::ball_mission_get_time_left(72000), 0);

    ZQTimers::start(BallMissionTimer::kTimerKey);
    setWorldTime(1'000'000 + 3600);
    for (BALL_MISSION m : {11, 12, 15}) EXPECT_EQ(progress(m), 3600) << m;
    EXPECT_EQ(BallMissionTimer::ball_mission_get_time_left(72000), 72000 - 3600);

    // Past every target the count keeps rising; the time left turns negative.
    setWorldTime(1'000'000 + 3'000'000);
    for (BALL_MISSION m : {11, 12, 15}) {
        const BallMissionState s = BallMissions::getMissionState(m);
        EXPECT_EQ(s.progress, 3'000'000) << m;
        EXPECT_TRUE(s.completed) << m;
        EXPECT_EQ(s.remaining, 0) << m;
    }
    EXPECT_EQ(BallMissionTimer::ball_mission_get_time_left(72000), 72000 - 3'000'000);

    // The world time lost again (a new process before its first sync): back to the stored 0.
    freshProcess();
    registerWorldTimer(BallMissionTimer::kTimerKey);
    for (BALL_MISSION m : {11, 12, 15}) EXPECT_EQ(progress(m), 0) << m;
}

TEST_F(BallMissionProgressTest, SecretToastShowsOnceOnTheIncreaseThatReachesTheTarget) {
    BallMissions::increase_mission_target_completion(26, 2);
    BallMissions::increase_mission_target_completion(26, 2);
    EXPECT_TRUE(toasts.empty());
    BallMissions::increase_mission_target_completion(26, 5);  // 9 >= 5
    EXPECT_EQ(toasts, std::vector<BALL_MISSION>{26});
    EXPECT_TRUE(BallMissions::get_did_see_ball_unlocked_notification(26));
    BallMissions::increase_mission_target_completion(26, 5);
    EXPECT_EQ(progress(26), 14);
    EXPECT_EQ(toasts.size(), 1u);

    // Once per installation, not per process.
    restart();
    freshProcess();
    BallMissions::increase_mission_target_completion(26, 1);
    EXPECT_EQ(toasts.size(), 1u);

    // Normal missions never toast; a record set past the target does not either.
    BallMissions::increase_mission_target_completion(10, 10);
    BallMissions::set_mission_target_completion(25, 1);
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_TRUE(BallMissions::getMissionState(10).completed);
    EXPECT_TRUE(BallMissions::getMissionState(25).completed);
}

TEST_F(BallMissionProgressTest, ToastWithNoScreenToShowOnWaitsForTheNextIncrease) {
    toastCanShow = false;
    BallMissions::increase_mission_target_completion(45, 18);
    EXPECT_EQ(toasts, std::vector<BALL_MISSION>{45});
    EXPECT_FALSE(BallMissions::get_did_see_ball_unlocked_notification(45));

    toastCanShow = true;
    BallMissions::increase_mission_target_completion(45, 18);
    EXPECT_EQ(toasts, (std::vector<BALL_MISSION>{45, 45}));
    EXPECT_TRUE(BallMissions::get_did_see_ball_unlocked_notification(45));
}

TEST_F(BallMissionProgressTest, GameToastNeedsTheGameOrFreeGiftScreen) {
    set_mission_toast(nullptr);  // the game state's own toast
    auto& director = engine::Director::getInstance();
    engine::Scene* elsewhere = engine::Scene::create();
    director.runWithScene(elsewhere);
    BallMissions::increase_mission_target_completion(31, 1);
    EXPECT_EQ(elsewhere->getChildrenCount(), 0u);
    EXPECT_FALSE(BallMissions::get_did_see_ball_unlocked_notification(31));

    for (int tag : {GAME_SCENE_TAG, FREE_GIFT_SCENE_TAG}) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::Layer::create(), 0, tag);
        director.replaceScene(scene);
        const BALL_MISSION mission = tag == GAME_SCENE_TAG ? 31 : 44;
        BallMissions::increase_mission_target_completion(mission, 1);
        EXPECT_EQ(scene->getChildrenCount(), 2u) << tag;  // the screen and its toast
        EXPECT_TRUE(BallMissions::get_did_see_ball_unlocked_notification(mission)) << tag;
    }
}

TEST_F(BallMissionProgressTest, SeenFlagsAreStoredPerMission) {
    BallMissions::set_did_see_ball_unlocked(13);
    restart();
    EXPECT_TRUE(BallMissions::getMissionState(13).seen);
    EXPECT_TRUE(BallMissions::get_did_see_ball_unlocked(13));
    EXPECT_FALSE(BallMissions::get_did_see_ball_unlocked(14));
    EXPECT_FALSE(BallMissions::get_did_see_ball_unlocked_notification(13));  // a flag of its own
}
