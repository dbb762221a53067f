#pragma once
// Which slot the next spin of the fortune wheel wins. Not a fair draw: two pity counters make the
// ball (slot 7) and the collect-challenge key (slot 3) come up every few spins, and the token
// slots have fixed weights that change after the first three spins.
//
// A pure step: it takes the counters and spin count as read and a source of uniform integer
// draws, and answers the slot with the counters to store. The draws are taken in a fixed order,
// and a step that does not run takes none.
#include <functional>

namespace fortune_wheel {

constexpr int kBallSlot = 7;
constexpr int kKeySlot = 3;

// A uniform integer in [lo, hi], both included.
using UniformDraw = std::function<int(int lo, int hi)>;

struct SpinOdds {
    int ballCounter = 0;       // pity counter of the ball slot
    int challengeCounter = 0;  // pity counter of the key slot
    int collectIndex = 0;      // collect challenges completed so far
    int spinCount = 0;         // spins completed so far
};

struct SpinDecision {
    int slot = 0;
    int ballCounter = 0;
    int challengeCounter = 0;
};

SpinDecision decide_reward_slot(const SpinOdds& odds, const UniformDraw& uniform);

// The token slot picked by a draw r of 1..100 after `spinCount` completed spins.
int token_slot_for_draw(int r, int spinCount);

}  // namespace fortune_wheel
