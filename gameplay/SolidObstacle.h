#pragma once
// What a wall piece and a hoop protector share: a physics sprite of a given size in a themed
// picture, on a static body that follows the sprite (so it turns with it), whose fixtures bounce
// the ball back with restitution 0.85 and no friction.
#include <box2d/box2d.h>

#include <string>

#include "engine/core/Types.h"
#include "gameplay/ObstacleParams.h"
#include "gameplay/physics/ZQPhysicsSprite.h"

class SolidObstacle : public ZQPhysicsSprite {
public:
    ~SolidObstacle() override;

    engine::Size size;          // as asked of the factory; the picture is scaled to its width
    CUSTOM_WALL_PARAMS params;  // as given to the factory

    // Density 0.5, friction 0, restitution 0.85, solid, category 4, meets only the ball.
    static void applyMaterial(b2Fixture* fixture);

protected:
    // A placeholder picture; a missing one leaves the sprite at `size`.
    bool initWithPlaceholder(const std::string& picture);
    // The themed picture (the default theme's when it is missing), scaled to `size` width.
    void showPicture(const std::string& path, const std::string& defaultPath);
    // A static body at the sprite's position that follows the sprite; false, and nothing built,
    // without a world or when the body exists already.
    bool buildBody(b2World* world);
};
