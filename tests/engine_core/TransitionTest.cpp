// Slide-in transitions: where the incoming scene stands frame by frame, when it takes over, input
// closed meanwhile, and transitions cut short by another change of scene.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/core/Actions.h"
#include "engine/core/Easing.h"
#include "engine/core/Transition.h"

using namespace engine;

namespace {

class TransitionTest : public CoreTest {
protected:
    EventDispatcher& input() { return director().getEventDispatcher(); }

    // A scene whose full-screen listener counts the touches it is given.
    Scene* touchableScene(int& touches) {
        Scene* s = Scene::create();
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [&touches](Touch*, Event*) {
            ++touches;
            return true;
        };
        input().addEventListenerWithSceneGraphPriority(l, s);
        return s;
    }
};

}  // namespace

TEST_F(TransitionTest, SlidesInFromEitherSideThenHandsOverWithInputClosedMeanwhile) {
    struct Case {
        bool fromLeft;
        float startX;
    };
    for (const Case c : {Case{true, -540}, Case{false, 540}}) {
        SCOPED_TRACE(c.fromLeft ? "left" : "right");
        SetUp();
        int oldTouches = 0, newTouches = 0;
        Scene* old = touchableScene(oldTouches);
        RefPtr<Scene> keepOld(old);  // for the checks after it has gone
        director().replaceScene(old);
        Scene* next = touchableScene(newTouches);
        TransitionScene* t = c.fromLeft ? static_cast<TransitionScene*>(TransitionSlideInL::create(0.5f, next))
                                        : TransitionSlideInR::create(0.5f, next);
        ASSERT_NE(t, nullptr);
        director().replaceScene(t);

        EXPECT_EQ(director().getRunningScene(), t);
        EXPECT_TRUE(director().isInTransition());
        EXPECT_TRUE(next->isRunning());
        EXPECT_TRUE(old->isRunning());
        EXPECT_EQ(next->getPositionX(), c.startX);

        input().handleTouchBegan(0, {100, 100});
        input().handleTouchEnded(0, {100, 100});
        frames(15);  // halfway through the ease-out move: more than half the way done
        EXPECT_GT(std::abs(c.startX - next->getPositionX()), 270.0f);
        EXPECT_LT(std::abs(next->getPositionX()), 270.0f);
        frames(15);
        EXPECT_EQ(director().getRunningScene(), t);  // the move's first step counts no time
        frames(1);
        EXPECT_EQ(director().getRunningScene(), next);
        EXPECT_FALSE(director().isInTransition());
        EXPECT_FALSE(old->isRunning());
        EXPECT_EQ(next->getPositionX(), 0.0f);

        input().handleTouchBegan(0, {100, 100});
        input().handleTouchEnded(0, {100, 100});
        EXPECT_EQ(oldTouches, 0);
        EXPECT_EQ(newTouches, 1);
    }
}

// A transition's own move can be replaced, and whatever it is, the hand-over follows its end.
class SlowSlide : public TransitionSlideInL {
public:
    static SlowSlide* create(float duration, Scene* scene) {
        auto* t = new SlowSlide();
        t->initWithDuration(duration, scene);
        t->autorelease();
        return t;
    }
    ActionInterval* action() override { return MoveBy::create(getDuration() * 2, moveDelta()); }
};

TEST_F(TransitionTest, AnOverriddenMoveSetsTheMotionAndTheEnd) {
    Scene* next = Scene::create();
    director().replaceScene(SlowSlide::create(0.25f, next));
    frames(16);
    EXPECT_NEAR(next->getPositionX(), -540 + 540 * 0.5f, 0.5f);  // linear, half way at 0.25 s
    EXPECT_NE(director().getRunningScene(), next);
    frames(15);
    EXPECT_EQ(director().getRunningScene(), next);
}

TEST_F(TransitionTest, AChangeOfSceneDuringATransitionEndsItFirst) {
    RefPtr<Scene> old(scene);
    Scene* next = Scene::create();
    RefPtr<Scene> keepNext(next);
    director().replaceScene(TransitionSlideInR::create(0.5f, next));
    frames(5);

    RefPtr<Scene> third(Scene::create());
    director().replaceScene(third.get());
    EXPECT_EQ(director().getRunningScene(), third.get());
    EXPECT_FALSE(director().isInTransition());
    EXPECT_FALSE(input().isBlockedByTransition());
    EXPECT_FALSE(old->isRunning());
    EXPECT_FALSE(next->isRunning());
    EXPECT_EQ(next->getNumberOfRunningActions(), 0u);
    frames(40);
    EXPECT_EQ(director().getRunningScene(), third.get());

    // A second transition over a running one starts from the first one's incoming scene.
    RefPtr<Scene> fourth(Scene::create());
    director().replaceScene(TransitionSlideInL::create(0.5f, fourth.get()));
    frames(3);
    Scene* fifth = Scene::create();
    director().replaceScene(TransitionSlideInL::create(0.5f, fifth));
    EXPECT_FALSE(third->isRunning());
    EXPECT_TRUE(fourth->isRunning());
    EXPECT_EQ(fourth->getPositionX(), 0.0f);
    frames(31);
    EXPECT_EQ(director().getRunningScene(), fifth);
    EXPECT_FALSE(fourth->isRunning());
}

TEST_F(TransitionTest, NoSceneOrTheSceneAlreadyShownMakesNoTransition) {
    EXPECT_EQ(TransitionSlideInL::create(0.5f, nullptr), nullptr);
    EXPECT_EQ(TransitionSlideInR::create(0.5f, nullptr), nullptr);
    director().replaceScene(TransitionSlideInL::create(0.5f, scene));
    EXPECT_EQ(director().getRunningScene(), scene);
    EXPECT_FALSE(director().isInTransition());
    frames(40);
    EXPECT_TRUE(scene->isRunning());
}
