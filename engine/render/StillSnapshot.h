#pragma once
// A node drawn from one picture of itself while it holds still: the picture is made at the node's
// size on the screen the first time it is drawn so, and then only copied, wherever the node moves
// (a list's cell scrolled by a finger costs one copy a frame instead of each of its parts).
//
// The picture is the box of all the node draws. On a backdrop colour it is painted opaquely, that
// colour first, and copied without blending: for a node that lies on a flat backdrop of that
// colour, with nothing drawn before it in that box. Without a backdrop it is clear around what the
// node draws, and blended.
//
// The node holds still while nothing in it that shows runs an action or an update of its own, or
// waits for its picture, and while its size on the screen stays as it was, upright, and what its
// parent hands down is plain (opaque, untinted). Otherwise it draws itself as ever, and the picture
// is made again once it holds still. The picture is made again too when a part shows, hides, moves
// or changes its size, colour, picture, text or progress; a change of look by other means (a
// node of its own kind) wants forget(). One picture is made in a frame: other nodes draw
// themselves as ever until a later frame makes theirs, so that a list's cells coming into sight
// together do not make one long frame. Main thread only.
#include <cstdint>
#include <optional>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace engine {

class RenderTexture;
class Renderer;

class StillSnapshot {
public:
    explicit StillSnapshot(std::optional<Color3B> backdrop = std::nullopt);
    ~StillSnapshot();
    StillSnapshot(const StillSnapshot&) = delete;
    StillSnapshot& operator=(const StillSnapshot&) = delete;

    // Draws `node` under `parentTransform` from its picture; false when it does not (the node
    // does not hold still, or there is no renderer of ours), and the node draws itself instead.
    // While the picture is being made (isMaking) the node's own visit draws it.
    bool draw(Node& node, Renderer* renderer, const AffineTransform& parentTransform, const DisplayState& parent);
    bool isMaking() const { return making_; }
    bool has() const { return picture_.get() != nullptr; }
    void forget();
    void setBackdrop(std::optional<Color3B> backdrop);

private:
    bool make(Node& node, const AffineTransform& world, const AffineTransform& worldToPixels);

    std::optional<Color3B> backdrop_;
    bool making_ = false;
    RefPtr<RenderTexture> picture_;
    Rect box_;                // what the picture shows, in the node's points
    int pixelsWide_ = 0, pixelsHigh_ = 0;  // of the picture that show it
    float scaleX_ = 0, scaleY_ = 0;        // pixels per point of the node it was made at
    uint64_t look_ = 0;                    // what the node and its parts looked like then
};

}  // namespace engine
