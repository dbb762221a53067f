/*
 * Draws a button whose look is chosen by setState(), which swaps the background picture and adds,
 * moves or removes two labels. The parts are made by their getters on first use and hang on the
 * content sprite, laid out in fractions of its size. A look that has no use for a label removes
 * it, and the getter makes a new one when it is wanted again. The cooldown is not followed here:
 * the state comes from the caller, and the scheduled refresh does no work.
 */
#include "challenges/ChallengesButton.h"

#include <cstdio>

#include "app/GameFonts.h"
#include "challenges/Challenges.h"
#include "engine/core/Actions.h"
#include "engine/core/Easing.h"
#include "engine/render/Create.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "screens/PopupLayout.h"

namespace {

constexpr const char* kRefreshKey = "challenges_button_refresh";

}  // namespace

ChallengesButton* ChallengesButton::create(const engine::Size& size) {
    return engine::createOrNull<ChallengesButton>([&](ChallengesButton& b) {
        if (!b.engine::Sprite::init()) return false;
        b.setContentSize(size);
        b.setOpacity(0);
        engine::Sprite* content = b.getContentSprite();
        content->setOpacity(0);
        // The content sprite takes the button's full size without a picture of its own, since the
        // parts are placed in fractions of that size.
        content->setTextureRect({0, 0, size.width, size.height});
        content->setPosition(0.5f * size.width, 0.5f * size.height);
        if (!b.isRefreshScheduled()) b.schedule([&b](float dt) { b.refresh(dt); }, 1.0f, kRefreshKey);
        return true;
    });
}

ChallengesButton::~ChallengesButton() = default;

bool ChallengesButton::isRefreshScheduled() const { return isScheduled(kRefreshKey); }

void ChallengesButton::onExit() {
    ZQButton::onExit();
    if (isRefreshScheduled()) unschedule(kRefreshKey);
}

engine::Label* ChallengesButton::label(const char* text, float size) {
    engine::Label* l = engine::Label::createWithTTF(text, game_fonts::kBold, size);
    l->setAlignment(engine::TextHAlignment::CENTER);
    l->setColor({255, 255, 255});
    getContentSprite()->addChild(l, 2);
    return l;
}

// Takes the field by reference and nulls it, so that no pointer to the removed label is left and
// its getter knows to build another.
void ChallengesButton::forget(engine::Label*& l) {
    if (l) l->removeFromParentAndCleanup(true);
    l = nullptr;
}

engine::Sprite* ChallengesButton::getBg() {
    if (!bg_) {
        const engine::Size s = getContentSprite()->getContentSize();
        bg_ = engine::Sprite::create(kActivePicture);
        popup_layout::scale_to_width(bg_, s.width);
        bg_->setPosition(0.5f * s.width, 0.5f * s.height);
        getContentSprite()->addChild(bg_, 1);
    }
    return bg_;
}

engine::Label* ChallengesButton::get_new_challenge_label() {
    if (!newChallengeLabel_) newChallengeLabel_ = label("CHALLENGE 1", 0.2f * getContentSize().height);
    return newChallengeLabel_;
}

engine::Label* ChallengesButton::getTimeLabel() {
    if (!timeLabel_) timeLabel_ = label("00:00", 0.235f * getContentSize().height);
    return timeLabel_;
}

void ChallengesButton::setState(CHALLENGES_BUTTON_STATE value, bool, bool) {
    state = value;
    // An unknown value is stored but leaves the look as it was.
    if (value < CHALLENGES_BUTTON_STATE_ACTIVE || value > CHALLENGES_BUTTON_STATE_NOTHING_LEFT) return;
    const engine::Size s = getContentSprite()->getContentSize();
    // getBg() makes the picture if need be, so bg_ can be used directly below. Its opacity is
    // carried over the change of texture.
    const uint8_t opacity = getBg()->getOpacity();
    bg_->setTexture(value == CHALLENGES_BUTTON_STATE_ACTIVE ? kActivePicture : kInactivePicture);
    bg_->setOpacity(opacity);
    char text[32];
    // The number is one more than the cooldowns started so far: after 3 of them the text is
    // "CHALLENGE 4".
    std::snprintf(text, sizeof text, "CHALLENGE %i", Challenges::get_challenges_index() + 1);
    switch (value) {
    case CHALLENGES_BUTTON_STATE_ACTIVE:
        get_new_challenge_label()->setPosition(0.6f * s.width, 0.52f * s.height);
        newChallengeLabel_->setString(text);
        forget(timeLabel_);
        break;
    case CHALLENGES_BUTTON_STATE_COOLDOWN:
        get_new_challenge_label()->setPosition(0.6f * s.width, 0.635f * s.height);
        newChallengeLabel_->setString(text);
        getTimeLabel()->setPosition(0.58f * s.width, 0.375f * s.height);
        break;
    case CHALLENGES_BUTTON_STATE_NOTHING_LEFT:
        forget(newChallengeLabel_);
        getTimeLabel()->setPosition(0.6f * s.width, 0.52f * s.height);
        timeLabel_->setString(kNothingLeftText);
        break;
    }
}

void ChallengesButton::hide(bool animated) {
    if (!animated) {
        setVisible(false);
        return;
    }
    const float w = getContentSprite()->getContentSize().width;
    // Moves left by the content's own width and leaves the button visible; the unanimated way
    // hides it in place.
    runAction(engine::EaseOut::create(engine::MoveBy::create(0.35f, {-w, 0}), 1.65f));
}

void ChallengesButton::animate_on_show() {
    // The resting x is read before the button jumps out to the left, because the delayed move
    // needs it as its target. The y is read when that move starts.
    const float x0 = getPositionX();
    setPositionX(-getBoundingBox().size.width);
    runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::CallFunc::create([this, x0] {
                                           runAction(engine::EaseElasticOut::create(
                                               engine::MoveTo::create(0.75f, {x0, getPositionY()}), 0.75f));
                                       })));
}
