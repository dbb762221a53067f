/*
 * Keeps its fill in ordinary node state: initWithColor splits the colour into node colour and
 * opacity, and draw fills the content rectangle with the display values it is given. The shorter
 * initialisers supply defaults and end in the one taking a size.
 */
#include "engine/render/LayerColor.h"

#include "engine/core/Director.h"
#include "engine/render/Create.h"
#include "engine/render/SDLRenderer.h"

namespace engine {

LayerColor* LayerColor::create() { return createAutoreleased<LayerColor>(); }

LayerColor* LayerColor::create(const Color4B& color) {
    return createOrNull<LayerColor>([&](LayerColor& l) { return l.initWithColor(color); });
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return createOrNull<LayerColor>([&](LayerColor& l) { return l.initWithColor(color, width, height); });
}

bool LayerColor::init() { return initWithColor({0, 0, 0, 0}); }

bool LayerColor::initWithColor(const Color4B& color) {
    // The visible size is read once, here; this class does not follow later changes to it.
    const Size s = Director::getInstance().getVisibleSize();
    return initWithColor(color, s.width, s.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // The base is initialised first, and its failure leaves colour and size unset.
    if (!Layer::init()) return false;
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    setContentSize({width, height});
    return true;
}

void LayerColor::draw(Renderer* renderer, const AffineTransform& transform, const DisplayState& display) {
    SDLRenderer* r = SDLRenderer::from(renderer);
    if (!r || r->isInvisible(display.opacity)) return;
    r->drawSolidRect(transform, {0, 0, contentSize_.width, contentSize_.height}, Color4B(display.color, display.opacity),
                     blend_);
}

}  // namespace engine
