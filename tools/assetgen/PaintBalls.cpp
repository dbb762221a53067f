// Ball skins: patterned discs that differ by item number.
#include <array>
#include <cmath>

#include "tools/assetgen/Painters.h"

namespace assetgen {

namespace {

// Draws a ball as a stack of layers: a pattern in two colours, a trim for its family, an optional
// emblem, shading and a rim. paintBall moves the origin to the centre of the picture and computes
// the radius R, and the helpers pattern(), seams() and trim() rely on both. It also sets the
// circular clip before calling them, so they may draw past the edge. Pattern, palette and tilt
// come from the id and the hash of the entry's path unless parameters name them.
constexpr double kPi = 3.14159265358979323846;

struct Pair {
    Rgb a, b;
};

// Built once, on the first call, and returned by reference. paintBall picks entries by index
// modulo the size, so reordering or adding pairs recolours existing balls.
const std::array<Pair, 16>& palettes() {
    static const std::array<Pair, 16> p = {{
        {rgb(240, 120, 40), rgb(60, 30, 20)},  // basketball
        {rgb(235, 64, 80), rgb(255, 255, 255)},
        {rgb(40, 150, 235), rgb(255, 220, 60)},
        {rgb(60, 190, 110), rgb(255, 255, 255)},
        {rgb(160, 90, 230), rgb(255, 200, 240)},
        {rgb(255, 200, 40), rgb(230, 80, 40)},
        {rgb(30, 40, 60), rgb(90, 220, 255)},
        {rgb(255, 130, 180), rgb(255, 245, 250)},
        {rgb(20, 170, 170), rgb(250, 240, 200)},
        {rgb(250, 250, 250), rgb(230, 40, 50)},
        {rgb(110, 80, 60), rgb(240, 200, 140)},
        {rgb(255, 90, 40), rgb(255, 210, 60)},
        {rgb(60, 80, 200), rgb(250, 250, 255)},
        {rgb(150, 220, 60), rgb(40, 90, 40)},
        {rgb(70, 70, 80), rgb(250, 190, 40)},
        {rgb(240, 240, 240), rgb(40, 40, 50)},
    }};
    return p;
}

void seams(cairo_t* cr, double R, Rgb c, double width) {
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, -R, 0);
    cairo_line_to(cr, R, 0);
    cairo_move_to(cr, 0, -R);
    cairo_line_to(cr, 0, R);
    cairo_stroke(cr);
    // The arc bulges inwards to x = -0.3 R and ends about 0.95 R from the centre, close to the
    // edge. The cross must be stroked first: cairo_arc would otherwise draw a line from its last
    // point to the start of the arc.
    cairo_arc(cr, -R * 1.15, 0, R * 0.85, -0.95, 0.95);
    cairo_stroke(cr);
    cairo_arc(cr, R * 1.15, 0, R * 0.85, kPi - 0.95, kPi + 0.95);
    cairo_stroke(cr);
}

// The cairo_paint floods the whole clip with a, so the caller's circular clip is needed here. b is
// then the colour for the shapes. Kinds above 10 or below 0 fall to the confetti case; paintBall's
// own formula reaches it with 11.
void pattern(cairo_t* cr, int kind, double R, Rgb a, Rgb b, unsigned seed) {
    setColor(cr, a);
    cairo_paint(cr);
    setColor(cr, b);
    switch (kind) {
        case 0:
            seams(cr, R, b, R * 0.07);
            break;
        case 1:  // stripes
            // Takes i = -3, -1, 1, 3 for equal stripes and gaps: with R = 70 the stripes are 20
            // high and centred on -60, -20, 20 and 60.
            for (int i = -3; i <= 3; i += 2) cairo_rectangle(cr, -R, i * R / 3.5 - R / 7, 2 * R, R / 3.5);
            cairo_fill(cr);
            break;
        case 2:  // diagonal halves
            cairo_move_to(cr, -R, -R);
            cairo_line_to(cr, R, R);
            cairo_line_to(cr, -R, R);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case 3:  // target rings
            // Radii are 0.8 R, 0.48 R and 0.16 R; the next would be negative, which ends the loop.
            for (double r = R * 0.8; r > 0.1 * R; r -= R * 0.32) {
                circle(cr, 0, 0, r);
                cairo_set_line_width(cr, R * 0.14);
                cairo_stroke(cr);
            }
            break;
        case 4: {  // polka dots
            for (int y = -2; y <= 2; ++y)
                for (int x = -2; x <= 2; ++x)
                    if ((x + y) % 2 == 0) circle(cr, x * R * 0.45, y * R * 0.45, R * 0.14);
            cairo_fill(cr);
            break;
        }
        case 5:  // star emblem
            starPath(cr, 0, R * 0.05, R * 0.7, R * 0.3, 5);
            cairo_fill(cr);
            break;
        case 6:  // checker
            // Cells of 0.4 R cover -1.6 R to 1.6 R, so the disc stays covered at any tilt. The
            // test with & 1 finds odd sums among negative ones too.
            for (int y = -4; y < 4; ++y)
                for (int x = -4; x < 4; ++x)
                    if ((x + y) & 1) cairo_rectangle(cr, x * R / 2.5, y * R / 2.5, R / 2.5, R / 2.5);
            cairo_fill(cr);
            break;
        case 7:  // beach ball wedges
            for (int i = 0; i < 6; i += 2) {
                cairo_move_to(cr, 0, 0);
                cairo_arc(cr, 0, 0, R * 1.2, i * kPi / 3, (i + 1) * kPi / 3);
                cairo_close_path(cr);
            }
            cairo_fill(cr);
            circle(cr, 0, 0, R * 0.16);
            setColor(cr, rgb(255, 255, 255));
            cairo_fill(cr);
            break;
        case 8:  // zigzag band
            // The outline runs left to right along the upper zigzag and back along the lower one,
            // so it closes into a band without crossing itself.
            cairo_move_to(cr, -R, -R * 0.2);
            for (int i = 0; i <= 8; ++i) cairo_line_to(cr, -R + i * R / 4, (i % 2 ? R * 0.2 : -R * 0.2));
            cairo_line_to(cr, R, R * 0.35);
            for (int i = 8; i >= 0; --i) cairo_line_to(cr, -R + i * R / 4, (i % 2 ? R * 0.55 : R * 0.2));
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case 9:  // planet with a ring
            ellipse(cr, 0, 0, R * 1.1, R * 0.28);
            cairo_set_line_width(cr, R * 0.12);
            cairo_stroke(cr);
            circle(cr, -R * 0.3, -R * 0.35, R * 0.12);
            circle(cr, R * 0.35, R * 0.45, R * 0.09);
            cairo_fill(cr);
            break;
        case 10:  // smiley
            circle(cr, -R * 0.3, -R * 0.2, R * 0.12);
            circle(cr, R * 0.3, -R * 0.2, R * 0.12);
            cairo_fill(cr);
            cairo_arc(cr, 0, R * 0.05, R * 0.45, 0.2 * kPi, 0.8 * kPi);
            cairo_set_line_width(cr, R * 0.1);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
            break;
        default: {  // confetti speckles
            // Each step yields x, y and angle from different parts of one state; x and y are
            // mapped from 0..999 to -1..0.998 and scaled by R.
            unsigned s = seed;
            for (int i = 0; i < 26; ++i) {
                s = s * 1103515245u + 12345u;
                double x = ((s >> 8) % 1000) / 500.0 - 1, y = ((s >> 18) % 1000) / 500.0 - 1;
                cairo_save(cr);
                cairo_translate(cr, x * R, y * R);
                cairo_rotate(cr, (s % 360) * kPi / 180);
                cairo_rectangle(cr, -R * 0.09, -R * 0.035, R * 0.18, R * 0.07);
                cairo_restore(cr);
            }
            cairo_fill(cr);
            break;
        }
    }
}

// Family trims: challenge balls wear a gold rim, secret balls a dark sheen,
// fortune balls wheel ticks, video balls a play badge.
void trim(cairo_t* cr, const std::string& family, double R) {
    if (family == "challenge") {
        circle(cr, 0, 0, R * 0.93);
        setColor(cr, rgb(255, 205, 60));
        cairo_set_line_width(cr, R * 0.1);
        cairo_stroke(cr);
    } else if (family == "secret") {
        shade(cr, cairo_pattern_create_radial(0, 0, R * 0.3, 0, 0, R),
              {{0, 0.2, 0.1, 0.35, 0}, {1, 0.2, 0.1, 0.35, 0.55}});
    } else if (family == "fortune") {
        setColor(cr, rgb(255, 255, 255, 0.85));
        cairo_set_line_width(cr, R * 0.06);
        for (int i = 0; i < 16; ++i) {
            double a = i * kPi / 8;
            cairo_move_to(cr, R * 0.8 * std::cos(a), R * 0.8 * std::sin(a));
            cairo_line_to(cr, R * 0.95 * std::cos(a), R * 0.95 * std::sin(a));
        }
        cairo_stroke(cr);
    } else if (family == "video") {
        circle(cr, R * 0.55, R * 0.55, R * 0.3);
        setColor(cr, rgb(255, 255, 255));
        cairo_fill(cr);
        glyph(cr, "play", R * 0.58, R * 0.55, R * 0.36, rgb(230, 60, 70));
    }
}

void paintBall(const PaintJob& j) {
    // Presence is tested with count, so an explicit id of 0 differs from a missing one, for which
    // the path's hash gives 0 to 96.
    int id = j.entry.params.count("id") ? j.integer("id", 0) : static_cast<int>(hashOf(j.entry.path) % 97);
    unsigned seed = hashOf(j.entry.path);
    std::string family = j.param("family", "regular");
    // Numbered balls step through patterns and palettes together, so neighbours differ in both.
    int kind = j.entry.params.count("pattern") ? j.integer("pattern", 0) : (id * 7 + static_cast<int>(seed % 3)) % 12;
    // 5 shares no factor with 16, nor 7 with 12, so rising ids walk through all palettes and
    // kinds. For id = 3, seed % 3 = 1 and seed % 7 = 2, kind is 22 % 12 = 10 and the palette 17 %
    // 16 = 1.
    const auto& pal = palettes()[(id * 5 + seed % 7) % palettes().size()];
    Rgb a = parseColor(j.param("color"), pal.a), b = parseColor(j.param("color2"), pal.b);
    // Runs after the parameters are read, so for regular ball 0 it outranks pattern, color and
    // color2.
    if (id == 0 && family == "regular") kind = 0, a = pal.a, b = palettes()[0].b;

    // The rim is stroked on the radius: its outer half stays a pixel inside the picture's edge.
    constexpr double kRim = 0.05;
    // For a 120 by 120 picture R is 59 / 1.025, about 57.6, and the rim's outer edge lies at 59.
    double R = (std::min(j.w, j.h) / 2 - 1) / (1 + kRim / 2);
    cairo_translate(j.cr, j.w / 2, j.h / 2);
    // The tilt applies to the pattern alone; the restore removes it, so trim, emblem and shading
    // stay upright.
    cairo_save(j.cr);
    circle(j.cr, 0, 0, R);
    cairo_clip(j.cr);
    cairo_rotate(j.cr, (seed % 4) * kPi / 8);
    pattern(j.cr, kind, R, a, b, seed);
    cairo_restore(j.cr);

    cairo_save(j.cr);
    circle(j.cr, 0, 0, R);
    cairo_clip(j.cr);
    trim(j.cr, family, R);
    std::string emblem = j.param("glyph");
    if (!emblem.empty()) {
        circle(j.cr, 0, 0, R * 0.42);
        setColor(j.cr, rgb(255, 255, 255, 0.92));
        cairo_fill(j.cr);
        glyph(j.cr, emblem, 0, 0, R * 0.56, darker(a, 0.2));
    }
    // Shading: a soft shadow at the bottom right and a gloss at the top left.
    shade(j.cr, cairo_pattern_create_radial(-R * 0.35, -R * 0.4, R * 0.1, 0, 0, R * 1.05),
          {{0, 1, 1, 1, 0.35}, {0.5, 1, 1, 1, 0}, {1, 0, 0, 0, 0.3}});
    // Lifts the clip, which would cut off the outer half of the rim stroked next.
    cairo_restore(j.cr);

    circle(j.cr, 0, 0, R);
    setColor(j.cr, withAlpha(darker(a, 0.5), 0.9));
    cairo_set_line_width(j.cr, R * kRim);
    cairo_stroke(j.cr);
}

}  // namespace

void addBallPainters(PainterTable& t) { t["ball"] = {paintBall, 120, 120}; }

}  // namespace assetgen
