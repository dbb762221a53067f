#pragma once
// A picture that keeps turning (a wheel of fortune, a dial, a swinging sign): turned about its
// centre by the processor straight into the pixels of a streaming texture, so that the renderer
// only copies it upright. A smooth turn filters between the four nearest pixels of the picture; a
// quick one takes the nearest pixel, for a picture in motion, at a quarter of the cost. The
// software renderer's own turn of a large picture makes and blends temporary pictures of its
// whole turned box every frame; this writes only the turned picture's own box, and nothing at
// all while the angle holds.
//
// A round picture shows only the circle inscribed in its square, so it should be a disc with a
// clear border of a pixel or two. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/ParallelFor.h"
#include "engine/core/Ref.h"
#include "engine/render/PixelTurn.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SDLRenderer.h"
#include "engine/render/Texture2D.h"

struct SDL_Renderer;

namespace engine {

class Renderer;
class SDLRenderer;

class TurningPicture {
public:
    // `premultiplied`: a texture whose colours are multiplied by their alpha (as a render texture
    // holds them). `round`: a disc in a square texture. Otherwise the picture is turned within a
    // square that has room for every turn of it. An empty texture (or an oblong round one) gives no
    // picture.
    TurningPicture(Texture2D* premultiplied, bool round, std::vector<uint32_t> spare = {});
    // The silhouette of another picture, in one colour: its shape (alpha) and size.
    TurningPicture(const TurningPicture& shape, const Color3B& colour);

    // The picture turned `degrees` clockwise on the screen and scaled by `zoom` (texture pixels
    // per pixel of the picture), colours no longer premultiplied and alpha times `opacity` / 255,
    // in the renderer's copy of a room() x room() texture (the picture's centre on its centre);
    // nullptr without a picture. The same texture every call (made larger when a zoom needs more
    // room), rewritten when the angle, the zoom or the opacity changes (or when it is asked smooth
    // and was turned quick). A faded picture is copied plain: SDL's software blend with an
    // opacity of its own costs several times a plain one.
    Texture2D* turnedBy(SDL_Renderer* renderer, float degrees, bool smooth, float zoom = 1, uint8_t opacity = 255);
    // The same turn drawn straight onto the renderer's frame by the processor, blended as the
    // copy of turnedBy's texture would be, the box that shows something (shownSize) with its
    // top-left corner at the world point `topLeft`; false when the renderer cannot take it (see
    // SDLRenderer::paintOnFrame) or the picture is not in the frame's colour order. No texture is
    // written: where the frame is redrawn the picture is turned again, within what is redrawn.
    bool drawOnFrame(SDLRenderer& sdl, const Vec2& topLeft, float degrees, bool smooth, float zoom = 1,
                     uint8_t opacity = 255);
    // The size of the box a turn shows something in (the rest of the room is transparent).
    void shownSize(float degrees, float zoom, int& wide, int& high) const;
    // Of a round picture: boxes of the box a turn at this zoom shows (wide x high, from its
    // top-left) where it is opaque whatever the angle, a stack of bands within its opaque disc;
    // none for a picture that is not round or has no opaque middle.
    std::vector<PixelRect> opaqueBoxes(int wide, int high, float zoom) const;
    // The radius (in the picture's pixels) within which every pixel of a round picture is opaque.
    double opaqueRadius() const { return opaqueRadius_; }
    // A zoom is over: the texture takes the picture's own size again.
    void fitRoom();
    // The memory of the picture's pixels, for the next picture made (handed to the constructor
    // as `spare`), once no frame's drawing holds them; empty while one does.
    std::vector<uint32_t> takePixels();
    // The side of the square with room for every turn of the picture, unscaled.
    int side() const { return side_; }
    int room() const { return room_; }
    // The margins of the texture around the box the last turn may show something in (it is
    // transparent outside it), in pixels from the left and right edges, and the top and bottom.
    int marginX() const { return shownX_; }
    int marginY() const { return shownY_; }
    // The angle last shown (turned into the texture or drawn onto a frame), and the zoom the
    // texture shows.
    float degrees() const { return shownDegrees_; }
    float zoom() const { return zoom_; }

private:
    // Turns of the picture unscaled are to be written into a texture of its side (made as the first
    // is written).
    void fitTexture();
    // The side of the texture a turn at this zoom needs (the one it has, or larger).
    int roomFor(float zoom) const;
    // The margins of a room of that side around the box the turn shows something in.
    void margins(float degrees, float zoom, int room, int& mx, int& my) const;

    // Premultiplied, rows from the top, with the spans of each row that are not clear; shared with
    // the frame's drawing that turns it.
    struct Source {
        std::vector<uint32_t> pixels;
        ShownRuns shown;
    };
    std::shared_ptr<Source> source_;
    int w_ = 0, h_ = 0;
    bool round_ = false;
    RefPtr<Texture2D> turned_;
    int side_ = 0;
    int room_ = 0;  // turned_ is room_ x room_
    int alphaShift_ = 24;
    int redShift_ = 16, greenShift_ = 8, blueShift_ = 0;
    double opaqueRadius_ = 0;
    int shownX_ = 0, shownY_ = 0;  // the box written last
    float degrees_ = 0;
    float shownDegrees_ = 0;
    float zoom_ = 1;
    uint8_t opacity_ = 255;
    bool smooth_ = false;
    bool fresh_ = false;  // turned_ shows degrees_, zoom_, opacity_, smooth_
    // What drawOnFrame drew last, and the number that names it. A look drawn again in a later frame
    // (an angle that holds) is turned once into pixels of its box, which the frame's redrawing
    // blends from then on.
    struct Held {
        uint64_t content = 0;  // the look the pixels show
        // Every one written by the turn before it is read: not cleared as they are made, so that
        // the pages of a new box are first touched by the helpers turning into it.
        std::unique_ptr<uint32_t[]> pixels;
        size_t size = 0;
        std::shared_ptr<ParallelJob> job;  // turning a look into them, on the helper threads
        void fit(size_t count) {
            if (count > size) pixels.reset(new uint32_t[count]), size = count;
        }
        ~Held() {
            if (job) job->join();
        }
    };
    std::shared_ptr<Held> held_ = std::make_shared<Held>();
    // Two boxes of pixels a new look is turned into as the frame is recorded (one a frame; the
    // other may still be the held one, or drawn from in this frame).
    std::shared_ptr<Held> turning_[2] = {std::make_shared<Held>(), std::make_shared<Held>()};
    uint64_t painted_ = 0;
    float paintedDegrees_ = 0, paintedZoom_ = 1;
    uint8_t paintedOpacity_ = 255;
    bool paintedSmooth_ = false;
};

// A node drawn from a picture of itself: made upright, at the node's size on the screen, the
// first time it is drawn, and turned with the node by a TurningPicture. The node's visit hands
// over to draw(); while the picture is being made (isMaking) the node draws itself as ever, and
// after a change of its look it forgets the picture. A picture made while the node's size on
// the screen changes is drawn scaled, and made again once the size holds. Main thread only.
class TurningSnapshot {
public:
    // `round`: the node is a disc in its box; otherwise its box is pictured and turned.
    // `smoothInMotion`: turned smooth on every frame, for a node that keeps turning slowly (a
    // quick turn's hard edges show there); otherwise quick while it turns and smooth once its
    // angle holds (a fast spin hides them). `holdPixels`: in motion, a new angle that moves the
    // picture's rim by less than that many pixels keeps the last turn (a slow swing).
    explicit TurningSnapshot(bool round, bool smoothInMotion = false, float holdPixels = 0)
        : round_(round), smoothInMotion_(smoothInMotion), holdPixels_(holdPixels) {}

    // Draws `node` under `parentTransform` from the picture, tinted by what the parent hands
    // down; false when it cannot (no renderer of ours), and the node draws itself instead. Off the
    // frame nothing is turned.
    bool draw(Node& node, Renderer* renderer, const AffineTransform& parentTransform, const DisplayState& parent);
    // The picture is to be made for the node at this scale of its own (the size it settles at
    // after an entrance) a step a frame while the node is off the frame: begun, then a piece of
    // the node (itself, then each child) each frame, then taken out of the renderer; all that is
    // left once it is on the frame. It is drawn scaled until the node has that size.
    void makeAhead(float nodeScale);
    // Makes the picture of the node as it looks now, at the size draw() would show it under
    // `parentTransform`, without drawing anything on the frame: a piece a call, for a look the
    // node is to take later (swap it in then). True once the picture is whole.
    bool makeUndrawn(Node& node, Renderer* renderer, const AffineTransform& parentTransform);
    // Takes the silhouette of the other snapshot's picture in `colour` as the picture, for a node
    // shaped as the other one and drawn at its size (a shadow): no picture is made. False while the
    // other one has none.
    bool takeSilhouette(const TurningSnapshot& of, const Color3B& colour);
    // Runs as a picture is begun, before any piece of it is drawn: for a node that lets go of
    // what it is drawn from while it has its picture.
    void setBeforeMaking(std::function<void()> task) { beforeMaking_ = std::move(task); }
    // The node's own opacity is laid on as the picture is turned rather than pictured, so that a
    // fade keeps the picture: for a node without children.
    void setFadeOnCopy(bool on) { fadeOnCopy_ = on; }
    bool isMaking() const { return making_; }
    // A picture is begun and not yet whole (made a piece a frame).
    bool isUnderWay() const { return pieces_ != nullptr; }
    // The pieces of the picture under way still to be drawn into it.
    size_t piecesLeft() const { return pieces_ ? pieces_->order.size() - pieces_->next : 0; }
    bool has() const { return picture_ != nullptr; }
    void forget();
    // Forgets the picture and lets go of everything kept for the next one too: for a node that
    // is not drawn for a good while.
    void letGo();

private:
    struct Pieces {
        RefPtr<RenderTexture> target;
        float scale = 0;
        int pointsWide = 0, pointsHigh = 0;  // the target's size
        // The node's drawing in its order: children behind it, itself (null), the other children.
        std::vector<RefPtr<Node>> order;
        size_t next = 0;
        uint64_t renderer = 0;  // the serial of the renderer that holds the pieces drawn so far
    };
    void begin(Node& node, float scale);
    // Draws up to `count` pieces into the picture begun; true once the picture is whole.
    // `finishApart`: taking the picture out of the renderer is a step of its own, in the next
    // call when the pieces took the whole count.
    bool makePieces(Node& node, size_t count, bool finishApart);

    bool round_;
    bool smoothInMotion_;
    float holdPixels_;
    bool fadeOnCopy_ = false;
    std::function<void()> beforeMaking_;
    bool making_ = false;
    std::unique_ptr<Pieces> pieces_;  // a picture being made
    // The render texture of the last picture made, for the next one of the same size.
    RefPtr<RenderTexture> spare_;
    int spareWide_ = 0, spareHigh_ = 0;  // its size in points
    std::unique_ptr<TurningPicture> picture_;
    std::unique_ptr<TurningPicture> forgotten_;  // its pixels' memory goes to the next picture
    float aheadScale_ = 0;    // the node's own scale to make the picture for (0: its scale now)
    float pictureScale_ = 0;  // screen pixels per point of the node the picture was made at
    float lastScale_ = 0;     // the same, as the node was last drawn
    float lastDegrees_ = 0;   // its turn on the screen, as last drawn
};

}  // namespace engine
