#pragma once
// The rules of the six challenge families, the player's stored progress in each and their looks.
// Static operations only: no instances and no state in memory. Every progress value lives in the
// encrypted stored settings and is read again on every call. A family outside 1 to 6 gets the
// "other" answer of each operation: 0, false, an empty text or white.
#include <string>
#include <vector>

#include "challenges/ChallengeObject.h"
#include "challenges/ChallengeTypes.h"
#include "engine/core/Types.h"
#include "shop/ShopItem.h"

class Challenges {
public:
    // The persistent new-ball cooldown timer, counted on the world clock.
    static constexpr const char* kChallengesTimerKey = "challenges_timer_key";
    // How much a rewarded video takes off the new-ball cooldown.
    static constexpr int kChallengesTimerVideoCut = 1200;

    // Rules.
    static int get_challenges_count(CHALLENGE_TYPE type);
    static int get_challenges_all_count();
    static int get_challenge_requarement_by_id(int id, CHALLENGE_TYPE type);
    static int get_challenge_tokens_reward(int id, CHALLENGE_TYPE type);
    static int get_challenge_lives(CHALLENGE_TYPE type);
    // Challenges completed over all families that open the family.
    static int get_challenges_complete_more_count(CHALLENGE_TYPE type);
    // The balls that the new-ball challenges award, challenge i awarding entry i.
    static std::vector<SHOP_ITEM> get_challenges_balls();
    static SHOP_ITEM get_challenges_ball_by_id(int id);
    static int get_challenge_id_by_ball(SHOP_ITEM ball);

    // Completed challenges of the family as a whole percent of its count (truncated).
    static int get_challenge_percent(CHALLENGE_TYPE type);
    // Families 2 to 5 open with enough completed challenges over all families; the fortune family
    // while it is unfinished and the player holds its key. The new-ball family has no threshold
    // (its cooldown gates it) and is always open here.
    static bool is_challenge_unlocked(CHALLENGE_TYPE type);
    // Length in seconds of the running new-ball cooldown, from the cooldowns started so far.
    static int get_challenges_timer_duration();
    // The reward of a cooldown video: the cooldown's start moves kChallengesTimerVideoCut earlier.
    static void cut_challenges_timer();

    // Looks.
    static engine::Color3B get_challenge_color(CHALLENGE_TYPE type);
    static std::string get_challenge_select_bg(CHALLENGE_TYPE type);
    static std::string get_challenge_logo(CHALLENGE_TYPE type);
    static std::string get_challenge_button(CHALLENGE_TYPE type);
    static std::string get_challenge_info_field(CHALLENGE_TYPE type);
    static std::string get_challenge_continue_button(CHALLENGE_TYPE type);
    static std::string get_challenge_failed_popup_logo(CHALLENGE_TYPE type);
    static std::string get_header_word(CHALLENGE_TYPE type);

    // Stored progress.
    static int get_current_challenge_index(CHALLENGE_TYPE type);
    static void add_current_challenge_index(int n, CHALLENGE_TYPE type);
    static int get_current_challenge_value(CHALLENGE_TYPE type);
    static void set_current_challenge_value(int value, CHALLENGE_TYPE type);
    static int get_challenge_try_count(CHALLENGE_TYPE type);
    static void set_challenge_try_count(int value, CHALLENGE_TYPE type);
    static int get_challenges_completed_count();
    // New-ball cooldowns started so far.
    static int get_challenges_index();
    // Starts the new-ball cooldown now and counts it.
    static void set_reset_challenges_timer();
    static bool have_key_for_collect_challenge();
    static void set_have_key_for_collect_challenge(bool have);
    static bool get_challenge_theme_force_shown(SHOP_ITEM theme);
    static void set_challenge_theme_force_limitation(SHOP_ITEM theme);

    // The layout catalogue: the objects of challenge `id` of `type`, built anew on every call;
    // an empty layout for a challenge that does not exist.
    static ChallengeLayout get_challenge_by_id(int id, CHALLENGE_TYPE type);
};
