#include "challenges/ChallengesContinueLayer.h"

#include "app/AdManager.h"
#include "app/Game.h"
#include "app/Settings.h"
#include "challenges/ChallengeCard.h"
#include "challenges/Challenges.h"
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
constexpr const char* kRingPicture = "Challenges/continue_ring.png";
constexpr float kEntranceDuration = 0.5f;
constexpr float kEntrancePeriod = 1.4f;
constexpr float kEntranceStep = 0.05f;
constexpr float kBallRockSeconds = 0.4f;
constexpr float kBallRockRate = 2.2f;

// The families that play with three balls say there are none left; the others offer to go on.
bool playsThreeBalls(CHALLENGE_TYPE type) {
    switch (type) {
        case CHALLENGE_TIME:
        case CHALLENGE_SCORE:
        case CHALLENGE_BOUNCE:
        case CHALLENGE_FORTUNE: return false;
        default: return true;
    }
}

uint8_t grey(bool night, uint8_t byNight, uint8_t byDay) { return night ? byNight : byDay; }

}  // namespace

ChallengesContinueLayer::~ChallengesContinueLayer() {
    if (countdown) countdown->release();
}

void ChallengesContinueLayer::prepare() {
    if (ringFrame) return;
    popup_layout::background(this, kBackgroundOpacity);
    const bool night = Settings::getStateOn(SETTINGS_NIGHT_MODE);
    engine::Sprite* c = getContainer();
    const float W = c->getContentSize().width, H = c->getContentSize().height;

    videoButton = popup_layout::add_button(c, Challenges::get_challenge_continue_button(challengeType), 0.5f * W,
                                           {0.5f * W, 0.32f * H});
    if (videoButton) videoButton->setVisible(AdManager::getInstance()->is_available_VideoAd());

    extraLifeButton =
        popup_layout::add_button(c, "continue/continue_use_extra_life.png", 0.5f * W, {0.5f * W, 0.22f * H});
    if (extraLifeButton) extraLifeButton->setVisible(Game::getExtraLives() >= 1);

    noThanksButton = ZQButton::createWithTTF({0.5f * W, 0.0275f * H}, "NO THANKS", challenge_card::kFont, 0.0275f * H);
    if (noThanksButton) {
        noThanksButton->setPosition(0.5f * W, 0.125f * H);
        c->addChild(noThanksButton);
        const uint8_t g = grey(night, 150, 93);
        if (engine::Label* label = noThanksButton->getLabel()) label->setColor({g, g, g});
        noThanksButton->setTouchAreaScale(2.0f);
        noThanksButton->setScale(0.0f);
        noThanksButton->setActive(false);
    }
    challenge_card::after(this, kNoThanksDelay, [this] { showNoThanks(); });

    buildRing(W, H);

    const bool threeBalls = playsThreeBalls(challengeType);
    title = engine::Label::createWithTTF(threeBalls ? "NO BALLS LEFT" : "CONTINUE?", challenge_card::kFont, 0.04f * H);
    title->setAlignment(engine::TextHAlignment::CENTER);
    const uint8_t g = grey(night, 170, 111);
    title->setColor({g, g, g});
    const engine::Size screen = getContentSize();
    title->setPosition(0.5f * screen.width, 0.5f * screen.height + 0.2f * H);
    addChild(title);

    ballPicture = challenge_card::add_picture(
        ringFrame, threeBalls ? "Challenges/popups/3_balls.png" : "Challenges/popups/ball.png", 0.6f, {0.5f, 0.5f});
    ballPicture->setColor(Challenges::get_challenge_color(challengeType));
    ballPicture->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::EaseInOut::create(engine::RotateTo::create(kBallRockSeconds, -25.0f), kBallRockRate),
        engine::EaseInOut::create(engine::RotateTo::create(kBallRockSeconds, -15.0f), kBallRockRate))));

    pop_in::entrance({ringFrame, videoButton, noThanksButton}, kEntranceDuration, kEntrancePeriod, kEntranceStep);
}

void ChallengesContinueLayer::buildRing(float W, float H) {
    ringFrame = engine::Sprite::create("continue/continue_circle.png");
    popup_layout::scale_to_width(ringFrame, 0.415f * W);
    ringFrame->setPosition(0.5f * W, 0.5f * H);
    getContainer()->addChild(ringFrame);

    challenge_card::add_picture(ringFrame, kRingPicture, 0.9f, {0.5f, 0.5f})->setColor({107, 107, 107});
    engine::Sprite* fill = engine::Sprite::create(kRingPicture);
    fill->setColor(Challenges::get_challenge_color(challengeType));
    ringTimer = engine::ProgressTimer::create(fill);
    if (ringTimer) {
        ringTimer->setType(engine::ProgressTimer::Type::RADIAL);
        ringTimer->setReverseDirection(true);
        ringTimer->setPercentage(100.0f);
        const engine::Size frame = ringFrame->getContentSize();
        popup_layout::scale_to_width(ringTimer, 0.9f * frame.width);
        ringTimer->setPosition(0.5f * frame.width, 0.5f * frame.height);
        ringFrame->addChild(ringTimer);
    }
    countdown = engine::Sequence::create(engine::ProgressFromTo::create(kCountdownSeconds, 100.0f, 0.0f),
                                         engine::CallFunc::create([this] { progress_animation_did_finish(); }));
    if (countdown) countdown->retain();
}

void ChallengesContinueLayer::showNoThanks() {
    if (!noThanksButton) return;
    noThanksButton->runAction(engine::EaseElasticOut::create(engine::ScaleTo::create(0.4f, 1.0f), 0.6f));
    noThanksButton->setActive(true);
}

void ChallengesContinueLayer::start_countdown() {
    if (!ringTimer || !countdown) return;
    engine::Action* action = countdown;
    countdown = nullptr;  // runs once; the timer now holds it
    ringTimer->runAction(action);
    action->release();
}

void ChallengesContinueLayer::progress_animation_did_finish() {
    // A copy runs: the owner's handler removes the screen.
    if (auto finished = timeFinishedCallback) finished();
}

void ChallengesContinueLayer::stop_sound() {
    if (soundId != 0) engine::AudioEngine::getInstance().stopEffect(soundId);
}
