/*
 * Turns Box2D's drawing call-backs into one batch of coloured triangles. Shapes are reduced to
 * polygons and segments, converted from metres to points and appended to a shared vertex and index
 * list, which end() sends to the renderer in a single call. What is added later is drawn over what
 * came before. A null renderer_ marks the time outside begin and end, when the Draw operations add
 * nothing.
 */
#include "gameplay/physics/GLESDebugDraw.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kLineWidth = 1.5f;  // points
constexpr int kCircleSegments = 24;

engine::Color4B toColor(const b2Color& c, float alpha) {
    auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha)};
}

}  // namespace

void GLESDebugDraw::begin(engine::SDLRenderer* renderer, const engine::AffineTransform& transform) {
    renderer_ = renderer;
    transform_ = transform;
}

void GLESDebugDraw::end() {
    // Must come before the pointer is cleared, since flush() discards the batch undrawn when there
    // is no renderer.
    flush();
    renderer_ = nullptr;
}

void GLESDebugDraw::flush() {
    if (renderer_ && !indices_.empty())
        renderer_->drawTriangles(transform_, nullptr, vertices_.data(), vertices_.size(), indices_.data(),
                                 indices_.size(), engine::BlendFunc::ALPHA_NON_PREMULTIPLIED);
    vertices_.clear();
    indices_.clear();
}

// Builds a thin quad around the segment: from (0, 0) to (10, 0) side is (0, 0.75), so the corners
// lie at y 0.75 and -0.75. The two triangles share the diagonal from the first corner to the
// third.
void GLESDebugDraw::line(const engine::Vec2& a, const engine::Vec2& b, const engine::Color4B& color) {
    const engine::Vec2 along = (b - a).getNormalized();
    const engine::Vec2 side = engine::Vec2{-along.y, along.x} * (kLineWidth * 0.5f);
    const int first = static_cast<int>(vertices_.size());
    for (const engine::Vec2& p : {a + side, a - side, b - side, b + side}) vertices_.push_back({p, color, {}});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + i);
}

void GLESDebugDraw::outline(const b2Vec2* vertices, int32 count, const engine::Color4B& color) {
    // The modulo joins the last vertex back to the first.
    for (int32 i = 0; i < count; ++i) line(toPoints(vertices[i]), toPoints(vertices[(i + 1) % count]), color);
}

void GLESDebugDraw::circlePoints(const b2Vec2& center, float radius, std::vector<b2Vec2>& out) const {
    out.clear();
    for (int i = 0; i < kCircleSegments; ++i) {
        const float a = 2.0f * b2_pi * static_cast<float>(i) / kCircleSegments;
        out.push_back(center + radius * b2Vec2(std::cos(a), std::sin(a)));
    }
}

void GLESDebugDraw::DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    if (renderer_) outline(vertices, count, toColor(color, 1.0f));
}

void GLESDebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    if (!renderer_ || count < 3) return;
    const engine::Color4B fill = toColor(color, 0.5f);
    const int first = static_cast<int>(vertices_.size());
    for (int32 i = 0; i < count; ++i) vertices_.push_back({toPoints(vertices[i]), fill, {}});
    // A fan around the first vertex, which suits convex shapes only: four vertices give (0, 1, 2)
    // and (0, 2, 3). The outline is added after it and so lies on top.
    for (int32 i = 1; i + 1 < count; ++i)
        for (int k : {0, static_cast<int>(i), static_cast<int>(i) + 1}) indices_.push_back(first + k);
    outline(vertices, count, toColor(color, 1.0f));
}

void GLESDebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color) {
    if (!renderer_) return;
    std::vector<b2Vec2> ring;
    circlePoints(center, radius, ring);
    DrawPolygon(ring.data(), static_cast<int32>(ring.size()), color);
}

void GLESDebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) {
    if (!renderer_) return;
    std::vector<b2Vec2> ring;
    circlePoints(center, radius, ring);
    DrawSolidPolygon(ring.data(), static_cast<int32>(ring.size()), color);
    DrawSegment(center, center + radius * axis, color);
}

void GLESDebugDraw::DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) {
    if (renderer_) line(toPoints(p1), toPoints(p2), toColor(color, 1.0f));
}

void GLESDebugDraw::DrawTransform(const b2Transform& xf) {
    constexpr float kAxisLength = 0.4f;  // metres
    DrawSegment(xf.p, xf.p + kAxisLength * xf.q.GetXAxis(), b2Color(1, 0, 0));
    DrawSegment(xf.p, xf.p + kAxisLength * xf.q.GetYAxis(), b2Color(0, 1, 0));
}

void GLESDebugDraw::DrawPoint(const b2Vec2& p, float size, const b2Color& color) {
    if (!renderer_) return;
    // The size is in points, so it is divided by the ratio that toPoints() multiplies back in: 5
    // at 32 points per metre gives 0.078125 m, or 2.5 points each way.
    const float h = size * 0.5f / ratio_;
    const b2Vec2 square[] = {p + b2Vec2(-h, -h), p + b2Vec2(h, -h), p + b2Vec2(h, h), p + b2Vec2(-h, h)};
    DrawSolidPolygon(square, 4, color);
}
