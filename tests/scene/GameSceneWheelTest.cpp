// The fortune wheel in the game scene: what a spin costs, what its prizes pay, the popups a won
// ball or key opens, the info popup of a locked fortune ball, and the wheel's way back.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "app/Game.h"
#include "app/StartupLists.h"
#include "challenges/Challenges.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/render/Label.h"
#include "engine/render/SDLRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "rewards/Wheel.h"
#include "rewards/WheelPart.h"
#include "screens/MenuButton.h"
#include "screens/MenuLayer.h"
#include "rewards/BallMissionPopup.h"
#include "rewards/FortuneWheelInfoPopup.h"
#include "rewards/FortuneWheelLayer.h"
#include "rewards/FortuneWheelManager.h"
#include "scene/GameSceneScreensFixture.h"
#include "screens/CoinsAmmountSprite.h"
#include "shop/ShopLayer.h"
#include "shop/StarShopLayer.h"

namespace {

constexpr SHOP_ITEM kFortuneBall = 5003;

class WheelTest : public GameScreensTest {
protected:
    static std::string headline(GameScene* game) {
        BallMissionPopup* popup = game->getBallMissionPopup();
        return popup && popup->getHeadline() ? popup->getHeadline()->getString() : "";
    }
    // The tokens of a burst, counted as they launch over a second; each starts at `centre`.
    static int burstTokens(GameScene* game, engine::Vec2 centre) {
        std::set<engine::Node*> seen;
        for (int frame = 0; frame < 60; ++frame) {
            for (engine::Node* child : game->getChildren())
                if (child->getName() == "token" && seen.insert(child).second) {
                    EXPECT_EQ(child->getPosition(), centre);
                }
            frames(1);
        }
        return static_cast<int>(seen.size());
    }
    static FortuneWheelManagerItem prize(FORTUNE_WHEEL_ITEM_TYPE type, SHOP_ITEM ball, int amount) {
        FortuneWheelManagerItem item;
        item.type = type;
        item.ball = ball;
        item.amount = amount;
        return item;
    }
};

// The first spin is free; a later one takes its cost, or opens the coin shop when it is short.
TEST_F(WheelTest, SpinsAreChargedAfterTheFreeFirstOne) {
    GameScene* game = open();
    game->didSelect_shop_fortune_wheel();
    ASSERT_NE(game->getFortuneWheel(), nullptr);
    Game::addCoins(10 - Game::getCoins());
    EXPECT_TRUE(game->getFortuneWheel()->spin_callback(FortuneWheelLayer::kSpinPrice)) << "the first spin is free";
    EXPECT_EQ(Game::getCoins(), 10);
    FortuneWheelManager::set_first_spined();
    struct Case {
        int coins;
        bool spins;
        int after;
    };
    for (const Case& c : {Case{49, false, 49}, Case{50, true, 0}, Case{120, true, 70}}) {
        Game::addCoins(c.coins - Game::getCoins());
        EXPECT_EQ(game->didSelect_shop_fortune_wheel_spin(FortuneWheelLayer::kSpinPrice), c.spins) << c.coins;
        EXPECT_EQ(Game::getCoins(), c.after) << c.coins;
        EXPECT_EQ(game->getStarShopLayer() != nullptr, !c.spins) << c.coins;
        if (c.spins) {
            EXPECT_EQ(game->getCoinsCounter()->getCoinsLabel()->getString(), std::to_string(c.after));
        }
        game->didSelect_back_coins();
    }
}

TEST_F(WheelTest, ATokenPrizeIsCreditedAndBurstsAboveTheCentre) {
    GameScene* game = open();
    game->didSelect_shop_fortune_wheel();
    const int tokens = Game::getTokens();
    game->on_fortune_wheel_reward(prize(FORTUNE_WHEEL_ITEM_TOKENS, -1, 12));
    EXPECT_EQ(Game::getTokens(), tokens + 12);
    EXPECT_EQ(game->getTokensCounter()->getCoinsLabel()->getString(), std::to_string(tokens + 12));
    EXPECT_TRUE(heard("token_pop"));
    const engine::Size screen = game->getContentSize();
    const float above = 0.1f * game->getContainer()->getContentSize().height;
    EXPECT_EQ(burstTokens(game, {0.5f * screen.width, 0.5f * screen.height + above}), 12);
}

// A won ball's popup opens before the ball is owned, so it shows the fortune variant; a won key
// opens the key variant and is kept. Closing either refills the wheel's won slot.
TEST_F(WheelTest, ABallOrKeyPrizeOpensItsPopupOverTheWheel) {
    GameScene* game = open();
    game->didSelect_menu_shop();
    game->didSelect_shop_fortune_wheel();
    game->on_fortune_wheel_reward(prize(FORTUNE_WHEEL_ITEM_BALL, kFortuneBall, 0));
    EXPECT_EQ(headline(game), "FORTUNE BALL\nUNLOCKED!");
    EXPECT_TRUE(ShopManager::getInstance()->is_item_purchased(kFortuneBall));
    game->didSelect_popup_ball_fortune_equip();
    EXPECT_EQ(game->getBallMissionPopup(), nullptr);
    EXPECT_EQ(ShopManager::getInstance()->get_item_selected(SHOP_ITEMS_CATEGORY_BALLS), kFortuneBall);
    EXPECT_NE(game->getFortuneWheel(), nullptr) << "the wheel stays for the next spin";

    Challenges::set_have_key_for_collect_challenge(false);
    game->on_fortune_wheel_reward(prize(FORTUNE_WHEEL_ITEM_CHALLENGE_KEY, -1, 5));
    EXPECT_EQ(headline(game), "COLLECT CHALLENGE\nUNLOCKED!");
    EXPECT_TRUE(Challenges::have_key_for_collect_challenge());
    game->didSelect_popup_ball_fortune_close();
    EXPECT_EQ(game->getBallMissionPopup(), nullptr);
}

// A tap on a locked fortune ball in the shop advertises the wheel; "SPIN NOW!" opens it.
TEST_F(WheelTest, TheInfoPopupLeadsToTheWheel) {
    GameScene* game = open();
    game->didSelect_menu_shop();
    game->getShopLayer()->fortuneBallCallback();
    FortuneWheelInfoPopup* info = game->getWheelInfoPopup();
    ASSERT_NE(info, nullptr);
    frames(60);
    click(info->getSpinNowButton());
    EXPECT_EQ(game->getWheelInfoPopup(), nullptr);
    ASSERT_NE(game->getFortuneWheel(), nullptr);
    EXPECT_FALSE(game->getShopLayer()->isVisible());
    EXPECT_EQ(game->getCoinsCounter()->getLocalZOrder(), GameScene::Z_COUNTERS_OVER_WHEEL);
    click(game->getFortuneWheel()->getBackButton());
    EXPECT_EQ(game->getFortuneWheel(), nullptr);
    EXPECT_TRUE(game->getShopLayer()->isVisible());
}

// The wheel as a player reaches it, drawn on frames of the software renderer: CUSTOMIZE, the
// themes tab, then its wheel button, each a tap through the event dispatcher.
class DrawnWheelTest : public WheelTest {
protected:
    void TearDown() override {
        engine::Director::getInstance().setRenderer(nullptr);
        WheelTest::TearDown();
    }
    FortuneWheelLayer* openDrawnWheel() {
        GameScene* game = open();
        if (!game) return nullptr;
        renderer = engine::SDLRenderer::createOffscreen({kWidth, kHeight});
        engine::Director::getInstance().setRenderer(renderer.get());
        tapThroughDispatcher(game->getMenu()->getCustomizeButton());
        frames(1);
        ShopLayer* shop = game->getShopLayer();
        if (!shop) return nullptr;
        shop->didSelectCategory(SHOP_ITEMS_CATEGORY_THEMES);
        frames(30);
        tapThroughDispatcher(shop->getFortuneWheelButton());
        FortuneWheelLayer* layer = game->getFortuneWheel();
        if (layer) layer->getBlinkingStars()->setVisible(false);  // they twinkle over the wheel
        return layer;
    }
    engine::Color4B pixel(engine::Vec2 world) const {
        return frame().getPixel(static_cast<int>(world.x), static_cast<int>(kHeight - world.y));
    }
    engine::Image frame() const { return renderer->readPixels(); }
    static bool colourful(const engine::Color4B& p) {
        return std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 40;
    }
    std::unique_ptr<engine::SDLRenderer> renderer;
};

// The wheel's picture is made while it slides in from off the screen, one step a frame: begun,
// then one piece (the disc, then each segment) a frame, then taken out of the renderer, so that
// no frame carries two of them. The first frame that shows any of the wheel finds the picture
// whole, and shows the wheel itself, its coloured rim and segments, not the backdrop or the
// shadow.
TEST_F(DrawnWheelTest, TheFirstFrameThatShowsTheWheelShowsItWhole) {
    FortuneWheelLayer* layer = openDrawnWheel();
    ASSERT_NE(layer, nullptr);
    Wheel* wheel = layer->get_wheel();
    const size_t pieces = wheel->getChildrenCount() + 1;
    bool shown = false, wasUnderWay = false, wasPictured = false;
    size_t piecesLeft = 0;
    for (int f = 0; f < 60 && !shown; ++f) {
        frames(1);
        const engine::Size own = wheel->getContentSize();
        const engine::Vec2 right = wheel->convertToWorldSpace({own.width, own.height / 2});
        const engine::Vec2 left = wheel->convertToWorldSpace({0, own.height / 2});
        if (f == 0) {
            EXPECT_FALSE(wheel->isPictured()) << "a piece a frame, not all in the opening one";
            EXPECT_FALSE(wheel->getPicture().isUnderWay()) << "begun after the opening frame";
        }
        const engine::TurningSnapshot& picture = wheel->getPicture();
        if (!wasUnderWay && !wasPictured && picture.isUnderWay()) {
            EXPECT_EQ(picture.piecesLeft(), pieces) << "begun with a piece, frame " << f;
        }
        if (wasUnderWay && picture.isUnderWay()) {
            EXPECT_LE(piecesLeft, picture.piecesLeft() + 1) << "more than a piece, frame " << f;
        }
        if (wasUnderWay && picture.has()) {
            EXPECT_EQ(piecesLeft, 0u) << "finished with a piece, frame " << f;
        }
        wasUnderWay = picture.isUnderWay();
        wasPictured = picture.has();
        piecesLeft = picture.piecesLeft();
        if (right.x < 4) continue;  // still off the screen
        shown = true;
        EXPECT_TRUE(wheel->isPictured()) << "made while off the screen, frame " << f;
        // Across the wheel's middle, as far as it is on the screen.
        const engine::Image image = frame();
        int across = 0, coloured = 0;
        for (int x = std::max(0, static_cast<int>(left.x) + 3); x < static_cast<int>(right.x) - 3; ++x, ++across)
            coloured += colourful(image.getPixel(x, static_cast<int>(kHeight - right.y)));
        EXPECT_GT(across, 0);
        EXPECT_GT(coloured, across * 9 / 10) << "frame " << f;
    }
    EXPECT_TRUE(shown);
}

// Through its entrance the wheel and its shadow grow and shrink on every frame, drawn from
// pictures of them that the processor scales: the renderer scales nothing of its own, and the
// shadow shows below the wheel all the way.
TEST_F(DrawnWheelTest, TheWheelsEntranceIsScaledFromItsPictures) {
    FortuneWheelLayer* layer = openDrawnWheel();
    ASSERT_NE(layer, nullptr);
    // What else grows in meanwhile.
    layer->getArrow()->setVisible(false);
    layer->getSpinButton()->setVisible(false);
    Wheel* wheel = layer->get_wheel();
    int pictured = 0, zooming = 0;
    float lastScale = wheel->getScale();
    for (int f = 0; f < 75; ++f) {
        frames(1);
        if (!wheel->isPictured() || ++pictured < 3) continue;  // the shadow's silhouette follows
        if (wheel->getScale() == lastScale) continue;
        lastScale = wheel->getScale();
        ++zooming;
        EXPECT_EQ(renderer->lastFrameStats().keptPictures, 0u) << "frame " << f;
        // Below the wheel's rim, the backdrop darkened by the shadow.
        const engine::Vec2 centre = wheel->getParent()->convertToWorldSpace(wheel->getPosition());
        const float radius = wheel->getBoundingBox().size.width / 2;
        const engine::Color4B backdrop = pixel({centre.x, centre.y - radius - 0.25f * kHeight});
        const engine::Color4B shadow = pixel({centre.x, centre.y - radius - 4});
        EXPECT_LT(shadow.g, backdrop.g) << "frame " << f;
        EXPECT_GT(shadow.g, backdrop.g / 2) << "frame " << f;
    }
    EXPECT_GT(zooming, 15);
}

// The disc pictures are decoded no wider than the wheel and its shadow are drawn as they come in
// (fewer pixels than their files, the files' content size), and the settled wheel drawn from them
// fills its whole box.
TEST_F(DrawnWheelTest, TheDiscsAreDecodedAtTheWidthTheWheelIsDrawnAndItFillsItsBox) {
    FortuneWheelLayer* layer = openDrawnWheel();
    ASSERT_NE(layer, nullptr);
    Wheel* wheel = layer->get_wheel();
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    // Those no segment shows yet (the key's circle) may still be on the loader.
    cache.waitForLoader();
    cache.processCompletedLoads();
    std::map<std::string, engine::Size> pixels, content;
    for (const std::string& path : wheelDiscPictures()) {
        const engine::Texture2D* texture = cache.getTextureForKey(path);
        ASSERT_NE(texture, nullptr) << path;
        ASSERT_TRUE(texture->hasPixels()) << path;
        pixels[path] = {static_cast<float>(texture->getPixelsWide()), static_cast<float>(texture->getPixelsHigh())};
        content[path] = texture->getContentSize();
        EXPECT_TRUE(texture->isDecodedSmaller()) << path;
        EXPECT_LT(pixels[path].width, content[path].width) << path;  // one pixel a point here
        EXPECT_NEAR(pixels[path].height / pixels[path].width, content[path].height / content[path].width, 0.01f);
    }
    float wheelWidest = 0, shadowWidest = 0;
    for (int f = 0; f < 150; ++f) {
        frames(1);
        wheelWidest = std::max(wheelWidest, wheel->getBoundingBox().size.width);
        shadowWidest = std::max(shadowWidest, layer->getShadow()->getBoundingBox().size.width);
    }
    EXPECT_EQ(wheel->getContentSize(), content.at(Wheel::kDisc)) << "the wheel's layout is the file's";
    for (const auto& [path, size] : pixels) {
        const float drawn = path == Wheel::kDisc ? std::max(wheelWidest, shadowWidest) : Wheel::kSegmentWidth * wheelWidest;
        EXPECT_GE(size.width + 1, drawn) << path << " is never drawn larger than its pixels";
    }

    // Across the settled wheel's middle, coloured from rim to rim.
    const engine::Rect box = wheel->getBoundingBox();
    const engine::Vec2 centre = wheel->getParent()->convertToWorldSpace(wheel->getPosition());
    const engine::Image image = frame();
    int first = -1, last = -1;
    for (int x = 0; x < image.getWidth(); ++x) {
        if (!colourful(image.getPixel(x, static_cast<int>(kHeight - centre.y)))) continue;
        if (first < 0) first = x;
        last = x;
    }
    const float left = wheel->getParent()->convertToWorldSpace(box.origin).x;
    EXPECT_NEAR(first, left, 3);
    EXPECT_NEAR(last, left + box.size.width, 3);
}

// Drawn from its picture, the wheel holds none of the disc pictures it was made of; they are kept
// ready again as it closes, and the wheel opened again looks as it did the first time.
TEST_F(DrawnWheelTest, TheDiscPicturesGoWhileTheWheelIsPicturedAndComeBackForTheNextOpening) {
    FortuneWheelLayer* layer = openDrawnWheel();
    ASSERT_NE(layer, nullptr);
    auto* game = dynamic_cast<GameScene*>(layer->getParent());
    ASSERT_NE(game, nullptr);
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    const auto held = [&cache](bool wanted) {
        for (const std::string& path : wheelDiscPictures()) {
            engine::Texture2D* texture = cache.getTextureForKey(path);
            EXPECT_EQ(texture != nullptr, wanted) << path;
        }
    };
    frames(150);
    ASSERT_TRUE(layer->get_wheel()->isPictured());
    held(false);
    const engine::Image first = frame();

    tapThroughDispatcher(layer->getBackButton());
    ASSERT_EQ(game->getFortuneWheel(), nullptr);
    cache.waitForLoader();
    frames(3);
    held(true);
    tapThroughDispatcher(game->getShopLayer()->getFortuneWheelButton());
    layer = game->getFortuneWheel();
    ASSERT_NE(layer, nullptr);
    layer->getBlinkingStars()->setVisible(false);
    frames(150);
    held(false);
    const engine::Image again = frame();
    // The wheel's box, from its rim to its shadow.
    const engine::Rect box = layer->get_wheel()->getBoundingBox();
    int apart = 0;
    for (int y = static_cast<int>(kHeight - box.getMaxY()); y < static_cast<int>(kHeight - box.getMinY()) + 12; ++y)
        for (int x = static_cast<int>(box.getMinX()); x < static_cast<int>(box.getMaxX()); ++x) {
            const engine::Color4B p = first.getPixel(x, y), q = again.getPixel(x, y);
            apart += p.r != q.r || p.g != q.g || p.b != q.b;
        }
    EXPECT_EQ(apart, 0);
}

// Once the wheel has settled its shadow is drawn from a picture of it over the backdrop, with the
// very pixels the shadow gives when it draws itself.
TEST_F(DrawnWheelTest, TheSettledShadowLooksAsItDrawsItself) {
    FortuneWheelLayer* layer = openDrawnWheel();
    ASSERT_NE(layer, nullptr);
    // Its picture is drawn in one frame and read out in the next: the shadow shows until then.
    int f = 0;
    for (; f < 150 && !layer->getShadowPatch(); ++f) frames(1);
    ASSERT_NE(layer->getShadowPatch(), nullptr);
    EXPECT_TRUE(layer->getShadow()->isVisible()) << "the patch is read out on the next frame";
    frames(1);
    EXPECT_FALSE(layer->getShadow()->isVisible());
    frames(150 - f);
    ASSERT_NE(layer->getShadowPatch(), nullptr);
    EXPECT_FALSE(layer->getShadow()->isVisible());
    const engine::Image patched = frame();
    layer->getShadowPatch()->setVisible(false);
    layer->getShadow()->setVisible(true);
    frames(1);
    const engine::Image itself = frame();
    ASSERT_EQ(patched.getWidth(), itself.getWidth());
    int differ = 0;
    for (int y = 0; y < itself.getHeight(); ++y)
        for (int x = 0; x < itself.getWidth(); ++x) {
            const engine::Color4B p = patched.getPixel(x, y), q = itself.getPixel(x, y);
            differ += p.r != q.r || p.g != q.g || p.b != q.b;
        }
    EXPECT_EQ(differ, 0);
}

// A spin tapped on the screen stops with the arrow over the segment whose prize it pays: the
// pixels under the arrow's tip are those of that segment's circle picture.
TEST_F(DrawnWheelTest, ASpinPaysWhatTheWheelShowsUnderTheArrow) {
    FortuneWheelLayer* layer = openDrawnWheel();
    ASSERT_NE(layer, nullptr);
    // What the wheel hands over to be paid (the scene's popups for a won ball would cover it).
    std::vector<FortuneWheelManagerItem> paid;
    layer->reward_callback = [&](FortuneWheelManagerItem item) { paid.push_back(item); };
    Game::addCoins(100);
    frames(150);
    for (const uint32_t seed : {7u, 11u}) {
        SCOPED_TRACE(seed);
        engine::random::seed(seed);
        tapThroughDispatcher(layer->getSpinButton());
        frames(420);
        ASSERT_FALSE(paid.empty());
        // Straight up from the wheel's centre, between the badges and the labels.
        Wheel* wheel = layer->get_wheel();
        const engine::Size own = wheel->getContentSize();
        const engine::Vec2 centre = wheel->convertToWorldSpace({own.width / 2, own.height / 2});
        const float radius = wheel->getBoundingBox().size.width / 2;
        const engine::Color4B shown = pixel({centre.x, centre.y + 0.72f * radius});
        const engine::Image circle = engine::TextureCache::getInstance().addImage(paid.back().circle)->toImage();
        const engine::Color4B painted = circle.getPixel(circle.getWidth() / 2, circle.getHeight() / 2);
        EXPECT_NEAR(shown.r, painted.r, 12);
        EXPECT_NEAR(shown.g, painted.g, 12);
        EXPECT_NEAR(shown.b, painted.b, 12);
        paid.clear();
        frames(60);
    }
}

// The wheel is opaque but for its rim: as it grows in over its shadow, and as it spins, the frame's
// redrawing leaves out the backdrop and the shadow where the wheel covers them, about twice its
// disc, rather than drawing both and then the wheel over them.
TEST_F(DrawnWheelTest, WhatTheWheelCoversIsNotDrawnUnderIt) {
    FortuneWheelLayer* layer = openDrawnWheel();
    ASSERT_NE(layer, nullptr);
    Wheel* wheel = layer->get_wheel();
    const auto discPixels = [wheel] {  // at a pixel a point
        const float radius = wheel->getContentSize().width * wheel->getScale() / 2;
        return static_cast<int64_t>(3.14159f * radius * radius);
    };
    const auto onScreen = [wheel] {
        const engine::Rect box = wheel->getBoundingBox();
        const engine::Vec2 low = wheel->getParent()->convertToWorldSpace(box.origin);
        return low.x >= 0 && low.x + box.size.width <= kWidth;
    };
    int growing = 0;
    float lastScale = wheel->getScale();
    for (int f = 0; f < 90; ++f) {
        frames(1);
        const bool grew = wheel->getScale() != lastScale;
        lastScale = wheel->getScale();
        if (!grew || !wheel->isPictured() || !onScreen()) continue;
        ++growing;
        EXPECT_GT(renderer->lastFrameStats().hiddenPixels, discPixels()) << "frame " << f;
    }
    EXPECT_GT(growing, 15);

    frames(60);
    ASSERT_FALSE(layer->getShadow()->isVisible()) << "the settled shadow is a patch of the backdrop";
    tapThroughDispatcher(layer->getSpinButton());
    int spinning = 0;
    float lastRotation = wheel->getRotation();
    for (int f = 0; f < 300; ++f) {
        frames(1);
        if (wheel->getRotation() == lastRotation) continue;
        lastRotation = wheel->getRotation();
        ++spinning;
        EXPECT_GT(renderer->lastFrameStats().hiddenPixels, discPixels()) << "spin frame " << f;
    }
    EXPECT_GT(spinning, 250);
}

}  // namespace

// The popup of a prize is decoded on the loader thread while the spin turns, not before: the
// menu, the customize screen and the wheel at rest hold none of it, the popup that opens as the
// wheel stops shows it, and the wheel's close lets it go.
TEST_F(WheelTest, APrizesPopupIsDecodedWhileTheWheelTurns) {
    engine::random::seed(1);  // no lucky draw overrides the counters
    FortuneWheelManager::set_first_spined();
    FortuneWheelManager::set_ball_win_counter(1);  // the spin lands on the ball
    Game::addCoins(100 - Game::getCoins());
    GameScene* game = open();
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    const auto noneHeld = [&] {
        cache.waitForLoader();
        frames(3);
        for (const std::string& path : wheelPrizePictures()) EXPECT_EQ(cache.getTextureForKey(path), nullptr) << path;
    };
    noneHeld();
    tapThroughDispatcher(game->getMenu()->getCustomizeButton());
    ShopLayer* shop = game->getShopLayer();
    ASSERT_NE(shop, nullptr);
    shop->didSelectCategory(SHOP_ITEMS_CATEGORY_THEMES);
    frames(30);
    tapThroughDispatcher(shop->getFortuneWheelButton());
    FortuneWheelLayer* wheel = game->getFortuneWheel();
    ASSERT_NE(wheel, nullptr);
    frames(120);  // the spin button has grown in
    noneHeld();

    tapThroughDispatcher(wheel->getSpinButton());
    ASSERT_TRUE(wheel->getPrizeUnderWay().has_value());
    EXPECT_EQ(wheel->getPrizeUnderWay()->type, FORTUNE_WHEEL_ITEM_BALL);
    cache.waitForLoader();
    frames(1);
    ASSERT_EQ(game->getBallMissionPopup(), nullptr) << "still turning";
    for (const std::string& path : wheelPrizePictures()) {
        engine::Texture2D* texture = cache.getTextureForKey(path);
        ASSERT_NE(texture, nullptr) << path;
        EXPECT_TRUE(texture->hasPixels()) << path;
    }
    for (int f = 0; f < 420 && !game->getBallMissionPopup(); ++f) frames(1);
    BallMissionPopup* popup = game->getBallMissionPopup();
    ASSERT_NE(popup, nullptr) << "the wheel stopped on the ball";
    EXPECT_EQ(popup->getFrame()->getTexture(), cache.getTextureForKey("Challenges/popup_2.png"));

    frames(90);  // the popup has grown in, the wheel's controls are back
    click(popup->getSecondExitButton());
    EXPECT_EQ(game->getBallMissionPopup(), nullptr);
    tapThroughDispatcher(wheel->getBackButton());
    EXPECT_EQ(game->getFortuneWheel(), nullptr);
    noneHeld();
}

// The scene is replaced while a paid spin turns (a restart, a route to another scene): the 50 coins
// stay paid and the prize the wheel was turning to is credited, as it would have been at the stop.
TEST_F(WheelTest, LeavingTheSceneMidSpinCreditsThePrize) {
    const struct {
        const char* name;
        int ballCounter, challengeCounter;
        FORTUNE_WHEEL_ITEM_TYPE expected;
    } cases[] = {
        {"tokens", 50, 50, FORTUNE_WHEEL_ITEM_TOKENS},
        {"a ball", 1, 50, FORTUNE_WHEEL_ITEM_BALL},
        {"the key", 50, 1, FORTUNE_WHEEL_ITEM_CHALLENGE_KEY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::random::seed(1);  // no lucky draw overrides the counters
        FortuneWheelManager::set_first_spined();
        FortuneWheelManager::set_ball_win_counter(c.ballCounter);
        FortuneWheelManager::set_challenge_win_counter(c.challengeCounter);
        Challenges::set_have_key_for_collect_challenge(false);
        Game::addCoins(100 - Game::getCoins());
        const int tokens = Game::getTokens(), spins = FortuneWheelManager::get_fortune_wheel_spin_count();

        GameScene* game = open();
        game->didSelect_menu_shop();
        game->didSelect_shop_fortune_wheel();
        FortuneWheelLayer* wheel = game->getFortuneWheel();
        ASSERT_NE(wheel, nullptr);
        frames(120);  // the spin button has grown in
        tapThroughDispatcher(wheel->getSpinButton());
        const std::optional<FortuneWheelManagerItem> prize = wheel->getPrizeUnderWay();
        ASSERT_TRUE(prize.has_value()) << "the wheel turns";
        EXPECT_EQ(prize->type, c.expected);
        EXPECT_EQ(Game::getCoins(), 50);
        frames(120);  // two of the six seconds

        engine::Director::getInstance().replaceScene(GameScene::createScene());
        frames(2);
        GameScene* next = GameScene::running();
        ASSERT_NE(next, nullptr);
        ASSERT_NE(next, game);
        EXPECT_EQ(Game::getCoins(), 50);
        EXPECT_EQ(FortuneWheelManager::get_fortune_wheel_spin_count(), spins + 1);
        switch (prize->type) {
        case FORTUNE_WHEEL_ITEM_TOKENS:
            EXPECT_EQ(Game::getTokens(), tokens + prize->amount);
            EXPECT_EQ(next->getTokensCounter()->getCoinsLabel()->getString(), std::to_string(tokens + prize->amount));
            break;
        case FORTUNE_WHEEL_ITEM_BALL:
            EXPECT_TRUE(ShopManager::getInstance()->is_item_purchased(prize->ball));
            EXPECT_NE(FortuneWheelManager::getInstance()->get_items().back().ball, prize->ball) << "slot refilled";
            break;
        case FORTUNE_WHEEL_ITEM_CHALLENGE_KEY: EXPECT_TRUE(Challenges::have_key_for_collect_challenge()); break;
        default: ADD_FAILURE() << "no prize type " << prize->type;
        }
    }
}
