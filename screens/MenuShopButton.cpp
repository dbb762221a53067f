/*
 * Creates the star-shop button from its picture and pairs the active flag with the shared
 * animations, so the button is switched off as its hide begins.
 */
#include "screens/MenuShopButton.h"

#include "screens/ImageButtonFactory.h"
#include "screens/MenuButtonAnimations.h"

MenuShopButton* MenuShopButton::createButton() {
    return createImageButton<MenuShopButton>(kPicture, [](MenuShopButton&) {});
}

void MenuShopButton::action_show(bool animated, float delay) {
    setActive(true);
    menu_buttons::action_show(this, baseScale, animated, delay);
}

void MenuShopButton::action_hide(bool animated, float) {
    setActive(false);
    menu_buttons::action_hide(this, animated);
}
