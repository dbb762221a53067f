/*
 * Runs actions on nodes in a scene, one fixed 1/60 s frame at a time, and checks the frame in
 * which they move, finish and call back. An action's first step counts as elapsed 0, so one that
 * lasts N frames ends in frame N + 1; that is why the tests step 31 or 61 frames for half a second
 * or a second. Results are read back from the node, while the easing curves are also checked alone
 * as plain functions of a progress from 0 to 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CoreFixture.h"
#include "engine/core/Actions.h"
#include "engine/core/Easing.h"

using namespace engine;

using ActionTiming = CoreTest;

TEST_F(ActionTiming, CallFuncAfterFadeRunsInTheFrameTheFadeEnds) {
    Node* n = Node::create();
    scene->addChild(n);
    // -1 can't be mistaken for a frame number, so a callback that never ran fails the check below.
    int calledAt = -1, frame = 0;
    uint8_t opacityWhenCalled = 0;
    n->setOpacity(255);
    n->runAction(Sequence::create(FadeTo::create(0.25f, 0), CallFunc::create([&] {
        calledAt = frame;
        opacityWhenCalled = n->getOpacity();
    })));
    // The first step counts elapsed 0, then 15 frames of 1/60 s make 0.25 s.
    for (frame = 1; frame <= 20; ++frame) {
        director().step(kDt);
        // Frame 15 has 14 of the 15 steps behind it, so about 17 of the 255 opacity is left.
        if (frame == 15) { EXPECT_GT(n->getOpacity(), 0); }
    }
    EXPECT_EQ(calledAt, 16);
    // The opacity was noted inside the callback, which shows that the fade had written its final
    // value before the call.
    EXPECT_EQ(opacityWhenCalled, 0);
}

TEST_F(ActionTiming, ZeroLengthActionCompletesOnTheNextStep) {
    Node* n = Node::create();
    scene->addChild(n);
    n->runAction(MoveTo::create(0, {100, 50}));
    director().step(kDt);
    // The first step only starts the action: the node hasn't moved and the action still counts as
    // running.
    EXPECT_EQ(n->getPosition(), Vec2(0, 0));
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    director().step(kDt);
    EXPECT_EQ(n->getPosition(), Vec2(100, 50));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, ZeroLengthSequencesCallOnce) {
    Node* n = Node::create();
    scene->addChild(n);
    int calls = 0, allInstant = 0;
    n->runAction(Sequence::create(MoveTo::create(0, {5, 5}), CallFunc::create([&] { ++calls; })));
    n->runAction(Sequence::create(CallFunc::create([&] { ++allInstant; }), CallFunc::create([&] { ++allInstant; })));
    // Five frames are more than either sequence needs, so a repeated call would show in the
    // counters.
    frames(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(allInstant, 2);
    EXPECT_EQ(n->getPosition(), Vec2(5, 5));
}

TEST_F(ActionTiming, ActionsStepBeforeUpdatesOfTheSameFrame) {
    struct Reader : Node {
        std::vector<float> seen;
        void update(float) override { seen.push_back(getRotation()); }
    };
    // Node::create() would give a plain Node, so the subclass is built with new and autoreleased
    // by hand.
    auto* n = new Reader();
    n->autorelease();
    scene->addChild(n);
    n->scheduleUpdate();
    n->runAction(RotateBy::create(1.0f, 60));
    frames(3);
    ASSERT_EQ(n->seen.size(), 3u);
    // 60 degrees a second is 1 degree a frame. If updates ran before actions, the readings would
    // be 0, 0, 1 instead of 0, 1, 2.
    EXPECT_FLOAT_EQ(n->seen[0], 0);
    EXPECT_NEAR(n->seen[1], 1.0f, 1e-4);
    EXPECT_NEAR(n->seen[2], 2.0f, 1e-4);
}

TEST_F(ActionTiming, SpawnLastsAsLongAsItsLongestChild) {
    Node* n = Node::create();
    scene->addChild(n);
    auto* spawn = Spawn::create(MoveBy::create(0.5f, {30, 0}), ScaleTo::create(1.0f, 2.0f));
    EXPECT_FLOAT_EQ(spawn->getDuration(), 1.0f);
    n->runAction(spawn);
    // 31 frames are 0.5 s elapsed: the move is done, while the scale is halfway from 1 to 2.
    frames(31);
    EXPECT_FLOAT_EQ(n->getPositionX(), 30);
    EXPECT_NEAR(n->getScale(), 1.5f, 0.02f);
    frames(30);
    EXPECT_FLOAT_EQ(n->getScale(), 2.0f);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, RepeatAndRepeatForeverKeepTheirPace) {
    Node* n = Node::create();
    scene->addChild(n);
    int calls = 0;
    n->runAction(Repeat::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; })), 3));
    Node* spinner = Node::create();
    scene->addChild(spinner);
    spinner->runAction(RepeatForever::create(RotateBy::create(0.5f, 20)));
    frames(121);  // 2 s after the first step
    // Two seconds would fit twenty rounds of 0.1 s, so the count shows that Repeat stopped after
    // three.
    EXPECT_EQ(calls, 3);
    // Four rounds of 20 degrees make 80. The spinner turns about 0.67 degrees a frame, so the
    // tolerance of 0.5 catches even one frame lost where rounds meet.
    EXPECT_NEAR(spinner->getRotation(), 80.0f, 0.5f);  // not normalised
}

TEST_F(ActionTiming, EaseWrapsASequence) {
    Node* n = Node::create();
    scene->addChild(n);
    // The ease bends the time of the whole 2 s sequence. If each move were eased separately, x
    // would already be 100 at the halfway check.
    n->runAction(EaseIn::create(Sequence::create(MoveBy::create(1, {100, 0}), MoveBy::create(1, {0, 100})), 2));
    frames(61);  // halfway: eased 0.25 of the whole, half of the first move
    EXPECT_NEAR(n->getPositionX(), 50, 0.5);
    EXPECT_NEAR(n->getPositionY(), 0, 1e-3);
    frames(60);
    EXPECT_NEAR(n->getPositionX(), 100, 1e-3);
    EXPECT_NEAR(n->getPositionY(), 100, 1e-3);
}

TEST_F(ActionTiming, TagsFindAndStopActions) {
    Node* n = Node::create();
    scene->addChild(n);
    Action* a = RotateBy::create(1, 90);
    a->setTag(1123);
    n->runAction(a);
    n->runAction(MoveBy::create(1, {10, 0}));
    EXPECT_EQ(n->getActionByTag(1123), a);
    n->stopActionByTag(1123);
    EXPECT_EQ(n->getActionByTag(1123), nullptr);
    // 70 frames outlast both actions, so a rotation of 0 means the tagged one never took effect,
    // while the untagged move ran to its end.
    frames(70);
    EXPECT_FLOAT_EQ(n->getRotation(), 0);
    EXPECT_FLOAT_EQ(n->getPositionX(), 10);
}

TEST_F(ActionTiming, StoppingEverythingFromInsideACallFuncIsSafe) {
    Node* n = Node::create();
    scene->addChild(n);
    // The callback stops the very sequence that is running it, along with the move beside it,
    // while the node's actions are being stepped.
    n->runAction(Sequence::create(DelayTime::create(0.05f), CallFunc::create([n] { n->stopAllActions(); })));
    n->runAction(MoveBy::create(1, {60, 0}));
    frames(10);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    // The move covers 1 unit a frame and would reach 9 after ten frames. The delay ends after
    // about three, so a node that really stopped stays well below 6.
    EXPECT_LT(n->getPositionX(), 6);
}

TEST_F(ActionTiming, ClonesRunIndependently) {
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    auto* move = Sequence::create(MoveBy::create(0.5f, {10, 0}), TintTo::create(0.5f, 0, 0, 0));
    a->runAction(move);
    // An action carries its own progress and target, so the second node gets a clone and not the
    // same object.
    b->runAction(move->clone());
    frames(61);
    EXPECT_FLOAT_EQ(a->getPositionX(), 10);
    EXPECT_FLOAT_EQ(b->getPositionX(), 10);
    EXPECT_EQ(b->getColor(), Color3B(0, 0, 0));
}

TEST_F(ActionTiming, BezierToEndsOnItsEndPoint) {
    Node* n = Node::create();
    scene->addChild(n);
    n->setPosition(10, 10);
    n->runAction(BezierTo::create(0.5f, {{10, 200}, {300, 200}, {300, 10}}));
    // 16 frames are half of the 0.5 s. From (10, 10), the cubic's y is then (10 + 3 × 200 + 3 ×
    // 200 + 10) / 8 = 152.5.
    frames(16);
    EXPECT_GT(n->getPositionY(), 100);  // halfway it bulges up
    frames(20);
    EXPECT_EQ(n->getPosition(), Vec2(300, 10));
}

struct EasePoint {
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture; they write the rate or
    // period into the call instead.
    float (*curve)(float);
    float t, expected;
};

TEST(Easing, CurvesAtChosenPoints) {
    // Related curves check each other: bounce in at 0.5 is 1 - 0.765625 = 0.234375, and bounce
    // in-out at 0.25 is half of that. Results outside 0 to 1 are right for the back curves, which
    // overshoot at one end.
    const EasePoint points[] = {
        {"in rate 2", [](float t) { return easing::easeIn(t, 2); }, 0.5f, 0.25f},
        {"out rate 2", [](float t) { return easing::easeOut(t, 2); }, 0.25f, 0.5f},
        {"in-out rate 2, first half", [](float t) { return easing::easeInOut(t, 2); }, 0.25f, 0.125f},
        {"in-out rate 2, second half", [](float t) { return easing::easeInOut(t, 2); }, 0.75f, 0.875f},
        {"elastic out p0.3", [](float t) { return easing::elasticOut(t, 0.3f); }, 0.25f, 0.9116117f},
        {"elastic out ends", [](float t) { return easing::elasticOut(t, 0.4f); }, 1.0f, 1.0f},
        {"elastic in p0.3", [](float t) { return easing::elasticIn(t, 0.3f); }, 0.75f, 0.0883883f},
        {"elastic in-out default period", [](float t) { return easing::elasticInOut(t, 0); }, 0.5f, 0.5f},
        {"back in", easing::backIn, 0.5f, -0.0876975f},
        {"back out", easing::backOut, 0.5f, 1.0876975f},
        {"bounce out", easing::bounceOut, 0.5f, 0.765625f},
        {"bounce in", easing::bounceIn, 0.5f, 0.234375f},
        {"bounce in-out", easing::bounceInOut, 0.25f, 0.1171875f},
        {"exponential in", easing::exponentialIn, 0.5f, 0.03025f},
        {"exponential out", easing::exponentialOut, 0.5f, 0.96875f},
        {"exponential in-out", easing::exponentialInOut, 0.75f, 0.984375f},
        {"sine in", easing::sineIn, 0.5f, 0.2928932f},
        {"sine out", easing::sineOut, 0.5f, 0.7071068f},
        {"sine in-out", easing::sineInOut, 0.25f, 0.1464466f},
        {"quartic out", easing::quarticOut, 0.5f, 0.9375f},
    };
    for (const auto& p : points) EXPECT_NEAR(p.curve(p.t), p.expected, 1e-5) << p.name;
}

TEST_F(ActionTiming, ElasticOvershootShowsOnTheNode) {
    Node* n = Node::create();
    scene->addChild(n);
    // Going from 0 to 1 makes the node's scale equal to the eased value itself.
    n->setScale(0);
    n->runAction(EaseElasticOut::create(ScaleTo::create(0.5f, 1.0f), 0.3f));
    float maxScale = 0;
    for (int i = 0; i < 40; ++i) {
        director().step(kDt);
        maxScale = std::max(maxScale, n->getScale());
    }
    // At progress 0.15 the curve stands near 1.35, so the peak clears 1.05 easily, yet the last
    // step must land on 1.
    EXPECT_GT(maxScale, 1.05f);
    EXPECT_FLOAT_EQ(n->getScale(), 1.0f);
}
