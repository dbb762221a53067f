#pragma once
// The parts that the challenge popups lay on their card: labels and pictures placed in fractions
// of their parent, the family's button with its white word, the close cross, and the card's
// delayed grow-in. Sizes are fractions of the parent's content size, as every challenge popup
// lays itself out.
#include <functional>
#include <string>

#include "engine/core/Types.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine
class GameLayer;
class ZQButton;

namespace challenge_card {

constexpr const char* kClosePicture = "missionballs/button_exit_gray.png";
constexpr float kGrowDuration = 0.35f;
constexpr float kGrowPeriod = 1.5f;
// The close cross, once grown, is this fraction of the card's width.
constexpr float kCloseWidth = 0.135f;
// Font size of a button's word, as a fraction of its picture's height.
constexpr float kWordSize = 0.335f;
const engine::Color3B kTitleGrey{124, 124, 124};
const engine::Color3B kWhite{255, 255, 255};

// A centred label of the popups' font on `parent` at `at` (fractions of its size), its font size
// `size` times the parent's height.
engine::Label* add_label(engine::Node* parent, const std::string& text, float size, engine::Vec2 at,
                         const engine::Color3B& colour, int z = 2);
// Shrinks the node, never grows it, so that it is at most `width` times its parent's width: a
// long line stays on its card.
void fit_width(engine::Node* node, float width);
// A picture on `parent`, `width` times the parent's width, centred at `at`.
engine::Sprite* add_picture(engine::Node* parent, const std::string& path, float width, engine::Vec2 at, int z = 0);

// A picture button `width` times the card's width at `at`, with a white `word` on its picture at
// `size` times the picture's height; `label` receives the word's label.
ZQButton* add_word_button(engine::Node* card, const std::string& picture, float width, engine::Vec2 at,
                          const std::string& word, engine::Label** label = nullptr);
// The white word centred on a button's picture.
engine::Label* add_button_word(ZQButton* button, const std::string& word, float size = kWordSize);

// The close cross at `at` with a doubled hit area; unless `grown`, at scale 0 and inactive until
// grow_in grows it.
ZQButton* add_close_button(engine::Node* card, engine::Vec2 at, int z, bool grown);

// The card's scale is kept and set to 0; after `delay` it grows back with an elastic overshoot,
// then `closeDelay` later `layer` grows `close` (when given) to kCloseWidth of the card.
void grow_in(GameLayer* layer, engine::Sprite* card, float delay, ZQButton* close = nullptr, float closeDelay = 0);
// After `delay` the background fades to the popups' dim 204 in 0.2 s.
void darken(engine::Sprite* background, float delay);
// Runs `fn` on `node` after `delay`.
void after(engine::Node* node, float delay, std::function<void()> fn);

}  // namespace challenge_card
