#pragma once
// Checks a challenge layout against the rules every layout of the catalogue keeps, and sums it up
// the way the catalogue's tables do, so that a layout can be compared with its row; and checks the
// whole catalogue against the totals it is written to.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "challenges/ChallengeObject.h"

namespace catalogue {

struct LayoutSummary {
    int objects = 0;
    int baskets = 0;  // the gold basket included
    int walls = 0;
    int bouncy_circles = 0;
    int hoop_protectors = 0;
    int tokens = 0;
    int moving = 0;    // objects with the moving flag set
    int spinning = 0;  // walls and protectors with the spinning flag set
    float gold_y = 0.f;

    // Counts equal and the gold heights within `tolerance`.
    bool matches(const LayoutSummary& o, float tolerance = 1e-4f) const;
};

LayoutSummary summarize_layout(const ChallengeLayout& layout);

// The row of the catalogue's table for challenge `id` of `type`; nothing for a challenge that does
// not exist.
std::optional<LayoutSummary> expected_layout_summary(CHALLENGE_TYPE type, int id);

// Obstacles of a layout whose link names no basket placed before them, as the catalogue lists them.
struct UnmatchedLinks {
    int next_id = 0;  // the link equals the number of ordinary baskets: the id no basket has
    int later = 0;    // the link names a basket listed after the obstacle
};
UnmatchedLinks expected_unmatched_links(CHALLENGE_TYPE type, int id);

// Every rule that the layout of challenge `id` breaks, one line each; empty when it keeps them all.
std::vector<std::string> check_layout(const ChallengeLayout& layout, int id);

std::string describe(const LayoutSummary& summary);

// The sum of the rows of one type (gold y unused); all zero for a type that does not exist.
LayoutSummary expected_type_total(CHALLENGE_TYPE type);

// Every layout of every type through `lookup`, each by check_layout, and the totals of the whole
// catalogue: layouts, objects by kind, moving and spinning objects, the size range of a layout,
// the layouts with objects above their gold basket, the obstacles that belong to a basket (and
// those that belong to a start basket), the links that name no basket before them, the layouts
// that do not start with their start basket or do not climb, and the slanted paths. One line per
// fault; empty when the catalogue keeps them all.
using LayoutLookup = std::function<ChallengeLayout(int id, CHALLENGE_TYPE type)>;
std::vector<std::string> check_catalogue(const LayoutLookup& lookup);

}  // namespace catalogue
