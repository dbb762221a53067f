// Pictures of the menu and its popups drawn from the generated assets, written under the build
// folder (screenshots/menu/) for looking at by eye. Each must show more than a flat colour.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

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

// Draws the menu and its popups with the generated assets, in day and night mode and in several
// gift and offer states, and saves each picture. A test first sets the state (night mode, world
// clock, video), then builds the scene with openMenu(), and last calls shoot(), which lets the
// animations run and reports faults in the picture as test failures. Tests that take several
// pictures empty the scene in between, so that one menu does not lie over another. The test at two
// screen sizes compares the pixels as well.
class MenuLooksTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // Needs the scene that MenuTest::SetUp() has started, as the renderer takes its size from
        // it. The timer is registered after that call too, because SetUp() throws the ZQTimers
        // instance away.
        renderer = useScreenOfThisRun();
        registerWorldTimer(Gift::kTimerKey);
    }
    void TearDown() override {
        // The director has only a plain pointer to the renderer, which this fixture destroys after
        // TearDown(), so the pointer is cleared first.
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
        // The gift and the star multiplier share one place; hiding the offer without animation
        // leaves the gift alone in the picture.
        menu->getStarMultiplierButton()->action_hide(false, 0);
        return menu;
    }
    void shoot(const std::string& name) {
        // Gives the entry animations time to come to rest before the frame is saved.
        run(1.5f);
        saveScreenshot(*renderer, "menu", name);
    }
    // Finds the first menu among the scene's direct children, or null if there is none. The
    // callers use the result unchecked, so openMenu() has to come first.
    GiftButton* menuGift() const {
        for (engine::Node* child : scene->getChildren())
            if (auto* menu = dynamic_cast<MenuLayer*>(child)) return menu->getGiftButton();
        return nullptr;
    }
    // The order matters: the timer starts at 1,000,000 and the clock is then moved on, so 1234
    // seconds of the cooldown have passed. Moving the clock first would start a fresh countdown.
    static void giftCountingDown() {
        setWorldTime(1'000'000);
        ZQTimers::start(Gift::kTimerKey);
        ZQUserDefault::getInstance()->setIntegerForKey(Gift::kCountKey, 2);
        setWorldTime(1'000'000 + 1234);
    }

    // Owns the renderer; the director is given only the raw pointer.
    std::unique_ptr<engine::SDLRenderer> renderer;
};

TEST_F(MenuLooksTest, MenuByDayWithProgressAndTheGiftCountingDown) {
    // Goes round the six families: 40 calls are six full rounds and four more, so the first four
    // families get 7 calls and the last two 6.
    for (int i = 0; i < 40; ++i) Challenges::add_current_challenge_index(1, static_cast<CHALLENGE_TYPE>(CHALLENGE_NEW_BALL + i % 6));
    giftCountingDown();
    openMenu();
    shoot("menu-day-gift-countdown");
}

// Ready: the cooldown ran out on a known world time. Waiting: online, the world time not known yet.
TEST_F(MenuLooksTest, MenuByNightWithTheGiftReadyOrWaitingForTheWorldTime) {
    // Set before openMenu(), whose backdrop refresh picks the colours for the mode.
    Settings::setStateOn(SETTINGS_NIGHT_MODE, true);
    openMenu();
    shoot("menu-night-gift-waiting");
    EXPECT_FALSE(menuGift()->getHighlight()->isVisible());
    // menuGift() returns the gift of the first menu it finds, which would otherwise still be the
    // waiting one.
    scene->removeAllChildren();

    setWorldTime(1'000'000);
    ZQTimers::start(Gift::kTimerKey);
    // Exactly the cooldown and not a second more: the gift must be ready at the limit itself.
    setWorldTime(1'000'000 + Gift::get_gift_cooldown());
    openMenu();
    shoot("menu-night-gift-ready");
    EXPECT_TRUE(menuGift()->getHighlight()->isVisible());
}

// A screen looks the same at every size class, only sharper: the menu on a 1080 x 1920 screen
// (the large pictures), averaged down 2 x 2, shows what a 540 x 960 screen shows.
TEST_F(MenuLooksTest, TheMenuOnAFullHdScreenIsTheSmallOneSharper) {
    // A copy, since the loop overwrites the shared instance for each screen. It is put back before
    // the first ASSERT, which could leave the test early.
    const SpaceDirector launched = *SpaceDirector::getInstance();
    std::vector<engine::Image> frames;
    for (const engine::Size screen : {engine::Size{540, 960}, engine::Size{1080, 1920}}) {
        // Detached first, because assigning the new renderer below destroys the one the director
        // points to.
        director().setRenderer(nullptr);
        startScene(screen);
        director().setFrameSizeInPixels(screen);
        *SpaceDirector::getInstance() = SpaceDirector();  // a launch on this screen
        // Reads the search paths and scales from the SpaceDirector, so it must follow the reset
        // above.
        useGeneratedAssets();
        renderer = engine::SDLRenderer::createOffscreen(screen);
        director().setRenderer(renderer.get());
        // The same seed for both sizes, so that anything random in the menu falls out alike and
        // only the sharpness differs.
        engine::random::seed(11);
        openMenu();
        run(1.5f);
        saveScreenshot(*renderer, "menu", "menu-" + std::to_string(static_cast<int>(screen.width)));
        frames.push_back(renderer->readPixels());
    }
    *SpaceDirector::getInstance() = launched;

    const engine::Image& small = frames[0];
    const engine::Image& large = frames[1];
    ASSERT_EQ(large.getWidth(), 2 * small.getWidth());
    int far = 0;  // pixels whose colour differs by more than an edge's blur
    for (int y = 0; y < small.getHeight(); ++y)
        for (int x = 0; x < small.getWidth(); ++x) {
            const engine::Color4B a = small.getPixel(x, y);
            int r = 0, g = 0, b = 0;
            for (int k = 0; k < 4; ++k) {
                // k runs over the 2 x 2 block that covers one small pixel: for x = 10, y = 3 these
                // are (20, 6), (21, 6), (20, 7) and (21, 7).
                const engine::Color4B c = large.getPixel(2 * x + k % 2, 2 * y + k / 2);
                r += c.r, g += c.g, b += c.b;
            }
            // The channel that differs most decides. A red sum of 800 averages to 200; against 120
            // in the small picture that is 80, and the pixel counts as far.
            const int d = std::max({std::abs(r / 4 - a.r), std::abs(g / 4 - a.g), std::abs(b / 4 - a.b)});
            if (d > 64) ++far;
        }
    // Under one percent may differ: for 540 x 960 that is fewer than 5184 of 518400 pixels.
    EXPECT_LT(far, small.getWidth() * small.getHeight() / 100) << "of " << small.getWidth() * small.getHeight();
}

TEST_F(MenuLooksTest, StarMultiplierOfferWithAndWithoutAVideo) {
    for (bool video : {true, false}) {
        setVideoAvailable(video);
        MenuLayer* menu = openMenu();
        menu->getStarMultiplierButton()->refresh_upgrade_level(true);
        if (!video) menu->getStarMultiplierButton()->set_button_disabled();
        // Without a delay the swap does not wait for a video, so it also works in the second pass,
        // where there is none.
        menu->switchGiftWithStarMultiplier(0);
        shoot(video ? "menu-star-multiplier-video" : "menu-star-multiplier-no-video");
        scene->removeAllChildren();
    }
}

TEST_F(MenuLooksTest, TheFourPopups) {
    // Each entry is a picture name and a function that opens the popup. The functions run only in
    // the loop below, when the menu is already in the scene.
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
        // The pause entry switches night mode on; without this the popups after it would be drawn
        // dark too.
        Settings::setStateOn(SETTINGS_NIGHT_MODE, false);
    }
}
