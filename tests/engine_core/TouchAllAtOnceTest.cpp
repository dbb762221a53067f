// All-at-once touch listeners: every finger nobody swallowed, from its start to its end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreFixture.h"

using namespace engine;

namespace {

class TouchAllAtOnceTest : public CoreTest {
protected:
    EventDispatcher& input() { return director().getEventDispatcher(); }

    void listenAll(Node* node) {
        auto* l = EventListenerTouchAllAtOnce::create();
        auto logger = [this](const char* phase) {
            // The phase is copied since the returned handler outlives the call that made it; the
            // pointer stays valid because it is given string literals. Each touch in the batch
            // gets its own log entry.
            return [this, phase](const std::vector<Touch*>& touches, Event*) {
                for (Touch* t : touches) log.push_back(std::string(phase) + std::to_string(t->getId()));
            };
        };
        l->onTouchesBegan = logger("began");
        l->onTouchesMoved = logger("moved");
        l->onTouchesEnded = logger("ended");
        l->onTouchesCancelled = logger("cancelled");
        input().addEventListenerWithSceneGraphPriority(l, node);
    }
    // A one-by-one listener in front that claims touches starting left of x = 100.
    void claimLeft(Node* node, bool swallow) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // Only the starting point decides the claim. No other phase has a handler here, so this
        // listener influences the log solely by claiming.
        l->onTouchBegan = [](Touch* t, Event*) { return t->getLocation().x < 100; };
        input().addEventListenerWithSceneGraphPriority(l, node);
    }
    Node* layer(int z) {
        Node* n = Node::create();
        scene->addChild(n, z);
        return n;
    }
    std::vector<std::string> log;
};

}  // namespace

TEST_F(TouchAllAtOnceTest, SeesEveryFingerUnlessASwallowingListenerClaimedIt) {
    listenAll(layer(0));
    claimLeft(layer(1), true);

    // The system ids 1 and 2 become touch ids 0 and 1, and the log shows the latter.
    input().handleTouchBegan(1, {50, 10});   // id 0, swallowed in front
    input().handleTouchBegan(2, {300, 10});  // id 1
    input().handleTouchMoved(1, {60, 10});
    input().handleTouchMoved(2, {310, 10});
    input().handleTouchEnded(1, {60, 10});
    input().handleTouchCancelled(2, {310, 10});
    // Nothing of touch 0 appears, not even its move and end: a swallowed start hides the finger
    // for good. Touch 1 starts at x = 300, is refused in front and so arrives in full.
    EXPECT_EQ(log, (std::vector<std::string>{"began1", "moved1", "cancelled1"}));
}

TEST_F(TouchAllAtOnceTest, AClaimWithoutSwallowingStillReachesIt) {
    listenAll(layer(0));
    claimLeft(layer(1), false);
    input().handleTouchBegan(1, {50, 10});
    input().handleTouchEnded(1, {50, 10});
    // The start at x = 50 is claimed, but without swallowing the layer behind still gets both
    // phases.
    EXPECT_EQ(log, (std::vector<std::string>{"began0", "ended0"}));
}
