#pragma once
// The path fields of an object that can travel (baskets, bouncy circles, tokens) and what the
// object does with them: start a path, follow a circling marker each frame, colour the dots by
// theme, and take marker and dots away with the object.
#include <vector>

#include "challenges/ChallengeObject.h"
#include "engine/core/Types.h"
#include "gameplay/MovingPath.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class PathHolder {
public:
    // The marker of angled and circle paths, a child of the object's parent; null otherwise.
    engine::Sprite* pathMarker = nullptr;
    // The path's dots in order; the scene graph owns them.
    std::vector<engine::Sprite*> pathDots;
    // The object follows its circling marker every frame.
    bool moving = false;

protected:
    ~PathHolder() = default;

    void startPath(engine::Node* self, const PathStyle& style, OBJECT_MOVING_TYPE type, float start, int dotCount,
                   int angle, float radius, bool clockwise);
    // Places the object at the marker's tip while it circles.
    void followPath(engine::Node* self) const;
    void colourPathDots(const engine::Color3B& color) const;
    // Removes every dot and the marker (with clean-up) and forgets them.
    void removePath();
};
