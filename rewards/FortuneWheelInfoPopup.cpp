/*
 * Builds the popup as a tree of sprites, text and buttons under one frame, then grows that frame
 * from nothing to its fitted size. animateOnEnter does this in a fixed order: the background and
 * the frame come first because the rest is measured against the frame, and the growth comes last
 * because it needs the frame's final scale. The turning wheel and the blinking lights are endless
 * actions running on their own sprites, so they need no update code here.
 */
#include "rewards/FortuneWheelInfoPopup.h"

#include "app/GameFonts.h"
#include "engine/core/Actions.h"
#include "engine/core/Easing.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "screens/PopupLayout.h"
#include "widgets/ZQButton.h"

namespace {

constexpr const char* kButtonFolder = "fortune_wheel/fortune_wheel_button/";
const engine::Color3B kGrey{124, 124, 124};
const engine::Color3B kWhite{255, 255, 255};
constexpr float kLightsFlipTime = 0.4f;
// A full round lasts 3.5: 2.5 turning, then 1 at rest. The turn is relative, so each round starts
// at the angle where the last one ended.
constexpr float kWheelTurn = 1400, kWheelTurnTime = 2.5f, kWheelTurnRate = 2.3f, kWheelRest = 1;

std::string buttonPart(int n) { return std::string(kButtonFolder) + "Asset " + std::to_string(n) + ".png"; }

}  // namespace

// x and y are fractions of the parent's content size, so 0.5, 0.5 is its middle. The picture is
// added at its own size and returned so that the caller can scale it.
engine::Sprite* FortuneWheelInfoPopup::addPicture(engine::Node* parent, const std::string& path, float x, float y) {
    const engine::Size p = parent->getContentSize();
    engine::Sprite* sprite = engine::Sprite::create(path);
    sprite->setPosition(x * p.width, y * p.height);
    parent->addChild(sprite);
    return sprite;
}

void FortuneWheelInfoPopup::decorateSpinNow() {
    // The label and the disc hang on the button's content sprite and are measured against it, so
    // they follow that picture when it moves or changes scale.
    engine::Sprite* look = spinNowButton->getContentSprite();
    const engine::Size b = look->getContentSize();

    engine::Label* label = engine::Label::createWithTTF("SPIN NOW!", game_fonts::kBold, 0.325f * b.height);
    label->setColor(kWhite);
    label->setPosition(0.61f * b.width, 0.5f * b.height);
    look->addChild(label);

    engine::Sprite* disc = addPicture(look, buttonPart(9), 0.16f, 0.525f);
    popup_layout::scale_to_height(disc, 0.68f * b.height);
    // The wheel and the star are children of the disc, so their heights are fractions of the
    // disc's own size and the disc's scale applies on top.
    const engine::Size d = disc->getContentSize();
    engine::Sprite* wheel = addPicture(disc, buttonPart(10), 0.5f, 0.5f);
    popup_layout::scale_to_height(wheel, 0.85f * d.height);
    wheel->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::EaseInOut::create(engine::RotateBy::create(kWheelTurnTime, kWheelTurn), kWheelTurnRate),
        engine::DelayTime::create(kWheelRest))));
    // A child of the disc and not of the wheel, so the star stays still while the wheel turns
    // behind it.
    engine::Sprite* star = addPicture(disc, buttonPart(11), 0.5f, 0.52f);
    popup_layout::scale_to_height(star, 0.5f * d.height);
}

void FortuneWheelInfoPopup::animateOnEnter() {
    setTouchBlock(true);
    popup_layout::background(this, popup_layout::kDarkenOpacity);
    engine::Sprite* box = getContainer();
    const engine::Size c = box->getContentSize();
    frame = engine::Sprite::create("fortune_wheel/fortune_popup.png");
    popup_layout::scale_to_width(frame, 0.7f * c.width);
    frame->setPosition(0.5f * c.width, 0.5f * c.height);
    box->addChild(frame);
    const engine::Size f = frame->getContentSize();

    popup_layout::scale_to_width(addPicture(frame, "fortune_wheel/locked_fortune.png", 0.5f, 0.82f), 0.325f * f.width);

    text = engine::Label::createWithTTF(kText, game_fonts::kBold, 0.06f * f.height);
    text->setAlignment(engine::TextHAlignment::CENTER);
    text->setLineHeight(0.1f * f.height);
    text->setColor(kGrey);
    text->setPosition(0.5f * f.width, 0.5f * f.height);
    frame->addChild(text);

    spinNowButton = popup_layout::add_button(frame, buttonPart(8), 0.6f * f.width, {0.5f * f.width, 0.175f * f.height});
    // Without a button the popup still opens, only undecorated; getSpinNowButton() then returns
    // null.
    if (spinNowButton) {
        spinNowButton->setLocalZOrder(2);
        decorateSpinNow();
    }

    for (float x : {0.08f, 0.92f}) {
        engine::Sprite* lights = addPicture(frame, "fortune_wheel/lights.png", x, 0.5f);
        popup_layout::scale_to_height(lights, 0.85f * f.height);
        lights->setLocalZOrder(2);
        // Each flip negates the current vertical scale, mirroring the picture top to bottom and
        // keeping the size set above. The lambda captures the sprite by value, since the loop
        // variable is gone by the time it runs.
        lights->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::DelayTime::create(kLightsFlipTime),
            engine::CallFunc::create([lights] { lights->setScaleY(-lights->getScaleY()); }))));
    }

    closeButton = popup_layout::add_button(frame, "missionballs/button_exit_gray.png", 0.135f * f.width,
                                           {0.96f * f.width, 0.99f * f.height}, 2.0f);

    // Read before the scale is set to 0, because it is the goal of the growth; read afterwards it
    // would be 0 and the popup would never appear. Everything on the frame grows with it.
    const float scale = frame->getScaleX();
    frame->setScale(0);
    frame->runAction(engine::EaseElasticOut::create(engine::ScaleTo::create(popup_layout::kGrowDuration, scale),
                                                    popup_layout::kGrowElasticPeriod));
}
