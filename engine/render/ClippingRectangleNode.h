#pragma once
// Clips its children (and itself) to a rectangle of its own space. The rectangle goes through the
// node's full world transform (scaled and moved parents included; a rotated one clips to its
// axis-aligned world box) and is cut to any clip around it.
#include "engine/core/Node.h"

namespace engine {

class ClippingRectangleNode : public Node {
public:
    static ClippingRectangleNode* create();
    static ClippingRectangleNode* create(const Rect& clippingRegion);

    void setClippingRegion(const Rect& region) { region_ = region; }
    const Rect& getClippingRegion() const { return region_; }
    void setClippingEnabled(bool enabled) { enabled_ = enabled; }
    bool isClippingEnabled() const { return enabled_; }

    void visit(Renderer* renderer, const AffineTransform& parentTransform, const DisplayState& parent) override;

private:
    Rect region_;
    bool enabled_ = true;
};

}  // namespace engine
