#pragma once
// Turns the outlines of the physics shape file (PhysicsEditor's Box2D property-list layout) into
// fixtures on a physics sprite's body, in the sprite's frame at the moment of the call: its size,
// anchor point, scale and flips. The file is read at each call; its parse is reused while the
// bytes read are the same, so a second basket costs a read and a comparison, not an XML parse.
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
    // The file's property list, parsed again only when its bytes changed; null when unreadable.
    const engine::PlistValue* read(const std::string& plist);

    struct Parsed {
        std::string text;
        engine::PlistValue root;
    };
    std::map<std::string, Parsed> parsed_;  // by the name asked for
    float ptmRatio = 32.0f;
};
