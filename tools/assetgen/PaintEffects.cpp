// Pictures that the skeleton animations move: bursts, sparks, confetti, the hand, the logo.
#include <cmath>

#include "tools/assetgen/Painters.h"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

Rgb colorParam(const PaintJob& j, const char* key, Rgb fallback) { return parseColor(j.param(key), fallback); }

void paintBurst(const PaintJob& j) {
    double cx = j.w / 2, cy = j.h / 2, R = std::min(j.w, j.h) / 2 - 1;
    Rgb c = colorParam(j, "color", rgb(255, 255, 255));
    glow(j.cr, cx, cy, R, withAlpha(c, 0.35));
    circle(j.cr, cx, cy, R * 0.62);
    setColor(j.cr, c);
    cairo_set_line_width(j.cr, R * 0.09);
    cairo_stroke(j.cr);
    for (int i = 0; i < 12; ++i) {
        // The 15 degree offset keeps the twelve rays off the axes. They end at 0.96 R, and the
        // round caps add 0.035 R, so they stay within R.
        double a = i * kPi / 6 + kPi / 12;
        cairo_move_to(j.cr, cx + R * 0.74 * std::cos(a), cy + R * 0.74 * std::sin(a));
        cairo_line_to(j.cr, cx + R * 0.96 * std::cos(a), cy + R * 0.96 * std::sin(a));
    }
    cairo_set_line_width(j.cr, R * 0.07);
    cairo_set_line_cap(j.cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(j.cr);
}

void paintPiece(const PaintJob& j) {
    Rgb c = colorParam(j, "color", rgb(255, 90, 120));
    std::string shape = j.param("shape", "rect");
    // Any shape name other than triangle or star gives the rounded rectangle. The shapes keep 1
    // unit clear of the edge they reach towards.
    if (shape == "triangle") {
        cairo_move_to(j.cr, j.w / 2, 1);
        cairo_line_to(j.cr, j.w - 1, j.h - 1);
        cairo_line_to(j.cr, 1, j.h - 1);
        cairo_close_path(j.cr);
    } else if (shape == "star") {
        starPath(j.cr, j.w / 2, j.h / 2, std::min(j.w, j.h) / 2 - 1, std::min(j.w, j.h) * 0.12, 4);
    } else {
        roundedRect(j.cr, 1, 1, j.w - 2, j.h - 2, std::min(j.w, j.h) * 0.2);
    }
    fillVertical(j.cr, 0, j.h, lighter(c, 0.3), c);
    cairo_new_path(j.cr);
}

// Speed lines of a bounce off a side wall, opening to the right.
void paintImpact(const PaintJob& j) {
    cairo_set_line_cap(j.cr, CAIRO_LINE_CAP_ROUND);
    setColor(j.cr, rgb(255, 255, 255));
    for (int i = -3; i <= 3; ++i) {
        double a = i * kPi / 10;
        // Even i gives a long line and odd i a short one, negative values included, since -3 % 2
        // is -1 and counts as true. The lines fan from -54 to 54 degrees in steps of 18.
        double len = j.w * (i % 2 ? 0.55 : 0.85);
        cairo_move_to(j.cr, j.w * 0.12 + j.w * 0.1 * std::cos(a), j.h / 2 + j.h * 0.12 * std::sin(a));
        cairo_line_to(j.cr, j.w * 0.12 + len * std::cos(a), j.h / 2 + j.h * 0.45 * std::sin(a));
    }
    cairo_set_line_width(j.cr, j.w * 0.09);
    cairo_stroke(j.cr);
}

void paintHand(const PaintJob& j) {
    cairo_t* cr = j.cr;
    double s = std::min(j.w, j.h);
    cairo_translate(cr, j.w / 2, j.h / 2);
    // From here on the numbers are units of a 100 by 100 box around the origin, line widths
    // included. Using the smaller side keeps the hand's proportions.
    cairo_scale(cr, s / 100, s / 100);
    cairo_new_path(cr);
    roundedRect(cr, -26, -46, 18, 52, 9);   // the index finger, pointing up
    roundedRect(cr, -30, -8, 58, 46, 16);   // palm
    roundedRect(cr, -8, -16, 13, 24, 6.5);  // the other fingers, folded
    roundedRect(cr, 4, -13, 13, 24, 6.5);
    roundedRect(cr, 16, -9, 13, 24, 6.5);
    roundedRect(cr, -42, 6, 16, 28, 8);  // thumb
    // All parts form one path. The dark stroke goes first and the white fill then hides whatever
    // lies inside the joined shape, so an outline 3 units wide remains around the whole hand and
    // none between overlapping parts.
    setColor(cr, rgb(90, 70, 70));
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    setColor(cr, rgb(255, 255, 255));
    cairo_fill(cr);
    circle(cr, -17, -50, 12);
    setColor(cr, rgb(240, 143, 53, 0.6));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void paintTarget(const PaintJob& j) {
    double cx = j.w / 2, cy = j.h * 0.62, R = j.w * 0.42;
    Rgb c = colorParam(j, "color", rgb(240, 143, 53));
    for (int i = 0; i < 3; ++i) {
        ellipse(j.cr, cx, cy, R * (1 - i * 0.3), R * 0.35 * (1 - i * 0.3));
        setColor(j.cr, withAlpha(c, 0.9 - i * 0.2));
        cairo_set_line_width(j.cr, R * 0.08);
        cairo_stroke(j.cr);
    }
    // A downward arrow whose tip ends above the rings' centre. At 100 by 100, R is 42 and cy is
    // 62, so the tip is at 53.6 and the shaft's top at 17.9.
    cairo_move_to(j.cr, cx, cy - R * 0.2);
    cairo_line_to(j.cr, cx - R * 0.3, cy - R * 0.55);
    cairo_line_to(j.cr, cx - R * 0.12, cy - R * 0.55);
    cairo_line_to(j.cr, cx - R * 0.12, cy - R * 1.05);
    cairo_line_to(j.cr, cx + R * 0.12, cy - R * 1.05);
    cairo_line_to(j.cr, cx + R * 0.12, cy - R * 0.55);
    cairo_line_to(j.cr, cx + R * 0.3, cy - R * 0.55);
    cairo_close_path(j.cr);
    setColor(j.cr, darker(c, 0.3));
    cairo_set_line_width(j.cr, R * 0.05);
    cairo_stroke_preserve(j.cr);
    setColor(j.cr, c);
    cairo_fill(j.cr);
}

// A row of faint pictograms across a wide strip (the challenge cells' skins).
void paintEmblems(const PaintJob& j) {
    std::string name = j.param("glyph", "star");
    Rgb c = colorParam(j, "color", rgb(255, 255, 255, 0.35));
    double s = j.h * 0.34;
    // Kept clear of the rounded ends of the button the picture lies on.
    const double at[][3] = {{0.2, 0.3, 1.0}, {0.3, 0.72, 0.7}, {0.68, 0.28, 0.8}, {0.78, 0.68, 1.0}, {0.87, 0.36, 0.6}};
    // Rows hold x and y as fractions of the picture and a size factor: at 500 by 130 the first
    // glyph sits at (100, 39) with size 44.2.
    for (auto& p : at) glyph(j.cr, name, j.w * p[0], j.h * p[1], s * p[2], c);
}

void paintBlick(const PaintJob& j) {
    // Both slanted sides lean by 0.35 w. At a width of 120 the top edge runs from 42 to 120 and
    // the bottom from 0 to 78, with the gradient brightest at x = 60.
    cairo_move_to(j.cr, j.w * 0.35, 0);
    cairo_line_to(j.cr, j.w, 0);
    cairo_line_to(j.cr, j.w * 0.65, j.h);
    cairo_line_to(j.cr, 0, j.h);
    cairo_close_path(j.cr);
    shade(j.cr, cairo_pattern_create_linear(0, 0, j.w, 0), {{0, 1, 1, 1, 0}, {0.5, 1, 1, 1, 0.75}, {1, 1, 1, 1, 0}},
          true);
}

// The game's logo: its name over a ball and a swoosh.
void paintLogo(const PaintJob& j) {
    cairo_t* cr = j.cr;
    std::string font = j.param("font");
    double w = j.w, h = j.h;
    circle(cr, w * 0.5, h * 0.42, h * 0.36);
    // The stroke below outlines the same circle, so it depends on the path still being there after
    // this fill.
    fillVertical(cr, 0, h, rgb(255, 160, 70), rgb(230, 95, 35));
    setColor(cr, rgb(120, 45, 20));
    cairo_set_line_width(cr, h * 0.03);
    cairo_stroke(cr);
    cairo_save(cr);
    circle(cr, w * 0.5, h * 0.42, h * 0.36);
    // The seam lines reach 0.4 h, past the ball's radius of 0.36 h, and the clip trims them to its
    // edge.
    cairo_clip(cr);
    cairo_translate(cr, w * 0.5, h * 0.42);
    setColor(cr, rgb(120, 45, 20));
    cairo_set_line_width(cr, h * 0.025);
    cairo_move_to(cr, -h * 0.4, 0);
    cairo_line_to(cr, h * 0.4, 0);
    cairo_move_to(cr, 0, -h * 0.4);
    cairo_line_to(cr, 0, h * 0.4);
    cairo_stroke(cr);
    cairo_restore(cr);
    std::string word = j.param("text", "CORVATTA");
    // The size must be known first, because the outline width is a share of it. At 400 by 220 the
    // call passes a size of 74.8 and a width of 384.
    double size = fitText(cr, font, word, h * 0.34, w * 0.96);
    text(cr, font, word, w / 2, h * 0.66, size, rgb(255, 255, 255), size * 0.12, rgb(60, 40, 70));
    std::string sub = j.param("subtext");
    if (!sub.empty()) text(cr, font, sub, w / 2, h * 0.9, h * 0.11, rgb(240, 143, 53), h * 0.02, rgb(60, 40, 70));
}

}  // namespace

void addEffectPainters(PainterTable& t) {
    t["fx_burst"] = {paintBurst, 120, 120};
    t["fx_piece"] = {paintPiece, 12, 20};
    t["fx_impact"] = {paintImpact, 60, 120};
    t["fx_hand"] = {paintHand, 100, 100};
    t["fx_target"] = {paintTarget, 100, 100};
    t["fx_emblems"] = {paintEmblems, 500, 130};
    t["fx_blick"] = {paintBlick, 120, 130};
    t["logo"] = {paintLogo, 400, 220};
}

}  // namespace assetgen
