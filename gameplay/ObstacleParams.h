#pragma once
// The shapes of the solid obstacles and the spin record they are made with.
#include <string>

namespace engine {
class Node;
}

// The length of a wall piece; any other value is a small wall.
enum CUSTOM_WALL_SIZE : int {
    CUSTOM_WALL_SMALL = 1,
    CUSTOM_WALL_MEDIUM = 2,
    CUSTOM_WALL_LARGE = 3,
    CUSTOM_WALL_VERY_LARGE = 4,
};

// The outline of a hoop protector, shields 1 to 4; any other value is shield 1.
enum HOOP_PROTECTOR_TYPE : int {
    HOOP_PROTECTOR_1 = 1,
    HOOP_PROTECTOR_2 = 2,
    HOOP_PROTECTOR_3 = 3,
    HOOP_PROTECTOR_4 = 4,
};

// How a wall or a hoop protector turns.
struct CUSTOM_WALL_PARAMS {
    bool spinning = false;            // turns for ever about its centre
    float secondsPerHalfTurn = 1.0f;  // each 180-degree step
    bool spinClockwise = true;        // +180 degrees per step; false: -180
};

// "wall_small", "wall_medium", "wall_large" or "wall_very_large".
std::string wall_picture_name(int size);
// "shield_1" to "shield_4": the picture and the shape-file body.
std::string shield_name(int type);

// Starts the endless spin the record asks for; nothing when it does not spin. A step time that is
// not positive takes the default of one second.
void run_endless_spin(engine::Node* node, const CUSTOM_WALL_PARAMS& params);
