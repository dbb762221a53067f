// The layout checker: its tables against the catalogue's totals, and each rule it must catch.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "challenges/Challenges.h"
#include "challenges/LayoutChecker.h"

using catalogue::LayoutSummary;

namespace {

// The totals per type: the rows of each type's table must add up to them.
TEST(LayoutChecker, SummaryRowsAddUpToTheTypeTotals) {
    // Run over all types, so that the exceptions listed per challenge can be held against the
    // totals for the whole catalogue at the end.
    int layouts = 0, nextIdLinks = 0, laterLinks = 0;
    for (CHALLENGE_TYPE type : {CHALLENGE_NEW_BALL, CHALLENGE_TIME, CHALLENGE_SCORE, CHALLENGE_BOUNCE, CHALLENGE_NO_AIM,
                                CHALLENGE_FORTUNE}) {
        LayoutSummary sum;
        for (int id = 0;; ++id) {
            const auto row = catalogue::expected_layout_summary(type, id);
            // The first id without a row ends the type. As ids start at 0, that id is also the
            // number of rows and must equal the number of challenges.
            if (!row) {
                EXPECT_EQ(id, Challenges::get_challenges_count(type));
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
            // No object may be counted under two kinds, so the kinds together cannot exceed the
            // number of objects. Moving and spinning are flags on those same objects and stay out
            // of the sum.
            EXPECT_GE(row->objects, row->baskets + row->walls + row->bouncy_circles + row->hoop_protectors + row->tokens);
            const auto unmatched = catalogue::expected_unmatched_links(type, id);
            nextIdLinks += unmatched.next_id;
            laterLinks += unmatched.later;
        }
        // The sum has no gold height, so the tolerance is wide enough to let the counts alone
        // decide.
        EXPECT_TRUE(sum.matches(catalogue::expected_type_total(type), 1e9f)) << type << ": " << catalogue::describe(sum);
    }
    EXPECT_EQ(layouts, 128);
    EXPECT_EQ(nextIdLinks, 40);
    EXPECT_EQ(laterLinks, 5);
    // New-ball ids end at 17, so 18 is the first without a row. The cast below makes a type that
    // none of the challenges has.
    EXPECT_FALSE(catalogue::expected_layout_summary(CHALLENGE_NEW_BALL, 18));
    EXPECT_FALSE(catalogue::expected_layout_summary(static_cast<CHALLENGE_TYPE>(0), 0));
}

// Looks for a part of a fault, not a whole line, and is content with one hit: a single edit often
// breaks more than one rule, and the lines carry prefixes such as the object's index.
bool mentions(const std::vector<std::string>& faults, const std::string& text) {
    for (const std::string& f : faults)
        if (f.find(text) != std::string::npos) return true;
    return false;
}

// New-ball 13 (23 objects): 0 start basket, 1 circle, 3 basket 1, 18 basket 6, 19 protector on it,
// 20 gold, 22 spinning wall.
TEST(LayoutChecker, CatchesEveryBrokenRule) {
    using Edit = std::function<void(ChallengeLayout&)>;
    // Each edit makes one change that must bring out the named fault; other faults may come with
    // it. Changing object 3 into a gold basket, for instance, also alters the summary and the ids
    // expected of later baskets.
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
             // The flag has to be set along with the type, because the checker ignores the moving
             // type of an object that stands still.
             l.objects[1].moving = true;
             l.objects[1].moving_type = OBJECT_MOVING_ANGLED;
         }, "slanted"},
        {"a link to no basket", [](auto& l) { l.objects[19].link = 42; }, "link 42 names no basket"},
        {"an unlisted link to the next id", [](auto& l) { l.objects[19].link = 7; }, "1 links to the next basket id"},
        {"a link to a later basket", [](auto& l) { l.objects[1].link = 3; }, "1 links to later baskets"},
        {"a linked token", [](auto& l) {
             l.objects[1].kind = CHALLENGE_OBJECT_TOKEN;
             // Link 0 names the start basket, which stands before this object, so the link would
             // be fine on an obstacle. The fault can come only from the rule that tokens carry no
             // link.
             l.objects[1].link = 0;
         }, "a token with link 0"},
        {"a wall without a size", [](auto& l) { l.objects[22].wall_size = -1; }, "wall size -1"},
        {"a circle with a shield shape", [](auto& l) { l.objects[1].protector_type = 2; }, "protector kind 2"},
        {"a wrong basket count", [](auto& l) { l.basket_count = 9; }, "basket count 9 but 8 baskets"},
        {"a missing circle", [](auto& l) { l.objects.erase(l.objects.begin() + 1); }, "summary objects 22"},
        {"nothing at all", [](auto& l) { l.objects.clear(); }, "empty"},
    };
    const ChallengeLayout good = Challenges::get_challenge_by_id(13, CHALLENGE_NEW_BALL);
    // The unedited layout must be free of faults; otherwise a fault found below might not come
    // from the edit.
    ASSERT_TRUE(catalogue::check_layout(good, 13).empty());
    for (const auto& c : cases) {
        // A fresh copy for every case keeps the edits from adding up.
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
    // Id 18 is one past the last new-ball challenge, so no row is listed and the checker returns
    // without a fault.
    EXPECT_TRUE(catalogue::check_layout(Challenges::get_challenge_by_id(18, CHALLENGE_NEW_BALL), 18).empty());
    // The same layout judged as another id breaks that id's row and its listed links.
    const ChallengeLayout score23 = Challenges::get_challenge_by_id(23, CHALLENGE_SCORE);
    // The layout still says it is of the score type, so only the id is wrong: its three links to
    // the next basket id are held against score 22, which lists none.
    const std::vector<std::string> faults = catalogue::check_layout(score23, 22);
    EXPECT_TRUE(mentions(faults, "summary"));
    EXPECT_TRUE(mentions(faults, "3 links to the next basket id, listed 0"));
}

// The whole catalogue, with one layout changed as a slip in writing it out would change it: the
// totals that the slip breaks are reported, though every layout on its own keeps the rules.
TEST(LayoutChecker, CatchesACatalogueThatMissesItsTotals) {
    using Edit = std::function<void(ChallengeLayout&)>;
    // The type and id pick the one layout to edit. The expected text holds both figures, found and
    // stated, so the case also fails if the total moves by the wrong amount.
    const struct {
        const char* slip;
        CHALLENGE_TYPE type;
        int id;
        Edit edit;
        const char* fault;
    } cases[] = {
        {"the wall above the gold basket lowered to it", CHALLENGE_NEW_BALL, 12,
         [](auto& l) { l.objects.back().y = 3.25f; }, "layouts with objects above the gold basket: 32, stated 33"},
        {"a circle tied to the basket beside it", CHALLENGE_NEW_BALL, 14,
         [](auto& l) { l.objects[28].link = 7; }, "obstacles that belong to a basket: 310, stated 309"},
        {"a start basket's wall let go", CHALLENGE_SCORE, 9,
         [](auto& l) {
             for (CHALLENGE_OBJECT& o : l.objects)
                 if (o.kind == CHALLENGE_OBJECT_WALL && o.link == 0) {
                     // Unlinks one wall and stops, so the total drops from 7 to exactly 6. With -1
                     // the link check passes over the wall, and its row counts no links to
                     // baskets, so the layout alone shows no fault.
                     o.link = -1;
                     break;
                 }
         },
         "walls that belong to a start basket: 6, stated 7"},
        {"a family cut short", CHALLENGE_FORTUNE, 9, [](auto& l) { l.objects.clear(); }, "type 6 layouts: 9, stated 10"},
    };
    // The catalogue must meet every total before it is edited, so that each fault below stems from
    // the slip.
    ASSERT_TRUE(catalogue::check_catalogue(Challenges::get_challenge_by_id).empty());
    for (const auto& c : cases) {
        // Capturing the case by reference is sound because the lookup is used up within this turn
        // of the loop.
        const auto lookup = [&c](int id, CHALLENGE_TYPE type) {
            ChallengeLayout layout = Challenges::get_challenge_by_id(id, type);
            // Every other layout passes through unchanged, so a total can be off by this one edit
            // alone.
            if (type == c.type && id == c.id) c.edit(layout);
            return layout;
        };
        const std::vector<std::string> faults = catalogue::check_catalogue(lookup);
        EXPECT_TRUE(mentions(faults, c.fault)) << c.slip << ": no fault mentions \"" << c.fault << "\"";
    }
}

}  // namespace
