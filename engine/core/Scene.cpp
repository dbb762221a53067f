/*
 * Builds autoreleased scene and layer nodes whose init() takes the director's visible size at that
 * moment as their content size.
 */
#include "engine/core/Scene.h"

#include "engine/core/Director.h"

namespace engine {

Scene* Scene::create() { return createAutoreleased<Scene>(); }

bool Scene::init() {
    setContentSize(Director::getInstance().getVisibleSize());
    return true;
}

Layer* Layer::create() { return createAutoreleased<Layer>(); }

bool Layer::init() {
    setContentSize(Director::getInstance().getVisibleSize());
    return true;
}

}  // namespace engine
