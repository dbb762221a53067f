/*
 * Paints a path with the look of a theme. fillMaterial lays down a vertical gradient, a pattern
 * picked by the theme's name and a highlight, all clipped to the path, and then strokes the
 * outline unclipped. The pattern helpers work on the bounding box alone and draw past its edges,
 * so they count on that clip. Sizes follow the box's shorter side, with lower limits for small
 * shapes.
 */
#include "tools/assetgen/Material.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// Slanted bands as wide as the gaps between them. Each top edge is shifted right by the box
// height, which gives 45 degrees, so the loop starts well left of the box to cover its upper left
// corner. In a 100 by 20 box x starts 120 before the left edge.
void diagonalStripes(cairo_t* cr, Box b, double width, Rgb c) {
    setColor(cr, c);
    double span = (b.x1 - b.x0) + (b.y1 - b.y0);
    for (double x = b.x0 - span; x < b.x1 + span; x += 2 * width) {
        cairo_move_to(cr, x, b.y1);
        cairo_line_to(cr, x + width, b.y1);
        cairo_line_to(cr, x + width + (b.y1 - b.y0), b.y0);
        cairo_line_to(cr, x + (b.y1 - b.y0), b.y0);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
}

// Bands across the longer side of the box.
void bands(cairo_t* cr, Box b, double period, double width, Rgb c) {
    setColor(cr, c);
    bool tall = (b.y1 - b.y0) > (b.x1 - b.x0);
    double from = tall ? b.y0 : b.x0, to = tall ? b.y1 : b.x1;
    // The first band is centred half a period in. For a side of 100 and a period of 44 the centres
    // are 22 and 66.
    for (double t = from + period / 2; t < to; t += period) {
        if (tall)
            cairo_rectangle(cr, b.x0, t - width / 2, b.x1 - b.x0, width);
        else
            cairo_rectangle(cr, t - width / 2, b.y0, width, b.y1 - b.y0);
    }
    cairo_fill(cr);
}

void dots(cairo_t* cr, Box b, double step, double r, Rgb c) {
    setColor(cr, c);
    int row = 0;
    // Odd rows are shifted by half a step, and both loops run up to a step past the box so that
    // its far edges get their cut-off dots.
    for (double y = b.y0 + step / 2; y < b.y1 + step; y += step, ++row)
        for (double x = b.x0 + (row % 2 ? step / 2 : 0); x < b.x1 + step; x += step) circle(cr, x, y, r);
    cairo_fill(cr);
}

}  // namespace

// Uses the theme's wall colour, whereas fillMaterial starts from the accent, so the two need not
// match.
Rgb materialColor(const std::string& theme, bool inactive) {
    Rgb c = themeLook(theme).wall;
    return inactive ? lighter(grey(c), 0.35) : c;
}

void fillMaterial(cairo_t* cr, const std::string& theme, Box box, bool inactive, double outline) {
    const ThemeLook& look = themeLook(theme);
    Rgb base = inactive ? lighter(grey(look.accent), 0.3) : look.accent;
    Rgb second = inactive ? lighter(grey(look.accent2), 0.3) : look.accent2;
    double unit = std::min(box.x1 - box.x0, box.y1 - box.y0);

    cairo_save(cr);
    // cairo_clip consumes the path, so a copy is kept for the outline.
    cairo_path_t* path = cairo_copy_path(cr);
    fillVertical(cr, box.y0, box.y1, lighter(base, 0.18), darker(base, 0.12));
    cairo_clip(cr);

    std::string t = look.name;
    if (t == "christmas" || t == "circus") {
        Rgb stripe = withAlpha(t == "christmas" ? rgb(255, 255, 255) : second, 0.95);
        // The stripe width is held between 3 and 9: a unit of 4 gives 3, 10 gives 4.5 and 30 gives
        // 9.
        diagonalStripes(cr, box, std::min(std::max(unit * 0.45, 3.0), 9.0), stripe);
    } else if (t == "jungle") {
        bands(cr, box, std::max(unit * 2.2, 8.0), std::max(unit * 0.22, 1.5), darker(base, 0.3));
    } else if (t == "egypt" || t == "japan") {
        bands(cr, box, std::max(unit * 2.6, 10.0), std::max(unit * 0.45, 2.0), second);
    } else if (t == "vikings") {
        bands(cr, box, std::max(unit * 1.3, 6.0), std::max(unit * 0.08, 0.8), darker(base, 0.3));
        dots(cr, box, std::max(unit * 2.4, 9.0), std::max(unit * 0.14, 1.0), second);
    } else if (t == "lunch") {
        dots(cr, box, std::max(unit * 1.4, 6.0), std::max(unit * 0.22, 1.2), withAlpha(second, 0.9));
    } else if (t == "cloudy_sky") {
        dots(cr, box, std::max(unit * 1.6, 7.0), std::max(unit * 0.45, 2.0), withAlpha(second, 0.45));
    } else if (t == "notebook") {
        bands(cr, box, std::max(unit * 1.1, 5.0), std::max(unit * 0.06, 0.6), withAlpha(rgb(255, 255, 255), 0.6));
    }
    // A soft highlight along the top keeps the flat look from reading as paper.
    shade(cr, cairo_pattern_create_linear(0, box.y0, 0, box.y1), {{0, 1, 1, 1, 0.35}, {0.45, 1, 1, 1, 0.0}});
    // Ends the clip; otherwise the outer half of the outline would be cut away.
    cairo_restore(cr);

    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    if (outline > 0) {
        Rgb edge = t == "neon" && !inactive ? lighter(look.accent2, 0.2) : darker(base, 0.35);
        setColor(cr, edge);
        cairo_set_line_width(cr, outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    // With no outline the path put back above would still be there, so this clears it in both
    // cases.
    cairo_new_path(cr);
}

}  // namespace assetgen
