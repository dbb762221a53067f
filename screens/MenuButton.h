#pragma once
// The CHALLENGES and CUSTOMIZE tiles of the main menu: a blue tile with an icon, a title and an
// orange fill that rises with the player's progress (challenges completed, or items and balls
// owned). The fill is set at creation and when the game scene asks for it again.
#include <cstdint>
#include <functional>

#include "widgets/ZQButton.h"

namespace engine {
class Label;
class ProgressTimer;
}  // namespace engine

using MENU_BUTTON_TYPE = int32_t;
constexpr MENU_BUTTON_TYPE MENU_BUTTON_TYPE_CHALLENGES = 0;
constexpr MENU_BUTTON_TYPE MENU_BUTTON_TYPE_CUSTOMIZE = 1;

class MenuButton : public ZQButton {
public:
    static constexpr const char* kPicture = "menubuttons/button.png";

    // Null when the tile cannot be built.
    static MenuButton* create(MENU_BUTTON_TYPE kind);

    virtual MENU_BUTTON_TYPE getType() const { return type; }
    virtual void setType(MENU_BUTTON_TYPE kind) { type = kind; }

    void prepare();
    // Recomputes the CUSTOMIZE fill from what is owned; nothing for any other kind.
    void icon_progression_upgrade();
    void action_flash() {}
    void update_challenges_timer(float) {}

    void action_show(bool animated, float delay);
    void action_hide(bool animated, float delay);

    float getBaseScale() const { return baseScale; }
    void setBaseScale(float scale) { baseScale = scale; }
    // Kept for the game scene; the tile never runs it.
    void setChallengesTimerCallback(std::function<void()> fn) { challengesTimerCallback = std::move(fn); }

    engine::ProgressTimer* getProgressFill() const { return progressFill; }
    engine::Label* getTitle() const { return title; }

    // Whole percent of `done` out of `all`; 0 when there is nothing to do.
    static int fill_percent(int done, int all);

private:
    MENU_BUTTON_TYPE type = -1;
    float baseScale = 1.0f;
    std::function<void()> challengesTimerCallback;
    engine::ProgressTimer* progressFill = nullptr;
    engine::Label* title = nullptr;
};
