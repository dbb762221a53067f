/*
 * Holds a picture as decoded pixels in surface_ and as one SDL texture for each renderer that has
 * drawn it, kept in step by version numbers. A change to the pixels gives the picture a new
 * version; textureFor compares it with the one its upload carries and copies the changed box or
 * the whole. Pixels that can be read or made again are freed once the uploads are current and come
 * back through restorePixels. A picture written in place has no surface_, and writeInPlace fills
 * the renderer's streaming texture directly.
 */
#include "engine/render/Texture2D.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <unordered_set>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/Create.h"
#include "engine/render/Image.h"
#include "engine/render/SDLRenderer.h"

namespace engine {

namespace {
// Every live texture, so a renderer that goes away can take its uploads back first.
std::mutex g_liveMutex;
// The set is never deleted, so a texture destroyed as the process ends can still take itself out.
std::unordered_set<Texture2D*>& liveTextures() {
    static auto* set = new std::unordered_set<Texture2D*>();
    return *set;
}
}  // namespace

Texture2D* Texture2D::createWithSurface(SDL_Surface* surface) {
    return createWith<Texture2D>([&](Texture2D& t) { t.initWithSurface(surface); });
}

Texture2D* Texture2D::createWithImage(const Image& image) { return createWithSurface(image.createSurface()); }

Texture2D::Texture2D() {
    std::lock_guard<std::mutex> lock(g_liveMutex);
    liveTextures().insert(this);
}

Texture2D::~Texture2D() {
    {
        // Out of the set first: forgetRenderer then cannot reach a texture whose uploads are being
        // destroyed.
        std::lock_guard<std::mutex> lock(g_liveMutex);
        liveTextures().erase(this);
    }
    dropUploads();
    if (surface_) SDL_FreeSurface(surface_);
}

bool Texture2D::initWithSurface(SDL_Surface* surface) {
    dropUploads();
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
    // The surface is this texture's from here on. One in another format is converted and freed,
    // and a failed conversion leaves an empty texture, as nullptr does.
    if (surface && surface->format->format != renderPixelFormat()) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, renderPixelFormat(), 0);
        SDL_FreeSurface(surface);
        surface = converted;
    }
    surface_ = surface;
    arriving_ = false;
    inPlace_ = false;
    setPixelSize(surface_ ? surface_->w : 0, surface_ ? surface_->h : 0);
    markDirty();
    return surface_ != nullptr;
}

void Texture2D::initArriving(int pixelsWide, int pixelsHigh) {
    // This clears the size and arriving_, so both are set after it.
    initWithSurface(nullptr);
    arriving_ = true;
    setPixelSize(pixelsWide, pixelsHigh);
}

Texture2D* Texture2D::createWrittenInPlace(int pixelsWide, int pixelsHigh) {
    return createWith<Texture2D>([&](Texture2D& t) {
        t.inPlace_ = true;
        t.setPixelSize(std::max(0, pixelsWide), std::max(0, pixelsHigh));
        t.markDirty();
    });
}

bool Texture2D::writeInPlace(SDL_Renderer* renderer, int x, int y, int w, int h,
                             const std::function<void(uint8_t*, int)>& write) {
    SDL_Texture* texture = inPlace_ ? textureFor(renderer) : nullptr;
    const SDL_Rect rect{x, y, w, h};
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture || w <= 0 || h <= 0) return false;
    SDLRenderer::textureChanging(renderer, texture);
    if (SDL_LockTexture(texture, &rect, &pixels, &pitch) != 0) return false;
    write(static_cast<uint8_t*>(pixels), pitch);
    SDL_UnlockTexture(texture);
    // Only this renderer's copy took the write; another renderer's keeps its older version, and
    // isUploadedTo says false for it.
    version_ = nextVersion();
    for (Upload& u : uploads_)
        if (u.renderer == renderer) u.version = version_;
    return true;
}

void Texture2D::setPixelSize(int pixelsWide, int pixelsHigh) {
    pixelsWide_ = pixelsWide;
    pixelsHigh_ = pixelsHigh;
    const float scale = Director::getInstance().getContentScaleFactor();
    // At a scale of 2, a file of 400 by 300 decoded at 200 by 150 measures 200 by 150 points, not
    // 100 by 75; without pixels it measures zero.
    const bool file = isDecodedSmaller() && pixelsWide_ > 0 && pixelsHigh_ > 0;
    contentSize_ = {(file ? fileWide_ : pixelsWide_) / scale, (file ? fileHigh_ : pixelsHigh_) / scale};
}

void Texture2D::setDecodedSmaller(int fileWide, int fileHigh) {
    fileWide_ = std::max(0, fileWide);
    fileHigh_ = std::max(0, fileHigh);
    setPixelSize(pixelsWide_, pixelsHigh_);
}

void Texture2D::markDirty(int x, int y, int w, int h) {
    // One box holds all changes: 10 by 10 at (0, 0) and then 5 by 5 at (50, 20) make a box from
    // (0, 0) to (55, 25).
    if (dirtySince_) {
        dirtyX0_ = std::min(dirtyX0_, x);
        dirtyY0_ = std::min(dirtyY0_, y);
        dirtyX1_ = std::max(dirtyX1_, x + w);
        dirtyY1_ = std::max(dirtyY1_, y + h);
    } else {
        // The version before the change: a copy at least this new lacks nothing outside the box.
        dirtySince_ = version_;
        dirtyX0_ = x;
        dirtyY0_ = y;
        dirtyX1_ = x + w;
        dirtyY1_ = y + h;
    }
    version_ = nextVersion();
}

uint64_t Texture2D::nextVersion() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

void Texture2D::upload(Upload& u) {
    SDLRenderer::textureChanging(u.renderer, u.texture);
    SDL_Rect part{dirtyX0_, dirtyY0_, dirtyX1_ - dirtyX0_, dirtyY1_ - dirtyY0_};
    const SDL_Rect whole{0, 0, pixelsWide_, pixelsHigh_};
    // A copy older than the box's start may have missed other changes and is sent whole, as is one
    // whose box lies outside the picture.
    if (dirtySince_ && u.version >= *dirtySince_ && SDL_IntersectRect(&part, &whole, &part)) {
        const auto* pixels = static_cast<const uint8_t*>(surface_->pixels) + part.y * surface_->pitch +
                             part.x * surface_->format->BytesPerPixel;
        SDL_UpdateTexture(u.texture, &part, pixels, surface_->pitch);
    } else {
        SDL_UpdateTexture(u.texture, nullptr, surface_->pixels, surface_->pitch);
    }
    u.version = version_;
    // Once every copy is current, the next change starts a new region.
    if (std::all_of(uploads_.begin(), uploads_.end(), [this](const Upload& up) { return up.version == version_; }))
        dirtySince_.reset();
}

void Texture2D::setTexParameters(const TexParams& params) {
    params_ = params;
    // The pixels stay as they are, so the version does too and nothing is uploaded again.
    for (const Upload& u : uploads_) {
        SDLRenderer::textureChanging(u.renderer, u.texture);
        applyParams(u.texture);
    }
}

void Texture2D::setAntiAliasTexParameters() {
    // Starts from the present parameters, so the repeat flags survive.
    TexParams p = params_;
    p.linearFilter = true;
    setTexParameters(p);
}

void Texture2D::setAliasTexParameters() {
    TexParams p = params_;
    p.linearFilter = false;
    setTexParameters(p);
}

SDL_Surface* Texture2D::getSurface() {
    restorePixels();
    return surface_;
}

SDL_Surface* Texture2D::pixelsAgain() const {
    if (remake_) return remake_();
    return isDecodedSmaller() ? decodeFileToSurface(path_, pixelsWide_, pixelsHigh_) : decodeFileToSurface(path_);
}

bool Texture2D::restorePixels() {
    if (surface_) return true;
    if (!canRestorePixels() || !hasPixels()) return false;
    SDL_Surface* surface = pixelsAgain();
    // The uploads and the dirty box count on the size staying the same, so a file that changed its
    // size meanwhile is refused.
    if (!surface || surface->w != pixelsWide_ || surface->h != pixelsHigh_) {
        ENGINE_LOG_WARN("texture: cannot read '%s' again", path_.c_str());
        if (surface) SDL_FreeSurface(surface);
        return false;
    }
    surface_ = surface;
    return true;
}

Image Texture2D::toImage() const {
    if (inPlace_) return inPlaceImage();
    if (surface_ || !canRestorePixels()) return Image::fromSurface(surface_);
    // A surface of its own, freed below: asking for an image does not make the texture hold its
    // pixels again.
    SDL_Surface* surface = pixelsAgain();
    Image image = Image::fromSurface(surface);
    if (surface) SDL_FreeSurface(surface);
    return image;
}

// A software renderer's streaming texture locks onto its own pixels, which can be read so.
Image Texture2D::inPlaceImage() const {
    void* pixels = nullptr;
    int pitch = 0;
    if (uploads_.empty() || SDL_LockTexture(uploads_.front().texture, nullptr, &pixels, &pitch) != 0) return {};
    SDL_Surface* view =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, pixelsWide_, pixelsHigh_, 32, pitch, renderPixelFormat());
    Image image = Image::fromSurface(view);
    // The view only borrows the locked pixels, so it is done with before the unlock.
    if (view) SDL_FreeSurface(view);
    SDL_UnlockTexture(uploads_.front().texture);
    return image;
}

void Texture2D::applyParams(SDL_Texture* texture) const {
    SDL_SetTextureScaleMode(texture, params_.linearFilter ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

SDL_Texture* Texture2D::textureFor(SDL_Renderer* renderer) {
    if (!renderer || !hasPixels()) return nullptr;
    if (inPlace_) return inPlaceTextureFor(renderer);
    for (Upload& u : uploads_) {
        if (u.renderer != renderer) continue;
        // When the pixels cannot be had again, the older copy is still returned.
        if (u.version != version_ && restorePixels()) upload(u);
        letPixelsGo();
        return u.texture;
    }
    if (!restorePixels()) return nullptr;
    SDL_Texture* t = copyOfPixels(renderer);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    applyParams(t);
    uploads_.push_back({renderer, t, version_});
    letPixelsGo();
    return t;
}

SDL_Texture* Texture2D::copyOfPixels(SDL_Renderer* renderer) const {
    // The software renderer's copy streams: the same pixels, which its renderer can read without
    // a copy (a zooming picture is stretched from them on the processor).
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE))
        return SDL_CreateTextureFromSurface(renderer, surface_);
    SDL_Texture* t =
        SDL_CreateTexture(renderer, renderPixelFormat(), SDL_TEXTUREACCESS_STREAMING, pixelsWide_, pixelsHigh_);
    // A copy that took no pixels is destroyed, not kept: the next draw tries again.
    if (t && SDL_UpdateTexture(t, nullptr, surface_->pixels, surface_->pitch) != 0) {
        SDL_DestroyTexture(t);
        t = nullptr;
    }
    return t;
}

SDL_Texture* Texture2D::inPlaceTextureFor(SDL_Renderer* renderer) {
    // No version is compared: there are no pixels elsewhere to bring a copy up to date from.
    for (const Upload& u : uploads_)
        if (u.renderer == renderer) return u.texture;
    SDL_Texture* t =
        SDL_CreateTexture(renderer, renderPixelFormat(), SDL_TEXTUREACCESS_STREAMING, pixelsWide_, pixelsHigh_);
    if (!t) return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    // A new streaming texture's memory holds no set value, and a row may be longer than its
    // pixels, so each row is cleared by itself.
    for (int y = 0; y < pixelsHigh_; ++y) std::memset(static_cast<uint8_t*>(pixels) + y * pitch, 0, pixelsWide_ * 4u);
    SDL_UnlockTexture(t);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    applyParams(t);
    uploads_.push_back({renderer, t, version_});
    return t;
}

bool Texture2D::isUploadedTo(SDL_Renderer* renderer) const {
    return std::any_of(uploads_.begin(), uploads_.end(),
                       [&](const Upload& u) { return u.renderer == renderer && u.version == version_; });
}

void Texture2D::writePart(SDL_Surface* part, int x, int y) {
    if (!part) return;
    // With neither pixels nor copies the part would have nowhere to go.
    if (!surface_ && uploads_.empty()) restorePixels();
    SDL_Rect at{x, y, part->w, part->h};
    if (surface_) {
        // Without blending the part replaces what is there, its alpha included.
        SDL_SetSurfaceBlendMode(part, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(part, nullptr, surface_, &at);
        markDirty(x, y, part->w, part->h);
        return;
    }
    // The pixels went once every copy was current: each copy takes the part and stays current.
    version_ = nextVersion();
    for (Upload& u : uploads_) {
        SDLRenderer::textureChanging(u.renderer, u.texture);
        SDL_UpdateTexture(u.texture, &at, part->pixels, part->pitch);
        u.version = version_;
    }
}

void Texture2D::letPixelsGo() {
    if (!surface_ || !canRestorePixels()) return;
    // A copy that is behind still needs the pixels. With no copies at all this test passes, so
    // call this only after one is made.
    if (!std::all_of(uploads_.begin(), uploads_.end(), [this](const Upload& u) { return u.version == version_; }))
        return;
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

void Texture2D::dropUploads() {
    for (const Upload& u : uploads_) {
        SDLRenderer::textureChanging(u.renderer, u.texture);
        SDL_DestroyTexture(u.texture);
    }
    uploads_.clear();
}

void Texture2D::forgetRenderer(SDL_Renderer* renderer) {
    // Call this while the renderer still exists: SDL destroys a renderer's textures with it, and
    // the pointers kept here would dangle.
    std::lock_guard<std::mutex> lock(g_liveMutex);
    for (Texture2D* t : liveTextures()) {
        auto& ups = t->uploads_;
        for (const Upload& u : ups)
            if (u.renderer == renderer) SDL_DestroyTexture(u.texture);
        // The entries go too: a later renderer may get the same address and would be handed a
        // destroyed texture.
        ups.erase(std::remove_if(ups.begin(), ups.end(), [&](const Upload& u) { return u.renderer == renderer; }),
                  ups.end());
    }
}

}  // namespace engine
