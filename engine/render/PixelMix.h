#pragma once
// Filtering between the four pixels around a point: 32-bit pixels, each of their four bytes
// mixed alike (whatever the channel order), two bytes at a time. Undoing colours multiplied by
// their alpha (what a render target blended onto its clear holds), and blending onto a frame.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

// p00 the pixel at the point's top-left, p10 right of it, p01 below it, p11 diagonal; fx and fy
// the point's place between them in 256ths. Each byte is (the sum of its four weighted values) / 256,
// rounded down: the four bytes are spread over the 16-bit lanes of a 64-bit number, where a sum
// (at most 255 * 256) never carries into the next lane.
inline uint32_t mixPixels(uint32_t p00, uint32_t p10, uint32_t p01, uint32_t p11, uint32_t fx, uint32_t fy) {
    const uint64_t w00 = (256 - fx) * (256 - fy) >> 8, w10 = fx * (256 - fy) >> 8, w01 = (256 - fx) * fy >> 8;
    const uint64_t w11 = 256 - w00 - w10 - w01;
    auto spread = [](uint32_t p) { return (p & 0x00FF00FFull) | (uint64_t{p & 0xFF00FF00u} << 24); };
    const uint64_t sum = (spread(p00) * w00 + spread(p10) * w10 + spread(p01) * w01 + spread(p11) * w11) >> 8 &
                         0x00FF00FF00FF00FFull;
    return static_cast<uint32_t>(sum) | static_cast<uint32_t>(sum >> 24);
}

// A colour divided by an alpha, rounded, at most 255: by alpha, then colour (a table of 64 KB, made
// on first use, in place of three divisions a pixel).
inline const uint8_t* unpremultiplied() {
    static const std::vector<uint8_t> table = [] {
        std::vector<uint8_t> t(256 * 256);
        for (uint32_t a = 1; a < 256; ++a)
            for (uint32_t c = 0; c < 256; ++c) t[a * 256 + c] = static_cast<uint8_t>(std::min(255u, (c * 255 + a / 2) / a));
        return t;
    }();
    return table.data();
}

// The pixel with its colours divided by its alpha (at bit `alphaShift`); opaque and clear ones as
// they are.
inline uint32_t unpremultiply(uint32_t p, int alphaShift) {
    const uint32_t a = p >> alphaShift & 255;
    if (a == 255 || a == 0) return p;
    const uint8_t* byAlpha = unpremultiplied() + a * 256;
    uint32_t out = a << alphaShift;
    for (int shift = 0; shift < 32; shift += 8)
        if (shift != alphaShift) out |= uint32_t{byAlpha[p >> shift & 255]} << shift;
    return out;
}

// A pixel of straight colours (ARGB, alpha at bit 24) blended onto another as SDL's software
// renderer blends a copy onto its target: each colour (s * a >> 8) + (d * (255 - a) >> 8), the alpha
// (a * 255 >> 8) + (dA * (255 - a) >> 8), an opaque pixel taken as it is and a clear one leaving
// the pixel under it.
inline uint32_t blendOnto(uint32_t under, uint32_t over) {
    const uint32_t a = over >> 24;
    if (a == 255) return over;
    if (a == 0) return under;
    constexpr uint32_t kEven = 0x00FF00FFu;
    const uint32_t rest = 255 - a;
    const uint32_t even = ((over & kEven) * a >> 8 & kEven) + ((under & kEven) * rest >> 8 & kEven);
    const uint32_t green = ((over >> 8 & 255) * a >> 8) + ((under >> 8 & 255) * rest >> 8);
    const uint32_t alpha = (a * 255 >> 8) + ((under >> 24) * rest >> 8);
    return alpha << 24 | green << 8 | even;
}

}  // namespace engine
