#pragma once
// The splash layer of the first scene: the start-up picture over the whole screen, taking every
// touch so that nothing below it hears one.
#include "engine/core/Scene.h"

namespace engine {
class Event;
class Sprite;
class Touch;
}  // namespace engine

class PreloadScreen : public engine::Layer {
public:
    // Autoreleased; nullptr when the initialisation fails.
    static PreloadScreen* create();
    bool init() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    engine::Sprite* getTitleBox() const { return titleBox; }

private:
    engine::Sprite* titleBox = nullptr;  // a child: the invisible box that places the titles
};
