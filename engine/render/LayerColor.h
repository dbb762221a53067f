#pragma once
// A layer filled with one colour; its alpha is the node's opacity.
#include "engine/core/Scene.h"
#include "engine/render/BlendFunc.h"

namespace engine {

class LayerColor : public Layer {
public:
    // Transparent black over the visible size.
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);

    void changeWidth(float w) { setContentSize({w, contentSize_.height}); }
    void changeHeight(float h) { setContentSize({contentSize_.width, h}); }
    void changeWidthAndHeight(float w, float h) { setContentSize({w, h}); }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void draw(Renderer* renderer, const AffineTransform& transform, const DisplayState& display) override;

private:
    BlendFunc blend_;
};

}  // namespace engine
