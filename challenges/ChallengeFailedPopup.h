#pragma once
// The card of a challenge run that ended without success (out of balls, out of time, or the
// finish reached short of the goal): "CHALLENGE n FAILED", the reason in the family's terms, and
// give up or restart. No close button; it stays until one of the scene's handlers replaces the
// scene.
//
// The game scene adds it (z-order 321), sets the family, calls animateOnEnter with the run, then
// sets the two buttons' clicks. Main thread only.
#include <functional>

#include "challenges/ChallengeRunPopup.h"

class ChallengeFailedPopup : public ChallengeRunPopup {
public:
    static constexpr float kCardDelay = 0.3f;

    ~ChallengeFailedPopup() override;

    // Builds the card and grows it in; once per popup (a second call does nothing).
    using GameLayer::animateOnEnter;
    void animateOnEnter(CHALLENGE_POPUPS_PARAMS run);
    // Does nothing; `done` is never run.
    void animateOnExit(std::function<void()> done) override {}
};
