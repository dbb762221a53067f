#pragma once
// The root of what the director shows. Its content size is the visible size.
#include "engine/core/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

// A node that covers the visible area; the base of screens and popups.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
};

}  // namespace engine
