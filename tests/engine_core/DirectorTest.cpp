#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/core/Actions.h"

using namespace engine;

using DirectorTest = CoreTest;

TEST_F(DirectorTest, FadeReplaceTiming) {
    NullRenderer renderer;
    director().setRenderer(&renderer);
    RefPtr<Node> old = Node::create();  // outlives the old scene for the checks below
    old->setTag(11247);
    scene->addChild(old.get());
    int oldTicks = 0;
    old->schedule([&](float) { ++oldTicks; }, 0, "t");

    Scene* next = Scene::create();
    Node* game = Node::create();
    next->addChild(game, 0, 11247);
    director().replaceSceneWithFade(next, 0.25f, {222, 222, 222});

    // The incoming scene is the running one at once, so look-ups by tag find it.
    EXPECT_EQ(director().getRunningScene(), next);
    EXPECT_EQ(director().getRunningScene()->getChildByTag(11247), game);
    EXPECT_TRUE(game->isRunning());
    EXPECT_TRUE(director().getEventDispatcher().isBlockedByTransition());

    // The old scene runs under the colour for the first half.
    director().step(0.1f);
    EXPECT_TRUE(old->isRunning());
    EXPECT_EQ(oldTicks, 1);
    EXPECT_EQ(renderer.lastFill.r, 222);
    EXPECT_GT(renderer.lastFill.a, 150);
    director().step(0.05f);  // runs its last frame, then exits at the midpoint
    EXPECT_FALSE(old->isRunning());
    EXPECT_EQ(oldTicks, 2);
    director().step(0.1f);  // the end
    EXPECT_FALSE(director().isInTransition());
    EXPECT_FALSE(director().getEventDispatcher().isBlockedByTransition());
    EXPECT_EQ(oldTicks, 2);
}

TEST_F(DirectorTest, SecondReplaceDuringAFadeIsSafeAndTheLastWins) {
    Scene* a = Scene::create();
    director().replaceSceneWithFade(a, 0.25f, {40, 40, 40});
    director().step(0.05f);
    Scene* b = Scene::create();
    director().replaceSceneWithFade(b, 0.25f, {40, 40, 40});
    EXPECT_FALSE(a->isRunning());  // released at the end of this frame
    for (int i = 0; i < 30; ++i) director().step(1.0f / 60);
    EXPECT_EQ(director().getRunningScene(), b);
    EXPECT_TRUE(b->isRunning());
    EXPECT_FALSE(director().isInTransition());
}

TEST_F(DirectorTest, PushPausesTheCoveredSceneAndPopResumesIt) {
    Node* n = Node::create();
    scene->addChild(n);
    n->runAction(MoveBy::create(1, {60, 0}));
    frames(2);
    Scene* privacy = Scene::create();
    director().pushScene(privacy);
    EXPECT_FALSE(scene->isRunning());
    frames(10);
    EXPECT_FLOAT_EQ(n->getPositionX(), 1.0f);
    director().popScene();
    EXPECT_EQ(director().getRunningScene(), scene);
    frames(1);
    EXPECT_FLOAT_EQ(n->getPositionX(), 2.0f);
}

TEST_F(DirectorTest, ImmediateReplaceExitsTheOldSceneAtOnce) {
    Node* n = Node::create();
    scene->addChild(n);
    Scene* next = Scene::create();
    director().replaceScene(next);
    EXPECT_FALSE(n->isRunning());
    EXPECT_EQ(director().getRunningScene(), next);
    frames(1);
}
