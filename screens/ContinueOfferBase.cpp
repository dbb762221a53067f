/*
 * Supplies the steps from which a derived prepare() builds the offer, each storing pointers that
 * later steps use: add_ball() needs the ring, enter() the ring and the buttons. A missing picture
 * leaves its pointer null and most steps then skip that part. After building, a delayed action on
 * the screen brings in "NO THANKS". The countdown is kept aside with its own reference until
 * start_countdown() hands it to the ring's timer, and its end reaches the owner through
 * timeFinishedCallback.
 */
#include "screens/ContinueOfferBase.h"

#include "app/AdManager.h"
#include "app/Game.h"
#include "app/GameFonts.h"
#include "engine/core/Actions.h"
#include "engine/core/Easing.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/services/AudioEngine.h"
#include "screens/PopInEntrance.h"
#include "screens/PopupLayout.h"
#include "widgets/ZQButton.h"

namespace {
constexpr const char* kRingFrame = "continue/continue_circle.png";
constexpr const char* kExtraLifePicture = "continue/continue_use_extra_life.png";
constexpr float kNoThanksGrowSeconds = 0.4f;
constexpr float kNoThanksGrowPeriod = 0.6f;
constexpr float kEntranceDuration = 0.5f;
constexpr float kEntrancePeriod = 1.4f;
constexpr float kEntranceStep = 0.05f;
constexpr float kBallRockSeconds = 0.4f;
constexpr float kBallRockRate = 2.2f;

// `child` at the centre of `parent`, scaled to `fraction` of its width; a missing child is skipped.
template <typename T>
T* addCentred(engine::Sprite* parent, T* child, float fraction) {
    if (!parent || !child) return nullptr;
    // The content size is the parent's own, unscaled size, and children share the parent's scale.
    // With a container 1000 wide the ring shows 415 wide, so a child at 0.9 shows about 373 wide.
    const engine::Size size = parent->getContentSize();
    popup_layout::scale_to_width(child, fraction * size.width);
    child->setPosition(0.5f * size.width, 0.5f * size.height);
    parent->addChild(child);
    return child;
}

// Lets a null sprite through, so a failed create() can be nested straight into addCentred(), which
// skips it.
engine::Sprite* tinted(engine::Sprite* sprite, engine::Color3B colour) {
    if (sprite) sprite->setColor(colour);
    return sprite;
}
}  // namespace

ContinueOfferBase::~ContinueOfferBase() {
    // Balances the retain in add_ring() when the countdown never ran; start_countdown() clears the
    // field, so the reference is not given back twice.
    if (countdown) countdown->release();
}

bool ContinueOfferBase::begin() {
    if (built) return false;
    built = true;
    popup_layout::background(this, kBackgroundOpacity);
    return true;
}

void ContinueOfferBase::add_buttons(const std::string& videoPicture, uint8_t grey, float delay) {
    engine::Sprite* c = getContainer();
    const float W = c->getContentSize().width, H = c->getContentSize().height;

    videoButton = popup_layout::add_button(c, videoPicture, 0.5f * W, {0.5f * W, 0.32f * H});
    // Read once while building: a video that becomes ready later does not reveal the button here.
    if (videoButton) videoButton->setVisible(AdManager::getInstance()->is_available_VideoAd());

    extraLifeButton = popup_layout::add_button(c, kExtraLifePicture, 0.5f * W, {0.5f * W, 0.22f * H});
    if (extraLifeButton) extraLifeButton->setVisible(Game::getExtraLives() >= 1);

    noThanksButton = ZQButton::createWithTTF({0.5f * W, 0.0275f * H}, kNoThanksText, game_fonts::kBold, 0.0275f * H);
    if (noThanksButton) {
        noThanksButton->setPosition(0.5f * W, 0.125f * H);
        c->addChild(noThanksButton);
        if (engine::Label* label = noThanksButton->getLabel()) label->setColor({grey, grey, grey});
        noThanksButton->setTouchAreaScale(2.0f);
        noThanksButton->setScale(0.0f);
        noThanksButton->setActive(false);
    }
    // The wait runs on the screen, which is also what the lambda captures, and not on the button
    // it will reveal.
    runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                       engine::CallFunc::create([this] { showNoThanks(); })));
}

void ContinueOfferBase::add_ring(const RingLook& look) {
    engine::Sprite* c = getContainer();
    const float W = c->getContentSize().width, H = c->getContentSize().height;
    ring = engine::Sprite::create(kRingFrame);
    if (!ring) return;
    popup_layout::scale_to_width(ring, 0.415f * W);
    ring->setPosition(0.5f * W, 0.5f * H);
    c->addChild(ring);

    // Track first, fill second: both take 0.9 of the ring's width, so the fill covers the track
    // and uncovers it as the percentage falls.
    addCentred(ring, tinted(engine::Sprite::create(look.track), look.trackColour), 0.9f);
    ringTimer = engine::ProgressTimer::create(tinted(engine::Sprite::create(look.fill), look.fillColour));
    if (ringTimer) {
        ringTimer->setType(engine::ProgressTimer::Type::RADIAL);
        ringTimer->setReverseDirection(true);
        ringTimer->setPercentage(100.0f);
        addCentred(ring, ringTimer, 0.9f);
    }
    // Falls evenly by 12.5 percent a second, so the ring stands at 75 after 2 s; the call-back
    // follows in the same sequence once it reaches 0.
    countdown = engine::Sequence::create(engine::ProgressFromTo::create(kCountdownSeconds, 100.0f, 0.0f),
                                         engine::CallFunc::create([this] { progress_animation_did_finish(); }));
    // No node runs the sequence yet, so this reference keeps it alive until start_countdown() or
    // the destructor gives it back.
    if (countdown) countdown->retain();
}

void ContinueOfferBase::add_ball(const std::string& picture, engine::Color3B colour) {
    ball = addCentred(ring, tinted(engine::Sprite::create(picture), colour), 0.6f);
    if (!ball) return;
    // RotateTo takes absolute angles: after the first swing from upright to -25 degrees, the ball
    // rocks between -25 and -15, one full cycle every 0.8 s, and never returns to upright.
    ball->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::EaseInOut::create(engine::RotateTo::create(kBallRockSeconds, -25.0f), kBallRockRate),
        engine::EaseInOut::create(engine::RotateTo::create(kBallRockSeconds, -15.0f), kBallRockRate))));
}

void ContinueOfferBase::enter() {
    // The extra-life button is not in the list and takes no part in the entrance.
    pop_in::entrance({ring, videoButton, noThanksButton}, kEntranceDuration, kEntrancePeriod, kEntranceStep);
}

void ContinueOfferBase::showNoThanks() {
    if (!noThanksButton) return;
    // Scale 1 is the full size here because the text button is created at its final size, unlike
    // the picture buttons. It accepts taps as soon as the growth starts, not when it ends.
    noThanksButton->runAction(
        engine::EaseElasticOut::create(engine::ScaleTo::create(kNoThanksGrowSeconds, 1.0f), kNoThanksGrowPeriod));
    noThanksButton->setActive(true);
}

void ContinueOfferBase::start_countdown() {
    // Also ends a second call, as the first one cleared the countdown. Without a ring picture
    // neither pointer was ever set, so nothing runs and the call-back does not fire.
    if (!ringTimer || !countdown) return;
    engine::Action* action = countdown;
    countdown = nullptr;  // runs once; the timer now holds it
    ringTimer->runAction(action);
    // Only after runAction(), when the timer holds its own reference; released earlier, the action
    // could be destroyed before it is handed over.
    action->release();
}

void ContinueOfferBase::progress_animation_did_finish() {
    // A copy runs: the owner's handler removes the screen.
    if (auto finished = timeFinishedCallback) finished();
}

void ContinueOfferBase::stop_sound() {
    if (soundId != 0) engine::AudioEngine::getInstance().stopEffect(soundId);
}
