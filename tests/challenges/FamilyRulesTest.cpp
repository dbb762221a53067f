// Rules that hold across a whole family of layouts, as the catalogue states them for the type: how
// far the baskets rise from one to the next, and the tallies of the new-ball family's obstacles.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "challenges/Challenges.h"

namespace {

// Builds every layout of a family from the catalogue and counts features over all of them, so one
// moved basket or altered wall shows up as a changed tally. The function here feeds both tests:
// rises() turns its layouts into a histogram of height steps, and the new-ball test walks the
// objects directly. The expected numbers are sums over a family, so a failure tells which count
// moved but not in which layout.
std::vector<ChallengeLayout> family(CHALLENGE_TYPE type) {
    std::vector<ChallengeLayout> layouts;
    for (int id = 0; id < Challenges::get_challenges_count(type); ++id)
        layouts.push_back(Challenges::get_challenge_by_id(id, type));
    return layouts;
}

// How often each rise between consecutive baskets occurs, in thousandths of a design height.
std::map<int, int> rises(CHALLENGE_TYPE type) {
    std::map<int, int> counts;
    for (const ChallengeLayout& layout : family(type)) {
        // Starts empty for each layout, so no step is counted from the last basket of one to the
        // first of the next.
        const CHALLENGE_OBJECT* previous = nullptr;
        for (const CHALLENGE_OBJECT& o : layout.objects) {
            // Obstacles are passed over, so a rise runs from basket to basket in list order, the
            // gold one included.
            if (!o.is_basket()) continue;
            // Rounding absorbs the float error, which truncation would turn into a neighbouring
            // key: from 2.245 to 2.49501 is 250.01 and counts as 250.
            if (previous) ++counts[static_cast<int>(std::lround((o.y - previous->y) * 1000))];
            previous = &o;
        }
    }
    return counts;
}

TEST(FamilyRules, RisesBetweenBaskets) {
    const struct {
        CHALLENGE_TYPE type;
        int total;
        std::map<int, int> listed;  // the rises whose counts the family's rules give
    } families[] = {
        {CHALLENGE_TIME, 140, {{300, 48}, {350, 35}, {400, 18}, {250, 12}}},
        {CHALLENGE_SCORE, 165, {{250, 45}, {350, 36}, {300, 33}, {400, 15}}},
        {CHALLENGE_BOUNCE, 129, {{300, 47}, {350, 25}, {250, 21}}},
    };
    for (const auto& f : families) {
        SCOPED_TRACE("type " + std::to_string(f.type));
        const std::map<int, int> counts = rises(f.type);
        int total = 0;
        for (const auto& [rise, count] : counts) total += count;
        // A layout with n baskets gives n - 1 rises. For the time family the listed ones make 48 +
        // 35 + 18 + 12 = 113, so the other 27 are covered only by this total.
        EXPECT_EQ(total, f.total);
        // The map is const and at() throws on a missing key, so a rise that never occurs is read
        // as 0 first.
        for (const auto& [rise, count] : f.listed) EXPECT_EQ(counts.count(rise) ? counts.at(rise) : 0, count) << rise;
    }
    // No-aim: 158 of the 172 steps lie between 0.25 and 0.4, every one between 0.15 and 0.45.
    int within = 0, total = 0;
    for (const auto& [rise, count] : rises(CHALLENGE_NO_AIM)) {
        EXPECT_GE(rise, 150);
        EXPECT_LE(rise, 450);
        total += count;
        if (rise >= 250 && rise <= 400) within += count;
    }
    EXPECT_EQ(total, 172);
    EXPECT_EQ(within, 158);
}

TEST(FamilyRules, NewBallTallies) {
    // Keyed by exact floats. That works while a position is the same literal in the layout and
    // here; one reached by arithmetic could land under a key of its own.
    std::map<float, int> basketX, wallTurns;
    std::map<int, int> wallSizes, shieldShapes;
    int spinningWalls = 0, spinningShields = 0, shieldsOnBaskets = 0, shieldsOwnedByTheirBasket = 0;
    int movingBaskets = 0, movingGold = 0, movingCircles = 0;
    for (const ChallengeLayout& layout : family(CHALLENGE_NEW_BALL)) {
        for (const CHALLENGE_OBJECT& o : layout.objects) {
            if (o.is_basket()) {
                ++basketX[o.x];
                movingBaskets += o.moving;
                movingGold += o.moving && o.kind == CHALLENGE_OBJECT_GOLD_BASKET;
            } else if (o.kind == CHALLENGE_OBJECT_WALL) {
                ++wallSizes[o.wall_size];
                ++wallTurns[o.rotation];
                spinningWalls += o.spinning;
            } else if (o.kind == CHALLENGE_OBJECT_HOOP_PROTECTOR) {
                ++shieldShapes[o.protector_type];
                spinningShields += o.spinning;
                for (const CHALLENGE_OBJECT& b : layout.objects) {
                    // A shield sits on a basket only when both coordinates are exactly equal. In
                    // new-ball 13 the protector at 0.24, 2.475 matches the basket with link 6.
                    if (!b.is_basket() || b.x != o.x || b.y != o.y) continue;
                    ++shieldsOnBaskets;
                    // Owned means a plain basket with the same link as the shield, so a gold
                    // basket at that spot adds to the first count but not to this one.
                    shieldsOwnedByTheirBasket += b.kind == CHALLENGE_OBJECT_BASKET && b.link == o.link;
                }
            } else if (o.kind == CHALLENGE_OBJECT_BOUNCY_CIRCLE) {
                movingCircles += o.moving;
            }
        }
    }
    // Only these columns are checked; a basket at another x is not reported.
    for (const auto& [x, count] : std::map<float, int>{{0.5f, 66}, {0.f, 29}, {1.f, 28}, {0.175f, 10},
                                                       {0.825f, 10}, {0.95f, 9}, {0.24f, 6}})
        EXPECT_EQ(basketX[x], count) << "baskets at x " << x;
    // Whole maps are compared, so an unlisted size fails too. Each wall enters both this map and
    // the one for turns, so both add up to 69.
    EXPECT_EQ(wallSizes, (std::map<int, int>{{1, 3}, {2, 15}, {3, 33}, {4, 18}}));
    EXPECT_EQ(wallTurns, (std::map<float, int>{{0, 40}, {45, 9}, {90, 10}, {135, 10}}));
    EXPECT_EQ(shieldShapes, (std::map<int, int>{{1, 2}, {2, 7}, {3, 10}, {4, 25}}));
    EXPECT_EQ(spinningWalls, 17);
    EXPECT_EQ(spinningShields, 36);
    EXPECT_EQ(shieldsOnBaskets, 20);
    EXPECT_EQ(shieldsOwnedByTheirBasket, 19);
    EXPECT_EQ(movingBaskets, 30);
    EXPECT_EQ(movingGold, 2);
    EXPECT_EQ(movingCircles, 28);
}

}  // namespace
