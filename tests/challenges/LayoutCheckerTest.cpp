// The layout checker: its tables against the catalogue's totals, and each rule it must catch.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "challenges/Challenges.h"
#include "challenges/catalogue/LayoutChecker.h"

using catalogue::LayoutSummary;

namespace {

// The totals per type: the rows of each type's table must add up to them.
TEST(LayoutChecker, SummaryRowsAddUpToTheTypeTotals) {
    const struct {
        CHALLENGE_TYPE type;
        LayoutSummary total;  // gold y unused
    } totals[] = {
        {CHALLENGE_NEW_BALL, {428, 182, 69, 133, 44, 0, 58, 53}}, {CHALLENGE_TIME, {263, 165, 29, 64, 5, 0, 22, 22}},
        {CHALLENGE_SCORE, {283, 190, 22, 71, 0, 0, 52, 4}},     {CHALLENGE_BOUNCE, {318, 154, 76, 88, 0, 0, 29, 12}},
        {CHALLENGE_NO_AIM, {410, 197, 50, 147, 16, 0, 73, 47}}, {CHALLENGE_FORTUNE, {577, 121, 10, 86, 0, 360, 91, 0}},
    };
    int layouts = 0, nextIdLinks = 0, laterLinks = 0;
    for (const auto& t : totals) {
        LayoutSummary sum;
        for (int id = 0;; ++id) {
            const auto row = catalogue::expected_layout_summary(t.type, id);
            if (!row) {
                EXPECT_EQ(id, Challenges::get_challenges_count(t.type));
                break;
            }
            ++layouts;
            sum.objects += row->objects;
            sum.baskets += row->baskets;
            sum.walls += row->walls;
            sum.bouncy_circles += row->bouncy_circles;
            sum.hoop_protectors += row->hoop_protectors;
            sum.tokens += row->tokens;
            sum.moving += row->moving;
            sum.spinning += row->spinning;
            EXPECT_GE(row->objects, row->baskets + row->walls + row->bouncy_circles + row->hoop_protectors + row->tokens);
            const auto unmatched = catalogue::expected_unmatched_links(t.type, id);
            nextIdLinks += unmatched.next_id;
            laterLinks += unmatched.later;
        }
        EXPECT_TRUE(sum.matches(t.total, 1e9f)) << t.type << ": " << catalogue::describe(sum);
    }
    EXPECT_EQ(layouts, 128);
    EXPECT_EQ(nextIdLinks, 40);
    EXPECT_EQ(laterLinks, 5);
    EXPECT_FALSE(catalogue::expected_layout_summary(CHALLENGE_NEW_BALL, 18));
    EXPECT_FALSE(catalogue::expected_layout_summary(static_cast<CHALLENGE_TYPE>(0), 0));
}

bool mentions(const std::vector<std::string>& faults, const std::string& text) {
    for (const std::string& f : faults)
        if (f.find(text) != std::string::npos) return true;
    return false;
}

// New-ball 13 (23 objects): 0 start basket, 1 circle, 3 basket 1, 18 basket 6, 19 protector on it,
// 20 gold, 22 spinning wall.
TEST(LayoutChecker, CatchesEveryBrokenRule) {
    using Edit = std::function<void(ChallengeLayout&)>;
    const struct {
        const char* rule;
        Edit edit;
        const char* fault;
    } cases[] = {
        {"a second gold basket", [](auto& l) { l.objects[3].kind = CHALLENGE_OBJECT_GOLD_BASKET; }, "2 gold baskets"},
        {"a basket after the gold one",
         [](auto& l) { l.objects.push_back(l.objects[18]); }, "the last basket is not the gold basket"},
        {"a basket above the gold one", [](auto& l) { l.objects[18].y = 3.f; }, "stands above the gold basket"},
        {"a basket lower than the one before", [](auto& l) { l.objects[3].y = -0.1f; }, "below the basket before it"},
        {"a moving start basket", [](auto& l) { l.objects[0].moving = true; }, "the start basket moves"},
        {"a raised start basket", [](auto& l) { l.objects[0].y = 0.05f; }, "not at y 0"},
        {"a start basket not first", [](auto& l) { std::swap(l.objects[0], l.objects[1]); }, "not object 0"},
        {"ids out of sequence", [](auto& l) { l.objects[3].link = 2; }, "carries id 2, expected 1"},
        {"a linked gold basket", [](auto& l) { l.objects[20].link = 7; }, "the gold basket carries link 7"},
        {"a moving wall", [](auto& l) { l.objects[22].moving = true; }, "moves"},
        {"a spinning circle", [](auto& l) { l.objects[1].spinning = true; }, "spins"},
        {"a slanted path outside new-ball 17", [](auto& l) {
             l.objects[1].moving = true;
             l.objects[1].moving_type = OBJECT_MOVING_ANGLED;
         }, "slanted"},
        {"a link to no basket", [](auto& l) { l.objects[19].link = 42; }, "link 42 names no basket"},
        {"an unlisted link to the next id", [](auto& l) { l.objects[19].link = 7; }, "1 links to the next basket id"},
        {"a link to a later basket", [](auto& l) { l.objects[1].link = 3; }, "1 links to later baskets"},
        {"a linked token", [](auto& l) {
             l.objects[1].kind = CHALLENGE_OBJECT_TOKEN;
             l.objects[1].link = 0;
         }, "a token with link 0"},
        {"a wall without a size", [](auto& l) { l.objects[22].wall_size = -1; }, "wall size -1"},
        {"a circle with a shield shape", [](auto& l) { l.objects[1].protector_type = 2; }, "protector kind 2"},
        {"a wrong basket count", [](auto& l) { l.basket_count = 9; }, "basket count 9 but 8 baskets"},
        {"a missing circle", [](auto& l) { l.objects.erase(l.objects.begin() + 1); }, "summary objects 22"},
        {"nothing at all", [](auto& l) { l.objects.clear(); }, "empty"},
    };
    const ChallengeLayout good = Challenges::get_challenge_by_id(13, CHALLENGE_NEW_BALL);
    ASSERT_TRUE(catalogue::check_layout(good, 13).empty());
    for (const auto& c : cases) {
        ChallengeLayout broken = good;
        c.edit(broken);
        const std::vector<std::string> faults = catalogue::check_layout(broken, 13);
        EXPECT_TRUE(mentions(faults, c.fault)) << c.rule << ": no fault mentions \"" << c.fault << "\"";
    }
}

TEST(LayoutChecker, KnowsTheListedExceptions) {
    // The start basket of no-aim 20 comes after six circles; an empty list where no challenge
    // exists is right.
    EXPECT_TRUE(catalogue::check_layout(Challenges::get_challenge_by_id(20, CHALLENGE_NO_AIM), 20).empty());
    EXPECT_TRUE(catalogue::check_layout(Challenges::get_challenge_by_id(18, CHALLENGE_NEW_BALL), 18).empty());
    // The same layout judged as another id breaks that id's row and its listed links.
    const ChallengeLayout score23 = Challenges::get_challenge_by_id(23, CHALLENGE_SCORE);
    const std::vector<std::string> faults = catalogue::check_layout(score23, 22);
    EXPECT_TRUE(mentions(faults, "summary"));
    EXPECT_TRUE(mentions(faults, "3 links to the next basket id, listed 0"));
}

}  // namespace
