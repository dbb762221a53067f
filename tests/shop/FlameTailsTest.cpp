/*
 * Checks the flame tail of each ball, four colours and one picture, and the fallback for numbers
 * that are not balls. The tests walk the same list from balls(), which the first one proves equal
 * to the catalogue without its themes. On top of single known rows they check totals, such as
 * distinct colour rows and balls per picture, so a changed entry tends to show even where no row
 * is written out for it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "shop/Shop.h"

namespace {

using engine::Color3B;
using Colors = std::vector<Color3B>;

// The colours for a number that is not a ball; no ball may have this same row.
const Colors kDefault = {{251, 232, 108}, {249, 219, 75}, {244, 178, 62}, {238, 122, 48}};

// Gives 72 + 20 + 21 + 21 + 9 = 143 balls, themes left out. The first pair is spelled out so that
// the element type can be deduced, and the bare braces after it convert to that type.
std::vector<SHOP_ITEM> balls() {
    std::vector<SHOP_ITEM> all;
    for (auto [first, last] : {std::pair{2000, 2071}, {3000, 3019}, {4000, 4020}, {5000, 5020}, {6000, 6008}}) {
        for (SHOP_ITEM ball = first; ball <= last; ++ball) all.push_back(ball);
    }
    return all;
}

// "flame_balls/tail<n>.png" → n; 0 for any other text.
int tailNumber(const std::string& path) {
    const std::string head = "flame_balls/tail", tail = ".png";
    // A path of just head and tail has no digits and stops here, because std::stoi throws on empty
    // text.
    if (path.rfind(head, 0) != 0 || path.size() <= head.size() + tail.size()) return 0;
    if (path.compare(path.size() - tail.size(), tail.size(), tail) != 0) return 0;
    const std::string digits = path.substr(head.size(), path.size() - head.size() - tail.size());
    // std::stoi would read "4x" as 4, so anything but digits is turned away first.
    if (digits.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::stoi(digits);
}

// Both ends of a span are included, so {36, 36} stands for the single number 36.
std::set<int> numbers(std::initializer_list<std::pair<int, int>> spans) {
    std::set<int> out;
    for (auto [first, last] : spans) {
        for (int n = first; n <= last; ++n) out.insert(n);
    }
    return out;
}

// Covers all 143 balls and then numbers just outside their ranges, such as 2072 and 3020, and some
// themes.
TEST(FlameTails, EveryBallHasItsOwnFourColoursAndTheRestTheDefault) {
    const std::vector<SHOP_ITEM> all = balls();
    // These are the catalogue's balls: every listed item but the themes, with the mission balls and
    // 3000 and 3008 that no list shows.
    std::set<SHOP_ITEM> catalogued;
    // Both theme lists drop out with one condition, as 7001 derives the theme category too: 128 -
    // 11 = 117 items stay, and the 26 added below make 143.
    for (SHOP_ITEM item : Shop::getItems(SHOP_ITEMS_CATEGORY_ALL))
        if (Shop::getItemCategory(item) != SHOP_ITEMS_CATEGORY_THEMES) catalogued.insert(item);
    for (SHOP_ITEM item = 2030; item <= 2053; ++item) catalogued.insert(item);
    catalogued.insert({3000, 3008});
    ASSERT_EQ(std::set<SHOP_ITEM>(all.begin(), all.end()), catalogued);
    std::set<std::vector<std::tuple<int, int, int>>> distinct;
    for (SHOP_ITEM ball : all) {
        const Colors row = Shop::getBallFlameTailColors(ball);
        ASSERT_EQ(row.size(), 4u) << ball;
        EXPECT_NE(row, kDefault) << ball;
        std::vector<std::tuple<int, int, int>> key;
        // A set needs an order on its elements, which tuples of ints provide.
        for (const Color3B& c : row) key.emplace_back(c.r, c.g, c.b);
        distinct.insert(key);
    }
    // The groups in the next test account for 23 repeats, and 143 - 23 = 120, so no row is shared
    // beyond those groups.
    EXPECT_EQ(distinct.size(), 120u);
    for (SHOP_ITEM other : {0, 1999, 2072, 2999, 3020, 4021, 5021, 5999, 6009, 7000, 7005, 7010}) {
        EXPECT_EQ(Shop::getBallFlameTailColors(other), kDefault) << other;
    }
}

// Each group must share one row, whatever its colours are; some groups cross ranges, as 2026, 2036
// and 3007 do. The rows written out after them fix the actual colours and their order.
TEST(FlameTails, SharedAndTellingColourRows) {
    const std::vector<std::vector<SHOP_ITEM>> groups = {
        {2003, 2043}, {2004, 2019}, {2005, 2010, 2020, 2033}, {2006, 2009, 2013, 2015, 2018, 2024, 2030},
        {2008, 2025, 2027, 2029}, {2011, 2042}, {2021, 2039}, {2023, 2035}, {2026, 2036, 3007}, {2037, 2040},
        {2062, 3013}, {3005, 3009}, {4012, 5016},
    };
    for (const auto& group : groups) {
        for (SHOP_ITEM member : group) {
            EXPECT_EQ(Shop::getBallFlameTailColors(member), Shop::getBallFlameTailColors(group.front())) << member;
        }
    }

    const std::map<SHOP_ITEM, Colors> telling = {
        {2000, {{255, 237, 74}, {254, 210, 48}, {252, 175, 42}, {251, 115, 34}}},
        {2002, {{255, 255, 255}, {250, 50, 128}, {219, 17, 42}, {152, 8, 12}}},
        {2006, {{255, 255, 255}, {255, 252, 56}, {254, 204, 47}, {251, 139, 37}}},
        {3000, {{248, 214, 90}, {247, 175, 62}, {173, 208, 42}, {95, 190, 35}}},
        {3010, {{119, 177, 191}, {200, 25, 112}, {126, 154, 143}, {0, 10, 70}}},
        {4020, {{255, 255, 255}, {255, 254, 137}, {243, 176, 82}, {229, 86, 39}}},
        {5010, {{134, 251, 245}, {91, 183, 249}, {52, 125, 246}, {21, 61, 142}}},
        {6000, {{255, 255, 255}, {255, 217, 64}, {239, 129, 51}, {238, 59, 51}}},
        {6008, {{255, 255, 255}, {253, 253, 65}, {255, 184, 24}, {207, 78, 0}}},
    };
    for (const auto& [ball, row] : telling) EXPECT_EQ(Shop::getBallFlameTailColors(ball), row) << ball;

    // Rows one unit apart stay distinct.
    const Colors r2001 = Shop::getBallFlameTailColors(2001);
    const Colors r2011 = Shop::getBallFlameTailColors(2011);
    const Colors r2023 = Shop::getBallFlameTailColors(2023);
    EXPECT_NE(r2001, r2011);
    EXPECT_NE(r2011, r2023);
    // The three colours looked for below differ only in blue, 243, 242 and 241, so rounding or
    // merging near colours would fail here.
    const auto holds = [](const Colors& row, Color3B c) { return std::find(row.begin(), row.end(), c) != row.end(); };
    EXPECT_TRUE(holds(r2001, {253, 211, 243}));
    EXPECT_TRUE(holds(r2011, {253, 211, 242}));
    EXPECT_TRUE(holds(r2023, {253, 211, 241}));
}

// The sets are compared for equality, so a range must use each number listed for it and no other.
TEST(FlameTails, TailPicturesFollowTheRangeRules) {
    const std::map<int, std::set<int>> allowed = {
        {2, numbers({{1, 16}, {36, 36}, {42, 45}})},
        {3, numbers({{1, 7}, {9, 12}, {14, 15}})},
        {4, numbers({{12, 12}, {14, 14}, {17, 22}, {36, 36}, {46, 53}})},
        {5, numbers({{2, 2}, {11, 11}, {23, 31}, {33, 37}, {39, 41}})},
        {6, numbers({{36, 36}, {49, 49}, {54, 57}, {59, 61}})},
    };
    std::map<int, std::set<int>> usedByRange;
    std::map<int, int> ballsPerTail;
    for (SHOP_ITEM ball : balls()) {
        const std::string path = Shop::getBallFlameTailPath(ball);
        const int tail = tailNumber(path);
        // Stops at the first bad path, since a 0 from tailNumber would spoil the totals below.
        ASSERT_TRUE(tail >= 1 && tail <= 61) << ball << " " << path;
        if (ball <= 2006) { EXPECT_EQ(tail, 4) << ball; }
        // Integer division gives the range: 2071 / 1000 is 2.
        usedByRange[ball / 1000].insert(tail);
        ++ballsPerTail[tail];
    }
    for (const auto& [range, tails] : allowed) EXPECT_EQ(usedByRange[range], tails) << range << "000s";

    // The size is taken before operator[] is used on this map, because that adds an entry for a
    // missing key. Numbers 1 to 61 without the three unused ones make 58.
    EXPECT_EQ(ballsPerTail.size(), 58u);
    for (int unused : {32, 38, 58}) EXPECT_EQ(ballsPerTail.count(unused), 0u) << unused;
    int singles = 0;
    for (const auto& [tail, count] : ballsPerTail) {
        if (tail != 2) { EXPECT_LT(count, 12) << "tail 2 serves the most balls, not " << tail; }
        // The comparison adds 1 for a picture that serves exactly one ball. With 38 of these, the
        // other 20 pictures share 143 - 38 = 105 balls.
        singles += count == 1;
    }
    EXPECT_EQ(ballsPerTail[2], 12);
    EXPECT_EQ(singles, 38);

    const std::map<SHOP_ITEM, int> telling = {{2000, 4},  {2007, 5},  {2008, 1},  {2055, 14}, {2067, 44},
                                              {2071, 36}, {3009, 1},  {3010, 4},  {3015, 4},  {4000, 17},
                                              {4012, 36}, {5000, 28}, {5010, 2},  {6000, 61}, {6008, 56}};
    for (const auto& [ball, tail] : telling) {
        EXPECT_EQ(Shop::getBallFlameTailPath(ball), "flame_balls/tail" + std::to_string(tail) + ".png") << ball;
    }
    // The fallback picture is the one that 2000 to 2006 use, so the picture alone does not tell a
    // ball from another number.
    for (SHOP_ITEM other : {0, 1999, 2072, 3020, 6009, 7000, 7005, 99999}) {
        EXPECT_EQ(Shop::getBallFlameTailPath(other), "flame_balls/tail4.png") << other;
    }
}

}  // namespace
