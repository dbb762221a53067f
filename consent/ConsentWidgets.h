#pragma once
// The pieces the consent screens are made of: the publisher's icon, page titles and texts, the
// flat rounded buttons, and the "Loading..." label. Sizes are fractions of the width and height
// (w, h) of the area a page is laid out in.
#include <string>

#include "engine/core/Types.h"

namespace engine {
class Label;
class Node;
class RichText;
class Sprite;
namespace ui {
class Button;
}
}  // namespace engine

namespace consent {

constexpr const char* kFontRegular = "fonts/NotoSans-Regular.ttf";
constexpr const char* kFontBold = "fonts/NotoSans-Bold.ttf";
constexpr const char* kFontExtraBold = "fonts/NotoSans-ExtraBold.ttf";
constexpr const char* kIconImage = "VantorraIcon.png";
constexpr const char* kBlueButtonImage = "legal_screen/blue_button_rounded.png";
constexpr const char* kRedButtonImage = "legal_screen/red_button_rounded.png";
constexpr const char* kGreyButtonImage = "legal_screen/grey_button_rounded.png";
constexpr const char* kLoadingText = "Loading...";

enum class ButtonLook { Blue, Red, Grey };

// The icon `width` wide, centred at (0.5 w, 0.9 h).
engine::Sprite* makeIcon(float width, const engine::Size& area);
// A page heading: extra bold, 0.02 h, black, left-aligned in a box 0.9 w wide at (0.5 w, 0.85 h).
engine::Label* makePageTitle(const std::string& text, const engine::Size& area);
// Black rich text in regular type, `width` wide with lines wrapping, hanging from `top`; its links
// open web addresses.
engine::RichText* makeRichText(const std::string& markup, float fontSize, float width, const engine::Vec2& top);
// A page text of the service's markup: rich text 0.9 w wide hanging from (0.5 w, 0.8 h), in
// regular type of 0.014 h.
engine::RichText* makePageContent(const std::string& serverMarkup, const engine::Size& area);
// A nine-slice button 0.8 w by `heightFraction` h with an extra bold title of 0.015 h, centred at
// (0.5 w, y h); the grey one has a black title.
engine::ui::Button* makeTextButton(ButtonLook look, const std::string& title, const engine::Size& area,
                                   float y, float heightFraction = 0.04f);
// "Loading..." in extra bold, 0.03 h, black, centred.
engine::Label* makeLoadingLabel(const engine::Size& area);
// A label that fits its text, centred at `position`.
engine::Label* makeLabel(const std::string& text, const char* font, float size, const engine::Color3B& color,
                         const engine::Vec2& position);

// Lets `node` claim every touch that reaches it, so nothing beneath reacts.
void swallowTouches(engine::Node* node);

}  // namespace consent
