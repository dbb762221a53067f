#pragma once
// The celebration of a completed challenge, which also hands out its reward. A new-ball challenge
// shows the won ball in a card titled "CHALLENGE BALL UNLOCKED!" with EQUIP and a close cross.
// The other families credit the challenge's tokens at once and show "+n" under "THEME TOKENS
// RECEIVED!" with OK; when the new balance pays for a locked theme never offered before, OK
// becomes an "UNLOCK\nTHEME" offer (each theme is offered once, ever). Light beams turn behind
// the card, and 1.75 s after opening the popup asks its owner to fly the tokens to the counter.
//
// The game scene creates it (z-order 321), sets the family, calls animateOnEnter() while the
// family's current index is still that of the completed challenge, then sets the call-backs and
// the close button's click. The buttons and the delayed token call read the call-backs when they
// fire. Main thread only.
#include <functional>

#include "challenges/ChallengeTypes.h"
#include "engine/core/Types.h"
#include "scene/GameLayer.h"
#include "shop/ShopItem.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class Ball;

class ChallengeCompletePopup : public GameLayer {
public:
    static constexpr float kCardDelay = 1.5f;
    // After the card has grown, the close cross waits this long before it grows too.
    static constexpr float kCloseDelay = 1.0f;
    static constexpr float kTokensDelay = 1.75f;
    static constexpr float kBallAnimationDelay = 1.85f;

    // Null when the layer cannot be initialised.
    static ChallengeCompletePopup* create();
    ~ChallengeCompletePopup() override;

    // Builds and shows the card and credits the token reward; once per popup (a second call does
    // nothing, so the reward is never paid twice).
    void animateOnEnter() override;
    void animateOnExit(std::function<void()> done) override {}

    void setChallengeType(CHALLENGE_TYPE type) { challengeType = type; }
    CHALLENGE_TYPE getChallengeType() const { return challengeType; }

    // The main button runs one of these, by what it offers; unset, a tap does nothing.
    std::function<void()> equipCallback;
    std::function<void()> okCallback;
    std::function<void()> unlockThemeCallback;
    // Asked to fly `tokens` from a point in world space; only for a reward above 0.
    std::function<void(int tokens, engine::Vec2 from)> tokenCallback;

    // The won ball of a new-ball challenge; -1 otherwise.
    SHOP_ITEM getRewardBall() const { return rewardBall; }
    // The tokens credited; 0 for a new-ball challenge.
    int getTokenReward() const { return tokenReward; }
    // The theme the main button offers; -1 when it offers none.
    SHOP_ITEM getOfferedTheme() const { return offeredTheme; }

    // Visible and taking taps only in a new-ball popup; the owner sets its click.
    ZQButton* getCloseButton() const { return closeButton; }
    ZQButton* getMainButton() const { return mainButton; }
    engine::Label* getMainLabel() const { return mainLabel; }
    engine::Label* getTitleLabel() const { return titleLabel; }
    engine::Label* getSubtitleLabel() const { return subtitleLabel; }
    engine::Label* getTokensLabel() const { return tokensLabel; }
    engine::Sprite* getRewardPicture() const { return rewardPicture; }
    engine::Sprite* getBeams() const { return beams; }
    engine::Sprite* getCard() const { return card; }
    Ball* getBall() const { return ball; }

private:
    void showBall();
    void payTokens();
    // The first locked theme that the balance pays for and that was never offered, or -1.
    static SHOP_ITEM themeToOffer(int tokens);
    void runOnTap(std::function<void()> ChallengeCompletePopup::*callback);

    ZQButton* mainButton = nullptr;
    ZQButton* closeButton = nullptr;
    engine::Label* titleLabel = nullptr;
    engine::Label* subtitleLabel = nullptr;
    engine::Label* mainLabel = nullptr;
    engine::Label* tokensLabel = nullptr;
    engine::Sprite* beams = nullptr;
    engine::Sprite* rewardPicture = nullptr;
    engine::Sprite* card = nullptr;
    Ball* ball = nullptr;
    SHOP_ITEM rewardBall = -1;
    SHOP_ITEM offeredTheme = -1;
    int tokenReward = 0;
    CHALLENGE_TYPE challengeType = static_cast<CHALLENGE_TYPE>(-1);
};
