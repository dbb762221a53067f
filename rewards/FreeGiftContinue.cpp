/*
 * Builds the popup in two stages: create() makes an empty layer that blocks touches, and prepare()
 * fills it, so the buttons, the ring and the offered type have no useful value before prepare().
 * The ring's shrinking animation is also the timer: when it ends it calls
 * progress_animation_did_finish(), which passes the event to the function the owner has set.
 * Button presses are not handled here; the owner reaches the buttons through their getters.
 */
#include "rewards/FreeGiftContinue.h"

#include "app/GameFonts.h"
#include "engine/core/Actions.h"
#include "engine/core/Easing.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "widgets/ZQButton.h"

namespace {

const engine::Color4B kGrey{93, 93, 93, 255};
const engine::Color4B kTitle{229, 102, 212, 255};

// Works from the unscaled content width, so a node 200 wide asked for 100 gets scale 0.5. A node
// without a width keeps its scale, which avoids a division by zero.
void scaleToWidth(engine::Node* node, float width) {
    const float own = node->getContentSize().width;
    if (own > 0) node->setScale(width / own);
}

engine::ActionInterval* easedScale(float d, float s) { return engine::EaseInOut::create(engine::ScaleTo::create(d, s), 2.2f); }

}  // namespace

FreeGiftContinue* FreeGiftContinue::create() {
    auto* popup = new (std::nothrow) FreeGiftContinue();
    if (!popup) return nullptr;
    // The popup is not autoreleased yet, so a failed init() has to delete it by hand.
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->setTouchBlock(true);
    popup->autorelease();
    return popup;
}

void FreeGiftContinue::prepare() {
    offeredPinata = Pinata::get_type(true);
    engine::Sprite* container = getContainer();
    const float W = container->getContentSize().width, H = container->getContentSize().height;

    engine::Sprite* bg = getBg();
    bg->setOpacity(242);
    bg->setColor({222, 222, 222});
    refresh_dark_mode_bg_colorsprite();

    continueButton = ZQButton::createWithImage("free_gift/get_more_button.png");
    scaleToWidth(continueButton, 0.5f * W);
    continueButton->setPosition(0.5f * W, 0.3f * H);
    container->addChild(continueButton);
    // The pulse scales to absolute values, so the fitted scale must be read here, after
    // scaleToWidth() and before the entrance at the end sets it to 0. One round is two beats of
    // 0.3 s and a 0.35 s rest, 0.95 s in all.
    const float s = continueButton->getScale();
    auto* pulse = engine::RepeatForever::create(engine::Sequence::create(
        engine::Repeat::create(engine::Sequence::create(easedScale(0.15f, 1.065f * s), easedScale(0.15f, s)), 2),
        engine::DelayTime::create(0.35f)));
    pulse->setTag(kPulseActionTag);
    continueButton->runAction(pulse);

    noThanksButton = ZQButton::createWithTTF({0.5f * W, 0.0275f * H}, "NO THANKS", game_fonts::kBold, 0.0275f * H);
    noThanksButton->setPosition(0.5f * W, 0.175f * H);
    if (engine::Label* label = noThanksButton->getLabel()) label->setTextColor(kGrey);
    noThanksButton->setTouchAreaScale(2.0f);
    container->addChild(noThanksButton);

    engine::Sprite* circle = engine::Sprite::create("continue/continue_circle.png");
    // The empty sprite lets everything below use the circle unchecked.
    if (!circle) circle = engine::Sprite::create();
    scaleToWidth(circle, 0.415f * W);
    circle->setPosition(0.5f * W, 0.5f * H);
    container->addChild(circle);
    // Children of the circle live in its unscaled coordinates and shrink with it: a ring of 0.9 of
    // its width shows at 0.9 * 0.415, about 0.37 of the container's width.
    const engine::Size c = circle->getContentSize();
    const engine::Vec2 centre{c.width / 2, c.height / 2};
    if (engine::Sprite* ring = engine::Sprite::create("continue/continue_ring_1.png")) {
        scaleToWidth(ring, 0.9f * c.width);
        ring->setPosition(centre);
        circle->addChild(ring);
    }
    // Without this picture countdownRing stays null, so callers of getCountdownRing() must check
    // it.
    if (engine::Sprite* fill = engine::Sprite::create("free_gift/continue_ring_2.png")) {
        countdownRing = engine::ProgressTimer::create(fill);
        countdownRing->setType(engine::ProgressTimer::Type::RADIAL);
        countdownRing->setReverseDirection(true);
        countdownRing->setPercentage(100);
        scaleToWidth(countdownRing, 0.9f * c.width);
        countdownRing->setPosition(centre);
        circle->addChild(countdownRing);
        countdownRing->runAction(engine::Sequence::create(engine::ProgressFromTo::create(kCountdown, 100, 0),
                                                          engine::CallFunc::create([this] { progress_animation_did_finish(); })));
    }
    if (engine::Sprite* picture = engine::Sprite::create(Pinata::get_pinata_texture_path(offeredPinata))) {
        scaleToWidth(picture, 0.75f * c.width);
        picture->setPosition(centre);
        circle->addChild(picture);
        picture->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::EaseInOut::create(engine::RotateTo::create(0.4f, -5), 2.2f),
            engine::EaseInOut::create(engine::RotateTo::create(0.4f, 5), 2.2f))));
    }

    engine::Label* title = engine::Label::createWithTTF("GET ONE MORE?", game_fonts::kBold, 0.04f * H);
    title->setTextColor(kTitle);
    title->setAnchorPoint({0.5f, 0.5f});
    // The title is a child of the layer, not of the container, so it is placed from the layer's
    // centre, though its offset still uses the container's height.
    title->setPosition(getContentSize().width / 2, getContentSize().height / 2 + 0.2f * H);
    addChild(title, 2);

    float delay = 0;
    for (engine::Node* n : {static_cast<engine::Node*>(circle), static_cast<engine::Node*>(continueButton),
                            static_cast<engine::Node*>(noThanksButton)}) {
        // The fitted scale is saved before it is zeroed, because it is the target the entrance
        // grows back to. The starts are 0, 0.05 and 0.1 s, so the last node settles after 0.6 s.
        const float scale = n->getScale();
        n->setScale(0);
        n->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                              engine::EaseElasticOut::create(engine::ScaleTo::create(0.5f, scale), 1.4f)));
        delay += 0.05f;
    }
}

void FreeGiftContinue::progress_animation_did_finish() {
    // Calling an empty std::function throws, and an owner need not have set one.
    if (timeFinished) timeFinished();
}
