/*
 * Builds a wall in two stages: createWithSize stores the length and spin settings, then prepare
 * adds picture, body and, for a spinning wall, hub and turn. The picture comes first in prepare
 * because the box is measured from it.
 */
#include "gameplay/CustomWall.h"

#include "gameplay/SizedFactory.h"
#include "gameplay/physics/PhysicsUnits.h"

CustomWall* CustomWall::createWithSize(const engine::Size& size, CUSTOM_WALL_SIZE wallSize,
                                       CUSTOM_WALL_PARAMS params) {
    return create_sized<CustomWall>(size, [&](CustomWall& wall) {
        wall.wallSize = wallSize;
        wall.params = params;
    });
}

bool CustomWall::init() { return initWithPlaceholder("walls/wall_small.png"); }

std::string CustomWall::picture_path(SHOP_ITEM theme, int wallSize) {
    return theme_look::picture("walls/", theme, wall_picture_name(wallSize));
}

void CustomWall::refresh_ui() { refresh_ui(theme_look::current()); }

void CustomWall::refresh_ui(const ThemeState& state) {
    showPicture(picture_path(state.theme, wallSize), picture_path(theme_look::kDefaultTheme, wallSize));
}

void CustomWall::prepare(b2World* world) {
    refresh_ui();
    // If no body is built, the fixture, hub and spin are all left out.
    if (!buildBody(world)) return;
    // The picture's own size, not its turned bounding box: the body turns with the sprite.
    const float halfWidth = scaled_width(this) / 2 * physics::METRES_PER_POINT;
    const float halfHeight = scaled_height(this) / 2 * physics::METRES_PER_POINT;
    if (halfWidth > 0 && halfHeight > 0) {
        b2PolygonShape box;
        // Box2D takes half extents here, and CreateFixture copies the shape, so the local box may
        // go out of scope.
        box.SetAsBox(halfWidth, halfHeight);
        b2FixtureDef def;
        def.shape = &box;
        applyMaterial(body->CreateFixture(&def));
    }

    if (!params.spinning) return;
    const engine::Size own = getContentSize();
    hub = engine::Sprite::create("circle_0_small.png");
    // The hub is a child, so it is measured in the wall's unscaled content size: a content width
    // of 100 gives 60.
    fit_width(hub, 0.6f * own.width);
    hub->setPosition(own.width / 2, own.height / 2);
    hub->setColor({232, 232, 232});
    addChild(hub);
    run_endless_spin(this, params);
}
