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
#include "support/ScreenCheck.h"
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
        engine::SkeletonAnimation::setPicturePixelsPerUnit(0);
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
        engine::SkeletonAnimation::setPicturePixelsPerUnit(space->getSkeletonPicturePixelsPerUnit());
        engine::TextureCache::getInstance().removeAllTextures();
    }
    // The generated assets as the launch picks them for the screen of this run (540 x 960, or the
    // size class ctest names), and a renderer of its size that draws every frame.
    std::unique_ptr<engine::SDLRenderer> useScreenOfThisRun() {
        const engine::Size size = scene->getContentSize();
        useGeneratedAssets();
        const engine::Size measured = SpaceDirector::getInstance()->getDeviceSize();
        if (measured != size)
            ADD_FAILURE() << "the screen metrics of this process were read on a " << measured.width << " x "
                          << measured.height << " screen: run one size per process";
        std::unique_ptr<engine::SDLRenderer> renderer = engine::SDLRenderer::createOffscreen(size);
        director().setRenderer(renderer.get());
        return renderer;
    }
    // Writes the current frame to <screenshots>/<folder>/<name>.png, to look at by eye, and checks
    // it as a player would see it (screen_check) and that it is not a blank picture.
    void saveScreenshot(engine::SDLRenderer& renderer, const std::string& folder, const std::string& name) {
        for (const std::string& fault : screen_check::shoot(*director().getRunningScene(), renderer, folder, name))
            ADD_FAILURE() << fault;
        EXPECT_TRUE(picture_content::showsSomething(renderer.readPixels())) << name;
    }

    template <class Node>
    Node* addToScene(Node* node) {
        scene->addChild(node);
        return node;
    }

    platform::DesktopHost host;
};
