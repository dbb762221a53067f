#pragma once
// One slot of the fortune wheel: what it pays and how it looks. Passed by value between the
// rewards manager, the wheel screen and the game scene that pays it.
#include <string>

#include "shop/ShopItem.h"

enum FORTUNE_WHEEL_ITEM_TYPE : int {
    FORTUNE_WHEEL_ITEM_NONE = 0,  // an empty answer, never on the wheel
    FORTUNE_WHEEL_ITEM_TOKENS = 1,
    FORTUNE_WHEEL_ITEM_BALL = 2,
    FORTUNE_WHEEL_ITEM_CHALLENGE_KEY = 3,
};

struct FortuneWheelManagerItem {
    FORTUNE_WHEEL_ITEM_TYPE type = FORTUNE_WHEEL_ITEM_NONE;
    SHOP_ITEM ball = -1;  // the fortune ball of a ball slot
    int amount = 0;       // tokens paid by a token slot (the key slot carries one too, unpaid)
    std::string circle;   // the picture the slot's sector shows
    int slot_index = 0;   // 0 to 7
};
