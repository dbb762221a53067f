#pragma once
// The mission clock of the calendar missions: a persistent timer on world time that the world
// clock starts at its first successful sync and that nothing ever stops or restarts.
class BallMissionTimer {
public:
    static constexpr const char* kTimerKey = "BallMissionTimerKey";

    BallMissionTimer() = delete;

    // duration + the clock's start - the world time now: negative once `duration` has passed,
    // 0 while the clock has never started.
    static int ball_mission_get_time_left(int duration);
};
