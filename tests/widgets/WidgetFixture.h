#pragma once
// A running 540 x 960 scene (see screen_check::screenSize) over a fresh store, shop and resource folder, with helpers to write
// pictures, send touches and look for children by picture.
#include <gtest/gtest.h>

#include <string>

#include "app_shell/ShellFixture.h"
#include "engine/core/Director.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "shop/ShopManager.h"
#include "support/ScreenCheck.h"

class WidgetTest : public ShellTest {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        ShellTest::SetUp();
        ShopManager::destroyInstance();
        engine::random::seed(11);
        director().setContentScaleFactor(1.0f);
        // 540 x 960, unless ctest runs the picture tests on another size class.
        const engine::Size screen = screen_check::screenSize();
        director().setFrameSizeInPixels(screen);
        startScene(screen);
    }
    void TearDown() override {
        ShopManager::destroyInstance();
        // No picture load may outlive the test (a screen may have queued its pictures): the loader
        // would still decode while the process takes its statics down.
        engine::TextureCache::getInstance().shutdown();
        engine::TextureCache::getInstance().removeAllTextures();
        ShellTest::TearDown();
    }

    static engine::Director& director() { return engine::Director::getInstance(); }
    static engine::EventDispatcher& input() { return director().getEventDispatcher(); }

    // A new running scene on a screen of that size.
    void startScene(const engine::Size& screen) {
        director().reset();
        director().setVisibleSize(screen);
        scene = engine::Scene::create();
        director().runWithScene(scene);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) director().step(kDt);
    }

    // A w x h PNG below the resource folder.
    void picture(const std::string& path, int w, int h) const {
        engine::Image image(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) image.setPixel(x, y, {200, 100, 50, 255});
        writeResource(path, "");
        ASSERT_TRUE(image.saveToFile(dir_ + "/res/" + path));
    }

    static void selectTheme(SHOP_ITEM theme) { ShopManager::getInstance()->set_item_selected(theme); }

    // The texture's file ends with `path` (a missing file keeps the path it was asked by).
    static bool shows(const engine::Sprite* sprite, const std::string& path) {
        if (!sprite || !sprite->getTexture()) return false;
        const std::string& p = sprite->getTexture()->getPath();
        return p.size() >= path.size() && p.compare(p.size() - path.size(), path.size(), path) == 0;
    }
    static int childrenShowing(const engine::Node* parent, const std::string& path) {
        int n = 0;
        for (const engine::Node* child : parent->getChildren())
            if (shows(dynamic_cast<const engine::Sprite*>(child), path)) ++n;
        return n;
    }

    engine::Scene* scene = nullptr;
};

// A node behind everything that claims every touch nobody in front took.
class TouchCatcher : public engine::Node {
public:
    static TouchCatcher* create() { return engine::createAutoreleased<TouchCatcher>(); }
    bool init() override {
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++began;
            return true;
        };
        engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
        return true;
    }
    int began = 0;
};
