#pragma once
// The time challenge's countdown in the HUD header: "SS:HH" (seconds, hundredths) in two labels
// around a colon. It removes one hundredth per 0.01 s interval of game time (the scheduler
// catches up, so the count follows the clock at any frame rate), blinks and ticks during the last
// 3 seconds, and buzzes and calls back once when it reaches 00:00.
#include <functional>
#include <string>

#include "engine/core/Node.h"

namespace engine {
class Label;
}

class ChallengeHeaderTimer : public engine::Node {
public:
    static constexpr int BLINK_TAG = 11;
    static constexpr int TICK_TAG = 12;
    using SoundPlayer = std::function<void(const std::string&)>;

    // The font size is the size's height; the width is not used.
    static ChallengeHeaderTimer* create(const engine::Size& size);
    ~ChallengeHeaderTimer() override;

    // Counts down from `seconds`; ignored while running (also after the end, until stopTimer).
    void startTimer(std::function<void()> callback, int seconds);
    // Shows `seconds` as "SS:00" and makes it the time left, without starting.
    void setTime(int seconds);
    void stopTimer();
    void pauseTimer();
    void resumeTimer();  // only while running and not ended
    void updateTime(float dt);
    void resetAnimation();

    bool isRunning() const { return running_; }
    bool isEnded() const { return ended_; }
    bool isBlinking() const { return blinking_; }
    int getRemaining() const { return remaining_; }
    engine::Label* getSecondsLabel() const { return seconds_; }
    engine::Label* getHundredthsLabel() const { return hundredths_; }
    engine::Label* getColonLabel() const { return colon_; }

    // Where the ticks and the buzz go; SoundDirector by default (an empty player restores it).
    static void setSoundPlayer(SoundPlayer player);

private:
    bool initWithSize(const engine::Size& size);
    void show(int hundredths);
    void startBlink();
    void scheduleCountdown();

    int remaining_ = 0;
    bool running_ = false;
    bool ended_ = false;
    bool blinking_ = false;
    std::function<void()> onEnd_;
    engine::Label* seconds_ = nullptr;
    engine::Label* hundredths_ = nullptr;
    engine::Label* colon_ = nullptr;
};
