#pragma once
// Shows part of a sprite by a percentage: a radial sector (clockwise from 12 o'clock, or
// anticlockwise when reversed) or a bar that grows from its midpoint at the bar-change rate
// ((1, 0): horizontal; with midpoint (0, y) it fills from the left; (0, 1) with (x, 0) from the
// bottom). The sprite is not a child: its picture, rect, flips, colour and opacity are used.
#include "engine/core/Actions.h"
#include "engine/core/Node.h"

namespace engine {

class Sprite;

class ProgressTimer : public Node, public ProgressTarget {
public:
    enum class Type { RADIAL, BAR };

    static ProgressTimer* create(Sprite* sprite);
    ~ProgressTimer() override;
    bool init() override { return initWithSprite(nullptr); }
    bool initWithSprite(Sprite* sprite);

    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    // 0 to 100; values outside are clamped.
    void setPercentage(float percentage) override;
    float getPercentage() const override { return percentage_; }
    // A new picture; the content size becomes the sprite's.
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    void setReverseProgress(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }
    // In 0..1 of the content size: the centre of a radial timer, the start of a bar.
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    void setBarChangeRate(const Vec2& rate) { barChangeRate_ = rate; }
    const Vec2& getBarChangeRate() const { return barChangeRate_; }

    void draw(Renderer* renderer, const AffineTransform& transform, const DisplayState& display) override;

    // The shown area as a polygon (radial: a fan from the centre) or rectangle (bar), in 0..1 of
    // the content size; exposed for tests.
    std::vector<Vec2> shownPolygon() const;

private:
    std::vector<Vec2> radialPolygon() const;
    std::vector<Vec2> barPolygon() const;

    Sprite* sprite_ = nullptr;  // retained
    Type type_ = Type::RADIAL;
    float percentage_ = 0;
    bool reverse_ = false;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
};

}  // namespace engine
