#pragma once
// One contact between two fixtures, queued while the world steps and handed to the layer after it.
#include <box2d/box2d.h>

struct ZQPhysicsContact {
    b2Fixture* fixtureA = nullptr;
    b2Fixture* fixtureB = nullptr;
    // A begun contact: the fixtures' user data; an ended one: their bodies'. Kept for handlers
    // that want them; the layer itself reads the sprites from the bodies.
    uintptr_t userDataA = 0;
    uintptr_t userDataB = 0;
    // The first point of the contact's world manifold, in metres. Contacts without a manifold
    // point (sensors, or shapes that ended apart) take the middle of the two fixtures' boxes.
    b2Vec2 point{0.0f, 0.0f};
};
