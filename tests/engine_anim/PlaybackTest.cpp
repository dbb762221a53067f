// Playing animations: timing, loops, queues, listeners, time scale, pausing and missing data.
#include <cmath>

#include "AnimFixture.h"

using engine::SkeletonAnimation;
using Events = std::vector<std::string>;

TEST_F(AnimTest, PlaysOnceThenHoldsTheLastPose) {
    SkeletonAnimation* node = addEffect();
    EventLog log;
    log.attach(node);
    EXPECT_TRUE(node->setAnimation(0, "throw", false));
    EXPECT_EQ(node->getCurrentAnimationName(0), "throw");
    EXPECT_TRUE(log.take().empty());  // nothing is reported inside the call

    frames(15, 1.0f / 60);  // a quarter of a second: halfway
    EXPECT_EQ(log.take(), Events{"start throw"});
    EXPECT_NEAR(node->getPose().root().offset.y, 6, 1e-4);
    EXPECT_NEAR(node->getPose().root().opacity, 127.5, 1e-3);
    EXPECT_NEAR(node->getPose().bones()[0].offset.x, 2, 1e-4);

    frames(15);
    EXPECT_EQ(log.take(), Events{"complete throw"});
    frames(30);
    EXPECT_TRUE(log.take().empty());
    EXPECT_EQ(node->getCurrentAnimationName(0), "throw");
    EXPECT_NEAR(node->getPose().root().scale.x, 1.5, 1e-5);
    EXPECT_NEAR(node->getPose().root().opacity, 0, 1e-5);
}

TEST_F(AnimTest, CompletesInTheFrameItsScaledTimeReachesTheDuration) {
    struct Case {
        const char* animation;
        float timeScale;
        int frame;  // at 60 frames a second
    };
    // 0.5 s at 1 = 30 frames; at 2 = 15; at 1.5 = 20; at 1.2 = 25; at 0.8 = 37.5, so frame 38.
    for (const Case& c : {Case{"throw", 1.0f, 30}, {"throw", 2.0f, 15}, {"throw", 1.5f, 20}, {"throw", 1.2f, 25},
                          {"throw", 0.8f, 38}, {"idle", 1.2f, 50}}) {
        SkeletonAnimation* node = addEffect();
        node->setTimeScale(c.timeScale);
        int completedAt = 0, frame = 0;
        node->setCompleteListener([&](int track, const std::string& name) {
            EXPECT_EQ(track, 0);
            EXPECT_EQ(name, c.animation);
            if (!completedAt) completedAt = frame;
        });
        node->setAnimation(0, c.animation, false);
        for (frame = 1; frame <= 80; ++frame) frames(1);
        EXPECT_EQ(completedAt, c.frame) << c.animation << " at time scale " << c.timeScale;
        node->setCompleteListener(nullptr);
        node->removeFromParent();
    }
}

TEST_F(AnimTest, LoopCompletesAtEveryLoopEndAndWrapsThePose) {
    SkeletonAnimation* node = addEffect();
    std::vector<int> completions;
    int frame = 0;
    node->setCompleteListener([&](int, const std::string&) { completions.push_back(frame); });
    node->setTimeScale(2);
    node->setAnimation(0, "idle", true);  // 1 s, so 0.5 s of node time at scale 2
    for (frame = 1; frame <= 100; ++frame) frames(1, 0.01f);
    EXPECT_EQ(completions, (std::vector<int>{50, 100}));

    frames(15, 0.01f);  // 0.3 s into the third loop: 27 degrees of the quarter turn
    EXPECT_NEAR(node->getPose().root().rotation, 27, 1e-3);

    // One long frame over several loop ends reports one completion.
    completions.clear();
    frames(1, 2.0f);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(AnimTest, QueuedAnimationTakesOverAfterTheOneBeforeEndsPlusItsDelay) {
    SkeletonAnimation* node = addEffect();
    EventLog log;
    log.attach(node);
    node->setAnimation(0, "throw", false);
    EXPECT_TRUE(node->addAnimation(0, "idle", true, 0.25f));
    frames(10, 0.05f);
    EXPECT_EQ(log.take(), (Events{"start throw", "complete throw"}));
    frames(4, 0.05f);  // 0.7 s: still holding the end of "throw"
    EXPECT_TRUE(log.take().empty());
    EXPECT_EQ(node->getCurrentAnimationName(0), "throw");
    EXPECT_NEAR(node->getPose().root().scale.x, 1.5, 1e-5);
    frames(1, 0.05f);  // 0.75 s
    EXPECT_EQ(log.take(), (Events{"end throw", "start idle"}));
    EXPECT_EQ(node->getCurrentAnimationName(0), "idle");
    EXPECT_NEAR(node->getPose().root().scale.x, 1, 1e-5);  // "idle" keys no scale: the rest pose
    frames(5, 0.05f);
    EXPECT_NEAR(node->getPose().root().rotation, 22.5, 1e-3);
}

TEST_F(AnimTest, QueueHandOverCarriesTheTimePastIt) {
    SkeletonAnimation* node = addEffect();
    EventLog log;
    log.attach(node);
    // Behind a loop already playing: at the end of the loop in progress.
    node->setAnimation(0, "idle", true);
    frames(3, 0.1f);
    node->addAnimation(0, "throw", false);
    node->addAnimation(0, "pop", false);
    frames(7, 0.1f);  // idle at 1.0 s
    EXPECT_EQ(log.take(), (Events{"start idle", "complete idle", "end idle", "start throw"}));
    frames(1, 0.3f);  // throw at 0.3 s
    frames(1, 0.3f);  // throw would be at 0.6 s: ends at 0.5, pop runs 0.1 s of its 0.2
    EXPECT_EQ(log.take(), (Events{"complete throw", "end throw", "start pop"}));
    EXPECT_NEAR(node->getPose().root().scale.x, 2, 1e-5);

    // On an empty track a queued animation waits for its delay.
    node->clearTracks();
    node->addAnimation(1, "throw", false, 0.5f);
    frames(4, 0.1f);
    EXPECT_EQ(log.take(), Events{"end pop"});
    frames(2, 0.1f);  // 0.6 s: started at 0.5 and 0.1 s in
    EXPECT_EQ(log.take(), Events{"start throw"});
    EXPECT_NEAR(node->getPose().root().offset.y, 2.4, 1e-4);
}

TEST_F(AnimTest, ListenersMayChangeOrRemoveTheNode) {
    // As the basket effect does: hide and whiten when done; and one that replaces its animation.
    SkeletonAnimation* node = addEffect();
    engine::RefPtr<SkeletonAnimation> keep(node);
    node->setColor({216, 79, 44});
    int starts = 0;
    node->setStartListener([&](int, const std::string&) { ++starts; });
    node->setCompleteListener([node](int, const std::string& name) {
        if (name == "pop") {
            node->setVisible(false);
            node->setColor({255, 255, 255});
            node->setAnimation(0, "throw", false);
        } else {
            node->removeFromParent();
        }
    });
    node->setAnimation(0, "pop", false);
    frames(12);  // 0.2 s
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(starts, 1);  // "throw" starts in the next update, not inside the listener
    frames(1);
    EXPECT_EQ(starts, 2);
    frames(40);  // "throw" completes and its listener removes the node mid-update
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    frames(5);
}

TEST_F(AnimTest, ReplacingOrClearingEndsTheEntryInTheNextUpdate) {
    SkeletonAnimation* node = addEffect();
    EventLog log;
    log.attach(node);
    node->setAnimation(0, "idle", true);
    node->addAnimation(0, "pop", false);
    node->setAnimation(0, "throw", false);  // "idle" never started; "pop" was dropped
    frames(1);
    EXPECT_EQ(log.take(), Events{"start throw"});
    node->setAnimation(0, "idle", false);
    node->setAnimation(2, "pop", false);
    EXPECT_TRUE(log.take().empty());
    frames(1);
    EXPECT_EQ(log.take(), (Events{"end throw", "start idle", "start pop"}));
    node->clearTracks();
    frames(1);
    EXPECT_EQ(log.take(), (Events{"end idle", "end pop"}));
    EXPECT_EQ(node->getCurrentAnimationName(0), "");
    EXPECT_EQ(node->getPose().root().scale, engine::Vec2(1, 1));  // back at rest

    EXPECT_FALSE(node->setAnimation(-1, "idle", true));
    EXPECT_FALSE(node->setAnimation(engine::AnimationState::MAX_TRACKS, "idle", true));
}

TEST_F(AnimTest, UnknownAnimationCompletesAtOnceWithOneWarning) {
    SkeletonAnimation* a = addEffect();
    SkeletonAnimation* b = addEffect();
    EventLog log;
    log.attach(a);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(a->setAnimation(0, "nope", true));
    EXPECT_FALSE(b->setAnimation(0, "nope", false));
    a->addAnimation(0, "pop", false);
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_EQ(count(warnings, "[warning]"), 1) << warnings;
    EXPECT_EQ(engine::AssetMisses::instance().snapshot()["animation: spine/effect/effect.anim.json nope"], 1);

    frames(1);
    EXPECT_EQ(log.take(), (Events{"start nope", "complete nope", "end nope", "start pop"}));
    frames(20);
    EXPECT_EQ(log.take(), Events{"complete pop"});
}

TEST_F(AnimTest, MissingDescriptorGivesAnEmptySkeletonWhoseAnimationsCompleteAtOnce) {
    testing::internal::CaptureStderr();
    auto* a = SkeletonAnimation::createWithFile("spine/missing/missing.anim.json");
    auto* b = SkeletonAnimation::createWithFile("spine/missing/missing.anim.json");
    ASSERT_TRUE(a && b);
    a->setPosition(50, 60);
    scene->addChild(a);
    scene->addChild(b);
    EventLog log;
    log.attach(a);
    a->setAnimation(0, "throw", false);
    b->setAnimation(0, "idle", true);
    EXPECT_FALSE(a->setSkin("ball"));
    frames(1);
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_EQ(count(warnings, "[warning]"), 1) << warnings;  // the descriptor, once
    EXPECT_EQ(engine::AssetMisses::instance().snapshot()["skeleton: spine/missing/missing.anim.json"], 1);

    EXPECT_EQ(log.take(), (Events{"start throw", "complete throw", "end throw"}));
    EXPECT_EQ(a->getBoundingBox().origin, engine::Vec2(50, 60));
    EXPECT_EQ(a->getBoundingBox().size, engine::Size(0, 0));
    EXPECT_FALSE(a->getBonePosition("star_1"));
    frames(3);  // drawing-free frames of an empty skeleton are harmless
}

TEST_F(AnimTest, PausesWithItsNodeAndOutsideTheRunningScene) {
    SkeletonAnimation* node = addEffect();
    node->setAnimation(0, "idle", true);
    frames(30);
    const float at = node->getPose().root().rotation;
    EXPECT_NEAR(at, 45, 1e-3);

    node->pause();
    frames(30);
    EXPECT_FLOAT_EQ(node->getPose().root().rotation, at);
    node->resume();
    frames(6);
    EXPECT_NEAR(node->getPose().root().rotation, 54, 1e-3);

    // Off the scene (and cleaned up) it stands still; put back, it goes on.
    engine::RefPtr<SkeletonAnimation> keep(node);
    node->removeFromParent();
    frames(30);
    EXPECT_NEAR(node->getPose().root().rotation, 54, 1e-3);
    scene->addChild(node);
    frames(6);
    EXPECT_NEAR(node->getPose().root().rotation, 63, 1e-3);

    node->setTimeScale(-3);  // no running backwards
    EXPECT_FLOAT_EQ(node->getTimeScale(), 0);
    frames(6);
    EXPECT_NEAR(node->getPose().root().rotation, 63, 1e-3);
}
