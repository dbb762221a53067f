#pragma once
// The touch listener every widget and screen registers for itself: one-by-one, swallowing what it
// claims, asked in scene-graph priority (front-most node first). Began, moved, ended and cancelled
// go to the target's handlers of the same names; the engine drops the listener with the node.
#include "engine/core/Director.h"
#include "engine/core/Event.h"

template <class Target>
void addSwallowingTouchListener(Target* target) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [target](engine::Touch* t, engine::Event* e) { return target->onTouchBegan(t, e); };
    listener->onTouchMoved = [target](engine::Touch* t, engine::Event* e) { target->onTouchMoved(t, e); };
    listener->onTouchEnded = [target](engine::Touch* t, engine::Event* e) { target->onTouchEnded(t, e); };
    listener->onTouchCancelled = [target](engine::Touch* t, engine::Event* e) { target->onTouchCancelled(t, e); };
    engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, target);
}
