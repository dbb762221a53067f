/*
 * Builds actions whose effect is a function of progress t: step turns elapsed time into t, and
 * update applies it to the target. Sequence, Spawn and Repeat hold references to their children
 * and drive them through update with a t remapped where needed, while RepeatForever passes real
 * time to its child's step. Actions that depend on the target's current state read it in
 * startWithTarget, so starting again picks up fresh values. That is why a composite must start a
 * child right before its turn, not earlier.
 */
#include "engine/core/Actions.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/core/Node.h"

namespace engine {

namespace {

// The result is autoreleased, so whoever keeps it must retain it, as the composites below do with
// their children.
template <class T>
T* make() {
    T* a = new T();
    a->autorelease();
    return a;
}

template <class T>
void retainPtr(T* p) {
    if (p) p->retain();
}
// Takes the pointer by reference so that it can be nulled after the release; a null pointer is
// accepted.
template <class T>
void releasePtr(T*& p) {
    if (p) p->release();
    p = nullptr;
}

// Weights the four points by the cubic Bernstein terms; at t = 0.5 the weights are 1/8, 3/8, 3/8
// and 1/8. The callers pass 0 as the first point, so the curve gives an offset from the start
// position.
float cubicBezier(float a, float b, float c, float d, float t) {
    const float u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}

}  // namespace

// ---- Sequence ------------------------------------------------------------------------------

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    auto* s = make<Sequence>();
    // Both children must be non-null. Two instants add up to 0, which initWithDuration raises to a
    // tiny positive value.
    s->initWithDuration(one->getDuration() + two->getDuration());
    s->actions_[0] = one;
    s->actions_[1] = two;
    // Instants are remembered here because the sequence calls their update directly. Their done
    // flag is set only in step, so isDone() alone could not tell that they have already run.
    s->instant_[0] = dynamic_cast<ActionInstant*>(one) != nullptr;
    s->instant_[1] = dynamic_cast<ActionInstant*>(two) != nullptr;
    one->retain();
    two->retain();
    return s;
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> list;
    // Null entries are dropped, since createWithTwoActions dereferences both arguments.
    for (auto* a : actions)
        if (a) list.push_back(a);
    if (list.empty()) return createWithTwoActions(DelayTime::create(0), DelayTime::create(0));
    FiniteTimeAction* prev = list[0];
    // A sequence needs two children, so a single action is paired with a zero delay.
    if (list.size() == 1) return createWithTwoActions(prev, DelayTime::create(0));
    // Nests to the left: {A, B, C, D} becomes (((A, B), C), D). The last action is left out of the
    // loop and joined by the return below.
    for (size_t i = 1; i + 1 < list.size(); ++i) prev = createWithTwoActions(prev, list[i]);
    return createWithTwoActions(prev, list.back());
}

Sequence::~Sequence() {
    releasePtr(actions_[0]);
    releasePtr(actions_[1]);
}

// The children are cloned too, so the copy shares no running state with this sequence.
Sequence* Sequence::clone() const { return createWithTwoActions(actions_[0]->clone(), actions_[1]->clone()); }

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The share of the total time that belongs to the first child: 1 s followed by 3 s gives 0.25.
    split_ = actions_[0]->getDuration() / duration_;  // duration_ is never 0 after initWithDuration
    // -1 means that neither child has been started yet.
    last_ = -1;
}

void Sequence::stop() {
    // Only the child that was updated last is stopped; the first one was already stopped when the
    // second took over.
    if (last_ != -1 && actions_[last_]) actions_[last_]->stop();
    ActionInterval::stop();
}

void Sequence::update(float t) {
    int found;
    float localT;
    if (t < split_) {
        found = 0;
        // Progress is rescaled to the child's own range: with split_ 0.25, t = 0.1 gives 0.4 in
        // the first child.
        localT = split_ != 0 ? t / split_ : 1;
    } else {
        found = 1;
        // With split_ 0.25, t = 0.5 gives 0.25 / 0.75, a third of the second child. When the
        // second child takes no time split_ is 1, and the special case avoids dividing by zero and
        // runs it in full.
        localT = split_ == 1 ? 1 : (t - split_) / (1 - split_);
    }

    if (found == 1) {
        if (last_ == -1) {
            // The first action was skipped over in one step: run it to its end first.
            actions_[0]->startWithTarget(target_);
            // The first child must reach its end state before the second one starts, because the
            // second may read its start values from the target.
            actions_[0]->update(1.0f);
            actions_[0]->stop();
        } else if (last_ == 0) {
            // The last frame rarely lands exactly on the split, so the first child may have
            // stopped at 0.9, say; this brings it to 1 before it is stopped.
            actions_[0]->update(1.0f);
            actions_[0]->stop();
        }
    }
    // Keeps a finished child from running again on later updates, which matters most for an
    // instant such as a callback.
    if (found == last_ && (instant_[found] || actions_[found]->isDone())) return;
    if (found != last_) actions_[found]->startWithTarget(target_);
    actions_[found]->update(localT);
    last_ = found;
}

// ---- Spawn ---------------------------------------------------------------------------------

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    auto* s = make<Spawn>();
    const float d1 = one->getDuration(), d2 = two->getDuration();
    // With durations 2 and 0.5, the second child is wrapped with a delay of 1.5. Both then last 2,
    // so update can hand them the same t unchanged.
    s->initWithDuration(std::max(d1, d2));
    // The shorter one waits out the rest of the time.
    if (d1 > d2) two = Sequence::createWithTwoActions(two, DelayTime::create(d1 - d2));
    else if (d1 < d2) one = Sequence::createWithTwoActions(one, DelayTime::create(d2 - d1));
    s->one_ = one;
    s->two_ = two;
    // The references are taken after the wrapping, so they go to the padded sequence, which holds
    // its own reference to the original action.
    one->retain();
    two->retain();
    return s;
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> list;
    for (auto* a : actions)
        if (a) list.push_back(a);
    if (list.empty()) return createWithTwoActions(DelayTime::create(0), DelayTime::create(0));
    if (list.size() == 1) return createWithTwoActions(list[0], DelayTime::create(0));
    FiniteTimeAction* prev = list[0];
    // Nests like Sequence::create: {A, B, C} becomes ((A, B), C), with the longest duration found
    // so far at each level.
    for (size_t i = 1; i + 1 < list.size(); ++i) prev = createWithTwoActions(prev, list[i]);
    return createWithTwoActions(prev, list.back());
}

Spawn::~Spawn() {
    releasePtr(one_);
    releasePtr(two_);
}

Spawn* Spawn::clone() const { return createWithTwoActions(one_->clone(), two_->clone()); }

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both children read their start values now, before either one has changed the target.
    one_->startWithTarget(target);
    two_->startWithTarget(target);
}

void Spawn::stop() {
    one_->stop();
    two_->stop();
    ActionInterval::stop();
}

void Spawn::update(float t) {
    // The order matters when both set the same property. MoveBy and BezierBy add to each other's
    // movement, while for absolute writes such as opacity the second child's value stays.
    one_->update(t);
    two_->update(t);
}

// ---- Repeat --------------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    auto* r = make<Repeat>();
    r->initWithDuration(action->getDuration() * times);
    r->inner_ = action;
    r->times_ = times;
    // An instant has duration 0, so nextDt_ stays 0 and the loop in update performs all the
    // repetitions at the first call.
    r->innerIsInstant_ = dynamic_cast<ActionInstant*>(action) != nullptr;
    action->retain();
    return r;
}

Repeat::~Repeat() { releasePtr(inner_); }

Repeat* Repeat::clone() const {
    return create(inner_->clone(), times_);
}

void Repeat::startWithTarget(Node* target) {
    total_ = 0;
    // The progress at which the current repetition ends. Three runs of 1 s give 1/3, then 2/3,
    // then 1.
    nextDt_ = duration_ > 0 ? inner_->getDuration() / duration_ : 1.0f;
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Repeat::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void Repeat::update(float t) {
    if (t >= nextDt_) {
        // A long frame can pass several ends at once: with three runs, t = 0.7 on the first update
        // completes two of them here. The total_ test keeps a last step at t = 1 from adding extra
        // runs.
        while (t >= nextDt_ && total_ < times_) {
            inner_->update(1.0f);
            ++total_;
            inner_->stop();
            // Restarting makes the inner action read its start values again, so a repeated MoveBy
            // goes on from where the previous run ended.
            inner_->startWithTarget(target_);
            nextDt_ = inner_->getDuration() / duration_ * (total_ + 1);
        }
        // Rounding can leave nextDt_ slightly above 1 for the last repetition, and the loop would
        // then miss it; it is completed here instead.
        if (std::fabs(t - 1.0f) < FLT_EPSILON && total_ < times_) {
            inner_->update(1.0f);
            ++total_;
        }
        if (!innerIsInstant_) {
            if (total_ == times_) inner_->stop();
            else inner_->update(t - (nextDt_ - inner_->getDuration() / duration_));
        }
    } else {
        // Maps total progress to progress within one run: with four runs, t = 0.2 gives 0.8 of the
        // first, and t = 0.3 gives 1.2, which is 0.2 of the second.
        inner_->update(std::fmod(t * times_, 1.0f));
    }
}

// ---- RepeatForever -------------------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
    auto* r = make<RepeatForever>();
    r->inner_ = action;
    action->retain();
    return r;
}

RepeatForever::~RepeatForever() { releasePtr(inner_); }

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    // The inner action gets the real dt, as there is no total duration from which to derive a
    // progress.
    inner_->step(dt);
    const float d = inner_->getDuration();
    if (inner_->isDone() && d > 0) {
        float diff = inner_->getElapsed() - d;
        // Whole laps missed in a long frame are dropped and only the remainder is kept: with d = 1
        // and 2.3 s elapsed, diff goes from 1.3 to 0.3.
        if (diff > d) diff = std::fmod(diff, d);
        inner_->startWithTarget(target_);
        // The first step after a start counts as elapsed 0 whatever its dt. This call uses it up
        // so that the leftover time in the next call really counts and the loop does not drift.
        inner_->step(0.0f);
        inner_->step(diff);
    }
}

// ---- interval actions ----------------------------------------------------------------------

DelayTime* DelayTime::create(float d) {
    auto* a = make<DelayTime>();
    a->initWithDuration(d);
    return a;
}

MoveBy* MoveBy::create(float d, const Vec2& delta) {
    auto* a = make<MoveBy>();
    a->initWithDuration(d);
    a->delta_ = delta;
    return a;
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // start_ is the base of the movement and previous_ the position this action wrote last; the
    // difference between previous_ and the real position reveals outside changes.
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t) {
    if (!target_) return;
    // Stackable: a position change made by someone else meanwhile is kept.
    const Vec2 current = target_->getPosition();
    // From x = 10 with a delta of 100, t = 0.5 writes 60. If something else then moves the node to
    // 65, the base becomes 15 and the path continues from there.
    start_ += current - previous_;
    const Vec2 next = start_ + delta_ * t;
    target_->setPosition(next);
    previous_ = next;
}

MoveTo* MoveTo::create(float d, const Vec2& position) {
    auto* a = make<MoveTo>();
    a->initWithDuration(d);
    a->end_ = position;
    return a;
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // The end point becomes a delta so that MoveBy::update can do the work. An outside shift
    // during the move therefore shifts the end position as well.
    delta_ = end_ - target->getPosition();
}

ScaleTo* ScaleTo::create(float d, float sx, float sy) {
    auto* a = make<ScaleTo>();
    a->initWithDuration(d);
    a->endX_ = sx;
    a->endY_ = sy;
    return a;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The start scale is read once and update writes absolute values, so scale changes made by
    // others in the meantime are overwritten.
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    deltaX_ = endX_ - startX_;
    deltaY_ = endY_ - startY_;
}

void ScaleTo::update(float t) {
    if (!target_) return;
    target_->setScaleX(startX_ + deltaX_ * t);
    target_->setScaleY(startY_ + deltaY_ * t);
}

ScaleBy* ScaleBy::create(float d, float sx, float sy) {
    auto* a = make<ScaleBy>();
    a->initWithDuration(d);
    a->endX_ = sx;
    a->endY_ = sy;
    return a;
}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    // Here the end values are factors: a scale of 2 with a factor of 1.5 gives a delta of 1 and
    // ends at 3.
    deltaX_ = startX_ * endX_ - startX_;
    deltaY_ = startY_ * endY_ - startY_;
}

RotateTo* RotateTo::create(float d, float angle) {
    auto* a = make<RotateTo>();
    a->initWithDuration(d);
    a->dst_ = angle;
    return a;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Turn the short way round, from the start angle folded into (-360, 360).
    start_ = std::fmod(target->getRotation(), 360.0f);
    diff_ = dst_ - start_;
    // From 350 to 10 the difference is -340, which becomes +20; the node ends at 370, the same
    // direction as 10.
    if (diff_ > 180) diff_ -= 360;
    if (diff_ < -180) diff_ += 360;
}

void RotateTo::update(float t) {
    if (target_) target_->setRotation(start_ + diff_ * t);
}

RotateBy* RotateBy::create(float d, float delta) {
    auto* a = make<RotateBy>();
    a->initWithDuration(d);
    a->delta_ = delta;
    return a;
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Not folded as in RotateTo, so a delta of 720 really makes two full turns.
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
}

FadeTo* FadeTo::create(float d, uint8_t opacity) {
    auto* a = make<FadeTo>();
    a->initWithDuration(d);
    a->to_ = opacity;
    return a;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!target_) return;
    const float v = from_ + (static_cast<float>(to_) - from_) * t;
    // Eased progress can leave 0 to 1, and converting a float outside the byte range is undefined,
    // so the value is clamped first. The cast drops the fraction: 127.5 becomes 127.
    target_->setOpacity(static_cast<uint8_t>(std::max(0.0f, std::min(255.0f, v))));
}

FadeIn* FadeIn::create(float d) {
    auto* a = make<FadeIn>();
    a->initWithDuration(d);
    a->to_ = 255;
    return a;
}

FadeOut* FadeOut::create(float d) {
    auto* a = make<FadeOut>();
    a->initWithDuration(d);
    a->to_ = 0;
    return a;
}

TintTo* TintTo::create(float d, uint8_t r, uint8_t g, uint8_t b) {
    auto* a = make<TintTo>();
    a->initWithDuration(d);
    a->to_ = {r, g, b};
    return a;
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    auto mix = [t](uint8_t a, uint8_t b) {
        // The start colour is fixed in from_, so rounding to bytes does not build up from frame to
        // frame.
        return static_cast<uint8_t>(std::max(0.0f, std::min(255.0f, a + (static_cast<float>(b) - a) * t)));
    };
    target_->setColor({mix(from_.r, to_.r), mix(from_.g, to_.g), mix(from_.b, to_.b)});
}

TintBy* TintBy::create(float d, int16_t dr, int16_t dg, int16_t db) {
    auto* a = make<TintBy>();
    a->initWithDuration(d);
    // The deltas are signed and wider than a byte, so a tint can darken a channel as well as
    // brighten it.
    a->dr_ = dr;
    a->dg_ = dg;
    a->db_ = db;
    return a;
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    const Color3B c = target->getColor();
    fromR_ = c.r;
    fromG_ = c.g;
    fromB_ = c.b;
}

void TintBy::update(float t) {
    if (!target_) return;
    auto channel = [t](int16_t from, int16_t delta) {
        // Each frame clamps the sum without changing the stored start: 200 with a delta of 100
        // reaches 255 at t = 0.55 and stays there up to t = 1.
        return static_cast<uint8_t>(std::max(0.0f, std::min(255.0f, from + delta * t)));
    };
    target_->setColor({channel(fromR_, dr_), channel(fromG_, dg_), channel(fromB_, db_)});
}

BezierBy* BezierBy::create(float d, const BezierConfig& config) {
    auto* a = make<BezierBy>();
    a->initWithDuration(d);
    a->config_ = config;
    return a;
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void BezierBy::update(float t) {
    if (!target_) return;
    // The control points and the end are offsets from the start position, hence the 0 as first
    // point.
    const Vec2 p{cubicBezier(0, config_.controlPoint_1.x, config_.controlPoint_2.x, config_.endPosition.x, t),
                 cubicBezier(0, config_.controlPoint_1.y, config_.controlPoint_2.y, config_.endPosition.y, t)};
    // Outside movement is folded into the base as in MoveBy, so the two can run together on one
    // node.
    start_ += target_->getPosition() - previous_;
    const Vec2 next = start_ + p;
    target_->setPosition(next);
    previous_ = next;
}

BezierTo* BezierTo::create(float d, const BezierConfig& config) {
    auto* a = make<BezierTo>();
    a->initWithDuration(d);
    a->toConfig_ = config;
    return a;
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    const Vec2 s = target->getPosition();
    // The absolute points stay untouched in toConfig_, and the offsets are worked out again at
    // each start, so the action can be restarted from another position.
    config_.controlPoint_1 = toConfig_.controlPoint_1 - s;
    config_.controlPoint_2 = toConfig_.controlPoint_2 - s;
    config_.endPosition = toConfig_.endPosition - s;
}

ProgressFromTo* ProgressFromTo::create(float d, float from, float to) {
    auto* a = make<ProgressFromTo>();
    a->initWithDuration(d);
    a->from_ = from;
    a->to_ = to;
    return a;
}

void ProgressFromTo::update(float t) {
    // A target that is null or not a ProgressTarget makes the cast give null, and the update does
    // nothing.
    if (auto* p = dynamic_cast<ProgressTarget*>(target_)) p->setPercentage(from_ + (to_ - from_) * t);
}

ProgressTo* ProgressTo::create(float d, float to) {
    auto* a = make<ProgressTo>();
    a->initWithDuration(d);
    a->to_ = to;
    return a;
}

void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    auto* p = dynamic_cast<ProgressTarget*>(target);
    from_ = p ? p->getPercentage() : 0.0f;
    // A full timer going on to 100 starts again from 0.
    if (from_ == 100) from_ = 0;
}

// ---- instant actions -----------------------------------------------------------------------

CallFunc* CallFunc::create(std::function<void()> fn) {
    auto* a = make<CallFunc>();
    a->fn_ = std::move(fn);
    return a;
}

void CallFunc::update(float) {
    // Calling an empty std::function throws, so an action without a function simply does nothing.
    if (fn_) {
        auto fn = fn_;  // the call may stop this action
        fn();
    }
}

Show* Show::create() { return make<Show>(); }
void Show::update(float) {
    if (target_) target_->setVisible(true);
}

Hide* Hide::create() { return make<Hide>(); }
void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* a = make<RemoveSelf>();
    a->cleanup_ = cleanup;
    return a;
}
void RemoveSelf::update(float) {
    // The removal may drop the last reference to the node, so it comes last and the target is not
    // used after it.
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

FiniteTimeAction* CallOnNextFrame(std::function<void()> fn) {
    // The first step counts as elapsed 0 and stays in the delay; the next one with a normal dt
    // brings t to 1 and makes the call.
    return Sequence::create(DelayTime::create(0), CallFunc::create(std::move(fn)));
}

Action* runAfter(Node* node, float delay, std::function<void()> fn) {
    // The node must not be null. A delay of 0 behaves like CallOnNextFrame: the function runs at
    // the second step, not at once.
    return node->runAction(Sequence::create(DelayTime::create(delay), CallFunc::create(std::move(fn))));
}

}  // namespace engine
