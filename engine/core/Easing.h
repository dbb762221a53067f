/*
 * Declares the easing curves as plain functions and builds one action class around each.
 * ActionEase holds the inner action and the forwarding; a generated class adds its create(), its
 * clone() and an ease() that calls its curve. To add an ease, write a curve, generate the class
 * here and generate its create() in Easing.cpp.
 */
#pragma once
// Easing curves, and the actions that wrap any interval action (a Sequence or Spawn too) in one.
// The curves are not clamped: elastic and back overshoot.
#include "engine/core/Action.h"

namespace engine {
namespace easing {
// For the three rate curves a rate of 1 is linear, and a higher one bends the curve more.
float easeIn(float t, float rate);
float easeOut(float t, float rate);
float easeInOut(float t, float rate);
// period is the length of one swing in units of t, so a smaller one swings more often. In
// elasticInOut() t runs twice as fast, and a period of 0 is replaced by 0.45.
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);
float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float quarticOut(float t);
}  // namespace easing

// Owns one reference to the inner action, taken in initWithAction() and given up in the
// destructor. That action should not be run on its own as well, since the ease starts, updates and
// stops it.
class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    // Lends the pointer: a caller that keeps it beyond the ease's life must retain it.
    ActionInterval* getInnerAction() const { return inner_; }
    ActionEase* clone() const override = 0;

protected:
    bool initWithAction(ActionInterval* action);
    // The result goes straight to the inner action's update(), which must cope with values outside
    // 0 to 1: backOut, for one, gives about 1.1 at t = 0.58.
    virtual float ease(float t) const = 0;
    ActionInterval* inner_ = nullptr;
};

// A rate curve (EaseIn, EaseOut, EaseInOut) or a period curve (the elastic family).
#define ENGINE_EASE_WITH_PARAM(Name, param, defaultValue, curve)                        \
    class Name : public ActionEase {                                                    \
    public:                                                                             \
        static Name* create(ActionInterval* action, float param = defaultValue);       \
        Name* clone() const override { return create(inner_->clone(), param##_); }     \
                                                                                        \
    protected:                                                                          \
        float ease(float t) const override { return easing::curve(t, param##_); }      \
        float param##_ = defaultValue;                                                  \
    };

// The same pattern for curves without a parameter. clone() copies the inner action too, so the two
// eases don't drive one shared action.
#define ENGINE_EASE(Name, curve)                                                  \
    class Name : public ActionEase {                                              \
    public:                                                                       \
        static Name* create(ActionInterval* action);                             \
        Name* clone() const override { return create(inner_->clone()); }         \
                                                                                  \
    protected:                                                                    \
        float ease(float t) const override { return easing::curve(t); }          \
    };

// This line yields EaseIn with create(action, rate = 2.0f), a member rate_ and an ease() that
// returns easing::easeIn(t, rate_). The default stands in the declaration alone, as C++ does not
// let the definition repeat it.
ENGINE_EASE_WITH_PARAM(EaseIn, rate, 2.0f, easeIn)
ENGINE_EASE_WITH_PARAM(EaseOut, rate, 2.0f, easeOut)
ENGINE_EASE_WITH_PARAM(EaseInOut, rate, 2.0f, easeInOut)
ENGINE_EASE_WITH_PARAM(EaseElasticIn, period, 0.3f, elasticIn)
ENGINE_EASE_WITH_PARAM(EaseElasticOut, period, 0.3f, elasticOut)
ENGINE_EASE_WITH_PARAM(EaseElasticInOut, period, 0.3f, elasticInOut)
ENGINE_EASE(EaseBackIn, backIn)
ENGINE_EASE(EaseBackOut, backOut)
ENGINE_EASE(EaseBackInOut, backInOut)
ENGINE_EASE(EaseBounceIn, bounceIn)
ENGINE_EASE(EaseBounceOut, bounceOut)
ENGINE_EASE(EaseBounceInOut, bounceInOut)
ENGINE_EASE(EaseExponentialIn, exponentialIn)
ENGINE_EASE(EaseExponentialOut, exponentialOut)
ENGINE_EASE(EaseExponentialInOut, exponentialInOut)
ENGINE_EASE(EaseSineIn, sineIn)
ENGINE_EASE(EaseSineOut, sineOut)
ENGINE_EASE(EaseSineInOut, sineInOut)
ENGINE_EASE(EaseQuarticActionOut, quarticOut)

#undef ENGINE_EASE
#undef ENGINE_EASE_WITH_PARAM

}  // namespace engine
