/*
 * Assembles a card with three buttons and sets it growing in. prepare() sizes the buttons from the
 * card's own content size and makes them its children, so they scale with it. It runs once per
 * layer, as each call adds another card, and ends with grow_in(), which shrinks the finished card
 * to 0 first.
 */
#include "screens/NotEnoughtTokensLayer.h"

#include "engine/core/Actions.h"
#include "engine/core/Easing.h"
#include "engine/render/Sprite.h"
#include "screens/PopupLayout.h"
#include "widgets/ZQButton.h"

namespace {
constexpr float kButtonTouchScale = 2.0f;
constexpr const char* kWheelFolder = "fortune_wheel/fortune_wheel_button/";
}  // namespace

NotEnoughtTokensLayer::~NotEnoughtTokensLayer() = default;

void NotEnoughtTokensLayer::prepare() {
    popup = popup_layout::add_card(this, "shop/not_enought_tokens_2.png");

    const float pw = popup->getContentSize().width, ph = popup->getContentSize().height;
    closeButton = popup_layout::add_button(popup, "missionballs/button_exit_gray.png", 0.135f * pw,
                                           {0.965f * pw, 0.985f * ph}, kButtonTouchScale);
    // Two buttons 0.42 wide, centred at 0.73 and 0.27, leave a gap of 0.04 of the card's width
    // between them.
    playChallengesButton = popup_layout::add_button(popup, "shop/play_challenges_button.png", 0.42f * pw,
                                                    {0.73f * pw, 0.175f * ph}, kButtonTouchScale);
    wheelButton = popup_layout::add_button(popup, "shop/button_wheel.png", 0.42f * pw, {0.27f * pw, 0.175f * ph},
                                           kButtonTouchScale);
    if (wheelButton) addWheelPicture(wheelButton);
    popup_layout::grow_in(popup, getBg());
}

// The little wheel: a rim, a face that spins and rests, and a pointer on top.
void NotEnoughtTokensLayer::addWheelPicture(ZQButton* button) {
    engine::Sprite* content = button->getContentSprite();
    const float cw = content->getContentSize().width, ch = content->getContentSize().height;
    const std::string folder = kWheelFolder;

    engine::Sprite* rim = engine::Sprite::create(folder + "Asset 9.png");
    popup_layout::scale_to_height(rim, 0.62f * ch);
    rim->setPosition(0.2f * cw, 0.525f * ch);
    content->addChild(rim);

    // The rim's unscaled size, because face and pointer are its children and inherit its scale.
    const float w9 = rim->getContentSize().width, h9 = rim->getContentSize().height;
    engine::Sprite* face = engine::Sprite::create(folder + "Asset 10.png");
    popup_layout::scale_to_height(face, 0.85f * h9);
    face->setPosition(0.5f * w9, 0.5f * h9);
    rim->addChild(face);
    // One cycle lasts 2.5 + 1 = 3.5 s. RotateBy adds to the current angle, and 1400 degrees is
    // three full turns plus 320, so the face comes to rest at a different angle from one spin to
    // the next.
    face->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::EaseInOut::create(engine::RotateBy::create(kSpinDuration, kSpinDegrees), kSpinEaseRate),
        engine::DelayTime::create(kSpinRest))));

    engine::Sprite* pointer = engine::Sprite::create(folder + "Asset 11.png");
    popup_layout::scale_to_height(pointer, 0.5f * h9);
    pointer->setPosition(0.5f * w9, 0.52f * h9);
    // A child of the rim and not of the face, so it stays still while the face turns.
    rim->addChild(pointer);
}
