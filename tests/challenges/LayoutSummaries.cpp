// The summary row of every layout, as the catalogue's tables give them: objects, baskets (gold
// included), walls, bouncy circles, hoop protectors, tokens, moving, spinning, gold basket height.
// Also the obstacles whose link names no basket placed before them.
#include <cmath>
#include <cstdio>
#include <iterator>

#include "challenges/LayoutChecker.h"

namespace catalogue {
namespace {

// A row's position is its layout id, so rows cannot be reordered or inserted midway without
// shifting the expectations after them; the trailing numbers are only a reading aid. In each row
// the five kind counts add up to the object count, while moving and spinning cut across kinds. Row
// 3 reads 9 baskets + 6 walls = 15 objects, and 4 of those walls spin.
const LayoutSummary kNewBall[] = {
    {14, 11, 3, 0, 0, 0, 0, 0, 2.89501f},  // 0
    {14, 11, 3, 0, 0, 0, 1, 0, 2.30003f},  // 1
    {16, 11, 5, 0, 0, 0, 3, 0, 2.50007f},  // 2
    {15, 9, 6, 0, 0, 0, 0, 4, 2.18751f},  // 3
    {15, 8, 4, 3, 0, 0, 3, 0, 2.02503f},  // 4
    {11, 11, 0, 0, 0, 0, 9, 0, 2.6f},  // 5
    {22, 9, 2, 11, 0, 0, 0, 1, 1.90009f},  // 6
    {23, 10, 3, 10, 0, 0, 0, 2, 2.60009f},  // 7
    {16, 8, 2, 6, 0, 0, 5, 2, 2.27506f},  // 8
    {22, 10, 2, 2, 8, 0, 1, 6, 2.55011f},  // 9
    {17, 8, 2, 6, 1, 0, 0, 3, 2.18505f},  // 10
    {33, 11, 6, 13, 3, 0, 1, 3, 3.1252f},  // 11
    {34, 11, 10, 13, 0, 0, 0, 0, 3.25f},  // 12
    {23, 8, 1, 13, 1, 0, 2, 2, 2.82501f},  // 13
    {33, 9, 0, 3, 21, 0, 0, 21, 2.2752f},  // 14
    {37, 12, 8, 16, 1, 0, 15, 3, 3.55001f},  // 15
    {34, 11, 8, 11, 4, 0, 0, 5, 2.74001f},  // 16
    {49, 14, 4, 26, 5, 0, 18, 1, 4.675f},  // 17
};
// Row 11 has 7 baskets and 5 protectors, 12 objects in all. The 5 in the spinning column is those
// same protectors counted again, not further objects.
const LayoutSummary kTime[] = {
    {4, 4, 0, 0, 0, 0, 0, 0, 0.75f},  // 0
    {6, 6, 0, 0, 0, 0, 0, 0, 1.75f},  // 1
    {7, 7, 0, 0, 0, 0, 0, 0, 1.65f},  // 2
    {7, 7, 0, 0, 0, 0, 0, 0, 1.9f},  // 3
    {6, 6, 0, 0, 0, 0, 2, 0, 1.5f},  // 4
    {7, 7, 0, 0, 0, 0, 3, 0, 1.8f},  // 5
    {10, 6, 4, 0, 0, 0, 0, 0, 1.5f},  // 6
    {13, 4, 0, 9, 0, 0, 0, 0, 1.05f},  // 7
    {11, 6, 0, 5, 0, 0, 0, 0, 1.6f},  // 8
    {9, 9, 0, 0, 0, 0, 0, 0, 2.85f},  // 9
    {7, 7, 0, 0, 0, 0, 6, 0, 1.8f},  // 10
    {12, 7, 0, 0, 5, 0, 0, 5, 1.8f},  // 11
    {7, 7, 0, 0, 0, 0, 0, 0, 1.26f},  // 12
    {9, 5, 0, 4, 0, 0, 4, 0, 1.4f},  // 13
    {13, 7, 6, 0, 0, 0, 0, 6, 2.4f},  // 14
    {16, 6, 0, 10, 0, 0, 0, 0, 1.4f},  // 15
    {9, 9, 0, 0, 0, 0, 3, 0, 2.55f},  // 16
    {7, 4, 3, 0, 0, 0, 0, 0, 1.125f},  // 17
    {17, 9, 0, 8, 0, 0, 0, 0, 2.475f},  // 18
    {17, 9, 8, 0, 0, 0, 0, 8, 2.8f},  // 19
    {25, 7, 0, 18, 0, 0, 0, 0, 1.4f},  // 20
    {13, 7, 3, 3, 0, 0, 0, 0, 2.1f},  // 21
    {8, 7, 1, 0, 0, 0, 0, 0, 1.85f},  // 22
    {14, 7, 0, 7, 0, 0, 4, 0, 2.4f},  // 23
    {9, 5, 4, 0, 0, 0, 0, 3, 1.25f},  // 24
};
// Row 22 shows how moving overlaps with a kind: 6 baskets and 16 circles make 22 objects, and 12
// of the circles move. The other 4 stand still at the centres of the clusters.
const LayoutSummary kScore[] = {
    {4, 4, 0, 0, 0, 0, 0, 0, 0.75f},  // 0
    {7, 7, 0, 0, 0, 0, 0, 0, 2.4f},  // 1
    {10, 10, 0, 0, 0, 0, 0, 0, 2.325f},  // 2
    {14, 7, 0, 7, 0, 0, 0, 0, 1.4f},  // 3
    {7, 4, 3, 0, 0, 0, 0, 0, 1.05f},  // 4
    {11, 11, 0, 0, 0, 0, 0, 0, 3.1f},  // 5
    {9, 5, 4, 0, 0, 0, 0, 0, 1.2f},  // 6
    {11, 11, 0, 0, 0, 0, 5, 0, 3.f},  // 7
    {11, 11, 0, 0, 0, 0, 0, 0, 2.5f},  // 8
    {6, 4, 2, 0, 0, 0, 0, 0, 1.05f},  // 9
    {8, 8, 0, 0, 0, 0, 0, 0, 2.1f},  // 10
    {16, 6, 0, 10, 0, 0, 0, 0, 1.45f},  // 11
    {6, 6, 0, 0, 0, 0, 0, 0, 1.5f},  // 12
    {9, 9, 0, 0, 0, 0, 0, 0, 2.4f},  // 13
    {7, 3, 2, 2, 0, 0, 0, 0, 0.7f},  // 14
    {7, 4, 0, 3, 0, 0, 0, 0, 0.9f},  // 15
    {13, 13, 0, 0, 0, 0, 0, 0, 3.6f},  // 16
    {9, 5, 3, 1, 0, 0, 0, 0, 1.5f},  // 17
    {19, 7, 0, 12, 0, 0, 0, 0, 1.5f},  // 18
    {17, 17, 0, 0, 0, 0, 0, 0, 4.7f},  // 19
    {26, 8, 1, 17, 0, 0, 17, 0, 2.325f},  // 20
    {11, 6, 5, 0, 0, 0, 0, 4, 1.7f},  // 21
    {22, 6, 0, 16, 0, 0, 12, 0, 1.745f},  // 22
    {13, 8, 2, 3, 0, 0, 10, 0, 2.43f},  // 23
    {10, 10, 0, 0, 0, 0, 8, 0, 2.85f},  // 24
};
// A spin time alone does not make a wall count as spinning. The walls of layout 4 are written with
// secs=1 but without spinning=1, so row 4 has 9 walls and 0 spinning.
const LayoutSummary kBounce[] = {
    {5, 3, 2, 0, 0, 0, 0, 0, 0.7f},  // 0
    {6, 3, 3, 0, 0, 0, 0, 0, 0.6f},  // 1
    {11, 6, 5, 0, 0, 0, 0, 0, 1.75f},  // 2
    {10, 4, 6, 0, 0, 0, 0, 0, 0.9f},  // 3
    {16, 7, 9, 0, 0, 0, 0, 0, 1.95f},  // 4
    {9, 3, 0, 6, 0, 0, 0, 0, 0.6f},  // 5
    {9, 9, 0, 0, 0, 0, 0, 0, 2.4f},  // 6
    {7, 4, 0, 3, 0, 0, 0, 0, 0.9f},  // 7
    {6, 6, 0, 0, 0, 0, 0, 0, 1.5f},  // 8
    {11, 6, 5, 0, 0, 0, 0, 0, 1.75f},  // 9
    {6, 4, 2, 0, 0, 0, 0, 2, 0.9f},  // 10
    {6, 6, 0, 0, 0, 0, 5, 0, 1.675f},  // 11
    {9, 5, 4, 0, 0, 0, 0, 0, 1.2f},  // 12
    {10, 10, 0, 0, 0, 0, 2, 0, 2.675f},  // 13
    {6, 4, 2, 0, 0, 0, 0, 0, 0.65f},  // 14
    {14, 9, 5, 0, 0, 0, 0, 0, 2.f},  // 15
    {11, 11, 0, 0, 0, 0, 10, 0, 3.f},  // 16
    {13, 7, 6, 0, 0, 0, 0, 0, 1.35f},  // 17
    {11, 11, 0, 0, 0, 0, 10, 0, 3.05f},  // 18
    {8, 3, 0, 5, 0, 0, 0, 0, 0.6f},  // 19
    {15, 6, 9, 0, 0, 0, 2, 0, 1.3f},  // 20
    {13, 5, 8, 0, 0, 0, 0, 0, 1.4f},  // 21
    {63, 7, 0, 56, 0, 0, 0, 0, 1.8f},  // 22
    {21, 11, 10, 0, 0, 0, 0, 10, 3.02f},  // 23
    {22, 4, 0, 18, 0, 0, 0, 0, 0.8643f},  // 24
};
// Row 10 has 6 walls but 5 spinning, because the wall beside basket 1 is fixed.
const LayoutSummary kNoAim[] = {
    {3, 3, 0, 0, 0, 0, 0, 0, 0.6f},  // 0
    {5, 5, 0, 0, 0, 0, 3, 0, 1.2f},  // 1
    {7, 4, 3, 0, 0, 0, 0, 0, 1.2f},  // 2
    {7, 5, 0, 0, 2, 0, 0, 2, 1.15f},  // 3
    {5, 5, 0, 0, 0, 0, 3, 0, 1.15f},  // 4
    {9, 9, 0, 0, 0, 0, 0, 0, 2.525f},  // 5
    {11, 6, 5, 0, 0, 0, 0, 0, 1.675f},  // 6
    {9, 9, 0, 0, 0, 0, 2, 0, 2.525f},  // 7
    {7, 4, 0, 3, 0, 0, 0, 0, 0.9f},  // 8
    {13, 7, 6, 0, 0, 0, 0, 0, 2.f},  // 9
    {13, 7, 6, 0, 0, 0, 0, 5, 2.1f},  // 10
    {13, 13, 0, 0, 0, 0, 1, 0, 3.425f},  // 11
    {17, 8, 2, 0, 7, 0, 0, 7, 2.f},  // 12
    {11, 11, 0, 0, 0, 0, 10, 0, 2.8f},  // 13
    {17, 9, 8, 0, 0, 0, 0, 8, 3.04f},  // 14
    {19, 7, 12, 0, 0, 0, 0, 12, 2.4f},  // 15
    {16, 8, 0, 8, 0, 0, 4, 0, 2.4f},  // 16
    {12, 8, 0, 4, 0, 0, 0, 0, 2.075f},  // 17
    {14, 14, 0, 0, 0, 0, 4, 0, 4.225f},  // 18
    {17, 9, 8, 0, 0, 0, 0, 6, 2.5f},  // 19
    {89, 11, 0, 78, 0, 0, 0, 0, 2.9f},  // 20
    {24, 10, 0, 14, 0, 0, 19, 0, 3.f},  // 21
    {15, 8, 0, 0, 7, 0, 0, 7, 2.325f},  // 22
    {20, 7, 0, 13, 0, 0, 0, 0, 1.75f},  // 23
    {37, 10, 0, 27, 0, 0, 27, 0, 3.375f},  // 24
};
// Rows for CHALLENGE_FORTUNE, despite the different name. This table has 10 rows, so ids from 10
// up have no expected summary here.
const LayoutSummary kToken[] = {
    {25, 10, 0, 0, 0, 15, 0, 0, 3.f},  // 0
    {30, 10, 0, 0, 0, 20, 5, 0, 2.2f},  // 1
    {31, 6, 0, 0, 0, 25, 1, 0, 1.9f},  // 2
    {41, 11, 0, 0, 0, 30, 31, 0, 2.005f},  // 3
    {50, 15, 0, 0, 0, 35, 42, 0, 2.807f},  // 4
    {97, 17, 0, 40, 0, 40, 1, 0, 3.033f},  // 5
    {64, 19, 0, 0, 0, 45, 1, 0, 2.212f},  // 6
    {67, 7, 0, 10, 0, 50, 0, 0, 2.4f},  // 7
    {94, 22, 10, 12, 0, 50, 0, 0, 4.385f},  // 8
    {78, 4, 0, 24, 0, 50, 10, 0, 1.375f},  // 9
};

// A view of one of the tables above. It owns nothing; the pointer stays valid because the tables
// have static storage.
struct TypeRows {
    const LayoutSummary* rows;
    int count;
};

// Pairs each type with its table and takes the count from the array itself, so a row appended to a
// table becomes reachable without a second edit here. The type's total in expected_type_total does
// not follow and has to be changed too.
TypeRows rows_of(CHALLENGE_TYPE type) {
    switch (type) {
        case CHALLENGE_NEW_BALL: return {kNewBall, static_cast<int>(std::size(kNewBall))};
        case CHALLENGE_TIME: return {kTime, static_cast<int>(std::size(kTime))};
        case CHALLENGE_SCORE: return {kScore, static_cast<int>(std::size(kScore))};
        case CHALLENGE_BOUNCE: return {kBounce, static_cast<int>(std::size(kBounce))};
        case CHALLENGE_NO_AIM: return {kNoAim, static_cast<int>(std::size(kNoAim))};
        case CHALLENGE_FORTUNE: return {kToken, static_cast<int>(std::size(kToken))};
    }
    // Reached for a type without a case. The zero count makes the range check in
    // expected_layout_summary reject every id, even 0 since 0 >= 0, so the null pointer is not
    // indexed.
    return {nullptr, 0};
}

// One layout's expected counts of obstacles whose link finds no basket. The first number counts
// links to the id after the last ordinary basket, the second links to a basket placed later.
// New-ball layout 16 has {1, 3}: one of the former and three of the latter.
struct Unmatched {
    CHALLENGE_TYPE type;
    int id;
    UnmatchedLinks links;
};

// 40 obstacles near a gold basket carry the id the next ordinary basket would have taken; five in
// new-ball layouts 16 and 17 name a basket listed after them. None of them belongs to a basket.
const Unmatched kUnmatched[] = {
    {CHALLENGE_NEW_BALL, 9, {2, 0}}, {CHALLENGE_NEW_BALL, 14, {1, 0}}, {CHALLENGE_NEW_BALL, 15, {1, 0}},
    {CHALLENGE_NEW_BALL, 16, {1, 3}}, {CHALLENGE_NEW_BALL, 17, {0, 2}},
    {CHALLENGE_TIME, 11, {1, 0}},     {CHALLENGE_TIME, 14, {1, 0}},     {CHALLENGE_TIME, 21, {1, 0}},
    {CHALLENGE_TIME, 23, {1, 0}},
    {CHALLENGE_SCORE, 3, {2, 0}},     {CHALLENGE_SCORE, 4, {1, 0}},     {CHALLENGE_SCORE, 11, {2, 0}},
    {CHALLENGE_SCORE, 15, {1, 0}},    {CHALLENGE_SCORE, 17, {1, 0}},    {CHALLENGE_SCORE, 23, {3, 0}},
    {CHALLENGE_BOUNCE, 12, {2, 0}},   {CHALLENGE_BOUNCE, 20, {3, 0}},   {CHALLENGE_BOUNCE, 21, {2, 0}},
    {CHALLENGE_BOUNCE, 23, {1, 0}},
    {CHALLENGE_NO_AIM, 8, {1, 0}},    {CHALLENGE_NO_AIM, 9, {1, 0}},    {CHALLENGE_NO_AIM, 12, {1, 0}},
    {CHALLENGE_NO_AIM, 14, {1, 0}},   {CHALLENGE_NO_AIM, 15, {2, 0}},   {CHALLENGE_NO_AIM, 21, {3, 0}},
    {CHALLENGE_NO_AIM, 22, {1, 0}},   {CHALLENGE_NO_AIM, 24, {3, 0}},
};

}  // namespace

// Counts must agree exactly; only the gold basket's height has slack. The tolerance is absolute
// and inclusive: 2.18505 against 2.185 differs by about 0.00005, which passes at 0.0001 and fails
// at 0.00001. A NaN height on either side fails, since the comparison is then false.
bool LayoutSummary::matches(const LayoutSummary& o, float tolerance) const {
    return objects == o.objects && baskets == o.baskets && walls == o.walls && bouncy_circles == o.bouncy_circles &&
           hoop_protectors == o.hoop_protectors && tokens == o.tokens && moving == o.moving &&
           spinning == o.spinning && std::fabs(gold_y - o.gold_y) <= tolerance;
}

std::optional<LayoutSummary> expected_layout_summary(CHALLENGE_TYPE type, int id) {
    const TypeRows t = rows_of(type);
    // Both bounds are tested before the table is indexed. An empty result means that no row
    // exists, which a caller can tell apart from a row that fails to match.
    if (id < 0 || id >= t.count) return std::nullopt;
    return t.rows[id];
}

UnmatchedLinks expected_unmatched_links(CHALLENGE_TYPE type, int id) {
    // The first entry with this type and id wins, so a second entry for the same layout would be
    // ignored. Keep both counts of a layout in one entry.
    for (const Unmatched& u : kUnmatched)
        if (u.type == type && u.id == id) return u.links;
    // Layouts without an entry get a default value. Ids are not range checked here, so an id that
    // does not exist gives the same answer as a layout that is simply not listed.
    return {};
}

// Column sums of the tables, written out separately instead of being added up, so a change to a
// row needs the matching change here. For CHALLENGE_TIME, 165 baskets + 29 walls + 64 circles + 5
// protectors = 263 objects. The gold height is left out because a sum of heights has no use as a
// total.
LayoutSummary expected_type_total(CHALLENGE_TYPE type) {
    switch (type) {
        case CHALLENGE_NEW_BALL: return {428, 182, 69, 133, 44, 0, 58, 53};
        case CHALLENGE_TIME: return {263, 165, 29, 64, 5, 0, 22, 22};
        case CHALLENGE_SCORE: return {283, 190, 22, 71, 0, 0, 52, 4};
        case CHALLENGE_BOUNCE: return {318, 154, 76, 88, 0, 0, 29, 12};
        case CHALLENGE_NO_AIM: return {410, 197, 50, 147, 16, 0, 73, 47};
        case CHALLENGE_FORTUNE: return {577, 121, 10, 86, 0, 360, 91, 0};
    }
    return {};
}

std::string describe(const LayoutSummary& s) {
    char text[160];
    // The labels take 87 characters, which leaves 72 for the nine numbers, ample for counts of
    // this size. Longer output would be cut off, not written past the buffer. %g keeps six
    // significant digits, so two heights that differ only beyond that print alike even when
    // matches() tells them apart.
    std::snprintf(text, sizeof text,
                  "objects %d, baskets %d, walls %d, circles %d, protectors %d, tokens %d, moving %d, spinning %d, "
                  "gold y %g",
                  s.objects, s.baskets, s.walls, s.bouncy_circles, s.hoop_protectors, s.tokens, s.moving, s.spinning,
                  s.gold_y);
    return text;
}

}  // namespace catalogue
