#pragma once
// The paths that baskets, bouncy circles and tokens travel: back and forth along a horizontal,
// vertical or angled line, or around a circle, for ever, drawn as small dots that fade in.
//
// The objects keep their own path fields (the marker of angled and circle paths, the dots, the
// "follows the marker" flag); set_moving_path fills them. A moving object keeps its static body,
// which follows its sprite.
//
// Lines: every leg from end to end takes 2 s whatever the line's length; the first leg, from the
// start point to the end the object heads for (chosen at random), takes the matching share of it.
// Circles: the marker turns 20 degrees every 0.2 s and the object follows the marker's tip each
// frame (follow_path_marker), circling its old place.
#include <vector>

#include "challenges/ChallengeObject.h"
#include "engine/core/Types.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// How one kind of object draws its path.
struct PathStyle {
    float spacing;      // distance between dots, in object widths
    float dotSize;      // width of a dot, in object widths
    engine::Vec2 horizontalDotAnchor;  // anchor of the dots of a horizontal line
};

namespace moving_path {

constexpr PathStyle kBasketStyle{0.2f, 0.07f, {0.5f, 1.5f}};
constexpr PathStyle kObstacleStyle{0.4f, 0.14f, {0.5f, 0.5f}};  // bouncy circles and tokens

constexpr int kLineActionTag = 1127;   // the line motion, on the object
constexpr int kFollowerTag = 1;        // the circle marker's tip
constexpr const char* kDotPicture = "circle_0_small.png";
constexpr float kLegSeconds = 2.0f;
constexpr float kEaseRate = 2.3f;
constexpr float kCircleStepDegrees = 20.0f;
constexpr float kCircleStepSeconds = 0.2f;
inline const engine::Color3B kDotColor{200, 200, 200};

}  // namespace moving_path

// The path fields an object keeps.
struct PathFields {
    engine::Sprite*& marker;             // angled lines and circles; null otherwise
    std::vector<engine::Sprite*>& dots;  // first dot first; the scene graph owns them
    bool& moving;                        // set by a circle: follow the marker every frame
};

// Puts `object` (prepared, placed and in its parent) on a path.
//   type 1..3: `start` is where it starts (0 first dot .. 1 last dot), `dotCount` the dots (at
//   least 1), `angle` the angled line's clockwise rotation in degrees;
//   type 4: `start` is the start angle in degrees clockwise from the top, `radius` the circle's
//   radius in object heights, `clockwise` the direction.
// Any other type, a missing parent or a line without dots draws nothing and moves nothing.
void set_moving_path(engine::Node* object, const PathStyle& style, PathFields fields, OBJECT_MOVING_TYPE type,
                     float start, int dotCount, int angle, float radius, bool clockwise);

// Places a circling object at the tip of its marker (in the object's parent). False, and nothing
// moved, without a marker tip.
bool follow_path_marker(engine::Node* object, engine::Sprite* marker);

// A line's length: (dotCount - 1) × spacing × the object's scaled width.
float path_line_length(const engine::Node* object, const PathStyle& style, int dotCount);
// Dots on a circle of radius R: floor(2πR / spacing), 0 when that is below 1.
int path_circle_dot_count(float radius, float spacing);
