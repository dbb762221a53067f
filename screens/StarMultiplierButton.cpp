/*
 * Lays out the offer once on the button's content sprite and afterwards changes only its text and
 * picture. The offer is derived from StarMultiplierHeader's multiplier in force, so badge and
 * button agree. Refreshing and disabling both write the same texture, so whichever runs last
 * decides the picture.
 */
#include "screens/StarMultiplierButton.h"

#include <string>

#include "app/AdManager.h"
#include "app/GameFonts.h"
#include "engine/render/Label.h"
#include "screens/ImageButtonFactory.h"
#include "screens/MenuButtonAnimations.h"
#include "screens/StarMultiplierHeader.h"

namespace {

constexpr int kWindowMinutes = 10;

engine::Label* centredLabel(const std::string& text, float size, const engine::Vec2& at) {
    engine::Label* label = engine::Label::createWithTTF(text, game_fonts::kRegular, size);
    label->setAlignment(engine::TextHAlignment::CENTER);
    label->setPosition(at);
    return label;
}

engine::Sprite* iconOfWidth(const std::string& file, float width, const engine::Vec2& at) {
    engine::Sprite* icon = engine::Sprite::create(file);
    // Scales by width alone and keeps the proportions; an empty picture is left unscaled to avoid
    // dividing by zero.
    if (icon->getContentSize().width > 0) icon->setScale(width / icon->getContentSize().width);
    icon->setPosition(at);
    return icon;
}

}  // namespace

StarMultiplierButton* StarMultiplierButton::createButton() {
    return createImageButton<StarMultiplierButton>(kPicture, [](StarMultiplierButton& b) { b.prepare(); });
}

void StarMultiplierButton::prepare() {
    engine::Sprite* content = getContentSprite();
    const float w = content->getContentSize().width;
    const float h = content->getContentSize().height;
    content->addChild(iconOfWidth("star_multiplier/video_icon.png", 0.2f * w, {0.2f * w, 0.5f * h}));
    content->addChild(iconOfWidth("star_multiplier/clock.png", 0.1f * w, {0.85f * w, 0.65f * h}));
    content->addChild(centredLabel(std::to_string(kWindowMinutes) + " MIN", 0.2f * h, {0.84f * w, 0.3f * h}));
    // The text is a placeholder that the refresh below replaces before prepare() returns.
    offerLabel = centredLabel("x1 STAR", 0.3f * h, {0.5f * w, 0.65f * h});
    content->addChild(offerLabel);
    content->addChild(centredLabel("MULTIPLIER", 0.225f * h, {0.5f * w, 0.35f * h}));
    refresh_upgrade_level(false);
    // Must follow the refresh, which would otherwise overwrite the disabled picture.
    set_button_disabled();
}

void StarMultiplierButton::refresh_upgrade_level(bool) {
    // With no window running this is 1, so the button offers "x2 STAR" on a01.png; with 2 in force
    // it offers "x3 STAR" on a02.png.
    const int m = StarMultiplierHeader::multiplier_in_force();
    offeredMultiplier = m + 1;
    if (offerLabel) offerLabel->setString("x" + std::to_string(offeredMultiplier) + " STAR");
    getContentSprite()->setTexture("star_multiplier/a0" + std::to_string(m) + ".png");
}

void StarMultiplierButton::set_button_disabled() {
    if (!AdManager::getInstance()->is_available_VideoAd()) getContentSprite()->setTexture(kDisabledPicture);
}

void StarMultiplierButton::action_show(bool animated, float delay) {
    // Takes effect at once, even when the animation is delayed. The base scale must be set before
    // this call, as it is passed on here.
    setActive(true);
    menu_buttons::action_show(this, baseScale, animated, delay);
}

void StarMultiplierButton::action_hide(bool animated, float) {
    setActive(false);
    menu_buttons::action_hide(this, animated);
}
