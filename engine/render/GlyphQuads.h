#pragma once
// Placed glyphs of a text node and their drawing, batched per atlas page.
#include <vector>

#include "engine/core/Types.h"
#include "engine/render/BlendFunc.h"

namespace engine {

class FontFace;
class SDLRenderer;
class Texture2D;
struct Glyph;

struct GlyphQuad {
    Texture2D* page;
    Rect rect;  // node space, points
    Rect uv;
    Color4B color;
};

// The quad of a glyph whose pen position is x and whose bitmap top is `top` (points).
GlyphQuad glyphQuad(const FontFace& face, const Glyph& glyph, float penX, float top, float scale, const Color4B& color);
// Draws the quads, each glyph's colour times `tint`.
void drawGlyphQuads(SDLRenderer& renderer, const AffineTransform& transform, const std::vector<GlyphQuad>& quads,
                    const Color4B& tint, const BlendFunc& blend);

}  // namespace engine
