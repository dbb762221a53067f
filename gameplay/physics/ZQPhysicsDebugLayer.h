#pragma once
// An overlay that draws a physics world's debug view (shapes, joints, centres of mass) over the
// layer that owns the world. Add it to that layer: it draws in the layer's space and must not
// outlive the world. A development aid; the game shows none.
#include <box2d/box2d.h>

#include <memory>

#include "engine/render/Sprite.h"

class GLESDebugDraw;

class ZQPhysicsDebugLayer : public engine::Sprite {
public:
    static constexpr float PTM_RATIO = 32.0f;
    // Shapes, joints and centres of mass.
    static constexpr uint32 DRAW_FLAGS = b2Draw::e_shapeBit | b2Draw::e_jointBit | b2Draw::e_centerOfMassBit;

    static ZQPhysicsDebugLayer* createWith(b2World* world, engine::Node* layer);
    ~ZQPhysicsDebugLayer() override;

    bool initWithWorld(b2World* world);
    void draw(engine::Renderer* renderer, const engine::AffineTransform& transform,
              const engine::DisplayState& display) override;

private:
    b2World* world_ = nullptr;  // not owned
    std::unique_ptr<GLESDebugDraw> debugDraw_;
};
