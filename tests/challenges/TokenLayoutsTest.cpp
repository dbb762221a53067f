// Token layouts 1 to 9 are built tier by tier; these pin the objects their construction names.
#include <gtest/gtest.h>

#include <string>

#include "LayoutText.h"
#include "challenges/Challenges.h"

using challenges_test::expect_near_row;

namespace {

struct Spot {
    int id;
    size_t index;
    const char* row;
};

const Spot kSpots[] = {
    // 1: rows of four at the height of the moving right-edge basket; the gold one has 17 dots.
    {1, 1, "basket x=1 y=0.2 link=1 move=v from=0 dots=9"},
    {1, 2, "token x=0.305 y=0.2"},
    {1, 19, "basket x=1 y=1.7 link=7 move=v from=0 dots=15"},
    {1, 25, "gold x=1 y=2.2 move=v from=0 dots=17"},
    {1, 29, "token x=0.695 y=2.2"},
    // 2: columns above the baskets; the gold basket moves sideways and one token stands above it.
    {2, 4, "token x=0 y=0.5"},
    {2, 5, "basket x=1 y=0.4 link=1"},
    {2, 10, "token x=1 y=0.9"},
    {2, 29, "gold x=0.5 y=1.9 move=h from=1 dots=15"},
    {2, 30, "token x=0.5 y=2"},
    // 3: rings of six over the crossings, baskets in pairs up one edge.
    {3, 1, "token x=0.5 y=0.2 move=c from=0 radius=1.75 dots=11"},
    {3, 6, "token x=0.5 y=0.2 move=c from=300 radius=1.75 dots=11"},
    {3, 7, "basket x=1 y=0.001 link=1"},
    {3, 8, "basket x=1 y=0.401 link=2"},
    {3, 14, "token x=0.5 y=0.601 move=c from=300 radius=1.75 dots=11"},
    {3, 32, "basket x=0 y=1.604 link=8"},
    {3, 39, "basket x=1 y=1.605 link=9"},
    {3, 40, "gold x=0.5 y=2.005 move=c from=0 radius=0 dots=11"},
    // 4: waves; the right-edge basket of tier 0 is still, the later ones move.
    {4, 1, "token x=0.24 y=0.2 move=v from=0 dots=11 radius=1.75"},
    {4, 2, "token x=0.37 y=0.2 move=v from=1 dots=11 radius=1.75"},
    {4, 6, "basket x=1 y=0.001 link=1"},
    {4, 13, "basket x=1 y=0.402 link=3 move=v from=0 dots=5"},
    {4, 49, "gold x=0.5 y=2.807 move=c from=0 radius=0 dots=11"},
    // 5: a floor of circles and a V of tokens in every tier.
    {5, 1, "circle x=0.15 y=0.15"},
    {5, 6, "token x=0.24 y=0.345"},
    {5, 8, "token x=0.5 y=0.245"},
    {5, 11, "basket x=1 y=0.001 link=1"},
    {5, 95, "basket x=1 y=2.633 link=15"},
    {5, 96, "gold x=0.5 y=3.033 move=c from=0 radius=0 dots=11"},
    // 6: a frame around the middle basket of the next tier, in its listed order.
    {6, 2, "basket x=1 y=0.002 link=2"},
    {6, 3, "token x=0.24 y=0.377"},
    {6, 5, "token x=0.24 y=0.277"},
    {6, 10, "token x=0.5 y=0.277"},
    {6, 58, "gold x=0.5 y=2.212 move=c from=0 radius=0 dots=11"},
    {6, 61, "token x=0.5 y=2.312"},
    {6, 63, "token x=0.76 y=2.212"},
    // 7: blocks of ten and circles on both edges.
    {7, 1, "token x=0.24 y=0.23"},
    {7, 6, "token x=0.24 y=0.17"},
    {7, 12, "circle x=1 y=0.2"},
    {7, 65, "basket x=0.5 y=2 link=5"},
    {7, 66, "gold x=0.5 y=2.4"},
    // 8: tier 2 sets its upper baskets lower; the middle basket stands below the one before it.
    {8, 3, "basket x=0.275 y=0.4 link=1"},
    {8, 5, "basket x=0.5 y=0.251 link=2"},
    {8, 8, "token x=0.02 y=0.312"},
    {8, 16, "wall size=4 x=0.05 y=0.402 cw=0 secs=0"},
    {8, 36, "basket x=0.5 y=1.604 link=8"},
    {8, 39, "basket x=0.275 y=1.979 link=9"},
    {8, 41, "basket x=0.5 y=1.83 link=10"},
    {8, 42, "basket x=0.725 y=1.981 link=11"},
    {8, 54, "basket x=0.5 y=2.381 link=12"},
    {8, 90, "basket x=0.5 y=3.985 link=20"},
    {8, 93, "gold x=0.5 y=4.385"},
    // 9: the third row lists 0.76 before 0.63; twelve circles on six points; the outer ring's 102.
    {9, 14, "token x=0.76 y=0.295"},
    {9, 15, "token x=0.63 y=0.295"},
    {9, 27, "basket x=0.5 y=0.475 link=1"},
    {9, 48, "circle x=0 y=0.625"},
    {9, 54, "circle x=0 y=0.625"},
    {9, 61, "token x=0.5 y=1.175 move=c from=0 radius=1.25 dots=11"},
    {9, 67, "token x=0.5 y=1.175 move=c from=102 radius=2 dots=11"},
    {9, 77, "gold x=0.5 y=1.375"},
};

TEST(TokenLayouts, ConstructionPlacesTheNamedObjects) {
    for (const Spot& spot : kSpots) {
        SCOPED_TRACE("token layout " + std::to_string(spot.id) + " object " + std::to_string(spot.index));
        const ChallengeLayout layout = Challenges::get_challenge_by_id(spot.id, CHALLENGE_FORTUNE);
        ASSERT_LT(spot.index, layout.objects.size());
        expect_near_row(layout.objects[spot.index], spot.row);
    }
}

}  // namespace
