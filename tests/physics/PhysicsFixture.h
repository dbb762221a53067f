#pragma once
// Game tests over the generated asset tree (pictures "HD", the shape file) on a medium screen at
// one point per pixel, with a fresh store and a running scene to hold what a test builds.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <string>

#include "app/SpaceDirector.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/TextureCache.h"
#include "engine/services/FileUtils.h"
#include "zq/GameFixture.h"

inline constexpr const char* kShapeFile = "physics/corvattaPhysics.plist";

class PhysicsTest : public GameStoreTest {
protected:
    static constexpr float kWidth = 600, kHeight = 1066;

    void SetUp() override {
        GameStoreTest::SetUp();
        engine::Director& d = engine::Director::getInstance();
        // A medium device (short side 600 px): the shape file's factor is the content scale × 2.
        d.setFrameSizeInPixels({kWidth, kHeight});
        d.setVisibleSize({kWidth, kHeight});
        d.setContentScaleFactor(1.0f);
        ASSERT_EQ(SpaceDirector::getInstance()->getDeviceSizeType(), 2);
        auto& files = engine::FileUtils::getInstance();
        previousRoot_ = files.getResourceRoot();
        files.setResourceRoot(CORVATTA_ASSET_DIR);
        files.setSearchPaths({"HD"});
        scene = engine::Scene::create();
        d.runWithScene(scene);
    }
    void TearDown() override {
        engine::Director::getInstance().reset();
        // No picture load may outlive the test: its hand-over would reach a queue the process has
        // already taken down.
        engine::TextureCache::getInstance().shutdown();
        engine::TextureCache::getInstance().removeAllTextures();
        auto& files = engine::FileUtils::getInstance();
        files.setSearchPaths({});
        files.setResourceRoot(previousRoot_);
        GameStoreTest::TearDown();
    }
    // Runs frames of the director (actions, updates) of dt seconds each.
    static void frames(int count, float dt = 1.0f / 60) {
        for (int i = 0; i < count; ++i) engine::Director::getInstance().step(dt);
    }

    engine::Scene* scene = nullptr;
    std::string previousRoot_;
};

// Fixtures of a body in the order they were created (Box2D lists the newest first).
inline std::vector<b2Fixture*> fixturesOf(b2Body* body) {
    std::vector<b2Fixture*> out;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) out.insert(out.begin(), f);
    return out;
}
