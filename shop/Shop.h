#pragma once
// The item catalogue: for a number, what kind of item it is, where its picture lies, what it
// costs, how it burns and which colours its theme paints the interface with, and the ordered
// lists the shop shows. Static operations only; nothing is kept in memory. The only stored values
// are the video-ball watch counters ("ball_vid_watch_<n>"). Main thread only.
#include <string>
#include <vector>

#include "engine/core/Types.h"
#include "shop/ShopItem.h"

class Shop {
public:
    Shop() = delete;

    // ---- catalogue
    // "<folder><name>.png"; any number gives a path.
    static std::string getItemImgPath(SHOP_ITEM item);
    // The ordered list of a category; the int is not used. Unknown categories give an empty list.
    static std::vector<SHOP_ITEM> getItems(SHOP_ITEMS_CATEGORY category, int unused = -1);
    // The category a number falls in by its range: -1 below 2000. Never 5: the seasonal theme
    // counts as a theme.
    static SHOP_ITEMS_CATEGORY getItemCategory(SHOP_ITEM item);
    // Coins for a ball, tokens for a theme.
    static int getItemPrice(SHOP_ITEM item);

    // A fortune-wheel ball not owned yet, drawn at random; -1 when every one is owned.
    static SHOP_ITEM get_fortune_wheel_ball_to_unlock();
    static int get_fortune_wheel_balls_locked_count();

    // ---- video balls
    static int getBallUnlockVideoWatchedCount(SHOP_ITEM item);
    static void setBallUnlockVideoDidwatchAdd(SHOP_ITEM item);
    static int getBallUnlockVideoRequirement(SHOP_ITEM item);
    // Never below 0.
    static int getBallUnlockVideoWatchLeft(SHOP_ITEM item);

    // ---- flame tails: four colours from a tail piece's birth to its end, and its picture
    static std::vector<engine::Color3B> getBallFlameTailColors(SHOP_ITEM item);
    static std::string getBallFlameTailPath(SHOP_ITEM item);

    // ---- interface colours of the selected theme, by day or night
    // Elements drawn over the play field (counter numbers, HUD icons).
    static engine::Color3B get_ui_elements_color_by_state();
    // Flat background areas.
    static engine::Color3B get_ui_back_bg_color();
};
