// Pictograms for buttons and icons, each drawn in a square of side s.
#include <cmath>
#include <functional>
#include <map>

#include "tools/assetgen/Draw.h"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Carries the cairo context, square and colour that a pictogram is drawn with. Shapes are given in
// fractions of the square, where (0, 0) is one corner and (0.5, 0.5) is the centre (cx, cy). With
// cx = 50 and s = 100, X(0.3) is 50 + (0.3 - 0.5) * 100 = 30. Radii and line widths are fractions
// of s too, so a drawing scales as a whole.
struct G {
    cairo_t* cr;
    double cx, cy, s;
    Rgb c;
    double X(double u) const { return cx + (u - 0.5) * s; }
    double Y(double v) const { return cy + (v - 0.5) * s; }
    // cairo_fill consumes the path. Shapes added before one fill are painted together, in one pass
    // of the colour, and the next shape starts from an empty path.
    void fill() const {
        setColor(cr, c);
        cairo_fill(cr);
    }
    // The width is a fraction of s. Like fill(), this uses up the path, so parts that need
    // different widths need a stroke() each.
    void stroke(double width) const {
        setColor(cr, c);
        cairo_set_line_width(cr, width * s);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    // Only adds a closed outline to the path; nothing shows until fill() or stroke() is called.
    void poly(std::initializer_list<std::pair<double, double>> pts) const {
        bool first = true;
        cairo_new_sub_path(cr);
        for (auto [u, v] : pts) {
            if (first)
                cairo_move_to(cr, X(u), Y(v));
            else
                cairo_line_to(cr, X(u), Y(v));
            first = false;
        }
        cairo_close_path(cr);
    }
    // The move makes each line a subpath of its own. Two lines that meet, as in "back" or "check",
    // are not joined by cairo; the round caps set in stroke() make the corner look whole.
    void line(double u0, double v0, double u1, double v1) const {
        cairo_move_to(cr, X(u0), Y(v0));
        cairo_line_to(cr, X(u1), Y(v1));
    }
    void ring(double u, double v, double r) const { circle(cr, X(u), Y(v), r * s); }
    void box(double u, double v, double w, double h, double r) const {
        roundedRect(cr, X(u), Y(v), w * s, h * s, r * s);
    }
};

// Walks 32 points around the centre, four to a tooth: two at radius 0.46 and two at 0.36. Points 0
// and 1 form the top of the first tooth, and 2 and 3 the gap after it.
void gear(const G& g) {
    cairo_new_sub_path(g.cr);
    const int teeth = 8;
    for (int i = 0; i < teeth * 4; ++i) {
        double a = i * 2 * kPi / (teeth * 4);
        double r = (i % 4 < 2) ? 0.46 : 0.36;
        double x = g.cx + r * g.s * std::cos(a), y = g.cy + r * g.s * std::sin(a);
        if (i == 0)
            cairo_move_to(g.cr, x, y);
        else
            cairo_line_to(g.cr, x, y);
    }
    cairo_close_path(g.cr);
    g.ring(0.5, 0.5, 0.15);
    // The ring lies inside the toothed outline, so under the even-odd rule it is cut out as the
    // axle hole, whatever direction either path runs in.
    cairo_set_fill_rule(g.cr, CAIRO_FILL_RULE_EVEN_ODD);
    g.fill();
    cairo_set_fill_rule(g.cr, CAIRO_FILL_RULE_WINDING);
}

// The rim is stroked on its own because it is thicker than the hands; both hands then share one
// stroke.
void clockFace(const G& g) {
    g.ring(0.5, 0.5, 0.4);
    g.stroke(0.09);
    g.line(0.5, 0.5, 0.5, 0.27);
    g.line(0.5, 0.5, 0.66, 0.58);
    g.stroke(0.08);
}

using GlyphFn = std::function<void(const G&)>;

// Built on the first call and kept for the rest of the run. The keys are the names glyph()
// accepts. A painter may change the colour, line width, clip or fill rule freely, since glyph()
// saves and restores the cairo state around it.
const std::map<std::string, GlyphFn>& glyphs() {
    static const std::map<std::string, GlyphFn> table = {
        {"play",
         [](const G& g) {
             g.poly({{0.3, 0.18}, {0.82, 0.5}, {0.3, 0.82}});
             g.fill();
         }},
        {"pause",
         [](const G& g) {
             g.box(0.24, 0.18, 0.17, 0.64, 0.05);
             g.box(0.59, 0.18, 0.17, 0.64, 0.05);
             g.fill();
         }},
        {"settings", gear},
        {"leaderboard",
         [](const G& g) {
             // Top plus height is 0.85 for each of the three bars, so they stand on one baseline;
             // keep that sum when changing a height.
             g.box(0.12, 0.45, 0.22, 0.4, 0.04);
             g.box(0.39, 0.2, 0.22, 0.65, 0.04);
             g.box(0.66, 0.35, 0.22, 0.5, 0.04);
             g.fill();
         }},
        {"back",
         [](const G& g) {
             g.line(0.62, 0.16, 0.3, 0.5);
             g.line(0.3, 0.5, 0.62, 0.84);
             g.stroke(0.16);
         }},
        {"close",
         [](const G& g) {
             g.line(0.25, 0.25, 0.75, 0.75);
             g.line(0.75, 0.25, 0.25, 0.75);
             g.stroke(0.15);
         }},
        {"check",
         [](const G& g) {
             g.line(0.2, 0.52, 0.42, 0.74);
             g.line(0.42, 0.74, 0.82, 0.28);
             g.stroke(0.15);
         }},
        {"lock",
         [](const G& g) {
             g.box(0.2, 0.45, 0.6, 0.45, 0.08);
             g.fill();
             // Cairo's angles grow from +x towards +y, so pi to 2 pi runs over the top. The
             // shackle's ends sit at v = 0.45, the same height the body box is given.
             cairo_new_sub_path(g.cr);
             cairo_arc(g.cr, g.X(0.5), g.Y(0.45), 0.2 * g.s, kPi, 2 * kPi);
             g.stroke(0.1);
         }},
        {"clock", clockFace},
        {"video",
         [](const G& g) {
             g.box(0.1, 0.28, 0.56, 0.44, 0.08);
             g.poly({{0.68, 0.5}, {0.9, 0.3}, {0.9, 0.7}});
             g.fill();
         }},
        {"key",
         [](const G& g) {
             g.ring(0.3, 0.5, 0.17);
             g.stroke(0.09);
             // The shaft starts at 0.47, which is the ring's centre 0.3 plus its radius 0.17.
             g.line(0.47, 0.5, 0.88, 0.5);
             g.line(0.78, 0.5, 0.78, 0.66);
             g.line(0.68, 0.5, 0.68, 0.62);
             g.stroke(0.09);
         }},
        {"wheel",
         [](const G& g) {
             g.ring(0.5, 0.5, 0.4);
             g.stroke(0.08);
             for (int i = 0; i < 4; ++i) {
                 // Each line is a full diameter, so four of them 45 degrees apart give eight
                 // spokes. The first runs from (0.1, 0.5) to (0.9, 0.5).
                 double a = i * kPi / 4;
                 g.line(0.5 - 0.4 * std::cos(a), 0.5 - 0.4 * std::sin(a), 0.5 + 0.4 * std::cos(a),
                        0.5 + 0.4 * std::sin(a));
             }
             g.stroke(0.05);
             g.ring(0.5, 0.5, 0.09);
             g.fill();
         }},
        {"star",
         [](const G& g) {
             starPath(g.cr, g.cx, g.cy + 0.03 * g.s, 0.48 * g.s, 0.22 * g.s, 5);
             g.fill();
         }},
        {"heart",
         [](const G& g) {
             heartPath(g.cr, g.cx, g.cy + 0.04 * g.s, 0.9 * g.s);
             g.fill();
         }},
        {"token",
         [](const G& g) {
             cairo_new_sub_path(g.cr);
             for (int i = 0; i < 6; ++i) {
                 // Corners start at 30 degrees and go on in steps of 60, so the second is at 90
                 // degrees and the hexagon stands on a point with upright sides.
                 double a = kPi / 6 + i * kPi / 3;
                 double x = g.cx + 0.45 * g.s * std::cos(a), y = g.cy + 0.45 * g.s * std::sin(a);
                 i == 0 ? cairo_move_to(g.cr, x, y) : cairo_line_to(g.cr, x, y);
             }
             cairo_close_path(g.cr);
             g.fill();
         }},
        {"plus",
         [](const G& g) {
             g.line(0.5, 0.2, 0.5, 0.8);
             g.line(0.2, 0.5, 0.8, 0.5);
             g.stroke(0.16);
         }},
        {"question",
         [](const G& g) {
             cairo_new_sub_path(g.cr);
             // The hook sweeps 1.3 pi, from the left end over the top to about (0.62, 0.52). The
             // line_to goes on from there to the stem's foot, so hook and stem are one stroke.
             cairo_arc(g.cr, g.X(0.5), g.Y(0.36), 0.2 * g.s, kPi, 2.3 * kPi);
             cairo_line_to(g.cr, g.X(0.5), g.Y(0.62));
             g.stroke(0.13);
             g.ring(0.5, 0.82, 0.075);
             g.fill();
         }},
        {"share",
         [](const G& g) {
             g.line(0.3, 0.5, 0.72, 0.26);
             g.line(0.3, 0.5, 0.72, 0.74);
             g.stroke(0.08);
             // The discs come after the links so that they cover the line ends.
             g.ring(0.28, 0.5, 0.12);
             g.ring(0.72, 0.26, 0.12);
             g.ring(0.72, 0.74, 0.12);
             g.fill();
         }},
        {"home",
         [](const G& g) {
             g.poly({{0.5, 0.12}, {0.9, 0.5}, {0.78, 0.5}, {0.78, 0.86}, {0.22, 0.86}, {0.22, 0.5}, {0.1, 0.5}});
             g.fill();
         }},
        {"restart",
         [](const G& g) {
             cairo_new_sub_path(g.cr);
             // The arc leaves a gap of 0.3 pi (54 degrees) centred at the top. It starts near
             // (0.65, 0.21), where the arrowhead is then filled over its end.
             cairo_arc(g.cr, g.cx, g.cy, 0.32 * g.s, -0.35 * kPi, 1.35 * kPi);
             g.stroke(0.12);
             g.poly({{0.62, 0.04}, {0.86, 0.26}, {0.56, 0.36}});
             g.fill();
         }},
        {"shop",
         [](const G& g) {
             g.poly({{0.15, 0.35}, {0.85, 0.35}, {0.78, 0.88}, {0.22, 0.88}});
             g.fill();
             cairo_new_sub_path(g.cr);
             cairo_arc(g.cr, g.X(0.5), g.Y(0.35), 0.18 * g.s, kPi, 2 * kPi);
             g.stroke(0.08);
         }},
        {"ball",
         [](const G& g) {
             g.ring(0.5, 0.5, 0.4);
             g.fill();
             // The seams need a darker colour, so they are stroked with cairo directly; g.stroke()
             // would set the glyph's own colour again. The glyph's alpha is carried over to them.
             setColor(g.cr, withAlpha(darker(g.c, 0.55), g.c.a));
             cairo_set_line_width(g.cr, 0.045 * g.s);
             g.line(0.1, 0.5, 0.9, 0.5);
             g.line(0.5, 0.1, 0.5, 0.9);
             cairo_stroke(g.cr);
             cairo_new_sub_path(g.cr);
             cairo_arc(g.cr, g.X(0.1), g.cy, 0.32 * g.s, -0.9, 0.9);
             // Without a new subpath cairo would draw a straight line from the end of the first
             // arc to the start of this one. The two arcs are centred on the ball's left and right
             // edges and bulge inwards to u = 0.42 and 0.58.
             cairo_new_sub_path(g.cr);
             cairo_arc(g.cr, g.X(0.9), g.cy, 0.32 * g.s, kPi - 0.9, kPi + 0.9);
             cairo_stroke(g.cr);
         }},
        {"gift",
         [](const G& g) {
             g.box(0.14, 0.42, 0.72, 0.46, 0.05);
             g.box(0.1, 0.3, 0.8, 0.16, 0.04);
             g.fill();
             setColor(g.cr, withAlpha(darker(g.c, 0.4), g.c.a));
             // The ribbon runs from the lid's top at 0.3 down to 0.88, the foot of the box (0.42 +
             // 0.46).
             cairo_rectangle(g.cr, g.X(0.44), g.Y(0.3), 0.12 * g.s, 0.58 * g.s);
             cairo_fill(g.cr);
             ellipse(g.cr, g.X(0.37), g.Y(0.22), 0.13 * g.s, 0.08 * g.s);
             ellipse(g.cr, g.X(0.63), g.Y(0.22), 0.13 * g.s, 0.08 * g.s);
             // stroke() sets the glyph's colour again, so the bow is not in the ribbon's darker
             // shade.
             g.stroke(0.06);
         }},
        {"bounce",
         [](const G& g) {
             cairo_move_to(g.cr, g.X(0.1), g.Y(0.8));
             // The first hop peaks at v = 0.275 and the second at 0.425, so the bounce loses
             // height. A curve reaches only three quarters of the way to its control points.
             cairo_curve_to(g.cr, g.X(0.25), g.Y(0.1), g.X(0.4), g.Y(0.1), g.X(0.5), g.Y(0.8));
             cairo_curve_to(g.cr, g.X(0.6), g.Y(0.3), g.X(0.75), g.Y(0.3), g.X(0.85), g.Y(0.8));
             g.stroke(0.08);
             g.ring(0.85, 0.72, 0.1);
             g.fill();
         }},
        {"target",
         [](const G& g) {
             g.ring(0.5, 0.5, 0.4);
             g.stroke(0.08);
             g.ring(0.5, 0.5, 0.22);
             g.stroke(0.08);
             g.ring(0.5, 0.5, 0.07);
             g.fill();
         }},
        {"crown",
         [](const G& g) {
             g.poly({{0.1, 0.3}, {0.32, 0.5}, {0.5, 0.2}, {0.68, 0.5}, {0.9, 0.3}, {0.82, 0.78}, {0.18, 0.78}});
             g.fill();
         }},
        {"moon",
         [](const G& g) {
             g.ring(0.5, 0.5, 0.38);
             g.ring(0.66, 0.38, 0.3);
             // Even-odd keeps what lies in exactly one of the two circles: the crescent, and the
             // piece of the second circle outside the first. Filling the first circle again
             // through this clip leaves just the crescent.
             cairo_set_fill_rule(g.cr, CAIRO_FILL_RULE_EVEN_ODD);
             cairo_clip(g.cr);
             g.ring(0.5, 0.5, 0.38);
             g.fill();
             // This drops the caller's clip as well, until cairo_restore in glyph() brings it
             // back.
             cairo_reset_clip(g.cr);
             cairo_set_fill_rule(g.cr, CAIRO_FILL_RULE_WINDING);
         }},
        {"sun",
         [](const G& g) {
             g.ring(0.5, 0.5, 0.2);
             g.fill();
             for (int i = 0; i < 8; ++i) {
                 double a = i * kPi / 4;
                 // Rays run from radius 0.3 to 0.44. The round caps add 0.035 at each end, which
                 // still leaves a gap to the disc of radius 0.2.
                 g.line(0.5 + 0.3 * std::cos(a), 0.5 + 0.3 * std::sin(a), 0.5 + 0.44 * std::cos(a),
                        0.5 + 0.44 * std::sin(a));
             }
             g.stroke(0.07);
         }},
        {"info",
         [](const G& g) {
             g.ring(0.5, 0.25, 0.08);
             g.fill();
             g.box(0.42, 0.4, 0.16, 0.45, 0.05);
             g.fill();
         }},
        {"facebook",
         [](const G& g) {
             cairo_move_to(g.cr, g.X(0.58), g.Y(0.88));
             cairo_line_to(g.cr, g.X(0.58), g.Y(0.34));
             cairo_curve_to(g.cr, g.X(0.58), g.Y(0.2), g.X(0.66), g.Y(0.16), g.X(0.76), g.Y(0.16));
             // The crossbar is a separate subpath, so it shares the stroke with the stem but is
             // not connected to the end of the hook.
             g.line(0.4, 0.46, 0.74, 0.46);
             g.stroke(0.13);
         }},
        {"instagram",
         [](const G& g) {
             g.box(0.14, 0.14, 0.72, 0.72, 0.2);
             g.stroke(0.08);
             g.ring(0.5, 0.5, 0.16);
             g.stroke(0.08);
             g.ring(0.7, 0.3, 0.045);
             g.fill();
         }},
        {"rate",
         [](const G& g) {
             starPath(g.cr, g.cx, g.cy + 0.03 * g.s, 0.46 * g.s, 0.2 * g.s, 5);
             g.stroke(0.07);
         }},
        {"shield",
         [](const G& g) {
             g.poly({{0.5, 0.1}, {0.85, 0.22}, {0.8, 0.6}, {0.5, 0.9}, {0.2, 0.6}, {0.15, 0.22}});
             g.fill();
         }},
    };
    return table;
}

}  // namespace

// Draws the named pictogram centred on (cx, cy). An unknown name returns false before cr is
// touched, so the caller can draw something else.
bool glyph(cairo_t* cr, const std::string& name, double cx, double cy, double s, Rgb c) {
    auto it = glyphs().find(name);
    if (it == glyphs().end()) return false;
    cairo_save(cr);
    // The path is not part of the state cairo_save keeps. A path left over from the caller would
    // be painted with the glyph, so it is discarded here for good.
    cairo_new_path(cr);
    it->second(G{cr, cx, cy, s, c});
    cairo_restore(cr);
    return true;
}

}  // namespace assetgen
