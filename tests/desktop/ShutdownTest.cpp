// The end of a desktop run: what the scenes still credit as they end (pickups in flight, a wheel
// spin under way) is written to disk with everything else.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "desktop/Lifecycle.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/services/FileUtils.h"
#include "engine/services/SettingsFile.h"
#include "engine/services/UserDefault.h"
#include "zq/GameFixture.h"

namespace {

// A scene that stores a reward when it is cleaned up, as the game scene does when it goes.
class CreditingScene : public engine::Scene {
public:
    void cleanup() override {
        engine::UserDefault::getInstance().setIntegerForKey("credited_at_exit", 42);
        engine::Scene::cleanup();
    }
};

using ShutdownTest = GameStoreTest;

TEST_F(ShutdownTest, WhatTheRunningSceneCreditsAsItEndsReachesTheDisk) {
    auto* scene = new CreditingScene();
    scene->init();
    scene->autorelease();
    engine::Director::getInstance().runWithScene(scene);
    engine::UserDefault::getInstance().setIntegerForKey("written_during_play", 1);
    engine::Director::getInstance().step(1.0f / 60);

    desktop::Lifecycle().shutdown();
    // The process ends here: what counts is the file.
    std::ifstream file(engine::FileUtils::getInstance().getWritablePath() + engine::UserDefault::fileName(),
                       std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const std::optional<engine::SettingsMap> stored = engine::decodeSettings(bytes);
    ASSERT_TRUE(stored.has_value());
    const auto credit = stored->find("credited_at_exit");
    ASSERT_NE(credit, stored->end()) << "the credit was lost at exit";
    EXPECT_EQ(credit->second, "42");
}

}  // namespace
