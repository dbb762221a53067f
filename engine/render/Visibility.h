#pragma once
#include "engine/core/Node.h"

namespace engine {

// A node is seen only when it and every ancestor are visible (touch targets check this).
inline bool isShownInTree(const Node* node) {
    for (const Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

}  // namespace engine
