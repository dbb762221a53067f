/*
 * Cuts a texture into a three by three grid and draws each cell as one quad, so the borders keep
 * their size while the middle fills the content size. File and texture set-up both end in
 * setTexture, which takes the reference that the destructor gives back. The insets are stored as
 * given and resolved by getCapInsets on each use, so the inset setters and draw work from the same
 * rectangle.
 */
#include "engine/render/Scale9Sprite.h"

#include <algorithm>

#include "engine/render/Create.h"
#include "engine/render/SDLRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

Scale9Sprite* Scale9Sprite::create() { return createAutoreleased<Scale9Sprite>(); }

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& capInsets) {
    return createWith<Scale9Sprite>([&](Scale9Sprite& s) { s.initWithFile(file, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithTexture(Texture2D* texture, const Rect& capInsets) {
    return createWith<Scale9Sprite>([&](Scale9Sprite& s) { s.initWithTexture(texture, capInsets); });
}

Scale9Sprite::~Scale9Sprite() {
    if (texture_) texture_->release();
}

bool Scale9Sprite::initWithFile(const std::string& file, const Rect& capInsets) {
    return initWithTexture(file.empty() ? nullptr : TextureCache::getInstance().addImage(file), capInsets);
}

bool Scale9Sprite::initWithTexture(Texture2D* texture, const Rect& capInsets) {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    capInsets_ = capInsets;
    setTexture(texture);
    return true;
}

void Scale9Sprite::setTexture(const std::string& file) { setTexture(TextureCache::getInstance().addImage(file)); }

void Scale9Sprite::setTexture(Texture2D* texture) {
    if (texture != texture_) {
        // The same pointer is skipped and the new texture is retained before the old one goes, so
        // exactly one reference is held here.
        if (texture) texture->retain();
        if (texture_) texture_->release();
        texture_ = texture;
    }
    // Only a size with both sides zero is filled in; 100 by 0 stays as it is.
    if (contentSize_.width == 0 && contentSize_.height == 0) setContentSize(getOriginalSize());
}

Size Scale9Sprite::getOriginalSize() const { return texture_ ? texture_->getContentSize() : Size::ZERO; }

Rect Scale9Sprite::getCapInsets() const {
    const Size o = getOriginalSize();
    // A 30 by 60 picture with zero insets gives {10, 20, 10, 20}. A zero size with a nonzero
    // origin counts as set and is returned unchanged.
    if (capInsets_.size.width <= 0 && capInsets_.size.height <= 0 && capInsets_.origin == Vec2::ZERO)
        return {o.width / 3, o.height / 3, o.width / 3, o.height / 3};
    return capInsets_;
}

void Scale9Sprite::setInsetLeft(float v) {
    const Rect c = getCapInsets();
    // The right edge stays put: from {10, 10, 10, 10}, v = 4 gives x 4 and width 16. Writing back
    // resolved insets also fixes a default third as plain numbers, which no longer follow a new
    // texture.
    capInsets_ = {v, c.origin.y, c.getMaxX() - v, c.size.height};
}

void Scale9Sprite::setInsetTop(float v) {
    const Rect c = getCapInsets();
    capInsets_ = {c.origin.x, v, c.size.width, c.getMaxY() - v};
}

void Scale9Sprite::setInsetRight(float v) {
    const Rect c = getCapInsets();
    // Measured from the picture's right edge, so the texture must be set first: width 30, x 10 and
    // v = 5 give width 15.
    capInsets_ = {c.origin.x, c.origin.y, getOriginalSize().width - v - c.origin.x, c.size.height};
}

void Scale9Sprite::setInsetBottom(float v) {
    const Rect c = getCapInsets();
    capInsets_ = {c.origin.x, c.origin.y, c.size.width, getOriginalSize().height - v - c.origin.y};
}

void Scale9Sprite::draw(Renderer* renderer, const AffineTransform& transform, const DisplayState& display) {
    SDLRenderer* r = SDLRenderer::from(renderer);
    if (!r || !texture_ || !texture_->hasPixels() || r->isInvisible(display.opacity)) return;
    const Color4B color(display.color, display.opacity);
    const Size o = getOriginalSize();
    const Size s = contentSize_;
    // This branch also keeps zero sizes away from the divisions below.
    if (!scale9Enabled_ || o.width <= 0 || o.height <= 0) {
        r->drawQuad(transform, texture_, {0, 0, s.width, s.height}, {0, 0, 1, 1}, color, blend_);
        return;
    }
    const Rect c = getCapInsets();
    float left = std::max(0.0f, c.getMinX()), right = std::max(0.0f, o.width - c.getMaxX());
    float top = std::max(0.0f, c.getMinY()), bottom = std::max(0.0f, o.height - c.getMaxY());
    // Borders of 10 and 10 in a width of 10 give 0.5, so xs becomes 0, 5, 5, 10 and the middle
    // column is skipped in the loop.
    const float sx = left + right > s.width && left + right > 0 ? s.width / (left + right) : 1.0f;
    const float sy = top + bottom > s.height && top + bottom > 0 ? s.height / (top + bottom) : 1.0f;
    // Edges in node space (x right, y up) and in texture coordinates (v down).
    const float xs[4] = {0, left * sx, s.width - right * sx, s.width};
    // Texture edges use the unshrunk borders, so a shrunken corner still shows its whole picture.
    const float us[4] = {0, left / o.width, 1 - right / o.width, 1};
    const float ys[4] = {0, bottom * sy, s.height - top * sy, s.height};
    const float vs[4] = {1, 1 - bottom / o.height, top / o.height, 0};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            const float w = xs[i + 1] - xs[i], h = ys[j + 1] - ys[j];
            if (w <= 0 || h <= 0) continue;
            // Row 0 is the bottom one, and its upper edge has the smaller v, hence vs[j + 1] as
            // the origin with a positive height.
            r->drawQuad(transform, texture_, {xs[i], ys[j], w, h},
                        {us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]}, color, blend_);
        }
    }
}

}  // namespace engine
