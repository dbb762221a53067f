#pragma once
// Redrawing only what changed. The software renderer keeps last frame's pixels in its frame
// texture; each frame's drawing is recorded here as a list of commands (with everything that
// decides their pixels) and compared with the last frame's list. The damage is where the two
// differ: the boxes of the commands that have no equal partner in an order-keeping matching of
// the two lists, from either list. Outside it every pixel is covered by the same commands in the
// same order in both frames, so it keeps its value; inside it the frame's commands that touch it
// are drawn again, clipped to it, in order.
//
// A command whose pixels depend on its clip (a scaled, turned or mirrored copy, triangles) is
// drawn whole: the damage grows to hold its whole box once it touches the damage.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/render/SDLRenderer.h"

namespace engine {

struct DrawCommand {
    // Pixels: drawn onto the frame by the processor (SDLRenderer::paintOnFrame).
    enum class Kind : uint8_t { Fill, Copy, Triangles, Pixels };
    Kind kind = Kind::Fill;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_Texture* texture = nullptr;  // copies and textured triangles
    uint64_t content = 0;            // names the texture's pixels (a Texture2D version); 0: unknown
    SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;
    SDL_Color color{255, 255, 255, 255};  // a fill's colour, a copy's colour and alpha mod
    SDL_Rect src{};
    SDL_FRect dst{};
    double angle = 0;  // degrees clockwise about the centre of dst
    int flip = 0;      // SDL_RendererFlip
    bool clipped = false;
    PixelRect clip;  // the scissor, when clipped
    PixelRect box;       // every pixel the command may touch, clipped
    bool whole = false;  // drawn whole or not at all
    uint32_t vertexCount = 0, indexCount = 0;  // triangles
    uint32_t painter = 0;                      // pixels: the frame's painter that draws them
    uint32_t coverCount = 0;  // boxes it covers with pixels that hide whatever was drawn under them
    // Set by FrameDamage::add.
    uint32_t firstVertex = 0, firstIndex = 0, firstCover = 0;
    uint64_t hash = 0;
};

// What of `area` lies outside every one of `holes`, as rectangles that do not overlap.
std::vector<PixelRect> outside(const PixelRect& area, const std::vector<PixelRect>& holes);

class FrameDamage {
public:
    // Starts the list of a frame of w x h pixels; the last frame's list is kept to compare with.
    void begin(int frameW, int frameH);
    // Records a command (triangles with their vertexCount vertices and indexCount indices). False
    // when it can draw nothing (its box is empty): it is not recorded. `covers`: boxes of the frame
    // (coverCount of them) where every pixel the command draws hides what lies under it (an opaque
    // picture); what the command's look and place decide, so they take no part in comparing frames.
    bool add(DrawCommand c, const SDL_Vertex* vertices = nullptr, const int* indices = nullptr,
             const PixelRect* covers = nullptr);
    const std::vector<DrawCommand>& commands() const { return current_.commands; }
    const SDL_Vertex* vertices(const DrawCommand& c) const { return current_.vertices.data() + c.firstVertex; }
    const int* indices(const DrawCommand& c) const { return current_.indices.data() + c.firstIndex; }
    // The covers of the commands after command `index` within `area`: what of the area the frame's
    // drawing hides of it (none for a command drawn whole, whose pixels hang on its clip).
    std::vector<PixelRect> hiddenOf(size_t index, const PixelRect& area) const;
    // Whether a command of this frame draws from the texture.
    bool uses(const SDL_Texture* texture) const;

    // Where this frame differs from the last one, as rectangles that do not overlap; the whole
    // frame when the last frame's pixels are not known to be its list's work.
    std::vector<PixelRect> damage() const;
    // Ends the frame's list. `known`: the frame's pixels are the work of its commands alone
    // (nothing else wrote to the frame), so the next frame may be compared with it.
    void finish(bool known);
    // The frame's pixels are no longer those of the last list (something else drew on them).
    void forget() { previous_.known = false; }

private:
    struct List {
        std::vector<DrawCommand> commands;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        std::vector<PixelRect> covers;
        std::vector<size_t> covering;  // the commands with covers, in order
        int w = 0, h = 0;
        bool known = false;
    };
    static bool same(const List& a, const DrawCommand& x, const List& b, const DrawCommand& y);
    // Marks the commands of both lists that have an equal partner (matched[0] for the last
    // list, matched[1] for this one).
    void match(std::vector<bool>& previousMatched, std::vector<bool>& currentMatched) const;

    List previous_, current_;
};

}  // namespace engine
