/*
 * Checks nodes through what a frame does with them: their geometry, drawing order, opacity,
 * lifetime and the hooks for entering and leaving the stage, and then the random helpers. Two
 * small node types make the hidden parts visible, one by counting living instances and one by
 * logging its draws. Stepping the director both draws the scene and releases what was let go of
 * during the frame, so the lifetime checks depend on where the steps stand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreFixture.h"
#include "engine/core/Actions.h"
#include "engine/core/Random.h"

using namespace engine;

using NodeTest = CoreTest;

namespace {

// Counts living instances in a static shared by the tests, so each test that uses it sets the
// count to zero first.
struct Counted : Node {
    static int alive;
    Counted() { ++alive; }
    ~Counted() override { --alive; }
};
int Counted::alive = 0;

// Logs its name when drawn and keeps the opacity it was handed for drawing, which may differ from
// its own. The log must be set before the first frame, since draw uses it unchecked.
struct Recorder : Node {
    std::string name;
    std::vector<std::string>* log = nullptr;
    void draw(Renderer*, const AffineTransform&, const DisplayState& d) override {
        log->push_back(name);
        lastOpacity = d.opacity;
    }
    uint8_t lastOpacity = 0;
};

}  // namespace

TEST_F(NodeTest, BoundingBoxFollowsScaleRotationAndAnchor) {
    Node* n = Node::create();
    n->setContentSize({100, 50});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(200, 300);
    Rect box = n->getBoundingBox();
    // The anchor is the centre, so the box starts at 200 - 0.5 * 100 = 150 and 300 - 0.5 * 50 =
    // 275.
    EXPECT_FLOAT_EQ(box.getMinX(), 150);
    EXPECT_FLOAT_EQ(box.getMinY(), 275);

    n->setRotation(90);  // clockwise
    n->setScale(2, -1);  // a mirrored y
    box = n->getBoundingBox();
    // Scaling makes 100x50 into 200x50, and the quarter turn swaps the sides to 50x200. The middle
    // stays at the position because the anchor is the centre.
    EXPECT_NEAR(box.size.width, 50, 1e-3);
    EXPECT_NEAR(box.size.height, 200, 1e-3);
    EXPECT_NEAR(box.getMidX(), 200, 1e-3);

    Node* child = Node::create();
    n->addChild(child);
    child->setPosition(100, 0);  // the right end of the parent's content, which now points down
    const Vec2 w = child->convertToWorldSpace({0, 0});
    // Measured from the anchor (50, 25) the child is at (50, -25). Scaling by (2, -1) gives (100,
    // 25), the clockwise quarter turn gives (25, -100), and adding (200, 300) gives (225, 200).
    EXPECT_NEAR(w.x, 225, 1e-3);
    EXPECT_NEAR(w.y, 200, 1e-3);
    const Vec2 back = child->convertToNodeSpace(w);
    EXPECT_NEAR(back.x, 0, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);
}

TEST_F(NodeTest, DrawOrderByZThenArrivalWithNegativeZBehindTheParent) {
    NullRenderer renderer;
    director().setRenderer(&renderer);
    std::vector<std::string> log;
    auto make = [&](const char* name) {
        auto* r = new Recorder();
        r->autorelease();
        r->name = name;
        r->log = &log;
        return r;
    };
    Recorder* parent = make("parent");
    scene->addChild(parent);
    parent->addChild(make("a"), 1);
    parent->addChild(make("behind"), -1);
    Recorder* b = make("b");
    parent->addChild(b, 1);
    parent->addChild(make("c"), 0);
    Recorder* hidden = make("hidden");
    parent->addChild(hidden, 5);
    hidden->setVisible(false);
    director().step(kDt);
    // Negative z comes before the parent's own draw, then z 0, then z 1 in order of arrival. The
    // hidden node is left out although its z is the highest.
    EXPECT_EQ(log, (std::vector<std::string>{"behind", "parent", "c", "a", "b"}));

    log.clear();
    b->setLocalZOrder(0);  // moves behind "a", after "c" that arrived earlier
    director().step(kDt);
    // A change of z counts as a new arrival: b was added before c, yet at equal z it now draws
    // after it.
    EXPECT_EQ(log, (std::vector<std::string>{"behind", "parent", "c", "b", "a"}));
}

TEST_F(NodeTest, OpacityCascadesOnlyWhereSwitchedOn) {
    NullRenderer renderer;
    director().setRenderer(&renderer);
    std::vector<std::string> log;
    auto* parent = new Recorder();
    parent->autorelease();
    parent->log = &log;
    auto* child = new Recorder();
    child->autorelease();
    child->log = &log;
    parent->addChild(child);
    scene->addChild(parent);
    parent->setOpacity(0);  // "so only the children show"
    director().step(kDt);
    // Without the cascade the parent's 0 stays its own, and the child draws at its full 255.
    EXPECT_EQ(child->lastOpacity, 255);
    parent->setOpacity(128);
    parent->setCascadeOpacityEnabled(true);
    director().step(kDt);
    EXPECT_EQ(child->lastOpacity, 128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

TEST_F(NodeTest, RemovedNodesLiveUntilTheFrameEnds) {
    Counted::alive = 0;
    auto* parent = new Counted();
    parent->autorelease();
    auto* child = new Counted();
    child->autorelease();
    parent->addChild(child);
    scene->addChild(parent);
    // This frame drops the references held by autorelease, so from here on the tree alone keeps
    // both nodes alive.
    director().step(kDt);
    ASSERT_EQ(Counted::alive, 2);

    // The child's own action removes its parent; the child keeps running to the end of the call.
    bool touchedAfterRemoval = false;
    child->runAction(CallFunc::create([&] {
        child->getParent()->removeFromParent();
        child->setPosition(1, 1);  // still alive
        touchedAfterRemoval = child->getPosition() == Vec2(1, 1);
    }));
    director().step(kDt);
    EXPECT_TRUE(touchedAfterRemoval);
    EXPECT_EQ(Counted::alive, 0);  // released at the end of that frame
}

TEST_F(NodeTest, FactoryObjectsNotAddedDieAtFrameEnd) {
    Counted::alive = 0;
    auto* loose = new Counted();
    loose->autorelease();
    auto* kept = new Counted();
    kept->autorelease();
    // The extra reference outlasts the frame: the count goes from 2 to 1 at the step, and to 0 at
    // the release below, without another frame.
    kept->retain();
    director().step(kDt);
    EXPECT_EQ(Counted::alive, 1);
    kept->release();
    EXPECT_EQ(Counted::alive, 0);
}

TEST_F(NodeTest, EnterAndExitHooksAndRunningState) {
    struct Hooked : Node {
        int enters = 0, exits = 0;
        void onEnter() override { Node::onEnter(); ++enters; }
        void onExit() override { Node::onExit(); ++exits; }
    };
    auto* n = new Hooked();
    n->autorelease();
    Node* holder = Node::create();
    // The holder is not on stage yet, so adding to it must not enter the child; adding the holder
    // to the scene does.
    holder->addChild(n);
    EXPECT_FALSE(n->isRunning());
    scene->addChild(holder);
    EXPECT_TRUE(n->isRunning());
    EXPECT_EQ(n->enters, 1);
    // Keeps the node readable after its removal, whatever the tree lets go of; the release at the
    // end balances it.
    n->retain();
    n->removeFromParent();
    EXPECT_FALSE(n->isRunning());
    EXPECT_EQ(n->exits, 1);
    n->release();
}

TEST(Random, SeededAndBounded) {
    random::seed(42);
    std::vector<int> first;
    for (int i = 0; i < 5; ++i) first.push_back(random::randomInt(1, 5));
    random::seed(42);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(random::randomInt(1, 5), first[i]);
    for (int i = 0; i < 1000; ++i) {
        const int v = random::randomInt(0, 2);
        ASSERT_TRUE(v >= 0 && v <= 2);
    }
    // The largest draw rounds to the upper bound in float; the result stays below it.
    EXPECT_LT(random::realFromDraw(0xFFFFFFFFu, 0.0f, 1.0f), 1.0f);
    EXPECT_LT(random::realFromDraw(0xFFFFFFFFu, 5.0f, 15.0f), 15.0f);
    EXPECT_FLOAT_EQ(random::realFromDraw(0, 5.0f, 15.0f), 5.0f);
    // 0x80000000 is half of the 32-bit range, so the result is 5 + 0.5 * 10 = 10.
    EXPECT_NEAR(random::realFromDraw(0x80000000u, 5.0f, 15.0f), 10.0f, 1e-6);
}
