#pragma once
// The popup a tap on a locked video ball opens: "TO UNLOCK" / "Watch videos", a bar and a
// "watched/required" count, and a watch button that asks for the next rewarded video.
//
// The popup counts nothing and unlocks nothing: the game scene builds it, calls
// animateOnEnter(ball), wires the close button and the watch call-back, counts each rewarded video
// and then calls refresh_video_progress(true), or closes the popup once the ball is unlocked. The
// scene also calls video_button_check() whenever the ad service reports a new video. Main thread
// only.
#include <functional>

#include "scene/GameLayer.h"
#include "shop/ShopItem.h"

namespace engine {
class Label;
class ProgressTimer;
class Sprite;
}  // namespace engine
class ZQButton;

class VideoBallUnlockPopup : public GameLayer {
public:
    static constexpr const char* kWatchPicture = "shop/watch.png";
    static constexpr const char* kWatchGreyPicture = "shop/watch_grey.png";
    static constexpr float kProgressSeconds = 0.5f;

    ~VideoBallUnlockPopup() override;

    // Builds and shows the popup for the ball; called once, before the popup is added.
    using GameLayer::animateOnEnter;
    void animateOnEnter(SHOP_ITEM ball);
    // The ball's stored count on the bar and the label; animated, the bar glides there.
    void refresh_video_progress(bool animated);
    // The watch button bright and active while a rewarded video is available, grey and inert otherwise.
    void video_button_check();
    // The bar's fill for that count: watched × 100 / required, whole, within 0..100.
    static int progress_percent(int watched, int required);

    // Run with the ball when the watch button is tapped.
    std::function<void(SHOP_ITEM)> watchCallback;

    SHOP_ITEM getBall() const { return ball; }
    ZQButton* getCloseButton() const { return closeButton; }
    ZQButton* getWatchButton() const { return watchButton; }
    engine::ProgressTimer* getProgressBar() const { return progressBar; }
    engine::Label* getProgressLabel() const { return progressLabel; }
    engine::Sprite* getPanel() const { return panel; }

private:
    engine::Label* addText(const char* text, float size, float y, const engine::Color3B& colour);
    void addProgressBar();
    void watchTapped();

    ZQButton* closeButton = nullptr;
    ZQButton* watchButton = nullptr;
    engine::ProgressTimer* progressBar = nullptr;
    engine::Label* progressLabel = nullptr;
    SHOP_ITEM ball = -1;
    engine::Sprite* panel = nullptr;
};
