#pragma once
// The coin-multiplier booster: its stored level, the colour of a level, and its 600-second window.
//
// The window starts at the plain stored integer "timer_starmultiplier_key" (Unix seconds) and runs
// while start + 600 − now > 0. "now" is the device clock, read through one replaceable clock so
// every reader of the window (coins, menu button, HUD badge) can be tested at a chosen time.
#include <functional>
#include <string>

#include "engine/core/Types.h"

class StarMultiplier {
public:
    static constexpr const char* WINDOW_START_KEY = "timer_starmultiplier_key";  // plain store
    static constexpr const char* LEVEL_KEY = "timer_starmultiplier_x_value";     // encrypted store
    static constexpr long long WINDOW_SECONDS = 600;

    using Clock = std::function<long long()>;

    // The stored level, 0 when absent.
    static int get_star_multiplier_x_upgrade();
    static void set_star_multiplier_x_upgrade(int level);
    // 0 green (69, 195, 38), 1 purple (169, 104, 251), 2 red (250, 83, 52), else (94, 221, 10).
    static engine::Color3B get_starmultiplier_color(int level);
    // What is left of the window: "MM:SS", or "HH:MM:SS" from an hour up; "00:00" once over.
    static std::string get_starmultiplier_time_left_str();

    // start + 600 − now, in seconds (0 or less once the window is over).
    static long long get_window_seconds_left();
    static bool is_window_running() { return get_window_seconds_left() > 0; }

    // The device clock in Unix seconds; setClock replaces it (an empty clock restores `time`).
    static long long now();
    static void setClock(Clock clock);
};
