/*
 * Sets an object travelling on a line or circle and lays out the dots that show its route.
 * set_moving_path picks a builder by type, and the builder takes the object's current position as
 * the middle of the path. Lines move the object itself through tagged actions. A circle instead
 * turns an unseen marker, and the object moves when its owner calls follow_path_marker each frame.
 * Dots and marker are written through references into the object's own fields.
 */
#include "gameplay/MovingPath.h"

#include <cmath>
#include <utility>

#include "engine/core/Actions.h"
#include "engine/core/Easing.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"

namespace {

using engine::Vec2;
using namespace moving_path;

constexpr float kPi = 3.14159265358979f;
float radians(float degrees) { return degrees * kPi / 180.0f; }

float scaledWidth(const engine::Node* n) { return n->getContentSize().width * n->getScaleX(); }
float scaledHeight(const engine::Node* n) { return n->getContentSize().height * n->getScaleY(); }

// A dot that fades in, sized to `size` points wide.
engine::Sprite* makeDot(float size, const Vec2& anchor) {
    engine::Sprite* dot = engine::Sprite::create(kDotPicture);
    if (!dot) return nullptr;
    const float w = dot->getContentSize().width;
    // The scale comes from the picture's width; a picture of no width keeps scale 1 rather than
    // dividing by zero.
    dot->setScale(w > 0 ? size / w : 1.0f);
    dot->setColor(kDotColor);
    dot->setAnchorPoint(anchor);
    dot->setOpacity(0);
    dot->runAction(engine::EaseOut::create(engine::FadeTo::create(0.3f, 255), 2.0f));
    return dot;
}

engine::ActionInterval* leg(const Vec2& to, float seconds) {
    return engine::EaseInOut::create(engine::MoveTo::create(seconds, to), kEaseRate);
}

// To a (the first leg, 2 × start s), then between b and a for ever, all under one tag.
void runLineMotion(engine::Node* object, Vec2 a, Vec2 b, float start) {
    // Half the time the ends trade places, so the object heads the other way. start is mirrored
    // with them because it is the share of the line still to cover: at 0.25 the first leg takes
    // 0.5 s, and after a swap 1.5 s.
    if (engine::random::randomInt(0, 1) == 1) {
        std::swap(a, b);
        start = 1 - start;
    }
    auto loop = [object, a, b] {
        engine::Action* forever = engine::RepeatForever::create(
            engine::Sequence::create(leg(b, kLegSeconds), leg(a, kLegSeconds)));
        // The first leg and the endless loop carry the same tag, so stopping by tag works in
        // either stage.
        forever->setTag(kLineActionTag);
        object->runAction(forever);
    };
    // A start of 0 leaves no distance to cover, so the first leg is skipped and the loop begins
    // right away.
    if (start <= 0) {  // already at the end it heads for
        object->setPosition(a);
        loop();
        return;
    }
    engine::Action* first = engine::Sequence::create(leg(a, kLegSeconds * start), engine::CallFunc::create(loop));
    first->setTag(kLineActionTag);
    object->runAction(first);
}

void straightLine(engine::Node* object, const PathStyle& style, PathFields f, bool horizontal, float start,
                  int dotCount) {
    engine::Node* parent = object->getParent();
    const float s = style.spacing * scaledWidth(object);
    const float size = style.dotSize * scaledWidth(object);
    const float length = (dotCount - 1) * s;
    const Vec2 origin = object->getPosition();
    const Vec2 axis = horizontal ? Vec2{1, 0} : Vec2{0, 1};
    // start 0.5 leaves the object in the middle. With 5 dots 20 apart the line is 80 long, and a
    // start of 0.25 puts it 20 before the middle, on the second dot.
    object->setPosition(origin + axis * ((start - 0.5f) * length));
    const Vec2 anchor = horizontal ? style.horizontalDotAnchor : Vec2{0.5f, 0.5f};
    for (int i = 0; i < dotCount; ++i) {
        engine::Sprite* dot = makeDot(size, anchor);
        if (!dot) continue;
        dot->setPosition(origin + axis * (-length / 2 + i * s));
        parent->addChild(dot, 4);
        f.dots.push_back(dot);
    }
    const Vec2 a = origin - axis * (length / 2), b = origin + axis * (length / 2);
    runLineMotion(object, a, b, start);
}

void angledLine(engine::Node* object, const PathStyle& style, PathFields f, float start, int dotCount, int angle) {
    engine::Node* parent = object->getParent();
    const float s = style.spacing * scaledWidth(object);
    const float size = style.dotSize * scaledWidth(object);
    const float length = (dotCount - 1) * s;
    const Vec2 origin = object->getPosition();

    // The dots hang on this empty sprite in a level row, and turning it once tilts the whole row.
    f.marker = engine::Sprite::create();
    f.marker->setPosition(origin);
    parent->addChild(f.marker);

    // Gives the direction of the first dot once the marker is turned: angle 0 points left and 90
    // points up, as rotation is clockwise. A start below 0.5 therefore lies on the first dot's
    // side.
    const float theta = radians(static_cast<float>(angle) - 90.0f);
    object->setPosition(origin + Vec2{std::sin(theta), std::cos(theta)} * ((0.5f - start) * length));

    const int k = (dotCount - 1) / 2;  // toward zero: an even count sits half a spacing forward
    std::vector<Vec2> local;
    for (int i = 0; i < dotCount; ++i) {
        local.push_back({s * static_cast<float>(i - k), 0});
        engine::Sprite* dot = makeDot(size, {0.5f, 0.5f});
        if (!dot) continue;
        dot->setPosition(local.back());
        f.marker->addChild(dot, 4);
        f.dots.push_back(dot);
    }
    f.marker->setRotation(static_cast<float>(angle));
    // The ends are taken after the marker is turned, since the object moves in the parent's space
    // while the dots are stored in the marker's.
    auto inParent = [&](const Vec2& p) { return parent->convertToNodeSpace(f.marker->convertToWorldSpace(p)); };
    runLineMotion(object, inParent(local.front()), inParent(local.back()), start);
}

void circle(engine::Node* object, const PathStyle& style, PathFields f, float start, float radius, bool clockwise) {
    engine::Node* parent = object->getParent();
    const float r = scaledHeight(object) * radius;
    const float s = style.spacing * scaledWidth(object);
    const float size = style.dotSize * scaledWidth(object);
    const Vec2 centre = object->getPosition();

    f.marker = engine::Sprite::create();
    f.marker->setContentSize({0, r});
    // Anchored at its bottom, the marker turns about the centre and carries its tip round at
    // distance r.
    f.marker->setAnchorPoint({0.5f, 0});
    f.marker->setPosition(centre);
    parent->addChild(f.marker);
    engine::Node* follower = engine::Node::create();
    follower->setPosition(0, r);
    f.marker->addChild(follower, 0, kFollowerTag);

    // Rounding down and then spreading evenly leaves no gap at the closing point: r 60 and spacing
    // 40 give 9 dots, 40 degrees apart. They go in the parent, so they stand still while the
    // marker turns.
    const int n = path_circle_dot_count(r, s);
    for (int i = 0; i < n; ++i) {
        engine::Sprite* dot = makeDot(size, {0.5f, 0.5f});
        if (!dot) continue;
        const float a = radians(i * 360.0f / n);
        dot->setPosition(centre + Vec2{std::sin(a), std::cos(a)} * r);
        parent->addChild(dot, 4);
        f.dots.push_back(dot);
    }
    f.marker->setRotation(start);
    const float step = clockwise ? kCircleStepDegrees : -kCircleStepDegrees;
    // At 20 degrees per 0.2 s a full turn takes 3.6 s, whatever the radius.
    f.marker->runAction(engine::RepeatForever::create(engine::RotateBy::create(kCircleStepSeconds, step)));
    f.moving = true;
}

}  // namespace

float path_line_length(const engine::Node* object, const PathStyle& style, int dotCount) {
    return (dotCount - 1) * style.spacing * scaledWidth(object);
}

int path_circle_dot_count(float radius, float spacing) {
    if (spacing <= 0) return 0;
    // A radius too small for one dot gives 0, which also keeps the caller from dividing by the
    // count.
    const int n = static_cast<int>(std::floor(2 * kPi * radius / spacing));
    return n < 1 ? 0 : n;
}

void set_moving_path(engine::Node* object, const PathStyle& style, PathFields fields, OBJECT_MOVING_TYPE type,
                     float start, int dotCount, int angle, float radius, bool clockwise) {
    if (!object || !object->getParent()) return;
    switch (type) {
        case OBJECT_MOVING_HORIZONTAL:
        case OBJECT_MOVING_VERTICAL:
            if (dotCount >= 1) straightLine(object, style, fields, type == OBJECT_MOVING_HORIZONTAL, start, dotCount);
            break;
        case OBJECT_MOVING_ANGLED:
            if (dotCount >= 1) angledLine(object, style, fields, start, dotCount, angle);
            break;
        case OBJECT_MOVING_CIRCLE: circle(object, style, fields, start, radius, clockwise); break;
        default: break;
    }
}

bool follow_path_marker(engine::Node* object, engine::Sprite* marker) {
    if (!object || !marker || !object->getParent()) return false;
    engine::Node* tip = marker->getChildByTag(kFollowerTag);
    if (!tip) return false;
    // Goes through world coordinates because the tip and the object have different parents. The
    // marker's own turning is what changes the result from frame to frame.
    const Vec2 world = marker->convertToWorldSpace(tip->getPosition());
    object->setPosition(object->getParent()->convertToNodeSpace(world));
    return true;
}
