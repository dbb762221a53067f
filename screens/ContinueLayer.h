#pragma once
// The second-chance offer after a missed throw in the endless mode: watch a rewarded video, spend
// an extra life, or decline with "NO THANKS" (which only turns up after 1.5 s). The screen decides
// nothing: the game scene adds it, calls prepare(), wires the three buttons and the time-finished
// call-back, calls stop_sound() and removes it whatever the answer.
#include "screens/ContinueOfferBase.h"

class ContinueLayer : public ContinueOfferBase {
public:
    static constexpr float kNoThanksDelay = 1.5f;

    // Builds and animates the whole screen; once (a second call does nothing).
    void prepare();

    ZQButton* getContinueButton() const { return videoButton; }
    engine::Sprite* getRing() const { return ring; }
    engine::Sprite* getBall() const { return ball; }
};
