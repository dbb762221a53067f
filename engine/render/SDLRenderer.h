#pragma once
// The drawing back end on SDL2's renderer: textured, coloured triangles in world points (y up),
// scissor rectangles, render targets and read-back.
//
// Two kinds, one class: an offscreen renderer (SDL's software renderer; needs no display, used by
// tests, screenshots and benchmarks) and a window renderer (hardware accelerated with vsync when
// the system has it, else software). Either way a frame is drawn into a frame texture of the
// visible size times the pixel ratio; a window renderer then shows it letterboxed in the window.
//
// Drawable nodes get this renderer through Node::draw and downcast it with SDLRenderer::from().
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Renderer.h"
#include "engine/core/Types.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Image.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Vertex;
struct SDL_Rect;
struct SDL_FRect;
struct SDL_Color;
struct SDL_Surface;

namespace engine {

class Node;
class Texture2D;
class FrameDamage;
struct PixelBox;
struct PlacedBox;
struct ShownRuns;
struct DrawCommand;

// One corner of a triangle: a position in the space of the transform given with it, a colour and
// texture coordinates from (0, 0) at the top-left of the picture to (1, 1) at its bottom-right.
struct Vertex {
    Vec2 position;
    Color4B color;
    Vec2 texCoord;
};

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;  // pixels of the current target, y down
    bool empty() const { return w <= 0 || h <= 0; }
};

class SDLRenderer : public Renderer {
public:
    // Software rendering into a frame of `points` × `pixelsPerPoint` pixels.
    static std::unique_ptr<SDLRenderer> createOffscreen(const Size& points, float pixelsPerPoint = 1.0f);
    // Draws into the window (through the GPU when there is one; else as offscreen, the frame copied
    // onto the window's surface); the frame has the window's pixel ratio at creation.
    static std::unique_ptr<SDLRenderer> createForWindow(SDL_Window* window, const Size& points, bool vsync = true);
    // The director's renderer when it is one of ours, else a shared 1 × 1 offscreen renderer (render
    // textures work without a window).
    static SDLRenderer& forOffscreenWork();
    // The renderer a node was handed, when it is one of ours.
    static SDLRenderer* from(Renderer* renderer);
    // Each renderer made in the process has a number of its own, never given again.
    uint64_t serial() const { return serial_; }
    // Whether the renderer of that number is still alive.
    static bool isLive(uint64_t serial);

    ~SDLRenderer() override;
    SDLRenderer(const SDLRenderer&) = delete;
    SDLRenderer& operator=(const SDLRenderer&) = delete;

    // ---- frames (called by the director) ----
    void beginFrame(const Color4B& clearColor) override;
    void fillScreen(const Color4B& color) override;
    void endFrame() override;
    // Software frames keep last frame's pixels and redraw only where this frame's drawing differs
    // from the last one's (see FrameDamage); on by default. Off, every frame is drawn whole.
    void setDamageRedraw(bool on);
    bool getDamageRedraw() const { return damageRedraw_; }
    // Measures the clear yardstick of the frame figures (Stats::clearMicros) now and then, on a
    // frame-sized picture of its own; off, neither the picture nor the clears are there.
    void setClearYardstick(bool on) { clearYardstickOn_ = on; }
    // A texture of this SDL renderer is about to change its pixels or how it is drawn, or to go
    // away: the frame's drawing held back that uses it is done first. Texture2D calls this.
    static void textureChanging(SDL_Renderer* renderer, SDL_Texture* texture);

    // ---- drawing ----
    // Triangles of vertices in the space of `transform` (node to world). No texture: plain colour.
    void drawTriangles(const AffineTransform& transform, Texture2D* texture, const Vertex* vertices, size_t count,
                       const int* indices, size_t indexCount, const BlendFunc& blend);
    void drawTriangleStrip(const AffineTransform& transform, Texture2D* texture, const Vertex* vertices,
                           size_t count, const BlendFunc& blend);
    // A rectangle of node space showing the part `uv` of the texture, upright: the rect's top-left
    // corner (origin.x, origin.y + height) shows texture coordinates uv.origin, its bottom-right
    // corner uv.origin + uv.size. Negative extents mirror.
    void drawQuad(const AffineTransform& transform, Texture2D* texture, const Rect& rect, const Rect& uv,
                  const Color4B& color, const BlendFunc& blend);
    void drawSolidRect(const AffineTransform& transform, const Rect& rect, const Color4B& color,
                       const BlendFunc& blend = BlendFunc::ALPHA_NON_PREMULTIPLIED);
    // Adds the two triangles of such a quad to a batch for drawTriangles.
    static void appendQuad(std::vector<Vertex>& vertices, std::vector<int>& indices, const Rect& rect, const Rect& uv,
                           const Color4B& color);

    // ---- pixels drawn by the processor ----
    // A software renderer's frame (offscreen, or a window's without a GPU) is pixels of its own: a
    // part may be drawn straight onto them by the processor. `paint` draws the part's pixels of the box given (of `pixelsWide` x
    // `pixelsHigh` pixels, its top-left corner at the world point `topLeft` rounded to a whole
    // pixel), within its part alone; it is held back and drawn again where the frame is damaged,
    // as any other drawing. `content` names what it draws: the same number, the same pixels.
    // `opaque`: boxes of the box's pixels (from its top-left) where every pixel it paints hides
    // what lies under it; what is drawn before it is not drawn there again. False when it cannot (a
    // GPU window's frame, a render target, a stencil): the part is drawn another way.
    using Painter = std::function<void(const PlacedBox& box)>;
    bool paintOnFrame(const Vec2& topLeft, int pixelsWide, int pixelsHigh, uint64_t content, Painter paint,
                      const std::vector<PixelRect>& opaque = {});
    // Off, every part goes through SDL as on a GPU window (the reference the processor's drawing
    // is checked against). On by default.
    void setPaintingOnFrame(bool on) { paintsOnFrame_ = on; }

    // ---- drawing ahead ----
    // Visits `node` where it lies, shown (whatever it is now), as the next frames would draw it,
    // and draws none of it into the frame: the pictures kept for its parts are made now and wait
    // a while for the frame that shows them (its nodes' pictures of themselves are left to the
    // frames, which find those parts made). Between two frames the kept pictures made ahead hold
    // a quarter of the frame's pixels (or one larger picture): draw ahead again in the next
    // frames for the rest. Software only, between frames (a touch handler, an update).
    void drawAhead(Node& node);
    // Nodes' pictures of themselves (StillSnapshot) are made one a frame, none while drawing
    // ahead: true for the first to ask in a frame.
    bool takeStillPictureTurn();

    // ---- scissor: nested rectangles in world points, each clipped to the one around it ----
    void pushScissor(const Rect& worldRect);
    void popScissor();
    // The axis-aligned world box of a node-space rectangle.
    static Rect worldBox(const AffineTransform& transform, const Rect& rect);

    // ---- render targets ----
    // Draws into `texture` (a target texture of this renderer) until popTarget; worldToPixels maps
    // world points to the target's pixels (y down).
    void pushTarget(SDL_Texture* texture, int pixelsWide, int pixelsHigh, const AffineTransform& worldToPixels);
    void popTarget();
    SDL_Texture* createTargetTexture(int pixelsWide, int pixelsHigh);
    void clearTarget(const Color4B& color);
    // The current target's size and mapping.
    PixelRect targetBounds() const;
    const AffineTransform& worldToPixels() const;
    // The map from points (y up) of a w x h pixel target at `pixelsPerPoint` to its pixels.
    static AffineTransform pointsToPixels(int pixelsHigh, float pixelsPerPoint);

    // While drawing a clipping stencil: Alpha draws every vertex opaque white so only the texture's
    // alpha counts; Coverage draws plain white shapes (every covered pixel counts).
    enum class MaskMode { None, Alpha, Coverage };
    void setMaskMode(MaskMode mode) { maskMode_ = mode; }
    MaskMode getMaskMode() const { return maskMode_; }
    // Whether a node of this displayed opacity can be skipped (not while drawing a stencil).
    bool isInvisible(uint8_t opacity) const { return opacity == 0 && maskMode_ == MaskMode::None; }

    // ---- read-back (of the current target; after endFrame, of the last frame, complete) ----
    Image readPixels();
    Image readPixels(const PixelRect& rect);
    // The same, as a surface in the renderer's own pixel format (owned by the caller; null when
    // nothing could be read): a copy without conversion.
    SDL_Surface* readSurface(const PixelRect& rect);
    // The whole of the current target into a surface of its size, in the surface's own format;
    // false when it could not be read.
    bool readInto(SDL_Surface* surface);
    // Replaces pixels of the current target (the stencil clip uses this).
    bool writePixels(const Image& image, int x, int y);
    // The pixel rect of a world rectangle in the current target, clipped to it.
    PixelRect pixelRectOf(const Rect& worldRect) const;
    bool saveFrame(const std::string& path);

    // ---- facts ----
    SDL_Renderer* getSDLRenderer() const { return sdl_; }
    bool isSoftware() const { return software_; }
    Size getSizeInPoints() const { return points_; }
    int getFramePixelsWide() const { return frameW_; }
    int getFramePixelsHigh() const { return frameH_; }
    // Where the frame is shown in the window, in window pixels (window renderers).
    PixelRect presentRect() const;
    // Window pixels to world points (mouse input); false outside the frame.
    bool windowToWorld(int windowX, int windowY, Vec2& out) const;

    struct Stats {
        unsigned drawCalls = 0;
        unsigned vertices = 0;
        unsigned turnedCopies = 0;  // turned pictures drawn, and how many of them SDL had to turn
        unsigned softwareTurns = 0;
        unsigned keptPictures = 0;  // software: kept pictures made (scaled, tinted or turned parts; zoom scratches)
        int64_t picturePixels = 0;  // software: pixels of the pictures made for this frame (kept, fills)
        // From beginFrame to endFrame (before showing): recording the drawing, comparing it with
        // the last frame's and drawing what changed (or, drawn whole, everything, clear included).
        int64_t drawMicros = 0;
        // A clear of a whole frame-sized picture, measured now and then in this run (the latest
        // measure): the yardstick of drawing costs, whatever the frame itself redrew. 0 unless
        // setClearYardstick is on.
        int64_t clearMicros = 0;
        int64_t yardstickMicros = 0;  // this frame's time taking that measure (not in drawMicros)
        int64_t presentMicros = 0;    // showing it in the window (with vsync: waiting for the display)
        int64_t redrawnPixels = 0;    // pixels of the frame drawn again (all of them when drawn whole)
        int64_t hiddenPixels = 0;     // of those, pixels of parts left out under an opaque part drawn later
    };
    const Stats& lastFrameStats() const { return lastStats_; }

private:
    SDLRenderer() = default;
    struct Target {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        AffineTransform worldToPixels;
        std::vector<PixelRect> scissors;
    };
    bool initFrame(const Size& points, int pixelsWide, int pixelsHigh);
    void bindTarget(const Target& t);
    void applyScissor(const Target& t) const;
    bool scissoredAway() const;
    // The SDL blend mode drawing with `blend` takes (the nearest built-in one where SDL has no other).
    int blendModeFor(SDL_Texture* texture, const BlendFunc& blend);
    bool drawUprightQuad(SDL_Texture* texture, uint64_t version, const ::SDL_Vertex* corners, int blendMode);
    void copy(SDL_Texture* texture, uint64_t version, const ::SDL_Rect& src, const ::SDL_FRect& dst, double angle,
              bool flipX, bool flipY, const ::SDL_Color& color, int blendMode);
    // Everything that draws goes through these: into the frame a command is recorded (and held
    // back until the frame's end, or drawn at once once the frame is drawn whole); into any other
    // target it is drawn at once.
    void fill(const ::SDL_FRect& dst, const ::SDL_Color& color, int blendMode);
    void copyPicture(SDL_Texture* texture, uint64_t content, const ::SDL_Rect& src, const ::SDL_FRect& dst,
                     double angle, int flip, const ::SDL_Color& color, int blendMode);
    // A command of this kind drawing from the texture, clipped by the current scissor.
    DrawCommand command(int kind, SDL_Texture* texture, uint64_t content, int blendMode) const;
    void submit(const DrawCommand& c, const ::SDL_Vertex* vertices = nullptr, const int* indices = nullptr,
                const PixelRect* covers = nullptr);
    // Draws a command into the bound target, within `area` when given (and its own clip); a
    // painter may leave out what of it is `hidden` (within the area).
    void run(const DrawCommand& c, const PixelRect* area, const ::SDL_Vertex* vertices, const int* indices,
             const std::vector<PixelRect>* hidden = nullptr);
    bool recording() const;
    // Draws the frame's commands held back so far, whole, and the rest of the frame as it comes.
    void drawHeldBack();
    // The frame's pixels become something else than its commands' work (read-back written over
    // them, drawing into the frame as a pushed target): the next frame is drawn whole.
    void spoilFrame();
    void redrawDamage();
    void measureClear();
    // The part of `rect` in the current target, its drawing so far done; and reading it.
    PixelRect readableRect(const PixelRect& rect);
    bool readInto(const PixelRect& rect, uint32_t format, void* pixels, int pitch);
    // Whether a part at dst, turned by angle about its centre, misses the target (or its scissor).
    bool outsideTarget(const ::SDL_FRect& dst, double angle) const;
    // Software only: a scaled, turned, mirrored or tinted copy through a kept picture of the part
    // as it looks on screen (see KeptPicture).
    struct KeptPicture;
    bool copyKept(SDL_Texture* texture, uint64_t version, const ::SDL_Rect& src, const ::SDL_FRect& dst,
                  double angle, int flip, const ::SDL_Color& color, int blendMode);
    KeptPicture* findKept(const KeptPicture& key);
    // An untinted zooming part of a picture the processor can read: stretched as SDL would (the
    // same pixels) into a zoom scratch the part keeps from frame to frame, or, turned, into pixels
    // it is turned from; true when drawn so. A zooming part that holds its size a few frames gets
    // its kept picture here (`upright`).
    bool zoomFromScratch(SDL_Texture* texture, const KeptPicture& key, KeptPicture*& upright, const ::SDL_FRect& dst,
                         double angle, const ::SDL_Color& color, int blendMode);
    // Whether the processor can stretch the part from its source's pixels as SDL would, and the
    // stretch itself.
    bool stretchable(SDL_Texture* texture, const KeptPicture& kept);
    // Whether a texture's pixels can be read where they lie (it streams, in the frame's format).
    static bool streams(SDL_Texture* texture);
    bool stretch(SDL_Texture* texture, const KeptPicture& kept, const PixelBox& out);
    struct ZoomScratch;
    bool zoomIntoScratch(SDL_Texture* texture, KeptPicture& kept, SDL_Texture* zoomedIn);
    bool zoomAndTurn(SDL_Texture* texture, KeptPicture& kept, std::vector<uint32_t>&& zoomedIn, const ::SDL_FRect& dst,
                     double angle, uint8_t alpha, int blendMode);
    // A scratch for a part this size, free in this frame; the one it zoomed in the frame before
    // when that is free.
    ZoomScratch* zoomScratch(int pixelsWide, int pixelsHigh, SDL_Texture* zoomedIn);
    // A texture for a kept picture, within the pixels kept pictures may hold together.
    bool reserveKept(KeptPicture& kept, int access);
    void drawIntoPicture(KeptPicture& kept);
    bool makeUpright(SDL_Texture* texture, KeptPicture& kept);
    bool makeTurned(SDL_Texture* upright, KeptPicture& kept);
    // A turned picture kept at once: turned by the processor (filtered pictures) or by SDL.
    bool keepTurn(KeptPicture& upright, KeptPicture& turned);
    // A filtered upright picture turned by the processor into a scratch texture and copied.
    bool turnOnProcessor(KeptPicture& upright, const ::SDL_FRect& dst, double angle, uint8_t alpha, int blendMode);
    // The processor's turn of an upright picture into a box of a streaming texture.
    bool turnPixels(KeptPicture& upright, double angle, SDL_Texture* into, const ::SDL_Rect& box);
    // An upright picture scaled, tinted and faded by the processor from the source's own pixels;
    // false when it cannot.
    bool zoomOnProcessor(SDL_Texture* texture, KeptPicture& kept);
    // The same picture of a part zooming in this frame, made on the frame itself (see
    // paintOnFrame), at dst; false when it cannot (a source that does not stream).
    bool paintZoom(SDL_Texture* texture, KeptPicture& kept, const ::SDL_FRect& dst);
    // A command drawn by `paint` at dst (frame pixels) onto the frame, reading `source` (if any).
    bool paintAt(const ::SDL_FRect& dst, SDL_Texture* source, uint64_t content, Painter paint,
                 const std::vector<PixelRect>& opaque = {});
    // Where the pixels of a source that streams are not clear (`pixels`, its rows of src.w), worked
    // out the first time they are asked for.
    std::shared_ptr<const ShownRuns> shownRunsOf(SDL_Texture* texture, uint64_t version, const ::SDL_Rect& src,
                                                 const uint32_t* pixels);
    // The source's own pixels, read back the first time they are asked for (a source that does not
    // stream).
    const std::vector<uint32_t>* sourcePixels(SDL_Texture* texture, uint64_t version, const ::SDL_Rect& src);
    void dropStaleKeptPictures();
    // The last frame a picture used now is kept to, at least: this one, or while drawing ahead a
    // while longer.
    unsigned keptUntil() const { return frameNumber_ + (ahead_ ? kAheadFrames : 0); }
    static constexpr unsigned kAheadFrames = 30;
    // The frame's clear waits for the first thing drawn: opaque plain fills that together cover
    // the frame in one colour (a backdrop) make it a clear in that colour and need no drawing.
    // Anything else first clears the frame in the clear colour and draws the fills held back.
    bool holdOpeningFill(const ::SDL_FRect& box, const ::SDL_Color& color);
    bool openingFillsCoverFrame() const;
    void clearFrame(const Color4B& color);
    void fillFrame(const PixelRect& rect, const Color4B& color);
    void settleOpening();
    // The frame as a surface of the renderer's own, the software renderer's target, which the
    // processor may draw on too; false when it cannot be made.
    bool drawIntoOwnFrame(int pixelsWide, int pixelsHigh);
    // The window's size in pixels (the frame's size offscreen).
    void windowPixels(int& wide, int& high) const;
    // Shows the frame in the window: a frame surface copied onto the window's surface, or a GPU
    // window's frame texture copied into its middle.
    void showOnWindowSurface();
    void showFrameTexture();
    // Software only: a large translucent fill of the frame as copies of an opaque band of its
    // colour at the fill's alpha, several times faster than SDL's blended fill. The band is kept
    // while a fill of its width and colour is drawn in each frame (a fade changes only the alpha).
    bool fillThroughPicture(const ::SDL_FRect& dst, const ::SDL_Color& color);

    SDL_Renderer* sdl_ = nullptr;
    uint64_t serial_ = 0;
    SDL_Window* window_ = nullptr;
    // Offscreen, and in a window without a GPU: the frame, the software renderer's own target
    // (the frame texture below is null), copied onto the window's surface as it is shown.
    SDL_Surface* frameSurface_ = nullptr;
    SDL_Texture* frame_ = nullptr;  // a GPU window's frame
    std::vector<Painter> painters_;  // the frame's pixels drawn by the processor
    bool paintsOnFrame_ = true;
    bool software_ = true;
    Size points_;
    int frameW_ = 0, frameH_ = 0;
    std::vector<Target> targets_;
    struct Scratch;
    std::unique_ptr<Scratch> scratch_;
    // SDL's software blitter is fast at a plain blended copy of a picture at its own size and
    // several times slower when it scales, tints or mirrors on the way; turning also makes and
    // frees temporary surfaces for every copy. Such a part is drawn from a picture of it upright
    // as it looks on screen (scaled, mirrored, tinted), kept while it is drawn so in each frame;
    // a turned part has that picture turned and kept at once, while its angle holds (to a tenth
    // of a degree), unless the part changes size from frame to frame. An untinted zoom of a
    // picture the processor can read is stretched into a scratch it keeps (zoomFromScratch);
    // another part that changes size (a pulse, a zoom) or is tinted has its upright picture made
    // by the processor from the source's own pixels, which are read back once and kept a while;
    // on an offscreen frame, one zooming from a source that streams is made on the frame itself.
    std::vector<KeptPicture> kept_;
    int64_t keptPixels_ = 0;
    // The textures of large kept pictures let go of, a few seconds, for a picture of the same
    // size made again (a snapshot made anew at each hit of a target draws the same parts each
    // time): a fresh one costs its pages, which a block of a megabyte or more gets anew (see the
    // memory policy in desktop/App.cpp). Within twice the frame's pixels together, as the kept
    // pictures are.
    struct SparePicture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0, access = 0;
        int blendMode = 0, scaleMode = 0;  // as the texture was made
        unsigned lastFrame = 0;
    };
    std::vector<SparePicture> spares_;
    static constexpr int64_t kSparePixels = (1 << 20) / 4;
    int64_t sparePixels_ = 0;
    // A spare's texture of that size and access, as it was made; nullptr when there is none.
    SDL_Texture* takeSpare(int pixelsWide, int pixelsHigh, int access, KeptPicture& kept);
    // The own pixels of the parts of pictures made so, kept a few seconds after their last use
    // (a pulse starts again, a target is hit again), within the frame's pixels together.
    struct SourcePixels;
    std::vector<SourcePixels> sources_;
    struct SourceRuns;
    std::vector<SourceRuns> sourceRuns_;  // of sources zoomed onto the frame, kept as their pixels are
    static constexpr unsigned kSourceFrames = 300;
    SDL_Texture* readScratch_ = nullptr;  // sources are read back through it
    int readScratchW_ = 0, readScratchH_ = 0;
    std::vector<ZoomScratch> zoomScratches_;  // grown only, let go a frame after their last use
    SDL_Texture* turnScratch_ = nullptr;
    int turnScratchW_ = 0, turnScratchH_ = 0;
    struct FillPicture {
        int w = 0, h = 0;
        uint8_t r = 0, g = 0, b = 0;
        SDL_Texture* picture = nullptr;
        uint64_t content = 0;
        unsigned lastFrame = 0;
    };
    static constexpr int64_t kFillPictureArea = 64 * 64;
    static constexpr int kFillBandRows = 64;
    std::vector<FillPicture> fills_;
    unsigned frameNumber_ = 0;
    unsigned stillPictureFrame_ = 0;  // the last frame that made a node's picture of itself
    struct OpeningFill {
        PixelRect rect;
        Color4B color;
    };
    struct Opening {
        bool pending = false;
        Color4B clearColor;
        std::vector<OpeningFill> fills;
    };
    Opening opening_;
    Stats stats_;
    Stats lastStats_;
    int64_t frameStart_ = 0;
    MaskMode maskMode_ = MaskMode::None;
    // Between frames, recording a frame held back, or drawing a frame as it comes.
    enum class Drawing { BetweenFrames, HeldBack, AsItComes };
    Drawing drawing_ = Drawing::BetweenFrames;
    bool damageRedraw_ = true;
    bool ahead_ = false;  // drawing ahead: nothing reaches the frame
    unsigned aheadFrame_ = 0;      // the frame before the last drawing ahead
    int64_t aheadPixelsLeft_ = 0;  // of the kept pictures drawing ahead may still make before the next frame
    bool frameSpoiled_ = false;
    std::unique_ptr<FrameDamage> damage_;
    bool clearYardstickOn_ = false;
    SDL_Texture* clearYardstick_ = nullptr;  // a frame-sized picture the yardstick clear is measured on
    int64_t clearMicros_ = 0;
};

}  // namespace engine
