// The shape-file loader: file outlines become fixtures in the sprite's frame (scale, anchor
// offset, flips, content scale), with the file's material and filter; what Box2D cannot take is
// left out instead of asserting.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/services/Plist.h"
#include "gameplay/physics/GB2ShapeCache.h"
#include "gameplay/physics/ZQPhysicsSprite.h"
#include "physics/PhysicsFixture.h"

namespace {

// Gives each test a world without gravity in which sprites get bodies, and builds shape files from
// nested text: points() makes one polygon, polygonFixture() or circleFixture() wraps it with its
// material, body() names the fixtures, and writeShapeFile() puts the bodies into a complete plist.
class ShapeCacheTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        world = std::make_unique<b2World>(b2Vec2(0, 0));
    }

    // The body carries its sprite as user data and the sprite points back at the body. The world
    // owns the body, so neither may be used after the world is gone.
    ZQPhysicsSprite* spriteWithBody(ZQPhysicsSprite* s) {
        b2BodyDef def;
        def.userData.pointer = reinterpret_cast<uintptr_t>(s);
        s->body = world->CreateBody(&def);
        bodies.push_back(s->body);
        return s;
    }
    // The texture rectangle alone gives the sprite a known size, so no picture is needed.
    ZQPhysicsSprite* boxSprite(float w, float h) {
        ZQPhysicsSprite* s = ZQPhysicsSprite::create();
        s->setTextureRect({0, 0, w, h});
        return spriteWithBody(s);
    }
    // A shape file in the writable folder; `bodies` is the inside of the "bodies" dictionary.
    std::string writeShapeFile(const std::string& bodiesXml, bool withMetadata = true,
                               const std::string& name = "shapes.plist") {
        const std::string path = writable() + name;
        const std::string xml = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" +
                                std::string(withMetadata ? "<key>metadata</key><dict><key>format</key><integer>1</integer></dict>" : "") +
                                "<key>bodies</key><dict>" + bodiesXml + "</dict></dict></plist>";
        // A fatal ASSERT can't be used here because it returns without a value, and this helper
        // has to return the path.
        EXPECT_TRUE(engine::FileUtils::getInstance().writeStringToFile(xml, path));
        return path;
    }
    static std::string body(const std::string& name, const std::string& fixtures) {
        return "<key>" + name + "</key><dict><key>anchorpoint</key><string>{0.5,0.5}</string><key>fixtures</key><array>" +
               fixtures + "</array></dict>";
    }
    // One fixture entry can hold several polygons, which all share its material and filter. The
    // values differ from Box2D's defaults (a group of 0, a mask of 65535, not a sensor), so one
    // that the loader forgets to copy shows up in the tests.
    static std::string polygonFixture(const std::vector<std::string>& polygons, int category = 1,
                                      const std::string& type = "POLYGON") {
        std::string xml = "<dict><key>density</key><real>2.5</real><key>friction</key><real>0.3</real>"
                          "<key>restitution</key><real>0.4</real><key>filter_categoryBits</key><integer>" +
                          std::to_string(category) +
                          "</integer><key>filter_maskBits</key><integer>240</integer>"
                          "<key>filter_groupIndex</key><integer>-3</integer><key>isSensor</key><true/>"
                          "<key>fixture_type</key><string>" + type + "</string><key>polygons</key><array>";
        for (const std::string& p : polygons) xml += "<array>" + p + "</array>";
        return xml + "</array></dict>";
    }
    // Radius and position are in file pixels like polygon points, so on the medium screen at
    // content scale 1 a radius of 16 becomes 16 / 64 = 0.25 m.
    static std::string circleFixture(const std::string& radius, const std::string& position) {
        return "<dict><key>density</key><real>1</real><key>friction</key><real>0</real><key>restitution</key><real>0</real>"
               "<key>filter_categoryBits</key><integer>1</integer><key>filter_maskBits</key><integer>65535</integer>"
               "<key>filter_groupIndex</key><integer>0</integer><key>isSensor</key><false/>"
               "<key>fixture_type</key><string>CIRCLE</string><key>circle</key><dict><key>radius</key><real>" +
               radius + "</real><key>position</key><string>" + position + "</string></dict></dict>";
    }
    static std::string points(std::initializer_list<const char*> list) {
        std::string xml;
        for (const char* p : list) xml += std::string("<string>") + p + "</string>";
        return xml;
    }
    static void load(const std::string& file, const std::string& name, ZQPhysicsSprite* s) {
        GB2ShapeCache::sharedGB2ShapeCache()->addShapesWitNameAndSprite(file, name, s);
    }

    std::unique_ptr<b2World> world;
    std::vector<b2Body*> bodies;
};

// Every expected vertex is one of the polygon's (Box2D may start the outline elsewhere).
::testing::AssertionResult samePolygon(const b2PolygonShape& shape, const std::vector<b2Vec2>& expected) {
    // The loop below only looks for each expected vertex. The equal count is what rules out extra
    // vertices in the shape.
    if (shape.m_count != static_cast<int>(expected.size()))
        return ::testing::AssertionFailure() << shape.m_count << " vertices, want " << expected.size();
    for (const b2Vec2& e : expected) {
        bool found = false;
        // The tolerance of 0.0001 m takes up float rounding and is far smaller than one file
        // pixel, 1 / 64 = 0.0156 m.
        for (int i = 0; i < shape.m_count; ++i) found = found || b2Distance(shape.m_vertices[i], e) < 1e-4f;
        if (!found) return ::testing::AssertionFailure() << "no vertex at (" << e.x << ", " << e.y << ")";
    }
    return ::testing::AssertionSuccess();
}

// Computes the expected outline by hand from the raw file points and compares it with the first
// fixture the loader makes, once for each way a sprite can be set up.
TEST_F(ShapeCacheTest, ShippedOutlinesFollowTheSpriteFrame) {
    const engine::PlistValue file = engine::parsePlistFile(kShapeFile);
    // A bare 0 is also a null pointer constant, so size_t{0} makes clear that an index is meant
    // and not a key.
    const engine::PlistValue& raw = file["bodies"]["shield_2"]["fixtures"][size_t{0}]["polygons"][size_t{0}];
    ASSERT_GE(raw.size(), 3u);

    struct Case {
        const char* what;
        engine::Vec2 anchor;
        float sx, sy;
        bool flipX, flipY;
        float contentScale;
    } cases[] = {
        {"as drawn", {0.5f, 0.5f}, 1, 1, false, false, 1},
        {"scaled", {0.5f, 0.5f}, 2, 2, false, false, 1},
        {"stretched", {0.5f, 0.5f}, 1.5f, 0.5f, false, false, 1},
        {"flipped across", {0.5f, 0.5f}, 1, 1, true, false, 1},
        {"flipped upside down", {0.5f, 0.5f}, 1, 1, false, true, 1},
        {"anchored at a corner", {0, 0}, 1, 1, false, false, 1},
        {"anchored and flipped", {1, 0.25f}, 1.2f, 1.2f, true, true, 1},
        {"content scale 2", {0.5f, 0.5f}, 1, 1, false, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Director::getInstance().setContentScaleFactor(c.contentScale);
        // The cache is emptied after the factor changes, so that each case loads its picture anew
        // under its own content scale.
        engine::TextureCache::getInstance().removeAllTextures();
        ZQPhysicsSprite* s = spriteWithBody(ZQPhysicsSprite::create("Challenges/shields/shield_2.png"));
        ASSERT_GT(s->getContentSize().width, 0);
        s->setAnchorPoint(c.anchor);
        s->setScaleX(c.sx);
        s->setScaleY(c.sy);
        s->setFlippedX(c.flipX);
        s->setFlippedY(c.flipY);
        // Anchor, scale and flips must be set before the load, as the outline is worked out from
        // the sprite at that moment. Changing them later does not reshape the fixtures.
        load(kShapeFile, "shield_2", s);

        // Medium screen: 32 × content scale × 2 file pixels per metre.
        const float r = 32 * c.contentScale * 2;
        const engine::Rect box = s->getBoundingBox();
        // The offset is half the distance from the centre to the anchor, taken from the already
        // scaled box. With anchor 0 and a box 100 wide it is 100 * -0.5 * 0.5 = -25 points, or -25
        // / 64 = -0.39 m at content scale 1.
        const float ox = box.size.width * (c.anchor.x - 0.5f) * 0.5f, oy = box.size.height * (c.anchor.y - 0.5f) * 0.5f;
        std::vector<b2Vec2> expected;
        for (const engine::PlistValue& p : raw.items()) {
            const engine::Vec2 v = engine::pointFromString(p.asString());
            // The order matters. The scale applies to the file point alone, then the offset is
            // added unscaled, and a flip negates the whole sum, offset included. Flipping before
            // adding the offset would put the outline on the wrong side for a sprite that is not
            // anchored at its centre.
            b2Vec2 e{v.x / r * c.sx + ox / r, v.y / r * c.sy + oy / r};
            if (c.flipX) e.x = -e.x;
            if (c.flipY) e.y = -e.y;
            expected.push_back(e);
        }
        const std::vector<b2Fixture*> fixtures = fixturesOf(s->body);
        ASSERT_FALSE(fixtures.empty());
        EXPECT_TRUE(samePolygon(*static_cast<b2PolygonShape*>(fixtures[0]->GetShape()), expected));
    }
}

// The anchor stays in the middle, so no offset comes in and the numbers show scale and flip alone.
// Scale and mirror act on polygon vertices, but of a circle only the radius is scaled.
TEST_F(ShapeCacheTest, PolygonsScaleAndMirrorButCircleCentresStayPut) {
    const std::string file = writeShapeFile(
        body("probe", polygonFixture({points({"{64,32}", "{0,32}", "{0,0}", "{64,0}"})}) + circleFixture("16", "{32,0}")));
    // A vertex at (64, 32) on a medium screen at content scale 1 (64 pixels per metre).
    ZQPhysicsSprite* plain = boxSprite(100, 50);
    load(file, "probe", plain);
    std::vector<b2Fixture*> f = fixturesOf(plain->body);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_TRUE(samePolygon(*static_cast<b2PolygonShape*>(f[0]->GetShape()), {{1, 0.5f}, {0, 0.5f}, {0, 0}, {1, 0}}));
    auto* circle = static_cast<b2CircleShape*>(f[1]->GetShape());
    EXPECT_FLOAT_EQ(circle->m_radius, 0.25f);
    // The centre at 32 file pixels is 32 / 64 = 0.5 m.
    EXPECT_FLOAT_EQ(circle->m_p.x, 0.5f);

    ZQPhysicsSprite* mirrored = boxSprite(100, 50);
    mirrored->setScale(2);
    mirrored->setFlippedX(true);
    load(file, "probe", mirrored);
    f = fixturesOf(mirrored->body);
    ASSERT_EQ(f.size(), 2u);
    // The vertex (64, 32) is (1, 0.5) m, doubled to (2, 1) and mirrored to (-2, 1). Mirroring
    // reverses the winding, which does no harm because Box2D orders the hull itself.
    EXPECT_TRUE(samePolygon(*static_cast<b2PolygonShape*>(f[0]->GetShape()), {{-2, 1}, {0, 1}, {0, 0}, {-2, 0}}));
    circle = static_cast<b2CircleShape*>(f[1]->GetShape());
    EXPECT_FLOAT_EQ(circle->m_radius, 0.5f);
    EXPECT_FLOAT_EQ(circle->m_p.x, 0.5f) << "the centre is neither scaled nor mirrored";
    EXPECT_FLOAT_EQ(circle->m_p.y, 0.0f);
}

TEST_F(ShapeCacheTest, FixturesKeepFileOrderMaterialAndFilter) {
    const std::string triangle = points({"{0,0}", "{64,0}", "{0,64}"});
    // The first entry gives one fixture with category 2 and the second gives two with category 4,
    // so the categories 2, 4, 4 show both the order and the split into polygons.
    const std::string file = writeShapeFile(body("probe", polygonFixture({triangle}, 2) +
                                                              polygonFixture({triangle, triangle}, 4)));
    ZQPhysicsSprite* s = boxSprite(64, 64);
    load(file, "probe", s);
    const std::vector<b2Fixture*> f = fixturesOf(s->body);
    ASSERT_EQ(f.size(), 3u);
    // Index 0 is the first fixture in the file, whereas Box2D's own list begins with the newest.
    EXPECT_EQ(f[0]->GetFilterData().categoryBits, 2);
    EXPECT_EQ(f[1]->GetFilterData().categoryBits, 4);
    EXPECT_EQ(f[2]->GetFilterData().categoryBits, 4);
    EXPECT_FLOAT_EQ(f[0]->GetDensity(), 2.5f);
    EXPECT_FLOAT_EQ(f[0]->GetFriction(), 0.3f);
    EXPECT_FLOAT_EQ(f[0]->GetRestitution(), 0.4f);
    EXPECT_EQ(f[0]->GetFilterData().maskBits, 240);
    EXPECT_EQ(f[0]->GetFilterData().groupIndex, -3);
    EXPECT_TRUE(f[0]->IsSensor());
    // The fixture itself carries no user data; the sprite is to be found through the body.
    EXPECT_EQ(f[0]->GetUserData().pointer, 0u);

    // The shipped net: two sides and a bottom, all solid.
    ZQPhysicsSprite* basket = spriteWithBody(ZQPhysicsSprite::create("baskets/basket_0/net.png"));
    load(kShapeFile, "net", basket);
    EXPECT_EQ(fixturesOf(basket->body).size(), 3u);
}

TEST_F(ShapeCacheTest, LeavesOutWhatBox2dCannotTake) {
    const std::string good = points({"{0,0}", "{64,0}", "{0,64}"});
    // Box2D takes at most 8 vertices in a polygon, so nine must be left out.
    const std::string nine =
        points({"{0,0}", "{10,-5}", "{20,-6}", "{30,-5}", "{40,0}", "{40,10}", "{30,20}", "{20,22}", "{0,10}"});
    // "nine" also holds a good triangle, which must survive its neighbour. "two" has too few
    // points and "flat" encloses no area. In "welded" two points lie 0.01 / 64 = 0.00016 m apart,
    // which Box2D merges into one, leaving two. "malformed" has a coordinate that is no number,
    // "edge" a fixture type that yields no fixtures, and "dot" no radius.
    const std::string file = writeShapeFile(
        body("nine", polygonFixture({nine, good})) + body("two", polygonFixture({points({"{0,0}", "{64,0}"})})) +
        body("flat", polygonFixture({points({"{0,0}", "{32,0}", "{64,0}"})})) +
        body("welded", polygonFixture({points({"{0,0}", "{0.01,0}", "{64,64}"})})) +
        body("malformed", polygonFixture({points({"{0,0}", "{64,x}", "{0,64}"})})) +
        body("edge", polygonFixture({good}, 1, "EDGE")) + body("dot", circleFixture("0", "{0,0}")));
    // The last rows cover a name that is not in the file, a missing file and a file without
    // metadata. The table, with its second file, is built before the first load, so bare.plist
    // needs its own name: under the default one it would overwrite the file the other rows use.
    struct Case {
        std::string file, name;
        size_t fixtures;
    } cases[] = {
        {file, "nine", 1},       {file, "two", 0},  {file, "flat", 0},
        {file, "welded", 0},     {file, "malformed", 0}, {file, "edge", 0},
        {file, "dot", 0},        {file, "nobody", 0}, {"physics/none.plist", "net", 0},
        {writeShapeFile(body("probe", polygonFixture({good})), false, "bare.plist"), "probe", 0},
    };
    for (const Case& c : cases) {
        // A new sprite for each row keeps the counts from adding up.
        ZQPhysicsSprite* s = boxSprite(64, 64);
        load(c.file, c.name, s);
        EXPECT_EQ(fixturesOf(s->body).size(), c.fixtures) << c.name;
    }
    // A sprite without a body gets nothing, and nothing breaks.
    ZQPhysicsSprite* bodiless = ZQPhysicsSprite::create();
    load(kShapeFile, "net", bodiless);
    EXPECT_EQ(bodiless->body, nullptr);
    // A null sprite must be accepted as well; returning without a crash is the whole check.
    load(kShapeFile, "net", nullptr);
}

// The shape file is read once: later bodies come from the kept parse, whatever the disk holds by
// then. A file that was missing is looked for again.
TEST_F(ShapeCacheTest, TheFileIsReadOnceAndKept) {
    const std::string triangle = points({"{0,0}", "{64,0}", "{0,64}"});
    const std::string late = writable() + "late.plist";
    ZQPhysicsSprite* before = boxSprite(64, 64);
    // The failed load comes first on purpose of the check: if the miss were remembered, the file
    // written next at the same path would give no fixtures.
    load(late, "probe", before);
    EXPECT_EQ(fixturesOf(before->body).size(), 0u);

    const std::string file = writeShapeFile(body("probe", polygonFixture({triangle})), true, "late.plist");
    ZQPhysicsSprite* first = boxSprite(64, 64);
    load(file, "probe", first);
    EXPECT_EQ(fixturesOf(first->body).size(), 1u) << "a file that appeared is read";

    // The rewritten file holds two triangles, so reading it again would give 2 fixtures, while the
    // kept parse gives 1.
    writeShapeFile(body("probe", polygonFixture({triangle, triangle})), true, "late.plist");
    ZQPhysicsSprite* second = boxSprite(64, 64);
    load(file, "probe", second);
    EXPECT_EQ(fixturesOf(second->body).size(), 1u) << "the file is not read again";
}

}  // namespace
