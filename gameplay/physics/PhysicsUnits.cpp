/*
 * Fills in Box2D definitions for fixtures and spring joints, so that callers can pass plain
 * numbers.
 */
#include "gameplay/physics/PhysicsUnits.h"

namespace physics {

b2FixtureDef material(float density, float friction, float restitution, bool sensor, uint16 category, uint16 mask) {
    b2FixtureDef def;
    def.density = density;
    def.friction = friction;
    def.restitution = restitution;
    def.isSensor = sensor;
    def.filter.categoryBits = category;
    def.filter.maskBits = mask;
    def.filter.groupIndex = 0;
    return def;
}

b2Fixture* addCircle(b2Body* body, float radius, b2FixtureDef def) {
    b2CircleShape circle;
    circle.m_radius = radius;
    // A local shape is enough, because CreateFixture clones it.
    def.shape = &circle;
    return body->CreateFixture(&def);
}

void setDistanceJointSpring(b2DistanceJointDef& def, float frequencyHz, float dampingRatio) {
    // Stiffness is worked out from the bodies' masses, so add their fixtures first; without both
    // bodies the definition stays unchanged.
    if (!def.bodyA || !def.bodyB) return;
    b2LinearStiffness(def.stiffness, def.damping, frequencyHz, dampingRatio, def.bodyA, def.bodyB);
}

}  // namespace physics
