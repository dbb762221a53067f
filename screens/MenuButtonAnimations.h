#pragma once
// The show and hide pair of the main menu's buttons and of the star-multiplier offer and badge.
//
// Show: the element comes back at its base scale, at once or after a delay with an elastic-out
// of 0.5 s. Hide: at once the element shrinks to 0; animated, it and all its descendants fade out
// over 0.25 s and keep their scale. Both stop the element's own actions first. An element faded
// out by a hide is fully opaque again whenever it is shown. The active flag is the caller's.
namespace engine {
class Node;
}

namespace menu_buttons {

constexpr float kShowDuration = 0.5f;
constexpr float kShowElasticPeriod = 0.75f;
constexpr float kHideFadeDuration = 0.25f;

// `keepOpacity` (may be null) is a descendant with an opacity pulse of its own, left alone.
void action_show(engine::Node* element, float baseScale, bool animated, float delay,
                 engine::Node* keepOpacity = nullptr);
void action_hide(engine::Node* element, bool animated);

}  // namespace menu_buttons
