#pragma once
// Units shared by everything with a body (32 points per metre, and the engine's clockwise degrees
// against Box2D's counter-clockwise radians), and small helpers to build bodies.
#include <box2d/box2d.h>

#include "engine/core/Types.h"

namespace physics {

constexpr float PTM_RATIO = 32.0f;                  // points per metre
constexpr float METRES_PER_POINT = 0.03125f;        // 1 / 32
constexpr float ROTATION_FROM_ANGLE = -57.29578f;   // sprite degrees per body radian
constexpr float ANGLE_FROM_ROTATION = -0.017453292f;  // body radians per sprite degree

inline b2Vec2 toMetres(const engine::Vec2& p) { return {p.x * METRES_PER_POINT, p.y * METRES_PER_POINT}; }
inline engine::Vec2 toPoints(const b2Vec2& p) { return {p.x * PTM_RATIO, p.y * PTM_RATIO}; }

// A fixture's material, filter and sensor flag (group 0); the shape is set where it is used.
b2FixtureDef material(float density, float friction, float restitution, bool sensor, uint16 category, uint16 mask);
// Adds a circle of `radius` metres at the body's origin.
b2Fixture* addCircle(b2Body* body, float radius, b2FixtureDef def);

// A distance joint that springs at `frequencyHz` with `dampingRatio`, as a stiffness and damping
// for the two bodies the definition joins (set bodyA and bodyB first).
void setDistanceJointSpring(b2DistanceJointDef& def, float frequencyHz, float dampingRatio);

}  // namespace physics
