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

// Where each row of a picture has pixels that are not clear (0): runs of them, left to right (two
// close together taken as one). A turn blended onto what lies under it passes over what the
// picture leaves clear.
struct ShownRuns {
    std::vector<int> firstRun;  // of each row, and one past the last row's: its runs' index in `runs`
    std::vector<int> runs;      // each run's first x and the x past its last, two numbers a run
};

// The runs of a picture's rows; those less than `gap` clear pixels apart are one.
inline ShownRuns shownRuns(const uint32_t* pixels, int w, int h, int gap = 4) {
    ShownRuns shown;
    shown.firstRun.reserve(static_cast<size_t>(h) + 1);
    for (int y = 0; y < h; ++y) {
        shown.firstRun.push_back(static_cast<int>(shown.runs.size() / 2));
        const uint32_t* row = pixels + static_cast<ptrdiff_t>(y) * w;
        for (int x = 0; x < w;) {
            if (row[x] == 0) {
                ++x;
                continue;
            }
            const int first = x;
            while (x < w && row[x] != 0) ++x;
            if (!shown.runs.empty() && shown.firstRun.back() * 2 < static_cast<int>(shown.runs.size()) &&
                first - shown.runs.back() < gap)
                shown.runs.back() = x;
            else
                shown.runs.insert(shown.runs.end(), {first, x});
        }
    }
    shown.firstRun.push_back(static_cast<int>(shown.runs.size() / 2));
    return shown;
}

struct PixelPicture {
    const uint32_t* pixels = nullptr;  // rows of `w`, from the top
    int w = 0, h = 0;
    const ShownRuns* shown = nullptr;  // or null: every pixel is looked at
};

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

// Narrows [x0, x1) to the x of a row where start + x * step lies in [low, high).
inline void narrowTo(int64_t start, int64_t step, int64_t low, int64_t high, int& x0, int& x1) {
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
    if (!Smooth) {
        for (int i = 0; i < count; ++i, u += du, v += dv)
            put<Blend>(out[i], at((u >> 16) + (u >> 15 & 1), (v >> 16) + (v >> 15 & 1)), finish);
        return;
    }
    // Near the picture's edges a pixel's four may lie beyond it; between them (from `inside` to
    // `beyond`) all four lie within.
    int inside = 0, beyond = count;
    constexpr int64_t kPixel = 65536;
    narrowTo(u, du, 0, (w - 1) * kPixel, inside, beyond);
    narrowTo(v, dv, 0, (h - 1) * kPixel, inside, beyond);
    inside = std::min(inside, count);
    beyond = std::max(inside, std::min(beyond, count));
    auto edge = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            const int32_t pu = u + i * du, pv = v + i * dv;
            const int ix = pu >> 16, iy = pv >> 16;  // floor, also left of and above the picture
            const uint32_t fx = static_cast<uint32_t>(pu >> 8 & 255), fy = static_cast<uint32_t>(pv >> 8 & 255);
            put<Blend>(out[i], mixPixels(at(ix, iy), at(ix + 1, iy), at(ix, iy + 1), at(ix + 1, iy + 1), fx, fy), finish);
        }
    };
    edge(0, inside);
    int32_t pu = u + inside * du, pv = v + inside * dv;
    for (int i = inside; i < beyond; ++i, pu += du, pv += dv) {
        const uint32_t* p = src + (pv >> 16) * w + (pu >> 16);
        const uint32_t p00 = p[0], p10 = p[1], p01 = p[w], p11 = p[w + 1];
        if ((p00 | p10 | p01 | p11) == 0) {  // clear all round (premultiplied or not): nothing to mix
            if (!Blend) out[i] = 0;
        } else if (p00 == p10 && p00 == p01 && p00 == p11) {  // one colour all round: the mix is that colour
            put<Blend>(out[i], p00, finish);
        } else {
            put<Blend>(out[i], mixPixels(p00, p10, p01, p11, static_cast<uint32_t>(pu >> 8 & 255),
                                         static_cast<uint32_t>(pv >> 8 & 255)), finish);
        }
    }
    edge(beyond, count);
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
    // Or null: for each row of the box, a span of its pixels [first, end) (box pixels) that need not
    // be drawn, something opaque being drawn over them later; two numbers a row.
    const int* hidden = nullptr;
    // The row's pixels from x0 to x1 that are to be drawn, as at most two runs [runs[0], runs[1]),
    // [runs[2], runs[3]); how many.
    int shownRuns(int y, int x0, int x1, int* runs) const {
        const int h0 = hidden ? std::max(x0, hidden[2 * y]) : x1, h1 = hidden ? std::min(x1, hidden[2 * y + 1]) : x1;
        int n = 0;
        const auto add = [&](int from, int to) {
            if (from >= to) return;
            runs[2 * n] = from;
            runs[2 * n + 1] = to;
            ++n;
        };
        if (h0 >= h1) {
            add(x0, x1);
        } else {
            add(x0, h0);
            add(h1, x1);
        }
        return n;
    }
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
    // A stretch of a row: the pixels' loop of this kind of turn, out of line (so that `finish` is
    // inlined in it).
    void (*const runOf)(const uint32_t*, int, int, uint32_t*, int, int32_t, int32_t, int32_t, int32_t, Finish) =
        per.clampEdges ? (smooth ? run<true, true, Blend, Finish> : run<false, true, Blend, Finish>)
                       : (smooth ? run<true, false, Blend, Finish> : run<false, false, Blend, Finish>);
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
                narrowTo(row.u0, du, low, w * kPixel - (smooth ? 0 : kPixel / 2), row.x0, row.x1);
                narrowTo(row.v0, dv, low, h * kPixel - (smooth ? 0 : kPixel / 2), row.x0, row.x1);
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
                    int shown[4];
                    for (int i = 0, n = out.shownRuns(y, row.x0, row.x1, shown); i < n; ++i)
                        for (int x = shown[2 * i]; x < shown[2 * i + 1]; ++x)
                            put<Blend>(row.pixels[out.x + x], at(sx + x, sy), finish);
                    row.x1 = row.x0;
                }
            }
            for (int tile = firstX; tile < endX; tile += kTile) {
                for (int r = 0; r < count; ++r) {
                    const Row& row = rows[r];
                    int shownParts[4];
                    const int parts =
                        out.shownRuns(band + r, std::max(row.x0, tile), std::min(row.x1, tile + kTile), shownParts);
                    for (int part = 0; part < parts; ++part) {
                        const int x0 = shownParts[2 * part], x1 = shownParts[2 * part + 1];
                        const int32_t u = row.u0 + x0 * du, v = row.v0 + x0 * dv;
                        uint32_t* to = row.pixels + (out.x + x0);
                        const auto stretch = [&](int from, int end) {
                            runOf(src, w, h, to + (from - x0), end - from, u + (from - x0) * du, v + (from - x0) * dv, du,
                                  dv, finish);
                        };
                        if (!Blend || !in.shown) {
                            stretch(x0, x1);
                            continue;
                        }
                        // Only where a pixel's four neighbours in the picture are not all clear: the
                        // rows the stretch reaches, and the runs across them where the picture shows
                        // (from the first to the last when no row has more than one).
                        const ShownRuns& shown = *in.shown;
                        const int32_t va = v, vb = row.v0 + (x1 - 1) * dv;
                        const int top = std::max(0, (std::min(va, vb) >> 16) - 1);
                        const int bottom = std::min(h - 1, (std::max(va, vb) >> 16) + 1);
                        int first = w, last = 0;
                        bool several = false;
                        for (int y = top; y <= bottom; ++y) {
                            const int r0 = shown.firstRun[y], r1 = shown.firstRun[y + 1];
                            if (r0 == r1) continue;
                            first = std::min(first, shown.runs[2 * r0]);
                            last = std::max(last, shown.runs[2 * r1 - 1]);
                            several = several || r1 - r0 > 1;
                        }
                        if (first >= last) continue;
                        constexpr int kRuns = 32;
                        int runs[2 * kRuns];
                        runs[0] = first;
                        runs[1] = last;
                        int found = 1;
                        if (several) {
                            const int32_t ua = u, ub = row.u0 + (x1 - 1) * du;
                            const int reachLeft = (std::min(ua, ub) >> 16) - 1, reachRight = (std::max(ua, ub) >> 16) + 2;
                            found = 0;
                            for (int y = top; y <= bottom && found <= kRuns; ++y) {
                                for (int i = shown.firstRun[y]; i < shown.firstRun[y + 1]; ++i) {
                                    const int a = shown.runs[2 * i], b = shown.runs[2 * i + 1];
                                    const bool endless = per.clampEdges && (a == 0 || b == w);
                                    if (!endless && (b <= reachLeft || a >= reachRight)) continue;
                                    if (found == kRuns) {  // too many: as one run from the first to the last
                                        found = kRuns + 1;
                                        break;
                                    }
                                    // In order of their first x.
                                    int k = found++;
                                    for (; k > 0 && runs[2 * (k - 1)] > a; --k) {
                                        runs[2 * k] = runs[2 * (k - 1)];
                                        runs[2 * k + 1] = runs[2 * (k - 1) + 1];
                                    }
                                    runs[2 * k] = a;
                                    runs[2 * k + 1] = b;
                                }
                            }
                            if (found > kRuns) {
                                found = 1;
                                runs[0] = first;
                                runs[1] = last;
                            }
                        }
                        // A pixel mixes its point's pixel and the next one across: runs a pixel apart
                        // reach the same pixels and are one. Clamped, a run at the picture's edge goes
                        // on beyond it.
                        constexpr int64_t kFar = int64_t{1} << 40;
                        for (int i = 0; i < found;) {
                            const int a = runs[2 * i];
                            int b = runs[2 * i + 1];
                            for (++i; i < found && runs[2 * i] - 1 <= b; ++i) b = std::max(b, runs[2 * i + 1]);
                            int from = x0, end = x1;
                            narrowTo(row.u0, du, per.clampEdges && a == 0 ? -kFar : (a - 1) * kPixel,
                                     per.clampEdges && b == w ? kFar : b * kPixel, from, end);
                            if (from < end) stretch(from, end);
                        }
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
                        int shown[4];
                        for (int i = 0, n = out.shownRuns(y, firstX, endX, shown); i < n; ++i)
                            for (int x = shown[2 * i]; x < shown[2 * i + 1]; ++x)
                                if (from[x] != 0) to[out.x + x] = blendOnto(to[out.x + x], from[x]);
                    }
                });
}

}  // namespace engine
