/*
 * Drives the scheduler with fixed frames of 1/60 s and checks how often, when and in what order
 * callbacks run. Time reaches them only through the director's steps, so expected counts follow
 * from frames times frame length. Later tests stop that time at different levels, for a node off
 * stage, a paused node and the whole director, and check that nothing is made up for afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreFixture.h"
#include "engine/core/Actions.h"

using namespace engine;

using SchedulerTest = CoreTest;

TEST_F(SchedulerTest, IntervalSelectorsCatchUp) {
    Node* n = Node::create();
    scene->addChild(n);
    int calls = 0;
    float lastDt = 0;
    n->schedule([&](float dt) { ++calls; lastDt = dt; }, 0.01f, "countdown");
    frames(60);
    // Each frame holds 1.67 intervals, so it runs one or two calls and carries the rest over.
    // Dropping the rest would give only 60.
    EXPECT_EQ(calls, 100);  // 100 per second of game time at 60 frames per second
    // A call gets the interval, not the length of the frame.
    EXPECT_FLOAT_EQ(lastDt, 0.01f);
    calls = 0;
    director().step(0.05f);  // a long frame runs several calls
    EXPECT_EQ(calls, 5);
}

TEST_F(SchedulerTest, RepeatDelayAndOnce) {
    Node* n = Node::create();
    scene->addChild(n);
    std::vector<unsigned> at;
    unsigned frame = 0;
    n->schedule([&](float) { at.push_back(frame); }, 0.5f, 2, 1.0f, "r");  // after 1 s, then 2 more every 0.5 s
    int once = 0;
    n->scheduleOnce([&](float) { ++once; }, 0.25f, "once");
    // The callbacks read the loop variable by reference, so it must be the outer one, and counting
    // from 1 makes it the number of the step under way.
    for (frame = 1; frame <= 200; ++frame) director().step(kDt);
    // The delay of 1 s ends at frame 60, and each repeat takes 30 frames more.
    EXPECT_EQ(at, (std::vector<unsigned>{60, 90, 120}));
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(n->isScheduled("r"));
    EXPECT_FALSE(n->isScheduled("once"));
}

TEST_F(SchedulerTest, UpdatesRunInScheduleOrderAndTwiceIsHarmless) {
    struct Named : Node {
        std::string name;
        std::vector<std::string>* log = nullptr;
        void update(float) override { log->push_back(name); }
    };
    std::vector<std::string> log;
    std::vector<Named*> nodes;
    for (const char* name : {"scene", "hud", "world", "weather"}) {
        auto* n = new Named();
        n->autorelease();
        n->name = name;
        n->log = &log;
        // The z values fall from 100 to 97, so updating by z would reverse the expected order.
        scene->addChild(n, 100 - static_cast<int>(nodes.size()));  // z order must not matter
        nodes.push_back(n);
    }
    for (auto* n : nodes) n->scheduleUpdate();
    // A second call must neither add another update nor move the node to the end.
    nodes[2]->scheduleUpdate();
    director().step(kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"scene", "hud", "world", "weather"}));
}

TEST_F(SchedulerTest, NodesOffStageStartPausedAndResumeOnEnter) {
    Node* n = Node::create();
    n->retain();  // keep it past the frames it spends off stage
    int updates = 0;
    n->schedule([&](float) { ++updates; }, 0, "tick");
    n->runAction(MoveBy::create(1, {60, 0}));
    frames(10);
    EXPECT_EQ(updates, 0);
    EXPECT_FLOAT_EQ(n->getPositionX(), 0);
    scene->addChild(n);
    n->release();
    frames(2);
    EXPECT_EQ(updates, 2);
    // The action's first step counts no time, so two frames move it by 60 / 60 = 1 point, while
    // the schedule ticks in both.
    EXPECT_FLOAT_EQ(n->getPositionX(), 1.0f);
}

TEST_F(SchedulerTest, PausedDirectorStopsGameTimeAndResumesWithZeroDt) {
    Node* n = Node::create();
    scene->addChild(n);
    std::vector<float> dts;
    n->schedule([&](float dt) { dts.push_back(dt); }, 0, "tick");
    director().step(kDt);
    director().pause();
    frames(5);
    director().resume();
    director().step(kDt);
    director().step(kDt);
    // The five paused frames add no entry, and the first step after resuming adds one with zero
    // time.
    ASSERT_EQ(dts.size(), 3u);
    EXPECT_FLOAT_EQ(dts[1], 0.0f);
    EXPECT_FLOAT_EQ(director().getDeltaTime(), kDt);
}

TEST_F(SchedulerTest, SelectorOnANonNodeSurvivesSceneChanges) {
    int ticks = 0;
    static int clock;  // any object can be a target
    director().getScheduler().schedule([&](float) { ++ticks; }, &clock, 1.0f, false, "world_clock");
    frames(60);
    director().replaceScene(Scene::create());
    frames(60);
    EXPECT_EQ(ticks, 2);
    // The callback refers to a local counter and no node's release would end it, so it is removed
    // by hand.
    director().getScheduler().unschedule("world_clock", &clock);
}

TEST_F(SchedulerTest, UnscheduleFromInsideItsOwnCallback) {
    Node* n = Node::create();
    scene->addChild(n);
    int calls = 0;
    n->schedule([&](float) {
        // The callback removes its own entry while the scheduler is still catching up on a single
        // long step, so the seven calls still due must be dropped.
        if (++calls == 3) n->unschedule("self");
    }, 0.01f, "self");
    director().step(0.1f);  // would be ten calls
    EXPECT_EQ(calls, 3);
}

TEST_F(SchedulerTest, NodePauseStopsItsActionsAndSchedules) {
    Node* n = Node::create();
    scene->addChild(n);
    int ticks = 0;
    n->schedule([&](float) { ++ticks; }, 0, "t");
    n->runAction(MoveBy::create(1, {60, 0}));
    frames(2);
    n->pause();
    frames(10);
    EXPECT_EQ(ticks, 2);
    EXPECT_FLOAT_EQ(n->getPositionX(), 1.0f);
    n->resume();
    frames(1);
    // Only the one frame after resuming is counted; the ten paused ones are not caught up.
    EXPECT_EQ(ticks, 3);
}
