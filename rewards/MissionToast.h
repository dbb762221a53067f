#pragma once
// The slide-in toast that announces a completed secret mission. The game state draws it over the
// running game or free-gift screen; with neither on screen there is nothing to draw it on.
#include <functional>

#include "rewards/BallMissionState.h"

// Shows the toast and answers whether it could be shown.
bool show_mission_toast(BALL_MISSION mission);

// Puts `toast` in place of the game state's toast (tests, tools); nullptr restores it.
using MissionToast = std::function<bool(BALL_MISSION)>;
void set_mission_toast(MissionToast toast);
