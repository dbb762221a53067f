#pragma once
// Turning a picture on the processor: each pixel of a box shows the point of the picture that the
// turn about their common centre brings there, filtered between the four nearest pixels (smooth)
// or taken from the nearest one (quick). What lies beyond the picture is transparent, so its
// border pixels blend into nothing as a filtered copy's do.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/render/PixelMix.h"

namespace engine {

struct PixelPicture {
    const uint32_t* pixels = nullptr;  // rows of `w`, from the top
    int w = 0, h = 0;
};

struct PixelBox {
    uint8_t* pixels = nullptr;  // the box's top-left pixel
    int pitch = 0;              // bytes from one row to the next
    int w = 0, h = 0;
};

// Writes every pixel of `out`: `in` turned `degrees` clockwise (y down), its centre on the box's.
// `round`: only the disc inscribed in the box is shown (the rest is left transparent).
// `finish` gets each mixed pixel before it is stored (a change of colour form, or none).
template <class Finish>
void turnPicture(const PixelPicture& in, double degrees, bool smooth, bool round, const PixelBox& out, Finish finish) {
    const int w = in.w, h = in.h;
    const uint32_t* src = in.pixels;
    const double radians = degrees * 3.14159265358979323846 / 180.0;
    const double cs = std::cos(radians), sn = std::sin(radians);
    // In 16.16 fixed point: the picture's point for a pixel's centre, and its step along a row.
    constexpr double kOne = 65536.0;
    constexpr int64_t kPixel = 65536;
    const int32_t du = static_cast<int32_t>(std::lround(cs * kOne)), dv = static_cast<int32_t>(std::lround(-sn * kOne));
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
    const double cx = out.w / 2.0, cy = out.h / 2.0, radius = std::min(cx, cy) - 0.5;
    for (int y = 0; y < out.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(out.pixels + static_cast<ptrdiff_t>(y) * out.pitch);
        const double dy = y + 0.5 - cy, dx = 0.5 - cx;
        const int32_t u0 = static_cast<int32_t>(std::lround((cs * dx + sn * dy + w / 2.0 - 0.5) * kOne));
        const int32_t v0 = static_cast<int32_t>(std::lround((-sn * dx + cs * dy + h / 2.0 - 0.5) * kOne));
        // Beyond a pixel outside the picture nothing shows (smooth: the border pixels' filter
        // reaches one pixel out; quick: the nearest pixel is the one half a pixel on).
        int x0 = 0, x1 = out.w;
        const int64_t low = smooth ? -kPixel : -kPixel / 2;
        span(u0, du, low, w * kPixel - (smooth ? 0 : kPixel / 2), x0, x1);
        span(v0, dv, low, h * kPixel - (smooth ? 0 : kPixel / 2), x0, x1);
        if (round) {
            if (std::fabs(dy) > radius) {
                x1 = x0;
            } else {
                const double half = std::sqrt(radius * radius - dy * dy);
                x0 = std::max(x0, static_cast<int>(std::floor(cx - half)));
                x1 = std::min(x1, static_cast<int>(std::ceil(cx + half)));
            }
        }
        if (x0 >= x1) {
            std::memset(row, 0, static_cast<size_t>(out.w) * 4);
            continue;
        }
        std::memset(row, 0, static_cast<size_t>(x0) * 4);
        std::memset(row + x1, 0, static_cast<size_t>(out.w - x1) * 4);
        if (du == kPixel && dv == 0 && ((u0 | v0) & 0xFFFF) == 0) {
            // Unturned, on whole pixels: each pixel is the picture's own.
            const int sx = (u0 >> 16) + x0, sy = v0 >> 16;
            for (int x = x0; x < x1; ++x) row[x] = finish(at(sx + x - x0, sy));
            continue;
        }
        int32_t u = u0 + x0 * du, v = v0 + x0 * dv;
        for (int x = x0; x < x1; ++x, u += du, v += dv) {
            const int ix = u >> 16, iy = v >> 16;  // floor, also left of and above the picture
            uint32_t mixed;
            if (!smooth) {
                mixed = at(ix + (u & 0x8000 ? 1 : 0), iy + (v & 0x8000 ? 1 : 0));
            } else {
                const uint32_t fx = static_cast<uint32_t>(u >> 8 & 255), fy = static_cast<uint32_t>(v >> 8 & 255);
                if (ix >= 0 && iy >= 0 && ix < w - 1 && iy < h - 1) {
                    const uint32_t* p = src + iy * w + ix;
                    if ((p[0] | p[1] | p[w] | p[w + 1]) == 0) {  // clear all round (premultiplied or not)
                        row[x] = 0;
                        continue;
                    }
                    mixed = mixPixels(p[0], p[1], p[w], p[w + 1], fx, fy);
                } else {
                    mixed = mixPixels(at(ix, iy), at(ix + 1, iy), at(ix, iy + 1), at(ix + 1, iy + 1), fx, fy);
                }
            }
            row[x] = finish(mixed);
        }
    }
}

}  // namespace engine
