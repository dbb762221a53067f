#pragma once
// The start-up picture shared by the splash and the loading scene: a red field over the whole
// node and the two titles, placed in an invisible box of the design-area size.
namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The splash red.
constexpr unsigned char kSplashRed[3] = {213, 1, 1};

// Adds the field and the title box to `parent` (sized to its content size) and returns the box.
engine::Sprite* addSplashPicture(engine::Node* parent);
