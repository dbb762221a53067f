#include "rewards/FortuneWheelManager.h"

#include "challenges/Challenges.h"
#include "engine/core/Random.h"
#include "rewards/FortuneWheelOdds.h"
#include "shop/Shop.h"
#include "zq/ZQUserDefault.h"

namespace {

std::shared_ptr<FortuneWheelManager>& instance() {
    static std::shared_ptr<FortuneWheelManager> manager;
    return manager;
}

int uniform(int lo, int hi) { return engine::random::randomInt(lo, hi); }

// The circle of each token slot; slots 3 and 7 depend on what they hold.
constexpr const char* kCircles[FortuneWheelManager::kSlotCount] = {
    "fortune_wheel/circles/02.png", "fortune_wheel/circles/03.png", "fortune_wheel/circles/02.png",
    FortuneWheelManager::kTokensCircle, "fortune_wheel/circles/02.png", "fortune_wheel/circles/03.png",
    "fortune_wheel/circles/02.png", FortuneWheelManager::kTokensCircle};

bool key_available() {
    return !FortuneWheelManager::is_collect_challenge_finished() && !Challenges::have_key_for_collect_challenge();
}
bool ball_available() { return Shop::get_fortune_wheel_balls_locked_count() >= 1; }

int read_counter(const char* key) {
    const int fresh = uniform(1, 3);  // drawn whether or not the counter is stored
    return ZQUserDefault::getInstance()->getIntegerForKey(key, fresh, [](bool) {});
}

}  // namespace

std::shared_ptr<FortuneWheelManager> FortuneWheelManager::getInstance() {
    if (!instance()) {
        instance().reset(new FortuneWheelManager());
        instance()->load_items();
    }
    return instance();
}

void FortuneWheelManager::destroyInstance() { instance().reset(); }

bool FortuneWheelManager::is_collect_challenge_finished() {
    const int count = Challenges::get_challenges_count(CHALLENGE_FORTUNE);
    return count > 0 && Challenges::get_current_challenge_index(CHALLENGE_FORTUNE) * 100 / count > 99;
}

std::map<int, int> FortuneWheelManager::get_rewards() {
    std::map<int, int> rewards;
    rewards[0] = uniform(5, 6);
    rewards[1] = 15 + 5 * uniform(0, 1);
    rewards[2] = uniform(7, 9);
    rewards[3] = 20 + 5 * uniform(0, 3);
    rewards[4] = uniform(3, 4);
    rewards[5] = 15 + 5 * uniform(0, 1);
    rewards[6] = 10;
    rewards[7] = 20 + 5 * uniform(0, 3);
    return rewards;
}

void FortuneWheelManager::load_items() {
    items.clear();
    const bool key = key_available();
    const bool ball = ball_available();
    std::map<int, int> rewards = get_rewards();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        FortuneWheelManagerItem item;
        item.slot_index = slot;
        item.circle = kCircles[slot];
        item.type = FORTUNE_WHEEL_ITEM_TOKENS;
        item.amount = rewards[slot];
        if (slot == fortune_wheel::kKeySlot && key) {
            item.type = FORTUNE_WHEEL_ITEM_CHALLENGE_KEY;
            item.circle = kKeyCircle;
        } else if (slot == fortune_wheel::kBallSlot && ball) {
            item.type = FORTUNE_WHEEL_ITEM_BALL;
            item.ball = Shop::get_fortune_wheel_ball_to_unlock();
            item.amount = 0;
        }
        items.push_back(item);
    }
}

int FortuneWheelManager::get_reward_slot() {
    fortune_wheel::SpinOdds odds;
    odds.ballCounter = get_ball_win_counter();
    odds.challengeCounter = get_challenge_win_counter();
    odds.collectIndex = Challenges::get_current_challenge_index(CHALLENGE_FORTUNE);
    odds.spinCount = get_fortune_wheel_spin_count();
    const fortune_wheel::SpinDecision decision = fortune_wheel::decide_reward_slot(odds, uniform);
    set_ball_win_counter(decision.ballCounter);
    set_challenge_win_counter(decision.challengeCounter);
    return decision.slot;
}

FortuneWheelManagerItem FortuneWheelManager::refresh_ball_slot(FORTUNE_WHEEL_ITEM_TYPE type) {
    const bool keySlot = type == FORTUNE_WHEEL_ITEM_CHALLENGE_KEY;
    if ((!keySlot && type != FORTUNE_WHEEL_ITEM_BALL) || items.size() < kSlotCount) return {};
    FortuneWheelManagerItem& item = items[keySlot ? items.size() - 5 : items.size() - 1];

    item.ball = -1;
    item.amount = 0;
    if (keySlot) {
        if (key_available()) {
            item.type = FORTUNE_WHEEL_ITEM_CHALLENGE_KEY;
            item.circle = kKeyCircle;
        } else {
            item.type = FORTUNE_WHEEL_ITEM_TOKENS;
            item.amount = get_rewards()[fortune_wheel::kKeySlot];
            item.circle = kTokensCircle;
        }
    } else if (ball_available()) {
        item.type = FORTUNE_WHEEL_ITEM_BALL;
        item.ball = Shop::get_fortune_wheel_ball_to_unlock();
    } else {
        item.type = FORTUNE_WHEEL_ITEM_TOKENS;
        item.amount = get_rewards()[fortune_wheel::kBallSlot];
    }
    return item;
}

bool FortuneWheelManager::is_first_spined() {
    return ZQUserDefault::getInstance()->getBoolForKey(kFirstSpinKey, false, [](bool) {});
}
void FortuneWheelManager::set_first_spined() { ZQUserDefault::getInstance()->setBoolForKey(kFirstSpinKey, true); }

int FortuneWheelManager::get_fortune_wheel_spin_count() {
    return ZQUserDefault::getInstance()->getIntegerForKey(kSpinCountKey, 0, [](bool) {});
}
void FortuneWheelManager::add_fortune_wheel_spin_count(int n) {
    ZQUserDefault::getInstance()->setIntegerForKey(kSpinCountKey, get_fortune_wheel_spin_count() + n);
}

int FortuneWheelManager::get_ball_win_counter() { return read_counter(kBallCounterKey); }
void FortuneWheelManager::set_ball_win_counter(int value) {
    ZQUserDefault::getInstance()->setIntegerForKey(kBallCounterKey, value);
}
int FortuneWheelManager::get_challenge_win_counter() { return read_counter(kChallengeCounterKey); }
void FortuneWheelManager::set_challenge_win_counter(int value) {
    ZQUserDefault::getInstance()->setIntegerForKey(kChallengeCounterKey, value);
}
