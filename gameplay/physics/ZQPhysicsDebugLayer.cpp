#include "gameplay/physics/ZQPhysicsDebugLayer.h"

#include <new>

#include "gameplay/physics/GLESDebugDraw.h"

ZQPhysicsDebugLayer* ZQPhysicsDebugLayer::createWith(b2World* world, engine::Node* layer) {
    auto* overlay = new (std::nothrow) ZQPhysicsDebugLayer();
    if (!overlay || !layer || !overlay->initWithWorld(world)) {
        delete overlay;
        return nullptr;
    }
    const engine::Rect box = layer->getBoundingBox();
    overlay->setTextureRect({0, 0, box.size.width, box.size.height});
    // The overlay's own space is the layer's: world metres × 32 land where the bodies' sprites are.
    overlay->setAnchorPoint({0, 0});
    overlay->setPosition(0, 0);
    overlay->autorelease();
    return overlay;
}

ZQPhysicsDebugLayer::~ZQPhysicsDebugLayer() = default;

bool ZQPhysicsDebugLayer::initWithWorld(b2World* world) {
    if (!world || !engine::Sprite::init()) return false;
    world_ = world;
    debugDraw_ = std::make_unique<GLESDebugDraw>(PTM_RATIO);
    debugDraw_->SetFlags(DRAW_FLAGS);
    setOpacity(0);
    return true;
}

void ZQPhysicsDebugLayer::draw(engine::Renderer* renderer, const engine::AffineTransform& transform,
                               const engine::DisplayState& display) {
    engine::Sprite::draw(renderer, transform, display);
    engine::SDLRenderer* sdl = engine::SDLRenderer::from(renderer);
    if (!sdl) return;
    // Installed only while drawing, so the world never keeps a pointer to a dead overlay.
    debugDraw_->begin(sdl, transform);
    world_->SetDebugDraw(debugDraw_.get());
    world_->DebugDraw();
    world_->SetDebugDraw(nullptr);
    debugDraw_->end();
}
