/*
 * Turns the positions given to setPosition into a ribbon, with update doing the work. Each update
 * lowers the states, packs the surviving points to the front, appends the followed point if it is
 * far enough away, and respreads the texture coordinates when the count has changed. points_,
 * states_ and strip_ run in parallel: entry i owns vertices 2i and 2i + 1, and the first count_
 * entries are live, oldest first. initWithFade sizes them once, and draw only reads the strip.
 */
#include "gameplay/CustomMotionStreak.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace {

// Shared by both create overloads; the type of `texture` picks the matching initWithFade.
template <class Texture>
CustomMotionStreak* make(float fade, float minSeg, float stroke, const engine::Color3B& color, Texture texture) {
    auto* streak = new (std::nothrow) CustomMotionStreak();
    if (!streak) return nullptr;
    if (!streak->initWithFade(fade, minSeg, stroke, color, texture)) {
        delete streak;
        return nullptr;
    }
    streak->autorelease();
    return streak;
}

// The unit normal of the line at a point, from the segments on either side of it.
engine::Vec2 normalAt(const std::vector<engine::Vec2>& p, unsigned i, unsigned total) {
    // A quarter turn to the left: the direction (1, 0) gives the normal (0, 1). Both ends of the
    // line have one neighbour and use that segment alone, so total must be at least 2.
    auto perp = [](engine::Vec2 d) { return engine::Vec2{-d.y, d.x}.getNormalized(); };
    if (i == 0) return perp(p[1] - p[0]);
    if (i + 1 == total) return perp(p[i] - p[i - 1]);
    const engine::Vec2 in = perp(p[i] - p[i - 1]), out = perp(p[i + 1] - p[i]);
    // In a right-angle bend mid · out is about 0.71, so the offset grows to about 1.41
    // half-widths; the floor of 0.5 takes over in sharper bends.
    const engine::Vec2 mid = (in + out).getNormalized();
    if (mid == engine::Vec2{}) return in;  // the line turns back on itself
    // Keep the ribbon's width across a bend, but never spike more than twice out.
    return mid / std::max(mid.dot(out), 0.5f);
}

}  // namespace

CustomMotionStreak* CustomMotionStreak::create(float fade, float minSeg, float stroke, const engine::Color3B& color,
                                               const std::string& texturePath) {
    return make(fade, minSeg, stroke, color, texturePath);
}

CustomMotionStreak* CustomMotionStreak::create(float fade, float minSeg, float stroke, const engine::Color3B& color,
                                               engine::Texture2D* texture) {
    return make(fade, minSeg, stroke, color, texture);
}

CustomMotionStreak::~CustomMotionStreak() {
    if (texture_) texture_->release();
}

bool CustomMotionStreak::initWithFade(float fade, float minSeg, float stroke, const engine::Color3B& color,
                                      const std::string& texturePath) {
    return initWithFade(fade, minSeg, stroke, color, engine::TextureCache::getInstance().addImage(texturePath));
}

bool CustomMotionStreak::initWithFade(float fade, float minSeg, float stroke, const engine::Color3B& color,
                                      engine::Texture2D* texture) {
    // The base setter is named outright because this class's own setPosition would record a
    // followed point and start the trail instead of placing the node.
    engine::Node::setPosition(engine::Vec2::ZERO);
    setAnchorPoint(engine::Vec2::ZERO);
    setIgnoreAnchorPointForPosition(true);
    started_ = false;
    // With minSeg −1 a stroke of 10 gives a segment of 2. It is kept squared, here 4, so that
    // distance tests need no square root.
    const float segment = minSeg == -1.0f ? stroke / 5.0f : minSeg;
    minSegSquared_ = segment * segment;
    followed_ = engine::Vec2::ZERO;
    fastMode_ = true;
    stroke_ = stroke;
    count_ = countAtTexCoords_ = 0;
    // A fade of zero (or less) keeps each point for one frame.
    fadeDelta_ = fade > 0 ? 1.0f / fade : 1e9f;
    // Room for one point per frame at 60 frames a second: a fade of 0.5 gives 30 + 2 = 32. The two
    // extra entries leave room for a drawable pair even when the fade is zero.
    maxPoints_ = static_cast<unsigned>(std::max(0, static_cast<int>(fade * 60.0f))) + 2;
    points_.assign(maxPoints_, engine::Vec2::ZERO);
    states_.assign(maxPoints_, 0.0f);
    strip_.assign(maxPoints_ * 2, engine::Vertex{});
    blend_ = engine::BlendFunc::ALPHA_NON_PREMULTIPLIED;
    setTexture(texture);
    setColor(color);
    scheduleUpdate();
    return true;
}

void CustomMotionStreak::setPosition(const engine::Vec2& p) {
    // update does nothing until this is set, so no point is recorded at the origin before the
    // first real position.
    started_ = true;
    followed_ = p;
}

uint8_t CustomMotionStreak::getOpacity() const {
    // opacity_ can be below zero once a timed fade has run out, so it is clamped before the
    // narrowing cast.
    return static_cast<uint8_t>(std::clamp(static_cast<int>(opacity_), 0, 255));
}

uint8_t CustomMotionStreak::alphaFor(float state) const {
    // A point at state 0.5 in a trail of opacity 100 gets alpha 50.
    return static_cast<uint8_t>(std::clamp(static_cast<int>(state * opacity_), 0, 255));
}

void CustomMotionStreak::setTexture(engine::Texture2D* texture) {
    if (texture == texture_) return;
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
}

void CustomMotionStreak::tintWithColor(const engine::Color3B& color) {
    setColor(color);
    for (unsigned i = 0; i < count_ * 2; ++i) {
        engine::Color4B& c = strip_[i].color;
        c = {color, c.a};
    }
}

void CustomMotionStreak::setTimeToDestroy(float t, std::function<void()> done) {
    onDestroy_ = std::move(done);
    opacity_ = 255;
    // For t of zero or less the rate is 255: the first running update brings the opacity to 0, the
    // next takes it below 0 and calls onDestroy_.
    fadeOutRate_ = t > 0 ? 6.0f / t : 255.0f;
}

void CustomMotionStreak::update(float dt) {
    if (!started_) return;
    if (fadeOutRate_ > 0) {
        opacity_ -= fadeOutRate_;
        if (opacity_ < 0) {
            if (onDestroy_) {
                onDestroy_();
                return;
            }
            opacity_ = 0;  // faded out with no one to tell: stay clear
            fadeOutRate_ = 0;
        }
    }
    // Fading comes first: it frees entries before addFollowedPoint looks for room, and a new point
    // is shown once at full state before it starts to fade.
    fadePoints(dt);
    addFollowedPoint();
    if (!fastMode_) computeVertices(0, count_, count_);
    // The coordinates depend only on index and count, so an unchanged count needs no rewrite even
    // when points have shifted. Four points get v = 0, 0.25, 0.5 and 0.75.
    if (count_ != 0 && count_ != countAtTexCoords_) {
        for (unsigned i = 0; i < count_; ++i) {
            const float v = static_cast<float>(i) / static_cast<float>(count_);
            strip_[i * 2].texCoord = {0, v};
            strip_[i * 2 + 1].texCoord = {1, v};
        }
        countAtTexCoords_ = count_;
    }
}

void CustomMotionStreak::fadePoints(float dt) {
    const float d = fadeDelta_ * dt;
    unsigned dropped = 0;
    for (unsigned i = 0; i < count_; ++i) {
        states_[i] -= d;
        if (states_[i] <= 0) {
            ++dropped;
            continue;
        }
        // Survivors move down over the dropped entries: if A of A, B, C has faded, B goes to 0 and
        // C to 1. The target is never above the source, so nothing is overwritten before it is
        // read.
        const unsigned to = i - dropped;
        if (dropped > 0) {
            states_[to] = states_[i];
            points_[to] = points_[i];
            for (unsigned k = 0; k < 2; ++k) {
                strip_[to * 2 + k].position = strip_[i * 2 + k].position;
                const engine::Color4B& c = strip_[i * 2 + k].color;
                // The target's old alpha is kept only for the moment; the lines below set it from
                // the state.
                strip_[to * 2 + k].color = {c.r, c.g, c.b, strip_[to * 2 + k].color.a};
            }
        }
        const uint8_t alpha = alphaFor(states_[to]);
        strip_[to * 2].color.a = alpha;
        strip_[to * 2 + 1].color.a = alpha;
    }
    count_ -= dropped;
}

bool CustomMotionStreak::followedPointIsFarEnough() const {
    if (count_ == 0) return true;
    if ((followed_ - points_[count_ - 1]).lengthSquared() < minSegSquared_) return false;
    // The second test measures from the last point but one, at √2 times the segment, so a point
    // that doubles back is refused even if it is far enough from the newest.
    return count_ < 2 || (followed_ - points_[count_ - 2]).lengthSquared() >= 2.0f * minSegSquared_;
}

void CustomMotionStreak::addFollowedPoint() {
    // When the arrays are full the point is skipped, and recording resumes once fading has freed
    // an entry.
    if (count_ >= maxPoints_ || !followedPointIsFarEnough()) return;
    points_[count_] = followed_;
    states_[count_] = 1.0f;
    const engine::Color4B color(getDisplayedColor(), alphaFor(1.0f));
    strip_[count_ * 2].color = color;
    strip_[count_ * 2 + 1].color = color;
    if (fastMode_ && count_ > 0) {
        // A single point has no direction, so its vertices wait for the second point and both are
        // computed together. From the third on only the new end is computed; earlier vertices stay
        // as they are. count_ is raised last, hence the totals one higher.
        if (count_ == 1) {
            computeVertices(0, 2, 2);
        } else {
            computeVertices(count_, 1, count_ + 1);
        }
    }
    ++count_;
}

void CustomMotionStreak::computeVertices(unsigned first, unsigned count, unsigned total) {
    if (total < 2) return;
    const float half = stroke_ * 0.5f;
    for (unsigned i = first; i < first + count; ++i) {
        const engine::Vec2 n = normalAt(points_, i, total) * half;
        strip_[i * 2].position = points_[i] + n;
        strip_[i * 2 + 1].position = points_[i] - n;
    }
}

void CustomMotionStreak::draw(engine::Renderer* renderer, const engine::AffineTransform& transform,
                              const engine::DisplayState&) {
    if (count_ < 2) return;
    if (engine::SDLRenderer* sdl = engine::SDLRenderer::from(renderer))
        sdl->drawTriangleStrip(transform, texture_, strip_.data(), count_ * 2, blend_);
}
