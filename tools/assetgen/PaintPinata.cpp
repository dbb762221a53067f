// Pinatas and their cracks, drawn from the same parts as their physics bodies.
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/assetgen/Geometry.h"
#include "tools/assetgen/Painters.h"

namespace assetgen {

namespace {

// Paints three kinds of picture on a cairo context: a pinata body, the cracks that lie over it,
// and small flame pieces. The body and crack painters look up their parts by the same shape word,
// scale a square of kPinataSize to the picture and send the parts through shapePath, so cracks
// line up with the body. Randomness is seeded from the shape word alone, so a repeated job draws
// the same picture. The table entries at the end make the painters reachable by name.
constexpr double kPi = 3.14159265358979323846;

// Appends the parts to the current path and leaves filling or clipping to the caller, so a path
// left over from earlier drawing would be included too.
void shapePath(cairo_t* cr, const std::vector<Blob>& shape, double grow = 0) {
    for (const Blob& b : shape) {
        if (b.poly.empty()) {
            ellipse(cr, b.cx, b.cy, b.rx + grow, b.ry + grow);
            continue;
        }
        // Polygons are convex, so growing each vertex away from the centroid is enough.
        // All parts turn the way cairo's arcs do, so the winding rule fills their union.
        Vec c;
        // Twice the signed area. With y down, a positive sum means clockwise on screen: (0,0),
        // (1,0), (1,1) gives 1.
        double area = 0;
        for (size_t i = 0; i < b.poly.size(); ++i) {
            const Vec& p = b.poly[i];
            const Vec& q = b.poly[(i + 1) % b.poly.size()];
            c.x += p.x / b.poly.size(), c.y += p.y / b.poly.size();
            area += p.x * q.y - q.x * p.y;
        }
        Polygon poly = b.poly;
        // A part turning the other way would cancel the winding where it overlaps a neighbour and
        // leave a hole.
        if (area < 0) std::reverse(poly.begin(), poly.end());
        cairo_new_sub_path(cr);
        for (size_t i = 0; i < poly.size(); ++i) {
            Vec p = poly[i];
            double dx = p.x - c.x, dy = p.y - c.y, len = std::hypot(dx, dy);
            // A vertex 30 right of and 40 below the centroid has len 50, so a grow of 5 moves it
            // by 3 and 4. A vertex on the centroid has no direction and stays put, which also
            // avoids dividing by zero.
            if (len > 0) p.x += dx / len * grow, p.y += dy / len * grow;
            i == 0 ? cairo_move_to(cr, p.x, p.y) : cairo_line_to(cr, p.x, p.y);
        }
        cairo_close_path(cr);
    }
}

const std::array<Rgb, 5>& crepe(const std::string& word) {
    static const std::array<Rgb, 5> warm = {rgb(255, 92, 120), rgb(255, 170, 60), rgb(255, 220, 80), rgb(90, 200, 230),
                                            rgb(170, 110, 240)};
    static const std::array<Rgb, 5> cool = {rgb(80, 190, 240), rgb(120, 230, 170), rgb(255, 255, 255),
                                            rgb(110, 140, 250), rgb(255, 140, 200)};
    // The hash starts odd and is multiplied by an odd number, so its low bit depends just on how
    // many characters have odd codes. An even count gives cool: "pinata_star" has six.
    return (hashOf(word) & 1) ? cool : warm;
}

void eye(cairo_t* cr, double x, double y, double r) {
    circle(cr, x, y, r);
    setColor(cr, rgb(255, 255, 255));
    cairo_fill(cr);
    circle(cr, x + r * 0.15, y + r * 0.1, r * 0.55);
    setColor(cr, rgb(40, 30, 50));
    cairo_fill(cr);
}

void paintPinata(const PaintJob& j) {
    std::string word = j.param("shape");
    auto shape = pinataShape(word);
    cairo_t* cr = j.cr;
    cairo_scale(cr, j.w / kPinataSize, j.h / kPinataSize);
    // The outline: the grown shape in a dark ink, with the body filled over it.
    shapePath(cr, shape, 5);
    setColor(cr, rgb(70, 40, 80));
    cairo_fill(cr);
    // Saved so that the restore below lifts the clip again before the face is drawn.
    cairo_save(cr);
    shapePath(cr, shape);
    cairo_clip(cr);
    const auto& colors = crepe(word);
    const double band = 26;
    for (int i = 0; i * band < kPinataSize; ++i) {
        double y = i * band;
        cairo_move_to(cr, 0, y);
        for (double x = 0; x <= kPinataSize; x += 10) cairo_line_to(cr, x, y + ((int(x / 10) % 2) ? 5 : 0));
        // The lower edge reaches 6 past the band, deeper than the 5-unit teeth of the next one, so
        // no gap shows: band 0 ends at 32, while the top of band 1 runs between 26 and 31.
        cairo_line_to(cr, kPinataSize, y + band + 6);
        cairo_line_to(cr, 0, y + band + 6);
        cairo_close_path(cr);
        setColor(cr, colors[i % colors.size()]);
        cairo_fill(cr);
        // Fringe shadow under each band.
        cairo_rectangle(cr, 0, y + band - 3, kPinataSize, 4);
        setColor(cr, rgb(0, 0, 0, 0.08));
        cairo_fill(cr);
    }
    shade(cr, cairo_pattern_create_radial(110, 90, 20, 150, 150, 220), {{0, 1, 1, 1, 0.25}, {1, 0, 0, 0, 0.22}});
    cairo_restore(cr);

    // Faces for the animals; the first part of each animal is its head.
    bool animal = word != "pinata_circle" && word != "pinata_romb" && word != "pinata_star" && word != "pinata_heart";
    if (animal && !shape.empty()) {
        // The order of parts in pinataShape matters here: the horse's head is read at index 2, so
        // that shape needs at least three parts.
        const Blob& head = word == "pinata_shark" ? shape[0] : (word == "pinata_horse" ? shape[2] : shape[0]);
        double ex = head.cx, ey = head.cy - head.ry * 0.15, r = std::max(7.0, head.rx * 0.16);
        // The side-view offset below is added to this one, so the shark's eye ends up 0.8 of rx
        // left of the head's centre.
        if (word == "pinata_shark") ex = head.cx - head.rx * 0.55;
        if (word == "pinata_dinosaur" || word == "pinata_duck" || word == "pinata_horse" || word == "pinata_shark") {
            eye(cr, ex - head.rx * 0.25, ey, r);
        } else {
            eye(cr, ex - head.rx * 0.35, ey, r);
            eye(cr, ex + head.rx * 0.35, ey, r);
        }
    } else if (!shape.empty()) {
        eye(cr, 125, 140, 11);
        eye(cr, 175, 140, 11);
        // Angles grow clockwise on screen, so this arc passes through the bottom of the circle and
        // makes a smile.
        cairo_arc(cr, 150, 160, 22, 0.2 * kPi, 0.8 * kPi);
        setColor(cr, rgb(70, 40, 80));
        cairo_set_line_width(cr, 5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

void paintCrack(const PaintJob& j) {
    std::string word = j.param("shape");
    // The stage drives number, length and width together. Stage 1 asks for 6 points with 3
    // branches of 4 steps, 17 long and 4 wide; stage 3 asks for 12 points with 5 branches of 6
    // steps, 31 long and 6 wide.
    int stage = j.integer("stage", 1);
    auto shape = pinataShape(word);
    cairo_t* cr = j.cr;
    cairo_scale(cr, j.w / kPinataSize, j.h / kPinataSize);
    shapePath(cr, shape);
    cairo_clip(cr);
    unsigned s = hashOf(word) + 77;
    auto rnd = [&s] {
        // Relies on unsigned wraparound. Dropping the low 8 bits leaves 24, so the result is at
        // least 0 and below 1.
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / double(1u << 24);
    };
    auto points = spreadInside(shape, 3 + stage * 3, hashOf(word));
    // Cracks are white so the game's tint decides their colour.
    setColor(cr, rgb(255, 255, 255));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (size_t i = 0; i < points.size(); ++i) {
        double a = rnd() * 2 * kPi;
        for (int branch = 0; branch < 2 + stage; ++branch) {
            double x = points[i].x, y = points[i].y, dir = a + branch * 2 * kPi / (2 + stage);
            cairo_move_to(cr, x, y);
            double len = 10 + stage * 7;
            for (int k = 0; k < 3 + stage; ++k) {
                // Bends add up along a branch, by at most 0.55 radians a step, so it wanders
                // instead of zigzagging about a straight line.
                dir += (rnd() - 0.5) * 1.1;
                x += std::cos(dir) * len;
                y += std::sin(dir) * len;
                cairo_line_to(cr, x, y);
            }
        }
        cairo_set_line_width(cr, 3 + stage);
        cairo_stroke(cr);
    }
}

// Flame-tail pieces: light shapes that the game tints through the flame colours.
void paintFlame(const PaintJob& j) {
    int n = j.integer("n", 1);
    cairo_t* cr = j.cr;
    double cx = j.w / 2, cy = j.h / 2, R = std::min(j.w, j.h) / 2 - 1;
    cairo_translate(cr, cx, cy);
    // Turns just the pieces whose n divides by 3: n = 9 gives 333 degrees, n = 10 stays upright.
    cairo_rotate(cr, (n * 37 % 360) * kPi / 180 * ((n % 3) == 0 ? 1 : 0));
    // Tail 4 trails every plain ball (the default ball among them): a round ember, not a figure.
    constexpr int kPlainTail = 4;
    // Only n = 4 itself is redirected to the round ember; 12 and 20 still reach the heart in case
    // 4.
    switch (n == kPlainTail ? 0 : n % 8) {
        case 0:
            circle(cr, 0, 0, R * 0.8);
            break;
        case 1:  // teardrop flame
            cairo_move_to(cr, 0, -R);
            cairo_curve_to(cr, R * 0.9, -R * 0.1, R * 0.7, R * 0.9, 0, R * 0.9);
            cairo_curve_to(cr, -R * 0.7, R * 0.9, -R * 0.9, -R * 0.1, 0, -R);
            break;
        case 2:
            starPath(cr, 0, 0, R, R * 0.45, 5);
            break;
        case 3:
            starPath(cr, 0, 0, R, R * 0.25, 4);
            break;
        case 4:
            heartPath(cr, 0, R * 0.05, R * 1.8);
            break;
        case 5:
            cairo_move_to(cr, 0, -R);
            cairo_line_to(cr, R * 0.7, 0);
            cairo_line_to(cr, 0, R);
            cairo_line_to(cr, -R * 0.7, 0);
            cairo_close_path(cr);
            break;
        case 6:
            ellipse(cr, 0, 0, R * 0.5, R * 0.95);
            break;
        default:
            starPath(cr, 0, 0, R, R * 0.6, 6 + n % 4);
            break;
    }
    // Copied before shading, since the inner mark needs the outline again after the fill. The copy
    // is owned here and is freed below whether or not the mark is drawn.
    cairo_path_t* path = cairo_copy_path(cr);
    shade(cr, cairo_pattern_create_radial(0, 0, 0, 0, 0, R), {{0, 1, 1, 1, 1}, {1, 0.85, 0.85, 0.85, 0.9}}, true);
    if (n > 30) {  // later tails carry a small inner mark so pieces differ at a glance
        cairo_append_path(cr, path);
        cairo_set_line_width(cr, R * 0.12);
        setColor(cr, rgb(255, 255, 255, 0.9));
        cairo_stroke(cr);
        circle(cr, 0, 0, R * 0.2);
        setColor(cr, rgb(200, 200, 200, 0.9));
        cairo_fill(cr);
    }
    cairo_path_destroy(path);
}

}  // namespace

void addPinataPainters(PainterTable& t) {
    t["pinata"] = {paintPinata, kPinataSize, kPinataSize};
    t["crack"] = {paintCrack, kPinataSize, kPinataSize};
    t["flame"] = {paintFlame, 40, 40};
}

}  // namespace assetgen
