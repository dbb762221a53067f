#pragma once
// A compact button for the new-ball challenges: "CHALLENGE n" while one is open, "CHALLENGE n"
// over a time slot during the cooldown, or "MORE COMING\nSOON!" when none is left. The game
// uses the challenge list's NewBallChallengeButton instead; this one is complete but unused.
// Main thread only.
#include "engine/core/Types.h"
#include "widgets/ZQButton.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// The receiver of the button; it has nothing to hear yet.
class ChallengesButtonDelegate {
protected:
    ~ChallengesButtonDelegate() = default;
};

enum CHALLENGES_BUTTON_STATE : int {
    CHALLENGES_BUTTON_STATE_ACTIVE = 0,
    CHALLENGES_BUTTON_STATE_COOLDOWN = 1,
    CHALLENGES_BUTTON_STATE_NOTHING_LEFT = 2,
};

class ChallengesButton : public ZQButton {
public:
    static constexpr const char* kActivePicture = "Challenges/active.png";
    static constexpr const char* kInactivePicture = "Challenges/inactive.png";
    static constexpr const char* kNothingLeftText = "MORE COMING\nSOON!";

    static ChallengesButton* create(const engine::Size& size);
    ~ChallengesButton() override;
    void onExit() override;

    // The once-a-second hook; there is nothing to refresh.
    void refresh(float dt) {}
    bool isRefreshScheduled() const;
    // Sets the look; the two flags are kept for callers and not read.
    void setState(CHALLENGES_BUTTON_STATE state, bool animated = false, bool force = false);
    CHALLENGES_BUTTON_STATE getState() const { return state; }

    engine::Sprite* getBg();
    engine::Label* get_new_challenge_label();
    engine::Label* getTimeLabel();
    // The parts made so far (null until their getter ran, or once a look removed them).
    engine::Label* newChallengeLabel() const { return newChallengeLabel_; }
    engine::Label* timeLabel() const { return timeLabel_; }

    // Slides the button out to the left (or hides it at once), and back in with a spring.
    void hide(bool animated);
    void animate_on_show();

    virtual ChallengesButtonDelegate* getDelegate() const { return delegate; }
    virtual void setDelegate(ChallengesButtonDelegate* value) { delegate = value; }

private:
    engine::Label* label(const char* text, float size);
    static void forget(engine::Label*& label);

    engine::Sprite* bg_ = nullptr;
    engine::Label* timeLabel_ = nullptr;
    engine::Label* newChallengeLabel_ = nullptr;
    CHALLENGES_BUTTON_STATE state = static_cast<CHALLENGES_BUTTON_STATE>(-1);
    ChallengesButtonDelegate* delegate = nullptr;
};
