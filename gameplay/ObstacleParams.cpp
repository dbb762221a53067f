/*
 * Turns the numbers an obstacle is made with into picture names, shape names and an endless
 * rotation, with a default standing in for values outside the known ones.
 */
#include "gameplay/ObstacleParams.h"

#include "engine/core/Actions.h"
#include "engine/core/Node.h"

std::string wall_picture_name(int size) {
    switch (size) {
        case CUSTOM_WALL_MEDIUM: return "wall_medium";
        case CUSTOM_WALL_LARGE: return "wall_large";
        case CUSTOM_WALL_VERY_LARGE: return "wall_very_large";
        default: return "wall_small";
    }
}

std::string shield_name(int type) {
    const int shape = type >= HOOP_PROTECTOR_1 && type <= HOOP_PROTECTOR_4 ? type : HOOP_PROTECTOR_1;
    return "shield_" + std::to_string(shape);
}

void run_endless_spin(engine::Node* node, const CUSTOM_WALL_PARAMS& params) {
    if (!node || !params.spinning) return;
    const float seconds = params.secondsPerHalfTurn > 0 ? params.secondsPerHalfTurn : CUSTOM_WALL_PARAMS{}.secondsPerHalfTurn;
    const float step = params.spinClockwise ? 180.0f : -180.0f;
    // RotateBy is relative, so each repeat goes on from the angle just reached: at 1 second per
    // step a full turn takes 2.
    node->runAction(engine::RepeatForever::create(engine::RotateBy::create(seconds, step)));
}
