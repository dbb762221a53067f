#pragma once
// "NEXT CHALLENGE": the time left of the new-ball cooldown and a button that offers a rewarded
// video to cut it. It does not tick by itself: its owner calls update_timer() regularly and
// closes it from closeCallback, which also runs once the cooldown is over. The game does not open
// it; the challenge list's new-ball button shows the cooldown instead. Main thread only.
#include <functional>

#include "scene/GameLayer.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class ChallengesDecreaseTimePopup : public GameLayer {
public:
    static constexpr const char* kVideoPicture = "Challenges/btn1.png";
    static constexpr const char* kNoVideoPicture = "Challenges/btn2.png";

    static ChallengesDecreaseTimePopup* create();
    ~ChallengesDecreaseTimePopup() override;

    // Builds the card and grows it in.
    void animateOnEnter() override;
    void animateOnExit(std::function<void()> done) override {}
    // The video button is live only while a rewarded video is available.
    void button_check();
    // The time left, or closeCallback once the cooldown is over or the clock is not usable.
    void update_timer();
    // After a successful cut: the time blinks and is refreshed.
    void after_video_watched();

    // Run by the close button and when the cooldown is over.
    std::function<void()> closeCallback;

    // The owner sets the video button's click.
    ZQButton* getVideoButton() const { return videoButton; }
    ZQButton* getCloseButton() const { return closeButton; }
    engine::Label* getTimeLabel() const { return timeLabel; }
    engine::Label* getTitleLabel() const { return titleText; }
    engine::Sprite* getClock() const { return clock; }
    engine::Sprite* getCard() const { return card; }

private:
    void layOutClockRow();

    ZQButton* videoButton = nullptr;
    ZQButton* closeButton = nullptr;
    engine::Sprite* clock = nullptr;
    engine::Label* titleText = nullptr;
    engine::Label* timeLabel = nullptr;
    engine::Sprite* card = nullptr;
};
