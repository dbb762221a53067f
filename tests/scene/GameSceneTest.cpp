// The game scene over the generated assets: construction, touch gating, start of play, the end of
// the tutorial, the score label and the stuck-ball button.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "app/Game.h"
#include "app/Settings.h"
#include "engine/core/Director.h"
#include "engine/core/Event.h"
#include "engine/core/EventDispatcher.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "gameplay/Ball.h"
#include "gameplay/Basket.h"
#include "gameplay/Gameplayb2d.h"
#include "scene/GameSceneFixture.h"
#include "scene/GameScene.h"
#include "scene/HudLayer.h"
#include "scene/WeatherLayer.h"
#include "screens/StarMultiplierHeader.h"
#include "screens/CoinsAmmountSprite.h"
#include "screens/ExitLayer.h"
#include "shop/ShopManager.h"
#include "engine/services/UserDefault.h"
#include "gameplay/StarMultiplier.h"
#include "rewards/Gift.h"
#include "zq/ZQUserDefault.h"
#include "widgets/ZQButton.h"

namespace {

// Builds the game scene with the fixture's start(), drives it and reads the result back through
// its getters. Most tests call the touch, key and score handlers directly; the drag and quit tests
// go through the Director's event dispatcher, as real input would. Where a fade, a dialog's
// entrance or a per-frame update matters, frames(n) steps the scene before the check. Theme, night
// mode, gift count and multiplier live in stores shared outside the scene, so a test that depends
// on them sets them itself.
TEST_F(GameSceneTest, SceneIsFoundByTagAndHoldsItsPartsAtTheirDepths) {
    GameScene* game = start();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getTag(), GAME_SCENE_TAG);
    EXPECT_EQ(game->getWorld()->getLocalZOrder(), GameScene::Z_WORLD);
    EXPECT_EQ(game->getWorld()->delegate, game);
    EXPECT_EQ(game->getHud()->getLocalZOrder(), GameScene::Z_HUD);
    EXPECT_EQ(game->getScoreLabel()->getLocalZOrder(), GameScene::Z_SCORE_LABEL);
    // The label exists from the start but is transparent, so its opacity, not its visibility,
    // tells whether play has brought it in.
    EXPECT_EQ(game->getScoreLabel()->getOpacity(), 0);
    EXPECT_EQ(game->getPauseButton()->getLocalZOrder(), GameScene::Z_PAUSE_BUTTON);
    EXPECT_FALSE(game->getPauseButton()->isVisible());
    EXPECT_EQ(game->getSettingsButton()->getLocalZOrder(), GameScene::Z_SETTINGS_BUTTON);
    EXPECT_EQ(game->getCoinsCounter()->getLocalZOrder(), GameScene::Z_COUNTERS);
    EXPECT_EQ(game->getHud()->coinsSprite, game->getCoinsCounter());
    CoinsAmmountSprite* tokens = game->getTokensCounter();
    EXPECT_FALSE(tokens->isVisible());
    EXPECT_FLOAT_EQ(tokens->gap, 0.15f * tokens->getBoundingBox().size.height) << "a tighter gap than the coins'";
    // -1 stands for no tracked touch; 0 could not, since it is a valid touch id.
    EXPECT_EQ(game->getTrackedTouch(), -1);
}

// The band runs from 0.05 to 0.95 with both ends included; 0.049 and 0.951 miss it by a
// thousandth.
TEST_F(GameSceneTest, TouchBandIsInclusiveAndOutsideTouchesStillBecomeTracked) {
    const struct {
        float y;
        bool starts;
    } cases[] = {{0.049f, false}, {0.05f, true}, {0.5f, true}, {0.95f, true}, {0.951f, false}};
    for (const auto& c : cases) {
        // Each row needs a fresh scene: a world already playing or a touch still tracked would
        // decide the next row's result.
        GameScene* game = start();
        game->onTouchBegan(touch(0, c.y), nullptr);
        EXPECT_EQ(game->getWorld()->is_playing, c.starts) << "y " << c.y;
        // Tracking does not depend on the band: the touch at 0.049 leaves is_playing false, yet
        // its id 0 is recorded.
        EXPECT_EQ(game->getTrackedTouch(), 0) << "y " << c.y;
    }
}

TEST_F(GameSceneTest, SecondFingerIsRefusedWhileOneIsTrackedAndFlightRefusesAll) {
    GameScene* game = start();
    engine::Touch* first = touch(0, 0.5f);
    game->onTouchBegan(first, nullptr);
    EXPECT_FALSE(game->onTouchBegan(touch(1, 0.5f), nullptr));
    EXPECT_EQ(game->getTrackedTouch(), 0);
    // This end carries id 1 while id 0 is tracked, so it must change nothing; the end of the first
    // touch then clears the tracking.
    game->onTouchEnded(touch(1, 0.5f), nullptr);
    EXPECT_EQ(game->getTrackedTouch(), 0) << "only the tracked touch ends tracking";
    game->onTouchEnded(first, nullptr);
    EXPECT_EQ(game->getTrackedTouch(), -1);
    // The flag is set by hand, so the refusal is tested without a real throw. Tracking is already
    // back at -1, which leaves the flight as the reason for refusing.
    game->getWorld()->ball->inFlight = true;
    EXPECT_FALSE(game->onTouchBegan(touch(0, 0.5f), nullptr));
    EXPECT_EQ(game->getTrackedTouch(), -1) << "refused before it is recorded";
}

TEST_F(GameSceneTest, StartOfPlayShowsScoreAndSwapsButtons) {
    GameScene* game = start();
    game->onTouchBegan(touch(0, 0.5f), nullptr);
    EXPECT_TRUE(game->getWorld()->is_playing);
    EXPECT_TRUE(game->getPauseButton()->isVisible());
    EXPECT_FALSE(game->getSettingsButton()->isVisible());
    EXPECT_FALSE(game->getExtraLivesCounter()->isVisible());
    EXPECT_FALSE(game->getHud()->getLeaderboardsButton()->isActive());
    // The label fades in over several frames; twelve are enough to reach full opacity.
    frames(12);
    EXPECT_EQ(game->getScoreLabel()->getOpacity(), 255);
}

TEST_F(GameSceneTest, TutorialRunStartsQuietlyAndEndsAtTheFirstScore) {
    GameScene* game = start(false);
    // The checks below mean something only while the tutorial is still open, so the test stops
    // here otherwise.
    ASSERT_FALSE(game->isTutorialCompleted());
    game->onTouchBegan(touch(0, 0.5f), nullptr);
    EXPECT_TRUE(game->getWorld()->is_playing);
    EXPECT_FALSE(game->getPauseButton()->isVisible()) << "the tutorial's first touch only starts the world";
    EXPECT_TRUE(game->getHud()->getLeaderboardsButton()->isActive());
    // Twelve frames bring the label to 255 in an ordinary run, so 0 after the same wait shows that
    // no fade was begun.
    frames(12);
    EXPECT_EQ(game->getScoreLabel()->getOpacity(), 0);

    // The score callback is called directly, so no ball has to reach a basket. This one call sets
    // the label's text, completes the tutorial both in the scene and in Game, shows the pause
    // button and starts the fade.
    game->gameplay_score_didchange(1);
    EXPECT_EQ(game->getScoreLabel()->getString(), "1");
    EXPECT_TRUE(game->isTutorialCompleted());
    EXPECT_TRUE(Game::is_tutorial_completed());
    EXPECT_TRUE(game->getPauseButton()->isVisible());
    frames(20);
    EXPECT_EQ(game->getScoreLabel()->getOpacity(), 255);
    // No frame is stepped before the check, so it sees what the call itself does to the opacity.
    game->gameplay_score_didchange(1);
    EXPECT_EQ(game->getScoreLabel()->getOpacity(), 255) << "a visible label is not faded again";
}

TEST_F(GameSceneTest, ScoreLabelColourByThemeAndNight) {
    // Night comes before day in each row. Theme 7004, for instance, gives {73, 63, 165} at night
    // and {30, 151, 251} by day, while the id 4242 gets the same grey as 7000 in both.
    const struct {
        int theme;
        engine::Color3B night, day;
    } cases[] = {{7000, {198, 198, 198}, {198, 198, 198}}, {7001, {121, 121, 121}, {197, 197, 197}},
                 {7002, {198, 198, 198}, {167, 141, 229}}, {7003, {198, 198, 198}, {167, 141, 229}},
                 {7004, {73, 63, 165}, {30, 151, 251}},    {7010, {189, 84, 174}, {238, 128, 72}},
                 {4242, {198, 198, 198}, {198, 198, 198}}};
    for (const auto& c : cases) {
        EXPECT_EQ(GameScene::score_label_color(c.theme, true), c.night) << c.theme;
        EXPECT_EQ(GameScene::score_label_color(c.theme, false), c.day) << c.theme;
    }
    GameScene* game = start();
    // Theme and night mode change after the scene was built, so the label has to pick up the new
    // pair by the refresh: 7004 with night on gives {73, 63, 165}.
    ShopManager::getInstance()->set_item_selected(static_cast<SHOP_ITEM>(7004));
    Settings::setStateOn(SETTINGS_NIGHT_MODE, true);
    game->game_refresh_score_label();
    EXPECT_EQ(game->getScoreLabel()->getColor(), (engine::Color3B{73, 63, 165}));
}

// The world's backdrop: one inside the world, made anew for the theme at every refresh and told
// where the ball is every frame.
TEST_F(GameSceneTest, TheWorldsBackdropFollowsTheThemeAndTheBall) {
    GameScene* game = start();
    Gameplayb2d* world = game->getWorld();
    // Searches the children anew at each call, because a refresh replaces the layer and pointers
    // from an earlier search must not be used after it.
    const auto backdrops = [world] {
        std::vector<WeatherLayer*> found;
        for (engine::Node* child : world->getChildren())
            if (auto* layer = dynamic_cast<WeatherLayer*>(child)) found.push_back(layer);
        return found;
    };
    ASSERT_EQ(backdrops().size(), 1u);
    EXPECT_EQ(world->weather_layer, backdrops()[0]);

    ShopManager::getInstance()->set_item_selected(static_cast<SHOP_ITEM>(7005));
    game->game_refresh_dark_mode();
    const std::vector<WeatherLayer*> now = backdrops();
    ASSERT_EQ(now.size(), 1u) << "the old backdrop is gone";
    // The world's own pointer must move to the new layer as well; left on the old one it would
    // point at a node no longer among the children.
    EXPECT_EQ(world->weather_layer, now[0]);
    const std::string& wall = now[0]->getWall()->getTexture()->getPath();
    EXPECT_NE(wall.find("bg_walls/vikings_wall.png"), std::string::npos) << wall;

    const engine::Vec2 at = world->ball->getPosition() + engine::Vec2{0, 40};
    world->ball->setPosition(at);
    frames(1);
    // Compared with the saved position rather than the ball's current one, which the frame may
    // have changed since.
    EXPECT_EQ(now[0]->getBallPosition(), at) << "where the frame found the ball";
}

TEST_F(GameSceneTest, StuckBallButtonAppearsOnceAndDropsTheBallAgain) {
    GameScene* game = start();
    game->stuck_ball();
    EXPECT_EQ(game->getStuckBallButton(), nullptr) << "not before play";
    game->onTouchBegan(touch(0, 0.5f), nullptr);
    game->stuck_ball();
    ZQButton* button = game->getStuckBallButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getLocalZOrder(), GameScene::Z_STUCK_BUTTON);
    // A repeated call must keep the existing button, which the pointer comparison proves.
    game->stuck_ball();
    EXPECT_EQ(game->getStuckBallButton(), button);
    game->didSelect_stuck_ball();
    EXPECT_EQ(game->getStuckBallButton(), nullptr);
    EXPECT_FALSE(game->getWorld()->is_game_over) << "a basket remains: the run goes on";
}

TEST_F(GameSceneTest, BackKeyPausesARunThenResumesAndOpensExitFromMenu) {
    GameScene* game = start();
    // The same key acts by state: in the menu it opens the exit dialog, with the dialog open it
    // closes it, during a run it pauses, and when paused it resumes.
    game->onKeyReleased(engine::KeyCode::KEY_BACK);
    ASSERT_NE(game->getExitLayer(), nullptr) << "menu: the exit dialog";
    game->onKeyReleased(engine::KeyCode::KEY_BACK);
    EXPECT_EQ(game->getExitLayer(), nullptr) << "twice: closed again";
    game->onTouchBegan(touch(0, 0.5f), nullptr);
    game->onKeyReleased(engine::KeyCode::KEY_BACK);
    EXPECT_TRUE(game->getWorld()->is_paused);
    ASSERT_NE(game->getPausePopup(), nullptr);
    EXPECT_TRUE(game->getSettingsButton()->isVisible());
    game->onKeyReleased(engine::KeyCode::KEY_ENTER);
    EXPECT_NE(game->getPausePopup(), nullptr) << "other keys are ignored";
    game->onKeyReleased(engine::KeyCode::KEY_BACK);
    frames(60);
    EXPECT_EQ(game->getPausePopup(), nullptr);
    EXPECT_FALSE(game->getWorld()->is_paused);
    EXPECT_TRUE(game->getPauseButton()->isVisible());
}

// A drag the system takes away (the window loses focus, a call comes in) throws nothing; the same
// drag let go throws.
TEST_F(GameSceneTest, ACancelledDragThrowsNothingAndAReleasedOneThrows) {
    GameScene* game = start();
    Gameplayb2d* world = game->getWorld();
    engine::EventDispatcher& input = engine::Director::getInstance().getEventDispatcher();
    const engine::Vec2 from{kWidth / 2, 0.5f * kHeight}, pulled{kWidth / 2, 0.2f * kHeight};
    // The cancelled drag goes first because it leaves the ball at rest, so the same scene can
    // serve the second pass. After a throw the ball is in flight, and the scene refuses touches
    // then.
    for (const bool cancelled : {true, false}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "released");
        input.handleTouchBegan(1, from);
        input.handleTouchMoved(1, pulled);
        ASSERT_TRUE(world->is_aiming);
        // Guards the cancelled pass: a pull too weak to throw would leave the ball at rest anyway
        // and prove nothing.
        ASSERT_GT(world->current_basket->pullPower, 0.5f) << "pulled hard enough to throw";
        if (cancelled) input.handleTouchCancelled(1, pulled);
        else input.handleTouchEnded(1, pulled);
        EXPECT_EQ(world->ball->inFlight, !cancelled);
        EXPECT_EQ(world->ball_thrown, !cancelled);
        EXPECT_FALSE(world->is_aiming);
        EXPECT_EQ(game->getTrackedTouch(), -1) << "the next touch is taken";
    }
}

// Yes on the quit dialog saves the stores before the application ends, on every platform.
TEST_F(GameSceneTest, QuitDialogsYesSavesTheStoresAndEnds) {
    GameScene* game = start();
    engine::Director& director = engine::Director::getInstance();
    // Press and release are sent as a pair; the scene's back-key handling sits in onKeyReleased.
    director.getEventDispatcher().handleKey(engine::KeyCode::KEY_BACK, true);
    director.getEventDispatcher().handleKey(engine::KeyCode::KEY_BACK, false);
    ExitLayer* dialog = game->getExitLayer();
    ASSERT_NE(dialog, nullptr);
    frames(60);
    // Written only now, with the dialog already open, so that finding the key on disk points to a
    // save made by the tap on Yes.
    engine::UserDefault::getInstance().setIntegerForKey("quit_probe", 7);
    // A node's position is in its parent's coordinates, so the parent converts it to the world
    // point the dispatcher is given.
    const engine::Vec2 yes = dialog->getYesButton()->getParent()->convertToWorldSpace(dialog->getYesButton()->getPosition());
    director.getEventDispatcher().handleTouchBegan(1, yes);
    director.getEventDispatcher().handleTouchEnded(1, yes);
    EXPECT_TRUE(director.isEnded());
    // On disk already: nothing waits for the end of the frame.
    std::ifstream file(writable() + "/" + engine::UserDefault::fileName());
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string saved((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(saved.find("quit_probe"), std::string::npos);
}

}  // namespace

namespace {

// The menu offers the star multiplier instead of the gift once a gift was taken; from level 3 on
// only when the last multiplier started 600 s ago or more. (No world clock here: the gift timer
// is not known, so only the gift index and the multiplier decide.)
TEST_F(GameSceneTest, StarMultiplierOfferRule) {
    constexpr long long now = 1'800'000'000;
    // The lambda can read now without capturing it because now is a constexpr constant.
    StarMultiplier::setClock([] { return now; });
    // The rows differ in one thing at a time near the limits: 10 s ago is enough at level 2 but
    // not at level 3, and at level 3 an age of 599 s is refused while 600 s is accepted.
    const struct {
        int giftIndex, level;
        long long startedAgo;
        bool offered;
    } cases[] = {{0, 0, 10'000, false}, {1, 0, 10'000, true}, {2, 2, 10, true},
                 {1, 3, 10, false},     {1, 3, 599, false},   {1, 3, 600, true}};
    for (const auto& c : cases) {
        // All three stored values are written for every row, since they would otherwise carry over
        // from the row before.
        ZQUserDefault::getInstance()->setIntegerForKey(Gift::kCountKey, c.giftIndex);
        StarMultiplier::set_star_multiplier_x_upgrade(c.level);
        // The start time fits an int: 1,800,000,000 less 10,000 is 1,799,990,000, below the 32-bit
        // limit of 2,147,483,647.
        engine::UserDefault::getInstance().setIntegerForKey(StarMultiplier::WINDOW_START_KEY,
                                                            static_cast<int>(now - c.startedAgo));
        EXPECT_EQ(GameScene::check_and_show_star_multiplier_button(), c.offered)
            << "gift " << c.giftIndex << " level " << c.level << " ago " << c.startedAgo;
    }
    // The clock is static and would stay frozen for later tests. The loop uses EXPECT, which does
    // not leave the test on a failure, so this line is still reached.
    StarMultiplier::setClock(nullptr);
}

}  // namespace
