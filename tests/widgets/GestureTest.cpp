// The gesture recogniser: swipe thresholds and directions, taps, cancels, one and several fingers.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "WidgetFixture.h"
#include "widgets/ZQGesture.h"

namespace {

// Gives each test a bare node for a recogniser to listen on and one list per kind of report.
// Single-touch and multi-touch reports go to separate lists, so a report sent through the wrong
// callback shows up.
class GestureTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        startScene({1000, 1600});  // swipe distance 100
        node = engine::Node::create();
        // Z-order 1 leaves room for tests to put a node behind (0) or in front (5).
        scene->addChild(node, 1);
    }
    // Records what a recogniser reports.
    void watch(ZQGesture& g) {
        // The callbacks hold a pointer to the fixture, which outlives the recognisers because
        // those are locals of the test bodies.
        g.swipeCallback = [this](int d) { swipes.push_back(d); };
        g.tapCallback = [this](engine::Vec2 p) { taps.push_back(p); };
        g.multiSwipeCallback = [this](engine::Touch* t, int d) { multiSwipes.push_back({t->getId(), d}); };
        g.multiTapCallback = [this](engine::Touch* t) { multiTaps.push_back(t->getId()); };
    }
    // `by` is the whole travel from `from`, made in one move. The finger stays down, so the test
    // has to end the touch.
    void drag(intptr_t finger, engine::Vec2 from, engine::Vec2 by) {
        input().handleTouchBegan(finger, from);
        input().handleTouchMoved(finger, from + by);
    }

    engine::Node* node = nullptr;
    std::vector<int> swipes;
    std::vector<engine::Vec2> taps;
    std::vector<std::pair<int, int>> multiSwipes;  // finger id, direction
    std::vector<int> multiTaps;
};

}  // namespace

TEST_F(GestureTest, OneTouchSwipesPastATenthOfTheWidthHorizontalFirstAtMostOnce) {
    struct Case {
        engine::Vec2 travel;
        int direction;  // 0: none, a tap at the release
    };
    // The threshold is strict: exactly 100 is still a tap and 101 a swipe. At (-150, 150) both
    // axes pass and the horizontal one wins; at (60, -120) only the vertical one passes, so its
    // direction is reported although the finger also moved sideways.
    const Case cases[] = {
        {{-100, 0}, 0},    {{100, 0}, 0},     {{0, -100}, 0},        {{-101, 0}, ZQ_GESTURE_LEFT},
        {{101, 0}, ZQ_GESTURE_RIGHT},         {{0, 101}, ZQ_GESTURE_UP}, {{0, -101}, ZQ_GESTURE_DOWN},
        {{-150, 150}, ZQ_GESTURE_LEFT},       {{60, -120}, ZQ_GESTURE_DOWN},
    };
    // One recogniser serves all the cases, so whatever it remembers of a swipe has to be reset by
    // the next touch-down.
    ZQGesture gesture(node);
    watch(gesture);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.travel.x << ", " << c.travel.y);
        swipes.clear();
        taps.clear();
        const engine::Vec2 start{500, 800};
        drag(0, start, c.travel);
        // A swipe's finger goes on farther; a short one comes back: neither reports more.
        const engine::Vec2 end = start + c.travel * (c.direction ? 3.0f : 0.5f);
        input().handleTouchMoved(0, end);
        input().handleTouchEnded(0, end);
        if (c.direction == 0) {
            EXPECT_TRUE(swipes.empty());
            ASSERT_EQ(taps.size(), 1u);
            // A tap carries the point of release, not that of touch-down.
            EXPECT_EQ(taps[0], end);
        } else {
            EXPECT_EQ(swipes, std::vector<int>{c.direction});
            EXPECT_TRUE(taps.empty());
        }
    }
}

TEST_F(GestureTest, OneTouchClaimsUnlessItsBeganCallbackRefusesAndACancelMakesNoTap) {
    TouchCatcher* behind = TouchCatcher::create();
    scene->addChild(behind, 0);
    ZQGesture gesture(node);
    watch(gesture);
    int rawEnds = 0;
    gesture.touchEndedCallback = [&](engine::Touch*, engine::Event*) { ++rawEnds; };

    input().handleTouchBegan(0, {10, 10});
    input().handleTouchCancelled(0, {10, 10});
    EXPECT_EQ(behind->began, 0);  // claimed and swallowed
    // The raw end callback also runs on a cancel, so a user of it cannot take it as proof of a
    // completed touch.
    EXPECT_EQ(rawEnds, 1);
    EXPECT_TRUE(taps.empty());

    // Returning false gives the touch up: it passes on to the node behind, and the recogniser
    // reports no tap for it.
    gesture.touchBeganCallback = [](engine::Touch*, engine::Event*) { return false; };
    input().handleTouchBegan(0, {10, 10});
    input().handleTouchEnded(0, {10, 10});
    EXPECT_EQ(behind->began, 1);
    EXPECT_TRUE(taps.empty());
}

TEST_F(GestureTest, SeveralFingersAreJudgedEachAlone) {
    ZQGesture gesture(node, TOUCH_TYPE_ALL_AT_ONCE);
    watch(gesture);
    drag(1, {100, 100}, {0, 150});  // finger id 0 swipes up
    drag(2, {600, 600}, {50, 0});   // finger id 1 stays short
    // Once a finger has swiped, its flag is dropped while its touch is still down; a finger that
    // has not swiped keeps its flag until it lifts.
    EXPECT_TRUE(gesture.isTouchedFlag(1));
    EXPECT_FALSE(gesture.isTouchedFlag(0));
    // This takes finger id 0 to 400 above its start, four times the threshold, and still only the
    // first swipe may be listed.
    input().handleTouchMoved(1, {100, 500});
    input().handleTouchEnded(1, {100, 500});
    // Released after 50, half the threshold, so this finger counts as a tap whatever the other one
    // did.
    input().handleTouchEnded(2, {650, 600});
    EXPECT_EQ(multiSwipes, (std::vector<std::pair<int, int>>{{0, ZQ_GESTURE_UP}}));
    EXPECT_EQ(multiTaps, std::vector<int>{1});

    // A cancelled finger makes no tap but frees its flag.
    input().handleTouchBegan(3, {10, 10});
    input().handleTouchCancelled(3, {10, 10});
    EXPECT_EQ(multiTaps, std::vector<int>{1});
    EXPECT_FALSE(gesture.isTouchedFlag(0));
    // In all-at-once mode the single-touch callbacks stay silent even though they are set.
    EXPECT_TRUE(swipes.empty() && taps.empty());
}

TEST_F(GestureTest, MultiTouchHearsNothingASwallowingWidgetInFrontClaimed) {
    engine::Node* front = engine::Node::create();
    // At z-order 5 this node gets the touch before the recogniser's node at 1.
    scene->addChild(front, 5);
    auto* swallow = engine::EventListenerTouchOneByOne::create();
    // Claiming alone is not what is tested: swallowing keeps the claimed touch from the listeners
    // behind, all-at-once ones included.
    swallow->setSwallowTouches(true);
    swallow->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    input().addEventListenerWithSceneGraphPriority(swallow, front);
    ZQGesture gesture(node, TOUCH_TYPE_ALL_AT_ONCE);
    watch(gesture);
    input().handleTouchBegan(0, {10, 10});
    input().handleTouchEnded(0, {10, 10});
    EXPECT_TRUE(multiTaps.empty());
}

TEST_F(GestureTest, TouchFlagsHoldEachIdOnce) {
    ZQGesture gesture(node, TOUCH_TYPE_ALL_AT_ONCE);
    gesture.addTouchFlag(4);
    gesture.addTouchFlag(4);
    // A single removal is enough after two adds, because the second add of the same id stores
    // nothing.
    gesture.removeTouchFlag(4);
    EXPECT_FALSE(gesture.isTouchedFlag(4));
    gesture.removeTouchFlag(9);  // absent: nothing
}

TEST_F(GestureTest, ARecogniserThatDiesBeforeItsNodeHearsNothingMore) {
    auto gesture = std::make_unique<ZQGesture>(node);
    watch(*gesture);
    // The node lives on in the scene, so the recogniser has to take its listener away as it dies;
    // otherwise the next touch would call into a destroyed object.
    gesture.reset();
    input().handleTouchBegan(0, {10, 10});
    input().handleTouchEnded(0, {10, 10});
    EXPECT_TRUE(taps.empty());

    // The value 3 matches neither mode, and such a recogniser receives touches in neither form.
    ZQGesture deaf(node, static_cast<TOUCH_TYPE>(3));
    watch(deaf);
    input().handleTouchBegan(0, {10, 10});
    input().handleTouchEnded(0, {10, 10});
    EXPECT_TRUE(taps.empty() && multiTaps.empty());
}
