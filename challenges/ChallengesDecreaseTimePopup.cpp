/*
 * Builds a card with a title, a clock row, a close button and a video button, and keeps its time
 * and video button up to date on request. animateOnEnter() makes the parts, and the refresh
 * methods skip a part that does not exist yet. The cooldown itself lives in the stored world-clock
 * timer, so each refresh asks for its state again, and closeCallback is the one way out for both
 * the close button and an ended cooldown.
 */
#include "challenges/ChallengesDecreaseTimePopup.h"

#include "app/AdManager.h"
#include "app/GameFonts.h"
#include "challenges/Challenges.h"
#include "engine/core/Actions.h"
#include "engine/core/Easing.h"
#include "engine/render/Create.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "screens/PopupLayout.h"
#include "widgets/ZQButton.h"
#include "zq/ZQWorldTime.h"

namespace {

const engine::Color3B kGrey{124, 124, 124};

// The position is given in fractions of the card: {0.5, 0.61} on a 400 by 500 card is (200, 305).
engine::Label* greyLabel(engine::Node* card, const char* text, float size, engine::Vec2 at) {
    engine::Label* label = engine::Label::createWithTTF(text, game_fonts::kBold, size);
    label->setAlignment(engine::TextHAlignment::CENTER);
    label->setColor(kGrey);
    const engine::Size p = card->getContentSize();
    label->setPosition(at.x * p.width, at.y * p.height);
    card->addChild(label, 2);
    return label;
}

}  // namespace

ChallengesDecreaseTimePopup* ChallengesDecreaseTimePopup::create() {
    return engine::createOrNull<ChallengesDecreaseTimePopup>([](ChallengesDecreaseTimePopup& p) { return p.init(); });
}

ChallengesDecreaseTimePopup::~ChallengesDecreaseTimePopup() = default;

void ChallengesDecreaseTimePopup::animateOnEnter() {
    // The card doubles as the sign that the popup is built, so a second call adds nothing.
    if (card) return;
    card = popup_layout::add_card(this, "Challenges/timer_popup.png");
    popup_layout::scale_to_width(card, 0.75f * getContainer()->getContentSize().width);
    const engine::Size p = card->getContentSize();
    titleText = greyLabel(card, "NEXT CHALLENGE", 0.085f * p.height, {0.5f, 0.88f});
    clock = engine::Sprite::create("Challenges/clock.png");
    popup_layout::scale_to_width(clock, 0.18f * p.width);
    clock->setPosition(0.5f * p.width, 0.61f * p.height);
    card->addChild(clock);
    timeLabel = greyLabel(card, "00:00", 0.15f * p.height, {0.5f, 0.61f});
    layOutClockRow();

    closeButton = popup_layout::add_button(card, "missionballs/button_exit_gray.png", 0.135f * p.width,
                                           {0.965f * p.width, 0.985f * p.height}, 2.0f);
    if (closeButton) {
        closeButton->setLocalZOrder(5);
        // The callback is looked up at the tap, so the owner may set it after the popup is built.
        closeButton->setVoidTouchDownCallback([this] {
            if (closeCallback) closeCallback();
        });
    }
    videoButton = popup_layout::add_button(card, kVideoPicture, 0.5f * p.width, {0.5f * p.width, 0.25f * p.height});
    button_check();
    update_timer();
    popup_layout::grow_in(card, getBg());
}

// The clock and the time stand as one row centred on the card.
void ChallengesDecreaseTimePopup::layOutClockRow() {
    const float pw = card->getContentSize().width;
    clock->setAnchorPoint({0, 0.5f});
    timeLabel->setAnchorPoint({0, 0.5f});
    const float c = clock->getBoundingBox().size.width;
    const float t = timeLabel->getBoundingBox().size.width;
    // The gap is 0.28 of the clock's height. With a 60 by 60 clock, a time 100 wide and a card 400
    // wide, half is 88.4: the clock starts at 111.6 and the time at 188.4, 16.8 after the clock's
    // end. The row is measured once, on "00:00"; later texts keep the same left edge.
    const float half = 0.5f * (t + c + 0.28f * clock->getBoundingBox().size.height);
    clock->setPositionX(0.5f * pw - half);
    timeLabel->setPositionX(0.5f * pw + half - t);
}

void ChallengesDecreaseTimePopup::button_check() {
    if (!videoButton) return;
    // Availability is asked at each call and not by update_timer(), so the owner has to call this
    // again when it may have changed.
    const bool available = AdManager::getInstance()->is_available_VideoAd();
    videoButton->getContentSprite()->setTexture(available ? kVideoPicture : kNoVideoPicture);
    videoButton->setActive(available);
}

void ChallengesDecreaseTimePopup::update_timer() {
    const int length = Challenges::get_challenges_timer_duration();
    // Every state other than running counts as the end here, and without a closeCallback nothing
    // happens then.
    if (ZQWorldTime::get_timer_state(Challenges::kChallengesTimerKey, length) == TIMER_STATE_RUNNING) {
        if (timeLabel) timeLabel->setString(ZQWorldTime::get_time_left_str(Challenges::kChallengesTimerKey, length));
    } else if (closeCallback) {
        closeCallback();
    }
}

void ChallengesDecreaseTimePopup::after_video_watched() {
    if (timeLabel) {
        auto tint = [](uint8_t g) { return engine::EaseInOut::create(engine::TintTo::create(0.15f, {g, g, g}), 2.0f); };
        // Three rounds of 0.3 s, ending on 124, the label's usual grey.
        timeLabel->runAction(engine::Repeat::create(engine::Sequence::create(tint(220), tint(124)), 3));
    }
    // Comes last because it may run closeCallback, and nothing here touches the popup after that.
    update_timer();
}
