/*
 * Shows the running multiplier and its remaining time, fed by a once-a-second timer that lives
 * only while the node is in a scene. The refreshing flag outlasts the timer: leaving a scene
 * removes the timer but keeps the flag, and entering again restarts it from the flag. The tick
 * updates only time and visibility; level and colour change through update_level_ui(), which has
 * to be called when the multiplier changes.
 */
#include "screens/StarMultiplierHeader.h"

#include <algorithm>
#include <string>

#include "app/GameFonts.h"
#include "engine/render/Label.h"
#include "gameplay/StarMultiplier.h"
#include "screens/MenuButtonAnimations.h"

namespace {

const engine::Color3B kStarTint{232, 232, 232};
const engine::Color3B kTimeTint{69, 195, 38};

engine::Label* centredLabel(const std::string& text, float size, const engine::Vec2& at,
                            const engine::Color3B& tint) {
    engine::Label* label = engine::Label::createWithTTF(text, game_fonts::kRegular, size);
    label->setAlignment(engine::TextHAlignment::CENTER);
    label->setPosition(at);
    label->setColor(tint);
    return label;
}

std::string times(int m) { return "x" + std::to_string(m); }

}  // namespace

int StarMultiplierHeader::multiplier_in_force() {
    // A stored level of 1 gives 2 while the window runs; once it is over the level is ignored.
    return StarMultiplier::is_window_running() ? StarMultiplier::get_star_multiplier_x_upgrade() + 1 : 1;
}

StarMultiplierHeader::~StarMultiplierHeader() = default;

// Back in a scene (a scene pushed over the game has been popped): the refresh runs again.
void StarMultiplierHeader::onEnter() {
    engine::Sprite::onEnter();
    // False before prepare() has run, so entering a scene early does not start a refresh.
    if (refreshing) startRefresh();
}

void StarMultiplierHeader::onExit() {
    unschedule(kRefreshKey);
    engine::Sprite::onExit();
}

void StarMultiplierHeader::stop_refresh() {
    refreshing = false;
    unschedule(kRefreshKey);
}

void StarMultiplierHeader::startRefresh() {
    refreshing = true;
    // prepare() and onEnter() can both get here, and the check keeps one timer. The direct update
    // below avoids showing stale values until the first tick a second later.
    if (!isScheduled(kRefreshKey)) schedule([this](float dt) { update(dt); }, 1.0f, kRefreshKey);
    update(0);
}

void StarMultiplierHeader::prepare() {
    setOpacity(0);
    // The header needs its size before prepare(), since the badge is scaled to this width.
    const engine::Size own = getContentSize();

    badge = engine::Sprite::create(kBadgePicture);
    const engine::Size bs = badge->getContentSize();
    if (bs.width > 0) badge->setScale(own.width / bs.width);
    badge->setPosition(own.width / 2, own.height / 2);
    addChild(badge);

    auto* star = engine::Sprite::create(kStarPicture);
    // For a header 100 by 40 and a badge picture 200 wide, the badge scale is 0.5. A star 104 high
    // then gets 26 / 104 / 0.5 = 0.5, and is drawn 104 * 0.5 * 0.5 = 26 high.
    const engine::Size ss = star->getContentSize();
    // Its height is 0.65 of the header's, in the header's units (the badge is scaled).
    if (ss.height > 0 && badge->getScale() > 0) star->setScale(0.65f * own.height / ss.height / badge->getScale());
    star->setPosition(0.3f * bs.width, 0.5f * bs.height);
    star->setColor(kStarTint);
    badge->addChild(star);

    levelLabel = centredLabel(times(multiplier_in_force()), 0.7f * bs.height, {0.65f * bs.width, 0.5f * bs.height},
                              kStarTint);
    badge->addChild(levelLabel);
    // The negative y puts the text's centre half a badge height below the badge.
    timeLeftLabel = centredLabel("---", 0.6f * bs.height, {0.5f * bs.width, -0.5f * bs.height}, kTimeTint);
    badge->addChild(timeLeftLabel);

    update_level_ui();
    startRefresh();
}

void StarMultiplierHeader::update_level_ui() {
    const int m = multiplier_in_force();
    if (levelLabel) levelLabel->setString(times(m));
    // Multipliers 1 and 2 both use colour index 0, and 3 uses index 1; the clamp keeps 1 from
    // giving -1.
    const engine::Color3B color = StarMultiplier::get_starmultiplier_color(std::max(m - 2, 0));
    if (badge) badge->setColor(color);
    if (timeLeftLabel) timeLeftLabel->setColor(color);
}

void StarMultiplierHeader::update(float) {
    // Hiding does not stop the timer, so a window started later brings the badge back at the next
    // tick.
    if (StarMultiplier::get_window_seconds_left() < 1) {
        setVisible(false);
        return;
    }
    if (timeLeftLabel) timeLeftLabel->setString(StarMultiplier::get_starmultiplier_time_left_str());
    setVisible(true);
}

void StarMultiplierHeader::action_show(bool animated, float delay) {
    menu_buttons::action_show(this, baseScale, animated, delay);
}

void StarMultiplierHeader::action_hide(bool animated, float) { menu_buttons::action_hide(this, animated); }
