/*
 * Sets up a token on top of the round obstacle's body and path code: the factory stores the size,
 * and prepare turns it into a picture scale and a sensor.
 */
#include "gameplay/TokenCollectable.h"

#include "gameplay/PhysicsCategories.h"
#include "gameplay/SizedFactory.h"
#include "gameplay/physics/PhysicsUnits.h"

TokenCollectable* TokenCollectable::createWithSize(const engine::Size& size) {
    return create_sized<TokenCollectable>(size);
}

void TokenCollectable::prepare(b2World* world) {
    set_picture(this, "token.png", "");
    // Must precede buildBody, whose radius comes from the scaled width: 40 points wide gives 24,
    // against a half-width of 20.
    fit_width(this, size.width);
    refresh_ui();
    // Reaches past the picture, so the ball takes the token just before touching it.
    buildBody(world, 0.6f * scaled_width(this) * physics::METRES_PER_POINT, collision::CATEGORY_TOKEN, true);
}

void TokenCollectable::refresh_ui() { refresh_ui(theme_look::current()); }

void TokenCollectable::refresh_ui(const ThemeState& state) { colourPathDots(theme_look::path_dot_color(state)); }
