#pragma once
// The second-chance offer after a missed throw in the endless mode: watch a rewarded video, spend
// an extra life, or decline with "NO THANKS" (which only turns up after 1.5 s). The screen decides
// nothing: the game scene adds it, calls prepare(), wires the three buttons and the time-finished
// call-back, calls stop_sound() and removes it whatever the answer.
//
// The 8 s countdown of the ring is made but not run: the ring stays full and the offer waits for
// the player. start_countdown() runs it, after which the time-finished call-back fires once.
#include <functional>

#include "scene/GameLayer.h"

namespace engine {
class Action;
class ProgressTimer;
}  // namespace engine

class ContinueLayer : public GameLayer {
public:
    static constexpr float kNoThanksDelay = 1.5f;
    static constexpr float kCountdownSeconds = 8.0f;
    static constexpr const char* kNoThanksText = "NO THANKS";

    ~ContinueLayer() override;
    void animateOnEnter() override {}
    void animateOnExit(std::function<void()> done) override {}

    void prepare();
    void progress_animation_did_finish();
    void stop_sound();
    // Runs the ring's countdown; nothing in the game calls it.
    void start_countdown();

    std::function<void()> timeFinishedCallback;

    ZQButton* getContinueButton() const { return continueButton; }
    ZQButton* getNoThanksButton() const { return noThanksButton; }
    ZQButton* getExtraLifeButton() const { return extraLifeButton; }
    engine::ProgressTimer* getRingTimer() const { return ringTimer; }
    engine::Sprite* getRing() const { return ring; }
    engine::Sprite* getBall() const { return ball; }
    unsigned getSoundId() const { return soundId; }

private:
    void buildRing(float W, float H);
    void showNoThanks();

    ZQButton* continueButton = nullptr;
    ZQButton* noThanksButton = nullptr;
    ZQButton* extraLifeButton = nullptr;
    engine::ProgressTimer* ringTimer = nullptr;
    engine::Sprite* ring = nullptr;
    engine::Sprite* ball = nullptr;
    engine::Action* countdown = nullptr;  // retained until the screen goes
    // The effect stop_sound() stops. Nothing sets it; 0 means none and is never stopped.
    unsigned soundId = 0;
};
