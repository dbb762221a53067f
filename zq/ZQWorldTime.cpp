/*
 * Keeps a world second that advances with a scheduler tick and is corrected by the answers of web
 * requests. A usable stored pair or a good answer starts the tick; a failed or unusable answer
 * drops its request and calls sync again with a delay. A Time of 0 means that the world time is
 * unknown. DidSyncAfterBackground is cleared by every sync call and set by a good answer, and
 * timer validation depends on it. Requests stay in requests_ until they are answered or the clock
 * is destroyed.
 */
#include "zq/ZQWorldTime.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "engine/core/Director.h"
#include "engine/services/Device.h"
#include "platform/HostActivity.h"
#include "zq/ZQTimers.h"
#include "zq/ZQUserDefault.h"

namespace {

// The scheduler is asked by target and key, so these two strings tell the tick and the delayed
// sync of the same object apart.
constexpr const char* kTickKey = "ZQWorldTime::update";
constexpr const char* kDelayedSyncKey = "ZQWorldTime::sync";

engine::Scheduler& scheduler() { return engine::Director::getInstance().getScheduler(); }

std::shared_ptr<ZQWorldTime>& instanceSlot() {
    static auto* slot = new std::shared_ptr<ZQWorldTime>();  // lives to the end of the process
    return *slot;
}

}  // namespace

std::shared_ptr<ZQWorldTime> ZQWorldTime::getInstance() {
    auto& slot = instanceSlot();
    // The object is reference counted, so the deleter gives back a reference instead of deleting
    // it.
    if (!slot) slot.reset(new ZQWorldTime(), [](ZQWorldTime* clock) { clock->release(); });
    return slot;
}

void ZQWorldTime::destroyInstance() { instanceSlot().reset(); }

ZQWorldTime::~ZQWorldTime() {
    // The scheduled callbacks capture this and must be gone before the object is.
    scheduler().unscheduleAllForTarget(this);
    requests_.clear();  // each request detaches from its answer
}

bool ZQWorldTime::isOnline() { return platform::HostActivity::current().checkForInternetConnection(); }

void ZQWorldTime::init() {
    const int now = ZQTimers::getDeviceTime();
    auto store = ZQUserDefault::getInstance();
    const int local = store->getIntegerForKey(kLocalLeftAppKey, 0);
    const int world = store->getIntegerForKey(kWorldLeftAppKey, 0);
    // Resume only from a pair that holds a world time and lies in the past.
    const long long resumed = static_cast<long long>(now) - local + world;
    // Example: left at device second 4700 and world second 90000, now 5000 on the device: 5000 -
    // 4700 + 90000 = 90300. The sum is made in long long so that it can be checked before it is
    // narrowed to int.
    if (local > 0 && local < now && world > 0 && resumed <= INT_MAX) {
        // A resumed time is provisional: DidSyncAfterBackground stays false until a request
        // succeeds.
        Time = static_cast<int>(resumed);
        scheduleTick();
    }
    sync(0);
}

void ZQWorldTime::sync(float delay) {
    DidSyncAfterBackground = false;
    // A pending delayed sync is replaced by a request sent at once, whatever the new delay is. If
    // two requests fail within two seconds, the first failure schedules a retry and the second
    // cancels it and sends immediately.
    if (scheduler().isScheduled(kDelayedSyncKey, this)) {
        scheduler().unschedule(kDelayedSyncKey, this);
    } else if (delay > 0) {
        scheduler().scheduleOnce([this](float) { sync(0); }, this, delay, kDelayedSyncKey);
        return;
    }

    // The request goes out even when offline, since its failure is what keeps the retries going;
    // only the flags differ.
    IsSyncing = isOnline();
    IsTryingToSync = !IsSyncing;

    engine::RefPtr<ZQWorldTimeRequest> request(new ZQWorldTimeRequest());
    request->release();  // held by requests_ alone
    request->setDelegate(this);
    requests_.push_back(request);
    request->performDataRequest(UrlRetryCount);
}

void ZQWorldTime::scheduleTick() {
    // Later good answers come here too and leave a running tick undisturbed.
    if (scheduler().isScheduled(kTickKey, this)) return;
    scheduler().schedule([this](float dt) { update(dt); }, this, 1.0f, false, kTickKey);
}

void ZQWorldTime::update(float) {
    // Each call counts as one second, whatever interval the scheduler passes. Time_local notes the
    // device second of this tick, from which application_become_active measures an absence.
    Time += 1;
    Time_local = ZQTimers::getDeviceTime();
}

void ZQWorldTime::forget(ZQWorldTimeRequest* request) {
    requests_.erase(std::remove_if(requests_.begin(), requests_.end(),
                                   [request](const auto& r) { return r.get() == request; }),
                    requests_.end());
}

void ZQWorldTime::didReceiveDataFrom(ZQWorldTimeRequest* request, int seconds, std::vector<std::string> parts) {
    // Time and the flags are set before the timers are started and the delegate is told, so a
    // delegate that queries the clock sees the new state.
    Time = seconds;
    DidSyncAfterBackground = true;
    IsSyncing = false;
    IsTryingToSync = false;
    lastSyncDate = std::move(parts);
    scheduleTick();

    const std::vector<std::string> names = ZQTimers::getInstance()->getWorldTimers();
    for (const std::string& name : names)
        if (timer_was_not_lauched(name)) ZQTimers::start(name);

    if (Delegate) Delegate->didSyncTimeSuccessfully();
    forget(request);
}

void ZQWorldTime::didNotReceiveDataFrom(ZQWorldTimeRequest* request) {
    IsSyncing = false;
    forget(request);
    sync(kRetryDelay);
}

void ZQWorldTime::didReceiveWrongDataFrom(ZQWorldTimeRequest* request) {
    // Only unusable answers count towards the change of address; failed transfers do not, and a
    // good answer does not reset the count.
    UrlRetryCount += 1;
    IsSyncing = false;
    forget(request);
    sync(kRetryDelay);
}

timer_state ZQWorldTime::getTimerState(const std::string& name, int duration) const {
    const int left = ZQTimers::getTimeLeft(name, duration);
    const bool online = isOnline();
    // The order of the tests matters. Online, a timer that never started waits even if Time is
    // known, and a running sync hides the remaining time. After that, a known Time with 30 s left
    // gives RUNNING and with 0 s gives READY.
    if (ZQTimers::getTimeStart(name) == 0 && online) return TIMER_STATE_WAIT;
    if (IsSyncing) return TIMER_STATE_WAIT;
    if (Time != 0) return left > 0 ? TIMER_STATE_RUNNING : TIMER_STATE_READY;
    return online ? TIMER_STATE_WAIT : TIMER_STATE_NO_CLOCK;
}

std::string ZQWorldTime::getTimeLeftStr(const std::string& name, int duration) const {
    const int left = ZQTimers::getTimeLeft(name, duration);
    // A negative rest gives an empty text, while 0 is still formatted; 3599 uses minutes and
    // seconds, 3600 adds the hours.
    if (left < 0) return {};
    return ZQTimers::getTimeString(left, left >= 3600 ? TIME_FORMAT_HH_MM_SS : TIME_FORMAT_MM_SS);
}

timer_state ZQWorldTime::get_timer_state(std::string name, int duration) {
    return getInstance()->getTimerState(name, duration);
}

int ZQWorldTime::get_time_left_int(std::string name, int duration) {
    return ZQTimers::getTimeLeft(std::move(name), duration);
}

std::string ZQWorldTime::get_time_left_str(std::string name, int duration) {
    return getInstance()->getTimeLeftStr(name, duration);
}

bool ZQWorldTime::passed_timer_validation(std::string, int, bool alert) {
    const auto clock = getInstance();
    if (clock->DidSyncAfterBackground) return true;
    if (isOnline()) {
        // The answer comes later, so this call still returns false and the caller has to ask
        // again.
        if (!clock->IsSyncing) clock->sync(0);
        return false;
    }
    if (alert) engine::Device::messageBox(kAlertText, kAlertTitle);
    return false;
}

bool ZQWorldTime::timer_was_not_lauched(std::string name) { return ZQTimers::getTimeStart(std::move(name)) == 0; }

WORLDTIME_INFO ZQWorldTime::get_last_synced_world_time() const {
    WORLDTIME_INFO info;
    if (lastSyncDate.size() != 4) return info;
    info.valid = true;
    info.day = std::atoi(lastSyncDate[0].c_str());
    info.month = std::atoi(lastSyncDate[1].c_str());
    info.year = std::atoi(lastSyncDate[2].c_str());
    // The fourth part is the whole time of day; atoi stops at the first colon, so "08:09:10" gives
    // 8.
    info.hour = std::atoi(lastSyncDate[3].c_str());
    return info;
}

std::string ZQWorldTime::getLastSyncDay() const { return lastSyncDate.empty() ? std::string() : lastSyncDate[0]; }

std::string ZQWorldTime::getLastSyncDate() const {
    if (lastSyncDate.size() != 4) return {};
    // The parts are joined without separators and the month has no leading zero: "03", "1" and
    // "2023" give "0312023".
    return lastSyncDate[0] + lastSyncDate[1] + lastSyncDate[2];
}

void ZQWorldTime::application_become_not_active() {
    auto store = ZQUserDefault::getInstance();
    // The two seconds belong together, since init works with their difference. If Time is still 0
    // the pair is stored all the same, and init does not resume from it.
    store->setIntegerForKey(kWorldLeftAppKey, Time);
    store->setIntegerForKey(kLocalLeftAppKey, ZQTimers::getDeviceTime());
}

void ZQWorldTime::application_become_active() {
    // With the last tick at device second 5000, a return at 5040 adds 40 s; a return at 5060, or
    // at 4990 after the device clock was set back, starts a sync.
    const int gap = ZQTimers::getDeviceTime() - Time_local;
    // Back within the second of the last tick (a quick switch away) there is nothing to add, and
    // no reason to doubt the clock: offline, a new sync would leave it unvalidated.
    if (Time_local > 0 && gap >= 0 && gap <= 59) {
        Time += gap;
    } else {
        sync(0);
    }
}
