#include "desktop/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace desktop {

void FrameStats::record(int64_t updateMicros, int64_t drawMicros) {
    update_.push_back(std::max<int64_t>(0, updateMicros));
    draw_.push_back(std::max<int64_t>(0, drawMicros));
}

int64_t FrameStats::percentile(std::vector<int64_t> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const double rank = std::ceil(q * static_cast<double>(values.size()));
    const size_t index = static_cast<size_t>(std::max(1.0, std::min(rank, static_cast<double>(values.size())))) - 1;
    return values[index];
}

FrameStats::Summary FrameStats::summarise(const std::vector<int64_t>& values) {
    if (values.empty()) return {};
    const auto max = std::max_element(values.begin(), values.end());
    return {percentile(values, 0.5), percentile(values, 0.99), *max, static_cast<size_t>(max - values.begin())};
}

std::string FrameStats::report() const {
    const Summary u = update(), d = draw();
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "frame stats: %zu frames\n  update us: median %lld, p99 %lld, max %lld (frame %zu)\n"
                  "  draw us: median %lld, p99 %lld, max %lld (frame %zu)\n",
                  frames(), static_cast<long long>(u.median), static_cast<long long>(u.p99),
                  static_cast<long long>(u.max), u.maxFrame, static_cast<long long>(d.median),
                  static_cast<long long>(d.p99), static_cast<long long>(d.max), d.maxFrame);
    return buf;
}

}  // namespace desktop
