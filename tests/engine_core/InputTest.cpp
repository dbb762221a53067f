/*
 * Feeds touches, keys and named events straight into the director's event dispatcher and checks
 * which listeners hear them, in what order and with what data. Listeners are tied to nodes, so z
 * order, pausing, leaving the stage and release decide who is asked. Handlers shared through the
 * fixture write short strings to one log, and comparing the whole log proves both the order and
 * the absence of further calls. Dispatch happens inside the handle calls; a frame is stepped only
 * where a removed node has to be released.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreFixture.h"
#include "engine/core/Actions.h"

using namespace engine;

namespace {

class InputTest : public CoreTest {
protected:
    EventDispatcher& input() { return director().getEventDispatcher(); }

    // A node with a touch listener that logs every phase under its name.
    EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claim, bool swallow) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // The name and the claim flag are copied because the handlers run long after this call has
        // returned. Only "began" entries carry the touch id; the other phases log the bare name.
        l->onTouchBegan = [this, name, claim](Touch* t, Event*) {
            log.push_back(name + ":began" + std::to_string(t->getId()));
            return claim;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + ":moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ":ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + ":cancelled"); };
        input().addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
    // The node joins the running scene at once, so it is on stage before a listener is tied to it.
    // A higher z is asked first.
    Node* child(int z) {
        Node* n = Node::create();
        scene->addChild(n, z);
        return n;
    }
    std::vector<std::string> log;
};

}  // namespace

TEST_F(InputTest, FrontMostFirstAndSwallowedClaimsStopThere) {
    Node* back = child(1);
    Node* front = child(5);
    listen(back, "back", true, true);
    listen(front, "front", true, true);
    input().handleTouchBegan(0, {10, 10});
    input().handleTouchMoved(0, {12, 10});
    input().handleTouchEnded(0, {14, 10});
    // The claim at z 5 swallows the touch, so the node at z 1 does not even log a "began", and the
    // later phases go to the claimer alone.
    EXPECT_EQ(log, (std::vector<std::string>{"front:began0", "front:moved", "front:ended"}));
}

TEST_F(InputTest, RefusedTouchGoesOnIncludingToASecondListenerOfTheSameNode) {
    Node* back = child(1);
    Node* front = child(5);
    listen(back, "back", true, true);
    // Swallowing counts only together with a claim: this listener refuses, so the touch goes on
    // despite the flag, and it gets no "ended" later.
    listen(front, "front-1", false, true);
    listen(front, "front-2", true, false);  // claims without swallowing
    input().handleTouchBegan(0, {10, 10});
    input().handleTouchEnded(0, {10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"front-1:began0", "front-2:began0", "back:began0", "front-2:ended",
                                             "back:ended"}));
}

TEST_F(InputTest, InvisibleNodesAreAskedPausedOrOffStageNodesAreNot) {
    Node* hidden = child(3);
    hidden->setVisible(false);
    // It refuses, so that a swallowed claim here cannot be the reason why another listener stays
    // silent.
    listen(hidden, "hidden", false, true);
    Node* paused = child(4);
    paused->pause();
    listen(paused, "paused", true, true);
    // Never added to a parent. It stays alive through the checks because no frame is stepped that
    // would release it.
    Node* offStage = Node::create();
    listen(offStage, "off", true, true);
    input().handleTouchBegan(0, {1, 1});
    input().handleTouchEnded(0, {1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"hidden:began0"}));
}

TEST_F(InputTest, TouchIdsFollowThePhoneRule) {
    Node* n = child(0);
    listen(n, "n", true, false);
    input().handleTouchBegan(100, {0, 0});  // id 0
    input().handleTouchBegan(200, {0, 0});  // id 1
    input().handleTouchEnded(100, {0, 0});
    // Ending 100 freed id 0 while 200 still holds id 1, so 300 gets 0. The log then reads began0,
    // began1, ended, began0.
    input().handleTouchBegan(300, {0, 0});  // the lowest free id again
    EXPECT_EQ(log[0], "n:began0");
    EXPECT_EQ(log[1], "n:began1");
    EXPECT_EQ(log.back(), "n:began0");
}

TEST_F(InputTest, TouchCarriesStartAndPreviousLocations) {
    Node* n = child(0);
    auto* l = EventListenerTouchOneByOne::create();
    Vec2 start, previous, now;
    l->onTouchBegan = [](Touch*, Event*) { return true; };
    l->onTouchMoved = [&](Touch* t, Event*) {
        start = t->getStartLocation();
        previous = t->getPreviousLocation();
        now = t->getLocation();
    };
    input().addEventListenerWithSceneGraphPriority(l, n);
    input().handleTouchBegan(0, {10, 20});
    input().handleTouchMoved(0, {15, 25});
    // The second move is what tells the two apart: after the first, the start and the previous
    // location are both (10, 20).
    input().handleTouchMoved(0, {30, 40});
    EXPECT_EQ(start, Vec2(10, 20));
    EXPECT_EQ(previous, Vec2(15, 25));
    EXPECT_EQ(now, Vec2(30, 40));
}

TEST_F(InputTest, ANodeRemovingItsParentInsideItsHandlerIsSafe) {
    Node* parent = child(0);
    Node* button = Node::create();
    parent->addChild(button);
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [](Touch*, Event*) { return true; };
    l->onTouchEnded = [&, button](Touch*, Event*) {
        // Takes away the parent, and with it the button whose handler is running. Both must last
        // until the frame ends, or the next line would touch a dead node.
        button->getParent()->removeFromParent();
        button->setScale(0.9f);  // the node and its listener are still alive here
        log.push_back("done");
    };
    input().addEventListenerWithSceneGraphPriority(l, button);
    input().handleTouchBegan(0, {0, 0});
    input().handleTouchEnded(0, {0, 0});
    // Ends the frame, after which the scene must have no children left.
    director().step(kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(InputTest, DisabledDispatcherDropsTouchesAndKeysButFreesIds) {
    Node* n = child(0);
    listen(n, "n", true, true);
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [&](KeyCode k, Event*) { log.push_back("key" + std::to_string(int(k))); };
    input().addEventListenerWithSceneGraphPriority(keys, n);
    input().setEnabled(false);
    input().handleTouchBegan(0, {0, 0});
    input().handleKey(KeyCode::KEY_BACK, false);
    // The end is not reported while disabled, yet it must free id 0; otherwise the touch begun
    // after enabling could not log "began0".
    input().handleTouchEnded(0, {0, 0});
    EXPECT_TRUE(log.empty());
    input().setEnabled(true);
    input().handleKey(KeyCode::KEY_BACK, false);
    input().handleTouchBegan(0, {0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"key6", "n:began0"}));
}

TEST_F(InputTest, ListenersDieWithTheirNode) {
    Node* n = child(0);
    listen(n, "n", true, true);
    n->removeFromParent();
    // The listener is never removed by hand; it has to go with the node.
    director().step(kDt);  // n is released here
    input().handleTouchBegan(0, {0, 0});
    EXPECT_TRUE(log.empty());
}

TEST_F(InputTest, CustomEventsByName) {
    int got = 0;
    input().addCustomEventListener("shop_changed", [&](EventCustom* e) { got += *static_cast<int*>(e->getUserData()); });
    int value = 7;
    // The handler reads the pointer during this call, so a local variable is enough as user data.
    // Only the matching name adds its 7; the other name, and the same name after removal, add
    // nothing.
    input().dispatchCustomEvent("shop_changed", &value);
    input().dispatchCustomEvent("other", &value);
    EXPECT_EQ(got, 7);
    input().removeCustomEventListeners("shop_changed");
    input().dispatchCustomEvent("shop_changed", &value);
    EXPECT_EQ(got, 7);
}
