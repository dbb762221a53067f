#pragma once
// Box2D's debug drawing through the engine's renderer: shapes as translucent fills with solid
// outlines, joints and centres of mass as lines. World metres become points at `ratio` points per
// metre, in the space of the transform handed to begin().
#include <box2d/box2d.h>

#include <vector>

#include "engine/render/SDLRenderer.h"

class GLESDebugDraw : public b2Draw {
public:
    explicit GLESDebugDraw(float ratio) : ratio_(ratio) {}

    // Drawing happens only between begin and end, into that renderer.
    void begin(engine::SDLRenderer* renderer, const engine::AffineTransform& transform);
    void end();

    void DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) override;
    void DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) override;
    void DrawTransform(const b2Transform& xf) override;
    void DrawPoint(const b2Vec2& p, float size, const b2Color& color) override;

private:
    engine::Vec2 toPoints(const b2Vec2& v) const { return {v.x * ratio_, v.y * ratio_}; }
    void circlePoints(const b2Vec2& center, float radius, std::vector<b2Vec2>& out) const;
    void outline(const b2Vec2* vertices, int32 count, const engine::Color4B& color);
    void line(const engine::Vec2& a, const engine::Vec2& b, const engine::Color4B& color);
    void flush();

    float ratio_;
    engine::SDLRenderer* renderer_ = nullptr;
    engine::AffineTransform transform_;
    std::vector<engine::Vertex> vertices_;  // one batch of triangles
    std::vector<int> indices_;
};
