#pragma once
// The main menu over the game view between runs: the animated logo, CHALLENGES and CUSTOMIZE,
// the free-gift button or in its place the star-multiplier offer, and the star-shop button. A tap
// anywhere in the middle band of the screen starts the run; the menu never claims the touch, so
// the game scene below sees it too. The menu holds no game state: the game scene wires every
// button to its own handler and sets the play callback before the menu receives touches.
#include <functional>
#include <string>

#include "scene/GameLayer.h"

namespace engine {
class SkeletonAnimation;
}
class GiftButton;
class MenuButton;
class MenuShopButton;
class StarMultiplierButton;

class MenuLayer : public GameLayer {
public:
    static constexpr float kPlayBandLow = 0.05f;
    static constexpr float kPlayBandHigh = 0.95f;
    static constexpr float kExitFade = 0.25f;
    static constexpr float kVideoRetryDelay = 1.0f;
    static constexpr int kLogoZ = 99;
    static constexpr int kTutorialZ = 2;
    static constexpr int kTopMultiplierLevel = 3;

    ~MenuLayer() override;

    // Builds the whole menu. Called once by the creator.
    void animateOnEnter() override;
    void animateOnExit(std::function<void()> done) override;
    // Runs the play callback for a touch that starts between 5 % and 95 % of the screen's height
    // (both included); never claims the touch.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void setPlayCallback(std::function<void()> fn) { playCallback = std::move(fn); }

    static std::string getLogoSpineAnimationName(bool start, bool second);
    void refresh_logo_animation_by_theme();
    engine::Label* getTutorialLabel();
    // delay > 0: after the delay, swaps once a rewarded video is available, checking every second
    // until then. delay <= 0: swaps at once.
    void switchGiftWithStarMultiplier(float delay);
    void upgrade_starMultiplier();

    MenuButton* getChallengesButton() const { return challengesButton; }
    MenuButton* getCustomizeButton() const { return customizeButton; }
    GiftButton* getGiftButton() const { return giftButton; }
    StarMultiplierButton* getStarMultiplierButton() const { return starMultiplierButton; }
    MenuShopButton* getShopButton() const { return shopButton; }
    engine::SkeletonAnimation* getLogo() const { return logo; }

private:
    void swapGiftForStarMultiplier();

    std::function<void()> playCallback;
    MenuButton* challengesButton = nullptr;
    MenuButton* customizeButton = nullptr;
    GiftButton* giftButton = nullptr;
    StarMultiplierButton* starMultiplierButton = nullptr;
    MenuShopButton* shopButton = nullptr;
    engine::SkeletonAnimation* logo = nullptr;
    engine::Label* tutorialLabel = nullptr;
};
