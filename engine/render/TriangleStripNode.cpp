/*
 * Draws a node's vertex strip in one renderer call, with a retained texture or none, applying the
 * displayed opacity as it draws and leaving the stored vertices as they were set.
 */
#include "engine/render/TriangleStripNode.h"

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

TriangleStripNode* TriangleStripNode::create() { return createAutoreleased<TriangleStripNode>(); }

TriangleStripNode::~TriangleStripNode() {
    if (texture_) texture_->release();
}

// Passing nullptr releases the held texture and goes back to plain colours.
void TriangleStripNode::setTexture(Texture2D* texture) {
    if (texture == texture_) return;
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
}

void TriangleStripNode::setTexture(const std::string& file) { setTexture(TextureCache::getInstance().addImage(file)); }

void TriangleStripNode::draw(Renderer* renderer, const AffineTransform& transform, const DisplayState& display) {
    SDLRenderer* r = SDLRenderer::from(renderer);
    if (!r || vertices_.size() < 3 || r->isInvisible(display.opacity)) return;
    const std::vector<Vertex>* drawn = &vertices_;
    if (display.opacity != 255) {
        // Faded in a copy: scaling vertices_ itself would compound frame after frame.
        scratch_ = vertices_;
        // The division rounds down: alpha 200 at opacity 128 gives 25600 / 255 = 100.
        for (Vertex& v : scratch_) v.color.a = static_cast<uint8_t>(unsigned(v.color.a) * display.opacity / 255);
        drawn = &scratch_;
    }
    r->drawTriangleStrip(transform, texture_, drawn->data(), drawn->size(), blend_);
}

}  // namespace engine
