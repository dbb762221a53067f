#pragma once
// A running 540 x 960 scene with the menu's pictures, a desktop host whose rewarded video can be
// switched on and off, and a fake world clock for the gift.
#include <string>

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

    template <class Node>
    Node* addToScene(Node* node) {
        scene->addChild(node);
        return node;
    }

    platform::DesktopHost host;
};
