#pragma once
// A running 540 x 960 scene with the menu's pictures, a desktop host whose rewarded video can be
// switched on and off, and a fake world clock for the gift.
#include <filesystem>
#include <string>

#include "PictureContent.h"
#include "app/SpaceDirector.h"
#include "engine/render/Image.h"
#include "engine/render/SDLRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/services/FileUtils.h"
#include "platform/DesktopHost.h"
#include "widgets/WidgetFixture.h"
#include "zq/ZQTimers.h"
#include "zq/ZQWorldTime.h"

class MenuTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        platform::HostActivity::setCurrent(&host);
        ZQWorldTime::destroyInstance();
        ZQTimers::destroyInstance();
        for (const char* p : {"menubuttons/button.png", "menubuttons/challenges.png", "menubuttons/customize.png",
                              "menubuttons/menu_star_shop.png", "menubuttons/gift/active.png",
                              "menubuttons/gift/inactive.png", "menubuttons/gift/inactive_white.png",
                              "menubuttons/gift/star_icon.png"})
            picture(p, 100, 60);
    }
    void TearDown() override {
        ZQWorldTime::destroyInstance();
        ZQTimers::destroyInstance();
        platform::HostActivity::setCurrent(nullptr);
        WidgetTest::TearDown();
    }

    // Game time in frames of kDt; enough frames to cover `seconds`.
    void run(float seconds) { frames(static_cast<int>(seconds / kDt + 0.5f)); }
    void setVideoAvailable(bool on) { host.config().videoAvailable = on; }
    // 0: no world time known.
    static void setWorldTime(int seconds) { ZQWorldTime::getInstance()->setTime(seconds); }
    static void registerWorldTimer(const char* name) { ZQTimers::getInstance()->set_timer_sync_world(name); }

    // As the launch sets up before its first scene: the generated assets, the size folder and
    // content scale, and no picture left over from the small test pictures.
    void useGeneratedAssets() {
        auto space = SpaceDirector::getInstance();
        engine::FileUtils::getInstance().setResourceRoot(CORVATTA_ASSET_DIR);
        engine::FileUtils::getInstance().setSearchPaths(space->getResourceSearchPaths());
        director().setContentScaleFactor(space->getContentScaleFactor());
        engine::TextureCache::getInstance().removeAllTextures();
    }
    // Writes the current frame to build/screenshots/<folder>/<name>.png, to look at by eye, and
    // checks that it is not a blank picture.
    static void saveScreenshot(engine::SDLRenderer& renderer, const std::string& folder, const std::string& name) {
        const std::string dir = std::string(CORVATTA_BUILD_DIR) + "/screenshots/" + folder;
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(renderer.saveFrame(dir + "/" + name + ".png"));
        EXPECT_TRUE(picture_content::showsSomething(renderer.readPixels())) << name;
    }

    template <class Node>
    Node* addToScene(Node* node) {
        scene->addChild(node);
        return node;
    }

    platform::DesktopHost host;
};
