#pragma once
// The "STAR SHOP" popup (coins are drawn as stars): a framed panel over the dimmed game with a
// close button and a video button worth 25 coins. While no rewarded video is available the video
// button is grey and takes no touch; it looks for one again every second until it finds one, and
// then keeps its bright look.
//
// The popup decides nothing: the game scene adds it, calls prepare(), wires the two buttons' click
// call-backs, flies the reward coins from the video button and removes the popup. Main thread only.
#include <string>
#include <vector>

#include "scene/GameLayer.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class CoinsAmmountSprite;
class ZQButton;

class StarShopLayer : public GameLayer {
public:
    static constexpr const char* kTitle = "STAR SHOP";
    static constexpr const char* kPanelPicture = "starsshop/popup.png";

    // The pictures the popup shows as it opens, the largest first (the video button's in both its
    // looks, with the counter's grey star).
    static std::vector<std::string> pictures();
    ~StarShopLayer() override;

    // Builds the popup and runs its entrance; called once, right after the layer is added.
    void prepare();
    // 1 active, 0 inactive, -1 by the ad service's answer now; any other mode changes nothing.
    void refresh_video_reward_button(int mode);
    // The once-a-second look for a video while the video button is inactive.
    void update_video_button(float dt);

    ZQButton* getCloseButton() const { return closeButton; }
    ZQButton* getVideoButton() const { return videoButton; }
    CoinsAmmountSprite* getBonusCounter() const { return bonusCounter; }
    bool isVideoButtonActive() const { return videoButtonActive; }
    engine::Sprite* getPanel() const { return panel; }
    engine::Label* getTitle() const { return title; }

private:
    ZQButton* closeButton = nullptr;
    ZQButton* videoButton = nullptr;
    CoinsAmmountSprite* bonusCounter = nullptr;
    bool videoButtonActive = false;
    engine::Sprite* panel = nullptr;
    engine::Label* title = nullptr;
};
