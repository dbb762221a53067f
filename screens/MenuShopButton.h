/*
 * Pairs a picture button with the scale its show returns to, which the menu sets once the button
 * is sized.
 */
#pragma once
// The star-shop button of the main menu: a plain picture.
#include "widgets/ZQButton.h"

class MenuShopButton : public ZQButton {
public:
    static constexpr const char* kPicture = "menubuttons/menu_star_shop.png";

    static MenuShopButton* createButton();

    void prepare() {}
    void update(float) override {}

    void action_show(bool animated, float delay);
    void action_hide(bool animated, float delay);

    float getBaseScale() const { return baseScale; }
    void setBaseScale(float scale) { baseScale = scale; }

private:
    // Stays 1 until setBaseScale() is called.
    float baseScale = 1.0f;
};
