#pragma once
// A plain contact listener that keeps the pairs of fixtures now touching, in the order they met.
#include <box2d/box2d.h>

#include <vector>

struct MyContact {
    b2Fixture* fixtureA = nullptr;
    b2Fixture* fixtureB = nullptr;
    bool operator==(const MyContact& o) const { return fixtureA == o.fixtureA && fixtureB == o.fixtureB; }
};

class B2dContactListener : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    // Forgets the first stored pair equal to the contact's.
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact*, const b2Manifold*) override {}
    void PostSolve(b2Contact*, const b2ContactImpulse*) override {}

    std::vector<MyContact> contacts;
};
