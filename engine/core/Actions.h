/*
 * Declares the actions that change a node over a span of time or in one go. Composites hold other
 * actions and drive them; interval actions take the values they begin from in startWithTarget()
 * and then get their progress through update(t); instant ones do their work in update(). The
 * clone() overrides written out here go through create() with the stored settings alone, so start
 * values and progress are not carried over and a clone begins afresh.
 */
#pragma once
// The engine's actions. Each is made by a static create() that returns an autoreleased object.
#include <functional>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Types.h"

namespace engine {

// A node whose percentage can be tweened (progress timers).
class ProgressTarget {
public:
    virtual ~ProgressTarget() = default;
    virtual void setPercentage(float percentage) = 0;
    virtual float getPercentage() const = 0;
};

// ---- composition -------------------------------------------------------------------------

class Sequence : public ActionInterval {
public:
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    // Takes actions of mixed types, since each pointer converts to FiniteTimeAction* inside the
    // vector. There is no end marker: A* can't be deduced from nullptr, so a trailing nullptr does
    // not compile.
    template <class... A>
    static Sequence* create(FiniteTimeAction* first, A*... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    static Sequence* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
    ~Sequence() override;

    Sequence* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    // Two slots only, so a list of three or more has to be held as nested pairs.
    FiniteTimeAction* actions_[2] = {nullptr, nullptr};
    bool instant_[2] = {false, false};  // an instant action runs once per start
    float split_ = 0;
    // -1 lies outside 0 and 1, the indexes of actions_, so a fresh sequence points at neither.
    int last_ = -1;
};

// Runs its actions together; lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... A>
    static Spawn* create(FiniteTimeAction* first, A*... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    static Spawn* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
    ~Spawn() override;

    Spawn* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    // A pair here too: longer lists need nesting, as in Sequence.
    FiniteTimeAction* one_ = nullptr;
    FiniteTimeAction* two_ = nullptr;
};

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;

    Repeat* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    // Done by count, not by elapsed time. The test is for equality, so total_ must land exactly on
    // times_: with times_ at 3 a total_ of 3 ends the action, but a jump to 4 would leave it
    // running. With times_ at 0 it is done before the first run.
    bool isDone() const override { return total_ == times_; }

private:
    FiniteTimeAction* inner_ = nullptr;
    unsigned times_ = 0;
    unsigned total_ = 0;
    float nextDt_ = 0;
    bool innerIsInstant_ = false;
};

// Works through step(dt) rather than update(t) and never reports itself done, so it has to be
// stopped from outside. A wrapper that drives its inner action by update() alone, as ActionEase
// does, never reaches this step().
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;

    RepeatForever* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

private:
    ActionInterval* inner_ = nullptr;
};

// ---- interval actions ----------------------------------------------------------------------

class DelayTime : public ActionInterval {
public:
    // Adds no start or update code: the duration is all it contributes, typically as a gap in a
    // Sequence.
    static DelayTime* create(float d);
    DelayTime* clone() const override { return create(duration_); }
};

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float d, const Vec2& delta);
    MoveBy* clone() const override { return create(duration_, delta_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 delta_, start_, previous_;
};

// Has no update() of its own, so MoveBy's runs. startWithTarget() is therefore the place where the
// absolute end_ must become the values that update reads. clone() passes end_, not delta_, so a
// copy started elsewhere still heads for the same point.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float d, const Vec2& position);
    MoveTo* clone() const override { return create(duration_, end_); }
    void startWithTarget(Node* target) override;

private:
    Vec2 end_;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float d, float s) { return create(d, s, s); }
    static ScaleTo* create(float d, float sx, float sy);
    ScaleTo* clone() const override { return create(duration_, endX_, endY_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float startX_ = 1, startY_ = 1, endX_ = 1, endY_ = 1, deltaX_ = 0, deltaY_ = 0;
};

// Shares update() and the end fields with ScaleTo. clone() hands endX_ and endY_ back to create()
// as factors, so they must keep the values given: if a factor of 2 on a node at scale 3 were
// stored as 6, a clone of the started action would scale by 6.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float d, float s) { return create(d, s, s); }
    static ScaleBy* create(float d, float sx, float sy);
    ScaleBy* clone() const override { return create(duration_, endX_, endY_); }
    void startWithTarget(Node* target) override;
};

// Stands apart from RotateBy, unlike the move and scale pairs, so a change to one update() does
// not reach the other. clone() passes the target angle alone; start_ and diff_ belong to one run.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float d, float angle);
    RotateTo* clone() const override { return create(duration_, dst_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float dst_ = 0, start_ = 0, diff_ = 0;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float d, float delta);
    RotateBy* clone() const override { return create(duration_, delta_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float delta_ = 0, start_ = 0;
};

class FadeTo : public ActionInterval {
public:
    // Opacity is a uint8_t, so a larger integer wraps on the way in: 300 arrives as 44.
    static FadeTo* create(float d, uint8_t opacity);
    FadeTo* clone() const override { return create(duration_, to_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    uint8_t from_ = 255, to_ = 255;
};

// Differs from FadeTo just in how it is made. Its create() hides the one with an opacity, and its
// own clone() keeps the copy a FadeIn; the inherited one would return a plain FadeTo. FadeOut
// follows the same pattern.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float d);
    FadeIn* clone() const override { return create(duration_); }
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float d);
    FadeOut* clone() const override { return create(duration_); }
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float d, uint8_t r, uint8_t g, uint8_t b);
    static TintTo* create(float d, const Color3B& c) { return create(d, c.r, c.g, c.b); }
    TintTo* clone() const override { return create(duration_, to_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B from_, to_;
};

class TintBy : public ActionInterval {
public:
    static TintBy* create(float d, int16_t dr, int16_t dg, int16_t db);
    TintBy* clone() const override { return create(duration_, dr_, dg_, db_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    // Signed and 16 bits wide, because a change in a channel can run from -255 to 255, which no
    // 8-bit type holds.
    int16_t dr_ = 0, dg_ = 0, db_ = 0;
    int16_t fromR_ = 0, fromG_ = 0, fromB_ = 0;
};

// The curve's first point is not stored, as it is the position at the start. BezierBy reads these
// three as offsets from it, BezierTo as absolute points; the struct itself doesn't tell which, so
// don't pass one action's config to the other.
struct BezierConfig {
    Vec2 controlPoint_1;
    Vec2 controlPoint_2;
    Vec2 endPosition;
};

// Cubic Bézier from the start position, relative to it.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float d, const BezierConfig& config);
    BezierBy* clone() const override { return create(duration_, config_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    BezierConfig config_;
    Vec2 start_, previous_;
};

// Cubic Bézier through absolute points.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float d, const BezierConfig& config);
    BezierTo* clone() const override { return create(duration_, toConfig_); }
    void startWithTarget(Node* target) override;

private:
    // Kept apart from config_, which the inherited update() reads as offsets. clone() needs the
    // absolute points even after a start, so they must not be overwritten.
    BezierConfig toConfig_;
};

class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float d, float from, float to);
    ProgressFromTo* clone() const override { return create(duration_, from_, to_); }
    void update(float t) override;

protected:
    float from_ = 0, to_ = 100;
};

// create() takes no starting percentage, so from_ is left for startWithTarget() to supply before
// the inherited update() uses it. clone() leaves it out for the same reason.
class ProgressTo : public ProgressFromTo {
public:
    static ProgressTo* create(float d, float to);
    ProgressTo* clone() const override { return create(duration_, to_); }
    void startWithTarget(Node* target) override;
};

// ---- instant actions -----------------------------------------------------------------------

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn);
    // Copies the std::function with whatever it captured by value; things captured by pointer or
    // reference are shared with the clone and must outlive both.
    CallFunc* clone() const override { return create(fn_); }
    void update(float) override;

private:
    std::function<void()> fn_;
};

class Show : public ActionInstant {
public:
    static Show* create();
    Show* clone() const override { return create(); }
    void update(float) override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    Hide* clone() const override { return create(); }
    void update(float) override;
};

class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    // Passes the flag on, since a bare create() would turn a false back into the default true.
    RemoveSelf* clone() const override { return create(cleanup_); }
    void update(float) override;

private:
    bool cleanup_ = true;
};

// Calls fn on the frame after the one in which it is run.
FiniteTimeAction* CallOnNextFrame(std::function<void()> fn);

class Node;
// Runs fn once `delay` seconds of the node's action time have passed (a delay, then a call, run
// on the node); the action is handed back for tagging or stopping.
Action* runAfter(Node* node, float delay, std::function<void()> fn);

}  // namespace engine
