#include "screens/ContinueLayer.h"

#include "app/AdManager.h"
#include "app/Game.h"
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
constexpr uint8_t kBgOpacity = 229;
constexpr const char* kFont = "fonts/Triomphe-Bold-autoinstr.ttf";
constexpr float kEntranceDuration = 0.5f;
constexpr float kEntrancePeriod = 1.4f;
constexpr float kEntranceStep = 0.05f;
constexpr float kBallRockSeconds = 0.4f;
constexpr float kBallRockRate = 2.2f;

// A sprite at the centre of `parent`, scaled to `fraction` of its width.
engine::Sprite* addCentred(engine::Sprite* parent, engine::Node* child, float fraction) {
    if (!child) return nullptr;
    const engine::Size size = parent->getContentSize();
    popup_layout::scale_to_width(child, fraction * size.width);
    child->setPosition(0.5f * size.width, 0.5f * size.height);
    parent->addChild(child);
    return dynamic_cast<engine::Sprite*>(child);
}
}  // namespace

ContinueLayer::~ContinueLayer() {
    if (countdown) countdown->release();
}

void ContinueLayer::prepare() {
    engine::Sprite* bg = getBg();
    bg->setOpacity(kBgOpacity);
    bg->setColor({222, 222, 222});
    refresh_dark_mode_bg_colorsprite();

    engine::Sprite* c = getContainer();
    const float W = c->getContentSize().width, H = c->getContentSize().height;

    continueButton = popup_layout::add_button(c, "continue/continue.png", 0.5f * W, {0.5f * W, 0.32f * H});
    if (continueButton) continueButton->setVisible(AdManager::getInstance()->is_available_VideoAd());

    extraLifeButton =
        popup_layout::add_button(c, "continue/continue_use_extra_life.png", 0.5f * W, {0.5f * W, 0.22f * H});
    if (extraLifeButton) extraLifeButton->setVisible(Game::getExtraLives() >= 1);

    noThanksButton = ZQButton::createWithTTF({0.5f * W, 0.0275f * H}, kNoThanksText, kFont, 0.0275f * H);
    if (noThanksButton) {
        noThanksButton->setPosition(0.5f * W, 0.125f * H);
        c->addChild(noThanksButton);
        if (engine::Label* label = noThanksButton->getLabel()) label->setColor({93, 93, 93});
        noThanksButton->setTouchAreaScale(2.0f);
        noThanksButton->setScale(0.0f);
        noThanksButton->setActive(false);
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(kNoThanksDelay),
                                       engine::CallFunc::create([this] { showNoThanks(); })));

    buildRing(W, H);
    pop_in::entrance({ring, continueButton, noThanksButton}, kEntranceDuration, kEntrancePeriod, kEntranceStep);
}

void ContinueLayer::buildRing(float W, float H) {
    ring = engine::Sprite::create("continue/continue_circle.png");
    if (!ring) return;
    popup_layout::scale_to_width(ring, 0.415f * W);
    ring->setPosition(0.5f * W, 0.5f * H);
    getContainer()->addChild(ring);

    addCentred(ring, engine::Sprite::create("continue/continue_ring_1.png"), 0.9f);
    ringTimer = engine::ProgressTimer::create(engine::Sprite::create("continue/continue_ring_2.png"));
    if (ringTimer) {
        ringTimer->setType(engine::ProgressTimer::Type::RADIAL);
        ringTimer->setReverseDirection(true);
        ringTimer->setPercentage(100.0f);
        addCentred(ring, ringTimer, 0.9f);
    }
    countdown = engine::Sequence::create(engine::ProgressFromTo::create(kCountdownSeconds, 100.0f, 0.0f),
                                         engine::CallFunc::create([this] { progress_animation_did_finish(); }));
    if (countdown) countdown->retain();

    ball = addCentred(ring, engine::Sprite::create("continue/con tinue_ball.png"), 0.6f);
    if (ball)
        ball->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::EaseInOut::create(engine::RotateTo::create(kBallRockSeconds, -25.0f), kBallRockRate),
            engine::EaseInOut::create(engine::RotateTo::create(kBallRockSeconds, -15.0f), kBallRockRate))));
}

void ContinueLayer::showNoThanks() {
    if (!noThanksButton) return;
    noThanksButton->runAction(engine::EaseElasticOut::create(engine::ScaleTo::create(0.4f, 1.0f), 0.6f));
    noThanksButton->setActive(true);
}

void ContinueLayer::start_countdown() {
    if (!ringTimer || !countdown) return;
    engine::Action* action = countdown;
    countdown = nullptr;  // runs once; the timer now holds it
    ringTimer->runAction(action);
    action->release();
}

void ContinueLayer::progress_animation_did_finish() {
    if (timeFinishedCallback) timeFinishedCallback();
}

void ContinueLayer::stop_sound() {
    if (soundId != 0) engine::AudioEngine::getInstance().stopEffect(soundId);
}
