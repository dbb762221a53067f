#pragma once
// A fading ribbon behind a moving point. Each frame the streak records the point it follows (once
// it has moved far enough), widens the recorded line into a textured triangle strip of the stroke
// width and fades every point from opaque to clear over the fade time, dropping faded points.
//
// The node itself stays at the origin: its position setters and getters are the followed point,
// in the parent's space, so add the streak to the parent of what it follows. A whole-trail opacity
// (0 at creation: a new trail is clear until it is set) scales every point's alpha.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/SDLRenderer.h"

namespace engine {
class Texture2D;
}

class CustomMotionStreak : public engine::Node {
public:
    // minSeg −1 takes a fifth of the stroke.
    static CustomMotionStreak* create(float fade, float minSeg, float stroke, const engine::Color3B& color,
                                      const std::string& texturePath);
    static CustomMotionStreak* create(float fade, float minSeg, float stroke, const engine::Color3B& color,
                                      engine::Texture2D* texture);
    ~CustomMotionStreak() override;

    bool initWithFade(float fade, float minSeg, float stroke, const engine::Color3B& color,
                      const std::string& texturePath);
    bool initWithFade(float fade, float minSeg, float stroke, const engine::Color3B& color,
                      engine::Texture2D* texture);

    // ---- the followed point ----
    void setPosition(const engine::Vec2& p) override;
    using engine::Node::setPosition;
    void setPositionX(float x) { setPosition({x, followed_.y}); }
    void setPositionY(float y) { setPosition({followed_.x, y}); }
    const engine::Vec2& getPosition() const { return followed_; }
    float getPositionX() const { return followed_.x; }
    float getPositionY() const { return followed_.y; }

    virtual void setStroke(float stroke) { stroke_ = stroke; }
    float getStroke() const { return stroke_; }
    // Recolours every point now recorded and the node; alphas stay.
    void tintWithColor(const engine::Color3B& color);

    // ---- whole-trail opacity ----
    void setOpacity(uint8_t opacity) override { opacity_ = opacity; }
    uint8_t getOpacity() const;
    void setOpacityModifyRGB(bool) {}
    bool isOpacityModifyRGB() const { return false; }

    void setTexture(engine::Texture2D* texture);
    engine::Texture2D* getTexture() const { return texture_; }
    void setBlendFunc(const engine::BlendFunc& blend) { blend_ = blend; }
    const engine::BlendFunc& getBlendFunc() const { return blend_; }

    // Forgets every point.
    void reset() { count_ = 0; }
    // Fades the whole trail from full opacity to nothing in t seconds of 60 updates each, then
    // calls `done` on every update until the streak is removed.
    void setTimeToDestroy(float t, std::function<void()> done);

    void update(float dt) override;
    void draw(engine::Renderer* renderer, const engine::AffineTransform& transform,
              const engine::DisplayState& display) override;

    // ---- what is recorded (tests, tools) ----
    unsigned getMaxPoints() const { return maxPoints_; }
    unsigned getPointCount() const { return count_; }
    float getMinSegment() const { return minSegSquared_ > 0 ? std::sqrt(minSegSquared_) : 0.0f; }
    float getPointState(unsigned i) const { return states_[i]; }
    const engine::Vec2& getPoint(unsigned i) const { return points_[i]; }
    // Two vertices per point: either side of the line, at half the stroke.
    const engine::Vertex* getVertices() const { return strip_.data(); }

private:
    void fadePoints(float dt);
    void addFollowedPoint();
    bool followedPointIsFarEnough() const;
    // Vertices of points [first, first + count) of the first `total` points.
    void computeVertices(unsigned first, unsigned count, unsigned total);
    uint8_t alphaFor(float state) const;

    float stroke_ = 0;
    bool fastMode_ = false;
    bool started_ = false;
    engine::Texture2D* texture_ = nullptr;  // retained
    engine::BlendFunc blend_ = engine::BlendFunc::ALPHA_NON_PREMULTIPLIED;
    engine::Vec2 followed_;
    float opacity_ = 0;      // 0..255; may go below 0 during a timed fade-out
    float fadeOutRate_ = 0;  // opacity per update; 0: none
    std::function<void()> onDestroy_;
    float fadeDelta_ = 0;  // state lost per second
    float minSegSquared_ = 0;
    unsigned maxPoints_ = 0;
    unsigned count_ = 0;
    unsigned countAtTexCoords_ = 0;
    std::vector<engine::Vec2> points_;
    std::vector<float> states_;         // 1 new, 0 faded
    std::vector<engine::Vertex> strip_;  // positions, colours and texture coordinates, two per point
};
