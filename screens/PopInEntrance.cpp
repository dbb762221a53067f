/*
 * Staggers a scale-in over a list of nodes, with the start delays kept in one running sum.
 */
#include "screens/PopInEntrance.h"

#include "engine/core/Actions.h"
#include "engine/core/Easing.h"
#include "engine/core/Node.h"

namespace pop_in {

void entrance(const std::vector<engine::Node*>& nodes, float duration, float period, float step) {
    float delay = 0.0f;
    for (engine::Node* node : nodes) {
        if (!node) continue;
        const float scale = node->getScale();
        node->setScale(0.0f);
        node->runAction(engine::Sequence::create(
            engine::DelayTime::create(delay),
            engine::EaseElasticOut::create(engine::ScaleTo::create(duration, scale), period)));
        // Null nodes do not reach this, so with a step of 0.1 {a, null, b} starts at 0 and 0.1.
        delay += step;
    }
}

}  // namespace pop_in
