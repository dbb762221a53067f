#pragma once
// What the selected theme and the night-mode switch change on the gameplay objects, and the small
// picture helpers every object dresses itself with.
//
// Objects re-skin from a ThemeState: refresh_ui() reads the player's current one, and the same
// look can be asked for any theme (previews, sandboxes) without touching the player's choice.
#include <string>

#include "engine/core/Types.h"
#include "shop/ShopItem.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

struct ThemeState {
    SHOP_ITEM theme = 7000;  // the default theme
    bool night = false;
};

namespace theme_look {

inline constexpr SHOP_ITEM kDefaultTheme = 7000;
inline constexpr SHOP_ITEM kFirstTheme = 7000;
inline constexpr SHOP_ITEM kLastTheme = 7010;

// The selected theme and night mode.
ThemeState current();
// The selected theme alone (no stored setting is read: cheap enough for every contact).
SHOP_ITEM current_theme();

// The word of a theme's picture folders: "christmas", "circus", "neon", "cloudy_sky", "vikings",
// "notebook", "jungle", "egypt", "japan", "lunch" for 7001 to 7010; "" for every other number,
// whose objects wear the default pictures.
std::string folder(SHOP_ITEM theme);

// folder + "<theme folder>/" + name + ".png", or folder + name + ".png" for a theme without one.
std::string picture(const std::string& folder, SHOP_ITEM theme, const std::string& name);

// The colour of the dots that draw a moving object's path.
engine::Color3B path_dot_color(const ThemeState& state);

}  // namespace theme_look

// The width of a node as drawn when unturned: content width × horizontal scale. Objects size
// their fixtures and effects from this, so a turned object keeps its size.
float scaled_width(const engine::Node* node);
float scaled_height(const engine::Node* node);

// Scales a node uniformly so that its scaled width is `width`. A node without width (a missing
// picture) keeps its scale.
void fit_width(engine::Node* node, float width);

// Shows the picture at `path`, or the one at `fallback` when that is missing. With neither, the
// sprite keeps its size (drawing nothing), so sizes taken from it stay sound.
void set_picture(engine::Sprite* sprite, const std::string& path, const std::string& fallback);
