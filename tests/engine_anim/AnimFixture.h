#pragma once
// Skeleton tests run in a fresh director with a running scene, over descriptors written to a
// temporary resource folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonDataCache.h"
#include "engine/core/AssetMisses.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/services/FileUtils.h"

// 120 x 80 points; two bones; "throw" moves, grows and fades the root over 0.5 s and moves
// star_1; "idle" turns the root a quarter turn in 1 s; "pop" doubles the root at once.
inline const char* kEffectDescriptor = R"({
  "size": [120, 80],
  "skins": { "default": "pics/effect.png", "ball": "pics/ball.png" },
  "bones": [
    { "name": "star_1", "x": 10, "y": 20, "image": "pics/star.png" },
    { "name": "star_2", "x": -10, "y": 20 }
  ],
  "animations": {
    "throw": {
      "duration": 0.5,
      "tracks": {
        "root":   { "offset": [[0, 0, 0], [0.5, 0, 12]], "scale": [[0, 1, 1], [0.5, 1.5, 1.5]],
                    "opacity": [[0, 255], [0.5, 0]], "color": [[0, 255, 255, 255]] },
        "star_1": { "offset": [[0, 0, 0], [0.5, 4, 8]] }
      }
    },
    "idle": { "duration": 1.0, "tracks": { "root": { "rotation": [[0, 0], [1, 90]] } } },
    "pop":  { "duration": 0.2, "tracks": { "root": { "scale": [[0, 2, 2]] } } }
  }
})";

class AnimTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        char pattern[] = "/tmp/corvatta-anim-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        auto& files = engine::FileUtils::getInstance();
        files.setResourceRoot(root_ + "/res");
        files.setWritablePath(root_ + "/data");
        files.setSearchPaths({});
        engine::SkeletonDataCache::getInstance().clear();
        engine::AssetMisses::instance().clear();
        writeResource("spine/effect/effect.anim.json", kEffectDescriptor);

        director().reset();
        director().setVisibleSize({540, 960});
        scene = engine::Scene::create();
        director().runWithScene(scene);
    }

    void TearDown() override {
        director().reset();
        engine::SkeletonDataCache::getInstance().clear();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    static engine::Director& director() { return engine::Director::getInstance(); }
    void frames(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) director().step(dt);
    }

    std::string resourcePath(const std::string& name) const { return root_ + "/res/" + name; }
    void writeResource(const std::string& name, const std::string& text) {
        const std::string path = resourcePath(name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // A skeleton of the effect descriptor, in the running scene at `position`.
    engine::SkeletonAnimation* addEffect(engine::Vec2 position = {}) {
        auto* node = engine::SkeletonAnimation::createWithFile("spine/effect/effect.anim.json");
        node->setPosition(position);
        scene->addChild(node);
        return node;
    }

    static int count(const std::string& text, const std::string& what) {
        int n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
        return n;
    }

    engine::Scene* scene = nullptr;

private:
    std::string root_;
};

// Records every listener call of a node as "start throw", "complete throw", "end throw".
struct EventLog {
    std::vector<std::string> events;
    void attach(engine::SkeletonAnimation* node) {
        node->setStartListener([this](int, const std::string& a) { events.push_back("start " + a); });
        node->setCompleteListener([this](int, const std::string& a) { events.push_back("complete " + a); });
        node->setEndListener([this](int, const std::string& a) { events.push_back("end " + a); });
    }
    std::vector<std::string> take() { return std::exchange(events, {}); }
};
