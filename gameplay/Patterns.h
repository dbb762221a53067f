#pragma once
// The fixed patterns of the endless run: now and then the next basket comes with one or two
// obstacles (a wall, a bouncy circle or a hoop protector) in a fixed relation to it.
//
// Thirty patterns in three groups of ten, by where the newest basket stands: ids 0..9 when it is
// at the left, 100..109 in the middle, 200..209 at the right. Higher indexes open up as the score
// grows, and the choice alternates between a higher and a lower band of indexes. No state.
#include <functional>

#include "challenges/ChallengeObject.h"

class Patterns {
public:
    Patterns() = delete;

    // Chooses a pattern for `score`, the newest basket's place `x` (a fraction of the width from
    // the left) and the id placed last (`last`, -1 before the first); builds its objects with the
    // shared random engine and calls `chosen` (when set) with the id once they are built. The
    // result has type -1 and basket count 0; only its objects matter.
    static ChallengeLayout get_pattern_by_id(int score, float x, int last, const std::function<void(int)>& chosen);

    // The index band (inclusive) of the next pattern, from the score and the last pattern's index
    // (-1 for none).
    struct Band {
        int lo, hi;
    };
    static Band index_band(int score, int lastIndex);
    // The group of the newest basket's place: 0 (x <= 0.3), 100 (middle) or 200 (x >= 0.7).
    static int group_for(float x);

    // The objects of pattern `id` with tilt `tilt` (degrees). The pattern's random reals u, v and
    // w come from `real` (each a value in [0, 1)), drawn in that order and only those it uses.
    // An unknown id gives no objects.
    static std::vector<CHALLENGE_OBJECT> build(int id, int score, float x, float tilt, const std::function<double()>& real);
};
