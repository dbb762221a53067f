#pragma once
// The invisible ghost ball that the world steps to draw the aiming trajectory: a small dynamic
// circle with the ball's friction and restitution that meets only walls and shields.
#include <box2d/box2d.h>

#include "gameplay/physics/ZQPhysicsSprite.h"

class CrossshairBall : public ZQPhysicsSprite {
public:
    static CrossshairBall* create();
    ~CrossshairBall() override;
    // The picture "balls/ball_0.png".
    bool init() override;
    // A dynamic circle of half the ghost ball's width at its position; the world moves the body.
    void prepare(b2World* world);
};
