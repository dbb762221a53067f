// Theme backdrops: full-screen backgrounds, seamless wall tiles and decorations.
#include <cmath>
#include <functional>

#include "tools/assetgen/Painters.h"
#include "tools/assetgen/Themes.h"

namespace assetgen {

namespace {

// Paints wall tiles, full-screen backgrounds and decorations with cairo, and enters the three
// painters in the PainterTable. A painter reads its options from the PaintJob, picks a branch by
// name and adds shapes to the current path, then sets a colour and fills or strokes, which empties
// the path for the next group. Scattered shapes draw their places from a small generator seeded
// with the hash of the entry's path, so the layout follows from that path. Tiles send such shapes
// through wrapped(); backgrounds and decorations do not.
constexpr double kPi = 3.14159265358979323846;

// Draws `shape` at (x, y) and at its copies one tile away, so tiles repeat without seams.
void wrapped(double w, double h, double x, double y, const std::function<void(double, double)>& shape) {
    // Nine calls, with offsets of -1 to 1 tile on both axes: a shape at x = 295 on a 300 wide tile
    // also lands at -5, so the part cut off on the right appears on the left. One ring of copies
    // is enough as long as a shape reaches less than a tile from its centre. The callback may
    // extend the path or paint at once, as the glyph callers do.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) shape(x + dx * w, y + dy * h);
}

// Linear congruential step; unsigned arithmetic wraps modulo 2^32, so overflow is part of the
// method. The low 8 bits are dropped because they repeat with short periods. The state changes
// with each call, so an added or removed draw shifts all later ones in the picture.
unsigned nextRand(unsigned& s) {
    s = s * 1664525u + 1013904223u;
    return s >> 8;
}
// Runs from 0 to 0.9999 in steps of 1/10000, so unit(seed) * w stays below w.
double unit(unsigned& s) { return (nextRand(s) % 10000) / 10000.0; }

// Only adds four overlapping circles to the path. The caller fills them together, which covers
// overlaps once and keeps translucent clouds even.
void cloud(cairo_t* cr, double x, double y, double s) {
    circle(cr, x, y, s * 0.5);
    circle(cr, x + s * 0.55, y + s * 0.1, s * 0.38);
    circle(cr, x - s * 0.55, y + s * 0.12, s * 0.34);
    circle(cr, x + s * 0.1, y - s * 0.25, s * 0.36);
}

// A pattern name without a branch leaves just the fill, or an untouched surface if no fill is
// given. To join up with the next tile, a pattern must repeat a whole number of times across w and
// h or go through wrapped().
void paintTile(const PaintJob& j) {
    std::string pattern = j.param("pattern", "bricks");
    bool night = j.param("time") == "night";
    double w = j.w, h = j.h;
    cairo_t* cr = j.cr;
    unsigned seed = hashOf(j.entry.path);
    Rgb ink = night ? rgb(255, 255, 255, 0.16) : rgb(0, 0, 0, 0.10);
    if (!j.param("fill").empty()) {
        setColor(cr, parseColor(j.param("fill"), rgb(255, 255, 255)));
        cairo_paint(cr);
    }
    if (pattern == "bricks" || pattern == "egypt") {
        // Brick courses; egypt uses long sandstone blocks.
        int rows = pattern == "egypt" ? 6 : 10;
        // Both row counts are even, so the half-brick shift of odd rows carries on across the top
        // and bottom seam. At 300 by 300, bricks are 60 by 30 and egypt blocks 100 by 50.
        double bh = h / rows, bw = pattern == "egypt" ? w / 3 : w / 5;
        // With bw = 60, odd rows begin at -30: the left edge cuts one brick in half, and the right
        // edge cuts the one from 270 to 330 to match.
        for (int r = 0; r < rows; ++r)
            for (double x = (r % 2) * bw / 2 - bw; x < w + bw; x += bw)
                roundedRect(cr, x + 2, r * bh + 2, bw - 4, bh - 4, bh * 0.18);
        setColor(cr, ink);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        if (pattern == "egypt") {
            for (int i = 0; i < 4; ++i) {
                double x = unit(seed) * w, y = unit(seed) * h;
                wrapped(w, h, x, y,
                        [&](double px, double py) { glyph(cr, i % 2 ? "target" : "crown", px, py, 26, ink); });
            }
        }
    } else if (pattern == "circus") {
        // Stripes take the even eighths, so the bare last eighth meets the next tile's first
        // stripe.
        for (int i = 0; i < 8; i += 2) cairo_rectangle(cr, i * w / 8, 0, w / 8, h);
        setColor(cr, rgb(255, 255, 255, 0.22));
        cairo_fill(cr);
        for (int i = 0; i < 6; ++i)
            wrapped(w, h, unit(seed) * w, unit(seed) * h, [&](double x, double y) { starPath(cr, x, y, 12, 5, 5); });
        setColor(cr, rgb(255, 220, 90, 0.5));
        cairo_fill(cr);
    } else if (pattern == "neon") {
        // Runs to 6 inclusive: the tile edge cuts the lines at 0 and w in half, and the
        // neighbouring tile supplies the other half. The dots on the crossings are split the same
        // way.
        for (int i = 0; i <= 6; ++i) {
            cairo_move_to(cr, i * w / 6, 0);
            cairo_line_to(cr, i * w / 6, h);
            cairo_move_to(cr, 0, i * h / 6);
            cairo_line_to(cr, w, i * h / 6);
        }
        setColor(cr, rgb(255, 90, 230, 0.5));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        for (int i = 0; i <= 6; ++i)
            for (int k = 0; k <= 6; ++k) circle(cr, i * w / 6, k * h / 6, 3);
        setColor(cr, rgb(110, 240, 255, 0.8));
        cairo_fill(cr);
    } else if (pattern == "clouds" || pattern == "cloud_puffs") {
        int n = pattern == "clouds" ? 5 : 8;
        for (int i = 0; i < n; ++i) {
            double s = 24 + unit(seed) * 40;
            wrapped(w, h, unit(seed) * w, unit(seed) * h, [&](double x, double y) { cloud(cr, x, y, s); });
        }
        setColor(cr, rgb(255, 255, 255, night ? 0.35 : 0.8));
        cairo_fill(cr);
    } else if (pattern == "vikings") {
        // Wooden planks with iron nails.
        for (int i = 0; i < 5; ++i) {
            cairo_rectangle(cr, i * w / 5 + 2, 0, w / 5 - 4, h);
        }
        setColor(cr, ink);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        for (int i = 0; i < 5; ++i)
            for (int k = 0; k < 4; ++k) circle(cr, i * w / 5 + w / 10, k * h / 4 + h / 8, 4);
        setColor(cr, rgb(60, 50, 50, 0.5));
        cairo_fill(cr);
    } else if (pattern == "notebook") {
        for (int i = 0; i < 12; ++i) {
            cairo_move_to(cr, 0, i * h / 12 + 0.5);
            cairo_line_to(cr, w, i * h / 12 + 0.5);
        }
        setColor(cr, night ? rgb(120, 160, 255, 0.35) : rgb(70, 120, 220, 0.35));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        for (int i = 0; i < 4; ++i)
            wrapped(w, h, unit(seed) * w, unit(seed) * h,
                    [&](double x, double y) { glyph(cr, i % 2 ? "star" : "heart", x, y, 22, rgb(230, 80, 80, 0.35)); });
    } else if (pattern == "jungle") {
        for (int i = 0; i < 9; ++i) {
            double x = unit(seed) * w, y = unit(seed) * h, a = unit(seed) * kPi, s = 20 + unit(seed) * 26;
            wrapped(w, h, x, y, [&](double px, double py) {
                // Points are transformed as they are added, and the path is not part of what
                // cairo_save keeps. The restore undoes the move and turn but leaves the leaf in
                // the path for the common fill.
                cairo_save(cr);
                cairo_translate(cr, px, py);
                cairo_rotate(cr, a);
                ellipse(cr, 0, 0, s, s * 0.38);
                cairo_restore(cr);
            });
        }
        setColor(cr, night ? rgb(80, 200, 160, 0.25) : rgb(40, 120, 40, 0.3));
        cairo_fill(cr);
    } else if (pattern == "japan") {
        for (int i = 0; i < 10; ++i) {
            double s = 7 + unit(seed) * 8;
            wrapped(w, h, unit(seed) * w, unit(seed) * h, [&](double x, double y) {
                for (int p = 0; p < 5; ++p) {
                    double a = p * 2 * kPi / 5;
                    ellipse(cr, x + s * 0.6 * std::cos(a), y + s * 0.6 * std::sin(a), s * 0.45, s * 0.45);
                }
            });
        }
        setColor(cr, night ? rgb(255, 200, 230, 0.35) : rgb(255, 150, 190, 0.55));
        cairo_fill(cr);
    } else if (pattern == "holes") {
        // Cheese holes for the lunch theme.
        for (int i = 0; i < 10; ++i) {
            double r = 8 + unit(seed) * 18;
            wrapped(w, h, unit(seed) * w, unit(seed) * h, [&](double x, double y) { circle(cr, x, y, r); });
        }
        setColor(cr, night ? rgb(255, 255, 255, 0.2) : rgb(160, 90, 20, 0.25));
        cairo_fill(cr);
    }
}

// Full-screen theme backgrounds (stretched over the design area by the game).
void paintBackdrop(const PaintJob& j) {
    const ThemeLook& look = themeLook(j.param("theme"));
    bool night = j.param("time") == "night";
    cairo_t* cr = j.cr;
    double w = j.w, h = j.h;
    Rgb top = night ? darker(look.bgNight, 0.2) : lighter(look.bgDay, 0.35);
    Rgb bottom = night ? lighter(look.bgNight, 0.12) : look.bgDay;
    cairo_rectangle(cr, 0, 0, w, h);
    fillVertical(cr, 0, h, top, bottom);
    // Drops the rectangle, which would otherwise join the next fill and cover the gradient.
    cairo_new_path(cr);
    unsigned seed = hashOf(j.entry.path);
    std::string t = look.name;
    if (night) {
        // Uses 120 draws, so at night the clouds and hills below start further along the sequence
        // than by day.
        for (int i = 0; i < 40; ++i) circle(cr, unit(seed) * w, unit(seed) * h * 0.7, 0.6 + unit(seed) * 1.4);
        setColor(cr, rgb(255, 255, 255, 0.6));
        cairo_fill(cr);
    }
    Rgb hill = night ? lighter(look.bgNight, 0.22) : darker(look.bgDay, 0.12);
    if (t == "circus") {
        for (int i = 0; i < 12; ++i) {
            cairo_move_to(cr, w / 2, -h * 0.05);
            cairo_line_to(cr, i * w / 6 - w / 2, h * 0.42);
            cairo_line_to(cr, (i + 0.5) * w / 6 - w / 2, h * 0.42);
            cairo_close_path(cr);
        }
        setColor(cr, withAlpha(look.accent, night ? 0.25 : 0.35));
        cairo_fill(cr);
    } else if (t == "neon") {
        for (int i = -8; i <= 8; ++i) {
            cairo_move_to(cr, w / 2, h * 0.6);
            cairo_line_to(cr, w / 2 + i * w * 0.18, h);
        }
        // The exponent crowds the cross lines near the horizon and widens the gaps downwards,
        // which gives depth. With h = 480 they lie at 288, 298.9 and so on to 431.4.
        for (int i = 0; i < 6; ++i) {
            double y = h * 0.6 + std::pow(i / 6.0, 1.6) * h * 0.4;
            cairo_move_to(cr, 0, y);
            cairo_line_to(cr, w, y);
        }
        setColor(cr, withAlpha(look.accent2, night ? 0.55 : 0.4));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    } else if (t == "cloudy_sky") {
        for (int i = 0; i < 7; ++i) cloud(cr, unit(seed) * w, h * (0.2 + unit(seed) * 0.75), 30 + unit(seed) * 30);
        setColor(cr, rgb(255, 255, 255, night ? 0.18 : 0.65));
        cairo_fill(cr);
    } else if (t == "jungle" || t == "vikings" || t == "egypt" || t == "japan") {
        cairo_move_to(cr, 0, h);
        if (t == "egypt") {
            cairo_line_to(cr, w * 0.05, h * 0.85);
            cairo_line_to(cr, w * 0.3, h * 0.62);
            cairo_line_to(cr, w * 0.55, h * 0.85);
            cairo_line_to(cr, w * 0.7, h * 0.72);
            cairo_line_to(cr, w * 0.9, h * 0.85);
        } else {
            // One and a half sine waves between 0.77 h and 0.87 h, with a phase of 0 to 6 radians
            // taken from the current seed.
            for (double x = 0; x <= w; x += w / 40)
                cairo_line_to(cr, x, h * (0.82 + 0.05 * std::sin(x / w * 3 * kPi + (seed % 7))));
        }
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
        setColor(cr, hill);
        cairo_fill(cr);
    } else if (t == "notebook") {
        for (double y = h * 0.08; y < h; y += h / 32) {
            cairo_move_to(cr, 0, y);
            cairo_line_to(cr, w, y);
        }
        setColor(cr, night ? rgb(130, 150, 255, 0.25) : rgb(90, 130, 220, 0.3));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_move_to(cr, w * 0.12, 0);
        cairo_line_to(cr, w * 0.12, h);
        setColor(cr, rgb(230, 80, 80, 0.4));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    } else if (t == "lunch") {
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 9; ++x)
                if ((x + y) % 2 == 0) cairo_rectangle(cr, x * w / 9, h * 0.7 + y * h * 0.3 / 8, w / 9, h * 0.3 / 8);
        setColor(cr, withAlpha(night ? look.accent2 : rgb(255, 255, 255), 0.25));
        cairo_fill(cr);
    }
}

void paintDeco(const PaintJob& j) {
    std::string kind = j.param("kind");
    cairo_t* cr = j.cr;
    double w = j.w, h = j.h;
    if (kind == "mountain") {
        cairo_move_to(cr, 0, h);
        cairo_line_to(cr, w * 0.28, h * 0.25);
        cairo_line_to(cr, w * 0.4, h * 0.42);
        cairo_line_to(cr, w * 0.62, h * 0.05);
        cairo_line_to(cr, w, h * 0.8);
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
        setColor(cr, rgb(90, 60, 120));
        cairo_fill(cr);
        // The snow cap shares the summit point and must stay within both slopes, so moving the
        // mountain's upper points means moving these too.
        cairo_move_to(cr, w * 0.62, h * 0.05);
        cairo_line_to(cr, w * 0.72, h * 0.26);
        cairo_line_to(cr, w * 0.64, h * 0.22);
        cairo_line_to(cr, w * 0.56, h * 0.28);
        cairo_close_path(cr);
        setColor(cr, rgb(255, 255, 255));
        cairo_fill(cr);
    } else if (kind == "moon") {
        glow(cr, w / 2, h / 2, w / 2, rgb(255, 250, 220, 0.5));
        circle(cr, w / 2, h / 2, w * 0.3);
        setColor(cr, rgb(255, 250, 225));
        cairo_fill(cr);
    } else if (kind == "sun") {
        glow(cr, w / 2, h / 2, w / 2, rgb(255, 200, 120, 0.55));
        circle(cr, w / 2, h / 2, w * 0.3);
        setColor(cr, rgb(235, 60, 70));
        cairo_fill(cr);
    } else if (kind == "sakura") {
        for (int p = 0; p < 5; ++p) {
            // Minus 90 degrees puts the first petal at the top. The extra 90 in the rotation turns
            // each ellipse's long axis outwards; for the first petal the rotation comes to 0.
            double a = p * 2 * kPi / 5 - kPi / 2;
            cairo_save(cr);
            cairo_translate(cr, w / 2 + w * 0.2 * std::cos(a), h / 2 + h * 0.2 * std::sin(a));
            cairo_rotate(cr, a + kPi / 2);
            ellipse(cr, 0, 0, w * 0.16, h * 0.24);
            cairo_restore(cr);
        }
        setColor(cr, rgb(255, 190, 215));
        cairo_fill(cr);
        circle(cr, w / 2, h / 2, w * 0.08);
        setColor(cr, rgb(240, 110, 160));
        cairo_fill(cr);
    }
}

}  // namespace

// The painters place things by fractions of j.w and j.h, but line widths, stars and clouds have
// absolute sizes, so they do not grow with the picture.
void addBackdropPainters(PainterTable& t) {
    t["tile"] = {paintTile, 300, 300};
    t["backdrop"] = {paintBackdrop, 270, 480};
    t["deco"] = {paintDeco, 100, 100};
}

}  // namespace assetgen
