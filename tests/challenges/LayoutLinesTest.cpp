// Layouts that the catalogue describes line by line rather than object by object, written out here
// from those lines and compared row by row: where each obstacle stands in the build order, which
// basket it belongs to, the values a rule gives it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LayoutText.h"
#include "challenges/Challenges.h"

using challenges_test::expect_rows;
using challenges_test::WrittenLayout;

namespace {

const std::vector<WrittenLayout>& written_layouts() {
    static const std::vector<WrittenLayout> layouts = {
        // Alternately x 1 and 0, rises 0.35 and 0.175; a wall of every size in the middle between
        // opposite baskets; small walls spinning opposite ways beside the gold basket.
        {CHALLENGE_NEW_BALL, 3, {
            "basket x=1 y=0 link=0",
            "wall size=2 x=0.5 y=0.175 rot=90",
            "basket x=0 y=0.35 link=1",
            "basket x=1 y=0.525 link=2",
            "wall size=3 x=0.5 y=0.7",
            "basket x=0 y=0.875 link=3",
            "basket x=1 y=1.05 link=4",
            "wall size=3 x=0.5 y=1.225 spinning=1 secs=2",
            "basket x=0 y=1.4 link=5",
            "basket x=1 y=1.575 link=6",
            "wall size=4 x=0.5 y=1.75 spinning=1 secs=1.5",
            "basket x=0 y=1.925 link=7",
            "gold x=0.5 y=2.18751",
            "wall size=1 x=0.175 y=2.18751 spinning=1 secs=1 cw=0",
            "wall size=1 x=0.825 y=2.18751 spinning=1 secs=1 cw=1",
        }},
        // One column; baskets 1 to 9 move sideways from their right end.
        {CHALLENGE_NEW_BALL, 5, {
            "basket x=0.5 y=0 link=0",
            "basket x=0.5 y=0.2 link=1 move=h from=1 dots=7",
            "basket x=0.5 y=0.4 link=2 move=h from=1 dots=9",
            "basket x=0.5 y=0.65 link=3 move=h from=1 dots=11",
            "basket x=0.5 y=0.95 link=4 move=h from=1 dots=13",
            "basket x=0.5 y=1.3 link=5 move=h from=1 dots=15",
            "basket x=0.5 y=1.65 link=6 move=h from=1 dots=13",
            "basket x=0.5 y=1.95 link=7 move=h from=1 dots=11",
            "basket x=0.5 y=2.2 link=8 move=h from=1 dots=9",
            "basket x=0.5 y=2.4 link=9 move=h from=1 dots=7",
            "gold x=0.5 y=2.6",
        }},
        // A protector spinning on basket 6; upright walls spinning opposite ways beside the gold one.
        {CHALLENGE_NEW_BALL, 10, {
            "basket x=0.175 y=0 link=0",
            "circle x=0.355 y=0.2",
            "basket x=0.825 y=0.35 link=1",
            "circle x=0.63 y=0.6",
            "basket x=0.175 y=0.7 link=2",
            "circle x=0.37 y=0.9",
            "basket x=0.825 y=1 link=3",
            "circle x=0.76 y=1.135",
            "basket x=0.175 y=1.235 link=4",
            "basket x=0.5 y=1.585 link=5",
            "circle x=0.305 y=1.585",
            "circle x=0.695 y=1.585",
            "basket x=0.5 y=1.835 link=6",
            "protector shape=2 x=0.5 y=1.835 rot=270 spinning=1 secs=2 link=6",
            "gold x=0.5 y=2.18505",
            "wall size=3 x=0.1925 y=2.18505 rot=90 spinning=1 secs=1.25 cw=1",
            "wall size=3 x=0.8075 y=2.18505 rot=90 spinning=1 secs=1.25 cw=0",
        }},
        // A protector on baskets 2 to 5 and the gold basket, turning each way in turn; the last names
        // no basket.
        {CHALLENGE_TIME, 11, {
            "basket x=0.175 y=0 link=0",
            "basket x=0.825 y=0.3 link=1",
            "basket x=0.175 y=0.6 link=2",
            "protector shape=2 x=0.175 y=0.6 spinning=1 secs=1.25 cw=0 link=2",
            "basket x=0.825 y=0.9 link=3",
            "protector shape=3 x=0.825 y=0.9 spinning=1 secs=1.25 cw=1 link=3",
            "basket x=0.175 y=1.2 link=4",
            "protector shape=3 x=0.175 y=1.2 spinning=1 secs=1.25 cw=0 link=4",
            "basket x=0.76 y=1.5 link=5",
            "protector shape=1 x=0.76 y=1.5 spinning=1 secs=1.25 cw=1 link=5",
            "gold x=0.24 y=1.8",
            "protector shape=1 x=0.24 y=1.8 spinning=1 secs=1.25 cw=0 link=6",
        }},
        // A circle 0.15 above every basket after the start; the gold basket's is unlinked.
        {CHALLENGE_TIME, 18, {
            "basket x=0 y=0 link=0",
            "basket x=1 y=0.3 link=1",
            "circle x=1 y=0.45 link=1",
            "basket x=0.305 y=0.55 link=2",
            "circle x=0.305 y=0.7 link=2",
            "basket x=0.63 y=0.9 link=3",
            "circle x=0.63 y=1.05 link=3",
            "basket x=0.175 y=1.175 link=4",
            "circle x=0.175 y=1.325 link=4",
            "basket x=0.565 y=1.525 link=5",
            "circle x=0.565 y=1.675 link=5",
            "basket x=0.24 y=1.775 link=6",
            "circle x=0.24 y=1.925 link=6",
            "basket x=0.695 y=2.1 link=7",
            "circle x=0.695 y=2.25 link=7",
            "gold x=0.24 y=2.475",
            "circle x=0.24 y=2.625",
        }},
        // A column of 18 circles; the circles at 0.6 and 1.2 follow the baskets they name.
        {CHALLENGE_TIME, 20, {
            "basket x=0 y=0 link=0",
            "circle x=0.5 y=0.1",
            "circle x=0.5 y=0.2",
            "basket x=0 y=0.3 link=1",
            "circle x=0.5 y=0.3",
            "circle x=0.5 y=0.4",
            "basket x=1 y=0.5 link=2",
            "circle x=0.5 y=0.5",
            "circle x=0.5 y=0.6 link=1",
            "circle x=0.5 y=0.7",
            "circle x=0.5 y=0.8",
            "basket x=1 y=0.9 link=3",
            "circle x=0.5 y=0.9",
            "basket x=0 y=1 link=4",
            "circle x=0.5 y=1",
            "circle x=0.5 y=1.1",
            "circle x=0.5 y=1.2 link=3",
            "circle x=0.5 y=1.3",
            "basket x=0 y=1.4 link=5",
            "gold x=1 y=1.4",
            "circle x=0.5 y=1.4",
            "circle x=0.5 y=1.5",
            "circle x=0.5 y=1.6",
            "circle x=0.5 y=1.7",
            "circle x=0.5 y=1.8",
        }},
        // A circle 0.05 above every basket, 0.225 to one side; the gold basket's two name no basket.
        {CHALLENGE_SCORE, 3, {
            "basket x=0.175 y=0 link=0",
            "basket x=0.695 y=0.225 link=1",
            "circle x=0.47 y=0.275 link=1",
            "basket x=0 y=0.475 link=2",
            "circle x=0.225 y=0.525 link=2",
            "basket x=0.695 y=0.75 link=3",
            "circle x=0.47 y=0.8 link=3",
            "basket x=0.24 y=0.975 link=4",
            "circle x=0.015 y=1.025 link=4",
            "basket x=0.825 y=1.15 link=5",
            "circle x=1.05 y=1.2 link=5",
            "gold x=0.24 y=1.4",
            "circle x=0.465 y=1.45 link=6",
            "circle x=0.015 y=1.45 link=6",
        }},
        // Two circles 0.225 to either side, 0.075 above each basket after the start.
        {CHALLENGE_SCORE, 18, {
            "basket x=0.175 y=0 link=0",
            "basket x=0.825 y=0.2 link=1",
            "circle x=1.05 y=0.275 link=1",
            "circle x=0.6 y=0.275 link=1",
            "basket x=0.175 y=0.45 link=2",
            "circle x=0.4 y=0.525 link=2",
            "circle x=-0.05 y=0.525 link=2",
            "basket x=0.825 y=0.75 link=3",
            "circle x=1.05 y=0.825 link=3",
            "circle x=0.6 y=0.825 link=3",
            "basket x=0.175 y=1 link=4",
            "circle x=0.4 y=1.075 link=4",
            "circle x=-0.05 y=1.075 link=4",
            "basket x=0.825 y=1.2 link=5",
            "circle x=1.05 y=1.275 link=5",
            "circle x=0.6 y=1.275 link=5",
            "gold x=0.175 y=1.5",
            "circle x=0.4 y=1.575",
            "circle x=-0.05 y=1.575",
        }},
        // Circling clusters between the baskets, turning each way in turn; four circles about a
        // point before the gold basket.
        {CHALLENGE_SCORE, 22, {
            "basket x=0.05 y=0 link=0",
            "circle x=0.5 y=0.185",
            "circle x=0.5 y=0.185 move=c from=0 radius=1.5 cw=1",
            "circle x=0.5 y=0.185 move=c from=180 radius=1.5 cw=1",
            "basket x=0.95 y=0.37 link=1",
            "circle x=0.5 y=0.555",
            "circle x=0.5 y=0.555 move=c from=0 radius=1.5 cw=0",
            "circle x=0.5 y=0.555 move=c from=180 radius=1.5 cw=0",
            "basket x=0.05 y=0.74 link=2",
            "circle x=0.5 y=0.925",
            "circle x=0.5 y=0.925 move=c from=0 radius=1.5 cw=1",
            "circle x=0.5 y=0.925 move=c from=180 radius=1.5 cw=1",
            "basket x=0.95 y=1.11 link=3",
            "circle x=0.5 y=1.295",
            "circle x=0.5 y=1.295 move=c from=0 radius=1.5 cw=0",
            "circle x=0.5 y=1.295 move=c from=180 radius=1.5 cw=0",
            "basket x=0.05 y=1.495 link=4",
            "circle x=0.305 y=1.745 move=c from=0 radius=1 cw=0",
            "circle x=0.305 y=1.745 move=c from=180 radius=1 cw=0",
            "circle x=0.305 y=1.745 move=c from=0 radius=2 cw=0",
            "circle x=0.305 y=1.745 move=c from=180 radius=2 cw=0",
            "gold x=0.95 y=1.745",
        }},
        // Medium centre walls: upright level with and 0.3 above the first basket of each side pair,
        // flat level with the second; the one by the gold basket belongs to none.
        {CHALLENGE_BOUNCE, 4, {
            "basket x=0 y=0 link=0",
            "basket x=1 y=0.2 link=1",
            "wall size=2 x=0.5 y=0.2 rot=90 cw=0 secs=1 link=1",
            "wall size=2 x=0.5 y=0.5 rot=90 cw=0 secs=1 link=1",
            "basket x=1 y=0.65 link=2",
            "wall size=2 x=0.5 y=0.65 cw=0 secs=1 link=2",
            "basket x=0 y=0.85 link=3",
            "wall size=2 x=0.5 y=0.85 rot=90 cw=0 secs=1 link=3",
            "wall size=2 x=0.5 y=1.15 rot=90 cw=0 secs=1 link=3",
            "basket x=0 y=1.3 link=4",
            "wall size=2 x=0.5 y=1.3 cw=0 secs=1 link=4",
            "basket x=1 y=1.5 link=5",
            "wall size=2 x=0.5 y=1.5 rot=90 cw=0 secs=1 link=5",
            "wall size=2 x=0.5 y=1.8 rot=90 cw=0 secs=1 link=5",
            "gold x=1 y=1.95",
            "wall size=2 x=0.5 y=1.95 cw=0 secs=1",
        }},
        // Slanted centre walls every 0.5, each after the basket 0.25 above it; the top one loose,
        // just before the gold basket.
        {CHALLENGE_BOUNCE, 15, {
            "basket x=0.05 y=0 link=0",
            "basket x=0.05 y=0.25 link=1",
            "wall size=3 x=0.5 y=0 rot=45 cw=1 secs=1.5 link=1",
            "basket x=0.95 y=0.5 link=2",
            "basket x=0.95 y=0.75 link=3",
            "wall size=3 x=0.5 y=0.5 rot=135 cw=1 secs=1.5 link=3",
            "basket x=0.05 y=1 link=4",
            "basket x=0.05 y=1.25 link=5",
            "wall size=3 x=0.5 y=1 rot=45 cw=1 secs=1.5 link=5",
            "basket x=0.95 y=1.5 link=6",
            "basket x=0.95 y=1.75 link=7",
            "wall size=3 x=0.5 y=1.5 rot=135 cw=1 secs=1.5 link=7",
            "wall size=3 x=0.5 y=2 rot=45 cw=1 secs=1.5",
            "gold x=0.05 y=2",
        }},
        // Gates of large walls; the gold basket's gate names no basket.
        {CHALLENGE_BOUNCE, 20, {
            "basket x=0.5 y=0 link=0 dots=9",
            "basket x=0.76 y=0.2 link=1 dots=9",
            "wall size=3 x=0.5 y=0.5 rot=90 cw=1 secs=1.5 link=1",
            "wall size=3 x=0.05 y=0.35 cw=1 secs=1.5 link=1",
            "wall size=3 x=0.95 y=0.35 cw=1 secs=1.5 link=1",
            "basket x=0.5 y=0.55 link=2 dots=9",
            "basket x=0.5 y=0.75 link=3 move=h from=0 dots=9",
            "wall size=3 x=0.5 y=1.05 rot=90 cw=1 secs=1.5 link=3",
            "wall size=3 x=0.05 y=0.9 cw=1 secs=1.5 link=3",
            "wall size=3 x=0.95 y=0.9 cw=1 secs=1.5 link=3",
            "basket x=0.5 y=1.1 link=4 dots=9",
            "gold x=0.5 y=1.3 move=h from=0 dots=9",
            "wall size=3 x=0.5 y=1.6 rot=90 cw=1 secs=1.5 link=5",
            "wall size=3 x=0.05 y=1.45 cw=1 secs=1.5 link=5",
            "wall size=3 x=0.95 y=1.45 cw=1 secs=1.5 link=5",
        }},
        // Large walls beside a column, all but the first spinning anticlockwise, 2 s down to 1 s.
        {CHALLENGE_NO_AIM, 10, {
            "basket x=0.95 y=0 link=0",
            "basket x=0.95 y=0.35 link=1",
            "wall size=3 x=0.305 y=0.35",
            "basket x=0.95 y=0.7 link=2",
            "wall size=3 x=0.305 y=0.7 spinning=1 secs=2 cw=0",
            "basket x=0.95 y=1.05 link=3",
            "wall size=3 x=0.305 y=1.05 spinning=1 secs=1.75 cw=0",
            "basket x=0.95 y=1.4 link=4",
            "wall size=3 x=0.305 y=1.4 spinning=1 secs=1.5 cw=0",
            "basket x=0.95 y=1.75 link=5",
            "wall size=3 x=0.305 y=1.75 spinning=1 secs=1.25 cw=0",
            "gold x=0.95 y=2.1",
            "wall size=3 x=0.305 y=2.1 spinning=1 secs=1 cw=0",
        }},
        // Walls halfway below the baskets, each belonging to the basket above it; the very large
        // last one names no basket.
        {CHALLENGE_NO_AIM, 14, {
            "basket x=0.175 y=0 link=0",
            "basket x=0.825 y=0.38 link=1",
            "wall size=3 x=0.5 y=0.19 spinning=1 secs=2.5 cw=1 link=1",
            "basket x=0.175 y=0.76 link=2",
            "wall size=3 x=0.5 y=0.57 spinning=1 secs=2.25 cw=0 link=2",
            "basket x=0.825 y=1.14 link=3",
            "wall size=3 x=0.5 y=0.95 spinning=1 secs=2 cw=1 link=3",
            "basket x=0.175 y=1.52 link=4",
            "wall size=3 x=0.5 y=1.33 spinning=1 secs=1.75 cw=0 link=4",
            "basket x=0.825 y=1.9 link=5",
            "wall size=3 x=0.5 y=1.71 spinning=1 secs=1.5 cw=1 link=5",
            "basket x=0.175 y=2.28 link=6",
            "wall size=3 x=0.5 y=2.09 spinning=1 secs=1.25 cw=0 link=6",
            "basket x=0.825 y=2.66 link=7",
            "wall size=3 x=0.5 y=2.47 spinning=1 secs=1 cw=1 link=7",
            "gold x=0.175 y=3.04",
            "wall size=4 x=0.5 y=2.85 spinning=1 secs=0.75 cw=0 link=8",
        }},
        // Pairs of walls spinning opposite ways, the left one clockwise; the gold basket's pair
        // names no basket.
        {CHALLENGE_NO_AIM, 15, {
            "basket x=0.5 y=0 link=0",
            "basket x=0.5 y=0.4 link=1",
            "wall size=2 x=0.175 y=0.4 spinning=1 secs=1.5 cw=1 link=1",
            "wall size=2 x=0.825 y=0.4 spinning=1 secs=1.5 cw=0 link=1",
            "basket x=0.5 y=0.8 link=2",
            "wall size=2 x=0.175 y=0.8 spinning=1 secs=1.4 cw=1 link=2",
            "wall size=2 x=0.825 y=0.8 spinning=1 secs=1.4 cw=0 link=2",
            "basket x=0.5 y=1.2 link=3",
            "wall size=2 x=0.175 y=1.2 spinning=1 secs=1.3 cw=1 link=3",
            "wall size=2 x=0.825 y=1.2 spinning=1 secs=1.3 cw=0 link=3",
            "basket x=0.5 y=1.6 link=4",
            "wall size=2 x=0.175 y=1.6 spinning=1 secs=1.2 cw=1 link=4",
            "wall size=2 x=0.825 y=1.6 spinning=1 secs=1.2 cw=0 link=4",
            "basket x=0.5 y=2 link=5",
            "wall size=2 x=0.175 y=2 spinning=1 secs=1.1 cw=1 link=5",
            "wall size=2 x=0.825 y=2 spinning=1 secs=1.1 cw=0 link=5",
            "gold x=0.5 y=2.4",
            "wall size=2 x=0.175 y=2.4 spinning=1 secs=1 cw=1 link=6",
            "wall size=2 x=0.825 y=2.4 spinning=1 secs=1 cw=0 link=6",
        }},
    };
    return layouts;
}

class LayoutLinesTest : public ::testing::TestWithParam<WrittenLayout> {};

TEST_P(LayoutLinesTest, MatchesItsWrittenRows) {
    const WrittenLayout& written = GetParam();
    expect_rows(Challenges::get_challenge_by_id(written.id, written.type).objects, written.rows);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, LayoutLinesTest, ::testing::ValuesIn(written_layouts()),
                         challenges_test::test_name);

}  // namespace
