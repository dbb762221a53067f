#include "screens/MenuButtonAnimations.h"

#include "engine/core/Actions.h"
#include "engine/core/Easing.h"
#include "engine/core/Node.h"

namespace menu_buttons {
namespace {

// Tags the hide's fades so that a show can stop those still running below the element.
constexpr int kHideFadeTag = 0x4d42;

void stopHideFades(engine::Node* node, engine::Node* keep) {
    for (engine::Node* child : node->getChildren()) {
        child->stopAllActionsByTag(kHideFadeTag);
        if (child != keep) child->setOpacity(255);
        stopHideFades(child, keep);
    }
}

void fadeOut(engine::Node* node) {
    engine::Action* fade = engine::FadeTo::create(kHideFadeDuration, 0);
    fade->setTag(kHideFadeTag);
    node->runAction(fade);
    for (engine::Node* child : node->getChildren()) fadeOut(child);
}

}  // namespace

void action_show(engine::Node* element, float baseScale, bool animated, float delay, engine::Node* keepOpacity) {
    if (!element) return;
    element->stopAllActions();
    // The element itself keeps its own opacity: a button's own sprite is transparent.
    stopHideFades(element, keepOpacity);
    if (!animated) {
        element->setScale(baseScale);
        return;
    }
    element->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::EaseElasticOut::create(engine::ScaleTo::create(kShowDuration, baseScale), kShowElasticPeriod),
        engine::CallFunc::create([] {})));
}

void action_hide(engine::Node* element, bool animated) {
    if (!element) return;
    element->stopAllActions();
    if (!animated) {
        element->setScale(0);
        return;
    }
    fadeOut(element);
}

}  // namespace menu_buttons
