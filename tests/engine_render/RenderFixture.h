#pragma once
// Offscreen drawing of small scenes, read back at chosen points.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Image.h"
#include "engine/render/SDLRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/services/FileUtils.h"

// Colours of the test pictures.
inline constexpr engine::Color4B kRed{255, 0, 0, 255};
inline constexpr engine::Color4B kGreen{0, 255, 0, 255};
inline constexpr engine::Color4B kBlue{0, 0, 255, 255};
inline constexpr engine::Color4B kWhite{255, 255, 255, 255};
inline constexpr engine::Color4B kBlack{0, 0, 0, 255};
inline constexpr engine::Color4B kClear{0, 0, 0, 0};

// Within `tol` on every channel.
inline ::testing::AssertionResult near(const engine::Color4B& got, const engine::Color4B& want, int tol = 8) {
    auto off = [&](int a, int b) { return std::abs(a - b) > tol; };
    if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b) || off(got.a, want.a)) {
        return ::testing::AssertionFailure() << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b)
                                             << "," << int(got.a) << ") want (" << int(want.r) << ","
                                             << int(want.g) << "," << int(want.b) << "," << int(want.a) << ")";
    }
    return ::testing::AssertionSuccess();
}

// A 100 x 100 point scene drawn at one pixel per point on a black background.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        director().reset();
        director().setContentScaleFactor(1.0f);
        director().setVisibleSize(size());
        director().setClearColor({0, 0, 0, 255});
        renderer = engine::SDLRenderer::createOffscreen(size(), pixelsPerPoint());
        ASSERT_TRUE(renderer);
        director().setRenderer(renderer.get());
        scene = engine::Scene::create();
        director().runWithScene(scene);
        dir = std::filesystem::temp_directory_path() /
              ("corvatta_render_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        engine::FileUtils::getInstance().setResourceRoot(dir.string());
    }
    void TearDown() override {
        director().setRenderer(nullptr);
        director().reset();
        engine::TextureCache::getInstance().removeAllTextures();
        renderer.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    virtual engine::Size size() const { return {100, 100}; }
    virtual float pixelsPerPoint() const { return 1.0f; }
    static engine::Director& director() { return engine::Director::getInstance(); }

    // Draws the scene and keeps the picture.
    void render() {
        director().drawScene();
        frame = renderer->readPixels();
    }
    // The pixel under a point of the scene (y up), centre of the pixel.
    engine::Color4B at(float x, float y) const {
        const float s = pixelsPerPoint();
        return frame.getPixel(static_cast<int>(x * s), static_cast<int>((size().height - y) * s));
    }
    // Writes a picture of w x h pixels to the resource folder; fill(x, y) gives each pixel (y down).
    template <class F>
    std::string writePicture(const std::string& name, int w, int h, F&& fill) {
        engine::Image img(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) img.setPixel(x, y, fill(x, y));
        const auto path = dir / name;
        std::filesystem::create_directories(path.parent_path());
        EXPECT_TRUE(img.saveToFile(path.string()));
        return name;
    }
    std::string solidPicture(const std::string& name, int w, int h, engine::Color4B c) {
        return writePicture(name, w, h, [&](int, int) { return c; });
    }
    // Four quadrants: red top-left, green top-right, blue bottom-left, white bottom-right.
    std::string quadrantPicture(const std::string& name, int w, int h) {
        return writePicture(name, w, h, [&](int x, int y) {
            const bool right = x >= w / 2, bottom = y >= h / 2;
            return bottom ? (right ? kWhite : kBlue) : (right ? kGreen : kRed);
        });
    }

    std::unique_ptr<engine::SDLRenderer> renderer;
    engine::Scene* scene = nullptr;
    engine::Image frame;
    std::filesystem::path dir;
};
