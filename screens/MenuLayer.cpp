/*
 * Lays out the menu, turns touches in a band of the screen into a run start, and fades everything
 * out on exit. animateOnEnter() creates the buttons in container-relative sizes, and place() fixes
 * the scale each one's show returns to. The gift button and the star-multiplier button share one
 * spot; switchGiftWithStarMultiplier() and upgrade_starMultiplier() trade one for the other.
 * Buttons, logo and tutorial label may be null, so later uses check the pointer first.
 */
#include "screens/MenuLayer.h"

#include "app/AdManager.h"
#include "app/GameFonts.h"
#include "app/SpaceDirector.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Actions.h"
#include "engine/core/Event.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "gameplay/StarMultiplier.h"
#include "screens/GiftButton.h"
#include "screens/MenuButton.h"
#include "screens/MenuShopButton.h"
#include "screens/PopupLayout.h"
#include "screens/StarMultiplierButton.h"

namespace {

constexpr const char* kLogoFolder = "spine/logo/";
constexpr const char* kLogoName = "logo";
constexpr float kLogoTimeScale = 0.8f;
// The idle sway turns the logo by a quarter degree in about eight frames: between, it keeps its
// drawn pose (and the renderer its turned picture) instead of turning the big picture every frame.
constexpr float kLogoPoseTolerance = 0.25f;
constexpr int kSwitchActionTag = 0x5357;

// Sizes and places a menu button, makes its current scale the one its show returns to, and shows
// it at once.
template <class Button>
void place(engine::Node* container, Button* button, float width, const engine::Vec2& position) {
    if (!button) return;
    container->addChild(button);
    popup_layout::scale_to_width(button, width);
    button->setPosition(position);
    // Read after sizing: a picture 400 wide drawn at 225 gets the base scale 225 / 400 = 0.5625.
    // Taken earlier, the show would bring the button back at the wrong size.
    button->setBaseScale(button->getScale());
    button->action_show(false, 0);
}

}  // namespace

MenuLayer::~MenuLayer() = default;

std::string MenuLayer::getLogoSpineAnimationName(bool start, bool) { return start ? "start" : "idle"; }

void MenuLayer::animateOnEnter() {
    engine::Sprite* c = getContainer();
    const float W = c->getContentSize().width, H = c->getContentSize().height;

    logo = SpaceDirector::getInstance()->get_spine_skeleton_animation(kLogoFolder, kLogoName, true, true, 1);
    if (logo) {
        // Clearing the tracks and updating by zero time settles the pose before its box is
        // measured for the scale.
        logo->clearTracks();
        logo->update(0);
        const float width = logo->getBoundingBox().size.width;
        // An empty box would mean dividing by zero, so the logo then keeps its scale. A box 1000
        // wide in a container 800 wide gives 0.75 * 800 / 1000 = 0.6.
        if (width > 0) logo->setScale(0.75f * W / width);
        logo->setPosition(0.5f * W, 0.75f * H);
        c->addChild(logo, kLogoZ);
        logo->setTimeScale(kLogoTimeScale);
        logo->setPoseTolerance(kLogoPoseTolerance);
        logo->setAnimation(0, getLogoSpineAnimationName(false, false), true);
    }

    challengesButton = MenuButton::create(MENU_BUTTON_TYPE_CHALLENGES);
    place(c, challengesButton, 0.225f * W, {0.8f * W, 0.27f * H});
    customizeButton = MenuButton::create(MENU_BUTTON_TYPE_CUSTOMIZE);
    place(c, customizeButton, 0.225f * W, {0.55f * W, 0.27f * H});
    giftButton = GiftButton::createButton();
    place(c, giftButton, 0.46f * W, {0.7f * W, 0.37f * H});

    starMultiplierButton = StarMultiplierButton::createButton();
    place(c, starMultiplierButton, 0.46f * W, {0.7f * W, 0.37f * H});

    shopButton = MenuShopButton::createButton();
    place(c, shopButton, 0.46f * W, {0.65f * W, 0.17f * H});
}

bool MenuLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    const float y = touch->getStartLocation().y;
    const float h = getContentSize().height;
    // For a height of 1000 the band spans y = 50 to 950; a touch there with no callback set does
    // nothing.
    if (y >= kPlayBandLow * h && y <= kPlayBandHigh * h && playCallback) playCallback();
    return false;
}

void MenuLayer::animateOnExit(std::function<void()> done) {
    if (challengesButton) challengesButton->action_hide(true, 0);
    if (customizeButton) customizeButton->action_hide(true, 0);
    if (giftButton) giftButton->action_hide(true, 0);
    if (starMultiplierButton) starMultiplierButton->action_hide(true, 0);
    if (shopButton) shopButton->action_hide(true, 0);

    // Shared by both branches below, so `done` runs after kExitFade whether or not the logo
    // exists; an empty function is skipped.
    auto callback = engine::CallFunc::create([done = std::move(done)] {
        if (done) done();
    });
    if (logo) {
        logo->runAction(engine::Sequence::create(engine::FadeTo::create(kExitFade, 0), callback));
    } else {
        runAction(engine::Sequence::create(engine::DelayTime::create(kExitFade), callback));
    }
    if (tutorialLabel) tutorialLabel->runAction(engine::FadeTo::create(kExitFade, 0));
}

void MenuLayer::refresh_logo_animation_by_theme() {
    if (logo) logo->setAnimation(0, getLogoSpineAnimationName(false, false), true);
}

// Created on the first request and then reused; animateOnExit() fades it only if that has
// happened. It starts fully transparent, so the caller has to raise its opacity to make it
// visible.
engine::Label* MenuLayer::getTutorialLabel() {
    if (!tutorialLabel) {
        engine::Sprite* c = getContainer();
        const float W = c->getContentSize().width, H = c->getContentSize().height;
        tutorialLabel = engine::Label::createWithTTF("TUTORIAL", game_fonts::kBold, 0.035f * H);
        tutorialLabel->setColor({160, 160, 160});
        tutorialLabel->setPosition(0.5f * W, 0.925f * H);
        tutorialLabel->setOpacity(0);
        c->addChild(tutorialLabel, kTutorialZ);
    }
    return tutorialLabel;
}

void MenuLayer::switchGiftWithStarMultiplier(float delay) {
    // A zero or negative delay skips the video check as well as the wait.
    if (delay <= 0) {
        swapGiftForStarMultiplier();
        return;
    }
    // One pending check at a time: a new request replaces the earlier one.
    stopAllActionsByTag(kSwitchActionTag);
    // A failed check schedules the next one through this same method, so a request for 5 s with no
    // video ready checks at about 5, 6 and 7 s, and so on.
    engine::Action* check = engine::runAfter(this, delay, [this] {
        if (AdManager::getInstance()->is_available_VideoAd())
            swapGiftForStarMultiplier();
        else
            switchGiftWithStarMultiplier(kVideoRetryDelay);
    });
    // The tag is what lets a later request find and cancel this check.
    check->setTag(kSwitchActionTag);
}

void MenuLayer::swapGiftForStarMultiplier() {
    if (giftButton) {
        giftButton->setActive(false);
        giftButton->action_hide(true, 0);
    }
    if (starMultiplierButton) {
        starMultiplierButton->setVisible(true);
        starMultiplierButton->setActive(true);
        starMultiplierButton->action_show(true, 0);
    }
}

void MenuLayer::upgrade_starMultiplier() {
    // Levels below 3 only refresh the offer in place; from 3 on the offer leaves and the gift
    // button comes back.
    if (StarMultiplier::get_star_multiplier_x_upgrade() < kTopMultiplierLevel) {
        if (starMultiplierButton) starMultiplierButton->refresh_upgrade_level(true);
        return;
    }
    if (giftButton) {
        giftButton->setActive(true);
        giftButton->setScale(0);
        giftButton->setVisible(true);
        giftButton->action_show(true, 0);
    }
    if (starMultiplierButton) starMultiplierButton->action_hide(true, 0);
}
