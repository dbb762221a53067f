#pragma once
// A shield placed around a hoop, its outline taken from the physics shape file. The world starts
// its spin (run_endless_spin) after placing and turning it.
#include "gameplay/SolidObstacle.h"
#include "gameplay/ThemeLooks.h"

class HoopProtector : public SolidObstacle {
public:
    static HoopProtector* createWithSize(const engine::Size& size, HOOP_PROTECTOR_TYPE type,
                                         CUSTOM_WALL_PARAMS params);

    // The placeholder picture "Challenges/shields/shield_1.png".
    bool init() override;
    // The look, then the outline of the shape-file body named like the picture, every fixture
    // bouncing the ball (category 4). Place, add and turn the protector first.
    void prepare(b2World* world);
    // The selected theme's picture of the protector's shape, scaled to its width.
    void refresh_ui();
    void refresh_ui(const ThemeState& state);

    // "Challenges/shields/" [+ theme folder + "/"] + "shield_N.png".
    static std::string picture_path(SHOP_ITEM theme, int type);

    HOOP_PROTECTOR_TYPE protectorType = static_cast<HOOP_PROTECTOR_TYPE>(-1);
};
