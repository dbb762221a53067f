// The physics shape file: every body the game names, in the property-list layout
// its loader reads, made of convex polygons of at most 8 vertices that lie on
// the pictures they belong to.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <pugixml.hpp>

#include "assets/AssetTree.h"

using namespace assettest;

namespace {

struct P {
    double x, y;
};
using Poly = std::vector<P>;

// Value element that follows <key>name</key> in a <dict>.
pugi::xml_node valueOf(pugi::xml_node dict, const char* name) {
    // A property list keeps a key and its value as neighbouring siblings, so the value is whatever
    // element comes right after the matching key.
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key"))
        if (std::string(k.text().get()) == name) return k.next_sibling();
    // An empty node tests as false and has no children, so lookups can be chained through a
    // missing key and checked once at the end.
    return {};
}

bool parsePoint(const char* text, P& p) {
    char close = 0;
    // The count is 3 only if both numbers and one more character were read, and that character
    // must be the brace: "{12.5,-3}" passes, while "{12.5,-3" stops at 2. A blank before the
    // closing brace fails too, because %c does not skip blanks.
    return std::sscanf(text, " {%lf,%lf%c", &p.x, &p.y, &close) == 3 && close == '}';
}

// Signed area and whether every turn goes the same way.
bool convex(const Poly& poly, double& area) {
    // The sum is halved only after the full loop. When a turn disagrees, the early return leaves
    // area as a partial sum, so use it only after a true result.
    area = 0;
    int sign = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const P& a = poly[i];
        const P& b = poly[(i + 1) % poly.size()];
        const P& c = poly[(i + 2) % poly.size()];
        // Shoelace terms: the square (0,0), (2,0), (2,2), (0,2) adds 0 + 4 + 4 + 0 = 8, halved to
        // 4. The same corners in clockwise order give -4.
        area += a.x * b.y - b.x * a.y;
        // Cross product of the edges a-b and b-c: positive for a left turn, negative for a right
        // turn with y up.
        double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        // Three points on a line, or a repeated vertex, make no turn. Skipping them keeps rounding
        // noise from setting the sign.
        if (std::fabs(cross) < 1e-6) continue;
        int s = cross > 0 ? 1 : -1;
        if (sign && s != sign) return false;
        sign = s;
    }
    area /= 2;
    // The sign is still 0 if no corner turned, as with an empty list, fewer than three points or
    // points on one line. These do not count as convex.
    return sign != 0;
}

class ShapeFile : public ::testing::Test {
protected:
    // Runs before each test on a new fixture, so the map is filled afresh. A failed ASSERT in here
    // also keeps the test body from running on half-read data.
    void SetUp() override {
        auto result = doc.load_file((assetRoot() + "/physics/corvattaPhysics.plist").c_str());
        ASSERT_TRUE(result) << result.description();
        pugi::xml_node root = doc.child("plist").child("dict");
        ASSERT_TRUE(valueOf(root, "metadata")) << "the loader requires metadata";
        pugi::xml_node bodies = valueOf(root, "bodies");
        ASSERT_TRUE(bodies);
        // Keys and dicts alternate under bodies: the step to the next key passes over the dict
        // that belongs to the current one.
        for (pugi::xml_node k = bodies.child("key"); k; k = k.next_sibling("key")) {
            pugi::xml_node body = k.next_sibling("dict");
            ASSERT_TRUE(valueOf(body, "anchorpoint")) << k.text().get();
            // Indexing creates the entry before a fixture is read, so a body without polygons is
            // kept with an empty list.
            auto& polys = polygons[k.text().get()];
            // Polygons from all fixtures of a body end up in one flat list; the tests do not see
            // which fixture a polygon came from.
            for (pugi::xml_node f : valueOf(body, "fixtures").children("dict")) {
                EXPECT_STREQ(valueOf(f, "fixture_type").text().get(), "POLYGON");
                for (const char* key : {"density", "friction", "restitution", "filter_categoryBits", "filter_maskBits",
                                        "filter_groupIndex", "isSensor"})
                    EXPECT_TRUE(valueOf(f, key)) << k.text().get() << " lacks " << key;
                for (pugi::xml_node poly : valueOf(f, "polygons").children("array")) {
                    Poly pts;
                    for (pugi::xml_node s : poly.children("string")) {
                        P p{};
                        EXPECT_TRUE(parsePoint(s.text().get(), p)) << s.text().get();
                        // A string that fails to parse is reported but still adds a vertex, so the
                        // polygon's vertex count matches the file.
                        pts.push_back(p);
                    }
                    polys.push_back(pts);
                }
            }
        }
    }

    // Polygon centroids must fall on drawn pixels of the body's HDR picture.
    void expectOnPicture(const std::string& body, const std::string& picture) {
        Picture pic(assetRoot() + "/HDR/" + picture);
        ASSERT_TRUE(pic.ok()) << picture;
        // A name not in the map gives an empty list and nothing to check here, so the first test
        // is the one that demands polygons for each body.
        for (const Poly& poly : polygons[body]) {
            P c{0, 0};
            // This is the mean of the vertices, not the centre of area. For a convex polygon it
            // also lies inside, which is enough to probe the picture.
            for (const P& p : poly) c.x += p.x / poly.size(), c.y += p.y / poly.size();
            // Shape-file pixels are HDR pixels from the picture's centre, y up.
            double u = 0.5 + c.x / pic.width(), v = 0.5 - c.y / pic.height();
            // In a 200 by 100 picture the centroid (50, 25) gives u = 0.75 and v = 0.25: v runs
            // downwards, so a positive y lands in the upper half. A clear or faint pixel there
            // fails.
            EXPECT_GT(pic.alphaAt(u, v), 100) << body << " centroid (" << c.x << ", " << c.y << ") off " << picture;
        }
    }

    pugi::xml_document doc;
    std::map<std::string, std::vector<Poly>> polygons;
};

}  // namespace

TEST_F(ShapeFile, HoldsEveryBodyAsConvexPolygonsOfAtMostEightVertices) {
    const char* bodies[] = {"net",         "shield_1",      "shield_2",    "shield_3",     "shield_4",
                            "pinata_bear", "pinata_circle", "pinata_duck", "pinata_heart", "pinata_horse",
                            "pinata_romb", "pinata_shark",  "pinata_star", "pinata_bunny", "pinata_dinosaur"};
    // A body absent from the file is created empty by the index and so fails just like one without
    // polygons.
    for (const char* name : bodies) EXPECT_FALSE(polygons[name].empty()) << name;
    // Covers whatever bodies the file holds, not just the names above.
    for (const auto& [name, polys] : polygons) {
        for (const Poly& poly : polys) {
            double area = 0;
            EXPECT_GE(poly.size(), 3u) << name;
            EXPECT_LE(poly.size(), 8u) << name;
            EXPECT_TRUE(convex(poly, area)) << name;
            // The area keeps its sign, so a clockwise polygon is negative and fails here even
            // though convex() accepts it.
            EXPECT_GT(area, 1.0) << name << ": counter-clockwise and not degenerate";
        }
    }
}

TEST_F(ShapeFile, OutlinesLieOnTheirPictures) {
    for (int kind = 1; kind <= 4; ++kind) {
        // Body and picture share the name, so shield_1 is checked against shield_1.png. The net is
        // left to its own test because its coordinates belong to a different picture.
        std::string name = "shield_" + std::to_string(kind);
        expectOnPicture(name, "Challenges/shields/" + name + ".png");
    }
    for (const char* word : {"pinata_bear", "pinata_circle", "pinata_duck", "pinata_heart", "pinata_horse",
                             "pinata_romb", "pinata_shark", "pinata_star", "pinata_bunny", "pinata_dinosaur"})
        expectOnPicture(word, std::string("free_gift/") + word + ".png");
}

TEST_F(ShapeFile, NetHangsUnderTheRimInsideTheBasket) {
    // The net body is in the frame of the basket's own picture (net.png): its
    // polygons sit below the rim line (y < 0) and within the rim ends (+-0.43 w).
    Picture carrier(assetRoot() + "/HDR/baskets/basket_0/net.png");
    ASSERT_TRUE(carrier.ok());
    double halfW = carrier.width() / 2.0;
    // Stops the test on a wrong count, so a missing net cannot pass by giving the loop nothing to
    // do.
    ASSERT_EQ(polygons["net"].size(), 3u) << "two sides and a bottom";
    for (const Poly& poly : polygons["net"]) {
        for (const P& p : poly) {
            EXPECT_LT(p.y, 0) << "above the rim";
            // The limit comes to 0.45 of the width, a little slack beyond the rim ends: in a
            // picture 200 wide halfW is 100 and |x| may reach 90, with the rim ending at 86.
            EXPECT_LE(std::fabs(p.x), 0.45 * 2 * halfW) << "outside the rim";
        }
    }
}
