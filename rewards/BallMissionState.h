#pragma once
// One ball mission as the popups and the shop show it.
#include <string>

#include "shop/ShopItem.h"

// A mission number, 0 to 45: 0-24 are the normal missions, 25-45 the secret ones. The numbers
// are part of stored keys, so they never change.
using BALL_MISSION = int;

struct BallMissionState {
    BALL_MISSION mission = 0;
    int target = 1;
    int progress = 0;
    int remaining = 1;       // target - progress, never below 0
    bool completed = false;  // progress has reached the target
    std::string description;
    std::string title;       // secret missions only
    bool seen = false;       // the unlock popup of the reward ball was shown
    SHOP_ITEM ball = 2044;   // the reward
};
