// The catalogue lookup: the record it hands out, the empty answers, and the checker over every
// layout that is written out.
#include <gtest/gtest.h>

#include <string>

#include "challenges/Challenges.h"
#include "challenges/LayoutChecker.h"

namespace {

TEST(Catalogue, ObjectDefaults) {
    // link -1 by default: 0 would tie an obstacle to the start basket.
    const CHALLENGE_OBJECT o;
    EXPECT_EQ(o.wall_size, -1);
    EXPECT_EQ(o.protector_type, -1);
    EXPECT_EQ(o.x, 0.5f);
    EXPECT_EQ(o.y, 0.f);
    EXPECT_EQ(o.rotation, 0.f);
    EXPECT_FALSE(o.moving);
    EXPECT_EQ(o.moving_type, OBJECT_MOVING_HORIZONTAL);
    EXPECT_EQ(o.motion_float, 0.5f);
    EXPECT_EQ(o.motion_int, 7);
    EXPECT_TRUE(o.spin_clockwise);
    EXPECT_EQ(o.spin_seconds, 0.5f);
    EXPECT_FALSE(o.spinning);
    EXPECT_EQ(o.link, -1);
    EXPECT_EQ(o.motion_int_2, 0);
    EXPECT_EQ(o.motion_float_2, 0.f);
}

TEST(Catalogue, ChallengesThatDoNotExistAreEmpty) {
    const struct {
        int id;
        int type;
    } cases[] = {{18, 1}, {25, 2}, {10, 6}, {-1, 1}, {0, 0}, {0, 7}, {0, -1}, {25, 5}, {-1, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE("id " + std::to_string(c.id) + " type " + std::to_string(c.type));
        const ChallengeLayout layout = Challenges::get_challenge_by_id(c.id, static_cast<CHALLENGE_TYPE>(c.type));
        EXPECT_TRUE(layout.objects.empty());
        EXPECT_EQ(layout.basket_count, 0);
        EXPECT_EQ(layout.type, c.type);
    }
}

TEST(Catalogue, EveryCallBuildsAnEqualIndependentList) {
    ChallengeLayout first = Challenges::get_challenge_by_id(13, CHALLENGE_NEW_BALL);
    const ChallengeLayout second = Challenges::get_challenge_by_id(13, CHALLENGE_NEW_BALL);
    ASSERT_EQ(first, second);
    first.objects[0].x = 0.9f;
    first.objects.pop_back();
    EXPECT_NE(first, second);
    EXPECT_EQ(Challenges::get_challenge_by_id(13, CHALLENGE_NEW_BALL), second);
}

// Every layout keeps the catalogue's rules and matches its summary row, and together they make
// the catalogue's stated totals.
TEST(Catalogue, EveryLayoutPassesTheCheckerAndTheTotalsHold) {
    for (const std::string& fault : catalogue::check_catalogue(Challenges::get_challenge_by_id)) ADD_FAILURE() << fault;
}

}  // namespace
