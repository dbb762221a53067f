/*
 * Implements the cairo helpers for colours, paths, gradients and text. Path helpers only add to
 * the current path, and the caller fills or strokes it afterwards, while the gradient and text
 * helpers paint at once. Text goes through useFont, which takes its face from a cache kept for the
 * whole process and falls back to the picture font when no file is named. That default should be
 * set before any text relies on it.
 */
#include "tools/assetgen/Draw.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

double clamp01(double v) { return std::min(1.0, std::max(0.0, v)); }

// FreeType faces are made once per file and shared by every thread afterwards.
cairo_font_face_t* fontFace(const std::string& file) {
    // Guards both the library handle and the cache, because FreeType needs calls that open faces
    // on one library to be serialised.
    static std::mutex mutex;
    static FT_Library library = nullptr;
    static std::map<std::string, cairo_font_face_t*> faces;
    std::lock_guard<std::mutex> lock(mutex);
    auto it = faces.find(file);
    if (it != faces.end()) return it->second;
    if (!library && FT_Init_FreeType(&library) != 0) return nullptr;
    FT_Face face = nullptr;
    cairo_font_face_t* cf = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) == 0) cf = cairo_ft_font_face_create_for_ft_face(face, 0);
    // A file that failed to load is stored as null, so later calls fail at once without trying it
    // again.
    faces[file] = cf;  // the faces live for the whole run
    return cf;
}

// A function-local static is built on first use, so it does not depend on the order of static
// initialisation. Access takes no lock, so the font has to be set before other threads draw.
std::string& pictureFontSlot() {
    static std::string file;
    return file;
}

}  // namespace

Rgb rgb(int r, int g, int b, double a) { return {r / 255.0, g / 255.0, b / 255.0, a}; }

Rgb parseColor(const std::string& text, Rgb fallback) {
    unsigned r = 0, g = 0, b = 0, a = 255;
    if (!text.empty() && text[0] == '#') {
        // The length check is needed because sscanf ignores trailing text and %2x accepts a single
        // digit. A text such as "#fff" therefore gets the fallback.
        if (text.size() == 7 && std::sscanf(text.c_str(), "#%2x%2x%2x", &r, &g, &b) == 3) return rgb(r, g, b);
        if (text.size() == 9 && std::sscanf(text.c_str(), "#%2x%2x%2x%2x", &r, &g, &b, &a) == 4)
            return rgb(r, g, b, a / 255.0);
        return fallback;
    }
    // "255,128,0" gives about (1, 0.5, 0), while "300,0,0" is refused by the range check.
    if (std::sscanf(text.c_str(), "%u,%u,%u", &r, &g, &b) == 3 && r < 256 && g < 256 && b < 256) return rgb(r, g, b);
    return fallback;
}

// A t of 0 gives a and 1 gives b. Nothing is clamped here, so a t outside 0 to 1 runs past the two
// colours until setColor limits it.
Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// The target carries the alpha of c, so mixing leaves the transparency unchanged. darker relies on
// the same.
Rgb lighter(Rgb c, double t) { return mix(c, {1, 1, 1, c.a}, t); }
Rgb darker(Rgb c, double t) { return mix(c, {0, 0, 0, c.a}, t); }
Rgb grey(Rgb c) {
    // The weights add up to 1, so white stays white. Green counts most because the eye sees it as
    // brightest.
    double l = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
    return {l, l, l, c.a};
}
Rgb withAlpha(Rgb c, double a) { return {c.r, c.g, c.b, a}; }

void setColor(cairo_t* cr, Rgb c) { cairo_set_source_rgba(cr, clamp01(c.r), clamp01(c.g), clamp01(c.b), clamp01(c.a)); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius above half the shorter side would make the corners overlap. For 100 by 20 with r =
    // 30 it becomes 10, which gives round ends.
    r = std::max(0.0, std::min(r, std::min(w, h) / 2));
    cairo_new_sub_path(cr);
    // Only the corners are drawn. cairo joins each arc to the end of the one before with a
    // straight line, and those lines are the sides.
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    // Without a new sub-path, cairo would draw a line from the current point to the start of the
    // arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A zero scale would make the matrix singular and put the context into an error state that
    // stops all later drawing.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    // The path keeps its shape after the restore. Undoing the scale here means a later stroke has
    // an even width instead of a stretched one.
    cairo_restore(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turnDeg) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 2 * points; ++i) {
        // The -90 points the first tip straight up, as y runs down. A five-pointed star has ten
        // corners 36 degrees apart, outer and inner in turn.
        double a = (turnDeg - 90) * kPi / 180 + i * kPi / points;
        double r = i % 2 == 0 ? outer : inner;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void heartPath(cairo_t* cr, double cx, double cy, double s) {
    double h = s / 2;
    cairo_new_sub_path(cr);
    // Starts at the bottom tip, rises on the left to the notch and returns on the right with
    // mirrored control points. With s = 100 the tip lies 42.5 below the centre and the notch 22.5
    // above it.
    cairo_move_to(cr, cx, cy + 0.85 * h);
    cairo_curve_to(cr, cx - 1.15 * h, cy + 0.05 * h, cx - 0.95 * h, cy - 1.0 * h, cx, cy - 0.45 * h);
    cairo_curve_to(cr, cx + 0.95 * h, cy - 1.0 * h, cx + 1.15 * h, cy + 0.05 * h, cx, cy + 0.85 * h);
    cairo_close_path(cr);
}

void fillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so only ours is dropped here.
    cairo_pattern_destroy(p);
}

void shade(cairo_t* cr, cairo_pattern_t* pattern, std::initializer_list<Stop> stops, bool fillPath) {
    for (const Stop& s : stops) cairo_pattern_add_color_stop_rgba(pattern, s.at, s.r, s.g, s.b, s.a);
    cairo_set_source(cr, pattern);
    fillPath ? cairo_fill(cr) : cairo_paint(cr);
    // This function takes over the caller's reference, so a pattern can be created right in the
    // call but must not be used or freed afterwards.
    cairo_pattern_destroy(pattern);
}

void glow(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    // The circle joins any path still pending, and the fill would cover that too, so call this
    // with an empty path.
    circle(cr, cx, cy, r);
    shade(cr, cairo_pattern_create_radial(cx, cy, 0, cx, cy, r),
          {{0, c.r, c.g, c.b, c.a}, {0.45, c.r, c.g, c.b, c.a * 0.55}, {1, c.r, c.g, c.b, 0}}, true);
}

static bool useFont(cairo_t* cr, const std::string& fontFile, double size) {
    // A false result means that no face could be loaded. textWidth then reports 0 and text draws
    // nothing.
    cairo_font_face_t* face = fontFace(fontFile.empty() ? pictureFont() : fontFile);
    if (!face) return false;
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    return true;
}

double textWidth(cairo_t* cr, const std::string& fontFile, const std::string& str, double size) {
    if (!useFont(cr, fontFile, size)) return 0;
    cairo_text_extents_t ext;
    cairo_text_extents(cr, str.c_str(), &ext);
    return ext.x_advance;
}

double fitText(cairo_t* cr, const std::string& fontFile, const std::string& str, double size, double maxWidth) {
    double width = textWidth(cr, fontFile, str, size);
    // Width is taken as proportional to size: 11 points at width 288 in a space of 144 gives 5.5.
    // A width of 0 keeps the size and avoids the division.
    return width > maxWidth && width > 0 ? size * maxWidth / width : size;
}

void text(cairo_t* cr, const std::string& fontFile, const std::string& str, double cx, double cy, double size,
          Rgb color, double outline, Rgb outlineColor) {
    if (str.empty() || !useFont(cr, fontFile, size)) return;
    cairo_text_extents_t ext;
    cairo_text_extents(cr, str.c_str(), &ext);
    // Centred on the ink: the font's ascent holds room above capitals that a word never fills.
    double x = cx - ext.x_advance / 2;
    // y_bearing is the distance from the baseline to the top of the ink, negative when above. With
    // cy = 50, bearing -8 and height 10 the baseline is 53, so the ink runs from 45 to 55.
    double y = cy - ext.y_bearing - ext.height / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, str.c_str());
    if (outline > 0) {
        setColor(cr, outlineColor);
        // A stroke lies half on each side of the contour and the fill covers the inner half, so
        // double the width leaves `outline` points visible. The stroke must come first and
        // preserve the path for the fill.
        cairo_set_line_width(cr, 2 * outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    setColor(cr, color);
    cairo_fill(cr);
}

void setPictureFont(const std::string& fontFile) { pictureFontSlot() = fontFile; }
const std::string& pictureFont() { return pictureFontSlot(); }

}  // namespace assetgen
