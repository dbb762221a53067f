/*
 * Shows a part of a sprite by percentage, as a polygon instead of a whole picture. The polygon is
 * worked out in a unit square with y up, either as a pie around the midpoint or as a bar, and draw
 * scales it to the content size, maps it to texture coordinates through the sprite's first quad
 * and hands it to SDLRenderer as a triangle fan. The sprite is held by reference count and
 * supplies texture, colour, opacity and blending at each draw.
 */
#include "engine/render/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Create.h"
#include "engine/render/SDLRenderer.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {
constexpr float kTwoPi = 6.28318530717958647692f;

float clamp01(float v) { return std::max(0.0f, std::min(1.0f, v)); }

// Angle of a direction, clockwise from straight up, in [0, 2π).
float clockwiseAngle(const Vec2& d) {
    // x goes first, so straight up (0, 1) gives 0 and right (1, 0) gives a quarter turn.
    float a = std::atan2(d.x, d.y);
    return a < 0 ? a + kTwoPi : a;
}

// Where the ray from c (inside the unit square) along d leaves the square.
Vec2 exitPoint(const Vec2& c, const Vec2& d) {
    // The nearest side the ray heads for wins. Components near zero are skipped, which avoids
    // dividing by zero: from (0.5, 0.5) along (0, 1) only the top counts, t is 0.5 and the exit is
    // (0.5, 1).
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (1 - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1 - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
    return c + d * t;
}
}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return createWith<ProgressTimer>([&](ProgressTimer& p) { p.initWithSprite(sprite); });
}

ProgressTimer::~ProgressTimer() {
    // Gives back the reference taken in setSprite.
    if (sprite_) sprite_->release();
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setSprite(sprite);
    return true;
}

void ProgressTimer::setPercentage(float percentage) { percentage_ = std::max(0.0f, std::min(100.0f, percentage)); }

void ProgressTimer::setSprite(Sprite* sprite) {
    if (sprite == sprite_) return;
    if (sprite) sprite->retain();
    if (sprite_) sprite_->release();
    sprite_ = sprite;
    setContentSize(sprite_ ? sprite_->getContentSize() : Size::ZERO);
}

// Kept within the unit square because exitPoint relies on a start inside it.
void ProgressTimer::setMidpoint(const Vec2& m) { midpoint_ = {clamp01(m.x), clamp01(m.y)}; }

std::vector<Vec2> ProgressTimer::shownPolygon() const { return type_ == Type::RADIAL ? radialPolygon() : barPolygon(); }

std::vector<Vec2> ProgressTimer::radialPolygon() const {
    const float alpha = percentage_ / 100.0f;
    if (alpha <= 0) return {};
    if (alpha >= 1) return {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Vec2 c = midpoint_;
    const float sweep = alpha * kTwoPi;
    // Work in a mirrored frame when reversed, so the sweep is always clockwise.
    const float m = reverse_ ? -1.0f : 1.0f;
    auto along = [&](float a) { return Vec2{m * std::sin(a), std::cos(a)}; };
    std::vector<std::pair<float, Vec2>> corners;
    for (const Vec2& k : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        const Vec2 d = k - c;
        // A midpoint lying on this corner has no direction to it.
        if (d.lengthSquared() < 1e-12f) continue;
        const float a = clockwiseAngle({m * d.x, d.y});
        // Strictly between the ends, whose points exitPoint adds itself. At 50% around (0.5, 0.5),
        // the corners (1, 1) and (1, 0) lie inside the half turn.
        if (a > 0 && a < sweep) corners.push_back({a, k});
    }
    std::sort(corners.begin(), corners.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    // The midpoint must come first: draw makes every triangle share vertex 0, which also holds for
    // sweeps past half a turn, where the outline is not convex.
    std::vector<Vec2> fan{c, exitPoint(c, along(0))};
    for (const auto& k : corners) fan.push_back(k.second);
    fan.push_back(exitPoint(c, along(sweep)));
    return fan;
}

std::vector<Vec2> ProgressTimer::barPolygon() const {
    const float alpha = percentage_ / 100.0f;
    // Reversed, the bar grows from the mirrored midpoint.
    const Vec2 mid = reverse_ ? Vec2{1 - midpoint_.x, 1 - midpoint_.y} : midpoint_;
    // Half the bar's size: a change rate of 0 keeps an axis full, 1 makes it follow the
    // percentage.
    const Vec2 offset{(1 - barChangeRate_.x + alpha * barChangeRate_.x) * 0.5f,
                      (1 - barChangeRate_.y + alpha * barChangeRate_.y) * 0.5f};
    Vec2 lo = mid - offset, hi = mid + offset;
    // A bar overrunning the square is shifted, not cut, so its size stays true. With midpoint (0,
    // 0), rate (1, 0) and 25%, x runs from -0.125 to 0.125 and becomes 0 to 0.25.
    if (lo.x < 0) { hi.x -= lo.x; lo.x = 0; }
    if (hi.x > 1) { lo.x -= hi.x - 1; hi.x = 1; }
    if (lo.y < 0) { hi.y -= lo.y; lo.y = 0; }
    if (hi.y > 1) { lo.y -= hi.y - 1; hi.y = 1; }
    if (hi.x - lo.x <= 0 || hi.y - lo.y <= 0) return {};
    return {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
}

void ProgressTimer::draw(Renderer* renderer, const AffineTransform& transform, const DisplayState& display) {
    SDLRenderer* r = SDLRenderer::from(renderer);
    if (!r || !sprite_) return;
    const unsigned opacity = unsigned(display.opacity) * sprite_->getOpacity() / 255;
    if (r->isInvisible(static_cast<uint8_t>(opacity))) return;
    const std::vector<Vec2> poly = shownPolygon();
    if (poly.size() < 3) return;
    std::vector<Sprite::Quad> quads;
    sprite_->appendQuads(contentSize_, quads);
    if (quads.empty()) return;
    const Sprite::Quad& q = quads.front();  // the picture's mapping (a timer's sprite does not tile)
    const Color3B& sc = sprite_->getColor();
    const Color4B color{static_cast<uint8_t>(unsigned(sc.r) * display.color.r / 255),
                        static_cast<uint8_t>(unsigned(sc.g) * display.color.g / 255),
                        static_cast<uint8_t>(unsigned(sc.b) * display.color.b / 255), static_cast<uint8_t>(opacity)};
    std::vector<Vertex> vertices;
    vertices.reserve(poly.size());
    for (const Vec2& p : poly) {
        const Vec2 pos{p.x * contentSize_.width, p.y * contentSize_.height};
        // Node position to texture coordinates through the quad's corners (top-left = uv.origin).
        const float fx = q.rect.size.width != 0 ? (pos.x - q.rect.origin.x) / q.rect.size.width : 0;
        // Measured down from the quad's top, since node y grows upward and texture y downward.
        const float fy = q.rect.size.height != 0 ? (q.rect.getMaxY() - pos.y) / q.rect.size.height : 0;
        vertices.push_back({pos, color, {q.uv.origin.x + fx * q.uv.size.width, q.uv.origin.y + fy * q.uv.size.height}});
    }
    std::vector<int> indices;
    // Five vertices give (0, 1, 2), (0, 2, 3) and (0, 3, 4).
    for (size_t i = 1; i + 1 < vertices.size(); ++i) indices.insert(indices.end(), {0, int(i), int(i + 1)});
    r->drawTriangles(transform, sprite_->getTexture(), vertices.data(), vertices.size(), indices.data(), indices.size(),
                     sprite_->getBlendFunc());
}

}  // namespace engine
