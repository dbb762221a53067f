// The screens the game scene opens from the menu, the HUD and the game-over screen: their
// z-orders, the counters they lift and restore, the back key, the shop's return with a new ball,
// buying a ball through the shop and the star-multiplier button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/Settings.h"
#include "app/StartupLists.h"
#include "challenges/ChallengeCell.h"
#include "challenges/ChallengeInfoPopup.h"
#include "challenges/ChallengeSelectLayer.h"
#include "challenges/NewBallChallengeButton.h"
#include "engine/core/EventDispatcher.h"
#include "engine/render/Label.h"
#include "engine/render/SDLRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/services/Device.h"
#include "rewards/BallMissionPopup.h"
#include "rewards/BallMissions.h"
#include "rewards/FortuneWheelInfoPopup.h"
#include "rewards/FortuneWheelLayer.h"
#include "scene/GameSceneScreensFixture.h"
#include "gameplay/Ball.h"
#include "platform/GamesService.h"
#include "scene/HudLayer.h"
#include "screens/ExitLayer.h"
#include "screens/PauseLayer.h"
#include "screens/CoinsAmmountSprite.h"
#include "screens/GameOverLayer.h"
#include "screens/GiftButton.h"
#include "screens/MenuButton.h"
#include "screens/MenuLayer.h"
#include "screens/MenuShopButton.h"
#include "screens/SettingsLayer.h"
#include "screens/StarMultiplierButton.h"
#include "shop/Shop.h"
#include "shop/ShopItem.h"
#include "shop/ShopLayer.h"
#include "shop/ShopLayerCell.h"
#include "shop/ShopLayerThemeCell.h"
#include "shop/ShopManager.h"
#include "shop/ShopTabSprite.h"
#include "shop/StarShopLayer.h"
#include "shop/VideoBallUnlockPopup.h"
#include "shop/VideoRewardButton.h"
#include "support/ScreenCheck.h"
#include "widgets/ZQCollectionView.h"

namespace {

constexpr SHOP_ITEM kVideoBall = 6000;
constexpr SHOP_ITEM kRegularBall = 2001;

class NavigationTest : public GameScreensTest {
protected:
    static bool white(CoinsAmmountSprite* counter) {
        return counter->getCoinsLabel()->getColor() == engine::Color3B::WHITE;
    }
    static int z(const engine::Node* node) { return node->getLocalZOrder(); }
    static engine::Vec2 worldCentre(const engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    // The cell of that ball in the shop's balls list, or none.
    static ZQCollectionViewCell* ballCell(ZQCollectionView* balls, SHOP_ITEM ball) {
        for (ZQCollectionViewCell* c : balls->getCells()) {
            auto* cell = dynamic_cast<ShopLayerCell*>(c);
            if (cell && cell->getItem() && cell->getItem()->getId() == ball) return c;
        }
        return nullptr;
    }
    // A menu whose pictures are all in and that keeps none it does not show: a screen opened next
    // loads its own as on a first opening.
    GameScene* openSettled() {
        GameScene* game = open();
        frames(120);
        engine::TextureCache& cache = engine::TextureCache::getInstance();
        cache.waitForLoader();
        frames(1);
        cache.removeUnusedTextures();
        return game;
    }
    void TearDown() override {
        engine::Director::getInstance().setRenderer(nullptr);
        renderer_.reset();
        GameScreensTest::TearDown();
    }
    // From now to the test's end the frames are drawn by an offscreen renderer of the screen's size.
    engine::SDLRenderer& drawFrames() {
        renderer_ = engine::SDLRenderer::createOffscreen({kWidth, kHeight});
        EXPECT_NE(renderer_, nullptr);
        engine::Director::getInstance().setRenderer(renderer_.get());
        return *renderer_;
    }
    static int64_t framePixels(const engine::SDLRenderer& renderer) {
        return static_cast<int64_t>(renderer.getFramePixelsWide()) * renderer.getFramePixelsHigh();
    }
    std::unique_ptr<engine::SDLRenderer> renderer_;
    // A whole tap at that point of the screen, through the event dispatcher.
    static void tap(const engine::Vec2& p) {
        engine::EventDispatcher& input = engine::Director::getInstance().getEventDispatcher();
        input.handleTouchBegan(1, p);
        input.handleTouchEnded(1, p);
    }
};

struct Screen {
    const char* name;
    std::function<void(GameScene*)> open, close;
    std::function<engine::Node*(GameScene*)> get;
    int z;
    int coinsZ, livesZ;  // while open
};

const Screen kScreens[] = {
    {"settings", [](GameScene* g) { g->didSelect_settings(); }, [](GameScene* g) { g->didSelect_back_settings(); },
     [](GameScene* g) -> engine::Node* { return g->getSettingsLayer(); }, 370, 371, 75},
    {"coin shop", [](GameScene* g) { g->didSelect_coins(); }, [](GameScene* g) { g->didSelect_back_coins(); },
     [](GameScene* g) -> engine::Node* { return g->getStarShopLayer(); }, 370, 371, 371},
    {"shop", [](GameScene* g) { g->didSelect_menu_shop(); }, [](GameScene* g) { g->didSelect_back_shop(); },
     [](GameScene* g) -> engine::Node* { return g->getShopLayer(); }, 69, 75, 75},
    {"fortune wheel", [](GameScene* g) { g->didSelect_shop_fortune_wheel(); },
     [](GameScene* g) { g->didSelect_back_fortune_wheel(); },
     [](GameScene* g) -> engine::Node* { return g->getFortuneWheel(); }, 350, 351, 75},
    {"wheel info", [](GameScene* g) { g->didSelecr_fortune_locked_ball(); },
     [](GameScene* g) { g->didSelect_fortune_wheel_info_popup_close(); },
     [](GameScene* g) -> engine::Node* { return g->getWheelInfoPopup(); }, 315, 75, 75},
    {"video ball", [](GameScene* g) { g->didSelect_shop_video_ball_select(kVideoBall); },
     [](GameScene* g) { g->didSelect_back_video_ball_popup(); },
     [](GameScene* g) -> engine::Node* { return g->getVideoBallPopup(); }, 400, 75, 75},
};

// Each screen opens once at its z-order over the counters it needs, and its close handler or the
// back key takes it away and puts the counters back over the play field.
TEST_F(NavigationTest, EachScreenOpensOnceAtItsZOrderAndClosesByHandlerOrBackKey) {
    GameScene* game = open();
    for (bool byBackKey : {false, true}) {
        for (const Screen& s : kScreens) {
            s.open(game);
            engine::Node* screen = s.get(game);
            ASSERT_NE(screen, nullptr) << s.name;
            EXPECT_EQ(screen->getParent(), game) << s.name;
            EXPECT_EQ(z(screen), s.z) << s.name;
            EXPECT_EQ(z(game->getCoinsCounter()), s.coinsZ) << s.name;
            EXPECT_EQ(z(game->getExtraLivesCounter()), s.livesZ) << s.name;
            s.open(game);
            EXPECT_EQ(s.get(game), screen) << s.name << ": a second opening keeps the open screen";
            frames(30);
            if (byBackKey) {
                game->onKeyReleased(engine::KeyCode::KEY_BACK);
            } else {
                s.close(game);
            }
            EXPECT_EQ(s.get(game), nullptr) << s.name;
            EXPECT_EQ(screen->getParent(), nullptr) << s.name;
            EXPECT_EQ(z(game->getCoinsCounter()), 75) << s.name;
            EXPECT_EQ(z(game->getExtraLivesCounter()), 75) << s.name;
            EXPECT_EQ(game->getExitLayer(), nullptr) << s.name << ": the back key only closed the screen";
        }
    }
}

TEST_F(NavigationTest, TheShopWhitensTheCountersAndItsReturnDarkensThem) {
    GameScene* game = open();
    game->didSelect_menu_shop();
    EXPECT_TRUE(white(game->getCoinsCounter()));
    EXPECT_TRUE(white(game->getTokensCounter()));
    EXPECT_FALSE(game->getExtraLivesCounter()->isVisible());
    EXPECT_EQ(game->getShopLayer()->coinsCounter, game->getCoinsCounter());
    EXPECT_EQ(game->getShopLayer()->tokensCounter, game->getTokensCounter());
    click(game->getShopLayer()->getBackButton());
    EXPECT_EQ(game->getShopLayer(), nullptr);
    EXPECT_FALSE(white(game->getCoinsCounter()));
    EXPECT_TRUE(game->getCoinsCounter()->isVisible());
    EXPECT_FALSE(game->getTokensCounter()->isVisible());
    EXPECT_TRUE(game->getExtraLivesCounter()->isVisible());
}

// The wheel hides the shop it came from and shows it again on the way back.
TEST_F(NavigationTest, TheTokenCounterOpensTheWheelOverTheShopOnly) {
    GameScene* game = open();
    game->didSelect_tokens();
    EXPECT_EQ(game->getFortuneWheel(), nullptr) << "with neither list nor shop open nothing happens";
    game->didSelect_menu_shop();
    game->didSelect_tokens();
    ASSERT_NE(game->getFortuneWheel(), nullptr);
    EXPECT_FALSE(game->getShopLayer()->isVisible());
    EXPECT_TRUE(white(game->getCoinsCounter()));
    game->onKeyReleased(engine::KeyCode::KEY_BACK);
    EXPECT_EQ(game->getFortuneWheel(), nullptr);
    ASSERT_NE(game->getShopLayer(), nullptr) << "one key, one screen";
    EXPECT_TRUE(game->getShopLayer()->isVisible());
    EXPECT_FALSE(game->getCoinsCounter()->isVisible());
}

TEST_F(NavigationTest, TheBackKeyWaitsWhileTheWheelsBackButtonIsOff) {
    GameScene* game = open();
    game->didSelect_shop_fortune_wheel();
    game->getFortuneWheel()->getBackButton()->setActive(false);  // as during a spin
    game->onKeyReleased(engine::KeyCode::KEY_BACK);
    EXPECT_NE(game->getFortuneWheel(), nullptr);
    EXPECT_EQ(game->getExitLayer(), nullptr);
}

TEST_F(NavigationTest, SettingsAndShopWaitForTheTutorial) {
    GameScene* game = start(false);
    game->didSelect_settings();
    game->didSelect_menu_shop();
    EXPECT_EQ(game->getSettingsLayer(), nullptr);
    EXPECT_EQ(game->getShopLayer(), nullptr);
    EXPECT_EQ(z(game->getCoinsCounter()), 75);
}

TEST_F(NavigationTest, ButtonsOfTheMenuAndTheSettingsReachTheirHandlers) {
    GameScene* game = open();
    frames(120);  // the menu's buttons have popped in
    click(game->getSettingsButton());
    ASSERT_NE(game->getSettingsLayer(), nullptr);
    EXPECT_EQ(game->getSettingsLayer()->getDelegate(), static_cast<SettingsDelegate*>(game));
    frames(60);
    click(game->getSettingsLayer()->getBackButton());
    EXPECT_EQ(game->getSettingsLayer(), nullptr);
    click(game->getCoinsCounter());
    ASSERT_NE(game->getStarShopLayer(), nullptr);
    frames(60);
    click(game->getStarShopLayer()->getCloseButton());
    EXPECT_EQ(game->getStarShopLayer(), nullptr);
    click(game->getMenu()->getCustomizeButton());
    EXPECT_NE(game->getShopLayer(), nullptr);
}

// A closed screen lets its pictures go a frame later; a picture preloaded for what comes next stays
// ready although nothing shows it yet.
TEST_F(NavigationTest, AClosedScreenLetsItsPicturesGo) {
    GameScene* game = open();
    frames(120);
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    const std::string ready = "continue/continue_ring_1.png";
    cache.preload(ready);
    click(game->getSettingsButton());
    ASSERT_NE(game->getSettingsLayer(), nullptr);
    frames(30);
    const char* const settingsPictures[] = {"settings/separator.png", "settings/facebook.png"};
    for (const char* picture : settingsPictures) EXPECT_NE(cache.getTextureForKey(picture), nullptr) << picture;
    cache.waitForLoader();  // the preloaded picture is decoded and handed over
    cache.processCompletedLoads();
    click(game->getSettingsLayer()->getBackButton());
    frames(3);
    for (const char* picture : settingsPictures) EXPECT_EQ(cache.getTextureForKey(picture), nullptr) << picture;
    ASSERT_NE(cache.getTextureForKey(ready), nullptr);
    EXPECT_TRUE(cache.getTextureForKey(ready)->hasPixels());
    EXPECT_NE(cache.getTextureForKey("pause/button_pause.png"), nullptr);  // still shown by the scene
}

// The customize screen opens without decoding its balls: each cell's ball has its size at once
// and its picture from the loader thread in a later frame; closed, the screen lets them go.
TEST_F(NavigationTest, TheCustomizeScreenTakesItsBallsFromTheLoader) {
    GameScene* game = open();
    frames(120);
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    const std::string picture = Shop::getItemImgPath(kRegularBall);
    cache.removeTextureForKey(picture);  // as on a first opening
    click(game->getMenu()->getCustomizeButton());
    ASSERT_NE(game->getShopLayer(), nullptr);
    auto* cell = dynamic_cast<ShopLayerCell*>(ballCell(game->getShopLayer()->getCollectionViews().front(), kRegularBall));
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->getBallPreview(), nullptr);
    engine::Texture2D* ball = cell->getBallPreview()->getTexture();
    EXPECT_EQ(ball, cache.getTextureForKey(picture));
    EXPECT_TRUE(ball->hasPixels() || ball->isArriving());
    EXPECT_GT(ball->getContentSize().width, 0);
    cache.waitForLoader();
    cache.processCompletedLoads();  // as the next frame does
    EXPECT_TRUE(ball->hasPixels());

    click(game->getShopLayer()->getBackButton());
    frames(3);
    EXPECT_EQ(cache.getTextureForKey(picture), nullptr);
}

// The textures that the sprites of a screen (and of its parts) show.
std::vector<engine::Texture2D*> shownBy(engine::Node* node) {
    std::vector<engine::Texture2D*> shown;
    if (!node->isVisible()) return shown;  // a tab not chosen, a button of another tab
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node); sprite && sprite->getTexture())
        shown.push_back(sprite->getTexture());
    for (engine::Node* child : node->getChildren()) {
        // A list's cards and section headers take their pictures from the loader, in later frames.
        if (dynamic_cast<ZQCollectionViewCell*>(child) || dynamic_cast<ZQCollectionView*>(child)) continue;
        const std::vector<engine::Texture2D*> more = shownBy(child);
        shown.insert(shown.end(), more.begin(), more.end());
    }
    return shown;
}

// The customize screen's own pictures come from the loader thread as it opens and go as it closes:
// only those its first frame shows outside its lists' cells (its header) are decoded by the tap
// when the loader has not brought them. Opened again, it brings them back and looks the same.
TEST_F(NavigationTest, TheCustomizeScreenHoldsItsOwnPicturesOnlyWhileOpen) {
    auto renderer = engine::SDLRenderer::createOffscreen({kWidth, kHeight});
    ASSERT_NE(renderer, nullptr);
    engine::Director::getInstance().setRenderer(renderer.get());
    GameScene* game = open();
    frames(120);
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    const auto openShop = [&] {
        cache.holdLoader(true);  // what the opening frame decodes itself has its pixels at once
        tapThroughDispatcher(game->getMenu()->getCustomizeButton());
        frames(1);
        ASSERT_NE(game->getShopLayer(), nullptr);
        const std::vector<engine::Texture2D*> header = shownBy(game->getShopLayer());
        for (const std::string& path : customizePictures()) {
            engine::Texture2D* texture = cache.getTextureForKey(path);
            ASSERT_NE(texture, nullptr) << path;
            const bool shown = std::find(header.begin(), header.end(), texture) != header.end();
            EXPECT_EQ(texture->isArriving(), !shown) << path;
            EXPECT_GT(texture->getContentSize().width, 0) << path;
        }
        cache.holdLoader(false);
        cache.waitForLoader();
        frames(90);
        for (const std::string& path : customizePictures()) EXPECT_TRUE(cache.getTextureForKey(path)->hasPixels()) << path;
    };
    openShop();
    const engine::Image first = renderer->readPixels();
    tapThroughDispatcher(game->getShopLayer()->getBackButton());
    frames(30);  // they go a few megabytes a frame
    EXPECT_EQ(game->getShopLayer(), nullptr);
    for (const std::string& path : customizePictures()) EXPECT_EQ(cache.getTextureForKey(path), nullptr) << path;

    openShop();
    const engine::Image again = renderer->readPixels();
    ASSERT_EQ(again.getWidth(), first.getWidth());
    EXPECT_TRUE(again.getData() == first.getData()) << "the screen opened again looks as it did";
    engine::Director::getInstance().setRenderer(nullptr);
}

// The THEMES tab's cards hold their frame and theme pictures decoded no wider than the cards draw
// them: fewer pixels than the files, each part drawn across its whole box on the tab's frames.
TEST_F(NavigationTest, TheThemeCardsHoldTheirPicturesAtTheWidthTheyAreDrawn) {
    auto renderer = engine::SDLRenderer::createOffscreen({kWidth, kHeight});
    ASSERT_NE(renderer, nullptr);
    engine::Director::getInstance().setRenderer(renderer.get());
    GameScene* game = openSettled();
    tapThroughDispatcher(game->getMenu()->getCustomizeButton());
    frames(2);
    ShopLayer* shop = game->getShopLayer();
    ASSERT_NE(shop, nullptr);
    tapThroughDispatcher(shop->getTabBar()->getTabButtons().back());
    engine::TextureCache::getInstance().waitForLoader();
    frames(60);
    ASSERT_TRUE(shop->getCollectionViews().back()->isVisible());
    const engine::Image frame = renderer->readPixels();
    int cards = 0, owned = 0;
    for (ZQCollectionViewCell* c : shop->getCollectionViews().back()->getCells()) {
        auto* cell = dynamic_cast<ShopLayerThemeCell*>(c);
        if (!cell || !cell->getPicture() || !cell->getItem()) continue;
        SCOPED_TRACE(cell->getItem()->getImgPath());
        for (const engine::Sprite* part : {cell->getFrame(), cell->getPicture(), cell->getLockOverlay(), cell->getSelectionFrame()}) {
            if (!part || !part->getTexture()) continue;
            const engine::Texture2D* texture = part->getTexture();
            ASSERT_TRUE(texture->hasPixels());
            EXPECT_TRUE(texture->isDecodedSmaller());
            // One pixel a point on this screen.
            const engine::Rect box = part->getBoundingBox();
            EXPECT_LT(texture->getPixelsWide(), texture->getContentSize().width);
            EXPECT_GE(texture->getPixelsWide() + 1, box.size.width * cell->getScale());
        }
        // An owned theme's picture is drawn across its whole box where its card is on the screen:
        // along its middle row the frame shows the picture's pixels at the same share of its width.
        const engine::Sprite* picture = cell->getPicture();
        const engine::Vec2 left = picture->convertToWorldSpace({0, picture->getContentSize().height / 2});
        const engine::Vec2 right =
            picture->convertToWorldSpace({picture->getContentSize().width, picture->getContentSize().height / 2});
        const int y = static_cast<int>(kHeight - left.y);
        if (y < 0 || y >= frame.getHeight()) continue;
        ++cards;
        if (!cell->isPurchased()) continue;  // under a dark overlay
        ++owned;
        const engine::Image theme = picture->getTexture()->toImage();
        for (const float along : {0.1f, 0.3f, 0.8f, 0.9f}) {
            const engine::Color4B shown = frame.getPixel(static_cast<int>(left.x + along * (right.x - left.x)), y);
            const engine::Color4B painted =
                theme.getPixel(static_cast<int>(along * theme.getWidth()), theme.getHeight() / 2);
            EXPECT_NEAR(shown.r, painted.r, 24) << along;
            EXPECT_NEAR(shown.g, painted.g, 24) << along;
            EXPECT_NEAR(shown.b, painted.b, 24) << along;
        }
    }
    EXPECT_GT(cards, 1);
    EXPECT_GT(owned, 0);
    engine::Director::getInstance().setRenderer(nullptr);
}

// A finger down on the THEMES tab draws what the tab shows ahead (its hidden list, the token
// counter and the wheel button), so that the tab's first frame, as the finger lifts, finds the
// pictures of the cards' frames, locks and badges made and makes hardly any of its own.
TEST_F(NavigationTest, TheThemesTabsFirstFrameFindsThePicturesOfItsPartsMadeAsTheFingerWentDown) {
    engine::SDLRenderer* renderer = &drawFrames();
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    auto& events = engine::Director::getInstance().getEventDispatcher();
    const int64_t framePixels = NavigationTest::framePixels(*renderer);
    for (const bool ahead : {true, false}) {
        SCOPED_TRACE(ahead ? "drawn ahead" : "not drawn ahead");
        GameScene* game = openSettled();
        tapThroughDispatcher(game->getMenu()->getCustomizeButton());
        frames(60);
        cache.waitForLoader();
        frames(2);
        ShopLayer* shop = game->getShopLayer();
        ASSERT_NE(shop, nullptr);
        if (!ahead) shop->getTabBar()->tabPressCallback = nullptr;
        cache.holdLoader(true);  // the themes' own pictures are still on their way in the first frame
        const engine::Vec2 at = worldCentre(shop->getTabBar()->getTabButtons().back());
        events.handleTouchBegan(4, at);
        frames(3);
        events.handleTouchEnded(4, at);
        frames(1);
        const int64_t made = renderer->lastFrameStats().picturePixels;
        ASSERT_TRUE(shop->getCollectionViews().back()->isVisible());
        if (ahead) EXPECT_LT(made, framePixels / 10) << "pixels of pictures made in the tab's first frame";
        else EXPECT_GT(made, framePixels / 10) << "the first frame makes the pictures itself";
        cache.holdLoader(false);
        cache.waitForLoader();
        tapThroughDispatcher(shop->getBackButton());
        frames(3);
    }
    engine::Director::getInstance().setRenderer(nullptr);
}

// A finger held on the gear has the settings banner's strip drawn ahead once its picture has come:
// the screen's first frame, as the finger lifts, finds the strip's stretched picture made and makes
// fewer pixels of pictures than that one alone holds; without it, that frame stretches the strip.
TEST_F(NavigationTest, TheSettingsFirstFrameFindsItsBannerStripMadeAsTheFingerWentDown) {
    engine::SDLRenderer* renderer = &drawFrames();
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    auto& events = engine::Director::getInstance().getEventDispatcher();
    const int64_t stripPixels = NavigationTest::framePixels(*renderer) * 35 / 100;  // across, 0.35 high
    for (const bool ahead : {true, false}) {
        SCOPED_TRACE(ahead ? "drawn ahead" : "not drawn ahead");
        GameScene* game = openSettled();
        ZQButton* gear = game->getSettingsButton();
        if (!ahead) gear->setTouchBeginCallback(nullptr);
        const engine::Vec2 at = worldCentre(gear);
        events.handleTouchBegan(4, at);
        for (int f = 0; f < 3; ++f) {
            cache.waitForLoader();
            frames(1);
        }
        events.handleTouchEnded(4, at);
        ASSERT_NE(game->getSettingsLayer(), nullptr);
        frames(1);
        const int64_t made = renderer->lastFrameStats().picturePixels;
        if (ahead) EXPECT_LT(made, stripPixels) << "pixels of pictures made in the screen's first frame";
        else EXPECT_GT(made, stripPixels) << "the first frame makes the strip's picture itself";
        tapThroughDispatcher(game->getSettingsLayer()->getBackButton());
        frames(3);
    }
    engine::Director::getInstance().setRenderer(nullptr);
}

// Under the fortune wheel the customize screen keeps the themes near its list's sight; a finger
// down on the wheel's back arrow has the screen drawn ahead, so that its first frame, as the
// finger lifts, shows every theme and finds the pictures of its parts made, making hardly any of
// its own.
TEST_F(NavigationTest, TheCustomizeScreensFirstFrameAfterTheWheelFindsItsPartsMadeAsTheFingerWentDown) {
    auto renderer = engine::SDLRenderer::createOffscreen({kWidth, kHeight});
    ASSERT_NE(renderer, nullptr);
    engine::Director::getInstance().setRenderer(renderer.get());
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    engine::EventDispatcher& input = engine::Director::getInstance().getEventDispatcher();
    const int64_t framePixels = static_cast<int64_t>(renderer->getFramePixelsWide()) * renderer->getFramePixelsHigh();
    const auto themePictures = [](ShopLayer* shop) {
        int pictured = 0;
        for (ZQCollectionView* view : shop->getCollectionViews())
            for (ZQCollectionViewCell* c : view->getCells())
                if (auto* cell = dynamic_cast<ShopLayerThemeCell*>(c);
                    cell && cell->getPicture() && cell->getPicture()->getTexture()->hasPixels())
                    ++pictured;
        return pictured;
    };
    for (const bool ahead : {true, false}) {
        SCOPED_TRACE(ahead ? "drawn ahead" : "not drawn ahead");
        GameScene* game = openSettled();
        tapThroughDispatcher(game->getMenu()->getCustomizeButton());
        ShopLayer* shop = game->getShopLayer();
        ASSERT_NE(shop, nullptr);
        tapThroughDispatcher(shop->getTabBar()->getTabButtons().back());
        frames(60);
        cache.waitForLoader();
        frames(30);
        const int shown = themePictures(shop);
        ASSERT_GT(shown, 0);
        tapThroughDispatcher(shop->getFortuneWheelButton());
        ASSERT_NE(game->getFortuneWheel(), nullptr);
        frames(150);  // the wheel has come in and the screen's kept pictures have gone
        EXPECT_EQ(themePictures(shop), shown) << "kept under the wheel";
        ZQButton* back = game->getFortuneWheel()->getBackButton();
        if (!ahead) back->setTouchBeginCallback(nullptr);
        const engine::Vec2 at = worldCentre(back);
        cache.holdLoader(true);  // nothing it shows waits for the loader
        input.handleTouchBegan(1, at);
        frames(3);
        input.handleTouchEnded(1, at);
        frames(1);
        ASSERT_EQ(game->getFortuneWheel(), nullptr);
        const int64_t made = renderer->lastFrameStats().picturePixels;
        EXPECT_EQ(themePictures(shop), shown);
        if (ahead) EXPECT_LT(made, framePixels / 5) << "pixels of pictures made in the screen's first frame";
        else EXPECT_GT(made, framePixels / 3) << "the first frame makes the pictures itself";
        cache.holdLoader(false);
        tapThroughDispatcher(shop->getBackButton());
        frames(3);
    }
    engine::Director::getInstance().setRenderer(nullptr);
}

// Under the customize screen the menu is not drawn and the pictures of its parts go; a finger down
// on the screen's back arrow has the menu drawn ahead, so that its first frame as the finger lifts
// finds them made and makes hardly any of its own.
TEST_F(NavigationTest, TheMenusFirstFrameAfterTheCustomizeScreenFindsItsPartsMadeAsTheFingerWentDown) {
    const engine::SDLRenderer& renderer = drawFrames();
    const engine::SDLRenderer::Stats& drawn = renderer.lastFrameStats();  // of the last frame drawn
    const int64_t madeAtMost = framePixels(renderer) / 8, madeWithout = framePixels(renderer) / 3;
    for (const bool ahead : {true, false}) {
        GameScene* game = openSettled();
        tapThroughDispatcher(game->getMenu()->getCustomizeButton());
        ASSERT_NE(game->getShopLayer(), nullptr);
        frames(60);
        engine::TextureCache::getInstance().waitForLoader();
        frames(90);  // the menu's kept pictures have gone
        ZQButton* back = game->getShopLayer()->getBackButton();
        if (!ahead) back->setTouchBeginCallback(nullptr);
        const engine::Vec2 at = worldCentre(back);
        engine::Director::getInstance().getEventDispatcher().handleTouchBegan(2, at);
        frames(3);
        engine::Director::getInstance().getEventDispatcher().handleTouchEnded(2, at);
        ASSERT_EQ(game->getShopLayer(), nullptr);
        frames(1);
        if (ahead) EXPECT_LT(drawn.picturePixels, madeAtMost) << "pixels of pictures made in the menu's first frame";
        else EXPECT_GT(drawn.picturePixels, madeWithout) << "without drawing ahead the first frame makes them";
    }
    engine::Director::getInstance().setRenderer(nullptr);
}

// The coin shop's panel grows in with a bounce, a new size in most frames: drawn from one picture
// of it reused from frame to frame, not from a picture made for each.
TEST_F(NavigationTest, TheCoinShopsPanelGrowsInWithoutAPictureOfItEachFrame) {
    auto renderer = engine::SDLRenderer::createOffscreen({kWidth, kHeight});
    ASSERT_NE(renderer, nullptr);
    engine::Director::getInstance().setRenderer(renderer.get());
    GameScene* game = open();
    frames(120);
    tapThroughDispatcher(game->getCoinsCounter());
    ASSERT_NE(game->getStarShopLayer(), nullptr);
    const engine::Sprite* panel = game->getStarShopLayer()->getPanel();
    const engine::Size size = panel->getContentSize();
    int zoomFrames = 0, panelPictures = 0;
    engine::Vec2 last = panel->convertToWorldSpace({size.width, size.height}) - panel->convertToWorldSpace({0, 0});
    for (int f = 0; f < 60; ++f) {
        frames(1);
        const engine::Vec2 span =
            panel->convertToWorldSpace({size.width, size.height}) - panel->convertToWorldSpace({0, 0});
        if (std::lround(span.x) == std::lround(last.x) && std::lround(span.y) == std::lround(last.y)) continue;
        last = span;
        ++zoomFrames;
        // A picture as large as half the panel on screen is one of it.
        if (renderer->lastFrameStats().picturePixels * 2 >= std::lround(std::fabs(span.x * span.y))) ++panelPictures;
    }
    EXPECT_GE(zoomFrames, 10);
    EXPECT_LE(panelPictures * 3, zoomFrames)
        << panelPictures << " pictures of the panel in " << zoomFrames << " frames";
    engine::Director::getInstance().setRenderer(nullptr);
}

// What a run brings up (the continue offer, the game-over screen, the pause popup) is decoded on
// the loader thread from the run's start and kept, shown or not, until the scene ends; the menu
// before it holds none of it.
TEST_F(NavigationTest, TheRunsPicturesAreReadyFromItsStartToTheScenesEnd) {
    GameScene* game = open();
    frames(120);
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    for (const std::string& path : runPictures()) EXPECT_EQ(cache.getTextureForKey(path), nullptr) << path;
    tap({kWidth / 2, kHeight / 2});  // play: the menu goes
    frames(1);
    ASSERT_TRUE(game->getWorld()->is_playing);
    cache.waitForLoader();
    frames(1);
    cache.removeUnusedTextures();
    for (const std::string& path : runPictures()) {
        ASSERT_NE(cache.getTextureForKey(path), nullptr) << path;
        EXPECT_TRUE(cache.getTextureForKey(path)->hasPixels()) << path;
    }
    open();  // the next game's scene takes this one's place
    frames(3);
    for (const std::string& path : runPictures()) EXPECT_EQ(cache.getTextureForKey(path), nullptr) << path;
}

// The continue offer opens as a throw misses, with no tap to start the loader: the pictures the
// run keeps for it reach the renderer as they arrive, so that its first frame copies none.
TEST_F(NavigationTest, TheContinueOffersPicturesReachTheRendererWhileTheRunGoesOn) {
    engine::SDLRenderer* renderer = &drawFrames();
    GameScene* game = open();
    frames(120);
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    tap({kWidth / 2, kHeight / 2});  // play: the menu goes
    frames(1);
    ASSERT_TRUE(game->getWorld()->is_playing);
    for (int f = 0; f < 10; ++f) {  // a few frames' worth of copies each
        cache.waitForLoader();
        frames(1);
    }
    for (const std::string& path : continueOfferPictures()) {
        engine::Texture2D* texture = cache.getTextureForKey(path);
        ASSERT_NE(texture, nullptr) << path;
        EXPECT_TRUE(texture->isUploadedTo(renderer->getSDLRenderer())) << path;
    }
    engine::Director::getInstance().setRenderer(nullptr);
}

// The ball-mission popup is held by the run, not by the menu: a ball won in a run is announced
// as the next game's scene opens, with the very pictures the run had decoded.
TEST_F(NavigationTest, TheNextMenusMissionPopupShowsThePicturesTheRunKept) {
    GameScene* game = openSettled();
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    for (const std::string& path : missionPopupPictures()) EXPECT_EQ(cache.getTextureForKey(path), nullptr) << path;
    tap({kWidth / 2, kHeight / 2});  // play: the menu goes
    frames(1);
    ASSERT_TRUE(game->getWorld()->is_playing);
    cache.waitForLoader();
    frames(1);
    engine::Texture2D* panel = cache.getTextureForKey("missionballs/popup.png");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->hasPixels());
    BallMissions::set_mission_target_completion(13, 100);  // a hundredth game played

    GameScene* next = open();
    ASSERT_NE(next, game);
    ASSERT_NE(next->getBallMissionPopup(), nullptr);
    EXPECT_EQ(next->getBallMissionPopup()->getFrame()->getTexture(), panel);
    next->didSelect_popup_ball_mission_close();
    frames(3);
    for (const std::string& path : missionPopupPictures()) EXPECT_EQ(cache.getTextureForKey(path), nullptr) << path;
}

// The back key opens the quit dialog only on the menu with nothing over it: its pictures are
// decoded while the menu is up (the dialog opens with them), and go while the customize screen or
// a run is on.
TEST_F(NavigationTest, TheQuitDialogsPicturesAreHeldWhileTheMenuCanShowIt) {
    GameScene* game = open();
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    const auto held = [&](bool wanted) {
        cache.waitForLoader();
        frames(3);
        for (const std::string& path : quitDialogPictures()) {
            engine::Texture2D* texture = cache.getTextureForKey(path);
            EXPECT_EQ(texture && texture->hasPixels(), wanted) << path;
        }
    };
    held(true);
    tapThroughDispatcher(game->getMenu()->getCustomizeButton());
    ASSERT_NE(game->getShopLayer(), nullptr);
    held(false);
    tapThroughDispatcher(game->getShopLayer()->getBackButton());
    ASSERT_EQ(game->getShopLayer(), nullptr);
    held(true);
    game->onKeyReleased(engine::KeyCode::KEY_BACK);
    ASSERT_NE(game->getExitLayer(), nullptr);
    EXPECT_TRUE(game->getExitLayer()->getPopup()->getTexture()->hasPixels()) << "it opens with its picture";
    game->onKeyReleased(engine::KeyCode::KEY_BACK);  // no
    frames(60);
    ASSERT_EQ(game->getExitLayer(), nullptr);
    tap({kWidth / 2, kHeight / 2});  // play: the menu goes
    frames(1);
    ASSERT_TRUE(game->getWorld()->is_playing);
    held(false);
}

// The challenges list opens without decoding its pictures: each card's picture has its size at
// once and its pixels from the loader thread in a later frame.
TEST_F(NavigationTest, TheChallengesListTakesItsPicturesFromTheLoader) {
    GameScene* game = open();
    frames(120);
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    cache.waitForLoader();
    frames(1);
    cache.removeUnusedTextures();  // as on a first opening
    tapThroughDispatcher(game->getMenu()->getChallengesButton());
    ASSERT_NE(game->getChallengeSelectLayer(), nullptr);
    std::vector<engine::Texture2D*> pictures;
    for (ZQCollectionViewCell* c : game->getChallengeSelectLayer()->getCollectionView()->getCells())
        if (auto* cell = dynamic_cast<ChallengeCell*>(c)) pictures.push_back(cell->getIcon()->getTexture());
    ASSERT_FALSE(pictures.empty());
    int arriving = 0;
    for (engine::Texture2D* picture : pictures) {
        EXPECT_GT(picture->getContentSize().width, 0);
        if (picture->isArriving()) ++arriving;
    }
    EXPECT_GT(arriving, 0) << "none decoded on opening";
    cache.waitForLoader();
    frames(1);
    for (engine::Texture2D* picture : pictures) EXPECT_TRUE(picture->hasPixels());
}

// The cards' frames, backgrounds and family pictures, and the new-ball button's, come from files
// about twice as wide as they are drawn: they are decoded at the card's width, so that the list's frames copy them as they
// are in place of scaling each down.
TEST_F(NavigationTest, TheChallengeCardsHoldTheirPicturesAtTheWidthTheyAreDrawn) {
    auto renderer = engine::SDLRenderer::createOffscreen({kWidth, kHeight});
    ASSERT_NE(renderer, nullptr);
    engine::Director::getInstance().setRenderer(renderer.get());
    GameScene* game = openSettled();
    tapThroughDispatcher(game->getMenu()->getChallengesButton());
    ASSERT_NE(game->getChallengeSelectLayer(), nullptr);
    engine::TextureCache::getInstance().waitForLoader();
    frames(60);
    int parts = 0;
    for (ZQCollectionViewCell* c : game->getChallengeSelectLayer()->getCollectionView()->getCells()) {
        auto* cell = dynamic_cast<ChallengeCell*>(c);
        if (!cell) continue;
        SCOPED_TRACE(cell->type);
        std::vector<engine::Sprite*> shown{cell->getBg()};
        if (cell->type == CHALLENGE_FORTUNE || (cell->unlocked && cell->percent < 100)) shown.push_back(cell->getIcon());
        for (const engine::Sprite* part : shown) {
            const engine::Texture2D* texture = part->getTexture();
            ASSERT_TRUE(texture && texture->hasPixels());
            EXPECT_TRUE(texture->isDecodedSmaller());
            // One pixel a point on this screen.
            EXPECT_LT(texture->getPixelsWide(), texture->getContentSize().width);
            EXPECT_GE(texture->getPixelsWide() + 1, part->getBoundingBox().size.width * cell->getScale());
            ++parts;
        }
    }
    // The new-ball button above the list, likewise.
    NewBallChallengeButton* button = game->getChallengeSelectLayer()->getNewBallButton();
    ASSERT_NE(button, nullptr);
    for (const engine::Sprite* part : {button->getContentSprite(), button->getIcon()}) {
        const engine::Texture2D* texture = part->getTexture();
        ASSERT_TRUE(texture && texture->hasPixels());
        EXPECT_TRUE(texture->isDecodedSmaller());
        EXPECT_LT(texture->getPixelsWide(), texture->getContentSize().width);
        const float drawn = part->convertToWorldSpace({part->getContentSize().width, 0}).x - part->convertToWorldSpace({0, 0}).x;
        EXPECT_GE(texture->getPixelsWide() + 1, drawn);
    }
    EXPECT_GT(parts, 4);
    engine::Director::getInstance().setRenderer(nullptr);
}

// While the challenges list is open the loader decodes the largest pictures a challenge's start
// shows (its info card, the gold basket): the tap that starts one finds them decoded, and they go
// with the list.
TEST_F(NavigationTest, TheChallengesListKeepsTheStartOfAChallengeReady) {
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    const auto cached = [&cache] {
        std::vector<engine::Texture2D*> in;
        for (const std::string& picture : challengeStartPictures())
            if (engine::Texture2D* texture = cache.getTextureForKey(picture); texture && texture->hasPixels())
                in.push_back(texture);
        return in;
    };
    GameScene* game = openSettled();
    ASSERT_TRUE(cached().empty());
    const auto openList = [&] {
        tapThroughDispatcher(game->getMenu()->getChallengesButton());
        ASSERT_NE(game->getChallengeSelectLayer(), nullptr);
        cache.waitForLoader();
        frames(1);
    };
    openList();
    EXPECT_EQ(cached().size(), challengeStartPictures().size());
    tapThroughDispatcher(game->getChallengeSelectLayer()->getBackButton());
    ASSERT_EQ(game->getChallengeSelectLayer(), nullptr);
    cache.removeUnusedTextures();
    EXPECT_TRUE(cached().empty()) << "let go with the list";

    openList();
    const std::vector<engine::Texture2D*> ready = cached();
    ASSERT_EQ(ready.size(), challengeStartPictures().size());
    host.config().internet = false;  // the new-ball challenge asks for a trusted clock: one synced before
    auto clock = ZQWorldTime::getInstance();
    clock->setTime(100'000);
    clock->setDidSyncAfterBackground(true);
    cache.holdLoader(true);  // nothing comes from the loader in the tap's frame
    tapThroughDispatcher(game->getChallengeSelectLayer()->getNewBallButton());
    GameScene* run = GameScene::running();
    ASSERT_NE(run, game);
    ASSERT_TRUE(run->isChallengeRun());
    ASSERT_NE(run->getChallengeInfoPopup(), nullptr);
    engine::Texture2D* card = run->getChallengeInfoPopup()->getCard()->getTexture();
    EXPECT_TRUE(card->hasPixels());
    EXPECT_NE(std::find(ready.begin(), ready.end(), card), ready.end()) << "the card decoded while the list was open";
    cache.holdLoader(false);
    frames(40);  // past the fade
}

// The screens a tap opens from the menu, each with the button that opens it and its largest
// pictures.
struct Opening {
    const char* name;
    std::function<engine::Node*(GameScene*)> button, screen;
    std::vector<std::string> largest;
};

std::vector<Opening> menuOpenings() {
    const auto starShop = [](GameScene* g) -> engine::Node* { return g->getStarShopLayer(); };
    return {
        {"settings", [](GameScene* g) -> engine::Node* { return g->getSettingsButton(); },
         [](GameScene* g) -> engine::Node* { return g->getSettingsLayer(); }, {SettingsLayer::kSeparatorPicture}},
        {"coin shop by SHOP", [](GameScene* g) -> engine::Node* { return g->getMenu()->getShopButton(); }, starShop,
         {StarShopLayer::kPanelPicture, video_reward_button::kInactivePicture}},
        {"coin shop by the counter", [](GameScene* g) -> engine::Node* { return g->getCoinsCounter(); }, starShop,
         {StarShopLayer::kPanelPicture, video_reward_button::kInactivePicture}},
        {"challenges list", [](GameScene* g) -> engine::Node* { return g->getMenu()->getChallengesButton(); },
         [](GameScene* g) -> engine::Node* { return g->getChallengeSelectLayer(); },
         {NewBallChallengeButton::kFramePicture, NewBallChallengeButton::kActiveIcon}},
        {"customize", [](GameScene* g) -> engine::Node* { return g->getMenu()->getCustomizeButton(); },
         [](GameScene* g) -> engine::Node* { return g->getShopLayer(); },
         {ShopLayer::kOrnamentPicture, ShopTabSprite::kTabPicture, ShopTabSprite::kBallsIcon, ShopTabSprite::kThemesIcon,
          ShopLayer::kLinePicture}},
    };
}

// Opened by a tap, each of these screens is whole before its first draw: every picture its parts
// show has its pixels once the tap has been handled (the challenges list's cards take theirs from
// the loader, as above), and that first frame asks for no picture of its own.
TEST_F(NavigationTest, AScreenOpenedByATapIsWholeOnItsFirstFrame) {
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    for (const Opening& o : menuOpenings()) {
        SCOPED_TRACE(o.name);
        GameScene* game = openSettled();
        cache.holdLoader(true);  // what the loader has not done by the first frame
        tapThroughDispatcher(o.button(game));
        engine::Node* screen = o.screen(game);
        ASSERT_NE(screen, nullptr);
        const std::vector<engine::Texture2D*> shown = shownBy(screen);
        EXPECT_GT(shown.size(), 3u);
        for (engine::Texture2D* texture : shown) EXPECT_FALSE(texture->isArriving()) << texture->getPath();
        const size_t pictures = cache.getTextureCount();
        frames(1);
        EXPECT_EQ(cache.getTextureCount(), pictures) << "pictures asked for in the first draw";
        cache.holdLoader(false);
        cache.waitForLoader();
    }
}

// A finger put down on a button starts the loader on the largest pictures of the screen it opens:
// the screen that opens as the finger lifts shows the pictures decoded while the finger was down.
TEST_F(NavigationTest, AFingerDownOnAButtonLoadsTheLargestPicturesOfItsScreen) {
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    for (const Opening& o : menuOpenings()) {
        SCOPED_TRACE(o.name);
        GameScene* game = openSettled();
        for (const std::string& picture : o.largest) ASSERT_EQ(cache.getTextureForKey(picture), nullptr) << picture;
        engine::Node* button = o.button(game);
        ASSERT_NE(button, nullptr);
        const engine::Size size = button->getContentSize();
        const engine::Vec2 at = button->convertToWorldSpace({size.width / 2, size.height / 2});
        auto& events = engine::Director::getInstance().getEventDispatcher();
        events.handleTouchBegan(3, at);
        for (const std::string& picture : o.largest)  // on its way, or already in
            EXPECT_TRUE(cache.isLoading(picture) || cache.getTextureForKey(picture)) << picture;
        cache.waitForLoader();
        cache.processCompletedLoads();  // as the next frame does
        frames(1);
        std::vector<engine::Texture2D*> loaded;
        for (const std::string& picture : o.largest) {
            engine::Texture2D* texture = cache.getTextureForKey(picture);
            ASSERT_NE(texture, nullptr) << picture;
            EXPECT_TRUE(texture->hasPixels()) << picture;
            loaded.push_back(texture);
        }
        events.handleTouchEnded(3, at);
        engine::Node* screen = o.screen(game);
        ASSERT_NE(screen, nullptr);
        const std::vector<engine::Texture2D*> shown = shownBy(screen);
        for (engine::Texture2D* texture : loaded)
            EXPECT_NE(std::find(shown.begin(), shown.end(), texture), shown.end()) << texture->getPath();
    }
}

// A finger down on CHALLENGES builds the list while it stays down: its pictures come from the
// loader and reach the renderer meanwhile, so that the tap's frame asks for no picture and copies
// none; a tap with no frame between finger-down and lift still shows the list whole. A finger
// that lifts off the button opens nothing and keeps nothing of the list.
TEST_F(NavigationTest, AFingerDownOnChallengesBuildsTheListWhileItStaysDown) {
    engine::SDLRenderer* renderer = &drawFrames();
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    auto& events = engine::Director::getInstance().getEventDispatcher();
    for (const int framesDown : {4, 0}) {
        SCOPED_TRACE(std::to_string(framesDown) + " frames down");
        GameScene* game = openSettled();
        const engine::Vec2 at = worldCentre(game->getMenu()->getChallengesButton());
        events.handleTouchBegan(5, at);
        for (int f = 0; f < framesDown; ++f) {
            cache.waitForLoader();
            frames(1);
        }
        cache.holdLoader(true);  // nothing more from the loader from the lift on
        const size_t pictures = cache.getTextureCount();
        events.handleTouchEnded(5, at);
        ChallengeSelectLayer* list = game->getChallengeSelectLayer();
        ASSERT_NE(list, nullptr);
        const std::vector<engine::Texture2D*> shown = shownBy(list);
        for (engine::Texture2D* texture : shown) EXPECT_TRUE(texture->hasPixels()) << texture->getPath();
        frames(1);
        if (framesDown > 0) {
            EXPECT_EQ(cache.getTextureCount(), pictures) << "pictures asked for by the tap";
            for (engine::Texture2D* texture : shown)
                EXPECT_TRUE(texture->isUploadedTo(renderer->getSDLRenderer())) << texture->getPath();
            for (ZQCollectionViewCell* c : list->getCollectionView()->getCells()) {
                if (auto* cell = dynamic_cast<ChallengeCell*>(c)) {
                    EXPECT_TRUE(cell->getBg()->getTexture()->hasPixels()) << "a card's picture";
                }
            }
        }
        cache.holdLoader(false);
        cache.waitForLoader();
        tapThroughDispatcher(list->getBackButton());
        frames(3);
    }

    GameScene* game = openSettled();
    const engine::Vec2 at = worldCentre(game->getMenu()->getChallengesButton());
    events.handleTouchBegan(6, at);
    cache.waitForLoader();
    frames(2);
    ASSERT_NE(cache.getTextureForKey(NewBallChallengeButton::kFramePicture), nullptr) << "the list was built";
    events.handleTouchMoved(6, {at.x, 0.05f * kHeight});
    events.handleTouchEnded(6, {at.x, 0.05f * kHeight});
    frames(2);
    EXPECT_EQ(game->getChallengeSelectLayer(), nullptr);
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.getTextureForKey(NewBallChallengeButton::kFramePicture), nullptr) << "kept after a finger lifted off";
}

// The balls list holds the pictures of the balls near its sight only: a ball dragged into sight
// gets its picture from the loader, at the size of the balls made as the screen opened, and the
// balls dragged far away let theirs go. A secret or fortune ball, drawn by its skeleton, asks for
// no picture of its own.
TEST_F(NavigationTest, TheBallsListHoldsOnlyThePicturesNearItsSight) {
    GameScene* game = open();
    frames(120);
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    tapThroughDispatcher(game->getMenu()->getCustomizeButton());
    ASSERT_NE(game->getShopLayer(), nullptr);
    ZQCollectionView* balls = game->getShopLayer()->getCollectionViews().front();
    balls->scrollToTop();
    frames(3);
    cache.waitForLoader();
    frames(3);
    const SHOP_ITEM selected = ShopManager::getInstance()->get_item_selected(SHOP_ITEMS_CATEGORY_BALLS);
    std::vector<ShopLayerCell*> cells;
    for (ZQCollectionViewCell* c : balls->getCells())
        if (auto* cell = dynamic_cast<ShopLayerCell*>(c)) cells.push_back(cell);
    ASSERT_GT(cells.size(), 100u);
    const auto held = [&] {
        int count = 0;
        for (ShopLayerCell* cell : cells) {
            const SHOP_ITEM id = cell->getItem()->getId();
            if (id != selected && cache.getTextureForKey(Shop::getItemImgPath(id))) ++count;
        }
        return count;
    };
    ShopLayerCell* first = cells.front()->getItem()->getId() == selected ? cells[1] : cells.front();
    // The last ball that shows a picture of its own (the skeletons of secret and fortune balls draw them).
    ShopLayerCell* last = *std::find_if(cells.rbegin(), cells.rend(),
                                        [](ShopLayerCell* c) { return Ball::shows_skin_picture(c->getItem()->getId()); });
    ASSERT_NE(first->getBallPreview(), nullptr);
    // A ball's drawn width in its cell, made at opening or after the drags.
    const auto widthInCell = [](ShopLayerCell* cell) {
        return cell->getBallPreview()->getBoundingBox().size.width / cell->getContentSize().width;
    };
    const float openingWidth = widthInCell(first);
    EXPECT_NEAR(openingWidth, 0.8f, 0.001f);
    EXPECT_EQ(last->getBallPreview(), nullptr);
    EXPECT_LT(held(), 40) << "of " << cells.size();

    // Balls drawn by their skeletons made so far, and those of them whose own picture was asked for.
    std::set<SHOP_ITEM> skeletonsMade, ownPicturesAsked;
    const auto watchSkeletons = [&] {
        for (ShopLayerCell* cell : cells) {
            const SHOP_ITEM id = cell->getItem()->getId();
            if (!cell->getBallPreview() || Ball::shows_skin_picture(id)) continue;
            skeletonsMade.insert(id);
            const std::string picture = Shop::getItemImgPath(id);
            if (cache.getTextureForKey(picture) || cache.isLoading(picture)) ownPicturesAsked.insert(id);
        }
    };
    // Finger drags up the list, through the event dispatcher, until the last ball is in sight.
    engine::EventDispatcher& input = engine::Director::getInstance().getEventDispatcher();
    const engine::Rect sight = balls->getBoundingBox();
    const engine::Vec2 centre = balls->getParent()->convertToWorldSpace({sight.getMidX(), sight.getMidY()});
    const float stroke = 0.4f * sight.size.height;
    for (int drag = 0; drag < 40 && !last->isVisible(); ++drag) {
        input.handleTouchBegan(1, centre - engine::Vec2(0, stroke / 2));
        for (int step = 1; step <= 8; ++step) {
            input.handleTouchMoved(1, centre + engine::Vec2(0, stroke * (step / 8.0f - 0.5f)));
            frames(1);
            watchSkeletons();
        }
        input.handleTouchEnded(1, centre + engine::Vec2(0, stroke / 2));
        frames(10);
    }
    ASSERT_TRUE(last->isVisible()) << "the drags reached the end of the list";
    EXPECT_FALSE(skeletonsMade.empty());
    EXPECT_EQ(ownPicturesAsked, std::set<SHOP_ITEM>{}) << "by balls their skeletons draw";
    ASSERT_NE(last->getBallPreview(), nullptr);
    engine::Texture2D* ball = last->getBallPreview()->getTexture();
    ASSERT_EQ(ball, cache.getTextureForKey(Shop::getItemImgPath(last->getItem()->getId())));
    cache.waitForLoader();
    frames(1);
    EXPECT_TRUE(ball->hasPixels());
    EXPECT_FLOAT_EQ(widthInCell(last), openingWidth) << "a ball made after the drags, its picture come";
    frames(3);
    EXPECT_EQ(first->getBallPreview(), nullptr);
    EXPECT_EQ(cache.getTextureForKey(Shop::getItemImgPath(first->getItem()->getId())), nullptr);
    EXPECT_LT(held(), 40);
}

// The wheel's pictures are kept ready while a screen it opens from is open, and go with the last.
TEST_F(NavigationTest, TheWheelsPicturesAreReadyWhileItsScreensAreOpen) {
    GameScene* game = open();
    frames(120);
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    const std::string wheel = "fortune_wheel/circles/01.png";
    EXPECT_EQ(cache.getTextureForKey(wheel), nullptr);
    click(game->getMenu()->getCustomizeButton());
    click(game->getMenu()->getChallengesButton());
    ASSERT_NE(game->getShopLayer(), nullptr);
    ASSERT_NE(game->getChallengeSelectLayer(), nullptr);
    cache.waitForLoader();
    cache.processCompletedLoads();
    for (const auto& close : std::vector<std::function<void()>>{
             [&] { click(game->getChallengeSelectLayer()->getBackButton()); },
             [&] { click(game->getShopLayer()->getBackButton()); }}) {
        cache.removeUnusedTextures();
        ASSERT_NE(cache.getTextureForKey(wheel), nullptr);
        EXPECT_TRUE(cache.getTextureForKey(wheel)->hasPixels());
        close();
        frames(3);
    }
    EXPECT_EQ(game->getShopLayer(), nullptr);
    EXPECT_EQ(game->getChallengeSelectLayer(), nullptr);
    EXPECT_EQ(cache.getTextureForKey(wheel), nullptr);
}

// The customize screen keeps no popup ready: a finger put down on a locked mission ball starts the
// loader on its popup's panel, and the popup that opens as the finger lifts shows that picture.
TEST_F(NavigationTest, AFingerOnALockedMissionBallStartsTheLoaderOnItsPopup) {
    GameScene* game = openSettled();
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    tapThroughDispatcher(game->getMenu()->getCustomizeButton());
    ASSERT_NE(game->getShopLayer(), nullptr);
    cache.waitForLoader();
    frames(3);
    for (const char* path : {BallMissionPopup::kPanelPicture, BallMissionPopup::kProgressPicture})
        EXPECT_EQ(cache.getTextureForKey(path), nullptr) << path;

    ZQCollectionView* balls = game->getShopLayer()->getCollectionViews().front();
    ZQCollectionViewCell* cell = ballCell(balls, BallMissions::get_mission_balls_sorted().front());
    ASSERT_NE(cell, nullptr);
    balls->scrollToCellAt(cell->getSectionIndex(), cell->getItemIndex(), 0.5f * cell->getContentSize().height, false,
                          nullptr);
    balls->visibilityUpdate(0);
    frames(1);
    const engine::Rect box = cell->getBoundingBox();
    const engine::Vec2 at = cell->getParent()->convertToWorldSpace({box.getMidX(), box.getMidY()});
    engine::EventDispatcher& input = engine::Director::getInstance().getEventDispatcher();
    cache.holdLoader(true);
    input.handleTouchBegan(1, at);
    EXPECT_TRUE(cache.isLoading(BallMissionPopup::kPanelPicture)) << "asked of the loader as the finger goes down";
    cache.holdLoader(false);
    cache.waitForLoader();
    frames(1);
    engine::Texture2D* panel = cache.getTextureForKey(BallMissionPopup::kPanelPicture);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->hasPixels());
    input.handleTouchEnded(1, at);
    ASSERT_NE(game->getBallMissionPopup(), nullptr);
    EXPECT_EQ(game->getBallMissionPopup()->getFrame()->getTexture(), panel);
}

// The wheel's pictures wait for the loader right behind the customize screen's own, ahead of the
// lists' cells; a finger put down on the wheel's button moves them to the front.
TEST_F(NavigationTest, TheWheelsPicturesAreLoadedAheadOfTheListsAndFirstOnAFingerDown) {
    GameScene* game = open();
    frames(120);
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    cache.waitForLoader();
    cache.processCompletedLoads();
    cache.holdLoader(true);
    tapThroughDispatcher(game->getMenu()->getCustomizeButton());
    ASSERT_NE(game->getShopLayer(), nullptr);
    frames(2);
    // Where in the loader's queue the first picture whose key ends so waits.
    const auto place = [&cache](const std::string& end) {
        const std::vector<std::string> waiting = cache.waitingLoads();
        for (size_t i = 0; i < waiting.size(); ++i)
            if (waiting[i].size() >= end.size() && waiting[i].compare(waiting[i].size() - end.size(), end.size(), end) == 0)
                return static_cast<int>(i);
        return -1;
    };
    const std::string screen = "fortune_wheel/fortune_wheel_button/Asset 8.png", disc = "fortune_wheel/circles/04.png", cell = "balls/ball_1.png";
    ASSERT_GE(place(screen), 0);
    ASSERT_GE(place(cell), 0);
    EXPECT_LT(place(screen), place(disc));
    EXPECT_LT(place(disc), place(cell));

    game->getShopLayer()->didSelectCategory(SHOP_ITEMS_CATEGORY_THEMES);  // the tab with the wheel's button
    frames(30);
    const ZQButton* button = game->getShopLayer()->getFortuneWheelButton();
    const engine::Size s = button->getContentSize();
    const engine::Vec2 at = button->convertToWorldSpace({s.width / 2, s.height / 2});
    engine::Director::getInstance().getEventDispatcher().handleTouchBegan(3, at);
    EXPECT_EQ(place(wheelPictures().front()), 0);
    EXPECT_LT(place(disc), place(screen));
    engine::Director::getInstance().getEventDispatcher().handleTouchEnded(3, at);
    EXPECT_NE(game->getFortuneWheel(), nullptr);
    cache.holdLoader(false);
}

// Under the fortune wheel the customize screen keeps the themes near its list's sight, so that
// the back arrow shows them again at once.
TEST_F(NavigationTest, TheThemesNearSightStayUnderTheWheelForTheBackArrow) {
    GameScene* game = openSettled();
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    tapThroughDispatcher(game->getMenu()->getCustomizeButton());
    ShopLayer* shop = game->getShopLayer();
    ASSERT_NE(shop, nullptr);
    shop->didSelectCategory(SHOP_ITEMS_CATEGORY_THEMES);
    cache.waitForLoader();
    frames(30);
    std::vector<ShopLayerThemeCell*> shown;
    for (ZQCollectionView* view : shop->getCollectionViews())
        for (ZQCollectionViewCell* c : view->getCells())
            if (auto* cell = dynamic_cast<ShopLayerThemeCell*>(c); cell && cell->getPicture()) shown.push_back(cell);
    ASSERT_FALSE(shown.empty());

    tapThroughDispatcher(shop->getFortuneWheelButton());
    ASSERT_NE(game->getFortuneWheel(), nullptr);
    frames(120);  // the wheel has come in
    for (ShopLayerThemeCell* cell : shown) {
        ASSERT_NE(cell->getPicture(), nullptr) << "let go under the wheel";
        EXPECT_TRUE(cell->getPicture()->getTexture()->hasPixels()) << cell->getItem()->getImgPath();
    }
    cache.holdLoader(true);  // the back arrow waits for nothing
    tapThroughDispatcher(game->getFortuneWheel()->getBackButton());
    ASSERT_EQ(game->getFortuneWheel(), nullptr);
    for (ShopLayerThemeCell* cell : shown) {
        ASSERT_NE(cell->getPicture(), nullptr);
        EXPECT_TRUE(cell->getPicture()->getTexture()->hasPixels()) << cell->getItem()->getImgPath();
    }
    cache.holdLoader(false);
}

// A second tap on the coin counter leaves the open coin shop and the counters alone.
TEST_F(NavigationTest, ASecondCoinShopTapChangesNothing) {
    GameScene* game = open();
    game->didSelect_coins();
    StarShopLayer* shop = game->getStarShopLayer();
    game->getCoinsCounter()->setLocalZOrder(12);
    game->didSelect_coins();
    EXPECT_EQ(game->getStarShopLayer(), shop);
    EXPECT_EQ(z(game->getCoinsCounter()), 12);
}

TEST_F(NavigationTest, ReturningFromTheShopDropsANewBallOnlyBeforePlay) {
    for (bool playing : {false, true}) {
        GameScene* game = open();
        game->didSelect_menu_shop();
        ShopManager::getInstance()->set_item_purchase(kRegularBall);
        ShopManager::getInstance()->set_item_selected(kRegularBall);
        game->getWorld()->is_playing = playing;
        game->getWorld()->ball->inFlight = false;
        game->didSelect_back_shop();
        // A drop lets the ball fall into its basket anew.
        EXPECT_EQ(game->getWorld()->ball->inFlight, !playing) << playing;
    }
}

TEST_F(NavigationTest, ReturningOverTheGameOverScreenKeepsTheNewBallButtonFrom100Coins) {
    for (int coins : {100, 99}) {
        GameScene* game = open();
        Game::addCoins(coins - Game::getCoins());
        endRun(game);
        ASSERT_NE(game->getGameOverPopup(), nullptr);
        ZQButton* newBall = game->getGameOverPopup()->getNewBallButton();
        ASSERT_NE(newBall, nullptr);
        newBall->setVisible(true);
        game->didSelect_gameover_new_ball();
        ASSERT_NE(game->getShopLayer(), nullptr);
        game->didSelect_back_shop();
        EXPECT_EQ(newBall->isVisible(), coins >= GameScene::kBallPrice) << coins;
    }
}

// NEW BALL on the game-over screen opens the shop above that modal screen: its cells and its back
// button take the taps, and the coin counter shows over it until the shop closes.
TEST_F(NavigationTest, NewBallOpensATappableShopOverTheGameOverScreen) {
    GameScene* game = open();
    Game::addCoins(250 - Game::getCoins());
    endRun(game);
    GameOverLayer* over = game->getGameOverPopup();
    ASSERT_NE(over, nullptr);
    frames(120);  // the screen has come in
    tap(worldCentre(over->getNewBallButton()));
    ShopLayer* shop = game->getShopLayer();
    ASSERT_NE(shop, nullptr) << "the tap reached NEW BALL";
    EXPECT_GT(z(shop), z(over));
    EXPECT_GT(z(game->getCoinsCounter()), z(shop));

    frames(60);
    ZQCollectionView* balls = shop->getCollectionViews().front();
    ZQCollectionViewCell* cell = ballCell(balls, kRegularBall);
    ASSERT_NE(cell, nullptr);
    const engine::Rect box = cell->getBoundingBox();
    tap(cell->getParent()->convertToWorldSpace({box.getMidX(), box.getMidY()}));
    EXPECT_TRUE(ShopManager::getInstance()->is_item_purchased(kRegularBall)) << "the tap reached the shop's cell";
    EXPECT_EQ(Game::getCoins(), 150);

    frames(30);
    tap(worldCentre(shop->getBackButton()));
    EXPECT_EQ(game->getShopLayer(), nullptr) << "the tap reached the shop's back button";
    EXPECT_EQ(z(game->getCoinsCounter()), GameScene::Z_COUNTERS);
    EXPECT_EQ(game->getGameOverPopup(), over);
}

// A ball bought in the shop is selected through the shop manager, whose delegate is the scene:
// the coin counter shows the balance after the price.
TEST_F(NavigationTest, BuyingABallInTheShopReachesTheScene) {
    GameScene* game = open();
    Game::addCoins(250 - Game::getCoins());
    game->didSelect_menu_shop();
    ShopLayer* shop = game->getShopLayer();
    ZQCollectionView* balls = shop->getCollectionViews().front();
    ZQCollectionViewCell* cell = ballCell(balls, kRegularBall);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(ShopManager::getInstance()->getDelegate(), static_cast<ShopManagerDelegate*>(game));
    shop->didSelectCell(balls, cell);
    EXPECT_TRUE(ShopManager::getInstance()->is_item_purchased(kRegularBall));
    EXPECT_EQ(ShopManager::getInstance()->get_item_selected(SHOP_ITEMS_CATEGORY_BALLS), kRegularBall);
    EXPECT_EQ(Game::getCoins(), 150);
    frames(30);
    EXPECT_EQ(game->getCoinsCounter()->getCoinsLabel()->getString(), "150");
}

// The big-spender toast shown over the shop rebuilds the balls list (its ball is owned now); with
// the shop closed it changes nothing.
TEST_F(NavigationTest, TheBigSpenderToastOverTheShopReloadsItsBallsList) {
    GameScene* game = open();
    game->did_show_complete_mission_notfitcation(30);
    game->didSelect_menu_shop();
    ZQCollectionView* balls = game->getShopLayer()->getCollectionViews().front();
    ASSERT_FALSE(balls->getCells().empty());
    const engine::RefPtr<ZQCollectionViewCell> before = balls->getCells().front();
    game->did_show_complete_mission_notfitcation(29);
    EXPECT_EQ(balls->getCells().front(), before.get()) << "another mission leaves the list";
    game->did_show_complete_mission_notfitcation(30);
    ASSERT_FALSE(balls->getCells().empty());
    EXPECT_NE(balls->getCells().front(), before.get());
}

// Screens stacked over one another close from the top, and the counters stay where they belong.
TEST_F(NavigationTest, StackedScreensCloseFromTheTopAndKeepTheirCounters) {
    GameScene* game = open();
    game->didSelect_menu_shop();
    game->didSelect_shop_fortune_wheel();
    ASSERT_NE(game->getFortuneWheel(), nullptr);
    game->didSelect_coins();  // a spin the player cannot pay for
    ASSERT_NE(game->getStarShopLayer(), nullptr);
    game->onKeyReleased(engine::KeyCode::KEY_BACK);
    EXPECT_EQ(game->getStarShopLayer(), nullptr) << "the coin shop on top goes first";
    EXPECT_NE(game->getFortuneWheel(), nullptr);
    EXPECT_EQ(game->getCoinsCounter()->getLocalZOrder(), GameScene::Z_COUNTERS_OVER_WHEEL);
}

TEST_F(NavigationTest, NightModeRecoloursAnOpenSettingsScreen) {
    GameScene* game = open();
    Settings::setStateOn(SETTINGS_NIGHT_MODE, false);
    game->didSelect_settings();
    ASSERT_NE(game->getSettingsLayer(), nullptr);
    game->settings_did_change(SETTINGS_NIGHT_MODE);
    EXPECT_EQ(game->getSettingsLayer()->getBg()->getColor().r, 40);
    game->settings_did_change(SETTINGS_NIGHT_MODE);
    EXPECT_EQ(game->getSettingsLayer()->getBg()->getColor().r, 222);
}

TEST_F(NavigationTest, TheShopOpenedFromThePauseLeavesTheExtraLivesHidden) {
    GameScene* game = open();
    game->onTouchBegan(touch(0, 0.5f), nullptr);
    ASSERT_TRUE(game->getWorld()->is_playing);
    game->didSelect_gameplay_pause();
    game->didSelect_menu_shop();
    ASSERT_NE(game->getShopLayer(), nullptr);
    game->didSelect_back_shop();
    EXPECT_FALSE(game->getExtraLivesCounter()->isVisible()) << "a paused run shows no extra lives";
}

TEST_F(NavigationTest, TheStarMultiplierAsksForItsVideoOnlineWithAVideoReady) {
    std::vector<std::string> boxes;
    engine::Device::setMessageBoxHandler(
        [&](const std::string& message, const std::string& title) { boxes.push_back(title + ": " + message); });
    GameScene* game = open();
    ASSERT_NE(game->getMenu()->getStarMultiplierButton(), nullptr);
    const int offer = game->getMenu()->getStarMultiplierButton()->getOfferedMultiplier();
    host.config().internet = false;
    game->didSelect_menu_starmultiplier();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Warning: Please check your\ninternet connection");
    EXPECT_EQ(game->getOfferedMultiplier(), 0) << "offline nothing else happens";

    host.config().internet = true;
    setVideoAvailable(false);
    game->didSelect_menu_starmultiplier();
    EXPECT_EQ(game->getOfferedMultiplier(), offer);
    EXPECT_NE(AdManager::getInstance()->getVideoType(), WATCH_VIDEO_TYPE_STAR_MULTIPLIER) << "no video, no request";

    setVideoAvailable(true);
    game->didSelect_menu_starmultiplier();
    EXPECT_EQ(AdManager::getInstance()->getVideoType(), WATCH_VIDEO_TYPE_STAR_MULTIPLIER);
    engine::Device::setMessageBoxHandler(nullptr);
}

// The leaderboards button of the menu and of the pause shows the local bests: the first tap
// signs the player in and shows them once the sign-in is answered, later taps show them at once.
TEST_F(NavigationTest, TheLeaderboardsButtonsShowTheLocalBests) {
    std::vector<std::string> boxes;
    engine::Device::setMessageBoxHandler(
        [&](const std::string& message, const std::string& title) { boxes.push_back(title + "|" + message); });
    platform::GamesService& service = platform::GamesService::getInstance();
    service.initialise();  // this test's own board
    service.submitScore(GameScene::kLeaderboard, 12);
    Game::set_gplay_connected(false);
    GameScene* game = open();
    const std::string shown = std::string("Leaderboards|") + GameScene::kLeaderboard + "\nAll time: 12\n";

    tap(worldCentre(game->getHud()->getLeaderboardsButton()));
    EXPECT_TRUE(boxes.empty()) << "the sign-in is answered in a later frame";
    frames(2);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind(shown, 0), 0u) << boxes[0];
    EXPECT_TRUE(Game::is_gplay_connected());
    tap(worldCentre(game->getHud()->getLeaderboardsButton()));
    ASSERT_EQ(boxes.size(), 2u) << "signed in: shown at once";

    game->onTouchBegan(touch(0, 0.5f), nullptr);
    game->didSelect_gameplay_pause();
    ASSERT_NE(game->getPausePopup(), nullptr);
    frames(60);  // the pause popup grows in
    tap(worldCentre(game->getPausePopup()->getLeaderboardsButton()));
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[2].rfind(shown, 0), 0u) << boxes[2];
    engine::Device::setMessageBoxHandler(nullptr);
}

TEST_F(NavigationTest, TheGiftTappedOfflineWithoutAWorldTimeAsksForTheConnection) {
    std::vector<std::string> boxes;
    engine::Device::setMessageBoxHandler(
        [&](const std::string& message, const std::string& title) { boxes.push_back(title + "|" + message); });
    host.config().internet = false;
    GameScene* game = open();
    ASSERT_NE(game->getMenu(), nullptr);
    tap(worldCentre(game->getMenu()->getGiftButton()));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Warning|Please check your\ninternet connection");
    EXPECT_EQ(GameScene::running(), game) << "no gift without the world time";
    engine::Device::setMessageBoxHandler(nullptr);
}

TEST_F(NavigationTest, VideoButtonsAskForTheirVideoTypes) {
    GameScene* game = open();
    setVideoAvailable(true);
    game->didSelect_menu_shop();
    game->didSelect_shop_video();
    EXPECT_EQ(AdManager::getInstance()->getVideoType(), WATCH_VIDEO_TYPE_SHOP_COINS);
    EXPECT_FALSE(game->getShopLayer()->isVideoButtonActive());
    setVideoAvailable(true);
    game->didSelect_coins_video();
    EXPECT_EQ(AdManager::getInstance()->getVideoType(), WATCH_VIDEO_TYPE_COIN_SHOP_COINS);
    game->didSelect_shop_video_ball_select(kVideoBall);
    setVideoAvailable(true);  // each video shown uses one up
    game->getVideoBallPopup()->watchCallback(kVideoBall);
    EXPECT_EQ(game->getPendingVideoBall(), kVideoBall);
    EXPECT_EQ(AdManager::getInstance()->getVideoType(), WATCH_VIDEO_TYPE_VIDEO_BALL);
}

// Pictures of the screens over the menu, to look at: build/screenshots/scene_navigation/.
TEST_F(NavigationTest, ScreensOverTheMenuLook) {
    auto renderer = engine::SDLRenderer::createOffscreen({kWidth, kHeight});
    ASSERT_NE(renderer, nullptr);
    engine::Director::getInstance().setRenderer(renderer.get());
    GameScene* game = open();
    auto shoot = [&](const char* name) {
        // The pictures the screen asked for are in by the last frame, however quick the frames
        // were: the loader decodes on a clock of its own.
        frames(89);
        engine::TextureCache::getInstance().waitForLoader();
        frames(1);
        for (const std::string& fault :
             screen_check::shoot(*engine::Director::getInstance().getRunningScene(), *renderer, "scene_navigation", name))
            ADD_FAILURE() << fault;
    };
    game->didSelect_menu_shop();
    shoot("shop");
    game->getShopLayer()->didSelectCategory(SHOP_ITEMS_CATEGORY_THEMES);
    game->didSelect_tokens();
    shoot("wheel-over-shop");
    game->didSelect_back_fortune_wheel();
    game->didSelect_back_shop();
    game->didSelect_coins();
    shoot("coin-shop");
    game->didSelect_back_coins();
    game->didSelect_settings();
    shoot("settings");
    // A run played and lost, then NEW BALL.
    Game::addCoins(250 - Game::getCoins());
    Game::addTokens(12 - Game::getTokens());
    game = open();
    tap({kWidth / 2, kHeight / 2});  // play: the menu goes
    frames(60);
    endRun(game);
    shoot("game-over");
    tap(worldCentre(game->getGameOverPopup()->getNewBallButton()));
    shoot("shop-over-game-over");
    tap(worldCentre(game->getShopLayer()->getTabBar()->getTabButtons().back()));
    shoot("shop-themes-over-game-over");
    engine::Director::getInstance().setRenderer(nullptr);
}

}  // namespace
