/*
 * Stores the booster's level and works out how much of its window is left. Time readings go
 * through now, which prefers the replaceable clock and otherwise uses the system time. The
 * remainder is computed afresh from the stored start on each call, so nothing here has to be
 * ticked.
 */
#include "gameplay/StarMultiplier.h"

#include <cstdio>
#include <ctime>

#include "engine/services/UserDefault.h"
#include "zq/ZQUserDefault.h"

namespace {

StarMultiplier::Clock& deviceClock() {
    static StarMultiplier::Clock instance;
    return instance;
}

}  // namespace

int StarMultiplier::get_star_multiplier_x_upgrade() {
    return ZQUserDefault::getInstance()->getIntegerForKey(LEVEL_KEY, 0);
}

void StarMultiplier::set_star_multiplier_x_upgrade(int level) {
    ZQUserDefault::getInstance()->setIntegerForKey(LEVEL_KEY, level);
}

engine::Color3B StarMultiplier::get_starmultiplier_color(int level) {
    switch (level) {
        case 0: return {69, 195, 38};
        case 1: return {169, 104, 251};
        case 2: return {250, 83, 52};
        default: return {94, 221, 10};
    }
}

long long StarMultiplier::now() {
    const Clock& c = deviceClock();
    return c ? c() : static_cast<long long>(std::time(nullptr));
}

void StarMultiplier::setClock(Clock c) { deviceClock() = std::move(c); }

long long StarMultiplier::get_window_seconds_left() {
    // An absent start reads as 0, which puts the end 600 seconds into the Unix epoch: long over on
    // a real clock.
    const long long start = engine::UserDefault::getInstance().getIntegerForKey(WINDOW_START_KEY, 0);
    return start + WINDOW_SECONDS - now();
}

std::string StarMultiplier::get_starmultiplier_time_left_str() {
    long long t = get_window_seconds_left();
    if (t < 0) t = 0;
    const long minutes = static_cast<long>(t / 60 % 60), seconds = static_cast<long>(t % 60);
    char text[32];
    // Needs a stored start at least 3000 seconds ahead of now, as after the clock is set back;
    // 3725 seconds prints as 01:02:05.
    if (t >= 3600) {
        std::snprintf(text, sizeof text, "%02li:%02li:%02li", static_cast<long>(t / 3600), minutes, seconds);
    } else {
        std::snprintf(text, sizeof text, "%02li:%02li", minutes, seconds);
    }
    return text;
}
