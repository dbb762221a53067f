#pragma once
// Stretching a picture on the processor with the very filter of SDL's software renderer (its
// linear stretch on this processor), so that a part drawn so looks exactly as SDL draws it: each
// pixel mixes the four source pixels around its centre in 128ths, first down, then across, the
// source's edge pixels repeated beyond its edges. Large pictures share their rows with the helper
// threads.
#include <cstddef>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/ParallelFor.h"
#include "engine/render/PixelTurn.h"

namespace engine {

// 32-bit pixels in rows `pitch` bytes apart.
struct PixelRows {
    const uint8_t* pixels = nullptr;  // the top-left pixel
    int pitch = 0;
    int w = 0, h = 0;
};

namespace pixel_stretch {

constexpr int kOne = 128;  // the weights' whole

// For each of `to` pixels along a line of `from` source pixels (from >= 2): the first of the two
// source pixels it mixes and the second one's weight. Pixels whose centre lies before the first
// source pixel's take that pixel, those past the last but one's take the last.
inline void place(int from, int to, std::vector<int>& first, std::vector<int>& weight) {
    first.resize(static_cast<size_t>(to));
    weight.resize(static_cast<size_t>(to));
    const int step = static_cast<int>((static_cast<uint32_t>(from) << 16) / static_cast<uint32_t>(to));
    int at = (step + 1) / 2 - 65536 / 2;  // the first pixel's centre, 16.16
    for (int i = 0; i < to; ++i, at += step) {
        if (at < 0) {
            first[i] = 0;
            weight[i] = 0;
        } else if ((at >> 16) > from - 2) {
            first[i] = from - 2;
            weight[i] = kOne;
        } else {
            first[i] = at >> 16;
            weight[i] = at >> 9 & (kOne - 1);
        }
    }
}

// One pixel from the pixel pairs at `top` and `bottom` (each two pixels side by side).
inline uint32_t mix(const uint32_t* top, const uint32_t* bottom, int down, int across) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i t = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)), zero);
    const __m128i b = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom)), zero);
    // Down: each channel of the left and the right pixel, in 128ths.
    const __m128i v = _mm_add_epi16(_mm_mullo_epi16(t, _mm_set1_epi16(static_cast<short>(kOne - down))),
                                    _mm_mullo_epi16(b, _mm_set1_epi16(static_cast<short>(down))));
    // Across: left and right of each channel side by side, weighted and summed.
    const short l = static_cast<short>(kOne - across), r = static_cast<short>(across);
    __m128i sum = _mm_madd_epi16(_mm_unpacklo_epi16(v, _mm_srli_si128(v, 8)), _mm_set_epi16(r, l, r, l, r, l, r, l));
    sum = _mm_srli_epi32(sum, 14);
    sum = _mm_packs_epi32(sum, sum);
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
#else
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        auto channel = [shift](uint32_t p) { return static_cast<int>(p >> shift & 255); };
        const int left = channel(top[0]) * (kOne - down) + channel(bottom[0]) * down;
        const int right = channel(top[1]) * (kOne - down) + channel(bottom[1]) * down;
        out |= static_cast<uint32_t>((left * (kOne - across) + right * across) >> 14) << shift;
    }
    return out;
#endif
}

}  // namespace pixel_stretch

// Writes every pixel of `out`: `in` (at least 2 x 2 pixels) stretched to its size.
inline void stretchPicture(const PixelRows& in, const PixelBox& out) {
    std::vector<int> column, across, row, down;
    pixel_stretch::place(in.w, out.w, column, across);
    pixel_stretch::place(in.h, out.h, row, down);
    auto rows = [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            // Below the last but one row both rows are the last (SDL's edge).
            const bool last = down[y] == pixel_stretch::kOne;
            const int topRow = last ? in.h - 1 : row[y];
            const int weight = last ? 0 : down[y];
            const auto* top = reinterpret_cast<const uint32_t*>(in.pixels + static_cast<ptrdiff_t>(topRow) * in.pitch);
            const auto* bottom = last ? top : reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(top) + in.pitch);
            auto* to = reinterpret_cast<uint32_t*>(out.pixels + static_cast<ptrdiff_t>(y) * out.pitch);
            for (int x = 0; x < out.w; ++x) to[x] = pixel_stretch::mix(top + column[x], bottom + column[x], weight, across[x]);
        }
    };
    // A few rows at a time, so that a helper thread the system keeps waiting holds up little.
    constexpr int64_t kSharedArea = 256 * 256;
    parallelFor(out.h, static_cast<int64_t>(out.w) * out.h >= kSharedArea ? 16 : 1, rows);
}

}  // namespace engine
