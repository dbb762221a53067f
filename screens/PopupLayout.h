#pragma once
// Layout helpers shared by the menu's screens and popups: uniform sizing, the night-mode
// background, the grow-in of a popup card and picture buttons placed on a parent.
#include <cstdint>
#include <string>

#include "engine/core/Types.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine
class GameLayer;
class ZQButton;

namespace popup_layout {

constexpr float kGrowDuration = 0.35f;
constexpr float kGrowElasticPeriod = 1.5f;
constexpr float kDarkenDuration = 0.2f;
constexpr uint8_t kDarkenOpacity = 204;

// Uniform scale that gives the node that drawn width (height); an empty node is left alone.
void scale_to_width(engine::Node* node, float width);
void scale_to_height(engine::Node* node, float height);

// The layer's background colour sprite at that opacity, grey by night mode.
engine::Sprite* background(GameLayer* layer, uint8_t opacity);

// A modal card: touch block on, a clear background grey by night mode, and the picture 0.8 of the
// container's width at its centre.
engine::Sprite* add_card(GameLayer* layer, const std::string& picture);

// The card grows from scale 0 back to its scale with an elastic overshoot while the background
// darkens to 204.
void grow_in(engine::Node* card, engine::Sprite* background);

// A picture button of that drawn width, centred at `position` on `parent`.
ZQButton* add_button(engine::Node* parent, const std::string& picture, float width, const engine::Vec2& position,
                     float touchAreaScale = 1.0f);

}  // namespace popup_layout
