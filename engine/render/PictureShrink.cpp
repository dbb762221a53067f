/*
 * Averages pixels in two passes over precomputed weights. For each target row, the source rows it
 * covers are summed into one row of floats at full source width; that row is then reduced across
 * to the target width. Colours travel multiplied by their opacity and are divided by the averaged
 * opacity at the end. Only one source row and one row of sums are held at a time.
 */
#include "engine/render/PictureShrink.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

namespace {

// The source pixels each target pixel of one axis covers, with the share of it each one has.
struct Coverage {
    std::vector<int> first, count;  // per target pixel
    std::vector<float> weights;     // per target pixel, `count` of them from its offset
    std::vector<int> offset;

    // Shrinking 5 to 2 gives a ratio of 2.5: target 0 starts at source 0 with weights 0.4, 0.4,
    // 0.2, and target 1 starts at source 2 with 0.2, 0.4, 0.4. Each set adds up to 1 apart from
    // rounding, so brightness is kept. Both sides must be above 0.
    Coverage(int source, int target) : first(target), count(target), offset(target) {
        const double ratio = static_cast<double>(source) / target;
        for (int i = 0; i < target; ++i) {
            // The limit to source keeps a rounding error in the last product from reaching past
            // the final pixel.
            const double from = i * ratio, to = std::min<double>(source, (i + 1) * ratio);
            first[i] = static_cast<int>(from);
            offset[i] = static_cast<int>(weights.size());
            const int end = std::min(source, static_cast<int>(std::ceil(to)));
            for (int j = first[i]; j < end; ++j)
                weights.push_back(static_cast<float>((std::min<double>(j + 1, to) - std::max<double>(j, from)) / ratio));
            count[i] = end - first[i];
        }
    }
};

// Rounds to the nearest; clamping first means the largest value is 255.5, which still truncates to
// 255.
uint32_t toByte(float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

}  // namespace

SDL_Surface* shrinkPicture(SDL_Surface* source, int w, int h) {
    if (!source || w <= 0 || h <= 0 || w > source->w || h > source->h) return nullptr;
    SDL_Surface* from = source;
    // When the format already fits, from is the caller's own surface, so only a converted copy is
    // freed at the end.
    if (source->format->format != renderPixelFormat()) from = SDL_ConvertSurfaceFormat(source, renderPixelFormat(), 0);
    if (!from) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, renderPixelFormat());
    if (out) {
        const Coverage across(from->w, w), down(from->h, h);
        const size_t floats = static_cast<size_t>(from->w) * 4;
        // A source row as opacity and opacity-weighted colour (a row at the edge of two target rows
        // is read once for both), and one target row's sums of the source rows it covers.
        std::vector<float> line(floats), sums(floats);
        // No row has the number -1, so the first one is always read. Rows come in rising order, so
        // remembering the latest is enough: in 5 to 2, row 2 closes the first target row and opens
        // the second.
        int lineRow = -1;
        for (int y = 0; y < h; ++y) {
            std::fill(sums.begin(), sums.end(), 0.0f);
            for (int k = 0; k < down.count[y]; ++k) {
                const int row = down.first[y] + k;
                if (row != lineRow) {
                    lineRow = row;
                    const auto* px = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(from->pixels) +
                                                                       static_cast<size_t>(row) * from->pitch);
                    for (int x = 0; x < from->w; ++x) {
                        const uint32_t p = px[x];
                        const float a = static_cast<float>(p >> 24);
                        float* v = &line[static_cast<size_t>(x) * 4];
                        v[0] = a;
                        v[1] = a * static_cast<float>((p >> 16) & 0xff);
                        v[2] = a * static_cast<float>((p >> 8) & 0xff);
                        v[3] = a * static_cast<float>(p & 0xff);
                    }
                }
                const float share = down.weights[down.offset[y] + k];
                // The two buffers never overlap, and __restrict says so, which lets the compiler
                // add several floats at once.
                float* __restrict into = sums.data();
                const float* __restrict add = line.data();
                for (size_t i = 0; i < floats; ++i) into[i] += share * add[i];
            }
            auto* target = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + static_cast<size_t>(y) * out->pitch);
            for (int x = 0; x < w; ++x) {
                float a = 0, r = 0, g = 0, b = 0;
                for (int k = 0; k < across.count[x]; ++k) {
                    const float share = across.weights[across.offset[x] + k];
                    const float* v = &sums[static_cast<size_t>(across.first[x] + k) * 4];
                    a += v[0] * share;
                    r += v[1] * share;
                    g += v[2] * share;
                    b += v[3] * share;
                }
                const uint32_t alpha = toByte(a);
                // Opacity below 0.5 rounds to a fully clear pixel. Leaving here also keeps the
                // division below away from zero.
                if (alpha == 0) {
                    target[x] = 0;
                    continue;
                }
                // Divides by the unrounded opacity. Opaque white and clear black in equal shares
                // give a = 127.5 and r = 32512.5, so red returns to 255 with alpha 128: half
                // clear, but not grey.
                const float unweigh = 1.0f / a;
                target[x] = (alpha << 24) | (toByte(r * unweigh) << 16) | (toByte(g * unweigh) << 8) | toByte(b * unweigh);
            }
        }
    }
    if (from != source) SDL_FreeSurface(from);
    return out;
}

}  // namespace engine
