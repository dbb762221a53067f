#pragma once
// The large new-ball button at the top of the challenge list. It has three looks:
// - open (challenges left and the cooldown over, or the world clock not usable yet): the family's
//   progress, the animated emblem, its logo and a play mark; the button takes taps;
// - cooldown: a grey emblem, the time left refreshed every second and a small "-20" video button
//   that asks the list to cut the cooldown; the button itself takes no taps;
// - finished (all new-ball challenges done): "ALL CHALLENGES\nCOMPLETED!" on gold, no taps.
// When the cooldown ends while the button is shown it rebuilds itself into the open look.
//
// The list scales and places it and sets its click (setVoidTouchDownCallback) and the video
// button's call-back. Every part is a child of the content sprite and made by its getter on first
// use; W and H are the content sprite's size. Main thread only.
#include <functional>

#include "widgets/ZQButton.h"

namespace engine {
class Label;
class SkeletonAnimation;
class Sprite;
}  // namespace engine

class NewBallChallengeButton : public ZQButton {
public:
    static constexpr const char* kFramePicture = "Challenges/Selection/big_white_frame.png";
    static constexpr const char* kActiveIcon = "Challenges/Selection/new_ball_challenge_active.png";
    static constexpr const char* kInactiveIcon = "Challenges/Selection/new_ball_challenge_inactive.png";
    static constexpr const char* kFinishedIcon = "Challenges/Selection/yellow_bigger.png";
    static constexpr const char* kVideoPicture = "Challenges/Selection/-20.png";
    static constexpr const char* kVideoGreyPicture = "Challenges/Selection/inactive_20.png";
    static constexpr const char* kTitleText = "NEW BALL\nCHALLENGE";
    static constexpr const char* kFinishedText = "ALL CHALLENGES\nCOMPLETED!";
    // The video button's pop-in and idle pulse.
    static constexpr int kVideoActionTag = 2234;
    static constexpr float kTimerInterval = 1.0f;

    // Null when the sprite cannot be initialised.
    static NewBallChallengeButton* createButton();
    // Has the button's frame and its looks' pictures decoded no wider than a button that many
    // pixels wide draws them, before any is loaded.
    static void decodePicturesAtDrawnWidth(float buttonPixelsWide);
    ~NewBallChallengeButton() override;

    // Picks and lays out the look from the stored progress and the cooldown.
    void prepare();
    // Drops every part but the video button (hidden and inert) and prepares again.
    void refresh_button();
    // The once-a-second refresh of the time left while the cooldown runs.
    void update_challenges_timer(float dt);
    // After a video cut the cooldown: the new time left, blinked three times.
    void decrease_time_animation();
    // The video button's look: "-20" popping in, then pulsing, while a rewarded video is
    // available; grey and still otherwise.
    void refresh_video_button_sprite();
    void onExit() override;

    bool isTimerScheduled() const;
    int getPercent() const { return percent; }

    // Run when the video button is tapped.
    std::function<void()> decreaseTimerCallback;

    engine::Sprite* getIcon();
    engine::SkeletonAnimation* getSpineAnimation();
    engine::Sprite* getLogo();
    engine::Label* getTitle();
    engine::Sprite* getProgress();
    engine::Sprite* getPlay();
    engine::Sprite* getTimer();
    // Made with the timer icon; null before.
    engine::Label* getTimeLabel() const { return timeLabel; }
    ZQButton* getDecreaseTimeButton();

private:
    void showOpen();
    void showCooldown();
    void showFinished();
    // The skeleton cleared, centred and `fraction` of the icon's drawn width.
    void fitSpine(float fraction);
    // The skeleton at the icon's width, the ball skin idling.
    void playIdleSpine();
    engine::Sprite* addPart(engine::Sprite* part, float width, float x, float y);
    float videoScale();
    // The time left on the label, its row placed again.
    void showTimeLeft();
    // The cooldown look's room between the progress ring and the video disc, in the content
    // sprite's space.
    float cooldownRoomLeft();
    float cooldownRoomRight();
    // The clock and the time left side by side, centred in that room under the title.
    void placeTimeRow();
    static int cooldownLength();

    int percent = 0;
    engine::Sprite* icon = nullptr;
    engine::Sprite* play = nullptr;
    engine::Sprite* logo = nullptr;
    engine::Label* title = nullptr;
    engine::Sprite* progress = nullptr;
    engine::Sprite* timerIcon = nullptr;
    engine::Label* timeLabel = nullptr;
    ZQButton* videoButton = nullptr;
    engine::SkeletonAnimation* spine = nullptr;
};
