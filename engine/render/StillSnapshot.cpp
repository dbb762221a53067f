#include "engine/render/StillSnapshot.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "engine/core/Director.h"
#include "engine/render/Label.h"
#include "engine/render/PixelMix.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SDLRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// Whether what shows of `node` may look otherwise in the next frame without anyone saying so.
bool moves(const Node& node) {
    if (!node.isVisible()) return false;
    if (node.getNumberOfRunningActions() > 0) return true;
    if (Director::getInstance().getScheduler().isUpdateScheduled(&node)) return true;
    if (auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->getTexture() &&
                                                         sprite->getTexture()->isArriving())
        return true;
    return std::any_of(node.getChildren().begin(), node.getChildren().end(),
                       [](const Node* child) { return moves(*child); });
}

// Folds what `node` and its shown children look like into `h`: where each lies, its size, colour,
// opacity, picture (and the pixels the picture holds), text or progress.
void foldLook(const Node& node, uint64_t& h, bool placed = true) {
    const auto fold = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    const auto bits = [](float f) {
        uint32_t u = 0;
        std::memcpy(&u, &f, sizeof u);
        return uint64_t{u};
    };
    fold(reinterpret_cast<uintptr_t>(&node));
    const AffineTransform t = placed ? node.getNodeToParentTransform() : AffineTransform::IDENTITY;
    for (float f : {t.a, t.b, t.c, t.d, t.tx, t.ty, node.getContentSize().width, node.getContentSize().height})
        fold(bits(f));
    const Color3B c = node.getColor();
    fold(uint64_t{c.r} << 24 | uint64_t{c.g} << 16 | uint64_t{c.b} << 8 | node.getOpacity());
    if (auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        fold(reinterpret_cast<uintptr_t>(sprite->getTexture()));
        if (sprite->getTexture()) fold(sprite->getTexture()->getVersion());
        const Rect& r = sprite->getTextureRect();
        for (float f : {r.origin.x, r.origin.y, r.size.width, r.size.height}) fold(bits(f));
    } else if (auto* label = dynamic_cast<const Label*>(&node)) {
        fold(std::hash<std::string>{}(label->getString()));
    } else if (auto* progress = dynamic_cast<const ProgressTimer*>(&node)) {
        fold(bits(progress->getPercentage()));
    }
    for (const Node* child : node.getChildren())
        if (child->isVisible()) foldLook(*child, h);
    fold(0x5eed);  // the end of the children
}

// The look of a node wherever it lies: its own place is left out.
uint64_t lookOf(const Node& node) {
    uint64_t h = 14695981039346656037ull;
    foldLook(node, h, false);
    return h;
}

Rect unionOf(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.getMinX(), b.getMinX()), y0 = std::min(a.getMinY(), b.getMinY());
    const float x1 = std::max(a.getMaxX(), b.getMaxX()), y1 = std::max(a.getMaxY(), b.getMaxY());
    return {x0, y0, x1 - x0, y1 - y0};
}

// The box of what `node` and its shown children cover, in the space `toSpace` maps the node into
// (a node of no opacity covers only what its children do); empty when nothing shows.
std::optional<Rect> drawnBox(const Node& node, const AffineTransform& toSpace) {
    std::optional<Rect> box;
    if (node.getOpacity() > 0) {
        const Size s = node.getContentSize();
        box = toSpace.applyToRect({0, 0, s.width, s.height});
    }
    for (const Node* child : node.getChildren()) {
        if (!child->isVisible()) continue;
        if (const auto inner = drawnBox(*child, toSpace * child->getNodeToParentTransform()))
            box = box ? unionOf(*box, *inner) : *inner;
    }
    return box;
}

// A render target blends onto its clear: colours come out multiplied by their alpha.
void unpremultiplyAll(SDL_Surface* surface) {
    if (!surface || SDL_LockSurface(surface) != 0) return;
    const int shift = surface->format->Ashift;
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if ((row[x] >> shift & 255) != 255) row[x] = unpremultiply(row[x], shift);
    }
    SDL_UnlockSurface(surface);
}

}  // namespace

StillSnapshot::StillSnapshot(std::optional<Color3B> backdrop) : backdrop_(backdrop) {}

StillSnapshot::~StillSnapshot() = default;

void StillSnapshot::forget() { picture_.reset(); }

void StillSnapshot::setBackdrop(std::optional<Color3B> backdrop) {
    if (backdrop == backdrop_) return;
    backdrop_ = backdrop;
    forget();
}

bool StillSnapshot::make(Node& node, const AffineTransform& world, const AffineTransform& worldToPixels) {
    picture_.reset();
    // The box in the node's points, and in the target's pixels: whole pixels, so that the picture
    // is drawn as it was made (on a backdrop rounded as a part is, so that the boxes of cells side
    // by side meet).
    const AffineTransform toPixels = worldToPixels * world;
    const std::optional<Rect> drawn = drawnBox(node, AffineTransform::IDENTITY);
    if (!drawn) return false;
    Rect box = *drawn;
    const Rect pixels = toPixels.applyToRect(box);
    // Clear around what is drawn: a pixel more all round for the filtered edges.
    const float left = backdrop_ ? std::round(pixels.getMinX()) : std::floor(pixels.getMinX()) - 1;
    const float top = backdrop_ ? std::round(pixels.getMinY()) : std::floor(pixels.getMinY()) - 1;
    const float right = backdrop_ ? std::round(pixels.getMaxX()) : std::ceil(pixels.getMaxX()) + 1;
    const float bottom = backdrop_ ? std::round(pixels.getMaxY()) : std::ceil(pixels.getMaxY()) + 1;
    const int w = static_cast<int>(right - left), h = static_cast<int>(bottom - top);
    if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return false;
    // The box again, in the node's points, as the whole pixels cover it.
    box = toPixels.inverse().applyToRect({left, top, static_cast<float>(w), static_cast<float>(h)});

    const float csf = Director::getInstance().getContentScaleFactor();
    RenderTexture* target = RenderTexture::create(static_cast<int>(std::ceil(w / csf)), static_cast<int>(std::ceil(h / csf)));
    if (!target || target->getPixelsWide() < w || target->getPixelsHigh() < h) return false;
    // Rendered with no parent, the node has its own transform: moved so that the box's top-left
    // pixel is the picture's.
    const AffineTransform shift{1, 0, 0, 1, -left, -top};
    const AffineTransform targetPixels = SDLRenderer::pointsToPixels(target->getPixelsHigh(), csf);
    target->setWorldToTexture(targetPixels.inverse() * shift * toPixels * node.getNodeToParentTransform().inverse());
    making_ = true;
    if (backdrop_)
        target->beginWithClear(backdrop_->r / 255.0f, backdrop_->g / 255.0f, backdrop_->b / 255.0f, 1);
    else
        target->beginWithClear(0, 0, 0, 0);
    target->render(&node);
    target->end();
    making_ = false;
    if (!backdrop_) {
        unpremultiplyAll(target->getTexture()->getSurface());
        target->getTexture()->markDirty();
    }
    picture_ = target;
    look_ = lookOf(node);
    box_ = box;
    pixelsWide_ = w;
    pixelsHigh_ = h;
    scaleX_ = world.a;
    scaleY_ = world.d;
    return true;
}

bool StillSnapshot::draw(Node& node, Renderer* renderer, const AffineTransform& parentTransform,
                         const DisplayState& parent) {
    SDLRenderer* sdl = SDLRenderer::from(renderer);
    if (!sdl || making_) return false;
    if (!node.isVisible()) return true;
    const AffineTransform world = parentTransform * node.getNodeToParentTransform();
    const bool plain = parent.opacity == 255 && parent.color == Color3B::WHITE;
    const bool upright = world.b == 0 && world.c == 0 && world.a > 0 && world.d > 0;
    if (!plain || !upright || moves(node)) {
        forget();
        return false;
    }
    // Made at another size: made again (a node that keeps changing size never holds still).
    const bool sameSize = std::fabs(world.a - scaleX_) <= 1e-4f * world.a && std::fabs(world.d - scaleY_) <= 1e-4f * world.d;
    const bool sameLook = picture_ && lookOf(node) == look_;
    const bool stale = !picture_ || !sameSize || !sameLook;
    if (stale && (!sdl->takeStillPictureTurn() || !make(node, world, sdl->worldToPixels()))) return false;
    // Where the box lies now, its corner on a whole pixel: the picture is copied as it is.
    const AffineTransform toPixels = sdl->worldToPixels() * world;
    const Rect at = toPixels.applyToRect(box_);
    const Rect pixels{std::round(at.getMinX()), std::round(at.getMinY()), static_cast<float>(pixelsWide_),
                      static_cast<float>(pixelsHigh_)};
    const Rect rect = sdl->worldToPixels().inverse().applyToRect(pixels);
    Texture2D* texture = picture_->getTexture();
    const Rect uv{0, 0, pixelsWide_ / static_cast<float>(picture_->getPixelsWide()),
                  pixelsHigh_ / static_cast<float>(picture_->getPixelsHigh())};
    sdl->drawQuad(AffineTransform::IDENTITY, texture, rect, uv, Color4B(255, 255, 255, 255),
                  backdrop_ ? BlendFunc::DISABLE : BlendFunc::ALPHA_NON_PREMULTIPLIED);
    return true;
}

}  // namespace engine
