// The one lookup of the challenge layouts: a new list on every call, nothing kept.
#include <algorithm>

#include "challenges/Challenges.h"
#include "challenges/catalogue/CatalogueLayouts.h"

namespace {

catalogue::Objects layout_objects(int id, CHALLENGE_TYPE type) {
    // An id outside 0 to count - 1 gives an empty list, so no builder is called with it; the limit
    // is the count of the type asked for.
    if (id < 0 || id >= Challenges::get_challenges_count(type)) return {};
    switch (type) {
        case CHALLENGE_NEW_BALL: return catalogue::new_ball_layout(id);
        case CHALLENGE_TIME: return catalogue::time_layout(id);
        case CHALLENGE_SCORE: return catalogue::score_layout(id);
        case CHALLENGE_BOUNCE: return catalogue::bounce_layout(id);
        case CHALLENGE_NO_AIM: return catalogue::no_aim_layout(id);
        case CHALLENGE_FORTUNE: return catalogue::token_layout(id);
    }
    // Reached by a type that has no case above; it too gets an empty list.
    return {};
}

}  // namespace

// A failed lookup still returns a layout: the type as asked, no objects and a basket count of 0.
ChallengeLayout Challenges::get_challenge_by_id(int id, CHALLENGE_TYPE type) {
    ChallengeLayout layout;
    layout.objects = layout_objects(id, type);
    layout.type = type;
    // Counted from the finished rows, so it follows changes to a layout.
    layout.basket_count = static_cast<int32_t>(std::count_if(layout.objects.begin(), layout.objects.end(),
                                                             [](const CHALLENGE_OBJECT& o) { return o.is_basket(); }));
    return layout;
}
