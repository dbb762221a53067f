#pragma once
// A sprite bound to one Box2D body. The body's user data points back at the sprite; the flags
// below tell the physics layer's step which of the two leads and when the body (and the sprite)
// go away. The world owns the body; the sprite only points at it.
#include <box2d/box2d.h>

#include <string>

#include "engine/render/Sprite.h"

class ZQPhysicsSprite : public engine::Sprite {
public:
    static ZQPhysicsSprite* create();
    static ZQPhysicsSprite* create(const std::string& file);
    // Forgets the body's link back to this sprite, so the world never reads a dead sprite.
    ~ZQPhysicsSprite() override;

    // A body of `type` at the sprite's position (in metres), pointing back at the sprite, kept in
    // `body`. Box2D's defaults otherwise: angle 0, awake, enabled, may sleep, gravity scale 1.
    b2Body* createBody(b2World* world, b2BodyType type);
    // The body is destroyed by the layer's next step; the sprite stays.
    void removeBody();
    // Stops the sprite's actions and update; the next step destroys the body and removes the
    // sprite from its parent.
    void removeBodyAndSprite();
    // Moves the body to a point in pixels, keeping its angle. Nothing without a body.
    void setBodyPosition(const engine::Vec2& p);
    // Moves the sprite; with BodyMoveBySprite the body follows at once (the position is taken in
    // the sprite's parent's space, as is).
    void setPosition(const engine::Vec2& p) override;
    using engine::Sprite::setPosition;
    // Moves toward `target` by at most speed × dt.
    void updateMove(float speed, const engine::Vec2& target, float dt);
    // Adds the fixtures of body `name` of shape file `plist` to this sprite's body.
    void setBodyFixtureFrom(const std::string& plist, const std::string& name);

    virtual bool getIs_removed() const { return Is_removed; }
    virtual void setIs_removed(bool v) { Is_removed = v; }
    virtual bool getRemove_from_array() const { return Remove_from_array; }
    virtual void setRemove_from_array(bool v) { Remove_from_array = v; }
    virtual bool getBodyMoveBySprite() const { return BodyMoveBySprite; }
    virtual void setBodyMoveBySprite(bool v) { BodyMoveBySprite = v; }
    virtual engine::Vec2 getPreviousPosition() const { return PreviousPosition; }
    virtual void setPreviousPosition(const engine::Vec2& v) { PreviousPosition = v; }
    virtual int getUniqueId() const { return UniqueId; }
    virtual void setUniqueId(int v) { UniqueId = v; }

    // Body-type requests applied by the layer's next step.
    static constexpr int BODY_TYPE_NONE = -1;
    static constexpr int BODY_TYPE_STATIC = 1;
    static constexpr int BODY_TYPE_DYNAMIC = 2;
    static constexpr int BODY_TYPE_KINEMATIC = 3;

    b2Body* body = nullptr;
    int pendingBodyType = BODY_TYPE_NONE;
    // Destroy the body in the next step; stays set once the body is gone.
    bool bodyToDestroy = false;
    // With bodyToDestroy: also remove the sprite from its parent.
    bool spriteToRemove = false;
    // True: the step places the body where the sprite is; false: the sprite where the body is.
    bool bodyFollowsSprite = false;

protected:
    bool Is_removed = false;         // a marker for the game's lists
    bool Remove_from_array = false;  // a marker for the game's lists
    bool BodyMoveBySprite = false;
    engine::Vec2 PreviousPosition;   // where the last step left the sprite
    int UniqueId = 0;
};

// The sprite a body belongs to, or null.
inline ZQPhysicsSprite* spriteOf(b2Body* body) {
    return body ? reinterpret_cast<ZQPhysicsSprite*>(body->GetUserData().pointer) : nullptr;
}
