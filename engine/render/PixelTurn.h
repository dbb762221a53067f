#pragma once
// Turning a picture on the processor: each pixel of a box shows the point of the picture that the
// turn about their common centre brings there, filtered between the four nearest pixels (smooth)
// or taken from the nearest one (quick). What lies beyond the picture is transparent, so its
// border pixels blend into nothing as a filtered copy's do.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/ParallelFor.h"
#include "engine/render/PixelMix.h"

namespace engine {

struct PixelPicture {
    const uint32_t* pixels = nullptr;  // rows of `w`, from the top
    int w = 0, h = 0;
    // Where each row has pixels that are not clear (0): its first such x and the x past its last,
    // two numbers a row (first >= end for a clear row); or null. A turn blended onto what lies
    // under it passes over what the picture leaves clear.
    const int* shown = nullptr;
};

// The `shown` spans of a picture's rows.
inline std::vector<int> shownSpans(const uint32_t* pixels, int w, int h) {
    std::vector<int> spans(2 * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = pixels + static_cast<ptrdiff_t>(y) * w;
        int first = 0, end = w;
        while (first < w && row[first] == 0) ++first;
        while (end > first && row[end - 1] == 0) --end;
        spans[2 * static_cast<size_t>(y)] = first;
        spans[2 * static_cast<size_t>(y) + 1] = end;
    }
    return spans;
}

struct PixelBox {
    uint8_t* pixels = nullptr;  // the box's top-left pixel
    int pitch = 0;              // bytes from one row to the next
    int w = 0, h = 0;
};

// A rectangle of a box's pixels: x0 <= x < x1, y0 <= y < y1.
struct PixelPart {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

namespace pixel_turn {

// Stores a finished pixel: as it is, or (Blend) blended onto what lies there (a clear one leaves
// it as it is).
template <bool Blend, class Finish>
inline void put(uint32_t& out, uint32_t mixed, Finish& finish) {
    if (!Blend) out = finish(mixed);
    else if (mixed != 0) out = blendOnto(out, finish(mixed));
}

// `count` pixels of a row from the points (u, v), (u + du, v + dv), ... of the picture, 16.16.
// Beyond its edges the picture is transparent, or (Clamp) goes on as its edge pixels.
template <bool Smooth, bool Clamp, bool Blend, class Finish>
inline void run(const uint32_t* __restrict src, int w, int h, uint32_t* __restrict out, int count, int32_t u,
                int32_t v, int32_t du, int32_t dv, Finish finish) {
    auto at = [src, w, h](int x, int y) -> uint32_t {
        if (Clamp) return src[std::min(std::max(y, 0), h - 1) * w + std::min(std::max(x, 0), w - 1)];
        return x < 0 || y < 0 || x >= w || y >= h ? 0 : src[y * w + x];
    };
    for (int i = 0; i < count; ++i, u += du, v += dv) {
        const int ix = u >> 16, iy = v >> 16;  // floor, also left of and above the picture
        if (!Smooth) {
            put<Blend>(out[i], at(ix + (u >> 15 & 1), iy + (v >> 15 & 1)), finish);
            continue;
        }
        const uint32_t fx = static_cast<uint32_t>(u >> 8 & 255), fy = static_cast<uint32_t>(v >> 8 & 255);
        if (static_cast<unsigned>(ix) < static_cast<unsigned>(w - 1) && static_cast<unsigned>(iy) < static_cast<unsigned>(h - 1)) {
            const uint32_t* p = src + iy * w + ix;
            const uint32_t p00 = p[0], p10 = p[1], p01 = p[w], p11 = p[w + 1];
            // Clear all round (premultiplied or not): nothing to mix.
            if ((p00 | p10 | p01 | p11) == 0) {
                if (!Blend) out[i] = 0;
            } else {
                put<Blend>(out[i], mixPixels(p00, p10, p01, p11, fx, fy), finish);
            }
        } else {
            put<Blend>(out[i], mixPixels(at(ix, iy), at(ix + 1, iy), at(ix, iy + 1), at(ix + 1, iy + 1), fx, fy), finish);
        }
    }
}

}  // namespace pixel_turn

// How many of the picture's pixels one pixel of the box spans, across and down (1: its own size).
struct PixelScale {
    double x = 1, y = 1;
    // Beyond its edges the picture goes on as its edge pixels, as SDL's scaled copy has it (a
    // part of a picture scaled up stays opaque to its edges); otherwise it is transparent there,
    // as a turned picture's border blends into nothing.
    bool clampEdges = false;
    // Scaled evenly by `zoom` box pixels per pixel of the picture.
    static PixelScale zoomedBy(double zoom) { return {1 / zoom, 1 / zoom}; }
};

// A box of w x h pixels whose top-left pixel lies at (x, y) of `onto` (a frame), which the box may
// overrun: only `part` of the box (box pixels, within `onto`) is drawn.
struct PlacedBox {
    PixelBox onto;
    int x = 0, y = 0, w = 0, h = 0;
    PixelPart part;
};

namespace pixel_turn {

template <bool Blend, class Finish>
void turn(const PixelPicture& in, double degrees, bool smooth, bool round, const PlacedBox& out, Finish finish,
          PixelScale per) {
    const int w = in.w, h = in.h;
    const uint32_t* src = in.pixels;
    const double radians = degrees * 3.14159265358979323846 / 180.0;
    const double cs = std::cos(radians), sn = std::sin(radians);
    // In 16.16 fixed point: the picture's point for a pixel's centre, and its step along a row.
    constexpr double kOne = 65536.0;
    constexpr int64_t kPixel = 65536;
    const int32_t du = static_cast<int32_t>(std::lround(per.x * cs * kOne));
    const int32_t dv = static_cast<int32_t>(std::lround(-per.y * sn * kOne));
    auto at = [&](int x, int y) -> uint32_t { return x < 0 || y < 0 || x >= w || y >= h ? 0 : src[y * w + x]; };
    // Narrows [x0, x1) to the x of a row where start + x * step lies in [low, high).
    auto span = [](int64_t start, int64_t step, int64_t low, int64_t high, int& x0, int& x1) {
        auto floorDiv = [](int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };  // b > 0
        int64_t first = x0, end = x1;
        if (step > 0) {
            first = -floorDiv(start - low, step);  // the smallest x with start + x * step >= low
            end = -floorDiv(start - high, step);   // ... >= high
        } else if (step < 0) {
            first = floorDiv(start - high, -step) + 1;  // the smallest x with start + x * step < high
            end = floorDiv(start - low, -step) + 1;     // ... < low
        } else if (start < low || start >= high) {
            end = first;
        }
        x0 = static_cast<int>(std::max<int64_t>(x0, first));
        x1 = static_cast<int>(std::max<int64_t>(x0, std::min<int64_t>(x1, end)));
    };
    const double cx = out.w / 2.0, cy = out.h / 2.0, radius = std::min(w / per.x, h / per.y) / 2 - 0.5;
    // In bands of rows and tiles across them, so that the picture's pixels a tile reads (a turned
    // tile of it) stay in the cache.
    constexpr int kTile = 32;
    constexpr int64_t kSharedArea = 256 * 256;
    struct Row {
        uint32_t* pixels;  // the box's row: its pixel x is pixels[out.x + x]
        int32_t u0, v0;
        int x0, x1;
    };
    const int firstRow = std::max(0, out.part.y0), endRow = std::min(out.h, out.part.y1);
    const int firstX = std::max(0, out.part.x0), endX = std::min(out.w, out.part.x1);
    if (firstRow >= endRow || firstX >= endX) return;
    auto bands = [&](int firstBand, int endBand) {
        Row rows[kTile];
        const int stop = std::min(endRow, firstRow + endBand * kTile);
        for (int band = firstRow + firstBand * kTile; band < stop; band += kTile) {
            const int count = std::min(kTile, endRow - band);
            for (int r = 0; r < count; ++r) {
                const int y = band + r;
                Row& row = rows[r];
                row.pixels = reinterpret_cast<uint32_t*>(out.onto.pixels + static_cast<ptrdiff_t>(out.y + y) * out.onto.pitch);
                // From the row's middle pixel, so that a pixel gets the same point in any box of the
                // same centre (the larger box a turn is written over, a part of it drawn onto a frame).
                const int mid = out.w / 2;
                const double dy = y + 0.5 - cy, dx = mid + 0.5 - cx;
                row.u0 = static_cast<int32_t>(std::lround((per.x * (cs * dx + sn * dy) + w / 2.0 - 0.5) * kOne)) - mid * du;
                row.v0 = static_cast<int32_t>(std::lround((per.y * (-sn * dx + cs * dy) + h / 2.0 - 0.5) * kOne)) - mid * dv;
                // Beyond a pixel outside the picture nothing shows (smooth: the border pixels' filter
                // reaches one pixel out; quick: the nearest pixel is the one half a pixel on).
                row.x0 = 0;
                row.x1 = out.w;
                const int64_t low = smooth ? -kPixel : -kPixel / 2;
                span(row.u0, du, low, w * kPixel - (smooth ? 0 : kPixel / 2), row.x0, row.x1);
                span(row.v0, dv, low, h * kPixel - (smooth ? 0 : kPixel / 2), row.x0, row.x1);
                if (round) {
                    if (std::fabs(dy) > radius) {
                        row.x1 = row.x0;
                    } else {
                        const double half = std::sqrt(radius * radius - dy * dy);
                        row.x0 = std::max(row.x0, static_cast<int>(std::floor(cx - half)));
                        row.x1 = std::min(row.x1, static_cast<int>(std::ceil(cx + half)));
                    }
                }
                row.x0 = std::max(row.x0, firstX);
                row.x1 = std::min(row.x1, endX);
                if (row.x0 >= row.x1) row.x0 = row.x1 = endX;
                if (!Blend) {  // what the picture leaves is cleared
                    uint32_t* line = row.pixels + out.x;
                    std::fill(line + firstX, line + row.x0, 0u);
                    std::fill(line + row.x1, line + endX, 0u);
                }
                if (du == kPixel && dv == 0 && ((row.u0 | row.v0) & 0xFFFF) == 0) {
                    // Unturned, on whole pixels: each pixel is the picture's own.
                    const int sx = row.u0 >> 16, sy = row.v0 >> 16;
                    for (int x = row.x0; x < row.x1; ++x) put<Blend>(row.pixels[out.x + x], at(sx + x, sy), finish);
                    row.x1 = row.x0;
                }
            }
            for (int tile = firstX; tile < endX; tile += kTile) {
                for (int r = 0; r < count; ++r) {
                    const Row& row = rows[r];
                    int x0 = std::max(row.x0, tile), x1 = std::min(row.x1, tile + kTile);
                    if (x0 >= x1) continue;
                    if (Blend && in.shown && !per.clampEdges) {
                        // Only where a pixel's four neighbours in the picture are not all clear:
                        // the rows the stretch reaches, and where across them the picture shows.
                        const int32_t va = row.v0 + x0 * dv, vb = row.v0 + (x1 - 1) * dv;
                        const int top = std::max(0, (std::min(va, vb) >> 16) - 1);
                        const int bottom = std::min(h - 1, (std::max(va, vb) >> 16) + 1);
                        int left = w, right = 0;
                        for (int y = top; y <= bottom; ++y) {
                            left = std::min(left, in.shown[2 * y]);
                            right = std::max(right, in.shown[2 * y + 1]);
                        }
                        if (left >= right) continue;
                        span(row.u0, du, (left - 1) * kPixel, right * kPixel, x0, x1);
                        if (x0 >= x1) continue;
                    }
                    const int32_t u = row.u0 + x0 * du, v = row.v0 + x0 * dv;
                    uint32_t* to = row.pixels + (out.x + x0);
                    if (per.clampEdges) {
                        if (smooth) run<true, true, Blend>(src, w, h, to, x1 - x0, u, v, du, dv, finish);
                        else run<false, true, Blend>(src, w, h, to, x1 - x0, u, v, du, dv, finish);
                    } else {
                        if (smooth) run<true, false, Blend>(src, w, h, to, x1 - x0, u, v, du, dv, finish);
                        else run<false, false, Blend>(src, w, h, to, x1 - x0, u, v, du, dv, finish);
                    }
                }
            }
        }
    };
    // A large picture is shared out in bands between helper threads (each band writes only its
    // rows), a few bands at a time.
    const int bandCount = (endRow - firstRow + kTile - 1) / kTile;
    parallelFor(bandCount, static_cast<int64_t>(endX - firstX) * (endRow - firstRow) >= kSharedArea ? 16 : 1, bands);
}

}  // namespace pixel_turn

// Writes every pixel of `out`: `in` turned `degrees` clockwise (y down) and scaled by `per`, its
// centre on the box's. `round`: only the disc inscribed in the picture is shown (the rest is left
// transparent). `finish` gets each mixed pixel before it is stored (a change of colour form, a
// tint, or none).
template <class Finish>
void turnPicture(const PixelPicture& in, double degrees, bool smooth, bool round, const PixelBox& out, Finish finish,
                 PixelScale per = {}) {
    pixel_turn::turn<false>(in, degrees, smooth, round, {out, 0, 0, out.w, out.h, {0, 0, out.w, out.h}}, finish, per);
}

// The same turn blended onto the pixels under the box (as SDL's software renderer blends a
// copy of straight colours: see blendOnto), within its part alone: each pixel gets what a turn of
// the whole box would give it, whatever part is drawn. Pixels the picture leaves clear stay as
// they are.
template <class Finish>
void turnPictureOnto(const PixelPicture& in, double degrees, bool smooth, bool round, const PlacedBox& out,
                     Finish finish, PixelScale per = {}) {
    pixel_turn::turn<true>(in, degrees, smooth, round, out, finish, per);
}

// Blends a picture of the box's size (rows of out.w, straight colours) onto the pixels under the
// box, within its part alone, as turnPictureOnto blends its turn.
inline void blendPictureOnto(const uint32_t* pixels, const PlacedBox& out) {
    const int firstRow = std::max(0, out.part.y0), endRow = std::min(out.h, out.part.y1);
    const int firstX = std::max(0, out.part.x0), endX = std::min(out.w, out.part.x1);
    if (firstRow >= endRow || firstX >= endX) return;
    constexpr int kBand = 32;
    parallelFor((endRow - firstRow + kBand - 1) / kBand,
                static_cast<int64_t>(endX - firstX) * (endRow - firstRow) >= 256 * 256 ? 16 : 1, [&](int first, int end) {
                    for (int y = firstRow + first * kBand; y < std::min(endRow, firstRow + end * kBand); ++y) {
                        const uint32_t* from = pixels + static_cast<ptrdiff_t>(y) * out.w;
                        auto* to = reinterpret_cast<uint32_t*>(out.onto.pixels + static_cast<ptrdiff_t>(out.y + y) * out.onto.pitch);
                        for (int x = firstX; x < endX; ++x)
                            if (from[x] != 0) to[out.x + x] = blendOnto(to[out.x + x], from[x]);
                    }
                });
}

}  // namespace engine
