/*
 * Turns a texture rectangle into quads stretched over a node-space size and hands them to the SDL
 * renderer, tinted with the display colour and opacity. appendQuads does the geometry, calling
 * splitAxis for columns and, inside each column, for rows, so a tiled picture becomes one quad per
 * visible piece of a tile. visit first offers the sprite and its children to the still picture, if
 * there is one, and takes the normal node path when that declines.
 */
#include "engine/render/Sprite.h"

#include <cmath>
#include <utility>

#include "engine/render/Create.h"
#include "engine/render/SDLRenderer.h"
#include "engine/render/StillSnapshot.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// Splits [a, b) of texture points into pieces that each lie inside one copy of a texture of
// length `len`: f(start, end, u0, u1) with u in 0..1. Without repeat it is cut to [0, len].
template <class F>
void splitAxis(float a, float b, float len, bool repeat, F&& f) {
    if (len <= 0 || b <= a) return;
    if (!repeat) {
        // With len 10, the range -5 to 20 gives one piece, 0 to 10 with u 0 to 1; a range wholly
        // outside gives none.
        const float lo = std::max(a, 0.0f), hi = std::min(b, len);
        if (hi > lo) f(lo, hi, lo / len, hi / len);
        return;
    }
    // Bounds the work for a huge rectangle over a tiny texture; what lies past the last piece is
    // not drawn.
    constexpr int kMaxTiles = 1024;
    float x = a;
    for (int n = 0; x < b && n < kMaxTiles; ++n) {
        // floor keeps negative starts right: from -5 to 12 with len 10 the pieces are -5 to 0 (u
        // 0.5 to 1), 0 to 10 (u 0 to 1) and 10 to 12 (u 0 to 0.2).
        const float cell = std::floor(x / len) * len;
        const float end = std::min(cell + len, b);
        if (end <= x) break;  // rounding at huge coordinates
        f(x, end, (x - cell) / len, (end - cell) / len);
        x = end;
    }
}

}  // namespace

Sprite* Sprite::create() { return createAutoreleased<Sprite>(); }

Sprite* Sprite::create(const std::string& file) {
    return createWith<Sprite>([&](Sprite& s) { s.initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return createWith<Sprite>([&](Sprite& s) { s.initWithTexture(TextureCache::getInstance().addImage(file), rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return createWith<Sprite>([&](Sprite& s) { s.initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWith<Sprite>([&](Sprite& s) { s.initWithTexture(texture, rect); });
}

Sprite::Sprite() { anchorPoint_ = Vec2::ANCHOR_MIDDLE; }

Sprite::~Sprite() {
    if (texture_) texture_->release();
}

bool Sprite::init() { return initWithTexture(nullptr, Rect::ZERO); }

bool Sprite::initWithFile(const std::string& file) {
    return initWithTexture(file.empty() ? nullptr : TextureCache::getInstance().addImage(file));
}

bool Sprite::initWithTexture(Texture2D* texture) {
    // Without a texture the rectangle is zero, which also makes the content size zero, and
    // appendQuads then adds nothing.
    return initWithTexture(texture, texture ? Rect{Vec2::ZERO, texture->getContentSize()} : Rect::ZERO);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    setTexture(texture);
    setTextureRect(rect);
    return true;
}

void Sprite::setTexture(const std::string& file) {
    Texture2D* t = TextureCache::getInstance().addImage(file);
    setTexture(t);
    setTextureRect({Vec2::ZERO, t->getContentSize()});
}

void Sprite::setTexture(Texture2D* texture) {
    if (texture == texture_) return;
    // Retained before the old texture is released, so the swap never leaves the new one without
    // this sprite's reference.
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    // Replaces any stretched size set before, so a caller that wants stretching sets the content
    // size after this.
    setContentSize(rect.size);
}

// Adds to the list without clearing it; the caller decides what was there before.
void Sprite::appendQuads(const Size& size, std::vector<Quad>& out) const {
    if (rect_.size.width <= 0 || rect_.size.height <= 0) return;
    if (!texture_) {
        out.push_back({{0, 0, size.width, size.height}, {0, 0, 1, 1}});
        return;
    }
    const Size tex = texture_->getContentSize();
    const Texture2D::TexParams& params = texture_->getTexParameters();
    // A rectangle 20 wide drawn 60 wide gives sx 3, so a point 5 in from its left edge lands at
    // 15.
    const float sx = size.width / rect_.size.width, sy = size.height / rect_.size.height;
    // Texture points run down from the top edge; node space runs up from the bottom edge.
    splitAxis(rect_.getMinX(), rect_.getMaxX(), tex.width, params.repeatX, [&](float x0, float x1, float u0, float u1) {
        float left = (x0 - rect_.getMinX()) * sx, right = (x1 - rect_.getMinX()) * sx;
        // Each piece is mirrored within the whole size: in a width of 60, a piece from 0 to 15
        // becomes 60 to 45, with extent -15.
        if (flippedX_) {
            left = size.width - left;
            right = size.width - right;
        }
        splitAxis(rect_.getMinY(), rect_.getMaxY(), tex.height, params.repeatY, [&](float y0, float y1, float v0, float v1) {
            // With height 40 and sy 2, the rows 0 to 5 from the rectangle's top end up between 40
            // and 30.
            float top = size.height - (y0 - rect_.getMinY()) * sy, bottom = size.height - (y1 - rect_.getMinY()) * sy;
            if (flippedY_) {
                top = size.height - top;
                bottom = size.height - bottom;
            }
            // A flip gives a negative extent on its axis (see SDLRenderer::drawQuad).
            out.push_back({{left, bottom, right - left, top - bottom}, {u0, v0, u1 - u0, v1 - v0}});
        });
    });
}

void Sprite::visit(Renderer* renderer, const AffineTransform& parentTransform, const DisplayState& parent) {
    // The picture's draw returns false while it is being made, so a visit during the making goes
    // on to the real drawing instead of starting again.
    if (still_ && still_->draw(*this, renderer, parentTransform, parent)) return;
    Node::visit(renderer, parentTransform, parent);
}

void Sprite::setVisible(bool visible) {
    // The picture is dropped on hiding, so it has to be made anew after the sprite is shown.
    if (!visible) forgetPicture();
    Node::setVisible(visible);
}

void Sprite::drawFromPicture(std::optional<Color3B> backdrop) {
    // An existing snapshot is kept, and the same backdrop again does not cost it its picture.
    if (still_)
        still_->setBackdrop(backdrop);
    else
        still_ = std::make_unique<StillSnapshot>(backdrop);
}

void Sprite::forgetPicture() {
    if (still_) still_->forget();
}

void Sprite::draw(Renderer* renderer, const AffineTransform& transform, const DisplayState& display) {
    SDLRenderer* r = SDLRenderer::from(renderer);
    if (!r || r->isInvisible(display.opacity)) return;
    if (texture_ && !texture_->hasPixels()) return;
    // Shared by the sprites drawn on one thread to reuse its memory. The loop below must not lead
    // into another Sprite::draw, which would clear the list while it is being read.
    static thread_local std::vector<Quad> quads;
    quads.clear();
    appendQuads(contentSize_, quads);
    const Color4B color(display.color, display.opacity);
    for (const Quad& q : quads) r->drawQuad(transform, texture_, q.rect, q.uv, color, blend_);
}

}  // namespace engine
