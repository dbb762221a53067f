/*
 * Reads the time left for a duration from the timer stored under kTimerKey.
 */
#include "rewards/BallMissionTimer.h"

#include "zq/ZQTimers.h"

int BallMissionTimer::ball_mission_get_time_left(int duration) { return ZQTimers::getTimeLeft(kTimerKey, duration); }
