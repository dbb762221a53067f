#include "engine/render/TurningPicture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Director.h"
#include "engine/render/PixelTurn.h"
#include "engine/render/SDLRenderer.h"

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;

float framePixelsPerPoint(SDLRenderer& sdl) {
    const Size points = sdl.getSizeInPoints();
    return points.width > 0 ? sdl.getFramePixelsWide() / points.width : 1.0f;
}

// A render target's blends of translucent parts (a badge, its icon, a label) over opaque ones
// leave them a few levels short of opaque, their colours those of the parts over the opaque one:
// within an opaque disc such pixels are taken as opaque.
constexpr uint32_t kNearlyOpaque = 232;

// Bands of rows of a picture, shared out between helper threads.
constexpr int kBandRows = 32;
void eachBand(int rows, const std::function<void(int band, int y0, int y1)>& work) {
    const int bands = (rows + kBandRows - 1) / kBandRows;
    parallelFor(bands, 16, [&](int first, int end) {
        for (int band = first; band < end; ++band) work(band, band * kBandRows, std::min(rows, (band + 1) * kBandRows));
    });
}

// The distance from the middle of a square picture to the centre of its nearest pixel that is not
// nearly opaque (beyond its edges nothing is): every pixel whose centre lies closer is.
double opaqueRadiusOf(const std::vector<uint32_t>& pixels, int side, int alphaShift) {
    const double middle = side / 2.0;
    const auto opaque = [&](int x, int y) {
        return x >= 0 && x < side && (pixels[static_cast<size_t>(y) * side + x] >> alphaShift & 255) >= kNearlyOpaque;
    };
    // The nearest of each band, at most that of the row above the picture.
    std::vector<double> nearest((side + kBandRows - 1) / kBandRows, (middle + 0.5) * (middle + 0.5));
    eachBand(side, [&](int band, int y0, int y1) {
        double& near = nearest[static_cast<size_t>(band)];
        for (int y = y0; y < y1; ++y) {
            const double dy = y + 0.5 - middle;
            if (dy * dy >= near) continue;
            // Out from the middle column each way.
            for (const int step : {1, -1}) {
                int x = step > 0 ? side / 2 : side / 2 - 1;
                while (opaque(x, y)) x += step;
                const double dx = x + 0.5 - middle;
                near = std::min(near, dx * dx + dy * dy);
            }
        }
    });
    return std::sqrt(*std::min_element(nearest.begin(), nearest.end()));
}

// Makes the pixels within `radius` of the middle opaque, their colours as they are (those of the
// parts over the opaque one, as drawing them straight onto a frame gives them).
void sealDisc(std::vector<uint32_t>& pixels, int side, int alphaShift, double radius) {
    const double middle = side / 2.0;
    const uint32_t alpha = 255u << alphaShift;
    eachBand(side, [&](int, int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            const double dy = y + 0.5 - middle;
            if (dy * dy >= radius * radius) continue;
            const double half = std::sqrt(radius * radius - dy * dy);
            const int x0 = std::max(0, static_cast<int>(std::ceil(middle - half - 0.5)));
            const int x1 = std::min(side, static_cast<int>(std::floor(middle + half - 0.5)) + 1);
            uint32_t* row = pixels.data() + static_cast<size_t>(y) * side;
            for (int x = x0; x < x1; ++x) row[x] |= alpha;
        }
    });
}

}  // namespace

TurningPicture::TurningPicture(Texture2D* premultiplied, bool round, std::vector<uint32_t> spare) : round_(round) {
    SDL_Surface* s = premultiplied ? premultiplied->getSurface() : nullptr;
    if (!s || s->w < 2 || s->h < 2 || (round && s->w != s->h) || s->format->BytesPerPixel != 4 ||
        s->format->Amask == 0)
        return;
    w_ = s->w;
    h_ = s->h;
    alphaShift_ = s->format->Ashift;
    redShift_ = s->format->Rshift;
    greenShift_ = s->format->Gshift;
    blueShift_ = s->format->Bshift;
    auto source = std::make_shared<Source>();
    source->pixels = std::move(spare);
    source->pixels.clear();
    source->pixels.reserve(static_cast<size_t>(w_) * h_);
    for (int y = 0; y < h_; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        source->pixels.insert(source->pixels.end(), row, row + w_);
    }
    source->shown = shownRuns(source->pixels.data(), w_, h_);
    if (round) {
        // Short of the disc's soft edge, whose pixels are translucent in their own right (their
        // colours are multiplied by their alpha).
        opaqueRadius_ = std::max(0.0, opaqueRadiusOf(source->pixels, w_, alphaShift_) - 2);
        sealDisc(source->pixels, w_, alphaShift_, opaqueRadius_);
    }
    source_ = std::move(source);
    // Room for every turn: a pixel spare all round the diagonal.
    side_ = round ? w_ : static_cast<int>(std::ceil(std::hypot(w_, h_))) + 2;
    fitTexture();
}

void TurningPicture::fitTexture() {
    room_ = side_;
    shownX_ = shownY_ = side_ / 2;  // nothing written yet
    turned_ = nullptr;              // made as it is first turned into
}

TurningPicture::TurningPicture(const TurningPicture& shape, const Color3B& colour)
    : w_(shape.w_),
      h_(shape.h_),
      round_(shape.round_),
      side_(shape.side_),
      alphaShift_(shape.alphaShift_),
      redShift_(shape.redShift_),
      greenShift_(shape.greenShift_),
      blueShift_(shape.blueShift_),
      opaqueRadius_(shape.opaqueRadius_) {
    if (side_ == 0) return;
    // Premultiplied: each colour times the shape's alpha, a pixel for each alpha.
    uint32_t ofAlpha[256];
    for (uint32_t a = 0; a < 256; ++a) {
        auto times = [a](uint8_t c) { return (c * a + 127) / 255; };
        ofAlpha[a] = a << alphaShift_ | times(colour.r) << redShift_ | times(colour.g) << greenShift_ |
                     times(colour.b) << blueShift_;
    }
    const int shift = alphaShift_;
    auto source = std::make_shared<Source>();
    source->pixels.resize(shape.source_->pixels.size());
    std::transform(shape.source_->pixels.begin(), shape.source_->pixels.end(), source->pixels.begin(),
                   [&ofAlpha, shift](uint32_t p) { return ofAlpha[p >> shift & 255]; });
    source->shown = shownRuns(source->pixels.data(), w_, h_);
    source_ = std::move(source);
    fitTexture();
}

namespace {

// A mixed pixel of the picture as it shows: colours no longer premultiplied, alpha times the
// opacity.
struct Shown {
    int alphaShift;
    uint32_t opacity;
    uint32_t operator()(uint32_t p) const {
        const uint32_t s = (p >> alphaShift & 255) == 255 ? p : unpremultiply(p, alphaShift);
        if (opacity == 255) return s;
        const uint32_t a = (s >> alphaShift & 255) * opacity;
        return (s & ~(255u << alphaShift)) | ((a + 127) / 255) << alphaShift;
    }
};

}  // namespace

int TurningPicture::roomFor(float zoom) const {
    const int needed = zoom == 1 ? side_ : static_cast<int>(std::ceil(side_ * zoom));
    return std::max(needed, room_);
}

void TurningPicture::margins(float degrees, float zoom, int room, int& mx, int& my) const {
    int needed = zoom == 1 ? side_ : static_cast<int>(std::ceil(side_ * zoom));
    needed += (room - needed) & 1;  // of the room's parity, so that both share their centre
    // The box the turned picture covers (a pixel spare each side), centred in the room.
    mx = my = (room - needed) / 2;
    if (round_) return;
    const double radians = degrees * kPi / 180.0;
    const double cs = std::fabs(std::cos(radians)), sn = std::fabs(std::sin(radians));
    const int bw = static_cast<int>(std::ceil((w_ * cs + h_ * sn) * zoom)) + 2;
    const int bh = static_cast<int>(std::ceil((w_ * sn + h_ * cs) * zoom)) + 2;
    mx = std::max(0, (room - bw) / 2);
    my = std::max(0, (room - bh) / 2);
}

void TurningPicture::shownSize(float degrees, float zoom, int& wide, int& high) const {
    const int room = roomFor(zoom);
    int mx = 0, my = 0;
    margins(degrees, zoom, room, mx, my);
    wide = room - 2 * mx;
    high = room - 2 * my;
}

std::vector<PixelRect> TurningPicture::opaqueBoxes(int wide, int high, float zoom) const {
    std::vector<PixelRect> boxes;
    // A turned pixel mixes the picture's pixels within a pixel and a half of its point (two,
    // with the fixed-point steps' rounding to spare).
    const double r = (opaqueRadius_ - 2) * zoom;
    if (!round_ || !(r >= 8)) return boxes;
    // The rows whose centres lie within r of the middle, in bands, each as wide as its rows'
    // pixels lie within r all across it.
    constexpr int kBands = 16;
    const double cx = wide / 2.0, cy = high / 2.0;
    const int top = static_cast<int>(std::ceil(cy - r - 0.5));
    const int rows = static_cast<int>(std::floor(cy + r - 0.5)) + 1 - top;
    for (int band = 0; band < kBands; ++band) {
        const int y0 = top + rows * band / kBands, y1 = top + rows * (band + 1) / kBands;
        const double dy = std::max(std::fabs(y0 + 0.5 - cy), std::fabs(y1 - 0.5 - cy));
        if (y1 <= y0 || dy >= r) continue;
        const double half = std::sqrt(r * r - dy * dy);
        const int x0 = static_cast<int>(std::ceil(cx - half - 0.5));
        const int x1 = static_cast<int>(std::floor(cx + half - 0.5)) + 1;
        if (x1 > x0) boxes.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    return boxes;
}

bool TurningPicture::drawOnFrame(SDLRenderer& sdl, const Vec2& topLeft, float degrees, bool smooth, float zoom,
                                 uint8_t opacity) {
    // Blended as SDL blends a copy onto the frame: straight colours in the frame's order.
    if (side_ == 0 || !(zoom > 0) || alphaShift_ != 24 || redShift_ != 16 || greenShift_ != 8 || blueShift_ != 0)
        return false;
    const bool again = painted_ && degrees == paintedDegrees_ && zoom == paintedZoom_ && opacity == paintedOpacity_ &&
                       smooth == paintedSmooth_;
    if (!again) {
        painted_ = Texture2D::nextVersion();
        paintedDegrees_ = degrees;
        paintedZoom_ = zoom;
        paintedOpacity_ = opacity;
        paintedSmooth_ = smooth;
    }
    int wide = 0, high = 0;
    shownSize(degrees, zoom, wide, high);
    const int w = w_, h = h_;
    const bool round = round_;
    const uint64_t look = painted_;
    shownDegrees_ = degrees;
    // What it covers opaque hides what is drawn under it: that is not drawn there.
    const std::vector<PixelRect> opaque = opacity == 255 ? opaqueBoxes(wide, high, zoom) : std::vector<PixelRect>{};
    const PixelScale per = PixelScale::zoomedBy(zoom);
    const auto turnInto = [source = source_, w, h, round, degrees, smooth, per, opacity](Held& into, int wide, int high,
                                                                                        int fromRow, int endRow) {
        const PixelBox box{reinterpret_cast<uint8_t*>(into.pixels.get()), wide * 4, wide, high};
        pixel_turn::turn<false>({source->pixels.data(), w, h, &source->shown}, degrees, smooth, round,
                                {box, 0, 0, wide, high, {0, fromRow, wide, endRow}}, Shown{24, opacity}, per);
    };
    if (!again) {
        // A new look is turned into pixels of its box on the helper threads from now on, while the
        // frame is recorded and its drawing under the picture is done; the frame's drawing waits
        // for it (taking what is left) where the picture comes and blends those pixels.
        std::shared_ptr<Held>* free = nullptr;
        for (std::shared_ptr<Held>& buffer : turning_)
            if (buffer.use_count() == 1 && buffer != held_) free = &buffer;
        if (free) {
            std::shared_ptr<Held> into = *free;
            into->content = 0;
            into->fit(static_cast<size_t>(wide) * high);
            const int bands = (high + kBandRows - 1) / kBandRows;
            Held* pixels = into.get();  // it waits for the turn before it goes
            into->job = startParallel(bands, bands, [pixels, turnInto, wide, high](int first, int end) {
                turnInto(*pixels, wide, high, first * kBandRows, std::min(high, end * kBandRows));
            });
            held_ = into;
            return sdl.paintOnFrame(topLeft, wide, high, look, [into, look](const PlacedBox& box) {
                into->job->join();
                into->content = look;
                blendPictureOnto(into->pixels.get(), box);
            }, opaque);
        }
    }
    return sdl.paintOnFrame(topLeft, wide, high, look, [source = source_, held = held_, w, h, again, look, round,
                                                        degrees, smooth, per, opacity, turnInto](const PlacedBox& box) {
        if (!again) {
            turnPictureOnto({source->pixels.data(), w, h, &source->shown}, degrees, smooth, round, box,
                            Shown{24, opacity}, per);
            return;
        }
        if (held->content != look) {
            if (held->job) held->job->join();
            held->fit(static_cast<size_t>(box.w) * box.h);
            turnInto(*held, box.w, box.h, 0, box.h);
            held->content = look;
        }
        blendPictureOnto(held->pixels.get(), box);
    }, opaque);
}

Texture2D* TurningPicture::turnedBy(SDL_Renderer* renderer, float degrees, bool smooth, float zoom, uint8_t opacity) {
    if (side_ == 0 || !(zoom > 0)) return nullptr;
    if (fresh_ && degrees == degrees_ && zoom == zoom_ && opacity == opacity_ && (smooth_ || !smooth)) {
        shownDegrees_ = degrees;
        return turned_.get();
    }
    // Made as it is first needed, larger when a zoom needs more room.
    const int room = roomFor(zoom);
    if (!turned_ || room > room_) {
        RefPtr<Texture2D> made(Texture2D::createWrittenInPlace(room, room));
        if (!made) return nullptr;
        turned_ = made;
        room_ = room;
        shownX_ = shownY_ = room_ / 2;  // a fresh texture is clear
    }
    int mx = 0, my = 0;
    margins(degrees, zoom, room_, mx, my);
    // Written over the box of the last turn too, which it clears where the new one does not reach.
    const int lx = std::min(mx, shownX_), ly = std::min(my, shownY_);
    const int bw = room_ - 2 * lx, bh = room_ - 2 * ly;
    const bool written = turned_->writeInPlace(renderer, lx, ly, bw, bh, [&](uint8_t* pixels, int pitch) {
        turnPicture({source_->pixels.data(), w_, h_}, degrees, smooth, round_, {pixels, pitch, bw, bh},
                    Shown{alphaShift_, opacity}, PixelScale::zoomedBy(zoom));
    });
    if (!written) return nullptr;
    shownX_ = mx;
    shownY_ = my;
    degrees_ = shownDegrees_ = degrees;
    zoom_ = zoom;
    opacity_ = opacity;
    smooth_ = smooth;
    fresh_ = true;
    return turned_.get();
}

std::vector<uint32_t> TurningPicture::takePixels() {
    if (!source_ || source_.use_count() > 1) return {};
    std::vector<uint32_t> pixels = std::move(source_->pixels);
    source_.reset();
    side_ = 0;
    return pixels;
}

void TurningPicture::fitRoom() {
    if (room_ == side_) return;
    fitTexture();
    fresh_ = false;
}

// ---- the snapshot

void TurningSnapshot::forget() {
    if (picture_) forgotten_ = std::move(picture_);
    pieces_.reset();
}

void TurningSnapshot::letGo() {
    forget();
    forgotten_.reset();
    spare_ = nullptr;
}

void TurningSnapshot::makeAhead(float nodeScale) { aheadScale_ = nodeScale > 0 ? nodeScale : 0; }

void TurningSnapshot::begin(Node& node, float scale) {
    pieces_.reset();
    if (beforeMaking_) beforeMaking_();
    const Size own = node.getContentSize();
    const float csf = Director::getInstance().getContentScaleFactor();
    // The node at its size on the screen in a box of whole pixels, with a clear border of a few
    // pixels all round. A render texture is sized in points of `csf` pixels.
    const float wide = round_ ? std::max(own.width, own.height) : own.width;
    const float high = round_ ? wide : own.height;
    const int pointsWide = static_cast<int>(std::ceil((std::ceil(wide * scale) + 4) / csf));
    const int pointsHigh = static_cast<int>(std::ceil((std::ceil(high * scale) + 4) / csf));
    RefPtr<RenderTexture> target;
    if (spare_ && spareWide_ == pointsWide && spareHigh_ == pointsHigh) target = std::move(spare_);
    else target = RefPtr<RenderTexture>(RenderTexture::create(pointsWide, pointsHigh));
    spare_ = nullptr;
    if (!target || (round_ && target->getPixelsWide() != target->getPixelsHigh())) return;
    // Made again at each change of the node's look: the renderer's copy stays for the next.
    target->setKeepsTarget(true);
    // The node's own space, upright in the middle of the picture.
    const float pw = static_cast<float>(target->getPixelsWide()), ph = static_cast<float>(target->getPixelsHigh());
    const AffineTransform toPicture{scale / csf, 0, 0, scale / csf, (pw - own.width * scale) / 2 / csf,
                                    (ph - own.height * scale) / 2 / csf};
    target->setWorldToTexture(toPicture);
    target->clear(0, 0, 0, 0);
    pieces_ = std::make_unique<Pieces>();
    pieces_->target = target;
    pieces_->scale = scale;
    pieces_->pointsWide = pointsWide;
    pieces_->pointsHigh = pointsHigh;
    pieces_->renderer = SDLRenderer::forOffscreenWork().serial();
    node.sortAllChildren();
    const std::vector<Node*>& children = node.getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) pieces_->order.emplace_back(children[i]);
    pieces_->order.emplace_back(nullptr);
    for (; i < children.size(); ++i) pieces_->order.emplace_back(children[i]);
}

bool TurningSnapshot::makePieces(Node& node, size_t count, bool finishApart) {
    Pieces& p = *pieces_;
    // Begun with another renderer (it went with what it held): begun again.
    const uint64_t holder = SDLRenderer::forOffscreenWork().serial();
    if (p.renderer != holder) {
        p.renderer = holder;
        p.next = 0;
        p.target->clear(0, 0, 0, 0);
    }
    making_ = true;
    p.target->begin();
    // The node in its own space (the render texture maps that), with its look as a child of nothing.
    Renderer* renderer = &SDLRenderer::forOffscreenWork();
    DisplayState mine = node.displayFor(DisplayState{});
    if (fadeOnCopy_) mine.opacity = 255;
    for (; count > 0 && p.next < p.order.size(); --count, ++p.next) {
        if (Node* child = p.order[p.next].get()) child->visit(renderer, AffineTransform::IDENTITY, node.childDisplay(mine));
        else node.draw(renderer, AffineTransform::IDENTITY, mine);
    }
    making_ = false;
    if (p.next < p.order.size() || (finishApart && count == 0)) {
        // The rest in later frames, on from what the renderer holds.
        p.target->pause();
        return false;
    }
    p.target->end();
    // A render target blends onto its transparent clear, which leaves its colours multiplied by
    // their alpha: the turning picture takes them so.
    std::vector<uint32_t> spare = forgotten_ ? forgotten_->takePixels() : std::vector<uint32_t>{};
    forgotten_.reset();
    picture_ = std::make_unique<TurningPicture>(p.target->getTexture(), round_, std::move(spare));
    if (picture_->side() == 0) picture_.reset();
    pictureScale_ = p.scale;
    // The turning picture holds a copy of the pixels: the render texture is free for the next.
    spare_ = std::move(p.target);
    spareWide_ = p.pointsWide;
    spareHigh_ = p.pointsHigh;
    pieces_.reset();
    return true;
}

bool TurningSnapshot::makeUndrawn(Node& node, Renderer* renderer, const AffineTransform& parentTransform) {
    if (picture_) return true;
    SDLRenderer* sdl = SDLRenderer::from(renderer);
    if (!sdl || making_) return false;
    const AffineTransform world = parentTransform * node.getNodeToParentTransform();
    const float scale = std::hypot(world.a, world.b) * framePixelsPerPoint(*sdl);
    if (!(scale > 0)) return false;
    if (pieces_ && std::fabs(pieces_->scale - scale) > 1e-3f * scale) pieces_.reset();
    if (!pieces_) begin(node, scale);
    if (!pieces_) return false;
    lastScale_ = scale;
    return makePieces(node, 1, false);
}

bool TurningSnapshot::takeSilhouette(const TurningSnapshot& of, const Color3B& colour) {
    if (!of.picture_) return false;
    pieces_.reset();
    picture_ = std::make_unique<TurningPicture>(*of.picture_, colour);
    if (picture_->side() == 0) {
        picture_.reset();
        return false;
    }
    pictureScale_ = of.pictureScale_;
    return true;
}

bool TurningSnapshot::draw(Node& node, Renderer* renderer, const AffineTransform& parentTransform,
                           const DisplayState& parent) {
    SDLRenderer* sdl = SDLRenderer::from(renderer);
    if (!sdl || making_) return false;
    if (!node.isVisible()) return true;
    const AffineTransform world = parentTransform * node.getNodeToParentTransform();
    const Size points = sdl->getSizeInPoints();
    const float pixelsPerPoint = framePixelsPerPoint(*sdl);
    const float scale = std::hypot(world.a, world.b) * pixelsPerPoint;
    if (!(scale > 0)) return true;
    const bool settled = std::fabs(scale - lastScale_) <= 1e-4f * scale;
    lastScale_ = scale;
    const Size own = node.getContentSize();
    const Vec2 centre = world.apply({own.width / 2, own.height / 2});

    // The scale the picture is wanted at: made ahead, the one the node is on its way to.
    float wanted = scale;
    if (aheadScale_ > 0) {
        const AffineTransform there = parentTransform * node.getNodeToParentTransform(aheadScale_, aheadScale_);
        wanted = std::hypot(there.a, there.b) * pixelsPerPoint;
        if (settled && std::fabs(wanted - scale) <= 1e-3f * scale) aheadScale_ = 0;  // arrived: as ever from now on
    }
    // How far from its centre the picture may show anything: the disc, or any turn of the box.
    const float reach = (round_ ? std::max(own.width, own.height) : std::hypot(own.width, own.height)) * scale /
                        pixelsPerPoint / 2;
    const bool offFrame = centre.x + reach < 0 || centre.x - reach > points.width || centre.y + reach < 0 ||
                          centre.y - reach > points.height;
    const bool stale = !picture_ || (aheadScale_ == 0 && settled && std::fabs(scale - pictureScale_) > 1e-3f * scale);
    if (pieces_ && std::fabs(pieces_->scale - wanted) > 1e-3f * wanted) pieces_.reset();
    if (stale && !pieces_) {
        begin(node, wanted);
        if (offFrame) return true;  // its pieces from the next frame on
    }
    if (pieces_) {
        // Off the frame, a step a frame (and nothing to draw): a piece, and at last reading the
        // picture out of the renderer. On it, all that is left.
        makePieces(node, offFrame ? 1 : pieces_->order.size(), offFrame);
        if (offFrame) return true;
    }
    if (!picture_) return false;

    // World points have y up: a turn the other way round is clockwise on the screen.
    float degrees = -std::atan2(world.b, world.a) * 180.0f / 3.14159265f;
    const bool holding = degrees == lastDegrees_;
    lastDegrees_ = degrees;
    // In motion, a turn too small to show at the rim keeps the last one.
    const float rimMoves = std::fabs(degrees - picture_->degrees()) * static_cast<float>(kPi / 180) * picture_->side() / 2;
    if (!holding && has() && rimMoves < holdPixels_) degrees = picture_->degrees();
    // Turning, a quick turn (unless asked smooth in motion); once the angle holds, a smooth one.
    const bool smooth = smoothInMotion_ || holding;
    // Drawn at another size than it was made at (an entrance's zoom), it is scaled as it is
    // turned, to the pixels it covers on the screen.
    const float zoom = std::fabs(scale - pictureScale_) <= 1e-4f * scale ? 1.0f : scale / pictureScale_;
    if (settled && zoom == 1) picture_->fitRoom();
    if (offFrame) return true;  // nothing of it would show: not turned for this frame
    // Faded on the processor (see turnedBy): the renderer copies it at its own opacity.
    const uint8_t opacity = fadeOnCopy_ ? node.displayFor(parent).opacity : 255;
    const Color4B tint{parent.color.r, parent.color.g, parent.color.b, fadeOnCopy_ ? uint8_t{255} : parent.opacity};
    // Upright, the box that shows something, pixel for pixel, on whole pixels: untinted, turned
    // straight onto the frame where the renderer lets it; else copied from the turn's texture.
    int wide = 0, high = 0;
    picture_->shownSize(degrees, zoom, wide, high);
    const float left = std::round(centre.x * pixelsPerPoint - wide / 2.0f) / pixelsPerPoint;
    const float bottom = std::round(centre.y * pixelsPerPoint - high / 2.0f) / pixelsPerPoint;
    const bool untinted = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    if (untinted &&
        picture_->drawOnFrame(*sdl, {left, bottom + high / pixelsPerPoint}, degrees, smooth, zoom, opacity))
        return true;
    Texture2D* turned = picture_->turnedBy(sdl->getSDLRenderer(), degrees, smooth, zoom, opacity);
    if (!turned) return false;
    const int side = picture_->room(), mx = picture_->marginX(), my = picture_->marginY();
    const float s = static_cast<float>(side);
    sdl->drawQuad(AffineTransform::IDENTITY, turned, {left, bottom, wide / pixelsPerPoint, high / pixelsPerPoint},
                  {mx / s, my / s, wide / s, high / s}, tint, BlendFunc::ALPHA_NON_PREMULTIPLIED);
    return true;
}

}  // namespace engine
