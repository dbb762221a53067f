/*
 * Keeps two sets of children on the button's content, a countdown group (star and text) and a
 * ready label with a highlight, and switches between them by the gift's timer state. prepare()
 * builds both sets once, then update() only changes pictures, text and visibility. The keyed
 * refresh starts from prepare() or onEnter() and ends in onExit(). A null countdownGroup means the
 * button is not built yet, and the refresh is then skipped.
 */
#include "screens/GiftButton.h"

#include "app/GameFonts.h"
#include "engine/core/Actions.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "rewards/Gift.h"
#include "screens/ImageButtonFactory.h"
#include "screens/MenuButtonAnimations.h"
#include "screens/PopupLayout.h"
#include "zq/ZQWorldTime.h"

namespace {

constexpr const char* kRefreshKey = "gift_button_refresh";
constexpr const char* kStarIcon = "menubuttons/gift/star_icon.png";
constexpr const char* kHighlight = "menubuttons/gift/inactive_white.png";
constexpr int kHighlightZ = 10;

}  // namespace

GiftButton* GiftButton::createButton() {
    return createImageButton<GiftButton>(kActivePicture, [](GiftButton& b) { b.prepare(); });
}

GiftButton::~GiftButton() = default;

std::string GiftButton::countdown_text(const std::string& timeLeft) { return "FREE GIFT IN " + timeLeft; }

void GiftButton::prepare() {
    engine::Sprite* content = getContentSprite();
    const engine::Size size = content->getContentSize();
    const float w = size.width, h = size.height;

    // A plain node: an empty sprite would draw as a white box.
    countdownGroup = engine::Node::create();
    // Centred and as large as the content, the group covers it exactly, so positions inside the
    // group match those on the content.
    countdownGroup->setAnchorPoint({0.5f, 0.5f});
    countdownGroup->setContentSize(size);
    countdownGroup->setPosition(w / 2, h / 2);
    content->addChild(countdownGroup);
    const float gw = w, gh = h;

    highlight = engine::Sprite::create(kHighlight);
    popup_layout::scale_to_width(highlight, w);
    highlight->setPosition(w / 2, h / 2);
    highlight->setOpacity(0);
    content->addChild(highlight, kHighlightZ);
    // Starts from opacity 0 and swells to 100 of 255, about 39 percent, and back every 0.6 s. The
    // loop keeps running while update() hides the sprite.
    highlight->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeTo::create(0.3f, 100), engine::FadeTo::create(0.3f, 0))));

    starIcon = engine::Sprite::create(kStarIcon);
    popup_layout::scale_to_height(starIcon, 0.1f * gw);
    starIcon->setPosition(0.2f * gw, 0.5f * gh);
    countdownGroup->addChild(starIcon);

    // Sample text: the refresh at the end of prepare() replaces it or hides the whole group.
    countdownLabel = engine::Label::createWithTTF("FREE GIFT IN 16:02:11", game_fonts::kRegular, 0.25f * gh);
    countdownLabel->setPosition(0.6f * gw, 0.5f * gh);
    countdownGroup->addChild(countdownLabel);

    readyLabel = engine::Label::createWithTTF("FREE GIFT!", game_fonts::kRegular, 0.375f * gh);
    readyLabel->setPosition(0.5f * w, 0.5f * h);
    content->addChild(readyLabel);
    readyLabel->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.6f, 1.075f), engine::ScaleTo::create(0.6f, 1.0f))));

    starIcon->setAnchorPoint({0, 0.515f});
    countdownLabel->setAnchorPoint({1.0f, 0.5f});

    // Must stay last, because it refreshes at once and update() uses every child made above.
    startRefresh();
}

// Back in a scene (a scene pushed over the menu has been popped): the countdown runs again.
void GiftButton::onEnter() {
    ZQButton::onEnter();
    if (countdownGroup) startRefresh();
}

void GiftButton::onExit() {
    unschedule(kRefreshKey);
    ZQButton::onExit();
}

void GiftButton::startRefresh() {
    // prepare() and onEnter() can both come here, so the key is tested to keep one timer. The
    // direct update(0) spares the player up to a second of outdated looks.
    if (!isScheduled(kRefreshKey)) schedule([this](float dt) { update(dt); }, kRefreshInterval, kRefreshKey);
    update(0);
}

void GiftButton::update(float) {
    if (!countdownGroup) return;
    // Asked for at each refresh, so a changed cooldown counts from the next tick.
    const int cooldown = Gift::get_gift_cooldown();
    engine::Sprite* content = getContentSprite();
    const timer_state state = ZQWorldTime::get_timer_state(Gift::kTimerKey, cooldown);
    if (state == TIMER_STATE_RUNNING) {
        content->setTexture(kInactivePicture);
        countdownGroup->setVisible(true);
        countdownLabel->setString(countdown_text(ZQWorldTime::get_time_left_str(Gift::kTimerKey, cooldown)));
        // Needed after every new text, since the width of the label changes with its digits.
        layoutCountdown();
        readyLabel->setVisible(false);
        highlight->setVisible(false);
        return;
    }
    // While the world time is being fetched a tap only asks for it again and says nothing, so
    // the gift shows greyed out; offline a tap tells the player to connect, so it stays lit.
    const bool waiting = state == TIMER_STATE_WAIT;
    // Waiting gives a mixed look: the grey picture without highlight, yet with "FREE GIFT!" on it.
    // Every other state that gets this far is shown bright.
    highlight->setVisible(!waiting);
    content->setTexture(waiting ? kInactivePicture : kActivePicture);
    readyLabel->setVisible(true);
    countdownGroup->setVisible(false);
}

// Star, a gap of half the star's height, then the text: one line centred in the group.
void GiftButton::layoutCountdown() {
    const engine::Size group = countdownGroup->getContentSize();
    // The star is held by its left edge and the label by its right edge, so placing them at the
    // centre minus and plus half the total width centres the line.
    starIcon->setAnchorPoint({0, 0.45f});
    countdownLabel->setAnchorPoint({1.0f, 0.5f});
    // Bounding boxes include the scale, which the content size would not; the star was scaled to
    // its height in prepare().
    const engine::Size label = countdownLabel->getBoundingBox().size;
    const engine::Size star = starIcon->getBoundingBox().size;
    // With a label 200 wide and a star of 40 by 40 the line is 200 + 40 + 20 = 260, half 130. In a
    // group 400 wide the star spans 70 to 110 and the label 130 to 330, leaving the gap of 20.
    const float half = (label.width + star.width + 0.5f * star.height) / 2;
    countdownLabel->setPosition(group.width / 2 + half, group.height / 2);
    starIcon->setPosition(group.width / 2 - half, group.height / 2);
}

void GiftButton::action_show(bool animated, float delay) {
    // Taps count from the call on, even while a delay is still pending.
    setActive(true);
    menu_buttons::action_show(this, baseScale, animated, delay, highlight);
}

void GiftButton::action_hide(bool animated, float) {
    // Switched off before the animation, so a button on its way out takes no taps. The delay
    // argument is ignored: hiding starts at once.
    setActive(false);
    menu_buttons::action_hide(this, animated);
}
