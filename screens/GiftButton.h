#pragma once
// The free-gift button of the main menu. Once a second it follows the gift's cooldown on the world
// clock: while it runs, a grey picture with a star and "FREE GIFT IN <time left>"; otherwise (the
// gift is ready, or the world clock has no time yet) the bright picture with a pulsing "FREE GIFT!"
// and a white highlight. It stays clickable in both looks: the game scene decides what a tap does.
#include <string>

#include "widgets/ZQButton.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

class GiftButton : public ZQButton {
public:
    static constexpr const char* kActivePicture = "menubuttons/gift/active.png";
    static constexpr const char* kInactivePicture = "menubuttons/gift/inactive.png";
    static constexpr float kRefreshInterval = 1.0f;

    static GiftButton* createButton();
    ~GiftButton() override;

    // Builds the countdown and starts the refresh.
    void prepare();
    // The refresh runs while the button is in the running scene.
    void onEnter() override;
    void onExit() override;
    // The periodic refresh.
    void update(float dt) override;

    void action_show(bool animated, float delay);
    void action_hide(bool animated, float delay);

    float getBaseScale() const { return baseScale; }
    void setBaseScale(float scale) { baseScale = scale; }

    engine::Node* getCountdownGroup() const { return countdownGroup; }
    engine::Label* getCountdownLabel() const { return countdownLabel; }
    engine::Label* getReadyLabel() const { return readyLabel; }
    engine::Sprite* getHighlight() const { return highlight; }

    // The countdown text for a time-left string of the world clock.
    static std::string countdown_text(const std::string& timeLeft);

private:
    void layoutCountdown();
    // Schedules the once-a-second refresh unless it runs, and refreshes now.
    void startRefresh();

    float baseScale = 1.0f;
    engine::Node* countdownGroup = nullptr;
    engine::Label* countdownLabel = nullptr;
    engine::Label* readyLabel = nullptr;
    engine::Sprite* starIcon = nullptr;
    engine::Sprite* highlight = nullptr;
};
