#pragma once
// A card that says every challenge is done, with an OK button. The game does not open it; an
// owner that does wires the OK button. Main thread only.
#include <functional>

#include "scene/GameLayer.h"

namespace engine {
class Sprite;
}

class ChallegeAllCompletedPopup : public GameLayer {
public:
    static constexpr const char* kText = "All challenges completed!\nMore coming soon!";

    static ChallegeAllCompletedPopup* create();
    ~ChallegeAllCompletedPopup() override;

    // Builds the card and grows it in.
    void animateOnEnter() override;
    void animateOnExit(std::function<void()> done) override {}

    ZQButton* getOkButton() const { return okButton; }
    engine::Sprite* getCard() const { return card; }

private:
    ZQButton* okButton = nullptr;
    engine::Sprite* card = nullptr;
};
