/*
 * Finds where each line ends by adding up advances, then goes over the chosen range again to place
 * it. layoutText picks the ranges with advanceOf, and place gives each character its pen position
 * and the line its width and skip. Both count kerning only between neighbours of one face, so the
 * two passes must be changed together.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/FontFace.h"

namespace engine {

namespace {

float advanceOf(const StyledChar& c, const StyledChar* previous) {
    float a = static_cast<float>(c.face->glyph(c.cp).advance);
    if (previous && previous->face == c.face) a += static_cast<float>(c.face->kerning(previous->cp, c.cp));
    return a;
}

bool isSpace(char32_t cp) { return cp == U' ' || cp == U'\t'; }

// Lays out text[begin, end) (no line feeds) as one line.
TextLine place(const std::vector<StyledChar>& text, size_t begin, size_t end) {
    TextLine line;
    float x = 0;
    for (size_t i = begin; i < end; ++i) {
        const StyledChar& c = text[i];
        if (i > begin) x += static_cast<float>(c.face->kerning(text[i - 1].cp, c.cp)) * (text[i - 1].face == c.face);
        line.chars.push_back({c.cp, c.face, c.style, x});
        x += static_cast<float>(c.face->glyph(c.cp).advance);
        // The pen moves on over a space but the width does not: "ab " at 10 pixels each is 20
        // wide.
        if (!isSpace(c.cp)) line.width = x;
        line.lineSkip = std::max(line.lineSkip, c.face->lineSkip());
    }
    return line;
}

}  // namespace

std::vector<TextLine> layoutText(const std::vector<StyledChar>& text, float maxWidth) {
    std::vector<TextLine> lines;
    size_t start = 0;
    const size_t n = text.size();
    auto emit = [&](size_t begin, size_t end, const StyledChar* breakChar) {
        TextLine line = place(text, begin, end);
        if (line.lineSkip == 0 && breakChar) line.lineSkip = breakChar->face->lineSkip();  // empty line
        lines.push_back(std::move(line));
    };
    while (start <= n) {
        size_t i = start;
        float width = 0;
        size_t lastSpace = SIZE_MAX;
        bool wrapped = false;
        for (; i < n && text[i].cp != U'\n'; ++i) {
            if (isSpace(text[i].cp)) lastSpace = i;
            width += advanceOf(text[i], i > start ? &text[i - 1] : nullptr);
            // A space may hang past the limit, and a line takes at least one character, so a glyph
            // wider than the limit cannot stall the loop.
            if (maxWidth > 0 && width > maxWidth && i > start && !isSpace(text[i].cp)) {
                size_t end = i, next = i;
                // At 10 pixels each and a limit of 40, "ab cd" overflows at d: the line is "ab"
                // and the next starts at c.
                if (lastSpace != SIZE_MAX && lastSpace > start) end = next = lastSpace;
                emit(start, end, &text[i]);
                while (next < n && isSpace(text[next].cp)) ++next;  // a wrapped line starts at its word
                start = next;
                wrapped = true;
                break;
            }
        }
        if (wrapped) {
            if (start >= n) break;
            continue;
        }
        emit(start, i, i < n ? &text[i] : (n > 0 ? &text[n - 1] : nullptr));
        if (i >= n) break;
        start = i + 1;  // past the line feed
        if (start == n) {  // a final line feed ends with an empty line
            emit(n, n, &text[n - 1]);
            break;
        }
    }
    // The loop has emitted one empty line even for empty text.
    if (n == 0) lines.clear();
    return lines;
}

}  // namespace engine
