/*
 * Runs the physics step and carries positions between the world, in metres, and the sprites, in
 * points. A body finds its sprite through its user data, read with spriteOf(), and the sprite
 * points back through its body member; whoever destroys either one must break the link from the
 * other. Anything that changes the world waits until Step() has returned, because Box2D is locked
 * during it. Sprites therefore only carry requests, such as a pending type or a destruction flag,
 * which the sync picks up.
 */
#include "gameplay/physics/ZQPhysicsLayer.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "gameplay/physics/PhysicsUnits.h"
#include "gameplay/physics/ZQPhysicsSprite.h"
#include "gameplay/physics/ZqContactListener.h"

namespace {

// Limits how far one frame can advance the world: after a stall of 2 s only 0.25 s is simulated
// and the rest is dropped.
constexpr float kMaxStep = 0.25f;
constexpr int kVelocityIterations = 12;
constexpr int kPositionIterations = 8;

// Carries out a type change requested through the sprite, since SetType has no effect while the
// world is locked. The request is cleared once applied, so it runs once.
void applyPendingType(ZQPhysicsSprite& sprite, b2Body& body) {
    switch (sprite.pendingBodyType) {
        case ZQPhysicsSprite::BODY_TYPE_STATIC: body.SetType(b2_staticBody); break;
        case ZQPhysicsSprite::BODY_TYPE_DYNAMIC: body.SetType(b2_dynamicBody); break;
        case ZQPhysicsSprite::BODY_TYPE_KINEMATIC: body.SetType(b2_kinematicBody); break;
        default: return;
    }
    sprite.pendingBodyType = ZQPhysicsSprite::BODY_TYPE_NONE;
}

}  // namespace

ZQPhysicsLayer* ZQPhysicsLayer::create() { return engine::createAutoreleased<ZQPhysicsLayer>(); }

// A sprite's destructor reads its body whenever the pointer is set, so the pointers must be
// cleared before the world frees the bodies. The listener goes last because the world refers to
// it.
ZQPhysicsLayer::~ZQPhysicsLayer() {
    if (world) {
        // The sprites may outlive the world for a moment (the children go after this body).
        for (b2Body* b = world->GetBodyList(); b; b = b->GetNext())
            if (ZQPhysicsSprite* s = spriteOf(b)) s->body = nullptr;
        delete world;
    }
    delete contactListener;
}

bool ZQPhysicsLayer::init() {
    if (!engine::Layer::init()) return false;
    world = new b2World(b2Vec2(0.0f, -10.0f));
    contactListener = new ZqContactListener();
    world->SetContactListener(contactListener);
    // Tells the listener about fixtures that disappear along with their body. Fixtures destroyed
    // directly are not reported, which is why destroyFixture() calls forget() itself.
    world->SetDestructionListener(contactListener);
    scheduleUpdate();
    return true;
}

void ZQPhysicsLayer::update(float dt) {
    engine::Layer::update(dt);
    if (!world) return;
    // A negative dt becomes 0; such a step still updates contacts but moves nothing.
    world->Step(std::clamp(dt, 0.0f, kMaxStep), kVelocityIterations, kPositionIterations);
    std::vector<b2Body*> toDestroy;
    syncBodies(toDestroy);
    dispatchContacts();
    destroyBodies(toDestroy);
    // Also wipes forces applied by contact handlers, so these never reach the next step. An
    // impulse changes the velocity at once and does last.
    world->ClearForces();
}

// Finds the node by address or works out both of its transforms. The reference is good only until
// the next entry is added, as the vector may then move; toWorld() and fromWorld() return copies
// for that reason.
const ZQPhysicsLayer::SpaceCache::Entry& ZQPhysicsLayer::SpaceCache::entry(const engine::Node* node) {
    for (const Entry& e : entries_)
        if (e.node == node) return e;
    const engine::AffineTransform toWorld = node->getNodeToWorldTransform();
    entries_.push_back({node, toWorld, toWorld.inverse()});
    return entries_.back();
}

void ZQPhysicsLayer::syncBodies(std::vector<b2Body*>& toDestroy) {
    // Each parent's transforms are worked out once per pass instead of once per body; the points
    // go through the very same products, so every position comes out as it would one by one.
    spaces_.clear();
    for (b2Body* b = world->GetBodyList(); b; b = b->GetNext()) {
        ZQPhysicsSprite* s = spriteOf(b);
        if (!s) continue;
        applyPendingType(*s, *b);
        const engine::Node* parent = s->getParent();
        if (s->bodyFollowsSprite) {
            // From the parent's space to the scene's world, then into this layer's. An unrotated,
            // unscaled parent at (64, 32) in the layer with its sprite at (0, 0) puts the body at
            // (2, 1) metres.
            const engine::Vec2 p =
                parent ? spaces_.fromWorld(this).apply(spaces_.toWorld(parent).apply(s->getPosition()))
                       : s->getPosition();
            const b2Vec2 position = physics::toMetres(p);
            // Uses the sprite's own rotation without its parents': 90 degrees clockwise becomes
            // about -1.57 radians.
            const float angle = s->getRotation() * physics::ANGLE_FROM_ROTATION;
            // Moving a body costs a broad-phase update: only bodies whose sprite moved pay it.
            if (!(position == b->GetPosition()) || angle != b->GetAngle()) b->SetTransform(position, angle);
        } else {
            // The same route backwards: a body at (2, 1) metres is at (64, 32) in the layer, and
            // is then expressed in the parent's space.
            const engine::Vec2 p = physics::toPoints(b->GetPosition());
            s->setPosition(parent ? spaces_.fromWorld(parent).apply(spaces_.toWorld(this).apply(p)) : p);
            s->setRotation(b->GetAngle() * physics::ROTATION_FROM_ANGLE);
            // A sprite that moved carries its children: the spaces below it are stale now.
            if (s->getChildrenCount() > 0) spaces_.clear();
        }
        // Recorded after the sync, so contact handlers already see this step's place here, not the
        // one before.
        s->setPreviousPosition(s->getPosition());
        if (s->bodyToDestroy && std::find(toDestroy.begin(), toDestroy.end(), b) == toDestroy.end())
            toDestroy.push_back(b);
    }
}

void ZQPhysicsLayer::dispatchContacts() {
    // Each record leaves its queue before its handler runs; records queued meanwhile (a handler
    // stepping the world) are dispatched in the same loop.
    auto& begun = contactListener->beginContacts;
    while (!begun.empty()) {
        // A copy, since pop_front() destroys the record.
        const ZQPhysicsContact c = begun.front();
        begun.pop_front();
        // Sprites are looked up now rather than when the contact was queued, so a contact whose
        // sprite has gone since then is skipped.
        ZQPhysicsSprite* a = spriteOf(c.fixtureA->GetBody());
        ZQPhysicsSprite* b = spriteOf(c.fixtureB->GetBody());
        if (a && b) collisionContactDidBegin(a, b, c.point, c);
    }
    auto& ended = contactListener->endContacts;
    // Starts once the begun queue is empty. If a handler here steps the world, newly begun
    // contacts wait for the next update.
    while (!ended.empty()) {
        const ZQPhysicsContact c = ended.front();
        ended.pop_front();
        ZQPhysicsSprite* a = spriteOf(c.fixtureA->GetBody());
        ZQPhysicsSprite* b = spriteOf(c.fixtureB->GetBody());
        if (a && b) collisionContactDidEnd(a, b, c.point, c);
    }
}

void ZQPhysicsLayer::destroyBodies(const std::vector<b2Body*>& toDestroy) {
    if (toDestroy.empty()) return;
    // A handler may have destroyed one of them already.
    std::unordered_set<const b2Body*> alive;
    for (b2Body* b = world->GetBodyList(); b; b = b->GetNext()) alive.insert(b);
    for (b2Body* b : toDestroy) {
        // Compares addresses only, as the pointer may refer to a body that has already been freed.
        if (!alive.count(b)) continue;
        if (ZQPhysicsSprite* s = spriteOf(b)) {
            // Cleared before the removal, which may delete the sprite; s must not be used after
            // that.
            s->body = nullptr;
            if (s->spriteToRemove) s->removeFromParentAndCleanup(true);
        }
        world->DestroyBody(b);  // its ended contacts are dropped by the listener
    }
}

void ZQPhysicsLayer::destroyFixture(b2Fixture* fixture) {
    if (!fixture) return;
    fixture->GetBody()->DestroyFixture(fixture);
    // Comes second because destroying a touching fixture ends its contacts, which can queue new
    // records naming it.
    contactListener->forget(fixture);
}

engine::Sprite* ZQPhysicsLayer::getContainer() {
    if (!container_) {
        const engine::Size size = getContentSize();
        // A layer of 400 by 800 gives 400 by 708. One of 800 by 1000 would need a height of 1416,
        // so it gives 562.5 by 1000. The size is fixed at first use and does not follow later
        // changes of the layer.
        engine::Size area{size.width, size.width * 1.77f};
        if (area.height > size.height) area = {size.height * 0.5625f, size.height};
        container_ = engine::Sprite::create();
        container_->setTextureRect({0, 0, area.width, area.height});
        container_->setColor(engine::Color3B::WHITE);
        container_->setOpacity(0);
        container_->setAnchorPoint({0.5f, 0.5f});
        container_->setPosition(size.width / 2, size.height / 2);
        addChild(container_, 1);
    }
    return container_;
}

engine::Sprite* ZQPhysicsLayer::getBg() {
    if (!background_) {
        const engine::Size size = getContentSize();
        background_ = engine::Sprite::create();
        background_->setTextureRect({0, 0, size.width, size.height});
        background_->setPosition(size.width / 2, size.height / 2);
        addChild(background_);
    }
    return background_;
}

void ZQPhysicsLayer::addWall(float w, float h, float x, float y, int tag) {
    ZQPhysicsSprite* wall = ZQPhysicsSprite::create();
    if (!wall) return;
    wall->setTag(tag);
    wall->setPosition(x, y);
    addChild(wall);

    wall->createBody(world, b2_staticBody);
    b2PolygonShape box;
    // SetAsBox takes half sizes, so a w of 16 points becomes 0.5 m each way, a wall 32 points
    // wide.
    box.SetAsBox(w * physics::METRES_PER_POINT, h * physics::METRES_PER_POINT);
    // Category 1 with a full mask: the wall meets every fixture whose own mask accepts category 1.
    b2FixtureDef fixture = physics::material(0, 0, 0, false, 1, 0xFFFF);
    fixture.shape = &box;
    wall->body->CreateFixture(&fixture);
}

// Walls lie inside the layer and are 2t thick: on a layer 320 wide, the right wall with t of 10 is
// centred on x 310 and covers 300 to 320. Along the edge they are centred on 0 with the full
// length as half size, so they reach from minus that length to the far corner.
void ZQPhysicsLayer::addWall(ZQPHYSICS_WALLS wall, float t) {
    const engine::Rect box = getBoundingBox();
    const float wb = box.size.width, hb = box.size.height;
    switch (wall) {
        case ZQPHYSICS_WALL_LEFT: addWall(t, hb, t, 0, 1); break;
        case ZQPHYSICS_WALL_RIGHT: addWall(t, hb, wb - t, 0, 2); break;
        case ZQPHYSICS_WALL_TOP: addWall(wb, t, 0, hb - t, 3); break;
        case ZQPHYSICS_WALL_BOTTOM: addWall(wb, t, 0, t, 4); break;
    }
}

void ZQPhysicsLayer::addWalls(float t) {
    for (ZQPHYSICS_WALLS wall : {ZQPHYSICS_WALL_LEFT, ZQPHYSICS_WALL_RIGHT, ZQPHYSICS_WALL_TOP, ZQPHYSICS_WALL_BOTTOM})
        addWall(wall, t);
}
