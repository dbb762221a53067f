/*
 * Carries a circular obstacle through its life: init gives it a size, buildBody its single
 * fixture, set_moving a path that updateObject then follows frame by frame, and removal drops that
 * path along with the object.
 */
#include "gameplay/RoundObstacle.h"

#include "gameplay/PhysicsCategories.h"
#include "gameplay/physics/PhysicsUnits.h"

RoundObstacle::~RoundObstacle() = default;

bool RoundObstacle::init() {
    if (!ZQPhysicsSprite::init()) return false;
    setContentSize(size);  // the size stands in for a picture that turns out to be missing
    return true;
}

void RoundObstacle::updateObject(float) { followPath(this); }

void RoundObstacle::set_moving(OBJECT_MOVING_TYPE type, float start, int dotCount, int angle, float radius,
                               bool clockwise) {
    startPath(this, moving_path::kObstacleStyle, type, start, dotCount, angle, radius, clockwise);
}

void RoundObstacle::removeFromParentAndCleanup(bool cleanup) {
    removed = true;
    removePath();
    // Called last, since leaving the parent can drop the final reference and destroy this object.
    ZQPhysicsSprite::removeFromParentAndCleanup(cleanup);
}

void RoundObstacle::buildBody(b2World* world, float radius, uint16_t category, bool sensor) {
    // A repeat call changes nothing, so the body never gets a second circle.
    if (!world || body) return;
    createBody(world, b2_staticBody);
    bodyFollowsSprite = true;
    physics::addCircle(body, radius, physics::material(1, 0, 1, sensor, category, collision::MASK_OBJECT));
}
