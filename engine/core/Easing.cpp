/*
 * Computes the easing curves and implements the actions that apply them. A curve maps progress
 * from 0 to 1 onto eased progress; ActionEase keeps the inner action's duration as its own and, on
 * each update, passes the eased value to that action, which is never stepped by itself. The macros
 * at the end generate create() for the wrapper classes.
 */
#include "engine/core/Easing.h"

#include <cmath>

namespace engine {
namespace easing {

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kOvershoot = 1.70158f;
// Four parabolas of equal steepness that meet at height 1. As 7.5625 is 2.75 squared, the first
// reaches 1 at t = 1 / 2.75; the second is centred on 1.5 / 2.75 with its low point at 0.75, and
// half a unit to either side adds 0.25, which gives 1 again. A change to one constant opens a jump
// at a joint.
float bounceTime(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
}  // namespace

float easeIn(float t, float rate) { return std::pow(t, rate); }
// The inverse of easeIn() for the same rate, which must not be 0. With rate 2, t = 0.5 gives about
// 0.71 here and 0.25 there.
float easeOut(float t, float rate) { return std::pow(t, 1 / rate); }
float easeInOut(float t, float rate) {
    // Doubling t gives each half its own power curve: with rate 2, t = 0.25 gives 0.125 and t =
    // 0.75 gives 0.875.
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, rate);
    return 1.0f - 0.5f * std::pow(2 - t, rate);
}

float elasticIn(float t, float period) {
    // The ends are returned as they are because the wave misses them slightly: with a period of
    // 0.3 the formula gives about -0.0005 at t = 0. period is a divisor below, so it must not be
    // 0.
    if (t == 0 || t == 1) return t;
    const float s = period / 4;
    t -= 1;
    return -std::pow(2.0f, 10 * t) * std::sin((t - s) * kPi * 2 / period);
}
float elasticOut(float t, float period) {
    if (t == 0 || t == 1) return t;
    const float s = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * kPi * 2 / period) + 1;
}
float elasticInOut(float t, float period) {
    if (t == 0 || t == 1) return t;
    if (period == 0) period = 0.3f * 1.5f;
    const float s = period / 4;
    // Shifts t to run from -1 to 1. At the middle the sine is -1, so both branches meet at 0.5.
    t = t * 2 - 1;
    if (t < 0) return -0.5f * std::pow(2.0f, 10 * t) * std::sin((t - s) * kPi * 2 / period);
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * kPi * 2 / period) * 0.5f + 1;
}

// Dips to about -0.1 near t = 0.42 before it climbs to 1.
float backIn(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }
float backOut(float t) {
    t -= 1;
    return t * t * ((kOvershoot + 1) * t + kOvershoot) + 1;
}
float backInOut(float t) {
    const float k = kOvershoot * 1.525f;
    t *= 2;
    if (t < 1) return (t * t * ((k + 1) * t - k)) / 2;
    t -= 2;
    return (t * t * ((k + 1) * t + k)) / 2 + 1;
}

float bounceOut(float t) { return bounceTime(t); }
// bounceOut() turned round in both time and value, so the small bounces come first.
float bounceIn(float t) { return 1 - bounceTime(1 - t); }
float bounceInOut(float t) {
    if (t < 0.5f) return (1 - bounceTime(1 - t * 2)) * 0.5f;
    return bounceTime(t * 2 - 1) * 0.5f + 0.5f;
}

// At the start the power is 2^-10, about 0.00098, and taking off 0.001 nearly cancels it, so the
// curve leaves 0 without a visible step.
float exponentialIn(float t) { return t == 0 ? 0 : std::pow(2.0f, 10 * (t - 1)) - 0.001f; }
// The formula alone would stop at about 0.999, hence the exact 1 at the end.
float exponentialOut(float t) { return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t); }
float exponentialInOut(float t) {
    if (t == 0 || t == 1) return t;
    const float u = 2 * t - 1;
    if (u < 0) return 0.5f * std::pow(2.0f, 10 * u);
    return 1 - 0.5f * std::pow(2.0f, -10 * u);
}

float sineIn(float t) { return 1 - std::cos(t * kPi / 2); }
float sineOut(float t) { return std::sin(t * kPi / 2); }
float sineInOut(float t) { return -0.5f * (std::cos(kPi * t) - 1); }

// Equals 1 - (1 - t)^4: t = 0.5 already gives 0.9375.
float quarticOut(float t) {
    t -= 1;
    return -(t * t * t * t - 1);
}

}  // namespace easing

ActionEase::~ActionEase() {
    // inner_ is null when initWithAction() was given no action.
    if (inner_) inner_->release();
}

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) return false;
    // The duration is read once, at wrapping; a later change to the inner action's duration does
    // not reach the ease.
    initWithDuration(action->getDuration());
    inner_ = action;
    action->retain();
    return true;
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    // Undoes startWithTarget() in reverse: the inner action first, then the base.
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) { inner_->update(ease(t)); }

// param is pasted into the member name, so rate sets rate_; it must match the name used for the
// class in Easing.h. The action has to be non-null, as inner_ is used unchecked once the ease
// runs.
#define ENGINE_EASE_WITH_PARAM_IMPL(Name, param)            \
    Name* Name::create(ActionInterval* action, float p) {  \
        auto* e = new Name();                               \
        e->initWithAction(action);                          \
        e->param##_ = p;                                    \
        e->autorelease();                                   \
        return e;                                           \
    }
#define ENGINE_EASE_IMPL(Name)                   \
    Name* Name::create(ActionInterval* action) { \
        auto* e = new Name();                    \
        e->initWithAction(action);               \
        e->autorelease();                        \
        return e;                                \
    }

// Each class generated in Easing.h needs its line here, because its clone() calls create() and
// would not link without it.
ENGINE_EASE_WITH_PARAM_IMPL(EaseIn, rate)
ENGINE_EASE_WITH_PARAM_IMPL(EaseOut, rate)
ENGINE_EASE_WITH_PARAM_IMPL(EaseInOut, rate)
ENGINE_EASE_WITH_PARAM_IMPL(EaseElasticIn, period)
ENGINE_EASE_WITH_PARAM_IMPL(EaseElasticOut, period)
ENGINE_EASE_WITH_PARAM_IMPL(EaseElasticInOut, period)
ENGINE_EASE_IMPL(EaseBackIn)
ENGINE_EASE_IMPL(EaseBackOut)
ENGINE_EASE_IMPL(EaseBackInOut)
ENGINE_EASE_IMPL(EaseBounceIn)
ENGINE_EASE_IMPL(EaseBounceOut)
ENGINE_EASE_IMPL(EaseBounceInOut)
ENGINE_EASE_IMPL(EaseExponentialIn)
ENGINE_EASE_IMPL(EaseExponentialOut)
ENGINE_EASE_IMPL(EaseExponentialInOut)
ENGINE_EASE_IMPL(EaseSineIn)
ENGINE_EASE_IMPL(EaseSineOut)
ENGINE_EASE_IMPL(EaseSineInOut)
ENGINE_EASE_IMPL(EaseQuarticActionOut)

}  // namespace engine
