#pragma once
// Builds a ZQButton subclass the way ZQButton::createWithImage builds a plain button: the
// picture is the content sprite, the button takes its size and its own sprite is transparent.
// `then` finishes the button; null when the sprite cannot be initialised.
#include <string>

#include "engine/render/Create.h"
#include "engine/render/Sprite.h"

template <class Button, class Then>
Button* createImageButton(const std::string& picture, Then&& then) {
    return engine::createOrNull<Button>([&](Button& b) {
        if (!b.engine::Sprite::init()) return false;
        b.setOpacity(0);
        engine::Sprite* content = b.getContentSprite();
        content->setTexture(picture);
        b.setContentSize(content->getContentSize());
        then(b);
        return true;
    });
}
