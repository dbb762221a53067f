/*
 * Moves pictures between encoded bytes, SDL surfaces and Image's own RGBA rows. Decoding goes
 * through decodeToSurface, which settles on one pixel format, whether the caller wants a surface
 * or an Image; fromSurface then copies the pixels out, and createSurface copies them back.
 * Encoding runs the other way: encodePNG collects the PNG in memory, and saveToFile writes it out
 * only once it is complete.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/PictureShrink.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/FileUtils.h"

namespace engine {

namespace {

// An SDL_RWops that appends everything written to a byte vector.
SDL_RWops* vectorWriter(std::vector<uint8_t>* out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->hidden.unknown.data1 = out;
    rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
    // The stream can only grow at its end. A seek relative to the current position or the end
    // ignores its offset and reports the size so far; an absolute seek fails.
    rw->seek = [](SDL_RWops* ctx, Sint64, int whence) -> Sint64 {
        auto* v = static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1);
        return whence == RW_SEEK_CUR || whence == RW_SEEK_END ? static_cast<Sint64>(v->size()) : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* p, size_t size, size_t num) -> size_t {
        auto* v = static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1);
        const auto* bytes = static_cast<const uint8_t*>(p);
        v->insert(v->end(), bytes, bytes + size * num);
        return num;
    };
    // Frees the stream alone; the vector stays with the caller.
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    return rw;
}

}  // namespace

uint32_t renderPixelFormat() { return SDL_PIXELFORMAT_ARGB8888; }

SDL_Surface* decodeToSurface(const uint8_t* data, size_t size) {
    // SDL takes the length as an int, so anything above 0x7fffffff is refused before the cast.
    if (!data || size == 0 || size > 0x7fffffff) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) return nullptr;
    // The 1 hands rw over: SDL_image closes it on failure too.
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, renderPixelFormat(), 0);
    SDL_FreeSurface(loaded);
    return converted;
}

namespace {
std::atomic<uint64_t> g_filesDecoded{0};
}  // namespace

// Each side is limited to the picture's own, since shrinkPicture refuses to enlarge: 100 x 50
// asked of an 80 x 200 file gives 80 x 50, so proportions are not kept. If shrinking fails the
// result is nullptr, although the file was counted as decoded.
SDL_Surface* decodeFileToSurface(const std::string& path, int w, int h) {
    if (path.empty()) return nullptr;
    const std::vector<uint8_t> bytes = FileUtils::getInstance().getDataFromFile(path);
    SDL_Surface* surface = decodeToSurface(bytes.data(), bytes.size());
    if (surface) ++g_filesDecoded;
    if (surface && w > 0 && h > 0 && (w < surface->w || h < surface->h)) {
        SDL_Surface* shrunk = shrinkPicture(surface, std::min(w, surface->w), std::min(h, surface->h));
        SDL_FreeSurface(surface);
        surface = shrunk;
    }
    return surface;
}

uint64_t filesDecoded() { return g_filesDecoded; }

// Negative sides become 0. The sides are declared before rgba_, so they are already set when its
// size is computed from them.
Image::Image(int width, int height)
    : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0),
      rgba_(static_cast<size_t>(width_) * height_ * 4, 0) {}

// The previous picture is replaced even when decoding fails.
bool Image::initWithImageData(const uint8_t* data, size_t size) {
    SDL_Surface* s = decodeToSurface(data, size);
    *this = s ? fromSurface(s) : Image();
    if (s) SDL_FreeSurface(s);
    return !empty();
}

bool Image::initWithImageFile(const std::string& path) {
    const std::vector<uint8_t> bytes = FileUtils::getInstance().getDataFromFile(path);
    return initWithImageData(bytes.data(), bytes.size());
}

Color4B Image::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    // Four bytes a pixel, rows without padding: (2, 1) in a picture 10 wide starts at byte (10 +
    // 2) * 4 = 48.
    const uint8_t* p = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, const Color4B& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Image::flipVertically() {
    const size_t row = static_cast<size_t>(width_) * 4;
    // Going halfway swaps each pair once; with 5 rows, 0 and 4 then 1 and 3 change places and row
    // 2 stays.
    for (int y = 0; y < height_ / 2; ++y) {
        std::swap_ranges(rgba_.begin() + y * row, rgba_.begin() + (y + 1) * row,
                         rgba_.begin() + (height_ - 1 - y) * row);
    }
}

Image Image::fromSurface(SDL_Surface* surface) {
    if (!surface || surface->w <= 0 || surface->h <= 0) return {};
    Image img(surface->w, surface->h);
    // On a little-endian machine ABGR8888 lies in memory as the bytes R, G, B, A, which is the
    // order of rgba_.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_ABGR8888, img.rgba_.data(), surface->w * 4);
    return img;
}

SDL_Surface* Image::createSurface() const {
    if (empty()) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, renderPixelFormat());
    if (!s) return nullptr;
    SDL_ConvertPixels(width_, height_, SDL_PIXELFORMAT_ABGR8888, rgba_.data(), width_ * 4, s->format->format,
                      s->pixels, s->pitch);
    return s;
}

std::vector<uint8_t> Image::encodePNG() const {
    std::vector<uint8_t> out;
    // This surface borrows the bytes of rgba_ instead of copying them, so it must not outlive
    // them; encoding only reads, which is why the const_cast holds.
    SDL_Surface* s = empty() ? nullptr : SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(rgba_.data()), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!s) return out;
    SDL_RWops* rw = vectorWriter(&out);
    // A failed save may have written part of the file, so the bytes are dropped and empty means
    // failure.
    if (!rw || IMG_SavePNG_RW(s, rw, 1) != 0) out.clear();
    SDL_FreeSurface(s);
    return out;
}

bool Image::saveToFile(const std::string& path) const {
    if (path.empty() || empty()) return false;
    const std::vector<uint8_t> png = encodePNG();
    if (png.empty()) {
        ENGINE_LOG_WARN("image: cannot encode %dx%d as PNG", width_, height_);
        return false;
    }
    return writeFileAtomically(path, png.data(), png.size());
}

}  // namespace engine
