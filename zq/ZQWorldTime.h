#pragma once
// The game's clock for cooldowns that must not follow the device clock. At launch it asks a web
// server for the date (only the answer's Date header is read), then adds one second per second of
// play. Failed requests are retried every 2 s for as long as the process lives; the first good
// answer starts the world-synced timers that never ran (ZQTimers) and tells the sync delegate.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "zq/ZQWorldTimeRequest.h"

// Told after every successful sync.
class ZQWorldTimeSyncDelegate {
public:
    virtual void didSyncTimeSuccessfully() = 0;

protected:
    ~ZQWorldTimeSyncDelegate() = default;
};

// The state of a cooldown timer, as the cooldown screens show it.
enum timer_state : int {
    TIMER_STATE_READY = 0,     // the world time is known and the timer ran out (or never ran, offline)
    TIMER_STATE_RUNNING = 1,   // the world time is known and time is left
    TIMER_STATE_NO_CLOCK = 2,  // no world time yet and the device is offline
    TIMER_STATE_WAIT = 3,      // a sync is under way, or the device is online and the clock or timer is not known yet
};

// The day of the last successful sync; `valid` only when the stored date had all four parts.
struct WORLDTIME_INFO {
    bool valid = false;
    int day = 0;
    int month = 0;
    int year = 0;
    int hour = 0;
};

class ZQWorldTime : public engine::Ref, public ZQWorldTimeDelegate {
public:
    // Stored (enciphered) when the app leaves the foreground: the world and the device second.
    static constexpr const char* kWorldLeftAppKey = "world_timer_left_app";
    static constexpr const char* kLocalLeftAppKey = "local_timer_left_app";
    static constexpr float kRetryDelay = 2.0f;
    static constexpr const char* kAlertText = "Please check your\ninternet connection";
    static constexpr const char* kAlertTitle = "Warning";

    static std::shared_ptr<ZQWorldTime> getInstance();
    // Forgets the singleton: its tick and delayed sync stop and answers in flight reach nobody.
    static void destroyInstance();

    ZQWorldTime() = default;
    ~ZQWorldTime() override;

    virtual int getTime() const { return Time; }
    virtual void setTime(int v) { Time = v; }
    virtual int getTime_local() const { return Time_local; }
    virtual void setTime_local(int v) { Time_local = v; }
    virtual bool getIsSyncing() const { return IsSyncing; }
    virtual void setIsSyncing(bool v) { IsSyncing = v; }
    virtual bool getIsTryingToSync() const { return IsTryingToSync; }
    virtual void setIsTryingToSync(bool v) { IsTryingToSync = v; }
    virtual bool getDidSyncAfterBackground() const { return DidSyncAfterBackground; }
    virtual void setDidSyncAfterBackground(bool v) { DidSyncAfterBackground = v; }
    virtual int getUrlRetryCount() const { return UrlRetryCount; }
    virtual void setUrlRetryCount(int v) { UrlRetryCount = v; }
    virtual ZQWorldTimeSyncDelegate* getDelegate() const { return Delegate; }
    virtual void setDelegate(ZQWorldTimeSyncDelegate* d) { Delegate = d; }
    virtual const std::vector<std::string>& get_lastSyncDate() const { return lastSyncDate; }
    virtual void set_lastSyncDate(std::vector<std::string> v) { lastSyncDate = std::move(v); }

    // Once at launch, after the world-synced timers are registered: resumes from the stored
    // left-app pair when there is one, then syncs.
    void init();
    // Asks for the world time now (delay <= 0, or when a delayed sync is pending) or after `delay`
    // seconds of game time.
    void sync(float delay);
    // The tick, every second of game time once the world time is known.
    void update(float dt);

    int get_time() const { return Time; }
    bool time_available() const { return Time != 0; }

    static timer_state get_timer_state(std::string name, int duration);
    static int get_time_left_int(std::string name, int duration);
    static std::string get_time_left_str(std::string name, int duration);
    // True once a sync has succeeded. Otherwise starts a sync when online, or shows the
    // connection warning when offline and `alert` is set, and answers false.
    static bool passed_timer_validation(std::string name, int duration, bool alert);
    static bool timer_was_not_lauched(std::string name);

    timer_state getTimerState(const std::string& name, int duration) const;
    std::string getTimeLeftStr(const std::string& name, int duration) const;

    WORLDTIME_INFO get_last_synced_world_time() const;
    std::string getLastSyncDay() const;
    std::string getLastSyncDate() const;

    void application_become_not_active();
    // Back from the background (the tick stood still there): a gap of 0 to 59 s on the device
    // clock since the last tick is added to the world time; any other gap starts a sync.
    void application_become_active();

    // The device's connection, as the platform reports it.
    static bool isOnline();

    // ZQWorldTimeDelegate
    void didReceiveDataFrom(ZQWorldTimeRequest* request, int seconds, std::vector<std::string> parts) override;
    void didNotReceiveDataFrom(ZQWorldTimeRequest* request) override;
    void didReceiveWrongDataFrom(ZQWorldTimeRequest* request) override;

protected:
    int Time = 0;
    int Time_local = 0;
    bool IsSyncing = false;
    bool IsTryingToSync = false;
    bool DidSyncAfterBackground = false;
    int UrlRetryCount = 0;
    ZQWorldTimeSyncDelegate* Delegate = nullptr;
    std::vector<std::string> lastSyncDate;

private:
    void scheduleTick();
    void forget(ZQWorldTimeRequest* request);

    std::vector<engine::RefPtr<ZQWorldTimeRequest>> requests_;  // in flight
};
