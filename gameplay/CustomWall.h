#pragma once
// A straight wall piece in one of four lengths that may spin for ever about its centre.
#include "gameplay/SolidObstacle.h"
#include "gameplay/ThemeLooks.h"

class CustomWall : public SolidObstacle {
public:
    static CustomWall* createWithSize(const engine::Size& size, CUSTOM_WALL_SIZE wallSize, CUSTOM_WALL_PARAMS params);

    // The placeholder picture "walls/wall_small.png".
    bool init() override;
    // The look, one box the size of the picture (category 4), and, when the wall spins, a hub at
    // its centre and the endless turn. Place, add and turn the wall first.
    void prepare(b2World* world);
    // The selected theme's picture of the wall's length, scaled to the wall's width.
    void refresh_ui();
    void refresh_ui(const ThemeState& state);

    // "walls/" [+ theme folder + "/"] + picture name + ".png".
    static std::string picture_path(SHOP_ITEM theme, int wallSize);

    CUSTOM_WALL_SIZE wallSize = static_cast<CUSTOM_WALL_SIZE>(-1);
    engine::Sprite* hub = nullptr;  // a child, shown while the wall spins
};
