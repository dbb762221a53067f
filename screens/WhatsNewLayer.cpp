/*
 * Builds the card when the screen enters: the popup comes first, since the button's size and place
 * are fractions of it.
 */
#include "screens/WhatsNewLayer.h"

#include "engine/render/Sprite.h"
#include "screens/PopupLayout.h"

WhatsNewLayer::~WhatsNewLayer() = default;

void WhatsNewLayer::animateOnEnter() {
    popup = popup_layout::add_card(this, "whatsnew/popup.png");

    const float pw = popup->getContentSize().width, ph = popup->getContentSize().height;
    okButton = popup_layout::add_button(popup, "whatsnew/ok.png", 0.325f * pw, {0.5f * pw, 0.15f * ph});
    popup_layout::grow_in(popup, getBg());
}
