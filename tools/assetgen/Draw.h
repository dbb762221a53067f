#pragma once
// Small drawing vocabulary on top of cairo: colours, paths and text. All
// coordinates are in points of the picture, y down, origin at the top left.
#include <cairo.h>

#include <initializer_list>
#include <string>

namespace assetgen {

struct Rgb {
    double r = 1, g = 1, b = 1, a = 1;
};

Rgb rgb(int r, int g, int b, double a = 1.0);
// "#rrggbb", "#rrggbbaa" or "r,g,b"; `fallback` when unreadable.
Rgb parseColor(const std::string& text, Rgb fallback);
Rgb mix(Rgb a, Rgb b, double t);
Rgb lighter(Rgb c, double t);  // towards white
Rgb darker(Rgb c, double t);   // towards black
Rgb grey(Rgb c);               // the same lightness without hue
Rgb withAlpha(Rgb c, double a);

void setColor(cairo_t* cr, Rgb c);

// Paths (no fill or stroke of their own).
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void circle(cairo_t* cr, double cx, double cy, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turnDeg = 0);
void heartPath(cairo_t* cr, double cx, double cy, double size);

// Fills the current path with a vertical gradient from `top` to `bottom` and keeps it.
void fillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom);
// Sets `pattern` with its colour stops (offset, r, g, b, alpha in 0..1) as the source,
// then paints the clip (fillPath false) or fills the current path; frees the pattern.
struct Stop {
    double at, r, g, b, a;
};
void shade(cairo_t* cr, cairo_pattern_t* pattern, std::initializer_list<Stop> stops, bool fillPath = false);
// A soft round glow: `c` at the centre fading to transparent at radius r.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c);

// Text centred on (cx, cy) in the font file `fontFile` at `size` points;
// an optional outline of `outline` points in `outlineColor` goes under it.
void text(cairo_t* cr, const std::string& fontFile, const std::string& str, double cx, double cy, double size,
          Rgb color, double outline = 0, Rgb outlineColor = {});
// The advance width of `str` at `size` points.
double textWidth(cairo_t* cr, const std::string& fontFile, const std::string& str, double size);
// The largest size <= `size` at which `str` fits in `maxWidth`.
double fitText(cairo_t* cr, const std::string& fontFile, const std::string& str, double size, double maxWidth);

// Simple pictograms in a square of side `s` centred on (cx, cy), in colour c.
// Names: play, pause, settings, leaderboard, back, close, check, lock, clock, video,
// key, wheel, star, heart, token, plus, question, share, home, restart, shop, ball,
// gift, bounce, target, crown, moon, sun, info, facebook, instagram, rate, shield.
// Returns false for an unknown name (nothing drawn).
bool glyph(cairo_t* cr, const std::string& name, double cx, double cy, double s, Rgb c);

// The font used for words on pictures; set once at start-up.
void setPictureFont(const std::string& fontFile);
const std::string& pictureFont();

}  // namespace assetgen
