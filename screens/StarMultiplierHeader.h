#pragma once
// The HUD badge of a running star multiplier: "x%i" coloured by the multiplier, and the time left
// of its 600-second window below it. While it is in the running scene it refreshes once a second
// and hides itself once the window is over.
#include "engine/render/Sprite.h"

namespace engine {
class Label;
}

class StarMultiplierHeader : public engine::Sprite {
public:
    static constexpr const char* kBadgePicture = "star_multiplier/notification.png";
    static constexpr const char* kStarPicture = "star_multiplier/star.png";
    static constexpr const char* kRefreshKey = "star_multiplier_refresh";

    // The multiplier in force: stored level + 1 while the window runs, 1 otherwise.
    static int multiplier_in_force();

    ~StarMultiplierHeader() override;
    void onEnter() override;
    void onExit() override;
    // The periodic refresh: visibility and time left.
    void update(float dt) override;

    // Lays the badge out over the header's rectangle, starts it transparent, starts the refresh.
    void prepare();
    // Stops the refresh for good: coming back into a scene does not start it again.
    void stop_refresh();
    void update_level_ui();

    void action_show(bool animated, float delay);
    void action_hide(bool animated, float delay);

    float getBaseScale() const { return baseScale; }
    void setBaseScale(float scale) { baseScale = scale; }
    engine::Sprite* getBadge() const { return badge; }
    engine::Label* getLevelLabel() const { return levelLabel; }
    engine::Label* getTimeLeftLabel() const { return timeLeftLabel; }

private:
    // Schedules the once-a-second refresh unless it runs, and refreshes now.
    void startRefresh();

    bool refreshing = false;  // from prepare() until stop_refresh()
    float baseScale = 1.0f;
    engine::Label* timeLeftLabel = nullptr;
    engine::Label* levelLabel = nullptr;
    engine::Sprite* badge = nullptr;
};
