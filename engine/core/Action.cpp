#include "engine/core/Action.h"

#include <algorithm>
#include <cfloat>

namespace engine {

bool ActionInterval::initWithDuration(float d) {
    // A zero duration would divide by zero; the smallest one completes on the next step.
    duration_ = d <= FLT_EPSILON ? FLT_EPSILON : d;
    elapsed_ = 0;
    firstTick_ = true;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    firstTick_ = true;
}

void ActionInterval::step(float dt) {
    if (firstTick_) {
        firstTick_ = false;
        elapsed_ = 0;
    } else {
        elapsed_ += dt;
    }
    update(static_cast<float>(std::max(0.0, std::min(1.0, elapsed_ / duration_))));
}

}  // namespace engine
