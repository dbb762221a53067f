/*
 * Dresses a round bumper in its theme's picture and gives it a circular body to match, repeating
 * only the dressing when the theme changes.
 */
#include "gameplay/BouncyCircle.h"

#include "gameplay/PhysicsCategories.h"
#include "gameplay/SizedFactory.h"
#include "gameplay/physics/PhysicsUnits.h"

namespace {
constexpr const char* kFolder = "Challenges/bouncers/";
}

BouncyCircle* BouncyCircle::createWithSize(const engine::Size& size) {
    return create_sized<BouncyCircle>(size);
}

std::string BouncyCircle::picture_path(SHOP_ITEM theme) { return theme_look::picture(kFolder, theme, "bouncer"); }

void BouncyCircle::prepare(b2World* world) {
    // Must come first, because the radius below is read from the scaled width: a bouncer drawn 80
    // points wide gets a radius of 40 points, converted to metres.
    refresh_ui();
    buildBody(world, scaled_width(this) / 2 * physics::METRES_PER_POINT, collision::CATEGORY_BOUNCER, false);
}

void BouncyCircle::refresh_ui() { refresh_ui(theme_look::current()); }

void BouncyCircle::refresh_ui(const ThemeState& state) {
    set_picture(this, picture_path(state.theme), picture_path(theme_look::kDefaultTheme));
    fit_width(this, size.width);
    colourPathDots(theme_look::path_dot_color(state));
}
