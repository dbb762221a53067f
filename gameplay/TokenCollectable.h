#pragma once
// A token the ball picks up by flying through it: a sensor circle a little larger than its
// picture, which no theme changes.
#include "gameplay/RoundObstacle.h"

class TokenCollectable : public RoundObstacle {
public:
    static TokenCollectable* createWithSize(const engine::Size& size);

    // The picture "token.png" scaled to the token's width, then a static sensor circle of 0.6 of
    // that width (category 256, meets only the ball). Place the token and add it first.
    void prepare(b2World* world);
    // Only the path dots follow the theme.
    void refresh_ui();
    void refresh_ui(const ThemeState& state);
};
