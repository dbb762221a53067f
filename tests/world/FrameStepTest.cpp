// The frame step: camera bands and easing, the stuck watch, a paused frame, culling, the fall test
// and the game over 0.27 s later, the re-drop caught by the usual rules, lives and continues.
#include <cmath>

#include "gameplay/Star.h"
#include "gameplay/physics/PhysicsUnits.h"
#include "world/WorldFixture.h"

namespace {

// Tests the frame step from its plain rules up to whole runs. The camera and stuck rules are fed
// bare numbers, while the fixtures prepare a world, step it frame by frame and read its state and
// the calls on the delegate. To set the ball flying by hand, a test makes its body dynamic, stops
// the body following the sprite and marks it in flight; from then on physics moves the ball.
// Switching gravity off as well keeps it where it was put, so that a single limit can be tested.
TEST(CameraRuleTest, BandsAndEasing) {
    const float L = 1000;
    // A band of -1 means that neither limit is reached. With L = 1000, 475 and 300 already belong
    // to their bands, while 474 and 301 fall in the gap between them.
    struct Case {
        float ballScreenY, band;
    } cases[] = {{475, 0.475f}, {900, 0.475f}, {474, -1}, {301, -1}, {300, 0.3f}, {-50, 0.3f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(world_rules::camera_band(c.ballScreenY, L), c.band) << c.ballScreenY;
    // The layer at -100 with the ball at 700 in the layer: 0.9 × -100 + 0.1 × (475 - 700).
    EXPECT_FLOAT_EQ(world_rules::camera_next_y(-100, 0.475f, L, 700), -112.5f);
}

TEST(StuckWatchTest, TenSecondsInFlightOrTwoSecondsOfSteadySpeedInTotal) {
    const float H = 1000;  // tolerance 15 points per second per axis
    world_rules::StuckWatch flight;
    int firstStuck = -1;
    // The x speed runs -100, 150, 0, 250, 100 and so on. Even without the sign it changes by at
    // least 50 a step, far over the tolerance of 15, so no steady time builds up and only the
    // flight limit can trigger. Index 599 is the 600th step.
    for (int i = 0; i < 700 && firstStuck < 0; ++i)
        if (flight.step({100.0f * (i % 2 ? 1 : -1) + 50.0f * i, 0}, H)) firstStuck = i;  // always changing
    EXPECT_EQ(firstStuck, 599) << "10 s of 1/60";

    world_rules::StuckWatch still;
    int frames = 0;
    // One second steady, a jolt, another second steady: stuck at the end of it.
    for (int i = 0; i < 60; ++i, ++frames) EXPECT_FALSE(still.step({0, 0}, H));
    // The jolt adds no steady time but does not wipe what was gathered either: 60 steps before it
    // and 60 after make up the 2 s, which is why the watch triggers at index 59.
    EXPECT_FALSE(still.step({0, 500}, H));
    int stuckAt = -1;
    for (int i = 0; i < 70 && stuckAt < 0; ++i)
        if (still.step({0, -510}, H)) stuckAt = i;  // |v| changes by 10 only: steady
    EXPECT_EQ(stuckAt, 59);
    still.reset();
    EXPECT_EQ(still.still_time, 0);
    EXPECT_EQ(still.flight_time, 0);
}

class FrameStepTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        prepare();
        frames(10);
    }
};

TEST_F(FrameStepTest, ThePausedWorldStandsStill) {
    world->ball->body->SetType(b2_dynamicBody);
    world->ball->bodyFollowsSprite = false;
    world->ball->inFlight = true;
    frames(2);
    // Taken after two frames of falling, so the pause has to stop a ball that is really moving.
    const engine::Vec2 at = world->ball->getPosition();
    world->game_pause();
    frames(30);
    EXPECT_EQ(world->ball->getPosition(), at);
    EXPECT_EQ(delegate.calls.size(), 0u);
    world->game_resume_after_pause();
    frames(2);
    EXPECT_LT(world->ball->getPositionY(), at.y);
}

TEST_F(FrameStepTest, TheCameraFollowsTheBallAndTakesTheSideWalls) {
    const float L = world->getContentSize().height;
    for (int i = 0; i < 3; ++i) catchNext();
    // The camera closes only part of the remaining distance per frame, so it needs time to settle;
    // the one point of slack below allows for what is left.
    frames(120);
    // The layer itself is moved to act as the camera: a position in the layer plus the layer's own
    // offset gives the height on screen.
    const float ballOnScreen = world->ball->getPositionY() + world->getPositionY();
    EXPECT_LT(world->getPositionY(), 0) << "the camera climbed";
    EXPECT_LE(ballOnScreen, 0.475f * L + 1);
    EXPECT_GE(ballOnScreen, 0.3f * L - 1);
    // The walls are placed against the layer's offset to stay at mid-screen. With L = 1000 and the
    // layer at -200 they stand at 700 in the layer, which is 500 on screen.
    for (ZQPhysicsSprite* wall : world->side_walls) EXPECT_NEAR(wall->getPositionY(), L / 2 - world->getPositionY(), 1e-3);
}

TEST_F(FrameStepTest, AFlightReportsStuckEveryFrameOnceItIsStuck) {
    Ball* ball = world->ball;
    ball->inFlight = true;
    ball->body->SetType(b2_dynamicBody);
    ball->bodyFollowsSprite = false;
    // Without gravity the speed stays steady, so the 2 s limit applies long before the 10 s one:
    // 119 frames are just short of it, and the frames after that report repeatedly.
    world->getWorld()->SetGravity({0, 0});  // a ball that hangs in the air
    world->current_basket = nullptr;
    frames(119);
    EXPECT_EQ(delegate.count("stuck"), 0);
    frames(3);
    EXPECT_GE(delegate.count("stuck"), 2);
}

TEST_F(FrameStepTest, AFallBelowTheLowestBasketEndsTheRunOnceAndReportsItLater) {
    world->game_start();
    Basket* lowest = world->get_first_basket();
    Ball* ball = world->ball;
    ball->body->SetType(b2_dynamicBody);
    ball->bodyFollowsSprite = false;
    ball->inFlight = true;
    world->current_basket = nullptr;
    // The run ends 0.2 H below the lowest basket; the ball is tried 2 points above that line and 2
    // points below it.
    const float floor = lowest->getPositionY() - 0.2f * world->H();
    // The body leads the sprite here, so the body is what has to be moved, and in metres.
    ball->body->SetTransform(physics::toMetres({300, floor + 2}), 0);
    ball->body->SetLinearVelocity({0, 0});
    // With no speed and no gravity the ball cannot drift over the line during the frame that
    // checks the upper side.
    world->getWorld()->SetGravity({0, 0});
    frames(1);
    EXPECT_FALSE(world->is_game_over) << "not below yet";
    ball->body->SetTransform(physics::toMetres({300, floor - 2}), 0);
    frames(1);
    EXPECT_TRUE(world->is_game_over);
    ASSERT_FALSE(world->sounds.empty());
    EXPECT_EQ(world->sounds.back(), "ev_gameover");
    // The delay of 0.27 s is 16.2 frames of 1/60 s, so the report is still due after 16 frames and
    // out after 18.
    frames(16);  // 0.25 s
    EXPECT_EQ(delegate.count("gameplay_gameover"), 0);
    frames(2);  // 0.283 s
    EXPECT_EQ(delegate.count("gameplay_gameover"), 1);
    world->game_over();
    // Half a second is longer than the delay, so a second report would have shown up by now.
    frames(30);
    EXPECT_EQ(delegate.count("gameplay_gameover"), 1) << "once per run";
}

TEST_F(FrameStepTest, PassedBasketsShrinkAwayAndFallenOnesAreCulled) {
    catchIn(nextBasket());
    EXPECT_EQ(world->baskets.size(), 2u) << "the start basket left; one added";
    Basket* lowest = world->baskets.front();
    EXPECT_EQ(lowest, world->current_basket);
    // A basket far below the view goes, and the world forgets it.
    world->last_scored_basket = world->baskets.back();
    // Subtracting the layer's offset makes this a place on screen, 0.2 H under the bottom edge,
    // however far the camera has climbed.
    world->baskets.back()->setPositionY(-world->getPositionY() - 0.2f * world->H());
    frames(1);
    EXPECT_EQ(world->baskets.size(), 1u);
    // The world must drop its pointer along with the basket, or it would go on referring to one
    // that it has removed.
    EXPECT_EQ(world->last_scored_basket, nullptr);

    world->add_star(lowest);
    world->coin_pickups[0]->setIs_removed(true);
    frames(1);
    EXPECT_TRUE(world->coin_pickups.empty());
}

TEST_F(FrameStepTest, ARedroppedBallFallsThroughTheLowestHoopAndComesToRestInIt) {
    catchNext();
    catchNext();
    world->perfect_streak = 2;
    Basket* lowest = world->get_first_basket();
    world->ball_drop_to_basket();
    EXPECT_EQ(world->current_basket, lowest);
    EXPECT_EQ(world->perfect_streak, 0);
    EXPECT_EQ(world->ball->getOpacity(), 0);
    // For a ball 100 points high at scale 0.5, the drop starts 82.5 points above the basket.
    EXPECT_NEAR(world->ball->getPositionY(),
                lowest->getPositionY() + 1.65f * world->ball->getContentSize().height * world->ball->getScaleY(), 1e-3);
    EXPECT_EQ(world->ball->body->GetType(), b2_dynamicBody);
    // It falls through the hoop: the catch zone arms the basket and the ball comes to rest in it.
    for (int i = 0; i < 120 && world->armed_basket != lowest && !lowest->canCatchBall; ++i) frames(1);
    // The loop also ends when its 120 frames run out, so this check is what tells arming from a
    // timeout.
    EXPECT_TRUE(lowest->canCatchBall);
    frames(120);
    EXPECT_EQ(world->current_basket, lowest);
    const engine::Vec2 rest = world->convertToNodeSpace(lowest->get_ball_pos_in_basket());
    EXPECT_LT(std::fabs(world->ball->getPositionX() - rest.x), 2.0f);
    EXPECT_EQ(world->ball->getOpacity(), 255);
}

// The generated net is shaped so that a ball falling into it meets the net near its top, where
// the usual rule catches it: the ball stops flying and touches are taken again.
TEST_F(FrameStepTest, ARedroppedBallIsCaughtByTheNetItself) {
    world->ball_drop_to_basket();
    // No contact is fed in by hand: the stepped physics has to end the flight within 240 frames,
    // or 4 s.
    for (int i = 0; i < 240 && world->ball->inFlight; ++i) frames(1);
    EXPECT_FALSE(world->ball->inFlight);
    EXPECT_EQ(world->current_basket, world->get_first_basket());
}

TEST_F(FrameStepTest, AContinueClearsTheRunsEndAndTheShot) {
    world->game_start();
    // Set before the loss, so that the run ends after a continue, the case that the mission check
    // below looks for.
    world->continue_offered = true;
    world->game_over();
    ASSERT_TRUE(world->is_game_over);
    // Raised after the run has ended, so it must be the continue that clears it.
    world->perfect_streak = 3;
    world->game_continue_watched();
    EXPECT_FALSE(world->is_game_over);
    EXPECT_TRUE(world->is_playing);
    EXPECT_EQ(world->perfect_streak, 0);
    EXPECT_EQ(world->generator.coin_chance, 20);
    EXPECT_EQ(BallMissions::get_mission_target_completion(32), 1) << "lost after a continue without scoring";
}

// Has no set-up of its own, because the test calls prepare with the challenge to load.
class ChallengeStepTest : public WorldTest {};

TEST_F(ChallengeStepTest, AMissBeforeTheFirstScoreCostsNoLifeAndAfterItOneBallIsLost) {
    prepare(true, CHALLENGE_NEW_BALL);
    ASSERT_TRUE(prepared);
    ASSERT_EQ(world->lives, 3);
    Ball* first = world->ball;
    world->game_over();
    EXPECT_EQ(world->lives, 3);
    EXPECT_FALSE(world->is_game_over);
    ASSERT_EQ(world->lost_balls.size(), 1u);
    EXPECT_EQ(world->lost_balls[0], first);
    EXPECT_NE(world->ball, first);
    // In Box2D a zero mask rules out ordinary contacts whatever the other fixture's mask says, so
    // the lost ball can drop away without touching the new one.
    EXPECT_EQ(first->body->GetFixtureList()->GetFilterData().maskBits, 0);
    EXPECT_EQ(delegate.count("stop_timer"), 1);

    // With progress made, misses cost lives: the next two calls take 3 down to 1, and the third
    // ends the run.
    world->challenge_progress = 1;
    world->game_over();
    world->game_over();
    EXPECT_EQ(world->lives, 1);
    EXPECT_EQ(delegate.count("lives"), 2);
    world->game_over();
    EXPECT_TRUE(world->is_game_over);
    EXPECT_EQ(delegate.count("pause_timer"), 1);
    EXPECT_EQ(world->sounds.back(), "ev_chalenge_gameover");
    frames(20);
    EXPECT_EQ(delegate.count("gameplay_gameover"), 1);

    world->game_challenge_continue_watched();
    EXPECT_EQ(world->lives, 3);
    EXPECT_FALSE(world->is_game_over);
    EXPECT_EQ(delegate.count("lives_after_continue"), 1);
}

}  // namespace
