#pragma once
// Game-object tests over the generated asset tree: a fresh store and shop, a seeded random
// engine, and a physics layer in the running scene to hold what a test builds.
#include <box2d/box2d.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "gameplay/physics/ZQPhysicsLayer.h"
#include "physics/PhysicsFixture.h"
#include "shop/ShopManager.h"

class ObjectsTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        ShopManager::destroyInstance();
        engine::random::seed(7);
        layer = ZQPhysicsLayer::create();
        scene->addChild(layer);
        world = layer->getWorld();
    }
    void TearDown() override {
        ShopManager::destroyInstance();
        PhysicsTest::TearDown();
    }

    static void selectTheme(SHOP_ITEM theme) { ShopManager::getInstance()->set_item_selected(theme); }

    // Adds an object to the layer at `at` and prepares it in the layer's world.
    template <class T>
    T* place(T* object, engine::Vec2 at = {300, 500}) {
        object->setPosition(at);
        layer->addChild(object, 15);
        object->prepare(world);
        return object;
    }
    // The sprite shows the picture at `path`.
    static bool shows(const engine::Sprite* s, const std::string& path) {
        return s->getTexture() == engine::TextureCache::getInstance().addImage(path);
    }

    // The body's fixtures of one category, oldest first.
    static std::vector<b2Fixture*> fixturesOfCategory(b2Body* body, uint16_t category) {
        std::vector<b2Fixture*> out;
        for (b2Fixture* f : fixturesOf(body))
            if (f->GetFilterData().categoryBits == category) out.push_back(f);
        return out;
    }

    ZQPhysicsLayer* layer = nullptr;
    b2World* world = nullptr;
};
