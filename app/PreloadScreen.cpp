/*
 * Builds the splash layer: a listener that claims touches first, then the start-up picture, whose
 * title box is kept for getTitleBox().
 */
#include "app/PreloadScreen.h"

#include "app/SplashPicture.h"
#include "engine/core/Director.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"

PreloadScreen* PreloadScreen::create() {
    return engine::createAutoreleased<PreloadScreen>();
}

bool PreloadScreen::init() {
    if (!Layer::init()) return false;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Takes effect only together with the true from onTouchBegan: a touch has to be claimed before
    // it can be withheld from listeners behind.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
    titleBox = addSplashPicture(this);
    return true;
}

bool PreloadScreen::onTouchBegan(engine::Touch*, engine::Event*) { return true; }
