#pragma once
// Whether a picture shows something: a blank frame (one flat colour, an empty grey splash) does
// not. Read from a grid of samples 16 pixels apart.
#include <algorithm>
#include <cstdint>
#include <map>

#include "engine/render/Image.h"

namespace picture_content {

struct Samples {
    size_t colours = 0;          // distinct colours among the samples
    double commonestShare = 1;   // share of the samples in the commonest colour
};

inline Samples sample(const engine::Image& image) {
    std::map<uint32_t, int> counts;
    int total = 0;
    for (int y = 0; y < image.getHeight(); y += 16)
        for (int x = 0; x < image.getWidth(); x += 16) {
            const engine::Color4B c = image.getPixel(x, y);
            ++counts[static_cast<uint32_t>(c.r) << 16 | c.g << 8 | c.b];
            ++total;
        }
    Samples s;
    s.colours = counts.size();
    int commonest = 0;
    for (const auto& entry : counts) commonest = std::max(commonest, entry.second);
    if (total > 0) s.commonestShare = static_cast<double>(commonest) / total;
    return s;
}

// More than four colours, and none covering more than 98 % of the picture.
inline bool showsSomething(const engine::Image& image) {
    const Samples s = sample(image);
    return s.colours > 4 && s.commonestShare <= 0.98;
}

}  // namespace picture_content
