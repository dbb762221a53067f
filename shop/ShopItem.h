#pragma once
// Items the player can own, told by number everywhere: in code, in stored keys and in the shop
// file. The numbers are stored, so they never change. Ranges: regular balls 2000-2071, challenge
// balls 3000-3019, secret balls 4000-4020, fortune-wheel balls 5000-5020, video balls 6000-6008,
// themes 7000-7010. The range of a number decides its folder, price and category.
#include <string>

#include "engine/core/Ref.h"

// A plain number rather than an enumeration: every item is a stored number, never a name.
using SHOP_ITEM = int;

// The kinds the shop lists; the selected item of a ball kind is the selected ball, of the themes
// the selected theme.
enum SHOP_ITEMS_CATEGORY : int {
    SHOP_ITEMS_CATEGORY_ALL = -1,
    SHOP_ITEMS_CATEGORY_BALLS = 0,
    SHOP_ITEMS_CATEGORY_CHALLENGE_BALLS = 1,
    SHOP_ITEMS_CATEGORY_SECRET_BALLS = 2,
    SHOP_ITEMS_CATEGORY_THEMES = 3,
    SHOP_ITEMS_CATEGORY_FORTUNE_BALLS = 4,
    SHOP_ITEMS_CATEGORY_SEASON_THEMES = 5,
    SHOP_ITEMS_CATEGORY_VIDEO_BALLS = 6,
};

// One item as the shop's cells hold it: its number and its picture.
class ShopItem : public engine::Ref {
public:
    ShopItem() = default;

    virtual SHOP_ITEM getId() const { return id; }
    virtual void setId(SHOP_ITEM value) { id = value; }
    virtual std::string getImgPath() const { return imgPath; }
    virtual void setImgPath(const std::string& path) { imgPath = path; }

protected:
    SHOP_ITEM id = -1;
    std::string imgPath = "balls/ball_0.png";
};
