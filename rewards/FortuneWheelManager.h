#pragma once
// The fortune wheel's eight slots and their odds. Six slots always pay tokens; slot 3 holds the key
// of the collect challenge while that challenge is unfinished and no key is held, slot 7 a fortune
// ball while one is still locked; otherwise they pay tokens too.
//
// The slots are drawn when the manager is created and redrawn whole when a collect challenge is
// completed (load_items); a won key or ball slot is refilled on its own (refresh_ball_slot). The
// slot a spin wins is decided before the wheel turns (get_reward_slot). The first-spin flag, the
// spin count and the two pity counters are kept in the enciphered store; the slots live as long
// as the process. Every draw comes from the engine's shared generator. Main thread only.
#include <map>
#include <memory>
#include <vector>

#include "rewards/FortuneWheelItem.h"

class FortuneWheelManager {
public:
    static constexpr int kSlotCount = 8;
    static constexpr const char* kFirstSpinKey = "first_spin";
    static constexpr const char* kSpinCountKey = "fortune_wheel_spin_count";
    static constexpr const char* kBallCounterKey = "ball_win_counter";
    static constexpr const char* kChallengeCounterKey = "challenge_win_counter";
    static constexpr const char* kTokensCircle = "fortune_wheel/circles/01.png";
    static constexpr const char* kKeyCircle = "fortune_wheel/circles/04.png";

    // The first call creates the manager and draws its slots.
    static std::shared_ptr<FortuneWheelManager> getInstance();
    // Forgets the manager, as a new process would start.
    static void destroyInstance();

    // Rebuilds the eight slots: contents, circles and one fresh set of token amounts.
    void load_items();
    const std::vector<FortuneWheelManagerItem>& get_items() const { return items; }

    // Freshly drawn token amounts of slots 0 to 7, one draw each in slot order (slot 6 is a fixed 10).
    static std::map<int, int> get_rewards();
    // The slot the next spin wins; stores both pity counters anew.
    int get_reward_slot();
    // Refills the slot of a won key or ball and answers its new content; any other type changes
    // nothing and answers an empty item.
    FortuneWheelManagerItem refresh_ball_slot(FORTUNE_WHEEL_ITEM_TYPE type);

    // The collect challenge has no challenge left to play.
    static bool is_collect_challenge_finished();

    static bool is_first_spined();
    static void set_first_spined();
    static int get_fortune_wheel_spin_count();
    static void add_fortune_wheel_spin_count(int n);
    // An absent counter reads as a fresh draw of 1..3; every read takes that draw, stored or not.
    static int get_ball_win_counter();
    static void set_ball_win_counter(int value);
    static int get_challenge_win_counter();
    static void set_challenge_win_counter(int value);

private:
    FortuneWheelManager() = default;

    std::vector<FortuneWheelManagerItem> items;
};
