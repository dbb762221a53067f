// The processor's turn of a large picture blended onto a frame, as the free gift's swinging
// pinata is drawn at 1080 x 1920: the star pinata (premultiplied, 925 pixels across) swinging a few
// degrees each way, turned smooth onto a grey frame, and a pulsing ring zoomed and tinted onto it
// as SDL's scaled copy has it. Each iteration is one frame's turn, the helper threads sharing it;
// or (/1) on the calling thread alone, in bands too small to share, the cost of the pixels themselves
// whatever else the machine runs.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/PixelTurn.h"

using namespace engine;

namespace {

constexpr int kFrameW = 1080, kFrameH = 1920;

// A picture of the asset, premultiplied ARGB, `side` pixels across (scaled from its file).
std::vector<uint32_t> picture(const std::string& file, int side, int& w, int& h) {
    std::vector<uint32_t> out;
    SDL_Surface* loaded = IMG_Load((std::string(CORVATTA_ASSET_DIR) + "/HDR/" + file).c_str());
    SDL_Surface* argb = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (!argb) return out;
    std::vector<uint32_t> premultiplied(static_cast<size_t>(argb->w) * argb->h);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            const uint32_t p = row[x], a = p >> 24;
            auto times = [a](uint32_t c) { return (c * a + 127) / 255; };
            premultiplied[static_cast<size_t>(y) * argb->w + x] =
                a << 24 | times(p >> 16 & 255) << 16 | times(p >> 8 & 255) << 8 | times(p & 255);
        }
    }
    w = h = side;
    out.resize(static_cast<size_t>(side) * side);
    const PixelPicture in{premultiplied.data(), argb->w, argb->h};
    turnPicture(in, 0, true, false, {reinterpret_cast<uint8_t*>(out.data()), side * 4, side, side},
                [](uint32_t p) { return p; },
                {static_cast<double>(argb->w) / side, static_cast<double>(argb->h) / side});
    SDL_FreeSurface(argb);
    return out;
}

struct Frame {
    std::vector<uint32_t> pixels = std::vector<uint32_t>(static_cast<size_t>(kFrameW) * kFrameH, 0xFFE8E8E8u);
    PixelBox box() { return {reinterpret_cast<uint8_t*>(pixels.data()), kFrameW * 4, kFrameW, kFrameH}; }
};

// Straight colours, as the pinata's picture is shown.
const auto unpremultiplied = [](uint32_t p) { return (p >> 24) == 255 ? p : unpremultiply(p, 24); };

// The turn into `out`, whole or (alone) band by band on this thread.
template <class Finish>
void turnOnto(const PixelPicture& in, double degrees, const PlacedBox& out, Finish finish, PixelScale per, bool alone) {
    constexpr int kBand = 32;  // rows: too few to share out
    if (!alone) {
        turnPictureOnto(in, degrees, true, false, out, finish, per);
        return;
    }
    for (int y = 0; y < out.h; y += kBand) {
        PlacedBox band = out;
        band.part = {0, y, out.w, std::min(out.h, y + kBand)};
        turnPictureOnto(in, degrees, true, false, band, finish, per);
    }
}

void BM_SwingingPictureOntoFrame(benchmark::State& state) {
    int w = 0, h = 0;
    const std::vector<uint32_t> pixels = picture("free_gift/pinata_star.png", 925, w, h);
    if (pixels.empty()) {
        state.SkipWithError("no pinata picture");
        return;
    }
    const ShownRuns shown = shownRuns(pixels.data(), w, h);
    const PixelPicture in{pixels.data(), w, h, &shown};
    Frame frame;
    const int side = static_cast<int>(std::ceil(std::hypot(w, h))) + 2;
    int i = 0;
    for (auto _ : state) {
        const double degrees = 8 * std::sin(1 + 0.05 * i++);  // never upright
        const PlacedBox out{frame.box(), (kFrameW - side) / 2, 100, side, side, {0, 0, side, side}};
        turnOnto(in, degrees, out, unpremultiplied, {}, state.range(0) == 1);
        benchmark::DoNotOptimize(frame.pixels.data());
    }
}

void BM_PulsingRingOntoFrame(benchmark::State& state) {
    int w = 0, h = 0;
    const std::vector<uint32_t> pixels = picture("free_gift/hoop_power_ring.png", 498, w, h);
    if (pixels.empty()) {
        state.SkipWithError("no ring picture");
        return;
    }
    const std::vector<uint32_t> straight = [&] {
        std::vector<uint32_t> s(pixels.size());
        for (size_t k = 0; k < s.size(); ++k) s[k] = unpremultiply(pixels[k], 24);
        return s;
    }();
    const ShownRuns shown = shownRuns(straight.data(), w, h);
    const PixelPicture in{straight.data(), w, h, &shown};
    Frame frame;
    int i = 0;
    for (auto _ : state) {
        const int side = 300 + (i++ % 180);
        const uint32_t alpha = 255 - static_cast<uint32_t>(side - 300);
        const PlacedBox out{frame.box(), (kFrameW - side) / 2, 1200, side, side, {0, 0, side, side}};
        turnOnto(in, 0, out, [alpha](uint32_t p) { return ((p >> 24) * alpha / 255) << 24 | (p & 0xFFFFFFu); },
                 {static_cast<double>(w) / side, static_cast<double>(h) / side, true}, state.range(0) == 1);
        benchmark::DoNotOptimize(frame.pixels.data());
    }
}

}  // namespace

// /0 shared with the helper threads, /1 on the calling thread alone.
BENCHMARK(BM_SwingingPictureOntoFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PulsingRingOntoFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
