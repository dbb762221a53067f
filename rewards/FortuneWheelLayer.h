#pragma once
// The fortune wheel screen: the eight slots of FortuneWheelManager as a wheel under an arrow, and
// a spin button. A spin is paid through `spin_callback` (asked with the price; true lets it
// start), lands after six seconds of easing out inside the slot the manager chose before the
// wheel moved (only the point inside that segment is random), flashes, hands the won slot to
// `reward_callback` and gives the buttons back half a second later. A spin that cannot finish
// (the scene goes while the wheel turns) is counted all the same, and its owner takes the prize
// with take_unfinished_prize().
//
// The game scene creates the screen, wires the back button and both call-backs, hands it the coin
// counter and pays the rewards; it calls reload_reward_part() once the reward popup of a won ball
// or key is done with. The layer swallows every touch. Main thread only.
#include <functional>
#include <optional>

#include "rewards/FortuneWheelItem.h"
#include "scene/GameLayer.h"

namespace engine {
class SkeletonAnimation;
class Sprite;
}  // namespace engine
class CoinsAmmountSprite;
class Wheel;
class WheelPart;
class ZQButton;

class FortuneWheelLayer : public GameLayer {
public:
    static constexpr int kSpinPrice = 50;
    static constexpr float kSpinSeconds = 6.0f;
    static constexpr float kReenableDelay = 0.5f;
    static constexpr int kArrowTickTag = 1333;
    static constexpr int kArrowEntranceTag = 1334;
    static constexpr const char* kFreeButton = "fortune_wheel/free.png";
    static constexpr const char* kSpinButton = "fortune_wheel/spin.png";

    static FortuneWheelLayer* create();
    // Has the wheel's disc pictures decoded no wider than the screen ever draws them, before any
    // is loaded: at 1080 x 1920 a disc file is half as wide again as the wheel.
    static void decodeDiscsAtDrawnWidth();
    ~FortuneWheelLayer() override;
    bool init() override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override { return true; }
    void onExit() override;

    // The spin button's click handler.
    void spin();
    // Builds the wheel, its shadow and the arrow on the first call.
    Wheel* get_wheel();
    Wheel* getWheel() const { return wheel; }
    // Refills a won ball or key segment from the manager and shows its new content.
    void reload_reward_part();
    // While the wheel turns: stops it, counts the spin as made and hands out the prize it was
    // turning to (a won ball or key slot then waits for reload_reward_part). Nothing otherwise.
    std::optional<FortuneWheelManagerItem> take_unfinished_prize();
    // The prize of the spin under way; nothing while the wheel stands.
    std::optional<FortuneWheelManagerItem> getPrizeUnderWay() const;

    // Not owned; set by the game scene, may stay null. Dimmed with the buttons during a spin.
    void setCoinsSprite(CoinsAmmountSprite* counter) { coinsSprite = counter; }
    CoinsAmmountSprite* getCoinsSprite() const { return coinsSprite; }

    std::function<bool(int)> spin_callback;
    std::function<void(FortuneWheelManagerItem)> reward_callback;

    ZQButton* getSpinButton() const { return spinButton; }
    engine::Sprite* getArrow() const { return arrow; }
    engine::Sprite* getShadow() const { return shadow; }
    // What draws the shadow once it has settled: a picture of it over the backdrop (null while the
    // shadow draws itself).
    engine::Node* getShadowPatch() const { return shadowPatch; }
    engine::SkeletonAnimation* getBlinkingStars() const { return blinkingStars; }
    engine::Sprite* getHeaderOrnament() const { return ornament; }
    bool isRefreshPending() const { return refreshPending; }
    int getSpinsThisVisit() const { return spinsThisVisit; }
    // The wheel's rotation at the end of the running spin.
    float getTargetRotation() const { return targetRotation; }

    // The rotation that lands the arrow a fraction 0.1 + 0.8 u into a segment at `segmentRotation`
    // of `count` segments, on spin k of this visit.
    static float spin_target(int k, float segmentRotation, int count, double u);

private:
    void stop(WheelPart* segment);
    void land(WheelPart* segment);
    void flash(float delay);
    // Dims (or restores) the back and spin buttons and the coin counter; inactive while dimmed.
    void setControlsActive(bool active);
    void tick_arrow();
    // Once the shadow stands still on the plain backdrop, it is drawn from a picture of the two,
    // drawn in one frame and read out in the next.
    void fold_shadow();

    ZQButton* spinButton = nullptr;
    Wheel* wheel = nullptr;
    engine::Sprite* arrow = nullptr;
    engine::SkeletonAnimation* blinkingStars = nullptr;
    CoinsAmmountSprite* coinsSprite = nullptr;
    bool refreshPending = false;
    int spinsThisVisit = 0;
    float turnedAngle = 0;
    float lastRotation = 0;
    WheelPart* wonSegment = nullptr;
    WheelPart* turningTo = nullptr;  // the segment of the spin under way

    engine::Sprite* shadow = nullptr;
    engine::Node* shadowPatch = nullptr;
    engine::Sprite* ornament = nullptr;
    float targetRotation = 0;
};
