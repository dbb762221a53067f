#pragma once
// A round picture that keeps turning (a wheel of fortune, a dial): turned about its centre by
// the processor into a texture of its own size, so that the renderer only copies it upright.
// A smooth turn filters between the four nearest pixels of the picture; a quick one takes the
// nearest pixel, for a picture in motion, at a quarter of the cost. The software renderer's own turn of a large picture
// makes and blends temporary pictures of its whole turned box every frame; this writes only the
// pixels of the circle inscribed in the square, and nothing at all while the angle holds.
//
// What lies outside that circle is never shown, so the picture should be a disc with a clear
// border of a pixel or two. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Renderer;

class TurningPicture {
public:
    // `premultiplied`: a square texture whose colours are multiplied by their alpha (as a render
    // texture holds them). An empty or oblong texture gives no picture.
    explicit TurningPicture(Texture2D* premultiplied);

    // The picture turned `degrees` clockwise on the screen, colours no longer premultiplied;
    // nullptr without a picture. The same texture every call, rewritten when the angle changes
    // (or when it is asked smooth and was turned quick).
    Texture2D* turnedBy(float degrees, bool smooth);
    // The side of the picture in pixels (0 without one).
    int side() const { return side_; }

private:
    std::vector<uint32_t> source_;  // premultiplied, rows from the top
    RefPtr<Texture2D> turned_;
    int side_ = 0;
    int alphaShift_ = 24;
    float degrees_ = 0;
    bool smooth_ = false;
    bool fresh_ = false;  // turned_ shows degrees_, smooth_
};

// A node drawn from a picture of itself: made upright, at the node's size on the screen, the
// first time it is drawn, and turned with the node by a TurningPicture. The node's visit hands
// over to draw(); while the picture is being made (isMaking) the node draws itself as ever, and
// after a change of its look it forgets the picture. A picture made while the node's size on
// the screen changes is drawn scaled, and made again once the size holds. Main thread only.
class TurningSnapshot {
public:
    // `round`: the node is a disc in its box; otherwise the picture has room for every turn of
    // the box (its diagonal). `smoothInMotion`: turned smooth on every frame, for a node that
    // keeps turning slowly (a quick turn's hard edges show there); otherwise quick while it
    // turns and smooth once its angle holds (a fast spin hides them).
    explicit TurningSnapshot(bool round, bool smoothInMotion = false) : round_(round), smoothInMotion_(smoothInMotion) {}

    // Draws `node` under `parentTransform` from the picture, tinted by what the parent hands
    // down; false when it cannot (no renderer of ours), and the node draws itself instead.
    bool draw(Node& node, Renderer* renderer, const AffineTransform& parentTransform, const DisplayState& parent);
    bool isMaking() const { return making_; }
    bool has() const { return picture_ != nullptr; }
    void forget() { picture_.reset(); }

private:
    void make(Node& node, float scale);

    bool round_;
    bool smoothInMotion_;
    bool making_ = false;
    std::unique_ptr<TurningPicture> picture_;
    float pictureScale_ = 0;  // screen pixels per point of the node the picture was made at
    float lastScale_ = 0;     // the same, as the node was last drawn
    float lastDegrees_ = 0;   // its turn on the screen, as last drawn
};

}  // namespace engine
