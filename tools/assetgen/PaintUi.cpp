// Interface pictures: buttons, icons, panels, bars, labels and badges.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/Painters.h"
#include "tools/assetgen/Themes.h"

namespace assetgen {

namespace {

// Draws the interface pictures, with each painter reading its colours, sizes and words from the
// job's parameters and falling back to defaults. Buttons, frames, bars and badges share bodyPath
// for their outline, and buttons, bars and badges pass the inside to content, which lays out word
// and pictogram. Most measures are fractions of the picture's size, so a picture keeps its look
// when resized. Drawing runs from back to front on one cairo context, so the order of steps
// decides what covers what, and a leftover path or clip affects the next step.
constexpr double kPi = 3.14159265358979323846;

Rgb colorParam(const PaintJob& j, const char* key, Rgb fallback) { return parseColor(j.param(key), fallback); }

// The outline of a button or panel body by its shape word.
void bodyPath(cairo_t* cr, const std::string& shape, double x, double y, double w, double h, double radius) {
    // The circle fills its box and is round just when the box is square. Circle and pill ignore
    // radius, and an unknown word gives the rounded rectangle.
    if (shape == "circle") {
        ellipse(cr, x + w / 2, y + h / 2, w / 2, h / 2);
    } else if (shape == "pill") {
        roundedRect(cr, x, y, w, h, h / 2);
    } else {
        roundedRect(cr, x, y, w, h, radius);
    }
}

// Word and pictogram laid out side by side and centred in the box.
void content(const PaintJob& j, double x, double y, double w, double h, Rgb ink) {
    std::string word = j.param("text"), icon = j.param("glyph");
    std::string font = j.param("font");
    double size = h * j.number("textsize", 0.46);
    // Sizes are fractions of the box height: in a box 70 high a pictogram is 35 beside a word and
    // 43.4 alone.
    double iconSize = h * j.number("glyphsize", word.empty() ? 0.62 : 0.5);
    double gap = word.empty() || icon.empty() ? 0 : h * 0.16;
    // A lone pictogram or word may sit off centre ("glyphx" / "textx", a fraction of the width),
    // leaving room for what the game draws beside it.
    const double textx = j.number("textx", 0.5);
    // A lone word is centred on textx, so its room is twice the distance to the nearer side: textx
    // 0.5 allows 0.86 of the width, 0.3 allows 0.516. Beside a pictogram the word gets what that
    // leaves.
    double room = icon.empty() ? w * 0.86 * 2 * std::min(textx, 1 - textx) : w * 0.86 - iconSize - gap;
    // The floor of 0.3 of the width matters when a large pictogram leaves little or even negative
    // room. The size must be settled here, before the width is measured with it.
    if (!word.empty()) size = fitText(j.cr, font, word, size, std::max(room, w * 0.3));
    double wordW = word.empty() ? 0 : textWidth(j.cr, font, word, size);
    double total = (icon.empty() ? 0 : iconSize) + gap + wordW;
    double left = x + w / 2 - total / 2;
    // Offsets apply to a lone item; when both word and pictogram are present the pair stays
    // centred and glyphx and textx have no effect.
    if (word.empty() && !j.param("glyphx").empty()) left = x + w * j.number("glyphx", 0.5) - iconSize / 2;
    if (icon.empty()) left = x + w * textx - wordW / 2;
    double cy = y + h / 2;
    // The glyph is placed by its centre, as is the word below, hence the added half widths.
    if (!icon.empty()) glyph(j.cr, icon, left + iconSize / 2, cy, iconSize, ink);
    if (!word.empty())
        text(j.cr, font, word, left + (icon.empty() ? 0 : iconSize + gap) + wordW / 2, cy, size, ink,
             j.number("outline", 0) * size, darker(colorParam(j, "color", rgb(240, 143, 53)), 0.4));
}

void paintButton(const PaintJob& j) {
    Rgb c = colorParam(j, "color", rgb(240, 143, 53));
    if (j.integer("grey", 0)) c = lighter(grey(c), 0.2);
    Rgb ink = colorParam(j, "ink", rgb(255, 255, 255));
    std::string shape = j.param("shape", "rounded");
    // The lip is the strip of darker body showing under the face. At height 80 it is 6.4 and the
    // face is 71.6 high, so the shifted body ends at 79, one point inside the picture.
    double lip = j.h * 0.08;
    double radius = std::min(j.w, j.h) * j.number("radius", 0.28);
    double x = 1, y = 1, w = j.w - 2, h = j.h - 2 - lip;
    bodyPath(j.cr, shape, x, y + lip, w, h, radius);
    setColor(j.cr, darker(c, 0.28));
    cairo_fill(j.cr);
    bodyPath(j.cr, shape, x, y, w, h, radius);
    fillVertical(j.cr, y, y + h, lighter(c, 0.16), c);
    // Clears any path left by the gradient fill, so the clip below is built from the body alone.
    cairo_new_path(j.cr);
    // Gloss on the upper half.
    cairo_save(j.cr);
    // The gloss is a rounded strip whose corners could stick out of a circle or pill, so it is
    // clipped to the face.
    bodyPath(j.cr, shape, x, y, w, h, radius);
    cairo_clip(j.cr);
    roundedRect(j.cr, x + w * 0.06, y + h * 0.08, w * 0.88, h * 0.36, h * 0.18);
    setColor(j.cr, rgb(255, 255, 255, 0.16));
    cairo_fill(j.cr);
    cairo_restore(j.cr);
    // The box passed on is the face without the lip, so the word is centred on what looks like the
    // button's top.
    content(j, x, y, w, h, ink);
}

void paintIcon(const PaintJob& j) {
    Rgb ink = colorParam(j, "color", rgb(255, 255, 255));
    double s = std::min(j.w, j.h);
    // The bg parameter is both the switch and the colour of the disc. With a disc, a single glyph
    // shrinks to 62 percent to fit inside.
    if (!j.param("bg").empty()) {
        Rgb bg = colorParam(j, "bg", rgb(240, 143, 53));
        circle(j.cr, j.w / 2, j.h / 2, s / 2 - 1);
        fillVertical(j.cr, 0, j.h, lighter(bg, 0.15), bg);
        cairo_new_path(j.cr);
        s *= 0.62;
    }
    // count= draws the glyph that many times side by side.
    const int count = std::max(1, j.integer("count", 1));
    if (count > 1) {
        // The row is split into equal cells: three glyphs in a 64 by 64 picture get cells of 21.3
        // with centres at 10.7, 32 and 53.3.
        const double side = std::min(j.w / count, j.h);
        for (int i = 0; i < count; ++i)
            glyph(j.cr, j.param("glyph", "star"), (i + 0.5) * j.w / count, j.h / 2, side * j.number("scale", 0.92), ink);
        return;
    }
    // The return value of glyph decides the fallback: when it reports false, the text parameter or
    // a question mark is drawn instead.
    if (!glyph(j.cr, j.param("glyph", "star"), j.w / 2, j.h / 2, s * j.number("scale", 0.92), ink)) {
        text(j.cr, j.param("font"), j.param("text", "?"), j.w / 2, j.h / 2, s * 0.7, ink);
    }
}

void paintPanel(const PaintJob& j) {
    Rgb c = colorParam(j, "color", rgb(255, 255, 255));
    double radius = std::min(j.w, j.h) * j.number("radius", 0.08);
    // Shadow and body have the same size, the shadow moved down by this amount. For 420 by 480 it
    // is 10.5, and the body is shortened by as much to leave room.
    double shadow = std::min(j.w, j.h) * 0.025;
    roundedRect(j.cr, 2, 2 + shadow, j.w - 4, j.h - 4 - shadow, radius);
    setColor(j.cr, rgb(0, 0, 0, 0.18));
    cairo_fill(j.cr);
    roundedRect(j.cr, 2, 2, j.w - 4, j.h - 4 - shadow, radius);
    fillVertical(j.cr, 0, j.h, c, darker(c, 0.05));
    cairo_new_path(j.cr);
    if (!j.param("header").empty()) {
        Rgb band = colorParam(j, "header", rgb(240, 143, 53));
        double bh = j.h * j.number("headerh", 0.2);
        cairo_save(j.cr);
        // Clipping to the body rounds the band's top corners while its lower edge stays straight.
        roundedRect(j.cr, 2, 2, j.w - 4, j.h - 4 - shadow, radius);
        cairo_clip(j.cr);
        cairo_rectangle(j.cr, 0, 0, j.w, bh);
        fillVertical(j.cr, 0, bh, lighter(band, 0.12), band);
        cairo_new_path(j.cr);
        cairo_restore(j.cr);
        // A title needs a header: it is centred in the band and shrunk to fit 0.8 of the width. At
        // height 480 the band is 96 and the title starts from size 48.
        std::string title = j.param("title");
        if (!title.empty()) {
            double size = fitText(j.cr, j.param("font"), title, bh * 0.5, j.w * 0.8);
            text(j.cr, j.param("font"), title, j.w / 2, bh / 2, size, rgb(255, 255, 255));
        }
    }
    // Comes after the header so that the border runs over the band as well.
    if (!j.param("border").empty()) {
        roundedRect(j.cr, 3, 3, j.w - 6, j.h - 6 - shadow, radius);
        setColor(j.cr, colorParam(j, "border", rgb(230, 230, 230)));
        cairo_set_line_width(j.cr, std::min(j.w, j.h) * 0.02);
        cairo_stroke(j.cr);
    }
    std::string icon = j.param("glyph");
    if (!icon.empty()) {
        double s = std::min(j.w, j.h) * j.number("glyphsize", 0.25);
        glyph(j.cr, icon, j.w / 2, j.h * j.number("glyphy", 0.35), s, colorParam(j, "ink", rgb(240, 143, 53)));
    }
}

void paintFrame(const PaintJob& j) {
    double t = std::min(j.w, j.h) * j.number("width", 0.06);
    double radius = std::min(j.w, j.h) * j.number("radius", 0.2);
    // The stroke is centred on its path, so the path is inset by half the thickness plus one. In a
    // 200 by 200 picture t is 12, the path lies at 7 and the stroke covers 1 to 13.
    bodyPath(j.cr, j.param("shape", "rounded"), t / 2 + 1, t / 2 + 1, j.w - t - 2, j.h - t - 2, radius);
    if (!j.param("fill").empty()) {
        setColor(j.cr, colorParam(j, "fill", rgb(255, 255, 255)));
        // Keeps the path for the stroke, which then covers the outer rim of the fill.
        cairo_fill_preserve(j.cr);
    }
    setColor(j.cr, colorParam(j, "color", rgb(255, 255, 255)));
    cairo_set_line_width(j.cr, t);
    cairo_stroke(j.cr);
}

void paintBar(const PaintJob& j) {
    Rgb c = colorParam(j, "color", rgb(255, 255, 255));
    std::string shape = j.param("shape", "pill");
    bodyPath(j.cr, shape, 1, 1, j.w - 2, j.h - 2, std::min(j.w, j.h) * 0.3);
    fillVertical(j.cr, 0, j.h, lighter(c, 0.1), darker(c, 0.06));
    cairo_new_path(j.cr);
    if (!j.param("edge").empty()) {
        bodyPath(j.cr, shape, 1.5, 1.5, j.w - 3, j.h - 3, std::min(j.w, j.h) * 0.3);
        setColor(j.cr, colorParam(j, "edge", rgb(200, 200, 200)));
        cairo_set_line_width(j.cr, std::min(j.w, j.h) * 0.08);
        cairo_stroke(j.cr);
    }
    content(j, 0, 0, j.w, j.h, colorParam(j, "ink", rgb(255, 255, 255)));
}

void paintLabel(const PaintJob& j) {
    std::string word = j.param("text", "TEXT");
    std::string font = j.param("font");
    Rgb c = colorParam(j, "color", rgb(255, 255, 255));
    double size = fitText(j.cr, font, word, j.h * j.number("textsize", 0.7), j.w * 0.94);
    double outline = j.number("outline", 0);
    // The outline is a fraction of the fitted size, so it gets thinner along with a long word that
    // had to shrink.
    text(j.cr, font, word, j.w / 2, j.h / 2, size, c, outline * size, colorParam(j, "outlinecolor", darker(c, 0.5)));
}

void paintLine(const PaintJob& j) {
    Rgb c = colorParam(j, "color", rgb(255, 255, 255));
    std::string style = j.param("style", "plain");
    if (style == "wave") {
        cairo_move_to(j.cr, 0, j.h * 0.5);
        // The sine runs through 16 pi, which is 8 full waves, so 48 steps give 6 segments to a
        // wave. Peaks reach 0.8 of the height, and half the stroke adds 0.11, so the line stays
        // inside.
        for (double x = 0; x <= j.w; x += j.w / 48)
            cairo_line_to(j.cr, x, j.h * (0.5 + 0.3 * std::sin(x / j.w * 16 * kPi)));
        setColor(j.cr, c);
        cairo_set_line_width(j.cr, j.h * 0.22);
        cairo_stroke(j.cr);
        return;
    }
    if (style == "dots") {
        // Centres are 1.6 heights apart: at height 8 the dots have radius 3.2 and sit at 4, 16.8,
        // 29.6 and so on. The last one may be cut by the right edge.
        for (double x = j.h / 2; x < j.w; x += j.h * 1.6) circle(j.cr, x, j.h / 2, j.h * 0.4);
        setColor(j.cr, c);
        cairo_fill(j.cr);
        return;
    }
    // Any other style gives a bar in the middle 40 percent of the height; the radius is half its
    // thickness, so the ends are round.
    roundedRect(j.cr, 0, j.h * 0.3, j.w, j.h * 0.4, j.h * 0.2);
    setColor(j.cr, c);
    cairo_fill(j.cr);
}

// A round badge with a word ("-20", "x2", "NEW").
void paintBadge(const PaintJob& j) {
    Rgb c = colorParam(j, "color", rgb(235, 64, 80));
    if (j.integer("grey", 0)) c = lighter(grey(c), 0.25);
    std::string shape = j.param("shape", "circle");
    // The rim's stroke straddles the path: inset it by half the stroke so it stays inside.
    const double rim = std::min(j.w, j.h) * 0.08, inset = rim / 2 + 1.5;
    bodyPath(j.cr, shape, inset, inset, j.w - 2 * inset, j.h - 2 * inset, std::min(j.w, j.h) * 0.3);
    setColor(j.cr, darker(c, 0.3));
    cairo_set_line_width(j.cr, rim);
    // The gradient goes over the same path afterwards and hides the inner half of the stroke, so a
    // rim of 5.12 on a 64-point badge shows as 2.56.
    cairo_stroke_preserve(j.cr);
    fillVertical(j.cr, 0, j.h, lighter(c, 0.2), c);
    cairo_new_path(j.cr);
    content(j, 0, 0, j.w, j.h, colorParam(j, "ink", rgb(255, 255, 255)));
}

// A preview card of a visual theme for the shop.
void paintThemeCell(const PaintJob& j) {
    const ThemeLook& look = themeLook(j.param("theme"));
    double r = std::min(j.w, j.h) * 0.1;
    roundedRect(j.cr, 2, 2, j.w - 4, j.h - 4, r);
    fillVertical(j.cr, 0, j.h, lighter(look.bgDay, 0.15), look.bgDay);
    // Uses the card's path that fillVertical leaves in place; clearing it first would clip
    // everything away. The clip stays on for the rest of the card, so the night half keeps the
    // rounded corners.
    cairo_clip(j.cr);
    // Night half on the right.
    cairo_move_to(j.cr, j.w * 0.62, 0);
    cairo_line_to(j.cr, j.w, 0);
    cairo_line_to(j.cr, j.w, j.h);
    cairo_line_to(j.cr, j.w * 0.38, j.h);
    cairo_close_path(j.cr);
    setColor(j.cr, look.bgNight);
    cairo_fill(j.cr);
    // A hoop and ball in the theme's colours, under the name bar at the top: the shop lays its
    // lock over the middle and its price on the bottom edge of a locked card.
    // Sized by the shorter side, so a wide card keeps the hoop's proportions.
    const double u = std::min(j.w, j.h * 0.8);
    // At 420 by 180, u is 144, so hw is 43.2 and the hoop's centre lies at 111.6.
    double cx = j.w / 2, cy = j.h * 0.62, hw = u * 0.3;
    ellipse(j.cr, cx, cy, hw, hw * 0.18);
    setColor(j.cr, look.accent);
    cairo_set_line_width(j.cr, u * 0.04);
    cairo_stroke(j.cr);
    // Five net strings start evenly across the hoop's full width and narrow to 0.55 of it at the
    // bottom. They are gathered in one path and stroked together, apart from the hoop because
    // their width differs.
    for (int i = 0; i <= 4; ++i) {
        double t = i / 4.0;
        cairo_move_to(j.cr, cx - hw + 2 * hw * t, cy);
        cairo_line_to(j.cr, cx - hw * 0.55 + 1.1 * hw * t, cy + j.h * 0.22);
    }
    setColor(j.cr, rgb(255, 255, 255, 0.9));
    cairo_set_line_width(j.cr, u * 0.015);
    cairo_stroke(j.cr);
    circle(j.cr, cx + hw * 0.15, j.h * 0.38, u * 0.11);
    fillVertical(j.cr, j.h * 0.28, j.h * 0.48, lighter(look.accent2, 0.2), look.accent2);
    cairo_new_path(j.cr);
    std::string name = j.param("text");
    if (!name.empty()) {
        // The word is limited to 0.84 of the width so it stays within the plate, which is 0.88
        // wide.
        double size = fitText(j.cr, j.param("font"), name, j.h * 0.11, j.w * 0.84);
        roundedRect(j.cr, j.w * 0.06, j.h * 0.06, j.w * 0.88, j.h * 0.16, j.h * 0.08);
        // Dark on white, so the name still reads under the shop's dark lock overlay.
        setColor(j.cr, rgb(255, 255, 255));
        cairo_fill(j.cr);
        text(j.cr, j.param("font"), name, j.w / 2, j.h * 0.14, size, darker(look.accent, 0.65));
    }
}

// The fortune wheel: eight sectors in two shades (tinted by the game) with a hub.
void paintWheel(const PaintJob& j) {
    double cx = j.w / 2, cy = j.h / 2, R = std::min(j.w, j.h) / 2 - 2;
    for (int i = 0; i < 8; ++i) {
        cairo_move_to(j.cr, cx, cy);
        // Angle 0 points right in cairo, so the 90 degrees taken off make sector 0 start at the
        // top and run clockwise to 45 degrees. A border between sectors therefore lies straight
        // up.
        cairo_arc(j.cr, cx, cy, R * 0.9, (i * 45 - 90) * kPi / 180, ((i + 1) * 45 - 90) * kPi / 180);
        cairo_close_path(j.cr);
        setColor(j.cr, i % 2 ? rgb(255, 255, 255) : rgb(215, 225, 240));
        cairo_fill(j.cr);
    }
    // The stroke is 0.1 R wide around 0.95 R, so it covers 0.9 R to R and begins where the sectors
    // end.
    circle(j.cr, cx, cy, R * 0.95);
    setColor(j.cr, rgb(250, 250, 250));
    cairo_set_line_width(j.cr, R * 0.1);
    cairo_stroke(j.cr);
    for (int i = 0; i < 16; ++i) {
        // Dots are 22.5 degrees apart, so every second one sits on a sector border. All 16 join
        // one path and are filled together after the loop.
        double a = i * kPi / 8;
        circle(j.cr, cx + R * 0.95 * std::cos(a), cy + R * 0.95 * std::sin(a), R * 0.025);
    }
    setColor(j.cr, rgb(255, 220, 90));
    cairo_fill(j.cr);
    circle(j.cr, cx, cy, R * 0.12);
    setColor(j.cr, rgb(235, 235, 235));
    cairo_fill(j.cr);
}

void paintLights(const PaintJob& j) {
    int count = j.integer("count", 9);
    // The row follows the longer side, and a square counts as vertical. With 9 lights over 300
    // points the first sits at 16.7 and the rest follow every 33.3.
    bool vertical = j.h >= j.w;
    double len = vertical ? j.h : j.w, thick = vertical ? j.w : j.h;
    for (int i = 0; i < count; ++i) {
        double t = (i + 0.5) / count * len;
        double x = vertical ? thick / 2 : t, y = vertical ? t : thick / 2;
        // Even lights are lit, so an odd count has a lit one at both ends.
        bool on = (i % 2) == 0;
        // The glow comes first so that the bulb lies on top of it.
        if (on) glow(j.cr, x, y, thick * 0.5, rgb(255, 230, 120, 0.8));
        circle(j.cr, x, y, thick * 0.22);
        setColor(j.cr, on ? rgb(255, 250, 210) : rgb(200, 160, 80));
        cairo_fill(j.cr);
    }
}

void paintArrow(const PaintJob& j) {
    Rgb c = colorParam(j, "color", rgb(235, 64, 80));
    if (j.param("point") == "up") {  // the tip at the top
        // The two calls together map y to h - y, so the tip drawn at h - 2 below lands at 2.
        cairo_translate(j.cr, 0, j.h);
        cairo_scale(j.cr, 1, -1);
    }
    double cx = j.w / 2;
    cairo_move_to(j.cr, cx, j.h - 2);
    cairo_line_to(j.cr, j.w * 0.1, j.h * 0.35);
    // Cairo joins the arc to the current point with a line. The arc runs from the left over the
    // top to the right, and closing the path draws the other side back to the tip.
    cairo_arc(j.cr, cx, j.h * 0.32, j.w * 0.4, kPi * 0.95, 2.05 * kPi);
    cairo_close_path(j.cr);
    setColor(j.cr, darker(c, 0.3));
    cairo_set_line_width(j.cr, j.w * 0.06);
    // Stroked before the fill, which covers the inner half of the line and leaves a thin dark rim.
    cairo_stroke_preserve(j.cr);
    fillVertical(j.cr, 0, j.h, lighter(c, 0.2), c);
    cairo_new_path(j.cr);
    circle(j.cr, cx, j.h * 0.32, j.w * 0.15);
    setColor(j.cr, rgb(255, 255, 255));
    cairo_fill(j.cr);
}

}  // namespace

// The numbers are the width and height in points used when a manifest entry gives no size. A new
// painter here needs a key not used by the other add functions, as assigning an existing key
// replaces its painter.
void addUiPainters(PainterTable& t) {
    t["button"] = {paintButton, 240, 80};
    t["icon"] = {paintIcon, 64, 64};
    t["panel"] = {paintPanel, 420, 480};
    t["frame"] = {paintFrame, 200, 200};
    t["bar"] = {paintBar, 240, 36};
    t["label"] = {paintLabel, 360, 80};
    t["line"] = {paintLine, 400, 8};
    t["badge"] = {paintBadge, 64, 64};
    t["theme_cell"] = {paintThemeCell, 420, 180};  // a wide card, one to a row
    t["wheel"] = {paintWheel, 400, 400};
    t["lights"] = {paintLights, 24, 300};
    t["arrow"] = {paintArrow, 60, 80};
}

}  // namespace assetgen
