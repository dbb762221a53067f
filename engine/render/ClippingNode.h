#pragma once
// Clips its children (and itself) to the shape of a stencil node: the pixels the stencil covers
// where its texture's alpha is above the threshold. The threshold 1 (the default) takes every
// pixel the stencil's geometry covers, whatever the alpha. The stencil's own colour and opacity
// do not matter, and the stencil is not shown. Inverted keeps what lies outside the stencil.
//
// Drawn through an offscreen mask: what lies outside is put back as it was before the children
// drew, so it costs a read-back of the target; meant for a few clips per frame.
#include "engine/core/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    ~ClippingNode() override;

    // Positioned in this node's space; retained.
    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }

    void onEnter() override;
    void onExit() override;
    void visit(Renderer* renderer, const AffineTransform& parentTransform, const DisplayState& parent) override;

private:
    Node* stencil_ = nullptr;
    float alphaThreshold_ = 1.0f;
    bool inverted_ = false;
};

}  // namespace engine
