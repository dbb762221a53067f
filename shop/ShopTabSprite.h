#pragma once
// The tab strip of the customize screen: one equal tab per category (a ball tab, a theme tab),
// the selected one orange. Its own sprite is a transparent rectangle that only gives the strip its
// size: give it a texture rectangle before prepare(). Main thread only.
#include <functional>
#include <vector>

#include "engine/render/Sprite.h"
#include "shop/ShopItem.h"

class ZQButton;

class ShopTabSprite : public engine::Sprite {
public:
    static constexpr const char* kTabPicture = "themes_select/button.png";
    static constexpr const char* kBallsIcon = "themes_select/balls_icon.png";
    static constexpr const char* kThemesIcon = "themes_select/themes_icon.png";
    ~ShopTabSprite() override;

    // One tab per category, in list order, side by side across the strip.
    void prepare(std::vector<SHOP_ITEMS_CATEGORY> categories);
    // Colours the tab of that category orange and the others grey.
    void setSelected(SHOP_ITEMS_CATEGORY category);
    static engine::Color3B getTabColor(bool selected);

    const std::vector<ZQButton*>& getTabButtons() const { return tabButtons; }

    // Run with a tab's category when the tab is tapped.
    std::function<void(SHOP_ITEMS_CATEGORY)> tabCallback;
    // Run with a tab's category as a finger goes down on it.
    std::function<void(SHOP_ITEMS_CATEGORY)> tabPressCallback;

private:
    ZQButton* addTab(SHOP_ITEMS_CATEGORY category, float x, float width);

    std::vector<ZQButton*> tabButtons;  // each one's tag is its category
};
