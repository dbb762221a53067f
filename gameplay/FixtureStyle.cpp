/*
 * Overwrites the material and filter values of an existing fixture in place.
 */
#include "gameplay/FixtureStyle.h"

void restyle_fixture(b2Fixture* fixture, const b2FixtureDef& style) {
    fixture->SetDensity(style.density);
    fixture->SetFriction(style.friction);
    fixture->SetRestitution(style.restitution);
    fixture->SetSensor(style.isSensor);
    // Starting from the fixture's own filter is what preserves its groupIndex.
    b2Filter filter = fixture->GetFilterData();
    filter.categoryBits = style.filter.categoryBits;
    filter.maskBits = style.filter.maskBits;
    fixture->SetFilterData(filter);
}
