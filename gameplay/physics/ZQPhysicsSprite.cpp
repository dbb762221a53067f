/*
 * A sprite tied to one Box2D body, with helpers to create, move and retire it. Removal only sets
 * flags, which the physics layer acts on in its update after the world has stepped.
 */
#include "gameplay/physics/ZQPhysicsSprite.h"

#include "engine/core/Ref.h"
#include "gameplay/physics/GB2ShapeCache.h"
#include "gameplay/physics/PhysicsUnits.h"

ZQPhysicsSprite* ZQPhysicsSprite::create() { return engine::createAutoreleased<ZQPhysicsSprite>(); }

ZQPhysicsSprite* ZQPhysicsSprite::create(const std::string& file) {
    auto* sprite = new (std::nothrow) ZQPhysicsSprite();
    if (sprite && sprite->initWithFile(file)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

ZQPhysicsSprite::~ZQPhysicsSprite() {
    // Clears the link only if the body still names this sprite, so that the layer does not follow
    // a dead pointer.
    if (body && spriteOf(body) == this) body->GetUserData().pointer = 0;
}

b2Body* ZQPhysicsSprite::createBody(b2World* world, b2BodyType type) {
    b2BodyDef def;
    def.type = type;
    // Only the position is copied; the body starts at angle 0.
    def.position = physics::toMetres(getPosition());
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body = world->CreateBody(&def);
    return body;
}

void ZQPhysicsSprite::removeBody() { bodyToDestroy = true; }

void ZQPhysicsSprite::removeBodyAndSprite() {
    // Stops the sprite's own activity at once, though it stays in the scene until its body is
    // destroyed.
    stopAllActions();
    unscheduleUpdate();
    bodyToDestroy = true;
    spriteToRemove = true;
}

void ZQPhysicsSprite::setBodyPosition(const engine::Vec2& p) {
    // Takes p as layer points, applying no parent transform.
    if (body) body->SetTransform(physics::toMetres(p), body->GetAngle());
}

void ZQPhysicsSprite::setPosition(const engine::Vec2& p) {
    engine::Sprite::setPosition(p);
    if (BodyMoveBySprite) setBodyPosition(p);
}

void ZQPhysicsSprite::updateMove(float speed, const engine::Vec2& target, float dt) {
    const float step = speed * dt;
    if (step <= 0) return;
    const engine::Vec2 to = target - getPosition();
    // Never overshoots: at speed 100 and dt 0.1, a target 25 points away is reached in moves of
    // 10, 10 and 5.
    if (to.length() > step) {
        setPosition(getPosition() + to.getNormalized() * step);
    } else {
        setPosition(target);
    }
}

void ZQPhysicsSprite::setBodyFixtureFrom(const std::string& plist, const std::string& name) {
    GB2ShapeCache::sharedGB2ShapeCache()->addShapesWitNameAndSprite(plist, name, this);
}
