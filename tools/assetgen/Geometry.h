#pragma once
// Shapes that both a picture and the physics shape file are made from, so the
// outlines in the shape file fit the pictures by construction. Coordinates are
// points of the picture the shape belongs to, y down, origin at the top left.
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

struct Vec {
    double x = 0, y = 0;
};
using Polygon = std::vector<Vec>;

// --- Basket -------------------------------------------------------------
// "baskets/.../net.png" is also the basket's own (invisible) picture, so the
// net body is written in that picture's frame.
constexpr double kNetW = 200, kNetH = 120;
constexpr double kHoopW = 200, kHoopH = 60;
constexpr double kRimHalfSpan = 0.43 * kHoopW;  // the rim circles sit at +-0.43 of the width
constexpr double kRimTube = 0.04 * kHoopW;
constexpr double kRimDepth = 16;  // half height of the rim ellipse
constexpr double kNetBottomW = 110, kNetBottomY = 84;  // shallow enough that a dropped ball is caught near the net's top

// The net's outline in net.png's own frame: top-left, top-right, bottom-right, bottom-left.
std::vector<Vec> netOutline();
// Where a point of net.png lands when the basket shows it as its hanging net.
Vec netInBasket(Vec p);
std::vector<Polygon> netBody();

// --- Hoop protectors ------------------------------------------------------
constexpr double kShieldSize = 200, kShieldOuter = 96, kShieldInner = 80;
// Arcs of a protector kind, as (from, to) in degrees counter-clockwise from +x, y up.
std::vector<std::pair<double, double>> shieldArcs(int kind);
std::vector<Polygon> shieldBody(int kind);

// --- Pinatas --------------------------------------------------------------
constexpr double kPinataSize = 300;

// An ellipse (poly empty) or a convex polygon.
struct Blob {
    double cx = 0, cy = 0, rx = 0, ry = 0;
    Polygon poly;
};
// The parts of a pinata by its shape word ("pinata_bear" ...); empty when unknown.
std::vector<Blob> pinataShape(const std::string& word);
std::vector<Polygon> pinataBody(const std::string& word);
bool insideShape(const std::vector<Blob>& shape, Vec p);
// `count` well spread points inside the shape, the same on every run.
std::vector<Vec> spreadInside(const std::vector<Blob>& shape, int count, unsigned seed);

// The ten pinata shape words in PINATA_TYPE order, with their star-positions animation.
struct PinataKind {
    const char* word;
    const char* animation;
};
const std::vector<PinataKind>& pinataKinds();

}  // namespace assetgen
