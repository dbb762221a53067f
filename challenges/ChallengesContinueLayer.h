#pragma once
// The second chance of a challenge run that has used its last ball: watch a rewarded video (the
// family's continue button), spend an extra life, or decline with "NO THANKS", which turns up
// after 1.0 s. A title ("CONTINUE?", or "NO BALLS LEFT" for the families that play with three
// balls), the ring and the ball picture wear the family's colour.
//
// The screen decides nothing and never closes itself: the game scene sets the family, adds it
// (z-order 150), calls prepare(), wires the three buttons and timeFinishedCallback, and on any
// answer calls stop_sound() and removes it.
//
// The ring's 8 s countdown is made but not run: the ring stays full and the offer waits for the
// player. start_countdown() runs it, after which the time-finished call-back fires once.
#include <functional>

#include "challenges/ChallengeTypes.h"
#include "scene/GameLayer.h"

namespace engine {
class Action;
class Label;
class ProgressTimer;
class Sprite;
}  // namespace engine

class ChallengesContinueLayer : public GameLayer {
public:
    static constexpr float kNoThanksDelay = 1.0f;
    static constexpr float kCountdownSeconds = 8.0f;
    static constexpr uint8_t kBackgroundOpacity = 229;

    ~ChallengesContinueLayer() override;
    // prepare() builds and animates the screen; these do nothing.
    void animateOnEnter() override {}
    void animateOnExit(std::function<void()> done) override {}

    // Builds and animates the whole screen; once (a second call does nothing).
    void prepare();
    // Runs the time-finished call-back when set.
    void progress_animation_did_finish();
    void stop_sound();
    // Runs the ring's countdown; nothing in the game calls it.
    void start_countdown();

    void setChallengeType(CHALLENGE_TYPE type) { challengeType = type; }
    CHALLENGE_TYPE getChallengeType() const { return challengeType; }
    std::function<void()> timeFinishedCallback;

    // The owner sets their clicks.
    ZQButton* getVideoButton() const { return videoButton; }
    ZQButton* getNoThanksButton() const { return noThanksButton; }
    ZQButton* getExtraLifeButton() const { return extraLifeButton; }
    engine::ProgressTimer* getRingTimer() const { return ringTimer; }
    engine::Sprite* getRingFrame() const { return ringFrame; }
    engine::Sprite* getBallPicture() const { return ballPicture; }
    engine::Label* getTitle() const { return title; }
    unsigned getSoundId() const { return soundId; }

private:
    void buildRing(float W, float H);
    void showNoThanks();

    ZQButton* videoButton = nullptr;
    ZQButton* noThanksButton = nullptr;
    ZQButton* extraLifeButton = nullptr;
    CHALLENGE_TYPE challengeType = static_cast<CHALLENGE_TYPE>(-1);
    engine::ProgressTimer* ringTimer = nullptr;
    engine::Sprite* ringFrame = nullptr;
    engine::Sprite* ballPicture = nullptr;
    engine::Label* title = nullptr;
    engine::Action* countdown = nullptr;  // retained until it runs or the screen goes
    // The effect stop_sound() stops. Nothing sets it; 0 means none and is never stopped.
    unsigned soundId = 0;
};
