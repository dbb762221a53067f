#pragma once
// A still, translucent node over a plain backdrop (a shadow under a wheel), kept as an opaque
// picture of the node blended onto the backdrop's colour, made at the node's own pixels on the
// frame, and copied there without blending: the same pixels as the node blended every frame, at
// the cost of a plain copy. It stands in for the node, which its maker hides. Unlike a
// StillSnapshot, whose picture goes wherever its node moves, it stays where it was made, and is
// made with the frame's own mapping: the very pixels, edges and all. Software renderer (ours)
// only; main thread only.
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/render/SDLRenderer.h"
#include "engine/render/Texture2D.h"

namespace engine {

class BackdropPatch : public Node {
public:
    // The patch of `node` as it is drawn now over `backdrop`, drawn into a target of its box;
    // nullptr when it cannot be made (no renderer of ours, nothing on the frame). The node must
    // stand where nothing but the backdrop lies under it, and stay as it is while the patch shows.
    // The patch shows nothing until finish() has read its picture out of the renderer: each half
    // takes a few milliseconds of a large patch, better done in frames of their own.
    static BackdropPatch* create(Node& node, const Color3B& backdrop);
    ~BackdropPatch() override;
    // True once the patch has its picture and shows; false when it cannot have it (the renderer
    // it was drawn with went), and it shows nothing.
    bool finish();

    void draw(Renderer* renderer, const AffineTransform& transform, const DisplayState& display) override;

private:
    bool make(Node& node, const Color3B& backdrop);
    Rect worldRect(const AffineTransform& toFrame) const;
    void dropTarget();

    RefPtr<Texture2D> picture_;
    AffineTransform frameMapping_;  // the frame's world-to-pixels when it was made
    PixelRect at_;                  // where on the frame, in its pixels
    SDL_Texture* target_ = nullptr;  // drawn, until finish() reads it
    uint64_t rendererSerial_ = 0;    // of the renderer that holds it
};

}  // namespace engine
