/*
 * Tracks touching fixture pairs, adding an entry when a contact begins and erasing one when it
 * ends.
 */
#include "gameplay/physics/B2dContactListener.h"

#include <algorithm>

void B2dContactListener::BeginContact(b2Contact* contact) {
    contacts.push_back({contact->GetFixtureA(), contact->GetFixtureB()});
}

void B2dContactListener::EndContact(b2Contact* contact) {
    const MyContact pair{contact->GetFixtureA(), contact->GetFixtureB()};
    auto it = std::find(contacts.begin(), contacts.end(), pair);
    // An end without a stored begin leaves the list alone.
    if (it != contacts.end()) contacts.erase(it);
}
