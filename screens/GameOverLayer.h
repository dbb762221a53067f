#pragma once
// The game-over screen of the endless mode: restart, settings and one of three social buttons in
// a row, the optional rewarded-video button worth 25 stars, and the new-ball button once the
// player can pay 100 stars. It shows no score (the heads-up display does) and has no backdrop.
// The game scene builds it, calls show_video_button() when a video is ready, then
// animateOnEnter(info), and wires the buttons; it stays until the scene is replaced.
#include <cstdint>

#include "scene/GameLayer.h"

struct GameOverInfo {
    int32_t score = 0;
    int32_t bestScore = 0;
    bool newBest = false;
    bool continueOffered = false;
};

class GameOverLayer : public GameLayer {
public:
    static constexpr int kVideoReward = 25;
    static constexpr int kNewBallPrice = 100;

    ~GameOverLayer() override;

    using GameLayer::animateOnEnter;
    void animateOnEnter(GameOverInfo info);
    // Adds the rewarded-video button once, and only when a video is available now.
    void show_video_button();

    const GameOverInfo& getInfo() const { return info; }
    ZQButton* getRestartButton() const { return restartButton; }
    ZQButton* getFacebookButton() const { return facebookButton; }
    ZQButton* getRateButton() const { return rateButton; }
    ZQButton* getInstagramButton() const { return instagramButton; }
    ZQButton* getVideoButton() const { return videoButton; }
    ZQButton* getNewBallButton() const { return newBallButton; }
    ZQButton* getSettingsButton() const { return settingsButton; }

private:
    void showOneSocialButton();
    void startVideoPulse();

    GameOverInfo info;
    ZQButton* restartButton = nullptr;
    ZQButton* facebookButton = nullptr;
    ZQButton* rateButton = nullptr;
    ZQButton* instagramButton = nullptr;
    ZQButton* videoButton = nullptr;
    ZQButton* newBallButton = nullptr;
    ZQButton* settingsButton = nullptr;
};
