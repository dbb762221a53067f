#pragma once
// The card the customize screen opens when the player lacks tokens: close, play challenges, or
// spin the fortune wheel (whose little wheel spins on its button). The game scene wires the three
// buttons and removes the screen.
#include "scene/GameLayer.h"

class NotEnoughtTokensLayer : public GameLayer {
public:
    static constexpr float kSpinDegrees = 1400.0f;
    static constexpr float kSpinDuration = 2.5f;
    static constexpr float kSpinEaseRate = 2.3f;
    static constexpr float kSpinRest = 1.0f;

    ~NotEnoughtTokensLayer() override;
    void prepare();

    ZQButton* getCloseButton() const { return closeButton; }
    ZQButton* getPlayChallengesButton() const { return playChallengesButton; }
    ZQButton* getWheelButton() const { return wheelButton; }
    engine::Sprite* getPopup() const { return popup; }

private:
    void addWheelPicture(ZQButton* button);

    ZQButton* closeButton = nullptr;
    ZQButton* playChallengesButton = nullptr;
    ZQButton* wheelButton = nullptr;
    engine::Sprite* popup = nullptr;
};
