/*
 * Turns a stored start second into a countdown. start() takes the current second from the timer's
 * clock and store() puts it in ZQUserDefault; getTimeLeft() reads it back and compares it with the
 * clock that getTime() picks anew on each call. Nothing ticks in between: the stored state is one
 * integer, with 0 for not running. The list of world-synced names belongs to the singleton, so
 * after destroyInstance() those names must be registered again.
 */
#include "zq/ZQTimers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>

#include "zq/ZQUserDefault.h"
#include "zq/ZQWorldTime.h"

namespace {

std::shared_ptr<ZQTimers>& instanceSlot() {
    static auto* slot = new std::shared_ptr<ZQTimers>();  // lives to the end of the process
    return *slot;
}

// An empty function stands for the system clock; getDeviceTime() tests for it on each call.
ZQTimers::DeviceClock& deviceClock() {
    static ZQTimers::DeviceClock clock;
    return clock;
}

}  // namespace

std::shared_ptr<ZQTimers> ZQTimers::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot = std::make_shared<ZQTimers>();
    return slot;
}

void ZQTimers::destroyInstance() { instanceSlot().reset(); }

// Register a name before start(): the stored second does not say which clock it came from, and a
// change of clock under a running timer makes its time left meaningless.
void ZQTimers::set_timer_sync_world(std::string name) { worldTimers_.push_back(std::move(name)); }

bool ZQTimers::is_timer_world(std::string name) const {
    return std::find(worldTimers_.begin(), worldTimers_.end(), name) != worldTimers_.end();
}

int ZQTimers::getWorldTime() { return ZQWorldTime::getInstance()->get_time(); }

int ZQTimers::getTime(std::string name) {
    if (!name.empty() && getInstance()->is_timer_world(name)) return getWorldTime();
    return getDeviceTime();
}

void ZQTimers::store(const std::string& name, int start) {
    ZQUserDefault::getInstance()->setIntegerForKey(name.c_str(), start);
}

void ZQTimers::start(std::string name) { store(name, getTime(name)); }

void ZQTimers::stop(std::string name) { store(name, 0); }

void ZQTimers::increaseTime(std::string name, int seconds) {
    // Added in 64 bits and then clamped, since the sum may not fit an int.
    const long long moved = static_cast<long long>(getTimeStart(name)) + seconds;
    store(name, static_cast<int>(std::clamp<long long>(moved, INT32_MIN, INT32_MAX)));
}

// A key never stored reads as 0, the value stop() writes, so both cases count as not running.
int ZQTimers::getTimeStart(std::string name) {
    return ZQUserDefault::getInstance()->getIntegerForKey(name.c_str(), 0);
}

bool ZQTimers::timerExist(std::string name) { return getTimeStart(name) != 0; }

int ZQTimers::getTimeLeft(std::string name, int duration) {
    const int start = getTimeStart(name);
    if (start == 0) return 0;
    // With duration 300 and start 1000, a clock at 1120 gives 180 and a clock at 1400 gives -100.
    const long long left = static_cast<long long>(duration) + start - getTime(name);
    return static_cast<int>(std::clamp<long long>(left, INT32_MIN, INT32_MAX));
}

std::string ZQTimers::getTimeLeft(std::string name, int duration, time_format format) {
    return getTimeString(getTimeLeft(std::move(name), duration), format);
}

// For 3725 seconds, hours is 1, minutes 62, m 2 and s 5: the first layout gives 01:02:05, minutes
// and seconds give 02:05, and the total layout gives 62:05. An unknown format gives an empty
// string.
std::string ZQTimers::getTimeString(int secs, time_format format) {
    const long minutes = static_cast<long>(std::floor(secs / 60.0));
    const long seconds = secs;
    const long hours = secs / 3600;
    const long m = minutes % 60;
    const long s = seconds % 60;

    char buf[64];
    switch (format) {
        case TIME_FORMAT_HH_MM_SS: std::snprintf(buf, sizeof buf, "%02li:%02li:%02li", hours, m, s); break;
        case TIME_FORMAT_MM_SS: std::snprintf(buf, sizeof buf, "%02li:%02li", m, s); break;
        case TIME_FORMAT_MM_SS_CENTI:
            std::snprintf(buf, sizeof buf, "%02li:%02li:%02li", m, s, 100 * (seconds - s - 60 * m));
            break;
        case TIME_FORMAT_SS: std::snprintf(buf, sizeof buf, "%02li", s); break;
        case TIME_FORMAT_TOTAL_MM_SS: std::snprintf(buf, sizeof buf, "%02li:%02li", hours * 60 + m, s); break;
        default: return {};
    }
    return buf;
}

int ZQTimers::getDeviceTime() {
    if (const auto& clock = deviceClock()) return clock();
    return static_cast<int>(std::time(nullptr));
}

void ZQTimers::setDeviceClock(DeviceClock clock) { deviceClock() = std::move(clock); }
