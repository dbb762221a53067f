#pragma once
// Queues the contacts that begin and end while the world steps (or destroys a body), for the
// layer to dispatch afterwards, outside Box2D's call-backs.
//
// A queued record never outlives its fixtures: as the world destroys a fixture (with its body),
// every record that names it is dropped, so a dispatch only ever reads live fixtures.
#include <box2d/box2d.h>

#include <deque>

#include "gameplay/physics/ZQPhysicsContact.h"

class ZqContactListener : public b2ContactListener, public b2DestructionListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact*, const b2Manifold*) override {}
    void PostSolve(b2Contact*, const b2ContactImpulse*) override {}

    void SayGoodbye(b2Joint*) override {}
    void SayGoodbye(b2Fixture* fixture) override { forget(fixture); }

    // Drops every queued record that names the fixture. Call it after destroying a single
    // fixture yourself (b2Body::DestroyFixture tells no listener).
    void forget(const b2Fixture* fixture);

    std::deque<ZQPhysicsContact> beginContacts;
    std::deque<ZQPhysicsContact> endContacts;
};
