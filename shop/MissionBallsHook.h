#pragma once
// What the catalogue asks of the ball missions: whether a ball is a mission's reward. Mission
// balls are listed by the mission screens, not in the regular list.
#include "shop/ShopItem.h"

// Answered by BallMissions::isBallFromMission.
bool shop_hook_is_ball_from_mission(SHOP_ITEM ball);
