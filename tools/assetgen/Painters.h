#pragma once
// Painters draw one picture kind of the manifest. Each runs once per size
// folder on a surface whose units are points of the picture (y down).
#include <cairo.h>

#include <map>
#include <string>

#include "tools/assetgen/Draw.h"
#include "tools/assetgen/Manifest.h"

namespace assetgen {

struct PaintJob {
    cairo_t* cr;
    const ManifestEntry& entry;
    double w, h;  // picture size in points

    std::string param(const std::string& key, const std::string& fallback = {}) const {
        return entry.param(key, fallback);
    }
    double number(const std::string& key, double fallback) const;
    int integer(const std::string& key, int fallback) const { return static_cast<int>(number(key, fallback)); }
};

using PaintFn = void (*)(const PaintJob&);

struct Painter {
    PaintFn paint = nullptr;
    double w = 100, h = 100;  // default size in points, when the entry gives no size=WxH
};

using PainterTable = std::map<std::string, Painter>;

// Every painter the manifest may name.
const PainterTable& painters();

void addGameplayPainters(PainterTable& table);
void addBallPainters(PainterTable& table);
void addUiPainters(PainterTable& table);
void addBackdropPainters(PainterTable& table);
void addPinataPainters(PainterTable& table);
void addEffectPainters(PainterTable& table);

// A stable number from a text, for patterns and colours that differ by item.
unsigned hashOf(const std::string& text);

}  // namespace assetgen
