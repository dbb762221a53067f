#pragma once
// The card that the challenge pause and failed popups share: a title, the family's line about the
// run, the family's reward picture, and "GIVE UP" beside the family's "RESTART" button. Neither
// popup changes stored progress: they show the run handed to them and the family's current goal.
#include <cstdint>
#include <string>

#include "challenges/ChallengeTypes.h"
#include "scene/GameLayer.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class ChallengeRunPopup : public GameLayer {
public:
    void setChallengeType(CHALLENGE_TYPE type) { challengeType = type; }
    CHALLENGE_TYPE getChallengeType() const { return challengeType; }

    // The owner sets their clicks.
    ZQButton* getGiveUpButton() const { return giveUpButton; }
    ZQButton* getRestartButton() const { return restartButton; }
    engine::Sprite* getCard() const { return card; }
    engine::Label* getTitleLabel() const { return titleLabel; }
    // The family's line: progress on the pause card, the reason on the failed card.
    engine::Label* getLineLabel() const { return lineLabel; }
    engine::Label* getRestartLabel() const { return restartLabel; }
    engine::Sprite* getLogo() const { return logo; }

protected:
    // The goal of the family's current challenge.
    int currentGoal() const;
    // The card at the container's centre over a background at `opacity`, its title and family
    // line; then, after whatever goes between, the two buttons and the reward picture.
    void buildHead(uint8_t opacity, const std::string& title, const std::string& line, float lineSize);
    void buildButtons();

    ZQButton* giveUpButton = nullptr;
    ZQButton* restartButton = nullptr;
    engine::Label* titleLabel = nullptr;
    engine::Label* lineLabel = nullptr;
    engine::Label* restartLabel = nullptr;
    engine::Sprite* logo = nullptr;
    CHALLENGE_TYPE challengeType = static_cast<CHALLENGE_TYPE>(-1);
    engine::Sprite* card = nullptr;
};
