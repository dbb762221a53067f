#include "shop/MissionBallsHook.h"

bool shop_hook_is_ball_from_mission(SHOP_ITEM ball) {
    return (ball >= 2030 && ball <= 2053) || (ball >= 4000 && ball <= 4020);
}
