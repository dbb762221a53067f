#pragma once
// A round bumper that throws the ball back with full restitution, in the selected theme's look.
#include "gameplay/RoundObstacle.h"

class BouncyCircle : public RoundObstacle {
public:
    static BouncyCircle* createWithSize(const engine::Size& size);

    // The theme's look, then a static circle of half the bouncer's width (category 128, meets
    // only the ball). Place the bouncer and add it to its parent first.
    void prepare(b2World* world);
    // The selected theme's picture, scaled to the bouncer's width, and the path dots' colour.
    void refresh_ui();
    void refresh_ui(const ThemeState& state);

    // "Challenges/bouncers/" + theme folder + "/bouncer.png"; straight in the folder by default.
    static std::string picture_path(SHOP_ITEM theme);
};
