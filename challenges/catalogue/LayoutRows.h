#pragma once
// Short forms for writing layout rows: each starts an object from the record's defaults with its
// kind and place, and the chained calls put in what the row gives.
//
//   basket(1, 1.525f, 4).moves(OBJECT_MOVING_VERTICAL, 0.5f, 17)
//   protector(3, 0.24f, 2.475f).turned(270).spins(0.75f).linked(6)
#include <vector>

#include "challenges/ChallengeObject.h"

namespace catalogue {

using Objects = std::vector<CHALLENGE_OBJECT>;

class Row {
public:
    Row(int32_t kind, float x, float y) {
        o_.kind = kind;
        o_.x = x;
        o_.y = y;
    }

    Row& sized(int wallSize) {
        o_.wall_size = wallSize;
        return *this;
    }
    Row& shaped(int protectorType) {
        o_.protector_type = protectorType;
        return *this;
    }
    Row& turned(float degrees) {
        o_.rotation = degrees;
        return *this;
    }
    // Back and forth along a line of `dots` dots, starting at `start` (0..1) of it.
    Row& moves(OBJECT_MOVING_TYPE type, float start, int dots) {
        o_.moving = true;
        o_.moving_type = type;
        o_.motion_float = start;
        o_.motion_int = dots;
        return *this;
    }
    // Around a circle of `radius` object heights about the row's place, from `startAngle` degrees.
    Row& circles(float startAngle, float radius, bool clockwise = true) {
        o_.moving = true;
        o_.moving_type = OBJECT_MOVING_CIRCLE;
        o_.motion_float = startAngle;
        o_.motion_float_2 = radius;
        o_.spin_clockwise = clockwise;
        return *this;
    }
    // Back and forth along a line of `dots` dots turned clockwise by `degrees` about its middle.
    Row& slants(int degrees, float start, int dots) {
        moves(OBJECT_MOVING_ANGLED, start, dots);
        o_.motion_int_2 = degrees;
        return *this;
    }
    // The start on a path alone, as stored on a basket that does not move.
    Row& starts_at(float start) {
        o_.motion_float = start;
        return *this;
    }
    Row& spins(float secondsPerHalfTurn, bool clockwise = true) {
        o_.spinning = true;
        return spin(clockwise, secondsPerHalfTurn);
    }
    // The spin values alone, as stored on an obstacle that does not spin.
    Row& spin(bool clockwise, float secondsPerHalfTurn) {
        o_.spin_clockwise = clockwise;
        o_.spin_seconds = secondsPerHalfTurn;
        return *this;
    }
    Row& linked(int basketId) {
        o_.link = basketId;
        return *this;
    }
    Row& dots(int count) {
        o_.motion_int = count;
        return *this;
    }
    Row& radius(float objectHeights) {
        o_.motion_float_2 = objectHeights;
        return *this;
    }

    operator CHALLENGE_OBJECT() const { return o_; }

private:
    CHALLENGE_OBJECT o_;
};

// An ordinary basket carries its local id as its link.
inline Row basket(float x, float y, int id) { return Row(CHALLENGE_OBJECT_BASKET, x, y).linked(id); }
inline Row gold(float x, float y) { return Row(CHALLENGE_OBJECT_GOLD_BASKET, x, y); }
inline Row circle(float x, float y) { return Row(CHALLENGE_OBJECT_BOUNCY_CIRCLE, x, y); }
inline Row token(float x, float y) { return Row(CHALLENGE_OBJECT_TOKEN, x, y); }

inline Row wall(int size, float x, float y) { return Row(CHALLENGE_OBJECT_WALL, x, y).sized(size); }
inline Row protector(int shape, float x, float y) { return Row(CHALLENGE_OBJECT_HOOP_PROTECTOR, x, y).shaped(shape); }
// A hoop protector sitting on basket `id`, turned like the rim it guards, and gone with it.
inline Row shield_on(int shape, float x, float y, int id) { return protector(shape, x, y).turned(270).linked(id); }

}  // namespace catalogue
