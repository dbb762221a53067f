#pragma once
// The free gift's counter and cooldown. The gift index counts the gifts taken; a gift counts at
// the first hit of its pinata, which restarts the world-time timer and raises the index in one
// step. The next gift is ready once the cooldown of the new index has run out on world time.
// Static operations only. Main thread only.
class Gift {
public:
    static constexpr const char* kTimerKey = "timer_gift_key";
    static constexpr const char* kCountKey = "timer_gift_count";

    Gift() = delete;

    static int get_gift_index();
    // Seconds between gifts for a gift index: 300, 1800 and 7200 for the first three, 28800 for
    // any other index, negative ones included.
    static int get_gift_cooldown(int index);
    // The cooldown of the current gift index: the duration every query of the gift timer passes.
    static int get_gift_cooldown() { return get_gift_cooldown(get_gift_index()); }
    // Counts a gift: the timer starts now on the world clock, then the index grows by one.
    static void set_reset_gift_timer();
};
