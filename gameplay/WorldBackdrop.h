#pragma once
// The backdrop that scrolls with the gameplay world (the theme's wall, its clouds, falling snow or
// petals). The world makes a new one inside its own layer at every theme refresh, through the
// maker its owner gives it, and tells it the ball's position every frame.
#include <functional>

#include "engine/core/Types.h"

namespace engine {
class Node;
}

class WorldBackdrop {
public:
    // The node the world adds to itself.
    virtual engine::Node* backdropNode() = 0;
    // The ball's position in the world's space.
    virtual void setBallPosition(const engine::Vec2& p) = 0;
    // Applies the selected theme and night mode.
    virtual void refresh_ui() = 0;

protected:
    // Never deleted through this interface: the scene graph owns the node.
    ~WorldBackdrop() = default;
};

// Makes a backdrop (autoreleased, not yet added anywhere); null when it cannot.
using WorldBackdropMaker = std::function<WorldBackdrop*()>;
