#pragma once
// Named cooldown timers that survive restarts. A timer is only the second at which it started,
// kept enciphered under its own name; its time left is duration + start - now. A timer counts on
// the world clock (ZQWorldTime) once its name is registered as world-synced, so that moving the
// device clock cannot shorten a cooldown; otherwise it counts on the device clock.
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Text layouts of ZQTimers::getTimeString.
enum time_format : int {
    TIME_FORMAT_HH_MM_SS = 0,      // hours:minutes:seconds
    TIME_FORMAT_MM_SS = 1,         // minutes:seconds, whole hours dropped
    TIME_FORMAT_MM_SS_CENTI = 2,   // minutes:seconds:hundredths
    TIME_FORMAT_SS = 3,            // seconds
    TIME_FORMAT_TOTAL_MM_SS = 4,   // all minutes:seconds
};

class ZQTimers {
public:
    static std::shared_ptr<ZQTimers> getInstance();
    // Forgets the singleton (and its world-synced list), as a new process would start.
    static void destroyInstance();

    // Registers `name` as counting on the world clock; the list lives for the process only.
    void set_timer_sync_world(std::string name);
    bool is_timer_world(std::string name) const;
    const std::vector<std::string>& getWorldTimers() const { return worldTimers_; }

    // The world clock's current second, 0 while no world time is known.
    static int getWorldTime();
    // The current second on the clock of timer `name`.
    static int getTime(std::string name);

    static void start(std::string name);
    static void stop(std::string name);
    // Moves the stored start by `seconds` (negative: less time left).
    static void increaseTime(std::string name, int seconds);
    static int getTimeStart(std::string name);
    static bool timerExist(std::string name);

    // 0 for a timer that is not running; negative once `duration` has passed.
    static int getTimeLeft(std::string name, int duration);
    static std::string getTimeLeft(std::string name, int duration, time_format format);
    static std::string getTimeString(int secs, time_format format);

    // The device clock: seconds since 1970 as a 32-bit int. A replacement clock serves tests and
    // tools; nullptr restores the system clock.
    using DeviceClock = std::function<int()>;
    static int getDeviceTime();
    static void setDeviceClock(DeviceClock clock);

private:
    static void store(const std::string& name, int start);

    std::vector<std::string> worldTimers_;  // in the order registered, repeats kept
};
