/*
 * Supplies the steps a solid piece is assembled from: a first picture at init, an empty static
 * body, a themed picture fitted to the width, and the bouncy material. buildBody adds no fixture
 * itself; a true result means a new body is ready to receive them.
 */
#include "gameplay/SolidObstacle.h"

#include "gameplay/FixtureStyle.h"
#include "gameplay/PhysicsCategories.h"
#include "gameplay/ThemeLooks.h"
#include "gameplay/physics/PhysicsUnits.h"

SolidObstacle::~SolidObstacle() = default;

void SolidObstacle::applyMaterial(b2Fixture* fixture) {
    restyle_fixture(fixture, physics::material(0.5f, 0, 0.85f, false, collision::CATEGORY_WALL, collision::MASK_OBJECT));
}

bool SolidObstacle::initWithPlaceholder(const std::string& picture) {
    if (!ZQPhysicsSprite::init()) return false;
    // Set before the picture, because set_picture restores the size it finds on entry when nothing
    // loads.
    setContentSize(size);
    set_picture(this, picture, "");
    return true;
}

void SolidObstacle::showPicture(const std::string& path, const std::string& defaultPath) {
    set_picture(this, path, defaultPath);
    fit_width(this, size.width);
}

bool SolidObstacle::buildBody(b2World* world) {
    if (!world || body) return false;
    createBody(world, b2_staticBody);
    bodyFollowsSprite = true;
    return true;
}
