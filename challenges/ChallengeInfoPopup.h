#pragma once
// The card over a freshly prepared challenge run, before the first throw: "CHALLENGE n" (the
// family's completed count plus one), the goal in one line, the family's reward picture under
// "REWARD", a pulsing play button and a small close cross that grows in last.
//
// It shows only the family's stored progress and rules and never closes itself. The game scene
// adds it (z-order 320), sets the family, calls animateOnEnter, then sets playCallback and the
// close button's click; both of its handlers take the popup away. Main thread only.
#include <functional>

#include "challenges/ChallengeTypes.h"
#include "scene/GameLayer.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class ChallengeInfoPopup : public GameLayer {
public:
    static constexpr float kCardDelay = 0.4f;
    // After the card has grown, the close cross waits this long before it grows too.
    static constexpr float kCloseDelay = 0.65f;
    static constexpr float kRefreshInterval = 1.0f;

    ~ChallengeInfoPopup() override;
    void onExit() override;
    void animateOnExit(std::function<void()> done) override {}

    // Builds the card and starts its entrance; once per popup (a second call does nothing). The
    // hoop counts that the scene passes change nothing on the card.
    using GameLayer::animateOnEnter;
    void animateOnEnter(int hoopsDone, int hoopsTotal);
    // The play button, built on the first call once the card exists (null before).
    ZQButton* getPlayButton();
    // The once-a-second refresh while the popup is shown; the play button needs nothing more.
    void time_missions_update(float dt);

    void setChallengeType(CHALLENGE_TYPE type) { challengeType = type; }
    CHALLENGE_TYPE getChallengeType() const { return challengeType; }
    // Run by the play button; unset, a tap on play does nothing.
    std::function<void()> playCallback;

    // The owner sets its click.
    ZQButton* getCloseButton() const { return closeButton; }
    engine::Sprite* getCard() const { return card; }
    engine::Sprite* getRewardField() const { return rewardField; }
    engine::Sprite* getRewardPicture() const { return rewardPicture; }
    engine::Label* getTitleLabel() const { return titleLabel; }
    engine::Label* getGoalLabel() const { return goalLabel; }
    engine::Label* getPlayLabel() const { return playLabel; }

private:
    ZQButton* closeButton = nullptr;
    ZQButton* playButton = nullptr;
    CHALLENGE_TYPE challengeType = static_cast<CHALLENGE_TYPE>(-1);
    engine::Sprite* card = nullptr;
    engine::Sprite* rewardField = nullptr;
    engine::Sprite* rewardPicture = nullptr;
    engine::Label* titleLabel = nullptr;
    engine::Label* goalLabel = nullptr;
    engine::Label* playLabel = nullptr;
};
