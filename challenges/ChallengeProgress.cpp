// The player's stored progress per challenge family, the new-ball cooldown count and the fortune key.
#include <string>

#include "challenges/Challenges.h"
#include "zq/ZQTimers.h"
#include "zq/ZQUserDefault.h"

namespace {

// These names are where players' saved progress lives, so renaming one would make existing
// progress read as zero.
constexpr const char* kIndexKey = "current_challenge_index";
constexpr const char* kValueKey = "current_challenge_value";
constexpr const char* kTryCountKey = "challenge_try_count";
constexpr const char* kTimersCountKey = "challenge_timers_count";
constexpr const char* kCollectKey = "key_for_collect_challenge";

// The new-ball family uses the bare key; every other value, out-of-range ones included, "<key>_<family>".
std::string familyKey(const char* key, CHALLENGE_TYPE type) {
    // Index keys come out as "current_challenge_index" for new ball and
    // "current_challenge_index_3" for type 3. The number is part of the stored name, so
    // renumbering the enum would mix up the families' progress.
    if (type == CHALLENGE_NEW_BALL) return key;
    return std::string(key) + "_" + std::to_string(static_cast<int>(type));
}

// A key that was never written reads as 0, which is why a new player starts at the first challenge
// without any setup.
int readInt(const std::string& key) { return ZQUserDefault::getInstance()->getIntegerForKey(key.c_str(), 0); }
void writeInt(const std::string& key, int value) { ZQUserDefault::getInstance()->setIntegerForKey(key.c_str(), value); }

std::string themeKey(SHOP_ITEM theme) { return "theme_force_shown_" + std::to_string(static_cast<int>(theme)); }

}  // namespace

int Challenges::get_current_challenge_index(CHALLENGE_TYPE type) { return readInt(familyKey(kIndexKey, type)); }

// Adds to the stored index without clamping it to the family's count, so the caller decides when
// to advance.
void Challenges::add_current_challenge_index(int n, CHALLENGE_TYPE type) {
    const std::string key = familyKey(kIndexKey, type);
    writeInt(key, readInt(key) + n);
}

int Challenges::get_current_challenge_value(CHALLENGE_TYPE type) { return readInt(familyKey(kValueKey, type)); }

void Challenges::set_current_challenge_value(int value, CHALLENGE_TYPE type) {
    writeInt(familyKey(kValueKey, type), value);
}

int Challenges::get_challenge_try_count(CHALLENGE_TYPE type) { return readInt(familyKey(kTryCountKey, type)); }

void Challenges::set_challenge_try_count(int value, CHALLENGE_TYPE type) {
    writeInt(familyKey(kTryCountKey, type), value);
}

// A family's index is the zero-based position of its current challenge and therefore also the
// number already completed. Indices 4, 2 and 1 with the rest at 0 give 7, the total that the
// unlock thresholds are compared with.
int Challenges::get_challenges_completed_count() {
    int total = 0;
    for (int type = CHALLENGE_NEW_BALL; type <= CHALLENGE_FORTUNE; ++type)
        total += get_current_challenge_index(static_cast<CHALLENGE_TYPE>(type));
    return total;
}

// Counts how often the cooldown has been started, not challenges; get_challenges_timer_duration
// picks the length from it.
int Challenges::get_challenges_index() { return readInt(kTimersCountKey); }

// Raising the count also changes the length that applies to the timer just started: the first call
// moves it from 0 to 1, and so from a length of 1 to 300.
void Challenges::set_reset_challenges_timer() {
    ZQTimers::start(kChallengesTimerKey);
    writeInt(kTimersCountKey, get_challenges_index() + 1);
}

bool Challenges::have_key_for_collect_challenge() {
    return ZQUserDefault::getInstance()->getBoolForKey(kCollectKey, false);
}

void Challenges::set_have_key_for_collect_challenge(bool have) {
    ZQUserDefault::getInstance()->setBoolForKey(kCollectKey, have);
}

bool Challenges::get_challenge_theme_force_shown(SHOP_ITEM theme) {
    return ZQUserDefault::getInstance()->getBoolForKey(themeKey(theme).c_str(), false);
}

// Only ever sets the flag; nothing here clears it again.
void Challenges::set_challenge_theme_force_limitation(SHOP_ITEM theme) {
    ZQUserDefault::getInstance()->setBoolForKey(themeKey(theme).c_str(), true);
}
