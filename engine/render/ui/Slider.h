#pragma once
// A horizontal slider: a bar, a progress bar over it from the left, and a thumb (normal, pressed,
// disabled pictures). The percent is a whole number 0..100 (at most the maximum percent). A touch
// on the bar or the thumb moves the thumb under the finger and reports ON_PERCENTAGE_CHANGED at
// every touch and move; setPercent reports nothing.
#include <functional>
#include <string>

#include "engine/render/ui/Widget.h"

namespace engine {
class Sprite;
}

namespace engine::ui {

class Slider : public Widget {
public:
    enum class EventType { ON_PERCENTAGE_CHANGED, ON_SLIDEBALL_DOWN, ON_SLIDEBALL_UP, ON_SLIDEBALL_CANCEL };
    using SliderCallback = std::function<void(Ref* sender, EventType type)>;

    static Slider* create();
    static Slider* create(const std::string& bar, const std::string& normalBall);
    bool init() override;

    void loadBarTexture(const std::string& file);
    void loadProgressBarTexture(const std::string& file);
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed = "",
                              const std::string& disabled = "");
    void loadSlidBallTextureNormal(const std::string& file);
    void loadSlidBallTexturePressed(const std::string& file);
    void loadSlidBallTextureDisabled(const std::string& file);

    void setPercent(int percent);
    int getPercent() const { return percent_; }
    void setMaxPercent(int max);
    int getMaxPercent() const { return maxPercent_; }
    void addEventListener(SliderCallback callback) { callback_ = std::move(callback); }

    bool hitTest(const Vec2& worldPoint) const override;
    Sprite* getSlidBallRenderer() const { return ballNormal_; }

protected:
    void onPressStateChanged() override { updateBall(); }
    void onEnabledChanged() override { updateBall(); }
    void onTouchBeganAt(const Vec2& p) override;
    void onTouchMovedAt(const Vec2& p) override;
    void onTouchEndedAt(const Vec2& p, bool inside) override;

private:
    void layout();
    void updateBall();
    void setPercentFromPoint(const Vec2& p);
    void report(EventType type);

    Sprite* bar_ = nullptr;  // children
    Sprite* progress_ = nullptr;
    Sprite* ballNormal_ = nullptr;
    Sprite* ballPressed_ = nullptr;
    Sprite* ballDisabled_ = nullptr;
    bool pressedLoaded_ = false, disabledLoaded_ = false;
    int percent_ = 0;
    int maxPercent_ = 100;
    SliderCallback callback_;
};

}  // namespace engine::ui
