// Slide-in transitions with a delegate: the eased move frame by frame, the start and finish
// notices, the count of finished moves and input closed while a scene slides in.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "WidgetFixture.h"
#include "engine/core/Easing.h"
#include "widgets/ZQSceneTransition.h"

namespace {

// Keeps the kind of notice together with its sender, so one comparison checks the order and that
// the transition passed itself.
class Notices : public ZQSceneTransitionDelegate {
public:
    void willStartTransitionAction(engine::TransitionScene* t) override { log.push_back({'s', t}); }
    void didFinishTransitionAction(engine::TransitionScene* t) override { log.push_back({'f', t}); }
    std::vector<std::pair<char, engine::TransitionScene*>> log;
};

using SlideInTest = WidgetTest;

}  // namespace

TEST_F(SlideInTest, SlidesInEasedInAndOutFromEitherSideAndTellsTheDelegate) {
    struct Case {
        const char* side;
        float startX;
    };
    for (const Case c : {Case{"left", -540}, Case{"right", 540}}) {
        SCOPED_TRACE(c.side);
        startScene({540, 960});
        engine::Scene* next = engine::Scene::create();
        Notices notices;
        engine::TransitionScene* t;
        // Stays -1 if neither cast below matches, so the check for 1 would fail and not pass by
        // accident.
        int finished = -1;
        if (c.startX < 0) {
            auto* l = ZQSceneTransitionSlideInL::create(0.5f, next);
            l->setDelegate(&notices);
            t = l;
        } else {
            auto* r = ZQSceneTransitionSlideInR::create(0.5f, next);
            r->setDelegate(&notices);
            t = r;
        }
        // The director lets go of the transition when it hands over to the next scene, yet its
        // count is read after that. This reference keeps it alive until the end of the pass.
        engine::RefPtr<engine::TransitionScene> keep(t);
        director().replaceScene(t);
        // The start is announced within replaceScene() itself, before any frame is stepped.
        ASSERT_EQ(notices.log.size(), 1u);
        EXPECT_EQ(notices.log[0], std::make_pair('s', t));
        EXPECT_EQ(next->getPositionX(), c.startX);

        TouchCatcher* catcher = TouchCatcher::create();
        next->addChild(catcher);
        for (int frame = 1; frame <= 30; ++frame) {
            director().step(kDt);
            // Frame 1 gives 0 and frame 30 gives 29 / 60 / 0.5 = 0.967, so after thirty frames the
            // scene is still short of its place.
            const float t01 = (frame - 1) * kDt / 0.5f;  // the move's first step counts no time
            const float expected = c.startX * (1 - engine::easing::easeInOut(t01, 2.5f));
            ASSERT_NEAR(next->getPositionX(), expected, 0.01f) << "frame " << frame;
            // A touch in each frame of the slide: the catcher in the incoming scene must see none
            // of them.
            input().handleTouchBegan(0, {270, 480});
            input().handleTouchEnded(0, {270, 480});
        }
        EXPECT_NE(next->getPositionX(), 0.0f);  // nearly there, still coming
        EXPECT_EQ(notices.log.size(), 1u);
        EXPECT_EQ(catcher->began, 0);

        // Step 31 brings the counted time to 30 / 60 = 0.5 s, the full duration.
        director().step(kDt);  // the move ends: counted, told, handed over in the same frame
        if (auto* l = dynamic_cast<ZQSceneTransitionSlideInL*>(t)) finished = l->getActionCount();
        if (auto* r = dynamic_cast<ZQSceneTransitionSlideInR*>(t)) finished = r->getActionCount();
        EXPECT_EQ(finished, 1);
        ASSERT_EQ(notices.log.size(), 2u);
        EXPECT_EQ(notices.log[1], std::make_pair('f', t));
        EXPECT_EQ(director().getRunningScene(), next);
        EXPECT_EQ(next->getPositionX(), 0.0f);
        // The same touch as during the slide now arrives, which shows that input is open again.
        input().handleTouchBegan(0, {270, 480});
        input().handleTouchEnded(0, {270, 480});
        EXPECT_EQ(catcher->began, 1);
    }
}

TEST_F(SlideInTest, EachMoveAnnouncesItsStartAndIsCountedOnceOver) {
    engine::RefPtr<ZQSceneTransitionSlideInR> t(ZQSceneTransitionSlideInR::create(0.25f, engine::Scene::create()));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->getDelegate(), nullptr);
    EXPECT_EQ(t->getActionCount(), 0);

    // Without a delegate only the count changes.
    engine::Node* a = engine::Node::create();
    scene->addChild(a);
    a->runAction(t->action());
    // 0.25 s is 15 frames plus the first one that counts no time, so 20 are enough.
    frames(20);
    EXPECT_EQ(t->getActionCount(), 1);
    // The move is relative, one screen width to the left: a node at 0 ends at -540, as an incoming
    // scene at 540 ends at 0.
    EXPECT_NEAR(a->getPositionX(), -540, 0.01f);

    Notices notices;
    t->setDelegate(&notices);
    engine::Node* b = engine::Node::create();
    scene->addChild(b);
    b->runAction(t->action());
    // Two moves on one node count separately, so the log holds two starts.
    b->runAction(t->action());
    EXPECT_EQ(notices.log.size(), 2u);
    frames(5);
    // After 5 of some 16 frames, removing the node stops what it runs. Its moves add neither a
    // finish notice nor a count.
    scene->removeChild(b);  // one of the moves never ends
    engine::Node* c = engine::Node::create();
    scene->addChild(c);
    c->runAction(t->action());
    frames(20);
    // One move finished by the first node and one by the last. The log reads s, s, s, f: two
    // starts from the removed node, then the last node's start and finish.
    EXPECT_EQ(t->getActionCount(), 2);
    ASSERT_EQ(notices.log.size(), 4u);
    EXPECT_EQ(notices.log[3].first, 'f');
}

TEST_F(SlideInTest, NoSceneMakesNoTransition) {
    // The factories answer null for a missing scene, so a caller has to check before using the
    // result.
    EXPECT_EQ(ZQSceneTransitionSlideInL::create(0.5f, nullptr), nullptr);
    EXPECT_EQ(ZQSceneTransitionSlideInR::create(0.5f, nullptr), nullptr);
}
