#pragma once
// What the catalogue asks of the ball missions: whether a ball is a mission's reward. Mission
// balls are listed by the mission screens, not in the regular list.
#include "shop/ShopItem.h"

// Until the ball missions exist this answers from their reward ranges (normal missions 2030-2053,
// secret missions 4000-4020); it is then to forward to BallMissions::isBallFromMission.
bool shop_hook_is_ball_from_mission(SHOP_ITEM ball);
