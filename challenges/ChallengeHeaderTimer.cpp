/*
 * Keeps the time left as a whole number of hundredths and redraws two labels from it on every
 * scheduled tick. Starting or resuming schedules updateTime under one key, and pausing, stopping
 * or reaching zero removes it. The running, ended and blinking flags decide which of these calls
 * take effect and keep the blink and the end from happening twice in one run.
 */
#include "challenges/ChallengeHeaderTimer.h"

#include <cstdio>

#include "app/GameFonts.h"
#include "app/SoundDirector.h"
#include "engine/core/Actions.h"
#include "engine/core/Easing.h"
#include "engine/render/Create.h"
#include "engine/render/Label.h"

namespace {

constexpr const char* kCountdownKey = "challenge_countdown";
constexpr float kInterval = 0.01f;
constexpr int kBlinkFrom = 300;  // hundredths

// A static inside the function is built on first use, so it is ready whenever a caller reaches it.
ChallengeHeaderTimer::SoundPlayer& soundPlayer() {
    static ChallengeHeaderTimer::SoundPlayer player;
    return player;
}

void play(const std::string& name) {
    if (soundPlayer())
        soundPlayer()(name);
    else
        SoundDirector::getInstance()->playSound(name, false);
}

std::string twoDigits(int tens, int units) {
    char text[16];
    std::snprintf(text, sizeof text, "%d%d", tens, units);
    return text;
}

engine::Label* whiteLabel(const std::string& text, float size, float x) {
    engine::Label* label = engine::Label::createWithTTF(text, game_fonts::kBold, size);
    label->setColor(engine::Color3B::WHITE);
    label->setPosition(x, 0);
    return label;
}

}  // namespace

void ChallengeHeaderTimer::setSoundPlayer(SoundPlayer player) { soundPlayer() = std::move(player); }

ChallengeHeaderTimer* ChallengeHeaderTimer::create(const engine::Size& size) {
    return engine::createOrNull<ChallengeHeaderTimer>(
        [&](ChallengeHeaderTimer& timer) { return timer.initWithSize(size); });
}

ChallengeHeaderTimer::~ChallengeHeaderTimer() {
    unschedule(kCountdownKey);
    onEnd_ = nullptr;
}

bool ChallengeHeaderTimer::initWithSize(const engine::Size& size) {
    if (!init()) return false;
    const float h = size.height;
    seconds_ = whiteLabel("00", h, -0.8f * h);
    hundredths_ = whiteLabel("00", h, 0.8f * h);
    colon_ = whiteLabel(":", h, 0);
    addChild(seconds_);
    addChild(hundredths_);
    addChild(colon_);
    return true;
}

// Splits hundredths into digits: 1234 gives 12 and 34. From 100 seconds up the first label grows
// to three digits, as 12000 gives 120.
void ChallengeHeaderTimer::show(int r) {
    seconds_->setString(twoDigits(r / 1000, (r / 100) % 10));
    hundredths_->setString(twoDigits((r / 10) % 10, r % 10));
}

void ChallengeHeaderTimer::setTime(int seconds) {
    remaining_ = seconds * 100;
    seconds_->setString(twoDigits(seconds / 10, seconds % 10));
    hundredths_->setString("00");
}

void ChallengeHeaderTimer::scheduleCountdown() {
    schedule([this](float dt) { updateTime(dt); }, kInterval, kCountdownKey);
}

// Draws nothing itself; the labels keep their old text until the first tick.
void ChallengeHeaderTimer::startTimer(std::function<void()> callback, int seconds) {
    if (running_) return;
    ended_ = false;
    blinking_ = false;
    remaining_ = seconds * 100;
    onEnd_ = std::move(callback);
    scheduleCountdown();
    running_ = true;
}

// The fade lasts 1 second per cycle and the two sounds alternate every quarter second. The sounds
// run on this node and the fades on the labels, so pausing and resetting must reach both.
void ChallengeHeaderTimer::startBlink() {
    blinking_ = true;
    using namespace engine;
    for (Label* label : {seconds_, hundredths_, colon_}) {
        auto* blink = RepeatForever::create(Sequence::create(EaseIn::create(FadeTo::create(0.5f, 40), 1.5f),
                                                             EaseOut::create(FadeTo::create(0.5f, 255), 1.5f)));
        blink->setTag(BLINK_TAG);
        label->runAction(blink);
    }
    auto* ticks = RepeatForever::create(Sequence::create(CallFunc::create([] { play("timer_1"); }),
                                                         DelayTime::create(0.25f),
                                                         CallFunc::create([] { play("timer_2"); }),
                                                         DelayTime::create(0.25f)));
    ticks->setTag(TICK_TAG);
    runAction(ticks);
}

void ChallengeHeaderTimer::updateTime(float) {
    // The value is drawn before it is lowered, so 00:00 is shown on the tick that ends the run: 1
    // second takes 101 ticks, from 100 down to 0.
    const int c = remaining_;
    show(c);
    remaining_ = c - 1;
    if (c <= kBlinkFrom && !blinking_) startBlink();
    if (remaining_ < 0 && !ended_) {
        // Undoes the step to -1, so getRemaining reports 0 after the end.
        remaining_ = 0;
        ended_ = true;
        resetAnimation();
        if (onEnd_) onEnd_();
        unschedule(kCountdownKey);
        play("timer_buzz");
    }
}

// A fade can be cut anywhere between 40 and 255, so the opacity is put back by hand. The blinking
// flag stays set until the next startTimer.
void ChallengeHeaderTimer::resetAnimation() {
    stopActionByTag(TICK_TAG);
    for (engine::Label* label : {seconds_, hundredths_, colon_}) {
        label->stopActionByTag(BLINK_TAG);
        label->stopAllActions();
        label->setOpacity(255);
        label->setColor(engine::Color3B::WHITE);
    }
}

// Leaves the time left and the text as they were; only the flags, the effects and the schedule are
// cleared.
void ChallengeHeaderTimer::stopTimer() {
    resetAnimation();
    running_ = false;
    ended_ = false;
    unschedule(kCountdownKey);
}

// The running flag stays set and the time left is kept, which lets resumeTimer go on from the same
// hundredth.
void ChallengeHeaderTimer::pauseTimer() {
    unschedule(kCountdownKey);
    for (engine::Label* label : {seconds_, hundredths_, colon_}) label->pause();
    pause();
}

void ChallengeHeaderTimer::resumeTimer() {
    // Without this test, resuming a stopped timer would count on from the time it had left.
    if (!running_ || ended_) return;
    scheduleCountdown();
    for (engine::Label* label : {seconds_, hundredths_, colon_}) label->resume();
    resume();
}
