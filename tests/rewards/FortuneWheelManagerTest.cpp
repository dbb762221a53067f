// The fortune wheel's slots, amounts, pity counters and refills, over a fresh store and shop: the
// odds step under scripted draws, the manager under the seeded engine generator.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "challenges/Challenges.h"
#include "engine/core/Random.h"
#include "rewards/FortuneWheelManager.h"
#include "rewards/FortuneWheelOdds.h"
#include "shop/Shop.h"
#include "shop/ShopManager.h"
#include "zq/GameFixture.h"
#include "zq/ZQUserDefault.h"

namespace {

// Checks the wheel's rules without a screen: what each slot holds, which slot a spin wins and how
// a won slot is refilled. The manager builds its slots from the shop and the challenge state, so a
// test sets those up before its first getInstance(), and asks for a refill after changing them
// later. The win counters and spin count live in the store and outlast a restart. The odds step is
// a plain function of its counters and a draw function, which lets ScriptedDraws check each draw
// it makes, while the manager tests use the seeded generator.
class FortuneWheelManagerTest : public GameStoreTest {
protected:
    void SetUp() override {
        GameStoreTest::SetUp();
        // Both singletons would otherwise carry purchases and slots over from the previous test.
        // Each is built again on first use, from the fresh store.
        ShopManager::destroyInstance();
        FortuneWheelManager::destroyInstance();
        // A fixed seed makes each run draw the same amounts and slots, so the tests over many
        // rounds give the same result every time.
        engine::random::seed(11);
    }
    void TearDown() override {
        FortuneWheelManager::destroyInstance();
        ShopManager::destroyInstance();
        GameStoreTest::TearDown();
    }
    // Buys the balls from index leaveLocked on; 0 leaves none to win.
    static void ownFortuneBalls(int leaveLocked) {
        std::vector<SHOP_ITEM> balls = Shop::getItems(SHOP_ITEMS_CATEGORY_FORTUNE_BALLS);
        for (size_t i = leaveLocked; i < balls.size(); ++i) ShopManager::getInstance()->set_item_purchase(balls[i]);
    }
    // Moves the current index on by the number of collect challenges, so from a fresh store it
    // ends up past the last one.
    static void finishCollectChallenge() {
        Challenges::add_current_challenge_index(Challenges::get_challenges_count(CHALLENGE_FORTUNE), CHALLENGE_FORTUNE);
    }
    // Fetches the slot anew on each call, so after a refill it shows the new contents. A bad index
    // throws.
    static const FortuneWheelManagerItem& slot(int i) { return FortuneWheelManager::getInstance()->get_items().at(i); }
    // Fortune ball ids run from 5000 to 5999, so the -1 of a slot without a ball is rejected here
    // too.
    static bool isLockedFortuneBall(SHOP_ITEM ball) {
        return ball >= 5000 && ball < 6000 && !ShopManager::getInstance()->is_item_purchased(ball);
    }
};

// Answers scripted draws in order, failing on a draw that was not expected or has other bounds.
struct ScriptedDraws {
    // One expected call: the bounds it must ask for and the number it gets back.
    struct Draw {
        int lo, hi, value;
    };
    std::deque<Draw> script;
    int operator()(int lo, int hi) {
        if (script.empty()) {
            // ASSERT macros cannot be used in a function that returns a value, so the failure is
            // recorded and the low bound returned, which lets the odds step finish with a number
            // in range.
            ADD_FAILURE() << "unexpected draw " << lo << ".." << hi;
            return lo;
        }
        // Copied before the pop, which destroys the front element.
        const Draw d = script.front();
        script.pop_front();
        EXPECT_EQ(lo, d.lo) << "draw bounds";
        EXPECT_EQ(hi, d.hi) << "draw bounds";
        return d.value;
    }
};

TEST_F(FortuneWheelManagerTest, SlotsHoldTheKeyAndABallOnlyWhileTheyCanBeWon) {
    struct Case {
        const char* name;
        bool keyHeld, collectFinished, allBallsOwned;
        FORTUNE_WHEEL_ITEM_TYPE slot3, slot7;
        const char* circle3;
    };
    // Each case changes one condition. The key is offered while it is not held and the collect
    // challenge is unfinished; the ball while at least one is locked. Otherwise the slot pays
    // tokens.
    for (const Case& c : {Case{"fresh", false, false, false, FORTUNE_WHEEL_ITEM_CHALLENGE_KEY, FORTUNE_WHEEL_ITEM_BALL,
                               "fortune_wheel/circles/04.png"},
                          Case{"key held", true, false, false, FORTUNE_WHEEL_ITEM_TOKENS, FORTUNE_WHEEL_ITEM_BALL,
                               "fortune_wheel/circles/01.png"},
                          Case{"collect finished", false, true, false, FORTUNE_WHEEL_ITEM_TOKENS,
                               FORTUNE_WHEEL_ITEM_BALL, "fortune_wheel/circles/01.png"},
                          Case{"all balls owned", false, false, true, FORTUNE_WHEEL_ITEM_CHALLENGE_KEY,
                               FORTUNE_WHEEL_ITEM_TOKENS, "fortune_wheel/circles/04.png"}}) {
        SCOPED_TRACE(c.name);
        // Starts each case from a fresh store and new singletons inside the one test, so a key or
        // purchase from one case cannot leak into the next.
        TearDown();
        SetUp();
        // The conditions must be set before the getInstance() below, which builds the slots from
        // them.
        Challenges::set_have_key_for_collect_challenge(c.keyHeld);
        if (c.collectFinished) finishCollectChallenge();
        if (c.allBallsOwned) ownFortuneBalls(0);

        const std::vector<FortuneWheelManagerItem>& items = FortuneWheelManager::getInstance()->get_items();
        ASSERT_EQ(items.size(), 8u);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(items[i].slot_index, i);
        EXPECT_EQ(items[3].type, c.slot3);
        EXPECT_EQ(items[3].circle, c.circle3);
        EXPECT_EQ(items[7].type, c.slot7);
        EXPECT_EQ(items[7].circle, "fortune_wheel/circles/01.png") << "whatever slot 7 holds";
        if (c.slot7 == FORTUNE_WHEEL_ITEM_BALL) {
            EXPECT_TRUE(isLockedFortuneBall(items[7].ball)) << items[7].ball;
            EXPECT_EQ(items[7].amount, 0);
        } else {
            // A ball id of -1 means that the slot holds no ball.
            EXPECT_EQ(items[7].ball, -1);
            EXPECT_GE(items[7].amount, 20);
        }
        EXPECT_GE(items[3].amount, 20) << "the key slot carries an amount too";
        for (int i : {0, 1, 2, 4, 5, 6}) EXPECT_EQ(items[i].type, FORTUNE_WHEEL_ITEM_TOKENS) << i;
    }
}

TEST_F(FortuneWheelManagerTest, TokenAmountsStayInTheirRangesAndCoverThem) {
    struct Range {
        int lo, hi, step;
    };
    // Indexed by slot, both ends included. Slot 3 can pay 20, 25, 30 or 35, slot 1 pays 15 or 20,
    // and slot 6 pays 10 every time.
    const Range ranges[8] = {{5, 6, 1}, {15, 20, 5}, {7, 9, 1}, {20, 35, 5}, {3, 4, 1}, {15, 20, 5}, {10, 10, 1},
                             {20, 35, 5}};
    std::vector<std::vector<bool>> seen(8);
    // Flags are indexed by the amount itself, hence hi + 1 entries; the asserts on the range below
    // keep that index within bounds.
    for (int s = 0; s < 8; ++s) seen[s].assign(ranges[s].hi + 1, false);
    for (int round = 0; round < 200; ++round)
        for (const auto& [slotIndex, amount] : FortuneWheelManager::get_rewards()) {
            const Range& r = ranges[slotIndex];
            ASSERT_GE(amount, r.lo) << slotIndex;
            ASSERT_LE(amount, r.hi) << slotIndex;
            ASSERT_EQ((amount - r.lo) % r.step, 0) << slotIndex;
            seen[slotIndex][amount] = true;
        }
    // Steps through the reachable amounts alone, so a value between steps, such as 21 in slot 3,
    // is not expected.
    for (int s = 0; s < 8; ++s)
        for (int v = ranges[s].lo; v <= ranges[s].hi; v += ranges[s].step) EXPECT_TRUE(seen[s][v]) << s << " " << v;
}

TEST_F(FortuneWheelManagerTest, PityCountersDrawTheirDefaultOnEveryReadAndSurviveARestart) {
    // An absent counter reads as 1..3; a stored one still takes the draw.
    for (int i = 0; i < 20; ++i) {
        const int fresh = FortuneWheelManager::get_ball_win_counter();
        EXPECT_GE(fresh, 1);
        EXPECT_LE(fresh, 3);
    }
    // Values outside 1..3, one of them negative, show that a stored counter comes back as it is
    // and is not clamped.
    FortuneWheelManager::set_ball_win_counter(9);
    FortuneWheelManager::set_challenge_win_counter(-2);
    engine::random::seed(5);
    EXPECT_EQ(FortuneWheelManager::get_ball_win_counter(), 9);
    EXPECT_EQ(FortuneWheelManager::get_challenge_win_counter(), -2);
    // The next raw number shows how far the generator has moved. It must match a run with the same
    // seed and two plain 1..3 draws, so dropping the draw for a stored counter would shift every
    // later result.
    const uint32_t afterReads = engine::random::engine()();
    engine::random::seed(5);
    engine::random::randomInt(1, 3);
    engine::random::randomInt(1, 3);
    EXPECT_EQ(engine::random::engine()(), afterReads) << "each read took exactly one draw";

    FortuneWheelManager::set_first_spined();
    FortuneWheelManager::add_fortune_wheel_spin_count(2);
    FortuneWheelManager::add_fortune_wheel_spin_count(1);
    // What is read after this must come from saved data; the spin count is the sum of both
    // additions, 2 + 1 = 3.
    restart();
    EXPECT_EQ(FortuneWheelManager::get_ball_win_counter(), 9);
    EXPECT_TRUE(FortuneWheelManager::is_first_spined());
    EXPECT_EQ(FortuneWheelManager::get_fortune_wheel_spin_count(), 3);
}

TEST_F(FortuneWheelManagerTest, TheOddsStepTakesItsDrawsInOrderAndSetsTheCountersExactly) {
    using D = ScriptedDraws::Draw;
    struct Case {
        const char* name;
        fortune_wheel::SpinOdds odds;  // ball counter, challenge counter, collect index, spin count
        std::deque<D> draws;
        fortune_wheel::SpinDecision want;  // slot, ball counter, challenge counter
    };
    // A ball counter of 1 or less wins slot 7 with no luck draw. Otherwise a 1..100 draw may win
    // the ball, then the key is tried the same way, then tokens. In the first case the new ball
    // counter is 6 + 3 = 9. In the second the challenge counter goes 3 - 1 + 4 = 6, and in the
    // early key case the ball counter goes 2 - 1 + 3 = 4. A token win lowers both counters by one.
    const Case cases[] = {
        {"ball due, low new counter tops up, fresh install forces challenge 2", {1, 1, 0, 0},
         {{4, 12, 6}, {0, 4, 3}}, {7, 9, 2}},
        {"ball due, high new counter, collect started", {0, 3, 2, 9}, {{4, 12, 11}, {3, 5, 4}}, {7, 11, 6}},
        {"ball by luck, challenge counter far off", {5, 8, 0, 1}, {{1, 100, 2}, {4, 12, 8}}, {7, 8, 7}},
        {"ball due after five spins: challenge just counts down", {1, 2, 0, 5}, {{4, 12, 12}}, {7, 12, 1}},
        {"key due, early collect, ball counter low", {2, 1, 3, 4}, {{1, 100, 3}, {6, 12, 12}, {3, 5, 3}}, {3, 4, 12}},
        {"key by luck, late collect widens the counter", {6, 4, 5, 4}, {{1, 100, 50}, {1, 100, 1}, {6, 17, 17}},
         {3, 5, 17}},
        {"tokens during the first spins", {4, 4, 0, 2}, {{1, 100, 3}, {1, 100, 3}, {1, 100, 26}}, {6, 3, 3}},
        {"tokens from the fourth spin", {4, 4, 0, 3}, {{1, 100, 3}, {1, 100, 3}, {1, 100, 10}}, {4, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDraws draws{c.draws};
        // The lambda refers to draws instead of copying it, so the check for leftover draws sees
        // what was really used.
        const fortune_wheel::SpinDecision got =
            fortune_wheel::decide_reward_slot(c.odds, [&](int lo, int hi) { return draws(lo, hi); });
        EXPECT_EQ(got.slot, c.want.slot);
        EXPECT_EQ(got.ballCounter, c.want.ballCounter);
        EXPECT_EQ(got.challengeCounter, c.want.challengeCounter);
        // A draw left over means the step stopped asking too early, which the returned slot alone
        // might not show.
        EXPECT_TRUE(draws.script.empty()) << draws.script.size() << " draws left";
    }
}

TEST_F(FortuneWheelManagerTest, TokenSlotWeightsChangeAfterTheThirdSpin) {
    struct Case {
        int spinCount;
        std::vector<std::pair<int, int>> drawToSlot;
    };
    // Both ends of each band are checked. With fewer than 3 spins behind, slots 2, 6, 1 and 5 take
    // 25 numbers each and slots 0 and 4 cannot come up. From 3 on the bands are 10 for slot 4, 20
    // for 0, 30 for 2, 20 for 6, 10 for 1 and 10 for 5.
    for (const Case& c : {Case{0, {{1, 2}, {25, 2}, {26, 6}, {50, 6}, {51, 1}, {75, 1}, {76, 5}, {100, 5}}},
                          Case{2, {{1, 2}, {100, 5}}},
                          Case{3, {{1, 4}, {10, 4}, {11, 0}, {30, 0}, {31, 2}, {60, 2}, {61, 6}, {80, 6}, {81, 1},
                                   {90, 1}, {91, 5}, {100, 5}}}})
        for (const auto& [r, slot] : c.drawToSlot)
            EXPECT_EQ(fortune_wheel::token_slot_for_draw(r, c.spinCount), slot) << c.spinCount << " r=" << r;
}

TEST_F(FortuneWheelManagerTest, ASpinStoresTheNewCountersAndADueBallCounterWinsSlotSeven) {
    FortuneWheelManager::set_ball_win_counter(1);
    FortuneWheelManager::set_challenge_win_counter(7);
    EXPECT_EQ(FortuneWheelManager::getInstance()->get_reward_slot(), 7);
    const int ball = FortuneWheelManager::get_ball_win_counter();
    EXPECT_GE(ball, 4);
    EXPECT_LE(ball, 12);
    // The challenge counter of 7 is high enough just to count down, unlike the 1 in the first
    // scripted case, which is forced to 2.
    EXPECT_EQ(FortuneWheelManager::get_challenge_win_counter(), 6);

    // Counters far off: tokens (or the 2 % luck), both counting down by one.
    FortuneWheelManager::set_ball_win_counter(50);
    FortuneWheelManager::set_challenge_win_counter(50);
    engine::random::seed(3);
    int tokenWins = 0;
    for (int spin = 0; spin < 20; ++spin) {
        const int a = FortuneWheelManager::get_ball_win_counter(), b = FortuneWheelManager::get_challenge_win_counter();
        const int slotWon = FortuneWheelManager::getInstance()->get_reward_slot();
        // A lucky ball or key sets its counter to a new draw, so the countdown checks below do not
        // apply to that spin.
        if (slotWon == 3 || slotWon == 7) continue;
        ++tokenWins;
        EXPECT_EQ(FortuneWheelManager::get_ball_win_counter(), a - 1);
        EXPECT_EQ(FortuneWheelManager::get_challenge_win_counter(), b - 1);
        // Holds for all 20 rounds because get_reward_slot() does not raise the spin count itself,
        // so the weights for the first spins stay in force.
        EXPECT_TRUE(slotWon == 1 || slotWon == 2 || slotWon == 5 || slotWon == 6) << "first spins: " << slotWon;
    }
    // Makes sure that the skipped lucky spins did not leave the loop with next to nothing checked.
    EXPECT_GT(tokenWins, 10);
}

TEST_F(FortuneWheelManagerTest, RefillingAWonSlot) {
    // Two balls stay locked: one to win first, and one for the refill to offer.
    ownFortuneBalls(2);
    auto manager = FortuneWheelManager::getInstance();
    ASSERT_EQ(slot(7).type, FORTUNE_WHEEL_ITEM_BALL);

    // A ball won while another is locked: the slot offers the other.
    ShopManager::getInstance()->set_item_purchase(slot(7).ball);
    // The argument is the type that was won, not a slot number: a ball refills slot 7 and a key
    // slot 3. The purchase has to come first, or the ball just won could be offered again.
    FortuneWheelManagerItem refilled = manager->refresh_ball_slot(FORTUNE_WHEEL_ITEM_BALL);
    EXPECT_EQ(refilled.type, FORTUNE_WHEEL_ITEM_BALL);
    EXPECT_TRUE(isLockedFortuneBall(refilled.ball));
    EXPECT_EQ(refilled.slot_index, 7);
    // The returned item must match what the manager now stores, since the screen shows one and the
    // next spin pays the other.
    EXPECT_EQ(slot(7).ball, refilled.ball);

    // The last ball won: tokens, circle kept.
    ShopManager::getInstance()->set_item_purchase(slot(7).ball);
    refilled = manager->refresh_ball_slot(FORTUNE_WHEEL_ITEM_BALL);
    EXPECT_EQ(refilled.type, FORTUNE_WHEEL_ITEM_TOKENS);
    EXPECT_EQ(refilled.ball, -1);
    EXPECT_TRUE(refilled.amount >= 20 && refilled.amount <= 35 && refilled.amount % 5 == 0) << refilled.amount;
    EXPECT_EQ(refilled.circle, "fortune_wheel/circles/01.png");
    EXPECT_EQ(slot(7).amount, refilled.amount);

    // The key won and held: its slot pays tokens on the tokens circle.
    ASSERT_EQ(slot(3).type, FORTUNE_WHEEL_ITEM_CHALLENGE_KEY);
    Challenges::set_have_key_for_collect_challenge(true);
    refilled = manager->refresh_ball_slot(FORTUNE_WHEEL_ITEM_CHALLENGE_KEY);
    EXPECT_EQ(refilled.type, FORTUNE_WHEEL_ITEM_TOKENS);
    EXPECT_EQ(refilled.circle, "fortune_wheel/circles/01.png");
    EXPECT_EQ(refilled.slot_index, 3);
    EXPECT_EQ(slot(3).type, FORTUNE_WHEEL_ITEM_TOKENS);

    // The collect challenge done, the key spent: rebuilding brings the key back.
    Challenges::set_have_key_for_collect_challenge(false);
    // Only the held flag has changed and the collect challenge is still unfinished, so the key can
    // be won again. A refilled key has amount 0, while the key slot of a newly built wheel carries
    // at least 20.
    refilled = manager->refresh_ball_slot(FORTUNE_WHEEL_ITEM_CHALLENGE_KEY);
    EXPECT_EQ(refilled.type, FORTUNE_WHEEL_ITEM_CHALLENGE_KEY);
    EXPECT_EQ(refilled.amount, 0);
    EXPECT_EQ(refilled.circle, "fortune_wheel/circles/04.png");

    // Any other type changes nothing.
    const std::vector<FortuneWheelManagerItem> before = manager->get_items();
    refilled = manager->refresh_ball_slot(FORTUNE_WHEEL_ITEM_TOKENS);
    // An empty item, with type NONE, ball -1 and no circle, tells the caller that there was no
    // slot to refill.
    EXPECT_EQ(refilled.type, FORTUNE_WHEEL_ITEM_NONE);
    EXPECT_EQ(refilled.ball, -1);
    EXPECT_TRUE(refilled.circle.empty());
    for (int i = 0; i < 8; ++i) EXPECT_EQ(manager->get_items()[i].amount, before[i].amount);
}

}  // namespace
