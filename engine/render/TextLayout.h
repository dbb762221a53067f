#pragma once
// Breaks styled text into lines: hard breaks at "\n", and with a width limit greedy wrapping at
// spaces (a word longer than the line is broken between characters). Widths are pen advances
// with kerning, in pixels.
#include <string>
#include <vector>

namespace engine {

class FontFace;

struct StyledChar {
    char32_t cp;
    FontFace* face;
    int style;  // the caller's run index
};

struct PlacedChar {
    char32_t cp;
    FontFace* face;
    int style;
    float x;  // pen position from the line's start, pixels
};

struct TextLine {
    std::vector<PlacedChar> chars;
    float width = 0;   // pixels, trailing spaces excluded
    int lineSkip = 0;  // the largest default line distance of its faces, pixels
};

// maxWidth <= 0: no wrapping.
std::vector<TextLine> layoutText(const std::vector<StyledChar>& text, float maxWidth);

}  // namespace engine
