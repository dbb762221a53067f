#include "gameplay/physics/ZqContactListener.h"

#include <algorithm>

namespace {

// The centre of a fixture's box, from its shape and its body's place. The broad-phase box is no
// use here: a body being disabled or destroyed has already lost it when its contacts end.
b2Vec2 fixtureCentre(const b2Fixture* fixture, int32 child) {
    b2AABB box;
    fixture->GetShape()->ComputeAABB(&box, fixture->GetBody()->GetTransform(), child);
    return box.GetCenter();
}

b2Vec2 contactPoint(b2Contact* contact) {
    b2WorldManifold manifold{};
    contact->GetWorldManifold(&manifold);
    if (contact->GetManifold()->pointCount > 0) return manifold.points[0];
    const b2Vec2 a = fixtureCentre(contact->GetFixtureA(), contact->GetChildIndexA());
    const b2Vec2 b = fixtureCentre(contact->GetFixtureB(), contact->GetChildIndexB());
    return 0.5f * (a + b);
}

ZQPhysicsContact record(b2Contact* contact, uintptr_t userDataA, uintptr_t userDataB) {
    return {contact->GetFixtureA(), contact->GetFixtureB(), userDataA, userDataB, contactPoint(contact)};
}

}  // namespace

void ZqContactListener::BeginContact(b2Contact* contact) {
    beginContacts.push_back(record(contact, contact->GetFixtureA()->GetUserData().pointer,
                                   contact->GetFixtureB()->GetUserData().pointer));
}

void ZqContactListener::EndContact(b2Contact* contact) {
    endContacts.push_back(record(contact, contact->GetFixtureA()->GetBody()->GetUserData().pointer,
                                 contact->GetFixtureB()->GetBody()->GetUserData().pointer));
}

void ZqContactListener::forget(const b2Fixture* fixture) {
    auto names = [fixture](const ZQPhysicsContact& c) { return c.fixtureA == fixture || c.fixtureB == fixture; };
    for (auto* queue : {&beginContacts, &endContacts})
        queue->erase(std::remove_if(queue->begin(), queue->end(), names), queue->end());
}
