#include "rewards/FortuneWheelOdds.h"

#include <cstddef>

namespace fortune_wheel {

namespace {

constexpr int kLuckyPercent = 2;  // a counter that is not due still wins on a draw of 1 or 2
constexpr int kEarlySpins = 2;    // up to this spin count only the richer token slots win

// The draw r (1..100) up to which a range reaches, and the slot it picks.
struct Range {
    int upTo;
    int slot;
};
constexpr Range kEarlyWeights[] = {{25, 2}, {50, 6}, {75, 1}, {100, 5}};
constexpr Range kLaterWeights[] = {{10, 4}, {30, 0}, {60, 2}, {80, 6}, {90, 1}, {100, 5}};

template <std::size_t N>
int pick(const Range (&ranges)[N], int r) {
    for (const Range& range : ranges)
        if (r <= range.upTo) return range.slot;
    return ranges[N - 1].slot;
}

bool due(int counter, const UniformDraw& uniform) { return counter < 2 || uniform(1, 100) <= kLuckyPercent; }

}  // namespace

int token_slot_for_draw(int r, int spinCount) {
    return spinCount <= kEarlySpins ? pick(kEarlyWeights, r) : pick(kLaterWeights, r);
}

SpinDecision decide_reward_slot(const SpinOdds& odds, const UniformDraw& uniform) {
    const int a = odds.ballCounter, b = odds.challengeCounter, k = odds.collectIndex, s = odds.spinCount;

    if (due(a, uniform)) {
        SpinDecision d{kBallSlot, uniform(4, 12), 0};
        if (d.ballCounter <= 7) d.ballCounter += uniform(0, 4);
        if (b <= 3 && k >= 1)
            d.challengeCounter = b - 1 + uniform(3, 5);
        else if (s < 5 && k == 0 && b < 3)
            d.challengeCounter = 2;
        else
            d.challengeCounter = b - 1;
        return d;
    }

    if (due(b, uniform)) {
        SpinDecision d{kKeySlot, a - 1, k <= 3 ? uniform(6, 12) : uniform(6, k + 12)};
        if (a <= 3) d.ballCounter = a - 1 + uniform(3, 5);
        return d;
    }

    return {token_slot_for_draw(uniform(1, 100), s), a - 1, b - 1};
}

}  // namespace fortune_wheel
