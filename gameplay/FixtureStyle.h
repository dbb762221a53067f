#pragma once
// Restyling the fixtures that come from the physics shape file.
#include <box2d/box2d.h>

// Gives a fixture the density, friction, restitution, sensor flag, category and mask of `style`,
// keeping its shape and its collision group.
void restyle_fixture(b2Fixture* fixture, const b2FixtureDef& style);
