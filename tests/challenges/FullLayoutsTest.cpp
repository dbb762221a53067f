// The layouts that the catalogue's tables give object by object, compared row by row.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "LayoutText.h"
#include "challenges/Challenges.h"

using challenges_test::expect_rows;
using challenges_test::WrittenLayout;

namespace {

// Pairs of circles at x 0 and x 1 at each height, each basket after the pair at its height.
std::vector<std::string> side_column_rows(const std::vector<std::string>& heights,
                                          const std::vector<std::pair<std::string, std::string>>& baskets,
                                          const std::string& extra = "") {
    std::vector<std::string> rows;
    // Moves forward only, so the baskets have to be listed in the same order as the heights. A
    // basket whose height never comes up blocks itself and all those after it, and their rows
    // would be missing from the result.
    auto next = baskets.begin();
    for (const std::string& h : heights) {
        rows.push_back("circle x=0 y=" + h);
        rows.push_back("circle x=1 y=" + h);
        // Heights are compared as text, not as numbers, so a basket has to repeat the exact digits
        // of its height: "0.9" would not match "0.9000001". The postfix step uses the current
        // basket and then moves on, which also means at most one basket per height. The extra text
        // goes to basket rows only. In bounce 22 the height 0.2 gives two circles and then "basket
        // x=0.695 link=1 y=0.2 dots=9".
        if (next != baskets.end() && next->first == h) rows.push_back(next++->second + " y=" + h + extra);
    }
    // Two rows per height plus one per basket: bounce 22 has 28 heights and 7 baskets, 63 rows;
    // no-aim 20 has 39 heights and 11 baskets, 89 rows.
    return rows;
}

// Cuts a long list of heights at white space and keeps each one as text, so digits such as
// 0.70000005 reach the rows unchanged. When the list is spread over several string literals, each
// but the last has to end in a blank; without it the compiler joins the last height of one literal
// to the first of the next.
std::vector<std::string> split(const std::string& words) {
    std::istringstream in(words);
    std::vector<std::string> out;
    // The loop ends when no further word can be read, so an empty string gives an empty list and
    // extra blanks add nothing.
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Each entry names a family, a challenge id and the rows of that layout, one row per object in the
// order of the layout's list. The table is built on the first call and lives until the program
// ends, so the reference stays valid and it does not matter how early the suite below asks for it.
// To cover another layout, add an entry here; no new test is needed.
const std::vector<WrittenLayout>& full_layouts() {
    // Link numbers count the baskets from 0, and an obstacle carries the number of the basket it
    // goes with. In time 14 the wall with link=3 stands at y 1, between basket 2 at 0.8 and basket
    // 3 at 1.2. Gold rows show no link, yet the count runs on through them: the last wall there
    // has link=6 after baskets 0 to 5, and in no-aim 21 the circles around the end have link=9
    // after baskets 0 to 8. A repeated row, such as the token at 0.5, 1.95 in fortune 0, stands
    // for an object of its own.
    static const std::vector<WrittenLayout> layouts = {
        {CHALLENGE_NEW_BALL, 0, {
            "basket x=0.5 y=0 link=0",
            "wall size=3 x=0.555 y=0.275 rot=90",
            "basket x=1 y=0.295 rot=-15 link=1",
            "basket x=0.5 y=0.545 link=2",
            "basket x=0 y=0.945 link=3",
            "basket x=1 y=1.195 rot=-30 link=4",
            "basket x=0.5 y=1.345 rot=15 link=5",
            "basket x=0 y=1.645 rot=15 link=6",
            "wall size=3 x=0.5 y=1.895 rot=90",
            "basket x=1 y=1.995 rot=-15 link=7",
            "basket x=0 y=2.245 link=8",
            "wall size=3 x=0.5 y=2.495",
            "basket x=1 y=2.49501 link=9",
            "gold x=0.5 y=2.89501",
        }},
        {CHALLENGE_NEW_BALL, 13, {
            "basket x=0.305 y=0 link=0",
            "circle x=0.63 y=0.45",
            "circle x=0.63 y=0.65",
            "basket x=0.95 y=0.45 link=1",
            "circle x=0.5 y=0.75",
            "basket x=0 y=0.875 link=2",
            "basket x=0.47 y=1.275 link=3",
            "circle x=0.285 y=1.325",
            "circle x=0.675 y=1.325",
            "basket x=1 y=1.525 link=4 move=v dots=17 from=0.5",
            "circle x=0.675 y=1.725",
            "circle x=0.37 y=1.775",
            "circle x=0.675 y=1.625",
            "circle x=0.675 y=1.525",
            "circle x=0.675 y=1.425",
            "basket x=0.5 y=2.125 link=5 move=h dots=15 from=0.5",
            "circle x=0.24 y=2.275",
            "circle x=0.76 y=2.275",
            "basket x=0.24 y=2.475 link=6",
            "protector shape=3 x=0.24 y=2.475 rot=270 spinning=1 cw=1 secs=0.75 link=6",
            "gold x=0.76 y=2.82501",
            "circle x=0.95 y=2.82501",
            "wall size=4 x=0.305 y=2.82501 rot=135 spinning=1 cw=0 secs=0.35",
        }},
        {CHALLENGE_TIME, 14, {
            "basket x=0 y=0 link=0",
            "basket x=1 y=0.4 link=1",
            "wall size=4 x=0.5 y=0.2 cw=1 secs=1.25 spinning=1 link=1",
            "basket x=0 y=0.8 link=2",
            "wall size=4 x=0.5 y=0.6 cw=0 secs=1.25 spinning=1 link=2",
            "basket x=1 y=1.2 link=3",
            "wall size=4 x=0.5 y=1 cw=1 secs=1 spinning=1 link=3",
            "basket x=0 y=1.6 link=4",
            "wall size=4 x=0.5 y=1.4 cw=0 secs=1 spinning=1 link=4",
            "basket x=1 y=2 link=5",
            "wall size=4 x=0.5 y=1.8 cw=1 secs=0.75 spinning=1 link=5",
            "gold x=0 y=2.4",
            "wall size=4 x=0.5 y=2.2 cw=0 secs=0.75 spinning=1 link=6",
        }},
        {CHALLENGE_TIME, 16, {
            "basket x=0.695 y=0 link=0",
            "basket x=0.24 y=0.25 link=1",
            "basket x=0.695 y=0.6 link=2",
            "basket x=0.305 y=0.85 link=3 move=h from=1 dots=9",
            "basket x=1 y=1.05 link=4",
            "basket x=0 y=1.475 link=5",
            "basket x=0.695 y=1.85 link=6 move=h from=0 dots=9",
            "basket x=0.05 y=2.15 link=7",
            "gold x=0.76 y=2.55 move=v from=0.5 dots=15",
        }},
        {CHALLENGE_SCORE, 20, {
            "basket x=0.24 y=0 link=0",
            "basket x=0.825 y=0.275 link=1",
            "circle x=0.825 y=0.275 move=c from=0 radius=1.5 cw=1 link=1",
            "circle x=0.825 y=0.275 move=c from=180 radius=1.5 cw=1 link=1",
            "basket x=0.305 y=0.625 link=2",
            "circle x=0.305 y=0.625 move=c from=0 radius=1.5 cw=0 link=2",
            "circle x=0.305 y=0.625 move=c from=180 radius=1.5 cw=0 link=2",
            "basket x=0.825 y=0.975 link=3",
            "circle x=0.825 y=0.975 move=c from=0 radius=1.5 cw=1 link=3",
            "circle x=0.825 y=0.975 move=c from=180 radius=1.5 cw=1 link=3",
            "wall size=3 x=0.37 y=1.325",
            "basket x=0.825 y=1.325 link=4",
            "circle x=0.825 y=1.325 move=c from=0 radius=1.5 cw=1 link=4",
            "circle x=0.825 y=1.325 move=c from=180 radius=1.5 cw=1 link=4",
            "basket x=0.24 y=1.675 link=5",
            "circle x=0.24 y=1.675 move=c from=0 radius=1.5 cw=0 link=5",
            "circle x=0.24 y=1.675 move=c from=90 radius=1.5 cw=0 link=5",
            "circle x=0.24 y=1.675 move=c from=180 radius=1.5 cw=0 link=5",
            "basket x=0.63 y=2.025 link=6",
            "circle x=0.63 y=2.025 move=c from=0 radius=1.5 cw=1 link=6",
            "circle x=0.63 y=2.025 move=c from=90 radius=1.5 cw=1 link=6",
            "circle x=0.63 y=2.025 move=c from=180 radius=1.5 cw=1 link=6",
            "gold x=0.5 y=2.325",
            "circle x=0.5 y=2.325 move=c from=0 radius=1.5 cw=0",
            "circle x=0.5 y=2.325 move=c from=120 radius=1.5 cw=0",
            "circle x=0.5 y=2.325 move=c from=240 radius=1.5 cw=0",
        }},
        {CHALLENGE_SCORE, 23, {
            "basket x=0.5 y=0 link=0",
            "basket x=0.5 y=0.4 rot=1 move=c from=0 radius=2 cw=1 link=1",
            "basket x=0.5 y=0.75 rot=1 move=c from=1 radius=2.25 cw=0 link=2",
            "basket x=0.5 y=1.125 rot=1 move=c from=0 radius=2.5 cw=1 link=3",
            "basket x=0.5 y=1.45 rot=1 move=c from=1 radius=2.25 cw=0 link=4",
            "basket x=0.5 y=1.805 rot=1 move=c from=0 radius=2.75 cw=1 link=5",
            "basket x=0.5 y=2.18 rot=1 move=c from=1 radius=2.5 cw=0 link=6",
            "wall size=3 x=0 y=2.43",
            "wall size=3 x=1 y=2.43",
            "gold x=0.5 y=2.43 move=c from=0 radius=0 cw=1",
            "circle x=0.5 y=2.43 move=c from=0 radius=1.5 cw=0 link=7",
            "circle x=0.5 y=2.43 move=c from=120 radius=1.5 cw=0 link=7",
            "circle x=0.5 y=2.43 move=c from=240 radius=1.5 cw=0 link=7",
        }},
        {CHALLENGE_BOUNCE, 3, {
            "basket x=0.175 y=0 link=0",
            "basket x=0.825 y=0.3 link=1",
            "wall size=2 x=1.03 y=0.4 cw=0 secs=1 link=1",
            "wall size=2 x=0.825 y=0.49 rot=90 cw=0 secs=1 link=1",
            "basket x=0.175 y=0.6 link=2",
            "wall size=2 x=-0.03 y=0.7 cw=0 secs=1 link=2",
            "wall size=2 x=0.175 y=0.79 rot=90 cw=0 secs=1 link=2",
            "gold x=0.825 y=0.9",
            "wall size=2 x=1.03 y=1 cw=0 secs=1",
            "wall size=2 x=0.825 y=1.09 rot=90 cw=0 secs=1",
        }},
        {CHALLENGE_BOUNCE, 22, side_column_rows(
            split("-0.2 -0.1 0 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1 1.1 1.2 1.3 1.4 1.5 1.6 1.7 1.8 1.9 2 2.1 2.2 "
                  "2.3 2.4 2.5"),
            {{"0", "basket x=0.305 link=0"}, {"0.2", "basket x=0.695 link=1"}, {"0.5", "basket x=0.305 link=2"},
             {"0.9", "basket x=0.695 link=3"}, {"1.1", "basket x=0.305 link=4"}, {"1.4", "basket x=0.695 link=5"},
             {"1.8", "gold x=0.5"}},
            " dots=9")},
        // The heights grow from -0.2 by 0.1 in single precision: 0.9 is 0.9000001, 2.9 is 2.8999994.
        {CHALLENGE_NO_AIM, 20, side_column_rows(
            split("-0.2 -0.1 0 0.1 0.2 0.3 0.4 0.5 0.6 0.70000005 0.8000001 0.9000001 1.0000001 1.1000001 "
                  "1.2000002 1.3000002 1.4000002 1.5000002 1.6000003 1.7000003 1.8000003 1.9000003 2.0000002 "
                  "2.1000001 2.2 2.3 2.3999999 2.4999998 2.5999997 2.6999996 2.7999995 2.8999994 2.9999993 "
                  "3.0999992 3.199999 3.299999 3.399999 3.4999988 3.5999987"),
            {{"0", "basket x=0.305 link=0"}, {"0.2", "basket x=0.695 link=1"}, {"0.5", "basket x=0.305 link=2"},
             {"0.9000001", "basket x=0.695 link=3"}, {"1.1000001", "basket x=0.305 link=4"},
             {"1.4000002", "basket x=0.695 link=5"}, {"1.8000003", "basket x=0.305 link=6"},
             {"2.1000001", "basket x=0.695 link=7"}, {"2.3", "basket x=0.305 link=8"},
             {"2.4999998", "basket x=0.695 link=9"}, {"2.8999994", "gold x=0.5"}})},
        {CHALLENGE_NO_AIM, 21, {
            "basket x=1 y=0 link=0",
            "basket x=0 y=0.35 link=1",
            "circle x=0.5 y=0.35 link=1 move=h from=1 dots=7",
            "basket x=1 y=0.6 link=2",
            "circle x=0.5 y=0.6 link=2 move=v from=1 dots=9",
            "basket x=0 y=0.9 link=3",
            "circle x=0.5 y=0.9 link=3 move=h from=0 dots=7",
            "basket x=1 y=1.3 link=4",
            "circle x=0.5 y=1.3 link=4 move=v from=0 dots=11",
            "basket x=0 y=1.55 link=5 move=v from=0 dots=7",
            "circle x=0.5 y=1.55 link=5 move=h from=1 dots=7",
            "basket x=1 y=1.8 link=6 move=v from=0 dots=9",
            "circle x=0.5 y=1.8 link=6 move=v from=1 dots=9",
            "basket x=0 y=2.15 link=7 move=v from=0 dots=9",
            "circle x=0.695 y=2.15 link=7 move=c from=0 radius=1.75 cw=0",
            "circle x=0.695 y=2.15 link=7 move=c from=180 radius=1.75 cw=0",
            "basket x=1 y=2.55 link=8 move=v from=0 dots=9",
            "circle x=0.305 y=2.55 link=8 move=c from=0 radius=1.75 cw=1",
            "circle x=0.305 y=2.55 link=8 move=c from=120 radius=1.75 cw=1",
            "circle x=0.305 y=2.55 link=8 move=c from=240 radius=1.75 cw=1",
            "gold x=0 y=3 move=v from=0 dots=9",
            "circle x=0.695 y=3 link=9 move=c from=0 radius=1.75 cw=1",
            "circle x=0.695 y=3 link=9 move=c from=120 radius=1.75 cw=1",
            "circle x=0.695 y=3 link=9 move=c from=240 radius=1.75 cw=1",
        }},
        {CHALLENGE_FORTUNE, 0, {
            "basket x=0.24 y=0 link=0",
            "basket x=0.76 y=0.3 link=1",
            "token x=0.76 y=0.4",
            "basket x=0.24 y=0.6 link=2",
            "token x=0.24 y=0.7",
            "basket x=0.76 y=0.9 link=3",
            "token x=0.435 y=0.9",
            "basket x=0.24 y=1.2 link=4",
            "token x=0.565 y=1.2",
            "basket x=0.76 y=1.5 link=5",
            "token x=0.5 y=1.65",
            "basket x=0.24 y=1.8 link=6",
            "token x=0.5 y=1.95",
            "basket x=1 y=2.1 link=7",
            "token x=0.5 y=1.95",
            "basket x=0 y=2.55 link=8",
            "token x=0.825 y=2.25",
            "token x=0.695 y=2.35",
            "token x=0.565 y=2.45",
            "token x=0.435 y=2.55",
            "gold x=1 y=3",
            "token x=0.175 y=2.7",
            "token x=0.305 y=2.8",
            "token x=0.435 y=2.9",
            "token x=0.565 y=3",
        }},
    };
    return layouts;
}

// The parameter is a whole table entry, so each layout runs as a test of its own and a mismatch in
// one does not keep the others from running.
class FullLayoutTest : public ::testing::TestWithParam<WrittenLayout> {};

TEST_P(FullLayoutTest, MatchesItsTableRowByRow) {
    const WrittenLayout& full = GetParam();
    // The id counts within its family, so both have to be passed: id 20 names one layout in score
    // and a different one in no-aim.
    const ChallengeLayout layout = Challenges::get_challenge_by_id(full.id, full.type);
    // The catalogue echoes the type even for a challenge that does not exist, so this check alone
    // would pass on an empty layout. The comparison of rows is what catches that case.
    EXPECT_EQ(layout.type, full.type);
    // Takes the objects as the catalogue built them, without sorting. An obstacle listed before
    // its basket instead of after it is therefore a difference, even if the screen would look the
    // same.
    expect_rows(layout.objects, full.rows);
}

// ValuesIn makes one test per entry, and test_name supplies the last part of its name. GoogleTest
// requires those names to be unique within the suite, so the same layout should not be entered
// twice.
INSTANTIATE_TEST_SUITE_P(Catalogue, FullLayoutTest, ::testing::ValuesIn(full_layouts()), challenges_test::test_name);

}  // namespace
