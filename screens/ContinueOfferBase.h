#pragma once
// What the two continue offers (endless and challenge runs) have in common: the video and
// extra-life buttons, a "NO THANKS" that turns up late, the countdown ring with the rocking ball
// inside, and the pop-in entrance. The screen decides nothing: its owner wires the buttons and
// timeFinishedCallback, calls stop_sound() on every answer and removes it.
//
// The ring's 8 s countdown is made but not run: the ring stays full and the offer waits for the
// player. start_countdown() runs it, after which the time-finished call-back fires once.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Types.h"
#include "scene/GameLayer.h"

namespace engine {
class Action;
class ProgressTimer;
class Sprite;
}  // namespace engine

class ContinueOfferBase : public GameLayer {
public:
    static constexpr float kCountdownSeconds = 8.0f;
    static constexpr uint8_t kBackgroundOpacity = 229;
    static constexpr const char* kNoThanksText = "NO THANKS";

    ~ContinueOfferBase() override;
    // prepare() builds and animates the screen; these do nothing.
    void animateOnEnter() override {}
    void animateOnExit(std::function<void()> done) override {}

    // Runs the time-finished call-back when set.
    void progress_animation_did_finish();
    void stop_sound();
    // Runs the ring's countdown once; nothing in the game calls it.
    void start_countdown();

    std::function<void()> timeFinishedCallback;

    // The owner sets their clicks.
    ZQButton* getNoThanksButton() const { return noThanksButton; }
    ZQButton* getExtraLifeButton() const { return extraLifeButton; }
    engine::ProgressTimer* getRingTimer() const { return ringTimer; }
    unsigned getSoundId() const { return soundId; }

protected:
    // The two pictures of the ring: the grey track and the fill the countdown empties.
    struct RingLook {
        std::string track;
        engine::Color3B trackColour;
        std::string fill;
        engine::Color3B fillColour;
    };

    // The steps of a prepare(), in this order. begin() shades the background and answers false
    // when the screen is already built, so that the offer is built once.
    bool begin();
    // Video button (shown only if a video is ready now), extra-life button (only with a life to
    // spend) and "NO THANKS" in `grey`, inactive at scale 0 until it grows in after `delay`.
    void add_buttons(const std::string& videoPicture, uint8_t grey, float delay);
    void add_ring(const RingLook& look);
    // The ball picture inside the ring, rocking for ever.
    void add_ball(const std::string& picture, engine::Color3B colour = engine::Color3B::WHITE);
    // The ring, the video button and "NO THANKS" pop in one after another.
    void enter();

    ZQButton* videoButton = nullptr;
    ZQButton* noThanksButton = nullptr;
    ZQButton* extraLifeButton = nullptr;
    engine::ProgressTimer* ringTimer = nullptr;
    engine::Sprite* ring = nullptr;
    engine::Sprite* ball = nullptr;

private:
    void showNoThanks();

    bool built = false;
    engine::Action* countdown = nullptr;  // retained until it runs or the screen goes
    // The effect stop_sound() stops. Nothing sets it; 0 means none and is never stopped.
    unsigned soundId = 0;
};
