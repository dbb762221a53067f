// The free-gift scene in play: aiming with its trajectory preview, the throw, the fixed-step frame,
// the back key and the contacts that count the pinata's hits.
#include <algorithm>
#include <cmath>

#include "app/Game.h"
#include "app/Math.h"
#include "app/PlatformManager.h"
#include "app/Settings.h"
#include "app/SoundDirector.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "gameplay/Ball.h"
#include "gameplay/Basket.h"
#include "gameplay/CrossshairBall.h"
#include "gameplay/FixtureStyle.h"
#include "gameplay/ThemeLooks.h"
#include "gameplay/physics/PhysicsUnits.h"
#include "rewards/BallMissionReports.h"
#include "rewards/FreeGiftScene.h"
#include "rewards/Gift.h"
#include "scene/WeatherLayer.h"

namespace {

// Frame and preview both step the world by this amount; update() ignores the time it is passed.
constexpr float kStep = 1.0f / 60;
constexpr float kDegreesPerRadian = 57.29577951308232f;
// On a design width of 1000, a drag has to be longer than 15 before the basket turns, so the small
// slip of a finger in a tap leaves the aim alone.
constexpr float kDeadZone = 0.015f;     // of W
constexpr float kThrowSpeed = 0.13f;    // of W, metres per second
constexpr float kPreviewSpeed = 0.09f;  // of W, metres per second
// Three steps of 1/60 s put neighbouring dots 0.05 s of flight apart.
constexpr int kStepsPerDot = 3;

}  // namespace

// ---- aiming

float FreeGiftScene::get_rotation_by_touch() const {
    // atan2 counts counter-clockwise, so the minus gives the clockwise degrees that setRotation()
    // takes. A drag straight down has atan2 = -90 and returns 90.
    return std::atan2(currentTouch.y - touchStart.y, currentTouch.x - touchStart.x) * -kDegreesPerRadian;
}

bool FreeGiftScene::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!touch) return false;
    const engine::Vec2 start = touch->getStartLocation();
    const float Sh = getContentSize().height;
    // On a scene 1000 high, touches that start below 50 or above 950 are refused before any aiming
    // state changes.
    if (start.y < 0.05f * Sh || start.y > 0.95f * Sh) return false;
    // onTouchMoved() writes the velocity only past the dead zone, so without this reset a short
    // drag would keep the direction of the one before.
    throwVelocity = {};
    currentTouch = touchStart = start;
    if (basket) {
        basket->scale_grid(0);
        basket->pullPower = 0;
        basket->disable_all_animations();
    }
    simulateTrajectory();
    aiming = true;
    return true;
}

void FreeGiftScene::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!touch) return;
    currentTouch = touch->getLocation();
    const float d = touch->getStartLocation().distance(currentTouch);
    if (basket && restingBall && d > kDeadZone * designWidth()) {
        // The 90 taken off makes a pull straight down the upright basket: 90 - 90 = 0. A pull down
        // and to the left has atan2 = -135, so the basket turns to 135 - 90 = 45 and leans away
        // from the finger.
        const float angle = get_rotation_by_touch() - 90;
        basket->setRotation(angle);
        basket->scale_grid(d);
        basketAngle = angle;
        const engine::Vec2 toward = (basket->getPosition() - restingBall->getPosition()).getNormalized();
        // The speed is the same for each throw, 0.13 of the design width. A longer pull does not
        // throw harder: pullPower decides at release whether the ball goes at all, and sets how
        // strongly the dots show.
        throwVelocity = toward * (kThrowSpeed * designWidth());
    }
    simulateTrajectory();
}

void FreeGiftScene::onTouchEnded(engine::Touch*, engine::Event*) {
    if (basket && restingBall && basket->pullPower > kThrowThreshold) throw_resting_ball();
    else if (basket) basket->animate_on_denied_shot();
    aiming = false;
    // Runs after a throw and after a denied one alike, so the dots and the ghost ball are put away
    // however the drag ends.
    hideTrajectory();
}

void FreeGiftScene::throw_resting_ball() {
    Ball* ball = restingBall;
    basket->animate_on_shot();
    basket->play_basket_animation(BASKET_ANIMATION_THROW);
    SoundDirector::getInstance()->playSound("ev_release_high", false);
    if (b2Body* body = ball->body) {
        body->SetType(b2_dynamicBody);  // the mass follows the ball's density now
        ball->bodyFollowsSprite = false;
        ball->setBodyMoveBySprite(false);
        // Read after SetType(), because Box2D gives a body that is not dynamic a mass of 0, and
        // both impulses would then be zero.
        const float mass = body->GetMass();
        body->ApplyAngularImpulse(mass * static_cast<float>(engine::random::randomInt(5, 15)), true);
        // Box2D lets two fixtures meet when each one's mask holds the other's category. The mask
        // 0x0024 holds the pinata's 0x0020, and the pinata's mask 0x0005 holds this 0x0001, so
        // they collide. Two thrown balls do not: 0x0024 & 0x0001 is 0.
        b2FixtureDef style;  // meets the walls and the pinata, never another ball
        style.density = 6.5f;
        style.friction = 0;
        style.restitution = 0.85f;
        style.isSensor = false;
        style.filter.categoryBits = 0x0001;
        style.filter.maskBits = 0x0024;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) restyle_fixture(f, style);
        // An impulse of velocity times mass changes the velocity by just that velocity, whatever
        // the ball weighs: for mass 2 and velocity 50 the impulse is 100, and 100 / 2 = 50.
        // Applied at the body's position.
        body->ApplyLinearImpulse(b2Vec2(throwVelocity.x * mass, throwVelocity.y * mass), body->GetPosition(), true);
    }
    ball->settled = false;
    ball->inFlight = true;
    ball->animate_spine(BALL_SPINE_ANIMATION_ACTIVE);
    ball->setLocalZOrder(20);
    basket->setHaveBall();
    basket->canCatchBall = false;
    basket->scored = true;
    addBall();
}

// A missing sprite or body, or a body already due for destruction, is passed over.
void FreeGiftScene::set_body_enabled(ZQPhysicsSprite* sprite, bool on) {
    if (sprite && sprite->body && !sprite->bodyToDestroy) sprite->body->SetEnabled(on);
}

// Switches the pinata and the listed balls together. The ghost ball has its own switch in
// simulateTrajectory() and hideTrajectory().
void FreeGiftScene::set_playfield_enabled(bool on) {
    set_body_enabled(pinata, on);
    for (Ball* ball : balls) set_body_enabled(ball, on);
}

// The ghost ball, stepped through the live world with everything else held still, places the dots.
void FreeGiftScene::simulateTrajectory() {
    // Leaves before anything is switched off, so a preview that cannot run does not leave the
    // playfield disabled.
    if (!ghostBall || !ghostBall->body || !restingBall || !basket) return;
    // world->Step() moves each enabled body. Without this, every touch move would also carry the
    // pinata and the flying balls forward by all the preview's steps.
    set_playfield_enabled(false);
    b2Body* ghost = ghostBall->body;
    ghost->SetTransform(physics::toMetres(restingBall->getPosition()), ghost->GetAngle());
    ghost->SetEnabled(true);
    const engine::Vec2 toward = (basket->getPosition() - restingBall->getPosition()).getNormalized();
    const engine::Vec2 preview = toward * (kPreviewSpeed * designWidth());
    // Set outright and not added as an impulse, so nothing remains of the speed the last preview
    // ended with.
    ghost->SetLinearVelocity(b2Vec2(preview.x, preview.y));
    ghost->SetAwake(true);

    const float W = designWidth();
    const float strength = basket->pullPower;
    for (size_t i = 0; i < trajectoryDots.size(); ++i) {
        engine::Sprite* dot = trajectoryDots[i];
        dot->setVisible(true);
        dot->setOpacity(255);
        // A hidden dot is still stepped and placed below, so the ghost's path does not depend on
        // the pull.
        if (strength < kThrowThreshold) dot->setVisible(false);
        else dot->setOpacity(static_cast<uint8_t>(255 * std::clamp(Math::EasyIn(0, 1, strength / 0.6f, 10.5f), 0.0f, 1.0f)));
        // Dots shrink along the path: at a design width of 1000 the first is 25 wide and the
        // eleventh 18.5. The width stays above zero up to index 38, which bounds how many dots the
        // list may hold.
        fit_width(dot, (0.025f - 0.00065f * static_cast<float>(i)) * W);
        for (int s = 0; s < kStepsPerDot; ++s) world->Step(kStep, 12, 8);
        dot->setPosition(physics::toPoints(ghost->GetPosition()));
        world->ClearForces();
    }
    // The ghost stays enabled until hideTrajectory(). Later frames may move it, but each preview
    // first puts it back on the resting ball.
    set_playfield_enabled(true);
}

void FreeGiftScene::hideTrajectory() {
    for (engine::Sprite* dot : trajectoryDots) dot->setVisible(false);
    set_playfield_enabled(true);
    if (ghostBall && ghostBall->body) ghostBall->body->SetEnabled(false);
}

// ---- the frame

void FreeGiftScene::update(float) {
    ZQPhysicsLayer::update(kStep);
    const engine::Size S = getContentSize();
    if (backdrop) backdrop->setBallPosition({S.width / 2, S.height / 2});
    update_balls();
    update_pickups();
    if (basket) basket->updateBasket(kStep);
    update_rope();
    // The burst's action just raises the flag. The body goes here, after the base class's update,
    // since Box2D does not allow a body to be destroyed while the world steps.
    if (removePinataBody && pinata && !pinata->bodyToDestroy) {
        pinata->removeBody();
        ropeJoint = nullptr;  // goes with the body
    }
}

void FreeGiftScene::update_balls() {
    // The index moves on only when the ball stays. After an erase the next ball has slid into the
    // same slot and would otherwise be skipped.
    for (size_t i = 0; i < balls.size();) {
        Ball* ball = balls[i];
        if (basket && ball->getParent()) {
            const engine::Vec2 point = ball->getParent()->convertToNodeSpace(basket->get_ball_pos_in_basket());
            ball->updateBall(point, basket->getRotation(), kStep);
        }
        const float worldY = ball->getParent() ? ball->getParent()->convertToWorldSpace(ball->getPosition()).y : 0;
        // A ball 100 high goes once its position is less than 60 above the bottom. The resting
        // ball is exempt, wherever the basket holds it.
        if (ball != restingBall && worldY < 0.6f * ball->getBoundingBox().size.height) {
            // A miss is a ball that leaves without having touched the pinata while it was whole;
            // balls that drop after the burst are not counted.
            if (!ball->pinataHit && !burst) BallMissionReports::pinata_missed();
            ball->removeBodyAndSprite();
            balls.erase(balls.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
}

void FreeGiftScene::update_pickups() {
    for (size_t i = 0; i < flyingPickups.size();) {
        FlyingObject* pickup = flyingPickups[i];
        // The flag comes from the last step of the pickup's own action, and the node is taken out
        // here, outside that action.
        if (pickup->finished) {
            if (pickup->trail) {
                pickup->trail->removeFromParentAndCleanup(true);
                pickup->trail = nullptr;
            }
            pickup->removeFromParentAndCleanup(true);
            flyingPickups.erase(flyingPickups.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        pickup->updatePosition();
        ++i;
    }
}

void FreeGiftScene::update_rope() {
    // Stops at the burst, as setScaleY() below would undo the shrinking that bang_stars() starts
    // on the rope.
    if (!ropeSprite || !ropeJoint || burst) return;
    const engine::Vec2 a = physics::toPoints(ropeJoint->GetAnchorA());
    const engine::Vec2 b = physics::toPoints(ropeJoint->GetAnchorB());
    ropeSprite->setPosition(a);
    // With anchor B straight above anchor A, atan2 gives 90 and the rotation comes to -90 + 90 =
    // 0, the sprite upright.
    ropeSprite->setRotation(std::atan2(b.y - a.y, b.x - a.x) * -kDegreesPerRadian + 90);
    const float h = ropeSprite->getContentSize().height;
    if (h > 0) ropeSprite->setScaleY(a.distance(b) / h);
}

// ---- keys

void FreeGiftScene::onKeyReleased(engine::KeyCode key, engine::Event*) {
    // While the offer's video plays, Back would throw away a reward that may still be earned.
    if (key == engine::KeyCode::KEY_BACK && offerPopup && !videoPending) didSelect_free_gift_continue_no_thanks();
}

// ---- contacts

void FreeGiftScene::collisionContactDidBegin(ZQPhysicsSprite* a, ZQPhysicsSprite* b, b2Vec2, ZQPhysicsContact contact) {
    collisionHandle(a, b, contact, true);
}

// The two sprites may come in either order, so the loop first sorts out who touched whom. Nothing
// happens unless one of them is a ball with a live, enabled body.
void FreeGiftScene::collisionHandle(ZQPhysicsSprite* a, ZQPhysicsSprite* b, const ZQPhysicsContact& contact, bool began) {
    if (!began) return;
    Ball* ball = nullptr;
    bool pinataTouched = false, wallTouched = false;
    for (ZQPhysicsSprite* s : {a, b}) {
        if (!s || !s->body || s->bodyToDestroy || !s->body->IsEnabled()) continue;
        switch (s->getTag()) {
            case TAG_BALL: ball = static_cast<Ball*>(s); break;
            case TAG_PINATA: pinataTouched = s == pinata; break;
            case TAG_WALL:
            case TAG_RIGHT_WALL: wallTouched = true; break;
            default: break;
        }
    }
    if (!ball) return;
    const engine::Vec2 point = physics::toPoints(contact.point);

    if (pinataTouched && !burst) {
        add_pinata_hit(point);
        // Raised before the calls below, as add_star() reads hitCount to find what this hit pays.
        ++hitCount;
        ball->pinataHit = true;
        BallMissionReports::pinata_hit();
        // Counts the gift and restarts its timer. While the flag that goes up with the one-more
        // offer stands, the first hit on a pinata does not count a gift.
        if (hitCount == 1 && !Game::getInstance()->getFree_gift_continue_watched()) Gift::set_reset_gift_timer();
        if (hitCount % 3 == 0 && hitCount <= kHitsToBurst && Settings::getStateOn(SETTINGS_VIBRATION)) PlatformManager::vibrate();
        if (hitCount <= kHitsToBurst) SoundDirector::getInstance()->playSound("ev_pinata_" + std::to_string(hitCount), false);
        if (hitCount < kHitsToBurst) {
            add_star(point);
            if (pinata) pinata->hit_pinata(hitCount);
        } else if (hitCount == kHitsToBurst) {
            // Must come before the flag is set: bang_stars() returns at once when burst is already
            // true.
            bang_stars();
            burst = true;
        }
    } else if (wallTouched) {
        const int look = ball->randomBall ? 2000 : ball->skin;
        SoundDirector::getInstance()->playSound(SoundDirector::get_ball_hit_sound(look, static_cast<gSound_ball_hit_type>(1)), false);
    }
}
