/*
 * Makes the ghost ball in two stages: create loads the picture, then prepare sizes the circle from
 * the bounding box, so scale the node first.
 */
#include "gameplay/CrossshairBall.h"

#include "engine/core/Ref.h"
#include "gameplay/PhysicsCategories.h"
#include "gameplay/physics/PhysicsUnits.h"

CrossshairBall* CrossshairBall::create() { return engine::createAutoreleased<CrossshairBall>(); }

CrossshairBall::~CrossshairBall() = default;

bool CrossshairBall::init() { return initWithFile("balls/ball_0.png"); }

void CrossshairBall::prepare(b2World* world) {
    // A second call ends here, so the ball keeps one body and one circle.
    if (!world || body) return;
    createBody(world, b2_dynamicBody);
    physics::addCircle(body, getBoundingBox().size.width / 2 * physics::METRES_PER_POINT,
                       physics::material(1, 0.25f, 0.1f, false, collision::CATEGORY_GHOST_BALL,
                                          collision::MASK_GHOST_BALL));
}
