#pragma once
// The small popup that advertises the fortune wheel when the player taps a locked fortune ball in
// the shop: the locked ball, "A CHANCE TO WIN IN FORTUNE WHEEL", a spin-now button with a turning
// wheel on it between two blinking rows of lights, and a close button.
//
// The game scene builds it the two-stage way, runs animateOnEnter(), and wires both buttons: the
// spin-now button closes the popup and opens the wheel screen, the close button closes it. Every
// element is a child of the frame, sized and placed in fractions of the frame. Main thread only.
#include <functional>
#include <string>

#include "scene/GameLayer.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class FortuneWheelInfoPopup : public GameLayer {
public:
    static constexpr const char* kText = "A CHANCE\nTO WIN IN\nFORTUNE WHEEL";

    void animateOnEnter() override;
    void animateOnExit(std::function<void()> done) override {}

    ZQButton* getCloseButton() const { return closeButton; }
    ZQButton* getSpinNowButton() const { return spinNowButton; }
    engine::Sprite* getFrame() const { return frame; }
    engine::Label* getText() const { return text; }

private:
    engine::Sprite* addPicture(engine::Node* parent, const std::string& path, float x, float y);
    void decorateSpinNow();

    ZQButton* closeButton = nullptr;
    ZQButton* spinNowButton = nullptr;
    engine::Sprite* frame = nullptr;
    engine::Label* text = nullptr;
};
