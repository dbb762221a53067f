#pragma once
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Renderer.h"

// Every core test starts from an empty director with a running scene of 540x960 points.
class CoreTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        director().reset();
        director().setVisibleSize({540, 960});
        scene = engine::Scene::create();
        director().runWithScene(scene);
    }
    void TearDown() override {
        director().setRenderer(nullptr);
        director().reset();
    }
    static engine::Director& director() { return engine::Director::getInstance(); }
    void frames(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) director().step(dt);
    }
    engine::Scene* scene = nullptr;
};

// A renderer that draws nothing and counts fades.
class NullRenderer : public engine::Renderer {
public:
    void beginFrame(const engine::Color4B&) override {}
    void fillScreen(const engine::Color4B& c) override { lastFill = c; ++fills; }
    void endFrame() override {}
    engine::Color4B lastFill;
    int fills = 0;
};
