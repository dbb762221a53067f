#pragma once
// The bridge between the scene graph and Box2D: a layer that owns one world and its contact
// listener, steps the world, keeps every physics sprite and its body in the same place, and hands
// the contacts of the step to the overridable operations below once the step is over, never from
// inside the world's own call-backs (so handlers may create and destroy bodies freely).
//
// One step (update):
//   1. the world steps by min(dt, 0.25) s, 12 velocity and 8 position iterations;
//   2. every body with a sprite: pending type change; body to sprite or sprite to body; the
//      sprite's PreviousPosition; a body flagged for destruction is noted;
//   3. begun contacts, then ended ones, are dispatched in the order the world reported them;
//   4. the noted bodies are destroyed (their sprites removed from their parents when asked);
//   5. forces are cleared.
// A removal asked for inside a handler therefore takes effect at the next step.
#include <box2d/box2d.h>

#include <vector>

#include "engine/core/Scene.h"
#include "gameplay/physics/ZQPhysicsContact.h"

namespace engine {
class Sprite;
}
class ZQPhysicsSprite;
class ZqContactListener;

enum ZQPHYSICS_WALLS { ZQPHYSICS_WALL_LEFT = 1, ZQPHYSICS_WALL_RIGHT = 2, ZQPHYSICS_WALL_TOP = 3, ZQPHYSICS_WALL_BOTTOM = 4 };

class ZQPhysicsLayer : public engine::Layer {
public:
    static ZQPhysicsLayer* create();
    ~ZQPhysicsLayer() override;

    // A world with gravity (0, -10) and its listener; schedules the per-frame update.
    bool init() override;
    // One physics step of dt seconds (at most 0.25).
    void update(float dt) override;

    // Contact operations, empty here; only the last two are called, by the step.
    virtual void collisionDidBegin(ZQPhysicsSprite* a, ZQPhysicsSprite* b, ZQPhysicsContact contact) {}
    virtual void collisionContactDidBegin(ZQPhysicsSprite* a, ZQPhysicsSprite* b, b2Vec2 point,
                                          ZQPhysicsContact contact) {}
    virtual void collisionContactDidEnd(ZQPhysicsSprite* a, ZQPhysicsSprite* b, b2Vec2 point,
                                        ZQPhysicsContact contact) {}

    // The invisible design-area sprite, centred: the layer's width by 1.77 of it, or 0.5625 of the
    // height by the height when that would be taller than the layer. Created on first use.
    engine::Sprite* getContainer();
    // A sprite covering the layer, created on first use.
    engine::Sprite* getBg();

    // A static box wall of 2w × 2h points centred on (x, y), as a physics sprite with the tag.
    void addWall(float w, float h, float x, float y, int tag);
    void addWall(ZQPHYSICS_WALLS wall, float t);
    void addWalls(float t);

    b2World* getWorld() const { return world; }
    ZqContactListener* getContactListener() const { return contactListener; }
    // Destroys one fixture and drops its queued contacts (Box2D does not report this one).
    void destroyFixture(b2Fixture* fixture);

protected:
    b2World* world = nullptr;                     // owned
    ZqContactListener* contactListener = nullptr;  // owned

private:
    void syncBodies(std::vector<b2Body*>& toDestroy);
    void dispatchContacts();
    void destroyBodies(const std::vector<b2Body*>& toDestroy);

    // The transforms between a node's space and the world, kept for one pass of the sync.
    class SpaceCache {
    public:
        engine::AffineTransform toWorld(const engine::Node* node) { return entry(node).toWorld; }
        engine::AffineTransform fromWorld(const engine::Node* node) { return entry(node).fromWorld; }
        void clear() { entries_.clear(); }

    private:
        struct Entry {
            const engine::Node* node;
            engine::AffineTransform toWorld, fromWorld;
        };
        const Entry& entry(const engine::Node* node);
        std::vector<Entry> entries_;  // a handful of parents: a list beats a map
    };
    SpaceCache spaces_;

    engine::Sprite* container_ = nullptr;
    engine::Sprite* background_ = nullptr;
};
