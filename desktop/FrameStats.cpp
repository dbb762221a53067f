/*
 * Keeps one entry per recorded frame in five parallel vectors and works out its figures from them
 * on request. Entries are added only through record(), so an index means the same frame in all
 * five; slice() fills its copy the same way. report() then formats the summaries and the slowest
 * frames as text.
 */
#include "desktop/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace desktop {

void FrameStats::record(int64_t inputMicros, int64_t updateMicros, int64_t drawMicros, int64_t clearMicros) {
    clear_.push_back(std::max<int64_t>(0, clearMicros));
    input_.push_back(std::max<int64_t>(0, inputMicros));
    update_.push_back(std::max<int64_t>(0, updateMicros));
    draw_.push_back(std::max<int64_t>(0, drawMicros));
    // The clear time stays out of the sum: it is a yardstick, not part of the frame.
    frame_.push_back(input_.back() + update_.back() + draw_.back());
}

// Takes its own copy to sort, so the caller's vector stays in frame order.
int64_t FrameStats::percentile(std::vector<int64_t> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const double rank = std::ceil(q * static_cast<double>(values.size()));
    // Ranks count from 1, hence the final - 1: of 10 values, q 0.5 gives rank 5, index 4, and q
    // 0.99 gives rank 10, index 9. The clamp keeps the index within the vector.
    const size_t index = static_cast<size_t>(std::max(1.0, std::min(rank, static_cast<double>(values.size())))) - 1;
    return values[index];
}

FrameStats::Summary FrameStats::summarise(const std::vector<int64_t>& values) {
    if (values.empty()) return {};
    const auto max = std::max_element(values.begin(), values.end());
    return {percentile(values, 0.5), percentile(values, 0.99), *max, static_cast<size_t>(max - values.begin())};
}

FrameStats FrameStats::slice(size_t first, size_t count) const {
    FrameStats part;
    // Clamps before adding: with 10 frames, slice(8, 5) ends at 10, and a first past the last
    // frame makes end equal first, which gives an empty part.
    const size_t end = first + std::min(count, frames() - std::min(first, frames()));
    for (size_t i = first; i < end; ++i) part.record(input_[i], update_[i], draw_[i], clear_[i]);
    return part;
}

double FrameStats::drawInClears() const {
    const int64_t clears = clear().median;
    return clears > 0 ? static_cast<double>(draw().median) / static_cast<double>(clears) : 0.0;
}

std::vector<size_t> FrameStats::slowestFrames(size_t n) const {
    std::vector<size_t> order(frame_.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    n = std::min(n, order.size());
    // Only the first n places need sorting. Comparing indices on equal times settles ties, which
    // partial_sort alone would leave in no particular order.
    std::partial_sort(order.begin(), order.begin() + static_cast<long>(n), order.end(),
                      [this](size_t a, size_t b) { return frame_[a] > frame_[b] || (frame_[a] == frame_[b] && a < b); });
    order.resize(n);
    return order;
}

std::string FrameStats::report() const {
    std::string out = "frame stats: " + std::to_string(frames()) + " frames\n";
    const std::pair<const char*, Summary> parts[] = {
        {"input", input()}, {"update", update()}, {"draw", draw()}, {"frame", frame()}, {"clear", clear()}};
    for (const auto& [name, s] : parts) {
        char line[160];
        std::snprintf(line, sizeof line, "  %s us: median %lld, p99 %lld, max %lld (frame %zu)\n", name,
                      static_cast<long long>(s.median), static_cast<long long>(s.p99), static_cast<long long>(s.max),
                      s.maxFrame);
        out += line;
    }
    char line[64];
    std::snprintf(line, sizeof line, "  draw in clears: %.1f\n", drawInClears());
    out += line;
    out += "  (draw: recording the frame, comparing it with the last one and redrawing what changed;\n"
           "   clear: a clear of a whole frame of the same size, measured now and then)\n";
    out += "  slowest frames:";
    const char* separator = " ";
    for (size_t f : slowestFrames(5)) {
        out += separator + std::to_string(f) + " " + std::to_string(frame_[f]) + " us";
        separator = ", ";
    }
    return out + "\n";
}

}  // namespace desktop
