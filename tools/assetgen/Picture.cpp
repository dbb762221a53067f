/*
 * Turns one manifest entry into a PNG for each size class, all from the same painter drawing in
 * points. renderPicture first runs pictureSize, which also proves that the painter exists, then
 * paints and writes one class after another and stops at the first failure.
 */
#include "tools/assetgen/Picture.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>

#include "tools/assetgen/Output.h"
#include "tools/assetgen/Painters.h"

namespace assetgen {

bool pictureSize(const ManifestEntry& entry, double& w, double& h, std::string& error) {
    auto it = painters().find(entry.kind);
    if (it == painters().end()) {
        error = "unknown painter '" + entry.kind + "'";
        return false;
    }
    w = it->second.w;
    h = it->second.h;
    std::string size = entry.param("size");
    if (!size.empty() &&
        (std::sscanf(size.c_str(), "%lfx%lf", &w, &h) != 2 || w <= 0 || h <= 0 || w > 4000 || h > 4000)) {
        error = "bad size '" + size + "'";
        return false;
    }
    return true;
}

bool renderPicture(const ManifestEntry& entry, const std::string& root, std::string& error) {
    double w = 0, h = 0;
    if (!pictureSize(entry, w, h, error)) return false;
    const Painter& painter = painters().at(entry.kind);
    for (const SizeClass& sc : kSizeClasses) {
        int pw = std::max(1, static_cast<int>(std::lround(w * sc.pixelsPerPoint)));
        int ph = std::max(1, static_cast<int>(std::lround(h * sc.pixelsPerPoint)));
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
        cairo_t* cr = cairo_create(surface);
        // Dividing the rounded pixel size by w and h keeps the drawing flush with the edges: 10.3
        // points at 2 pixels per point round to 21 pixels, so the scale is 21 / 10.3, not 2.
        cairo_scale(cr, pw / w, ph / h);
        painter.paint(PaintJob{cr, entry, w, h});
        // Cairo keeps the first error in the context, so one check covers all the drawing.
        bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
        cairo_destroy(cr);
        if (ok)
            ok = writePng(surface, root + "/" + sc.folder + "/" + entry.path, error);
        else
            error = "drawing failed";
        cairo_surface_destroy(surface);
        if (!ok) return false;
    }
    return true;
}

}  // namespace assetgen
