/*
 * Clips by repair: saves the target's pixels, draws the stencil into a mask, draws the node
 * normally, then puts the saved pixels back wherever the mask rules the drawing out. The stencil
 * is retained but is not a child, so enter and exit are passed on to it here.
 */
#include "engine/render/ClippingNode.h"

#include <SDL.h>

#include "engine/render/SDLRenderer.h"

namespace engine {

ClippingNode* ClippingNode::create() { return createAutoreleased<ClippingNode>(); }

ClippingNode* ClippingNode::create(Node* stencil) {
    ClippingNode* n = create();
    if (n) n->setStencil(stencil);
    return n;
}

ClippingNode::~ClippingNode() {
    if (stencil_) {
        if (stencil_->isRunning()) stencil_->onExit();
        stencil_->release();
    }
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_) return;
    // Retained before the old stencil goes, in case that one held the last reference to it.
    if (stencil) stencil->retain();
    if (stencil_) {
        if (stencil_->isRunning()) stencil_->onExit();
        stencil_->release();
    }
    stencil_ = stencil;
    if (stencil_ && running_) stencil_->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_ && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onExit() {
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::visit(Renderer* renderer, const AffineTransform& parentTransform, const DisplayState& parent) {
    SDLRenderer* r = SDLRenderer::from(renderer);
    if (!visible_ || !r || !stencil_) {
        // Without a stencil nothing is inside: the normal mode shows nothing, the inverted one
        // everything.
        if (visible_ && inverted_) Node::visit(renderer, parentTransform, parent);  // nothing to cut away
        return;
    }
    const AffineTransform world = parentTransform * getNodeToParentTransform();
    const PixelRect area = r->targetBounds();
    // Must be read before the children draw; these are the pixels put back later.
    const Image before = r->readPixels(area);
    if (before.empty()) return;

    // The mask: the stencil drawn alone into a transparent target of the same mapping.
    Image mask;
    if (SDL_Texture* maskTarget = r->createTargetTexture(area.w, area.h)) {
        r->pushTarget(maskTarget, area.w, area.h, r->worldToPixels());
        r->clearTarget({0, 0, 0, 0});
        const auto previous = r->getMaskMode();
        r->setMaskMode(alphaThreshold_ >= 1.0f ? SDLRenderer::MaskMode::Coverage : SDLRenderer::MaskMode::Alpha);
        stencil_->visit(renderer, world, DisplayState{});
        r->setMaskMode(previous);
        mask = r->readPixels(area);
        r->popTarget();
        SDL_DestroyTexture(maskTarget);
    }
    // With no mask the children are not drawn at all, rather than drawn unclipped.
    if (mask.empty()) return;

    Node::visit(renderer, parentTransform, parent);

    Image after = r->readPixels(area);
    if (after.empty()) return;
    // Alpha must exceed the cut: a threshold of 0.5 gives 127, so 128 is the first to pass. In
    // coverage mode any non-zero value passes.
    const int cut = alphaThreshold_ >= 1.0f ? 0 : static_cast<int>(alphaThreshold_ * 255.0f);
    const auto& m = mask.getData();
    const auto& b = before.getData();
    auto& out = after.getData();
    for (size_t i = 0; i < out.size(); i += 4) {
        const bool inside = m[i + 3] > cut;
        // Four bytes per pixel, alpha last. The old pixel returns when it lies outside (false ==
        // false), or inside with inverted set (true == true).
        if (inside == inverted_) std::copy(b.begin() + i, b.begin() + i + 4, out.begin() + i);
    }
    r->writePixels(after, area.x, area.y);
}

}  // namespace engine
