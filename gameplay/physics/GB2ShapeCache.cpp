/*
 * Looks up a named body in a parsed shape file and adds its polygons and circles to a sprite's
 * body. read supplies the parsed file, frameOf captures the sprite's transform, readFixture turns
 * entries into records while leaving out unusable shapes, and a final loop creates the fixtures.
 * The sprite needs its body and its final scale before the call, since the outlines are converted
 * once and later scaling does not reach them.
 */
#include "gameplay/physics/GB2ShapeCache.h"

#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/SpaceDirector.h"
#include "engine/core/Log.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Plist.h"
#include "gameplay/physics/PhysicsUnits.h"
#include "gameplay/physics/ZQPhysicsSprite.h"

namespace {

// The sprite's frame at the moment of the load.
struct SpriteFrame {
    float ratio;          // file pixels per metre
    engine::Vec2 offset;  // anchor offset, file pixels
    float scaleX, scaleY, scale;
    bool flipX, flipY;

    // Flips come last, so they mirror the offset as well. With ratio 32, scaleX 2 and offset.x 8,
    // p.x = 16 gives 16 / 32 × 2 + 8 / 32 = 1.25 metres, or -1.25 when flipped.
    b2Vec2 vertex(const engine::Vec2& p) const {
        b2Vec2 v{p.x / ratio * scaleX + offset.x / ratio, p.y / ratio * scaleY + offset.y / ratio};
        if (flipX) v.x = -v.x;
        if (flipY) v.y = -v.y;
        return v;
    }
};

SpriteFrame frameOf(const ZQPhysicsSprite& sprite, float ratio) {
    const engine::Rect box = sprite.getBoundingBox();
    const engine::Vec2 anchor = sprite.getAnchorPoint();
    // The values fill SpriteFrame in declaration order, so reordering its fields means reordering
    // these. A centred anchor gives no offset; a box 100 wide with anchor x at 1 gives 100 × 0.5 ×
    // 0.5 = 25.
    return {ratio,
            {box.size.width * (anchor.x - 0.5f) * 0.5f, box.size.height * (anchor.y - 0.5f) * 0.5f},
            sprite.getScaleX(),
            sprite.getScaleY(),
            sprite.getScale(),
            sprite.isFlippedX(),
            sprite.isFlippedY()};
}

// Whether Box2D can make a polygon of the points: at least 3 of them stay apart after it welds
// close ones, and they enclose some area.
bool isSolidPolygon(const std::vector<b2Vec2>& points) {
    // Compared with squared distances, so points closer than half of b2_linearSlop count as one.
    const float weld = 0.25f * b2_linearSlop * b2_linearSlop;
    std::vector<b2Vec2> apart;
    for (const b2Vec2& p : points) {
        bool close = false;
        for (const b2Vec2& q : apart) close = close || b2DistanceSquared(p, q) < weld;
        if (!close) apart.push_back(p);
    }
    if (apart.size() < 3) return false;
    float doubleArea = 0;
    // Sums the cross products around the closed outline, which gives twice the signed area: a
    // square of side 2 gives 8. The sign follows the winding, which a single flip reverses, hence
    // the absolute value below.
    for (size_t i = 0; i < apart.size(); ++i) doubleArea += b2Cross(apart[i], apart[(i + 1) % apart.size()]);
    return std::fabs(doubleArea) > 4.0f * b2_epsilon;
}

// A fixture definition that owns its shape until the fixture exists.
struct FixtureRecord {
    b2FixtureDef def;
    std::unique_ptr<b2Shape> shape;
};

b2FixtureDef materialOf(const engine::PlistValue& fixture) {
    b2FixtureDef def;
    def.density = static_cast<float>(fixture["density"].asReal());
    def.friction = static_cast<float>(fixture["friction"].asReal());
    def.restitution = static_cast<float>(fixture["restitution"].asReal());
    // Absent filter keys fall back to Box2D's own defaults: category 1, every mask bit, group 0.
    // The cast keeps the low 16 bits, so a mask of -1 becomes 0xFFFF.
    def.filter.categoryBits = static_cast<uint16>(fixture["filter_categoryBits"].asInteger(1));
    def.filter.maskBits = static_cast<uint16>(fixture["filter_maskBits"].asInteger(0xFFFF));
    def.filter.groupIndex = static_cast<int16>(fixture["filter_groupIndex"].asInteger(0));
    def.isSensor = fixture["isSensor"].asBool();
    return def;
}

// False (with a warning) when the polygon cannot become a Box2D polygon.
bool readPolygon(const engine::PlistValue& polygon, const SpriteFrame& frame, const std::string& body,
                 std::vector<b2Vec2>& out) {
    const size_t count = polygon.size();
    // Checked up front because Box2D asserts on a vertex count outside this range.
    if (count < 3 || count > b2_maxPolygonVertices) {
        ENGINE_LOG_WARN("shape file: body '%s' has a polygon of %zu vertices (3 to %d allowed); skipped", body.c_str(),
                        count, b2_maxPolygonVertices);
        return false;
    }
    // The caller reuses one vector for all polygons of a fixture, so points of the previous one
    // must go.
    out.clear();
    for (const engine::PlistValue& point : polygon.items()) {
        engine::Vec2 p;
        if (!engine::parsePlistPoint(point.asString(), p)) {
            ENGINE_LOG_WARN("shape file: body '%s' has a malformed point '%s'; polygon skipped", body.c_str(),
                            point.asString().c_str());
            return false;
        }
        out.push_back(frame.vertex(p));
    }
    // Tested after the transform, because an outline with area in the file can collapse at a tiny
    // or zero scale.
    if (!isSolidPolygon(out)) {
        ENGINE_LOG_WARN("shape file: body '%s' has a flat polygon; skipped", body.c_str());
        return false;
    }
    return true;
}

void readFixture(const engine::PlistValue& fixture, const SpriteFrame& frame, const std::string& body,
                 std::vector<FixtureRecord>& records) {
    const std::string& type = fixture["fixture_type"].asString();
    if (type == "POLYGON") {
        std::vector<b2Vec2> points;
        for (const engine::PlistValue& polygon : fixture["polygons"].items()) {
            // A bad polygon costs only itself; the others of the fixture are still added.
            if (!readPolygon(polygon, frame, body, points)) continue;
            auto shape = std::make_unique<b2PolygonShape>();
            // Set builds the convex hull, so point order, and with it a flip, does not matter,
            // while a concave outline has to arrive split into convex polygons.
            shape->Set(points.data(), static_cast<int32>(points.size()));
            records.push_back({materialOf(fixture), std::move(shape)});
        }
    } else if (type == "CIRCLE") {
        const engine::PlistValue& circle = fixture["circle"];
        const double radius = circle["radius"].asReal(0.0);
        // Written as a negation so that NaN is refused along with zero and negative values.
        if (!(radius > 0)) {
            ENGINE_LOG_WARN("shape file: body '%s' has a circle without a radius; skipped", body.c_str());
            return;
        }
        auto shape = std::make_unique<b2CircleShape>();
        // A Box2D circle cannot become an ellipse, so the single scale is used: radius 16 at scale
        // 2 and ratio 32 gives 1 metre.
        shape->m_radius = static_cast<float>(radius) * frame.scale / frame.ratio;
        const engine::Vec2 centre = engine::pointFromString(circle["position"].asString());
        shape->m_p = {centre.x / frame.ratio, centre.y / frame.ratio};
        records.push_back({materialOf(fixture), std::move(shape)});
    }
}

}  // namespace

GB2ShapeCache* GB2ShapeCache::sharedGB2ShapeCache() {
    static GB2ShapeCache instance;
    return &instance;
}

const engine::PlistValue* GB2ShapeCache::read(const std::string& plist) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string path = files.fullPathForFilename(plist);  // remembered: no disk access
    if (path.empty()) return nullptr;                           // looked for again next time
    auto it = parsed_.find(path);
    if (it != parsed_.end()) return &it->second;
    const std::string text = files.getStringFromFile(path);
    // Nothing is stored for an empty read, so the next call tries the file again.
    if (text.empty()) return nullptr;
    // Map entries stay put when others are added, so the returned pointer outlives later loads.
    return &parsed_.emplace(path, engine::parsePlistString(text)).first->second;
}

void GB2ShapeCache::addShapesWitNameAndSprite(const std::string& plist, const std::string& name,
                                              ZQPhysicsSprite* sprite) {
    if (!sprite || !sprite->body) {
        ENGINE_LOG_WARN("shape file: body '%s' asked for a sprite without a body", name.c_str());
        return;
    }
    const engine::PlistValue* file = read(plist);
    // Stands in for a file that could not be read, letting one check below cover both a missing
    // file and missing sections.
    static const engine::PlistValue kNone;
    const engine::PlistValue& root = file ? *file : kNone;
    if (!root["metadata"].isDict() || !root["bodies"].isDict()) {
        ENGINE_LOG_WARN("shape file '%s' is missing or has no metadata and bodies", plist.c_str());
        return;
    }
    // Recomputed on each call from the current factor: 2 gives 32 × 2 = 64 pixels per metre, so a
    // 128-pixel edge is 2 metres at scale 1.
    ptmRatio = physics::PTM_RATIO * SpaceDirector::getInstance()->getPhysicsParserPtmFactor();
    if (!(ptmRatio > 0)) return;
    const SpriteFrame frame = frameOf(*sprite, ptmRatio);

    // Shapes are collected first, so the body is not touched until the whole file entry has been
    // read.
    std::vector<FixtureRecord> records;
    bool found = false;
    const engine::PlistValue& bodies = root["bodies"];
    // Runs on after a match, so if the name occurs twice, the fixtures of both entries are added.
    for (size_t i = 0; i < bodies.size(); ++i) {
        if (bodies.keyAt(i) != name) continue;
        found = true;
        for (const engine::PlistValue& fixture : bodies.items()[i]["fixtures"].items())
            readFixture(fixture, frame, name, records);
    }
    if (!found) ENGINE_LOG_WARN("shape file '%s' has no body '%s'", plist.c_str(), name.c_str());

    for (FixtureRecord& r : records) {
        // CreateFixture clones the shape, so the records can free theirs when this function
        // returns.
        r.def.shape = r.shape.get();
        sprite->body->CreateFixture(&r.def);
    }
}
