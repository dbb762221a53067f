#pragma once
// What a bouncy circle and a token share: a physics sprite of a given size with one circle fixture
// on a static body that follows the sprite, which can travel a dotted path and takes its path
// with it when it is removed.
#include <box2d/box2d.h>

#include <cstdint>

#include "engine/core/Types.h"
#include "gameplay/PathHolder.h"
#include "gameplay/ThemeLooks.h"
#include "gameplay/physics/ZQPhysicsSprite.h"

class RoundObstacle : public ZQPhysicsSprite, public PathHolder {
public:
    ~RoundObstacle() override;
    bool init() override;

    // Per frame: a circling object follows its marker (the argument is not used).
    void updateObject(float dt);
    // Puts the object on a path (see MovingPath.h); prepare, place and add it first. The new
    // dots stay grey until the next refresh_ui.
    void set_moving(OBJECT_MOVING_TYPE type, float start, int dotCount, int angle, float radius, bool clockwise);
    // Marks the object removed and takes its dots and marker away with it.
    void removeFromParentAndCleanup(bool cleanup) override;

    engine::Size size;     // as asked of the factory; the picture is scaled to its width
    bool removed = false;  // set when the object leaves its parent

protected:
    // A static body at the sprite's position, following the sprite, with one circle centred on it.
    void buildBody(b2World* world, float radius, uint16_t category, bool sensor);
};
