/*
 * Forwards the question, so the catalogue needs no rewards header.
 */
#include "shop/MissionBallsHook.h"

#include "rewards/BallMissions.h"

bool shop_hook_is_ball_from_mission(SHOP_ITEM ball) { return BallMissions::isBallFromMission(ball); }
