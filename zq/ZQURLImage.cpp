/*
 * Fits the sprite to a texture handed to it, tells the delegate and only then sets the loaded
 * flag; null changes nothing.
 */
#include "zq/ZQURLImage.h"

#include "engine/render/Texture2D.h"

ZQURLImage* ZQURLImage::create() { return engine::createAutoreleased<ZQURLImage>(); }

void ZQURLImage::setTextureFromUrl(engine::Texture2D* texture) {
    if (!texture) return;
    setTexture(texture);
    setTextureRect(engine::Rect(engine::Vec2(), texture->getContentSize()));
    if (Delegate) Delegate->didLoadTexture(texture);
    loaded_ = true;
}
