/*
 * Pure calculations on the values passed in; only StuckWatch keeps state, from frame to frame of
 * one flight.
 */
#include "gameplay/Gameplayb2dRules.h"

#include <algorithm>
#include <cmath>

namespace world_rules {

float camera_band(float ballScreenY, float layerHeight) {
    if (ballScreenY >= kCameraHigh * layerHeight) return kCameraHigh;
    if (ballScreenY <= kCameraLow * layerHeight) return kCameraLow;
    return -1;
}

float camera_next_y(float layerY, float band, float layerHeight, float ballLayerY) {
    // Covers a tenth of the remaining way per call: from y 0 with a target of -125 the next y is
    // -12.5.
    return 0.9f * layerY + 0.1f * (band * layerHeight - ballLayerY);
}

// Times summed from 1/60 s steps land a hair off whole seconds.
constexpr float kSlack = 1e-4f;

bool StuckWatch::step(const engine::Vec2& v, float H) {
    flight_time += kStep;
    bool stuck = flight_time >= kMaxFlight - kSlack;
    const float tolerance = 0.015f * H;
    // Compares sizes without signs, so a ball bouncing to and fro at one speed counts as
    // unchanged.
    if (std::fabs(std::fabs(v.x) - std::fabs(last_velocity.x)) < tolerance &&
        std::fabs(std::fabs(v.y) - std::fabs(last_velocity.y)) < tolerance) {
        still_time += kStep;
        stuck = stuck || still_time >= kMaxStill - kSlack;
    } else {
        // Only the reference speed is replaced; still_time is kept, so separate still spells add
        // up.
        last_velocity = v;
    }
    return stuck;
}

// A streak of 3 with two bounces gives 4 points, doubled once to 8, with labels at 0.1, 0.45 and
// 0.8 s.
CatchLabels catch_labels(int streak, int bounces, bool challenge, CHALLENGE_TYPE family) {
    CatchLabels labels;
    float delay = 0.1f;
    if (streak >= 1) {
        labels.points = std::min(streak, 9) + 1;
        labels.perfect_at = 0.1f;
        delay = 0.45f;
    }
    if (bounces >= 1) {
        const bool bounceCounts =
            !challenge || family == CHALLENGE_SCORE || family == CHALLENGE_BOUNCE || family == CHALLENGE_FORTUNE;
        // Leaves the points undoubled and shows neither bounce nor points label.
        if (!bounceCounts) return labels;
        labels.points *= 2;
        labels.bounce_at = delay;
        delay += 0.35f;
    }
    if (challenge && family != CHALLENGE_SCORE) return labels;
    labels.points_at = delay;
    return labels;
}

}  // namespace world_rules
