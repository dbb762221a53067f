// Pictures of the menu and its popups drawn from the generated assets, written under the build
// folder (screenshots/menu/) for looking at by eye. Each must show more than a flat colour.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "app/Settings.h"
#include "app/SpaceDirector.h"
#include "challenges/Challenges.h"
#include "engine/render/Create.h"
#include "engine/render/Image.h"
#include "engine/render/SDLRenderer.h"
#include "menu/MenuFixture.h"
#include "rewards/Gift.h"
#include "screens/ExitLayer.h"
#include "screens/GiftButton.h"
#include "screens/MenuLayer.h"
#include "screens/NotEnoughtTokensLayer.h"
#include "screens/PauseLayer.h"
#include "screens/StarMultiplierButton.h"
#include "screens/WhatsNewLayer.h"
#include "zq/ZQUserDefault.h"

class MenuLooksTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        renderer = useScreenOfThisRun();
        registerWorldTimer(Gift::kTimerKey);
    }
    void TearDown() override {
        director().setRenderer(nullptr);
        Settings::setStateOn(SETTINGS_NIGHT_MODE, false);
        MenuTest::TearDown();
    }

    // The game view's backdrop with the menu over it.
    MenuLayer* openMenu() {
        auto* backdrop = engine::createOrNull<GameLayer>([](GameLayer& l) { return l.init(); });
        backdrop->getBg();
        backdrop->refresh_dark_mode_bg_colorsprite();
        backdrop->refresh_dark_mode_bg_img();
        scene->addChild(backdrop, 0);
        auto* menu = engine::createOrNull<MenuLayer>([](MenuLayer& m) { return m.init(); });
        scene->addChild(menu, 60);
        menu->animateOnEnter();
        menu->getStarMultiplierButton()->action_hide(false, 0);
        return menu;
    }
    void shoot(const std::string& name) {
        run(1.5f);
        saveScreenshot(*renderer, "menu", name);
    }
    GiftButton* menuGift() const {
        for (engine::Node* child : scene->getChildren())
            if (auto* menu = dynamic_cast<MenuLayer*>(child)) return menu->getGiftButton();
        return nullptr;
    }
    static void giftCountingDown() {
        setWorldTime(1'000'000);
        ZQTimers::start(Gift::kTimerKey);
        ZQUserDefault::getInstance()->setIntegerForKey(Gift::kCountKey, 2);
        setWorldTime(1'000'000 + 1234);
    }

    std::unique_ptr<engine::SDLRenderer> renderer;
};

TEST_F(MenuLooksTest, MenuByDayWithProgressAndTheGiftCountingDown) {
    for (int i = 0; i < 40; ++i) Challenges::add_current_challenge_index(1, static_cast<CHALLENGE_TYPE>(CHALLENGE_NEW_BALL + i % 6));
    giftCountingDown();
    openMenu();
    shoot("menu-day-gift-countdown");
}

// Ready: the cooldown ran out on a known world time. Waiting: online, the world time not known yet.
TEST_F(MenuLooksTest, MenuByNightWithTheGiftReadyOrWaitingForTheWorldTime) {
    Settings::setStateOn(SETTINGS_NIGHT_MODE, true);
    openMenu();
    shoot("menu-night-gift-waiting");
    EXPECT_FALSE(menuGift()->getHighlight()->isVisible());
    scene->removeAllChildren();

    setWorldTime(1'000'000);
    ZQTimers::start(Gift::kTimerKey);
    setWorldTime(1'000'000 + Gift::get_gift_cooldown());
    openMenu();
    shoot("menu-night-gift-ready");
    EXPECT_TRUE(menuGift()->getHighlight()->isVisible());
}

TEST_F(MenuLooksTest, StarMultiplierOfferWithAndWithoutAVideo) {
    for (bool video : {true, false}) {
        setVideoAvailable(video);
        MenuLayer* menu = openMenu();
        menu->getStarMultiplierButton()->refresh_upgrade_level(true);
        if (!video) menu->getStarMultiplierButton()->set_button_disabled();
        menu->switchGiftWithStarMultiplier(0);
        shoot(video ? "menu-star-multiplier-video" : "menu-star-multiplier-no-video");
        scene->removeAllChildren();
    }
}

TEST_F(MenuLooksTest, TheFourPopups) {
    const std::pair<const char*, std::function<void()>> popups[] = {
        {"popup-pause-night",
         [&] {
             Settings::setStateOn(SETTINGS_NIGHT_MODE, true);
             auto* l = engine::createOrNull<PauseLayer>([](PauseLayer& p) { return p.init(); });
             scene->addChild(l, 67);
             l->animateOnEnter();
         }},
        {"popup-quit",
         [&] { scene->addChild(engine::createOrNull<ExitLayer>([](ExitLayer& p) { return p.init(); }), 9999); }},
        {"popup-whats-new",
         [&] {
             auto* l = engine::createOrNull<WhatsNewLayer>([](WhatsNewLayer& p) { return p.init(); });
             scene->addChild(l, 370);
             l->animateOnEnter();
         }},
        {"popup-not-enough-tokens",
         [&] {
             auto* l = engine::createOrNull<NotEnoughtTokensLayer>([](NotEnoughtTokensLayer& p) { return p.init(); });
             scene->addChild(l, 370);
             l->prepare();
         }},
    };
    for (const auto& [name, open] : popups) {
        openMenu();
        open();
        shoot(name);
        scene->removeAllChildren();
        Settings::setStateOn(SETTINGS_NIGHT_MODE, false);
    }
}
