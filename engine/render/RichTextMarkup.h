#pragma once
// The markup of rich text, XML-like:
//   <font face="fonts/x.ttf" size="14" color="#RRGGBB">...</font>, <a href="https://...">...</a>,
//   <br/>, and the colour run <color=#RRGGBB>...</color> (not XML; accepted as such).
// Unknown tags are dropped and their text kept; <img> and its content are dropped whole (markup
// from a server must not name files). Markup that does not parse is shown as its plain text.
#include <string>
#include <vector>

#include "engine/core/Types.h"

namespace engine {

struct RichStyle {
    std::string face;
    float size = 12;  // points
    Color4B color = Color4B::WHITE;
    std::string url;  // inside a link
};

struct RichRun {
    std::string text;  // UTF-8; "\n" for a line break
    RichStyle style;
};

struct RichDefaults {
    RichStyle style;
    Color4B linkColor{0, 0, 255, 255};  // links without a colour of their own
};

std::vector<RichRun> parseRichText(const std::string& markup, const RichDefaults& defaults);
// "#RRGGBB" or "#RRGGBBAA" (the "#" optional); false when it is neither.
bool parseHexColor(const std::string& text, Color4B& out);
// The text with every "<...>" removed (an unclosed "<" drops the rest).
std::string stripMarkup(const std::string& text);

}  // namespace engine
