#include "gameplay/physics/ZqContactListener.h"

#include <algorithm>

namespace {

b2Vec2 contactPoint(b2Contact* contact) {
    b2WorldManifold manifold{};
    contact->GetWorldManifold(&manifold);
    if (contact->GetManifold()->pointCount > 0) return manifold.points[0];
    const b2Vec2 a = contact->GetFixtureA()->GetAABB(0).GetCenter();
    const b2Vec2 b = contact->GetFixtureB()->GetAABB(0).GetCenter();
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
