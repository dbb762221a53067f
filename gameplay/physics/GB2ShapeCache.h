#pragma once
// Turns the outlines of the physics shape file (PhysicsEditor's Box2D property-list layout) into
// fixtures on a physics sprite's body, in the sprite's frame at the moment of the call: its size,
// anchor point, scale and flips. A shape file is a fixed asset: it is read and parsed once, on
// its first use or preload, and kept, so every later body costs neither a disk read nor a parse.
//
// Coordinates in the file are the tool's pixels from the picture's anchor; they become metres at
// 32 × the device's physics-parser factor pixels per metre, so outlines follow the pictures on
// every screen size. Bad input adds nothing for what is bad, with one warning: a missing file,
// body or key, a polygon of fewer than 3 or more than 8 vertices (Box2D's limit), a flat polygon,
// a malformed point or a circle without a radius.
#include <map>
#include <memory>
#include <string>

#include "engine/services/Plist.h"

class ZQPhysicsSprite;

// The game's one shape file: the outlines of every body drawn from a picture.
inline constexpr const char* kGameShapeFile = "physics/corvattaPhysics.plist";

class GB2ShapeCache {
public:
    static GB2ShapeCache* sharedGB2ShapeCache();

    // Adds every fixture of body `name` of file `plist` to the sprite's existing body.
    void addShapesWitNameAndSprite(const std::string& plist, const std::string& name, ZQPhysicsSprite* sprite);

    // Reads and parses a shape file ahead of its first use.
    void preload(const std::string& plist) { read(plist); }

    // The pixels-per-metre ratio of the last load.
    float getPtmRatio() const { return ptmRatio; }

private:
    GB2ShapeCache() = default;
    // The file's property list, read on first use; null while the file is missing or unreadable.
    const engine::PlistValue* read(const std::string& plist);

    std::map<std::string, engine::PlistValue> parsed_;  // by full path
    float ptmRatio = 32.0f;
};
