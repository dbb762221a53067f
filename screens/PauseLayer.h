#pragma once
// The pause screen over a paused run: main menu, customize, leaderboards and resume. It shows at
// once; its exit fades everything out and calls back 0.75 s later, its buttons dead meanwhile.
#include <functional>

#include "scene/GameLayer.h"

class PauseLayer : public GameLayer {
public:
    static constexpr float kFadeDuration = 0.175f;
    static constexpr float kCallbackDelay = 0.75f;
    static constexpr float kBackgroundDelay = 0.25f;

    ~PauseLayer() override;
    void animateOnEnter() override;
    void animateOnExit(std::function<void()> done) override;

    ZQButton* getCustomizeButton() const { return customizeButton; }
    ZQButton* getLeaderboardsButton() const { return leaderboardsButton; }
    ZQButton* getResumeButton() const { return resumeButton; }
    ZQButton* getMainMenuButton() const { return mainMenuButton; }
    engine::Label* getPausedLabel() const { return pausedLabel; }

private:
    ZQButton* customizeButton = nullptr;
    ZQButton* leaderboardsButton = nullptr;
    ZQButton* resumeButton = nullptr;
    ZQButton* mainMenuButton = nullptr;
    engine::Label* pausedLabel = nullptr;
};
