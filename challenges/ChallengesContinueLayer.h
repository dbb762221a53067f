#pragma once
// The second chance of a challenge run that has used its last ball: watch a rewarded video (the
// family's continue button), spend an extra life, or decline with "NO THANKS", which turns up
// after 1.0 s. A title ("CONTINUE?", or "NO BALLS LEFT" for the families that play with three
// balls), the ring and the ball picture wear the family's colour.
//
// The screen decides nothing and never closes itself: the game scene sets the family, adds it
// (z-order 150), calls prepare(), wires the three buttons and timeFinishedCallback, and on any
// answer calls stop_sound() and removes it.
#include "challenges/ChallengeTypes.h"
#include "screens/ContinueOfferBase.h"

namespace engine {
class Label;
}  // namespace engine

class ChallengesContinueLayer : public ContinueOfferBase {
public:
    static constexpr float kNoThanksDelay = 1.0f;

    // Builds and animates the whole screen; once (a second call does nothing).
    void prepare();

    void setChallengeType(CHALLENGE_TYPE type) { challengeType = type; }
    CHALLENGE_TYPE getChallengeType() const { return challengeType; }

    ZQButton* getVideoButton() const { return videoButton; }
    engine::Sprite* getRingFrame() const { return ring; }
    engine::Sprite* getBallPicture() const { return ball; }
    engine::Label* getTitle() const { return title; }

private:
    void addTitle(bool threeBalls, bool night);

    CHALLENGE_TYPE challengeType = static_cast<CHALLENGE_TYPE>(-1);
    engine::Label* title = nullptr;
};
