#pragma once
// The one-more offer after a pinata's burst: "GET ONE MORE?" over a rocking picture of the pinata
// on offer inside a ring that empties in 8 s, a video button and "NO THANKS". It claims every touch
// that begins on it. What its buttons and the ring's end do is the scene's: it wires them.
#include <functional>

#include "rewards/Pinata.h"
#include "scene/GameLayer.h"

namespace engine {
class ProgressTimer;
}
class ZQButton;

class FreeGiftContinue : public GameLayer {
public:
    static constexpr float kCountdown = 8.0f;
    static constexpr int kPulseActionTag = 10;

    static FreeGiftContinue* create();
    ~FreeGiftContinue() override = default;
    // The entrance runs from prepare(); the exit has no animation and never calls `done`.
    void animateOnEnter() override {}
    void animateOnExit(std::function<void()>) override {}

    // Picks the pinata on offer (any of the ten) and builds the popup.
    void prepare();
    // The ring ran out: tells the time-finished function, when one is set.
    void progress_animation_did_finish();

    ZQButton* getContinueButton() const { return continueButton; }
    ZQButton* getNoThanksButton() const { return noThanksButton; }
    PINATA_TYPE getOfferedPinata() const { return offeredPinata; }
    engine::ProgressTimer* getCountdownRing() const { return countdownRing; }
    void setTimeFinished(std::function<void()> fn) { timeFinished = std::move(fn); }

private:
    ZQButton* continueButton = nullptr;
    ZQButton* noThanksButton = nullptr;
    std::function<void()> timeFinished;
    PINATA_TYPE offeredPinata = PINATA_BY_GIFT_ORDER;
    engine::ProgressTimer* countdownRing = nullptr;
};
