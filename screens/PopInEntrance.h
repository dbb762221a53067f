#pragma once
// The end-of-run screens' entrance: each node in turn grows from nothing back to its own scale
// with an elastic overshoot, one short step after the one before.
#include <vector>

namespace engine {
class Node;
}

namespace pop_in {

// Remembers each node's scale, sets it to 0 and grows it back over `duration` (elastic out of
// `period`) after a delay of i × `step` for the i-th node.
void entrance(const std::vector<engine::Node*>& nodes, float duration, float period, float step);

}  // namespace pop_in
