// Aiming and throwing: the dead zone, the power thresholds of the dots and of the throw, the
// release (impulse, spin, sound) and the touches that are refused.
#include <cmath>
#include <random>

#include "app/Math.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "gameplay/CrossshairBall.h"
#include "world/WorldFixture.h"

namespace {

class AimingTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        prepare();
        // The basket is looked up only after these frames, once the board is built and at rest.
        frames(20);  // the ball settles
        basket = world->current_basket;
    }
    engine::Touch* touchAt(const engine::Vec2& p) {
        // Each call replaces the touch of the one before. The helpers below use this member, so
        // touchAt() has to come first.
        touch = engine::RefPtr<engine::Touch>(new engine::Touch());
        touch->release();  // the RefPtr holds the only reference
        touch->setTouchInfo(0, p);
        return touch.get();
    }
    void moveTo(const engine::Vec2& p) {
        touch->setTouchInfo(0, p);
        world->onTouchMoved(touch.get(), nullptr);
    }
    // Sets the power as a drag would, and releases.
    void releaseWithPower(float power) {
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on to its
        // own checks.
        ASSERT_TRUE(world->onTouchBegan(touchAt({300, 300}), nullptr));
        basket->pullPower = power;
        // Works out the shot for the power just written by hand, so that shot_velocity matches it
        // when the touch ends.
        world->simulateTrajectory();
        world->onTouchEnded(touch.get(), nullptr);
    }
    int visibleDots() const {
        int n = 0;
        // isVisible() adds 1 or 0, so the sum is the number of dots shown.
        for (engine::Sprite* d : world->trajectory_dots) n += d->isVisible();
        return n;
    }

    Basket* basket = nullptr;
    engine::RefPtr<engine::Touch> touch;
};

TEST_F(AimingTest, ADragWithinTheDeadZoneTurnsNothingButTheDotsAreRecomputed) {
    const float W = world->W();
    ASSERT_TRUE(world->onTouchBegan(touchAt({300, 300}), nullptr));
    EXPECT_TRUE(world->is_aiming);
    basket->pullPower = 0.8f;
    // Distances are shares of the board's width W. 0.015 W stays inside the dead zone, so the
    // basket keeps both its angle and the power written by hand.
    moveTo({300 + 0.015f * W, 300});
    EXPECT_FLOAT_EQ(basket->getRotation(), 0);
    EXPECT_FLOAT_EQ(basket->pullPower, 0.8f);
    EXPECT_EQ(visibleDots(), 10) << "the unchanged power still shows the dots";
    EXPECT_GT(world->trajectory_dots[9]->getPositionY(), world->ball->getPositionY()) << "placed along the throw";

    // Straight down gives 0, which is also the angle at the start. It is the pull to the right
    // after it that proves the basket turns.
    moveTo({300, 300 - 0.02f * W});  // pulled straight down: the basket points up
    EXPECT_NEAR(basket->getRotation(), 0, 1e-3);
    moveTo({300 + 0.3f * W, 300});  // pulled to the right: it points to the left
    EXPECT_NEAR(basket->getRotation(), -90, 1e-3);
    EXPECT_NEAR(world->aim_rotation, -90, 1e-3);
    // Reads 0 while aim_rotation is -90: with the basket already turned to the drag, this is not
    // the absolute angle.
    EXPECT_NEAR(world->get_rotation_by_touch(), 0, 1e-3);
}

TEST_F(AimingTest, DotsShowFromTheThresholdWithEasedOpacityAndShrinkAlongThePath) {
    ASSERT_TRUE(world->onTouchBegan(touchAt({300, 300}), nullptr));
    basket->pullPower = 0.47f;
    world->simulateTrajectory();
    EXPECT_EQ(visibleDots(), 0);
    // The limit itself counts for the dots: 0.47 shows none, 0.475 all ten. The throw treats the
    // same value the other way and needs more than 0.475.
    basket->pullPower = 0.475f;
    world->simulateTrajectory();
    EXPECT_EQ(visibleDots(), 10);
    // The opacity is eased over power / 0.6, here about 0.79, and the cast cuts off the fraction.
    // At 0.7 the ratio passes 1, so the result has to be held at 255.
    const int opacity = static_cast<int>(255 * Math::EasyIn(0, 1, 0.475f / 0.6f, 10.5f));
    EXPECT_EQ(world->trajectory_dots[0]->getOpacity(), opacity);
    basket->pullPower = 0.7f;
    world->simulateTrajectory();
    EXPECT_EQ(world->trajectory_dots[0]->getOpacity(), 255) << "clamped at full";
    // From 0.025 W for the first dot down to 0.025 - 0.00585 = 0.01915 W for the last.
    for (int i : {0, 9})
        EXPECT_NEAR(world->trajectory_dots[i]->getBoundingBox().size.width, (0.025f - 0.00065f * i) * world->W(), 0.01f);
    // Speed grows in proportion to the power, up to 0.09 W at full pull.
    const float speed = 0.09f * world->W() * 0.7f;
    EXPECT_NEAR(std::hypot(world->shot_velocity.x, world->shot_velocity.y), speed, 1e-3);
    // The ghost ball's body takes part only during an aim; the release below must disable it
    // again.
    EXPECT_TRUE(world->ghost_ball->body->IsEnabled());

    world->onTouchEnded(touch.get(), nullptr);
    EXPECT_EQ(visibleDots(), 0);
    EXPECT_FALSE(world->ghost_ball->body->IsEnabled());
    EXPECT_FALSE(world->is_aiming);
}

TEST_F(AimingTest, PowerAtTheThresholdDoesNotThrowJustAboveItDoes) {
    releaseWithPower(0.475f);
    EXPECT_FALSE(world->ball->inFlight);
    // A refused throw leaves the ball's body static, resting in the basket.
    EXPECT_EQ(world->ball->body->GetType(), b2_staticBody);
    EXPECT_TRUE(world->sounds.empty());

    // A copy of the generator, taken before the throw, foretells the spin without using up a
    // number. It holds only while the spin is the first number a throw draws.
    std::mt19937 replay = engine::random::engine();
    const int spin = std::uniform_int_distribution<int>(5, 15)(replay);
    releaseWithPower(0.476f);
    Ball* ball = world->ball;
    EXPECT_TRUE(ball->inFlight);
    EXPECT_TRUE(world->ball_thrown);
    EXPECT_FALSE(ball->settled);
    EXPECT_FALSE(ball->bodyFollowsSprite);
    b2Body* body = ball->body;
    ASSERT_EQ(body->GetType(), b2_dynamicBody);
    // An impulse of velocity × mass leaves at the shot's velocity; the spin is mass × n.
    EXPECT_NEAR(body->GetLinearVelocity().x, world->shot_velocity.x, 1e-3);
    EXPECT_NEAR(body->GetLinearVelocity().y, world->shot_velocity.y, 1e-3);
    // An angular impulse of mass * n gives a spin rate of mass * n / inertia; multiplying by
    // inertia / mass gets n back.
    EXPECT_NEAR(body->GetAngularVelocity() * body->GetInertia() / body->GetMass(), spin, 1e-3);
    ASSERT_EQ(world->sounds.size(), 1u);
    EXPECT_EQ(world->sounds[0], "ev_release_low");

    EXPECT_FALSE(world->onTouchBegan(touchAt({300, 300}), nullptr)) << "refused while the ball flies";
}

TEST_F(AimingTest, ReleaseSoundFollowsPowerAndFire) {
    struct Case {
        float power;
        bool fire;
        const char* sound;
    } cases[] = {{0.6f, false, "ev_release_low"},        {0.7f, false, "ev_release_low"},
                 {0.8f, false, "ev_release_mid"},        {0.875f, false, "ev_release_mid"},
                 {0.9f, false, "ev_release_high"},       {0.7f, true, "ev_fireball_release_1"},
                 {0.8f, true, "ev_fireball_release_2"},  {1.0f, true, "ev_fireball_release_3"}};
    for (const Case& c : cases) {
        // The previous case left the ball in flight, and a touch is refused then. The sound list
        // is emptied too, so that one entry means one sound for this release.
        world->ball->inFlight = false;
        world->ball->fireMode = c.fire;
        world->sounds.clear();
        releaseWithPower(c.power);
        ASSERT_EQ(world->sounds.size(), 1u) << c.power;
        EXPECT_EQ(world->sounds[0], c.sound) << c.power << " fire " << c.fire;
    }
}

TEST_F(AimingTest, ACancelledTouchSpringsTheNetBackAndNeverThrows) {
    ASSERT_TRUE(world->onTouchBegan(touchAt({300, 300}), nullptr));
    // 0.9 is well above the throwing limit, so only the cancel can explain that the ball stays.
    basket->pullPower = 0.9f;
    world->simulateTrajectory();
    world->onTouchCancelled(touch.get(), nullptr);
    EXPECT_FALSE(world->ball->inFlight);
    EXPECT_EQ(world->ball->body->GetType(), b2_staticBody);
    EXPECT_FALSE(world->is_aiming);
    EXPECT_EQ(visibleDots(), 0);
    EXPECT_TRUE(world->sounds.empty());
}

TEST_F(AimingTest, RefusedAfterGameOver) {
    world->is_game_over = true;
    EXPECT_FALSE(world->onTouchBegan(touchAt({300, 300}), nullptr));
    EXPECT_FALSE(world->is_aiming);
}

// Has no SetUp() of its own: each test calls prepare() with its own challenge, so the basket is
// looked up later.
class ChallengeAimingTest : public WorldTest {
protected:
    engine::Touch* touch() {
        t = engine::RefPtr<engine::Touch>(new engine::Touch());
        t->release();
        t->setTouchInfo(0, {300, 300});
        return t.get();
    }
    engine::RefPtr<engine::Touch> t;
};

TEST_F(ChallengeAimingTest, NoAimShowsNoDotsYetThrows) {
    prepare(true, CHALLENGE_NO_AIM);
    // Checked first, as the lines below use a world that is there only if the challenge could be
    // prepared.
    ASSERT_TRUE(prepared);
    ASSERT_TRUE(world->onTouchBegan(touch(), nullptr));
    // 0.9 would show dots in normal play, so it is the challenge that hides them. The throw itself
    // must still work.
    world->current_basket->pullPower = 0.9f;
    world->simulateTrajectory();
    for (engine::Sprite* d : world->trajectory_dots) EXPECT_FALSE(d->isVisible());
    world->onTouchEnded(t.get(), nullptr);
    EXPECT_TRUE(world->ball->inFlight);
}

TEST_F(ChallengeAimingTest, TimedChallengeStartsItsTimerOnceAndNeverThrowsWhenTimeIsUp) {
    prepare(true, CHALLENGE_TIME);
    ASSERT_TRUE(prepared);
    Basket* start = world->current_basket;
    // Turned away from its layout angle on purpose, so that the return after the throw can be
    // seen.
    start->setRotation(40);
    ASSERT_TRUE(world->onTouchBegan(touch(), nullptr));
    start->pullPower = 0.9f;
    world->onTouchEnded(t.get(), nullptr);
    EXPECT_TRUE(world->ball->inFlight);
    EXPECT_TRUE(world->timer_started);
    // The delegate is told once, at the first throw. The count is still 1 after the second release
    // below.
    EXPECT_EQ(delegate.count("start_timer"), 1);
    frames(60);
    EXPECT_NEAR(start->getRotation(), start->definedRotation, 1) << "turned back to its layout angle";

    // The ball is put back by hand: not in flight, so that a touch is accepted, and static again,
    // as it is when at rest.
    world->ball->inFlight = false;
    // From here the delegate reports that time is up. Aiming is still allowed, but the release at
    // 0.9 must not throw.
    delegate.timeUp = true;
    ASSERT_TRUE(world->onTouchBegan(touch(), nullptr));
    world->current_basket->pullPower = 0.9f;
    world->ball->body->SetType(b2_staticBody);
    world->onTouchEnded(t.get(), nullptr);
    EXPECT_FALSE(world->ball->inFlight);
    EXPECT_EQ(delegate.count("start_timer"), 1);
}

}  // namespace
