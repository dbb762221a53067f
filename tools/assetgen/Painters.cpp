/*
 * Builds the shared table of painters once, on first use, and gives painters two helpers: number
 * parameters with a fallback, and a text hash that is the same on every run.
 */
#include "tools/assetgen/Painters.h"

#include <cstdlib>

namespace assetgen {

double PaintJob::number(const std::string& key, double fallback) const {
    std::string v = entry.param(key);
    if (v.empty()) return fallback;
    char* end = nullptr;
    double d = std::strtod(v.c_str(), &end);
    // Leftover characters reject the whole value: "12px" gives the fallback, not 12.
    return end && *end == '\0' ? d : fallback;
}

const PainterTable& painters() {
    static const PainterTable table = [] {
        PainterTable t;
        addGameplayPainters(t);
        addBallPainters(t);
        addUiPainters(t);
        addBackdropPainters(t);
        addPinataPainters(t);
        addEffectPainters(t);
        return t;
    }();
    return table;
}

unsigned hashOf(const std::string& text) {
    unsigned h = 2166136261u;  // FNV-1a
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

}  // namespace assetgen
