// How a basket moves: the net's stretch while aiming and its snaps and bounces, the effect
// skeleton, the turn back after a throw or a catch, the fire sparks and the path dots shrinking.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/Math.h"
#include "app/SoundDirector.h"
#include "engine/core/Actions.h"
#include "engine/core/Easing.h"
#include "engine/core/Random.h"
#include "gameplay/Basket.h"
#include "gameplay/PhysicsCategories.h"

namespace {

using engine::random::randomInt;
using engine::random::randomReal;

constexpr float kPullDeadZone = 0.35f;  // basket widths of drag before the net starts to stretch
constexpr float kPullRange = 1.5f;      // basket widths of drag from no power to full power
constexpr float kPullCurve = 2.5f;
constexpr float kPi = 3.14159265358979f;

const engine::Color3B kSparkColors[] = {{251, 232, 108}, {249, 219, 75}, {244, 178, 62}, {238, 122, 48}};

// The net's vertical scale to `scaleY` in `seconds`, keeping its width.
engine::ActionInterval* stretch(const engine::Sprite* net, float seconds, float scaleY) {
    return engine::ScaleTo::create(seconds, net->getScaleX(), scaleY);
}

// Out to `to` (ease-out), then elastically back to `rest`.
engine::ActionInterval* snap(const engine::Sprite* net, float out, float to, float outRate, float back, float rest,
                             float period) {
    return engine::Sequence::create(engine::EaseOut::create(stretch(net, out, to), outRate),
                                    engine::EaseElasticOut::create(stretch(net, back, rest), period));
}

}  // namespace

// The tag lets later calls stop this kind of net motion before starting their own. Needs a net,
// which the callers check first.
void Basket::runNetAction(engine::ActionInterval* action, int tag) {
    action->setTag(tag);
    net->runAction(action);
}

void Basket::scale_grid(float distance) {
    if (!net) return;
    // Stopped even for a drag inside the dead zone; otherwise a running snap would keep
    // overwriting the scale set here.
    net->stopAllActionsByTag(basket_action::NET_STRETCH);
    const float w = width();
    // The negated comparison also rejects a NaN distance, and a zero width is turned away before
    // it can divide below.
    if (!(distance > kPullDeadZone * w) || !(w > 0)) return;
    // For a basket 100 wide, a drag of 35 or less is ignored and one of 185 gives (185 - 35) / 150
    // = 1, full power. The clamp holds longer drags at 1.
    pullPower = std::clamp(Math::EasyOut(0, 1, (distance - kPullDeadZone * w) / (kPullRange * w), kPullCurve), 0.0f, 1.0f);
    // With a rest scale of 0.5 and a maximum of 0.9, a power of 0.5 gives 0.7.
    net->setScaleY(netBaseScaleY + (netMaxScaleY - netBaseScaleY) * pullPower);
}

void Basket::play_basket_animation(BASKET_ANIMATION_TYPE type) {
    if (!effectAnimation) return;
    // Shown here and hidden again by the complete listener from addEffectSkeleton, which the
    // non-looping animations trigger at their end.
    effectAnimation->setVisible(true);
    switch (type) {
        case BASKET_ANIMATION_THROW: effectAnimation->setAnimation(0, "throw", false); break;
        case BASKET_ANIMATION_PERFECT: effectAnimation->setAnimation(0, "perfect", false); break;
        case BASKET_ANIMATION_NOT_PERFECT: effectAnimation->setAnimation(0, "not_perfect", false); break;
        default: break;
    }
}

void Basket::animate_on_shot() {
    if (!net) return;
    net->stopAllActionsByTag(basket_action::NET_STRETCH);
    net->stopAllActionsByTag(basket_action::NET_CATCH_BOUNCE);
    // Whips the net up to a tenth of its rest height in 0.05 s, then springs it back over 0.3 s: a
    // rest scale of 0.8 goes to 0.08 and returns to 0.8.
    runNetAction(snap(net, 0.05f, 0.1f * netBaseScaleY, 0.65f, 0.3f, netBaseScaleY, 0.65f), basket_action::NET_STRETCH);
}

void Basket::animate_on_denied_shot() {
    if (!net) return;
    net->stopAllActions();
    // No snap first: the net springs from whatever stretch the drag left straight back to rest.
    runNetAction(engine::EaseElasticOut::create(stretch(net, 0.4f, netBaseScaleY), 0.8f), basket_action::NET_STRETCH);
}

void Basket::animate_on_catch() {
    stopAllActionsByTag(basket_action::PATH);
    moving = false;
    if (net) {
        net->stopAllActionsByTag(basket_action::NET_CATCH_BOUNCE);
        net->stopAllActionsByTag(basket_action::NET_STRETCH);
        runNetAction(snap(net, 0.1f, 1.3f * netBaseScaleY, 0.65f, 0.4f, netBaseScaleY, 0.65f),
                     basket_action::NET_CATCH_BOUNCE);
    }
    // An earlier turn must end first, or two actions would set the rotation at once. This turn
    // ends at 0, whatever definedRotation holds.
    stopAllActionsByTag(basket_action::ROTATION);
    engine::Action* turn = engine::EaseElasticOut::create(engine::RotateTo::create(0.6f, 0), 0.55f);
    turn->setTag(basket_action::ROTATION);
    runAction(turn);
}

void Basket::hitFromBottom() {
    if (net) {
        net->stopAllActions();
        runNetAction(snap(net, 0.035f, 0.7f * netBaseScaleY, 1.5f, 0.35f, netBaseScaleY, 0.65f),
                     basket_action::NET_HIT_FROM_BELOW);
    }
    // randomInt includes both ends, so this picks one of three sounds, 0 to 2.
    SoundDirector::getInstance()->playSound("ev_collision_net_" + std::to_string(randomInt(0, 2)));
}

void Basket::rotate_to_defined_rotation() {
    stopAllActionsByTag(basket_action::ROTATION);
    engine::Action* turn = engine::EaseElasticOut::create(engine::RotateTo::create(0.6f, definedRotation), 0.55f);
    turn->setTag(basket_action::ROTATION);
    runAction(turn);
}

void Basket::disable_all_animations() {
    if (net) {
        net->stopAllActionsByTag(basket_action::NET_CATCH_BOUNCE);
        net->stopAllActionsByTag(basket_action::NET_STRETCH);
    }
    stopAllActionsByTag(basket_action::ROTATION);
    stopAllActionsByTag(basket_action::PATH);
    moving = false;
}

void Basket::activate_firemode() {
    const engine::Size own = getContentSize();
    const float w = own.width;
    for (int i = 0; i < 10; ++i) {
        engine::Sprite* spark = engine::Sprite::create("circle_big.png");
        const float sparkWidth = spark->getContentSize().width;
        // The scale that draws the picture one point wide: for a 50-wide picture it is 0.02, so a
        // 200-wide basket and a factor of 0.2 give 40 * 0.02 = 0.8. A picture without width gets
        // scale 0 instead of a division by zero.
        const float unit = sparkWidth > 0 ? 1 / sparkWidth : 0;
        spark->setScale(w * randomReal(0.1f, 0.25f) * unit);
        spark->setOpacity(0);
        addChild(spark, 999);
        spark->setColor(kSparkColors[randomInt(0, 3)]);
        const float a = static_cast<float>(randomInt(0, 360)) * kPi / 180;
        const float r = w * randomReal(0.1f, 0.3f);
        spark->setPosition(engine::Vec2{own.width / 2, own.height / 2} + engine::Vec2{std::sin(a), std::cos(a)} * r);

        auto* grow = engine::EaseOut::create(engine::ScaleTo::create(0.65f, w * randomReal(0.3f, 0.5f) * unit), 0.65f);
        auto* flash = engine::Sequence::create(engine::FadeTo::create(0.1f, 255), engine::FadeTo::create(0.4f, 0));
        const float dx = w * randomReal(0.3f, 0.5f), dy = w * randomReal(0.25f, 0.5f);
        const float sign = randomInt(0, 1) == 1 ? -1.0f : 1.0f;
        // Growing takes longest at 0.65 s, so each spark is removed then; its flash has already
        // faded at 0.5 s. The move is always upwards in the basket's own space, and left or right
        // at random.
        spark->runAction(engine::Sequence::create(
            engine::Spawn::create(grow, flash, engine::MoveBy::create(0.6f, {sign * dx, dy})),
            engine::RemoveSelf::create()));
    }
}

void Basket::animated_destroy_dots() {
    // Ends the path action before the dots that mark the path shrink away.
    stopAllActionsByTag(basket_action::PATH);
    for (engine::Sprite* dot : pathDots)
        dot->runAction(engine::EaseIn::create(engine::ScaleTo::create(0.2f, 0), 2.0f));
}
