// Pictures of the play field: hoops, nets, obstacles, coins, tokens and dots.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/Geometry.h"
#include "tools/assetgen/Material.h"
#include "tools/assetgen/Painters.h"

namespace assetgen {

namespace {

// Paints the objects of the play field: discs, coins, hoops, nets, walls, shields and other items.
// Hoop, net and shield first scale the context so that drawing happens in the units of the shared
// geometry constants, whatever the picture's size. Hoops, walls, shields and bouncers have two
// looks, a plain one with fixed colours when no theme is given and a material from fillMaterial
// otherwise. Many shapes are stroked with a dark outline and then filled over the same path, and
// the path is cleared before the next shape is added.
constexpr double kPi = 3.14159265358979323846;

Rgb colorParam(const PaintJob& j, const char* key, Rgb fallback) { return parseColor(j.param(key), fallback); }

// Plain white shapes that the game tints.
void paintDisc(const PaintJob& j) {
    double r = std::min(j.w, j.h) / 2;
    // Serves as a switch: a value above 0 selects the glow, and its size has no further effect.
    double soft = j.number("soft", 0);
    Rgb c = colorParam(j, "color", rgb(255, 255, 255));
    if (soft > 0) {
        glow(j.cr, j.w / 2, j.h / 2, r, c);
        return;
    }
    circle(j.cr, j.w / 2, j.h / 2, r - 1.5);  // clear of each side at every size, so no side is cut flat
    setColor(j.cr, c);
    cairo_fill(j.cr);
}

void paintRing(const PaintJob& j) {
    double r = std::min(j.w, j.h) / 2;
    double width = r * j.number("width", 0.12);
    // Pulls the radius in by half the stroke, so the outer edge ends 0.5 inside the picture. At
    // 100 by 100 with the default width the stroke is 6 wide and covers radii 43.5 to 49.5.
    circle(j.cr, j.w / 2, j.h / 2, r - width / 2 - 0.5);
    setColor(j.cr, colorParam(j, "color", rgb(255, 255, 255)));
    cairo_set_line_width(j.cr, width);
    cairo_stroke(j.cr);
}

void paintStreak(const PaintJob& j) {
    shade(j.cr, cairo_pattern_create_linear(0, 0, 0, j.h), {{0, 1, 1, 1, 0}, {0.5, 1, 1, 1, 1}, {1, 1, 1, 1, 0}});
}

// A coin is a chunky five-pointed star.
void paintCoin(const PaintJob& j) {
    Rgb c = colorParam(j, "color", rgb(255, 196, 42));
    if (j.integer("grey", 0)) c = grey(c);
    double cx = j.w / 2, cy = j.h / 2 + j.h * 0.03, R = std::min(j.w, j.h) * 0.47;
    cairo_set_line_join(j.cr, CAIRO_LINE_JOIN_ROUND);
    starPath(j.cr, cx, cy, R, R * 0.52, 5);
    setColor(j.cr, darker(c, 0.3));
    cairo_set_line_width(j.cr, R * 0.16);
    cairo_stroke_preserve(j.cr);
    fillVertical(j.cr, cy - R, cy + R, lighter(c, 0.35), c);
    // Without this the large star would still be in the path when the small one is filled, and its
    // lighter colour would cover the whole coin.
    cairo_new_path(j.cr);
    starPath(j.cr, cx, cy, R * 0.6, R * 0.31, 5);
    setColor(j.cr, withAlpha(lighter(c, 0.55), 0.8));
    cairo_fill(j.cr);
    ellipse(j.cr, cx - R * 0.18, cy - R * 0.32, R * 0.16, R * 0.08);
    setColor(j.cr, rgb(255, 255, 255, 0.7));
    cairo_fill(j.cr);
}

// A token is a purple hexagonal chip with a star.
void paintToken(const PaintJob& j) {
    Rgb c = colorParam(j, "color", rgb(174, 109, 228));
    double cx = j.w / 2, cy = j.h / 2, R = std::min(j.w, j.h) * 0.47;
    auto hexagon = [&](double r) {
        cairo_new_sub_path(j.cr);
        for (int i = 0; i < 6; ++i) {
            // Starting at 30 degrees puts corners at the top and bottom and flat sides left and
            // right.
            double a = kPi / 6 + i * kPi / 3;
            i == 0 ? cairo_move_to(j.cr, cx + r * std::cos(a), cy + r * std::sin(a))
                   : cairo_line_to(j.cr, cx + r * std::cos(a), cy + r * std::sin(a));
        }
        cairo_close_path(j.cr);
    };
    cairo_set_line_join(j.cr, CAIRO_LINE_JOIN_ROUND);
    // 0.93 R plus half the outline of 0.14 R makes the chip reach exactly R.
    hexagon(R * 0.93);
    setColor(j.cr, darker(c, 0.35));
    cairo_set_line_width(j.cr, R * 0.14);
    cairo_stroke_preserve(j.cr);
    fillVertical(j.cr, cy - R, cy + R, lighter(c, 0.3), c);
    cairo_new_path(j.cr);
    hexagon(R * 0.66);
    setColor(j.cr, lighter(c, 0.5));
    cairo_set_line_width(j.cr, R * 0.08);
    cairo_stroke(j.cr);
    glyph(j.cr, "star", cx, cy, R * 0.8, rgb(255, 255, 255));
}

void paintHeart(const PaintJob& j) {
    Rgb c = colorParam(j, "color", rgb(245, 70, 90));
    double s = std::min(j.w, j.h) * 0.92;
    heartPath(j.cr, j.w / 2, j.h / 2 + s * 0.06, s);
    setColor(j.cr, darker(c, 0.3));
    cairo_set_line_width(j.cr, s * 0.07);
    cairo_stroke_preserve(j.cr);
    fillVertical(j.cr, 0, j.h, lighter(c, 0.3), c);
    cairo_new_path(j.cr);
    ellipse(j.cr, j.w * 0.34, j.h * 0.34, s * 0.1, s * 0.06);
    setColor(j.cr, rgb(255, 255, 255, 0.7));
    cairo_fill(j.cr);
}

// Hoops: the rim ellipse split into its back (upper) and front (lower) halves.
void paintHoop(const PaintJob& j) {
    // Any other value, or none, gives the back half.
    bool front = j.param("part") == "front" || j.param("part") == "2";
    bool inactive = j.integer("inactive", 0) != 0;
    std::string theme = j.param("theme");
    double sx = j.w / kHoopW, sy = j.h / kHoopH;
    cairo_scale(j.cr, sx, sy);
    double cx = kHoopW / 2, cy = kHoopH / 2;
    cairo_save(j.cr);
    // Both halves build the same full ring and the clip keeps one of them, so the two pictures
    // meet exactly at cy.
    cairo_rectangle(j.cr, 0, front ? cy : 0, kHoopW, kHoopH / 2);
    cairo_clip(j.cr);
    // The tube as the area between two ellipses.
    ellipse(j.cr, cx, cy, kRimHalfSpan + kRimTube, kRimDepth + kRimTube);
    cairo_new_sub_path(j.cr);
    cairo_save(j.cr);
    cairo_translate(j.cr, cx, cy);
    cairo_scale(j.cr, kRimHalfSpan - kRimTube, std::max(1.0, kRimDepth - kRimTube));
    // Runs against the direction of the outer ellipse, so under cairo's default winding rule the
    // inside cancels out and stays a hole. The new sub-path avoids a line joining the two
    // ellipses. The lower limit of 1 on the scale matters because cairo rejects a scale of 0.
    cairo_arc_negative(j.cr, 0, 0, 1, 2 * kPi, 0);
    cairo_restore(j.cr);
    cairo_close_path(j.cr);
    Box box{cx - kRimHalfSpan - kRimTube, cy - kRimDepth - kRimTube, cx + kRimHalfSpan + kRimTube,
            cy + kRimDepth + kRimTube};
    if (theme.empty()) {
        // Plain hoops are white with a light shading; the game tints them.
        Rgb top = front ? rgb(255, 255, 255) : rgb(225, 225, 225);
        fillVertical(j.cr, box.y0, box.y1, top, front ? rgb(215, 215, 215) : rgb(190, 190, 190));
        cairo_new_path(j.cr);
    } else {
        fillMaterial(j.cr, theme, box, inactive, 1.6);
    }
    // The rim ends are circles centred on the dividing line, so they must be drawn after the clip
    // is gone or they would lose their upper half.
    cairo_restore(j.cr);
    if (front) {
        // Rim ends where the net hangs.
        for (int side = -1; side <= 1; side += 2) {
            circle(j.cr, cx + side * kRimHalfSpan, cy, kRimTube * 1.05);
            if (theme.empty()) {
                setColor(j.cr, rgb(240, 240, 240));
                cairo_fill(j.cr);
            } else {
                Rgb c = inactive ? lighter(grey(themeLook(theme).accent), 0.3) : themeLook(theme).accent;
                setColor(j.cr, darker(c, 0.15));
                cairo_fill(j.cr);
            }
        }
    }
}

void paintNet(const PaintJob& j) {
    bool gold = j.integer("gold", 0) != 0;
    Rgb c = gold ? rgb(255, 214, 90) : rgb(255, 255, 255);
    cairo_scale(j.cr, j.w / kNetW, j.h / kNetH);
    // As used below, the corners go top left, top right, bottom right, bottom left: 0 to 3 is the
    // left side and 1 to 2 the right side.
    auto o = netOutline();
    auto lerp = [](Vec a, Vec b, double t) { return Vec{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; };
    cairo_set_line_cap(j.cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(j.cr, CAIRO_LINE_JOIN_ROUND);
    const int cols = 6, rows = 4;
    // Diagonal cords between the sides, sagging a little like real netting.
    for (int i = 0; i <= cols; ++i) {
        for (int dir = -1; dir <= 1; dir += 2) {
            bool first = true;
            for (int r = 0; r <= rows; ++r) {
                double t = double(r) / rows;
                // A cord drifts half a column sideways on its way down. Cord 2 going right and
                // cord 3 going left both end at u = 2.5 / 6, which closes the mesh at the bottom.
                double u = (i + dir * t * 0.5 * 1.0) / cols;
                // Cuts off cords that leave through a side. u moves in one direction along a cord,
                // so once outside it stays outside and no line jumps over a gap.
                if (u < 0 || u > 1) continue;
                Vec a = lerp(o[0], o[3], t), b = lerp(o[1], o[2], t);
                Vec p = lerp(a, b, u);
                first ? cairo_move_to(j.cr, p.x, p.y) : cairo_line_to(j.cr, p.x, p.y);
                first = false;
            }
        }
    }
    // Starts at 1, so no cord runs along the top edge. Control points 4 units lower make a level
    // cord sag 3 units at its middle.
    for (int r = 1; r <= rows; ++r) {
        double t = double(r) / rows;
        Vec a = lerp(o[0], o[3], t), b = lerp(o[1], o[2], t);
        cairo_move_to(j.cr, a.x, a.y);
        cairo_curve_to(j.cr, a.x + (b.x - a.x) * 0.3, a.y + 4, a.x + (b.x - a.x) * 0.7, b.y + 4, b.x, b.y);
    }
    cairo_move_to(j.cr, o[0].x + 2, o[0].y + 2);
    cairo_line_to(j.cr, o[3].x, o[3].y);
    cairo_move_to(j.cr, o[1].x - 2, o[1].y + 2);
    cairo_line_to(j.cr, o[2].x, o[2].y);
    // The cords are stroked twice over one path: a wide dark pass, then a narrower bright one,
    // which leaves a border of 1.15 units on both sides. Being a single stroke, the translucent
    // pass does not get darker where cords cross.
    setColor(j.cr, withAlpha(darker(c, 0.25), 0.5));
    cairo_set_line_width(j.cr, 5.5);
    cairo_stroke_preserve(j.cr);
    setColor(j.cr, c);
    cairo_set_line_width(j.cr, 3.2);
    cairo_stroke(j.cr);
}

void paintBeams(const PaintJob& j) {
    double cx = j.w / 2, cy = j.h / 2, R = std::min(j.w, j.h) / 2;
    const int rays = 12;
    for (int i = 0; i < rays; ++i) {
        // Rays are 30 degrees apart and 16.5 degrees wide, as 0.55 of the half step of 15 goes to
        // either side.
        double a = i * 2 * kPi / rays, half = kPi / rays * 0.55;
        cairo_move_to(j.cr, cx, cy);
        cairo_line_to(j.cr, cx + R * std::cos(a - half), cy + R * std::sin(a - half));
        cairo_line_to(j.cr, cx + R * std::cos(a + half), cy + R * std::sin(a + half));
        cairo_close_path(j.cr);
    }
    shade(j.cr, cairo_pattern_create_radial(cx, cy, R * 0.05, cx, cy, R), {{0, 1, 1, 1, 0.95}, {1, 1, 1, 1, 0}}, true);
}

// The gold basket's shine: sparkles over the rim.
void paintShine(const PaintJob& j) {
    double sx = j.w / kHoopW;
    // Both axes use the horizontal scale, so the sparkles are not stretched; cy is therefore half
    // the height converted back to hoop units.
    cairo_scale(j.cr, sx, sx);
    double cy = j.h / sx / 2;
    ellipse(j.cr, kHoopW / 2, cy, kRimHalfSpan, kRimDepth);
    setColor(j.cr, rgb(255, 250, 200, 0.55));
    cairo_set_line_width(j.cr, 3);
    cairo_stroke(j.cr);
    // Rows hold x as a fraction of the hoop's width, y as rim depths from the centre, and the
    // sparkle's radius.
    const double at[][3] = {{0.22, -0.6, 14}, {0.72, 0.5, 18}, {0.5, 0.9, 9}, {0.9, -0.2, 10}};
    for (auto& s : at) {
        double x = kHoopW * s[0], y = cy + s[1] * kRimDepth;
        starPath(j.cr, x, y, s[2], s[2] * 0.22, 4);
        setColor(j.cr, rgb(255, 255, 240, 0.95));
        cairo_fill(j.cr);
    }
}

void paintWall(const PaintJob& j) {
    double r = std::min(j.w, j.h) / 2;
    roundedRect(j.cr, 0.5, 0.5, j.w - 1, j.h - 1, r);
    std::string theme = j.param("theme");
    if (theme.empty()) {
        Rgb c = rgb(104, 112, 128);
        setColor(j.cr, darker(c, 0.35));
        cairo_set_line_width(j.cr, r * 0.35);
        cairo_stroke_preserve(j.cr);
        fillVertical(j.cr, 0, j.h, lighter(c, 0.25), c);
        cairo_new_path(j.cr);
        return;
    }
    fillMaterial(j.cr, theme, {0, 0, j.w, j.h}, false, r * 0.35);
}

void paintShield(const PaintJob& j) {
    int kind = j.integer("kind", 1);
    std::string theme = j.param("theme");
    double s = j.w / kShieldSize;
    cairo_scale(j.cr, s, s);
    double c = kShieldSize / 2;
    // Negating the angles reverses their order, so to becomes the start: 30 to 90 degrees turns
    // into a0 = -90 and a1 = -30, which keeps a0 below a1 for cairo_arc.
    for (auto [from, to] : shieldArcs(kind)) {
        // Angles are counter-clockwise with y up; cairo turns the other way.
        double a0 = -to * kPi / 180, a1 = -from * kPi / 180;
        double mid = (kShieldOuter + kShieldInner) / 2, half = (kShieldOuter - kShieldInner) / 2;
        // One closed outline: along the outer arc, round the cap at a1, back along the inner arc,
        // and round the cap at a0. Caps are half circles centred midway between the radii, so each
        // piece starts where the last one ended.
        cairo_new_sub_path(j.cr);
        cairo_arc(j.cr, c, c, kShieldOuter, a0, a1);
        cairo_arc(j.cr, c + mid * std::cos(a1), c + mid * std::sin(a1), half, a1, a1 + kPi);
        cairo_arc_negative(j.cr, c, c, kShieldInner, a1, a0);
        cairo_arc(j.cr, c + mid * std::cos(a0), c + mid * std::sin(a0), half, a0 + kPi, a0 + 2 * kPi);
        cairo_close_path(j.cr);
        // Covers the full shield circle rather than this arc, so the plain gradient runs on from
        // one arc to the next.
        Box box{c - kShieldOuter, c - kShieldOuter, c + kShieldOuter, c + kShieldOuter};
        if (theme.empty()) {
            Rgb col = rgb(86, 170, 235);
            setColor(j.cr, darker(col, 0.35));
            cairo_set_line_width(j.cr, 3);
            cairo_stroke_preserve(j.cr);
            fillVertical(j.cr, box.y0, box.y1, lighter(col, 0.3), col);
            cairo_new_path(j.cr);
        } else {
            fillMaterial(j.cr, theme, box, false, 3);
        }
    }
}

void paintBouncer(const PaintJob& j) {
    std::string theme = j.param("theme");
    double cx = j.w / 2, cy = j.h / 2, R = std::min(j.w, j.h) / 2 - 1;
    Rgb col = theme.empty() ? rgb(240, 143, 53) : themeLook(theme).accent;
    // 0.95 R plus half the outline of 0.1 R reaches R, which is 1 inside the picture's edge.
    circle(j.cr, cx, cy, R * 0.95);
    if (theme.empty()) {
        setColor(j.cr, darker(col, 0.35));
        cairo_set_line_width(j.cr, R * 0.1);
        cairo_stroke_preserve(j.cr);
        fillVertical(j.cr, cy - R, cy + R, lighter(col, 0.25), col);
        cairo_new_path(j.cr);
    } else {
        fillMaterial(j.cr, theme, {cx - R, cy - R, cx + R, cy + R}, false, R * 0.1);
    }
    // A springy inner ring and a bright cap: reads as "bumper" at any size.
    circle(j.cr, cx, cy, R * 0.58);
    setColor(j.cr, rgb(255, 255, 255, 0.9));
    cairo_set_line_width(j.cr, R * 0.12);
    cairo_stroke(j.cr);
    circle(j.cr, cx, cy, R * 0.3);
    setColor(j.cr, rgb(255, 255, 255));
    cairo_fill(j.cr);
}

void paintRopeEnd(const PaintJob& j) {
    // The rim is stroked on the radius: its outer half stays half a pixel inside the edge.
    constexpr double kRim = 0.2;
    // At 24 by 24 this is 11.5 / 1.1, about 10.45; the rim adds 1.05 and ends at 11.5 of the 12
    // available.
    double R = (std::min(j.w, j.h) / 2 - 0.5) / (1 + kRim / 2);
    circle(j.cr, j.w / 2, j.h / 2, R);
    fillVertical(j.cr, 0, j.h, rgb(236, 236, 236), rgb(160, 160, 160));
    setColor(j.cr, rgb(110, 110, 110));
    cairo_set_line_width(j.cr, R * kRim);
    cairo_stroke(j.cr);
}

}  // namespace

// Hoop, net and shield are entered with the same constants their painters divide by, so at these
// sizes their scale is 1.
void addGameplayPainters(PainterTable& t) {
    t["disc"] = {paintDisc, 100, 100};
    t["ring"] = {paintRing, 100, 100};
    t["streak"] = {paintStreak, 32, 32};
    t["coin"] = {paintCoin, 38, 38};
    t["token"] = {paintToken, 54, 54};
    t["heart"] = {paintHeart, 54, 54};
    t["hoop"] = {paintHoop, kHoopW, kHoopH};
    t["net"] = {paintNet, kNetW, kNetH};
    t["beams"] = {paintBeams, 300, 300};
    t["shine"] = {paintShine, kHoopW, kHoopH};
    t["wall"] = {paintWall, 14, 120};
    t["shield"] = {paintShield, kShieldSize, kShieldSize};
    t["bouncer"] = {paintBouncer, 68, 68};
    t["rope_end"] = {paintRopeEnd, 24, 24};
}

}  // namespace assetgen
