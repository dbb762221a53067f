/*
 * Sends a mission's toast to the replacement function if one is set, and otherwise to the game
 * state when the running scene can show it.
 */
#include "rewards/MissionToast.h"

#include "app/Game.h"
#include "engine/core/Director.h"

namespace {

MissionToast& replacement() {
    static MissionToast toast;
    return toast;
}

// The same test the game state makes before it draws.
bool screen_can_show_toast() {
    const engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    return scene && (scene->getChildByTag(GAME_SCENE_TAG) || scene->getChildByTag(FREE_GIFT_SCENE_TAG));
}

}  // namespace

bool show_mission_toast(BALL_MISSION mission) {
    // An empty function tests false; a set one answers alone, without the screen test.
    if (const auto& toast = replacement()) return toast(mission);
    if (!screen_can_show_toast()) return false;
    Game::getInstance()->show_mission_complete_notification(mission);
    return true;
}

void set_mission_toast(MissionToast toast) { replacement() = std::move(toast); }
