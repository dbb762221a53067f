#pragma once
// The pause card of a challenge run: "PAUSED", how far the run has got in the family's terms,
// and give up, restart and close (resume). It shows at once at full size and is the only
// challenge popup that animates out: the scene's close handler calls animateOnExit and resumes
// the run from its callback.
//
// The game scene adds it (z-order 999), sets the family, calls animateOnEnter with the run, then
// sets the three buttons' clicks. Main thread only.
#include <functional>

#include "challenges/ChallengeRunPopup.h"

class ChallengePause : public ChallengeRunPopup {
public:
    static constexpr uint8_t kBackgroundOpacity = 204;
    static constexpr float kFadeDuration = 0.175f;
    static constexpr float kCallbackDelay = 0.75f;
    static constexpr float kBackgroundDelay = 0.25f;

    ~ChallengePause() override;

    // Builds the card; once per popup (a second call does nothing).
    using GameLayer::animateOnEnter;
    void animateOnEnter(CHALLENGE_POPUPS_PARAMS run);
    // Fades the card out, its buttons dead at once, and runs `done` once 0.75 s later; the popup
    // stays in the scene. A second call while fading does nothing.
    void animateOnExit(std::function<void()> done) override;

    // The owner sets its click (resume).
    ZQButton* getCloseButton() const { return closeButton; }

private:
    ZQButton* closeButton = nullptr;
    bool exiting = false;
};
