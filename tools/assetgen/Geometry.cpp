/*
 * Computes the outlines of nets, shields and pinatas, and breaks them into small convex polygons
 * for the body functions. Pinatas start as a list of overlapping ellipses and polygons from
 * pinataShape, which pinataBody cuts into pieces and insideShape tests as a union. spreadInside
 * uses that test to scatter points over a shape. Coordinates have y down, while angles are in
 * degrees and run counterclockwise as seen.
 */
#include "tools/assetgen/Geometry.h"

#include <cmath>

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

Vec onCircle(double cx, double cy, double r, double deg) {
    double a = deg * kPi / 180;
    // The minus on the sine makes up for y running down, so 90 degrees is the top of the circle.
    return {cx + r * std::cos(a), cy - r * std::sin(a)};
}

// A thin convex strip from a to b, `t` thick, grown to the side of `outward`.
Polygon strip(Vec a, Vec b, double t, Vec outward) {
    double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    // A unit normal to a-b, so the two points must differ or the length is zero.
    double nx = -dy / len, ny = dx / len;
    Vec mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
    // A negative dot product means the normal points away from `outward`, so it is flipped. From
    // (0,0) to (10,0) with `outward` below, the normal (0,1) stays and the strip grows downwards.
    if ((outward.x - mid.x) * nx + (outward.y - mid.y) * ny < 0) nx = -nx, ny = -ny;
    return {a, b, {b.x + nx * t, b.y + ny * t}, {a.x + nx * t, a.y + ny * t}};
}

// An empty polygon marks a blob as an ellipse, and P leaves the radii at zero. Code that reads a
// blob must check poly before it uses the radii.
Blob E(double cx, double cy, double rx, double ry) { return {cx, cy, rx, ry, {}}; }
Blob P(Polygon pts) { return {0, 0, 0, 0, std::move(pts)}; }

// Four quarter sectors of an ellipse, each the centre and seven points of its arc.
std::vector<Polygon> ellipseSectors(const Blob& b) {
    std::vector<Polygon> out;
    for (int q = 0; q < 4; ++q) {
        Polygon p{{b.cx, b.cy}};
        for (int i = 0; i <= 6; ++i) {
            // Steps of 15 degrees from 0 to 90 include both ends, so neighbouring sectors share an
            // edge and leave no gap.
            double a = (q * 90 + i * 15) * kPi / 180;
            p.push_back({b.cx + b.rx * std::cos(a), b.cy - b.ry * std::sin(a)});
        }
        out.push_back(std::move(p));
    }
    return out;
}

bool insidePolygon(const Polygon& poly, Vec p) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vec& a = poly[i];
        const Vec& b = poly[j];
        // Counts the edges crossed by a ray to the right, and an odd number means inside.
        // Comparing both ends with the same strict test counts a shared corner once and skips
        // level edges, so the division never meets a zero height.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

Polygon rect(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// A five-pointed star as a pentagon and five point triangles (all convex).
std::vector<Blob> starBlobs(double cx, double cy, double outer, double inner) {
    Polygon pentagon;
    std::vector<Blob> out;
    // The corners lie at 126, 198, 270, 342 and 54 degrees. Those are also the base corners of the
    // triangles below, so each triangle shares a full edge with the pentagon.
    for (int i = 0; i < 5; ++i) pentagon.push_back(onCircle(cx, cy, inner, 90 - 36 + i * 72 + 72));
    for (int i = 0; i < 5; ++i) {
        Vec tip = onCircle(cx, cy, outer, 90 + i * 72);
        out.push_back(P({onCircle(cx, cy, inner, 90 + i * 72 - 36), tip, onCircle(cx, cy, inner, 90 + i * 72 + 36)}));
    }
    out.push_back(P(pentagon));
    return out;
}

}  // namespace

std::vector<Vec> netOutline() {
    double inset = (kNetW - kNetBottomW) / 2;
    // The order is top left, top right, bottom right, bottom left. netBody picks its corners by
    // these indexes, so it must not change.
    return {{0, 0}, {kNetW, 0}, {kNetW - inset, kNetBottomY}, {inset, kNetBottomY}};
}

Vec netInBasket(Vec p) {
    // The basket hangs its net at 0.85 of its width, its top edge 0.1 of the
    // front hoop's height below the rim line (the middle of the basket).
    const double scale = 0.85;
    const double top = kNetH / 2 + 0.1 * kHoopH;
    // x is scaled about the middle of the net, so the centre line stays put and the left edge
    // moves in by 0.075 of the width.
    return {kNetW / 2 + (p.x - kNetW / 2) * scale, top + p.y * scale};
}

std::vector<Polygon> netBody() {
    auto o = netOutline();
    const double t = 5;
    // Sides start just under the rim so the rim circles alone shape the top.
    auto along = [](Vec a, Vec b, double f) { return Vec{a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f}; };
    Vec tl = netInBasket(along(o[0], o[3], 0.12)), bl = netInBasket(o[3]);
    Vec tr = netInBasket(along(o[1], o[2], 0.12)), br = netInBasket(o[2]);
    Vec inside{kNetW / 2, (tl.y + bl.y) / 2};
    Vec outside{kNetW / 2, 1e6};
    // The far points only tell strip which side to grow to: left, right and down. The thickness
    // thus lies outside the net and its inside keeps its full width. The top stays open.
    return {strip(tl, bl, t, {-1e6, inside.y}), strip(tr, br, t, {1e6, inside.y}), strip(bl, br, t, outside)};
}

std::vector<std::pair<double, double>> shieldArcs(int kind) {
    switch (kind) {
        case 2:
            return {{45, 135}};
        case 3:
            // Runs past 360 so that `from` stays below `to`, which shieldBody needs. It covers 270
            // degrees and leaves open the top quarter, from 45 to 135.
            return {{135, 405}};
        case 4:
            return {{20, 160}, {200, 340}};
        default:
            return {{0, 180}};
    }
}

std::vector<Polygon> shieldBody(int kind) {
    std::vector<Polygon> out;
    const double c = kShieldSize / 2;
    for (auto [from, to] : shieldArcs(kind)) {
        // Rounding up keeps each piece at 15 degrees or less. An arc of 140 degrees gives 10
        // pieces of 14, and one of 90 gives 6 of 15.
        int pieces = static_cast<int>(std::ceil((to - from) / 15.0));
        double step = (to - from) / pieces;
        for (int i = 0; i < pieces; ++i) {
            double a0 = from + i * step, a1 = a0 + step;
            // The outer side follows the arc with four points, but the inner side is one straight
            // chord. Extra points on the inner arc would bend inwards and make the piece concave.
            out.push_back({onCircle(c, c, kShieldOuter, a0), onCircle(c, c, kShieldOuter, a0 + step / 3),
                           onCircle(c, c, kShieldOuter, a0 + 2 * step / 3), onCircle(c, c, kShieldOuter, a1),
                           onCircle(c, c, kShieldInner, a1), onCircle(c, c, kShieldInner, a0)});
        }
    }
    return out;
}

const std::vector<PinataKind>& pinataKinds() {
    // The first word of each pair is the one pinataShape understands. The second cannot be derived
    // from it, as "pinata_horse" goes with "lama" and "pinata_bunny" with "rabbit".
    static const std::vector<PinataKind> kinds = {
        {"pinata_bear", "bear"},    {"pinata_circle", "ball"},   {"pinata_duck", "duck"},   {"pinata_heart", "heart"},
        {"pinata_horse", "lama"},   {"pinata_romb", "romb"},     {"pinata_shark", "shark"}, {"pinata_star", "star"},
        {"pinata_bunny", "rabbit"}, {"pinata_dinosaur", "dino"},
    };
    return kinds;
}

std::vector<Blob> pinataShape(const std::string& word) {
    // Each shape holds the point where the free gift ties its rope.
    if (word == "pinata_bear")
        return {E(150, 100, 72, 64), E(92, 48, 30, 30),  E(208, 48, 30, 30),
                E(150, 205, 88, 80), E(98, 272, 34, 22), E(202, 272, 34, 22)};
    if (word == "pinata_circle") return {E(150, 150, 136, 136)};
    if (word == "pinata_duck")
        return {E(150, 90, 62, 60), E(172, 200, 118, 76), P({{92, 78}, {40, 96}, {92, 116}}),
                P({{262, 170}, {298, 118}, {290, 206}})};
    // Two circles make the lobes and a triangle the point. The parts overlap on purpose, since a
    // shape is the union of its blobs.
    if (word == "pinata_heart")
        return {E(100, 110, 66, 66), E(200, 110, 66, 66), P({{40, 135}, {260, 135}, {150, 285}})};
    if (word == "pinata_horse")
        return {E(170, 188, 100, 62),        P({{106, 56}, {152, 76}, {166, 170}, {112, 178}}),
                E(92, 72, 46, 32),           P(rect(112, 220, 138, 292)),
                P(rect(206, 220, 232, 292)), P({{262, 160}, {296, 196}, {270, 246}})};
    if (word == "pinata_romb") return {P({{150, 8}, {288, 150}, {150, 292}, {12, 150}})};
    if (word == "pinata_shark")
        return {E(150, 168, 138, 58), P({{122, 118}, {166, 36}, {190, 120}}), P({{262, 168}, {298, 104}, {298, 228}}),
                P({{138, 212}, {176, 256}, {194, 208}})};
    if (word == "pinata_star") return starBlobs(150, 160, 145, 62);
    if (word == "pinata_bunny")
        return {E(150, 138, 72, 62), E(118, 56, 22, 58), E(182, 56, 22, 58), E(150, 232, 82, 62)};
    if (word == "pinata_dinosaur")
        return {E(140, 70, 56, 40),          P({{112, 92}, {168, 86}, {194, 164}, {128, 172}}),
                E(176, 196, 98, 64),         P({{250, 178}, {298, 240}, {236, 230}}),
                P(rect(120, 232, 148, 292)), P(rect(200, 232, 228, 292))};
    // An unknown word gives an empty shape, from which pinataBody and spreadInside return empty
    // lists.
    return {};
}

std::vector<Polygon> pinataBody(const std::string& word) {
    std::vector<Polygon> out;
    for (const Blob& b : pinataShape(word)) {
        if (b.poly.empty()) {
            // The sectors' corners lie on the ellipse, so the pieces cover slightly less than
            // insideShape accepts.
            for (auto& s : ellipseSectors(b)) out.push_back(std::move(s));
        } else {
            out.push_back(b.poly);
        }
    }
    return out;
}

bool insideShape(const std::vector<Blob>& shape, Vec p) {
    for (const Blob& b : shape) {
        if (b.poly.empty()) {
            // Scales the ellipse to a unit circle. For centre 150 and radius 136, a point 130
            // above the centre gives about 0.91 and is inside, while one 140 above gives about
            // 1.06 and is not.
            double dx = (p.x - b.cx) / b.rx, dy = (p.y - b.cy) / b.ry;
            if (dx * dx + dy * dy <= 1) return true;
        } else if (insidePolygon(b.poly, p)) {
            return true;
        }
    }
    return false;
}

std::vector<Vec> spreadInside(const std::vector<Blob>& shape, int count, unsigned seed) {
    std::vector<Vec> out;
    if (shape.empty() || count <= 0) return out;
    // Unsigned arithmetic wraps by definition, so the same shape, count and seed give the same
    // points on platforms with 32-bit unsigned.
    unsigned state = seed * 2654435761u + 1;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        // Drops the low 8 bits, the least random ones in such a generator, and divides the other
        // 24 by 2^24, giving a value from 0 up to but not including 1.
        return (state >> 8) / double(1u << 24);
    };
    // Dart throwing with a shrinking spacing keeps the points apart but always ends.
    double spacing = kPinataSize * 0.16;
    // The limit on tries guarantees an end, so the result can hold fewer than `count` points.
    for (int tries = 0; static_cast<int>(out.size()) < count && tries < 200000; ++tries) {
        // Braces evaluate from left to right, so x takes the first number and y the second. The 12
        // keeps points off the edge of the picture.
        Vec p{12 + next() * (kPinataSize - 24), 12 + next() * (kPinataSize - 24)};
        if (!insideShape(shape, p)) continue;
        bool free = true;
        for (const Vec& q : out) free = free && std::hypot(p.x - q.x, p.y - q.y) >= spacing;
        if (free)
            out.push_back(p);
        else if (tries % 400 == 399)
            spacing *= 0.9;
    }
    return out;
}

}  // namespace assetgen
