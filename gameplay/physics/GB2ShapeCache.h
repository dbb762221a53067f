#pragma once
// Turns the outlines of the physics shape file (PhysicsEditor's Box2D property-list layout) into
// fixtures on a physics sprite's body, in the sprite's frame at the moment of the call: its size,
// anchor point, scale and flips. Nothing is kept between calls; the file is read each time.
//
// Coordinates in the file are the tool's pixels from the picture's anchor; they become metres at
// 32 × the device's physics-parser factor pixels per metre, so outlines follow the pictures on
// every screen size. Bad input adds nothing for what is bad, with one warning: a missing file,
// body or key, a polygon of fewer than 3 or more than 8 vertices (Box2D's limit), a flat polygon,
// a malformed point or a circle without a radius.
#include <string>

class ZQPhysicsSprite;

class GB2ShapeCache {
public:
    static GB2ShapeCache* sharedGB2ShapeCache();

    // Adds every fixture of body `name` of file `plist` to the sprite's existing body.
    void addShapesWitNameAndSprite(const std::string& plist, const std::string& name, ZQPhysicsSprite* sprite);

    // The pixels-per-metre ratio of the last load.
    float getPtmRatio() const { return ptmRatio; }

private:
    GB2ShapeCache() = default;
    float ptmRatio = 32.0f;
};
