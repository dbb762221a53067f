/*
 * Turns glyph metrics in pixels into quads in points and draws them in runs. drawGlyphQuads walks
 * the list once and starts a new draw call whenever the page changes, so quads sharing a page cost
 * least when they stand together.
 */
#include "engine/render/GlyphQuads.h"

#include "engine/render/FontFace.h"
#include "engine/render/SDLRenderer.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
uint8_t mul(uint8_t a, uint8_t b) { return static_cast<uint8_t>(unsigned(a) * b / 255); }
}  // namespace

// The glyph must have a page, as its size is read unchecked. penX is in pixels but top in points:
// pen 30 with offset 2 at scale 2 puts the left edge at 16.
GlyphQuad glyphQuad(const FontFace& face, const Glyph& g, float penX, float top, float scale, const Color4B& color) {
    Texture2D* page = face.page(g.page);
    const float pw = static_cast<float>(page->getPixelsWide()), ph = static_cast<float>(page->getPixelsHigh());
    return {page,
            {(penX + g.offsetX) / scale, top - g.h / scale, g.w / scale, g.h / scale},
            {g.x / pw, g.y / ph, g.w / pw, g.h / ph},
            color};
}

void drawGlyphQuads(SDLRenderer& renderer, const AffineTransform& transform, const std::vector<GlyphQuad>& quads,
                    const Color4B& tint, const BlendFunc& blend) {
    static thread_local std::vector<Vertex> vertices;
    static thread_local std::vector<int> indices;
    size_t i = 0;
    while (i < quads.size()) {
        Texture2D* page = quads[i].page;
        vertices.clear();
        indices.clear();
        // The inner loop advances the shared index and takes at least one quad, so the outer loop
        // ends.
        for (; i < quads.size() && quads[i].page == page; ++i) {
            const Color4B& c = quads[i].color;
            SDLRenderer::appendQuad(vertices, indices, quads[i].rect, quads[i].uv,
                                    {mul(c.r, tint.r), mul(c.g, tint.g), mul(c.b, tint.b), mul(c.a, tint.a)});
        }
        renderer.drawTriangles(transform, page, vertices.data(), vertices.size(), indices.data(), indices.size(), blend);
    }
}

}  // namespace engine
