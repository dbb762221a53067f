#pragma once
// The fixed facts of the 46 ball missions: goal, text, reward ball and the two display orders.
// Any number outside 0-45 reads as target 1, no texts and ball 2044.
#include <string>
#include <vector>

#include "rewards/BallMissionState.h"

namespace ball_mission_table {

constexpr BALL_MISSION kFirstMission = 0;
constexpr BALL_MISSION kFirstSecretMission = 25;
constexpr BALL_MISSION kLastMission = 45;

bool is_mission(BALL_MISSION mission);
bool is_secret(BALL_MISSION mission);

int target(BALL_MISSION mission);
// The goal in words, its number filled in.
std::string description(BALL_MISSION mission);
std::string title(BALL_MISSION mission);
SHOP_ITEM reward_ball(BALL_MISSION mission);

// The normal missions as the shop lists them (mission 20 is never listed), and the secret ones.
const std::vector<BALL_MISSION>& normal_order();
const std::vector<BALL_MISSION>& secret_order();

}  // namespace ball_mission_table
