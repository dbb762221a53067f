/*
 * Draws the node's subtree under a scissor rectangle, or plainly when clipping is off.
 */
#include "engine/render/ClippingRectangleNode.h"

#include "engine/render/SDLRenderer.h"

namespace engine {

ClippingRectangleNode* ClippingRectangleNode::create() { return createAutoreleased<ClippingRectangleNode>(); }

ClippingRectangleNode* ClippingRectangleNode::create(const Rect& clippingRegion) {
    ClippingRectangleNode* n = create();
    if (n) n->setClippingRegion(clippingRegion);
    return n;
}

void ClippingRectangleNode::visit(Renderer* renderer, const AffineTransform& parentTransform, const DisplayState& parent) {
    SDLRenderer* r = SDLRenderer::from(renderer);
    if (!visible_ || !r || !enabled_) {
        Node::visit(renderer, parentTransform, parent);
        return;
    }
    // The region is in the node's own space, so its own transform is included here, while
    // Node::visit() takes the parent's.
    const AffineTransform world = parentTransform * getNodeToParentTransform();
    r->pushScissor(SDLRenderer::worldBox(world, region_));
    Node::visit(renderer, parentTransform, parent);
    // Each push needs its pop, or later nodes would be clipped too.
    r->popScissor();
}

}  // namespace engine
