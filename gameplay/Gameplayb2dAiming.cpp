// The one touch of the game: drag to turn the basket and stretch its net while a ghost ball,
// stepped through the real world, places the trajectory dots; let go to throw.
#include <algorithm>
#include <cmath>

#include "app/Math.h"
#include "engine/core/Actions.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "gameplay/Ball.h"
#include "gameplay/Basket.h"
#include "gameplay/CrossshairBall.h"
#include "gameplay/Gameplayb2d.h"
#include "gameplay/physics/PhysicsUnits.h"

namespace {

constexpr float kDeadZone = 0.015f;       // of W
// Dots appear from this power up, but a throw needs strictly more: at exactly 0.475 the path is
// drawn and the shot is still denied.
constexpr float kThrowThreshold = 0.475f;  // power
constexpr float kThrowSpeed = 0.09f;       // × W × power, metres per second
constexpr float kDotFadeReference = 0.6f;
// Three steps of 1/60 s put neighbouring dots 0.05 s of flight apart.
constexpr int kStepsPerDot = 3;
constexpr float kStep = 1.0f / 60;
constexpr float kRadToDeg = 57.29578f;

// The release sound by power, plain or burning.
const char* releaseSound(float power, bool fire) {
    if (power <= 0.7f) return fire ? "ev_fireball_release_1" : "ev_release_low";
    if (power <= 0.875f) return fire ? "ev_fireball_release_2" : "ev_release_mid";
    return fire ? "ev_fireball_release_3" : "ev_release_high";
}

}  // namespace

bool Gameplayb2d::ball_in_flight() const { return ball && ball->inFlight; }

bool Gameplayb2d::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!touch || ball_in_flight() || is_game_over) return false;
    touch_location = touch_start = touch->getStartLocation();
    if (current_basket) current_basket->disable_all_animations();
    shot_velocity = {};
    is_aiming = true;
    simulateTrajectory();
    return true;
}

void Gameplayb2d::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!touch) return;
    touch_location = touch->getLocation();
    const float distance = touch->getStartLocation().distance(touch->getLocation());
    // Inside the dead zone the basket keeps its last angle and net stretch, though the dots are
    // still recomputed below.
    if (current_basket && distance > kDeadZone * designWidth()) {
        // Straight down gives atan2 = -90°, negated 90, minus 90 = 0, so the basket is unrotated;
        // down and to the right at 45° gives 45 - 90 = -45.
        const float angle = -std::atan2(touch_location.y - touch_start.y, touch_location.x - touch_start.x) * kRadToDeg - 90;
        current_basket->setRotation(angle);
        current_basket->scale_grid(distance);
        aim_rotation = angle;
    }
    simulateTrajectory();
}

// Lacks the -90 offset used in onTouchMoved(): a straight pull down yields 90 here and 0 there.
float Gameplayb2d::get_rotation_by_touch() const {
    return -std::atan2(touch_location.y - touch_start.y, touch_location.x - touch_start.x) * kRadToDeg;
}

// Runs on touch down and on each move. Stepping advances every active body in the world, not just
// the ghost, by three steps per dot.
void Gameplayb2d::simulateTrajectory() {
    if (!ghost_ball || !ghost_ball->body || !ball) return;
    b2Body* ghost = ghost_ball->body;
    ghost_ball->setBodyPosition(ball->getPosition());
    ghost->SetEnabled(true);

    const float power = current_basket ? current_basket->pullPower : 0;
    engine::Vec2 direction;
    if (current_basket) {
        // The shot points from the ball to the basket's position; the length test avoids dividing
        // by zero when the two coincide.
        const engine::Vec2 d = current_basket->getPosition() - ball->getPosition();
        if (d.length() > 0) direction = d / d.length();
    }
    // Kept in a member because release_ball() throws with this same velocity, so the throw starts
    // as the last preview did.
    shot_velocity = direction * (kThrowSpeed * designWidth() * power);
    const b2Vec2 velocity(shot_velocity.x, shot_velocity.y);
    ghost->SetLinearVelocity(velocity);
    if (velocity.LengthSquared() > 0) ghost->SetAwake(true);

    const bool noAim = in_challenge(CHALLENGE_NO_AIM);
    const float W = designWidth();
    for (size_t i = 0; i < trajectory_dots.size(); ++i) {
        engine::Sprite* dot = trajectory_dots[i];
        dot->setVisible(true);
        dot->setOpacity(255);
        if (noAim || power < kThrowThreshold) {
            dot->setVisible(false);
        } else {
            const float eased = std::clamp(Math::EasyIn(0, 1, power / kDotFadeReference, 10.5f), 0.0f, 1.0f);
            dot->setOpacity(static_cast<uint8_t>(255 * eased));
        }
        // Dot 0 is 0.025 W wide and dot 10 is 0.0185 W; the width stays positive up to index 38.
        fit_width(dot, (0.025f - 0.00065f * static_cast<float>(i)) * W);
        // Stepping comes before placing, so the first dot already lies 0.05 s ahead of the ball.
        for (int s = 0; s < kStepsPerDot; ++s) world->Step(kStep, 12, 8);
        dot->setPosition(physics::toPoints(ghost->GetPosition()));
        world->ClearForces();
    }
}

void Gameplayb2d::hideTrajectory() {
    for (engine::Sprite* dot : trajectory_dots) dot->setVisible(false);
    if (ghost_ball && ghost_ball->body) ghost_ball->body->SetEnabled(false);
}

void Gameplayb2d::onTouchEnded(engine::Touch*, engine::Event*) {
    // Only a time challenge whose delegate reports the timer as ended blocks the throw; without a
    // delegate it is allowed.
    const bool allowed = !in_challenge(CHALLENGE_TIME) || !delegate || !delegate->challenge_check_for_timer_ends();
    if (current_basket && ball && current_basket->pullPower > kThrowThreshold && allowed) release_ball();
    else deny_shot();
    is_aiming = false;
    hideTrajectory();
}

void Gameplayb2d::onTouchCancelled(engine::Touch*, engine::Event*) {
    if (!is_aiming) return;
    deny_shot();
    is_aiming = false;
    hideTrajectory();
}

void Gameplayb2d::deny_shot() {
    if (ball) ball->inFlight = false;
    if (current_basket) current_basket->animate_on_denied_shot();
}

// Needs current_basket and ball to be non-null; onTouchEnded() checks both before calling.
void Gameplayb2d::release_ball() {
    const float power = current_basket->pullPower;
    current_basket->animate_on_shot();
    current_basket->play_basket_animation(BASKET_ANIMATION_THROW);
    play_sound(releaseSound(power, ball->fireMode));
    report().ball_thrown(!is_challenge, ball->skin);

    if (b2Body* body = ball->body) {
        // Must precede GetMass() and the impulses: Box2D gives a non-dynamic body zero mass and
        // ignores impulses on it.
        body->SetType(b2_dynamicBody);
        ball->bodyFollowsSprite = false;
        const float mass = body->GetMass();
        // Multiplying by mass cancels Box2D's division by it, so the velocity changes by exactly
        // shot_velocity whatever the ball weighs.
        body->ApplyLinearImpulse(b2Vec2(shot_velocity.x * mass, shot_velocity.y * mass), body->GetPosition(), true);
        body->ApplyAngularImpulse(mass * static_cast<float>(engine::random::randomInt(5, 15)), true);
    }
    // From here onTouchBegan() refuses new touches until inFlight is cleared.
    ball->inFlight = true;
    ball->settled = false;
    if (ball->randomBall) ball->enable_random_ball();
    ball->animate_spine(BALL_SPINE_ANIMATION_ACTIVE);
    ball_thrown = true;

    if (is_challenge) {
        after(0.1f, [this] {
            // Tested again because the basket may have changed during the 0.1 s delay.
            if (current_basket) current_basket->rotate_to_defined_rotation();
        });
        // The clock starts with the first throw, not with the level; ball_caught_in() can clear
        // timer_started so that a later throw starts it again.
        if (challenge_type == CHALLENGE_TIME && !timer_started) {
            timer_started = true;
            if (delegate) delegate->challenge_start_timer();
        }
    }
}
