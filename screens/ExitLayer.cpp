/*
 * Shows the question on a popup picture above a shaded layer and ends the application on yes.
 * Buttons and text are children of the popup, placed in its unscaled size, so they follow its
 * scale.
 */
#include "screens/ExitLayer.h"

#include "app/GameFonts.h"
#include "engine/core/Director.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/services/UserDefault.h"
#include "screens/PopupLayout.h"
#include "shop/ShopManager.h"
#include "widgets/ZQButton.h"

namespace {
constexpr uint8_t kBackgroundOpacity = 79;
constexpr int kPopupZ = 10;
}  // namespace

ExitLayer::~ExitLayer() = default;

void ExitLayer::quit_game() {
    // Both flushes come before end(), so the data is written before the shutdown begins.
    engine::UserDefault::getInstance().flush();
    ShopManager::flush();
    engine::Director::getInstance().end();
}

bool ExitLayer::init() {
    if (!GameLayer::init()) return false;
    setTouchBlock(true);
    popup_layout::background(this, kBackgroundOpacity);

    // The popup is a child of the layer, so it is centred in the layer's size; only its width
    // follows the container.
    const engine::Size s = getContentSize();
    const float W = getContainer()->getContentSize().width;
    popup = engine::Sprite::create("exit/popup.png");
    popup_layout::scale_to_width(popup, 0.7f * W);
    popup->setPosition(s.width / 2, s.height / 2);
    addChild(popup, kPopupZ);

    const float pw = popup->getContentSize().width, ph = popup->getContentSize().height;
    // The two centres mirror each other about the middle: 0.29 and 0.71 with a width of 0.325
    // leave a gap of 0.095 of the popup's width.
    yesButton = popup_layout::add_button(popup, "exit/yes.png", 0.325f * pw, {0.29f * pw, 0.325f * ph});
    noButton = popup_layout::add_button(popup, "exit/no.png", 0.325f * pw, {0.71f * pw, 0.325f * ph});
    if (yesButton) yesButton->setVoidTouchDownCallback(&ExitLayer::quit_game);

    questionLabel = engine::Label::createWithTTF("QUIT THE GAME?", game_fonts::kBold, 0.14f * ph);
    questionLabel->setPosition(0.5f * pw, 0.725f * ph);
    questionLabel->setColor({124, 124, 124});
    popup->addChild(questionLabel);
    return true;
}
