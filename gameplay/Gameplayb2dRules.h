#pragma once
// The arithmetic of a run that needs no world: where the camera heads, when a flying ball counts
// as stuck, and what a catch is worth and when its labels show.
#include "challenges/ChallengeTypes.h"
#include "engine/core/Types.h"

namespace world_rules {

// ---- camera: the ball is kept between 0.3 and 0.475 of the view's height.
constexpr float kCameraLow = 0.3f, kCameraHigh = 0.475f;
// The band the camera eases toward for a ball at screen height `ballScreenY`, or a negative value
// while the ball lies between the bands (the camera stays).
float camera_band(float ballScreenY, float layerHeight);
// The layer's next y: 0.9 × its y + 0.1 × (band × L - the ball's y in the layer).
float camera_next_y(float layerY, float band, float layerHeight, float ballLayerY);

// ---- the stuck watch of a flying ball.
constexpr float kStep = 1.0f / 60;
constexpr float kMaxFlight = 10.0f;  // seconds in flight
constexpr float kMaxStill = 2.0f;    // seconds, summed, of a speed that does not change
struct StuckWatch {
    float still_time = 0;
    float flight_time = 0;
    engine::Vec2 last_velocity;  // points per second
    // One frame in flight with velocity v (points per second); `H` the design height. True when
    // the ball counts as stuck in this frame.
    bool step(const engine::Vec2& v, float H);
    void reset() { *this = StuckWatch(); }
};

// ---- what a catch of a new basket is worth.
struct CatchLabels {
    int points = 1;
    // When each label shows, in seconds after the catch; negative: it does not show.
    float perfect_at = -1, bounce_at = -1, points_at = -1;
};
// `streak` is the perfect streak with this catch counted (0: not perfect), `bounces` the shot's
// bounces. `challenge` and `family` gate the bounce doubling and the points label.
CatchLabels catch_labels(int streak, int bounces, bool challenge, CHALLENGE_TYPE family);

}  // namespace world_rules
