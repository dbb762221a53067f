// Hits, coins per hit, the burst and its rewards, with pictures before a throw, at a hit and at the
// burst (build/screenshots/free_gift/).
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Label.h"
#include "free_gift/FreeGiftFixture.h"
#include "rewards/Pinata.h"
#include "zq/ZQTimers.h"

namespace {

using FreeGiftRewardsTest = FreeGiftTest;

// The case table gives the exact lowest and highest coin count of each hit, so a range that is too
// narrow fails just like one that is too wide. Hits past the eleventh, zero and negative numbers
// must give 0.
TEST_F(FreeGiftRewardsTest, CoinsPerHitStayWithinTheirTable) {
    struct Case {
        int hit, lo, hi;
    };
    const Case cases[] = {{1, 0, 1}, {2, 0, 1}, {3, 2, 3},  {4, 0, 1},  {5, 0, 1},  {6, 4, 5}, {7, 1, 2},
                          {8, 1, 2}, {9, 6, 7}, {10, 2, 3}, {11, 2, 3}, {12, 0, 0}, {0, 0, 0}, {-3, 0, 0}};
    for (const Case& c : cases) {
        // Both start far outside the table, so the first draw replaces them.
        int lo = 100, hi = -100;
        for (int k = 0; k < 200; ++k) {
            const int n = FreeGiftScene::coins_for_hit(c.hit);
            lo = std::min(lo, n);
            hi = std::max(hi, n);
        }
        EXPECT_EQ(lo, c.lo) << "hit " << c.hit;
        EXPECT_EQ(hi, c.hi) << "hit " << c.hit;
    }
}

TEST_F(FreeGiftRewardsTest, TwelveHitsPayExactlyTheRewardAndBurstOnce) {
    setGiftIndex(0);
    FreeGiftScene* gift = openGift();
    // Read before the first hit, while the whole reward is still left. Each hit pays a part of it,
    // so a later reading would be too small to compare with the burst's total.
    const int reward = gift->getRewardLeft();
    const int coinsBefore = Game::getCoins(), tokensBefore = Game::getTokens();

    hit(gift);
    EXPECT_EQ(Gift::get_gift_index(), 1) << "the first hit counts the gift";
    EXPECT_NE(ZQTimers::getTimeStart(Gift::kTimerKey), 0) << "and restarts its timer";
    hits(gift, 10);
    EXPECT_EQ(gift->getHitCount(), 11);
    EXPECT_FALSE(gift->isBurst());
    EXPECT_EQ(Game::getCoins() - coinsBefore, gift->getRewardPaid()) << "each hit pays at once";
    // The bounds are the sums of the per-hit table over hits 1 to 11: 0+0+2+0+0+4+1+1+6+2+2 = 18
    // and 1+1+3+1+1+5+2+2+7+3+3 = 29.
    EXPECT_GE(gift->getRewardPaid(), 18);
    EXPECT_LE(gift->getRewardPaid(), 29);
    EXPECT_EQ(Gift::get_gift_index(), 1) << "later hits count nothing";

    hit(gift);
    EXPECT_TRUE(gift->isBurst());
    EXPECT_EQ(Game::getCoins() - coinsBefore, reward) << "the burst pays what is left of the reward";
    const int tokens = Game::getTokens() - tokensBefore;
    EXPECT_GE(tokens, 10);
    EXPECT_LE(tokens, 15);

    // The coin row shows the whole reward, not what the burst paid.
    bool rowShowsReward = false;
    for (engine::Node* n : gift->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(n)) rowShowsReward |= label->getString() == std::to_string(reward);
    EXPECT_TRUE(rowShowsReward);

    // Both ways back into the payout are tried after the burst: more hits, and a direct call of
    // bang_stars.
    hits(gift, 3);
    gift->bang_stars();
    EXPECT_EQ(Game::getCoins() - coinsBefore, reward) << "nothing is paid twice";
    EXPECT_EQ(Game::getTokens() - tokensBefore, tokens);
    EXPECT_EQ(gift->getHitCount(), 12) << "a burst pinata takes no hits";

    // At 60 frames a second this is 0.33 s, past the 0.2 s delay. With the 60 and 55 frames below
    // it adds up to 135 frames, or 2.25 s.
    frames(20);
    EXPECT_TRUE(gift->getPinata()->bodyToDestroy) << "0.2 s after the burst its body goes";
    EXPECT_EQ(gift->getRopeJoint(), nullptr);
    frames(60);
    EXPECT_TRUE(gift->getFlyingPickups().size() < 100u);
    frames(55);  // 2.25 s after the burst: every pickup has landed, the hand-over (2.5 s) is still to come
    EXPECT_TRUE(gift->getFlyingPickups().empty()) << "arrived pickups are removed";
}

TEST_F(FreeGiftRewardsTest, HitEffectsAlternateAndGoneBallsScoreNothing) {
    FreeGiftScene* gift = openGift();
    auto effects = [gift] {
        std::vector<std::string> names;
        for (engine::Node* n : gift->getChildren())
            if (auto* s = dynamic_cast<engine::SkeletonAnimation*>(n)) {
                const std::string a = s->getCurrentAnimationName();
                if (a == "hit" || a == "hit2") names.push_back(a);
            }
        return names;
    };
    hits(gift, 3);
    EXPECT_EQ(effects(), (std::vector<std::string>{"hit", "hit2", "hit"}));
    // 155 frames are about 2.58 s, just past the life of an effect.
    frames(155);
    EXPECT_TRUE(effects().empty()) << "each effect goes after 2.5 s";

    Ball* ball = gift->getRestingBall();
    ball->body->SetEnabled(false);
    hit(gift);
    // The body is switched on again before removeBody, so the second hit tests the removal alone
    // and not the disabled body.
    ball->body->SetEnabled(true);
    ball->removeBody();
    hit(gift);
    EXPECT_EQ(gift->getHitCount(), 3) << "a ball whose body is off or going cannot score";
}

TEST_F(FreeGiftRewardsTest, TheOneMorePinataCountsNoGift) {
    setGiftIndex(1);
    // A made-up start time. A restarted timer would overwrite 1234, and a counted gift would raise
    // the index from 1 to 2.
    ZQUserDefault::getInstance()->setIntegerForKey(Gift::kTimerKey, 1234);
    Game::getInstance()->setFree_gift_continue_watched(true);
    FreeGiftScene* gift = openGift(PINATA_SHARK);
    hits(gift, 12);
    EXPECT_TRUE(gift->isBurst());
    EXPECT_EQ(Gift::get_gift_index(), 1);
    EXPECT_EQ(ZQTimers::getTimeStart(Gift::kTimerKey), 1234);
}

// Nothing is asserted here. The drag stays held for the first picture so the aim is in it, and the
// two groups of six hits add up to the twelve that burst the pinata.
TEST_F(FreeGiftRewardsTest, Pictures) {
    FreeGiftScene* gift = openGift(PINATA_STAR);
    frames(60);
    drag(gift, pullFor(gift, 0.7f));
    photograph("before_throw");
    release(gift);
    hits(gift, 6);
    photograph("at_hit", 6);
    hits(gift, 6);
    photograph("at_burst", 12, false);  // the prize's coins fly across its label
}

}  // namespace
