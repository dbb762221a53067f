// Going to the background and coming back: the director pauses and resumes, a running game is
// paused, and the pending local notification is cancelled on every return.
#include <string>

#include "app/Game.h"
#include "app/GameSceneHooks.h"
#include "app/LoadingScene.h"
#include "app_launch/LaunchFixture.h"

namespace launch_test {
namespace {

// Calls the application object's background and foreground handlers directly and reads the results
// from the director's paused flag, the host's call log and a game layer that counts its pause
// requests. Game time moves when a test runs frames, so frames run between the two calls show what
// a paused director holds back. The counting layer is added under the tag GAME_SCENE_TAG, and the
// tests with no such layer cover the splash and the loading scene.
class GameLayer : public engine::Layer, public GameSceneHooks {
public:
    void pause_game_on_system_requare() override { ++pauses; }
    void preload_sound_after_ball_changed() override {}
    void preload_sound_after_theme_changed() override {}
    int pauses = 0;
};

using LifecycleTest = LaunchTest;

TEST_F(LifecycleTest, BackgroundOnTheSplashHoldsTheStartUpUntilForeground) {
    GameApplication* app = launch();
    frames(0.25f);
    app->applicationDidEnterBackground();
    EXPECT_TRUE(engine::Director::getInstance().isPaused());
    frames(2.0f);
    EXPECT_TRUE(PreloadLog::instance().lines().empty()) << "game time stands still";

    // The launch has already cancelled once, so the return is measured as a difference.
    const size_t cancels = hostCalls("cancelLocalNotification");
    app->applicationWillEnterForeground();
    EXPECT_FALSE(engine::Director::getInstance().isPaused());
    EXPECT_EQ(hostCalls("cancelLocalNotification"), cancels + 1);
    EXPECT_EQ(host.callLog().last("cancelLocalNotification")->arguments, "0");
    // The 2 s spent paused do not count: 0.25 s before and 0.2 s now make 0.45 s, still short of
    // the half second after which the second stage starts.
    frames(0.2f);
    EXPECT_TRUE(PreloadLog::instance().lines().empty());
    EXPECT_TRUE(framesUntil([this] { return stageDone(); }, 0.5f));
}

TEST_F(LifecycleTest, BackgroundPausesTheRunningGameOnce) {
    GameApplication* app = createGameApplication();
    engine::Scene* scene = engine::Scene::create();
    auto* game = engine::createAutoreleased<GameLayer>();
    scene->addChild(game, 0, GAME_SCENE_TAG);
    engine::Director::getInstance().runWithScene(scene);

    app->applicationDidEnterBackground();
    EXPECT_TRUE(engine::Director::getInstance().isPaused());
    EXPECT_EQ(game->pauses, 1);
    app->applicationWillEnterForeground();
    EXPECT_FALSE(engine::Director::getInstance().isPaused());
    EXPECT_EQ(game->pauses, 1) << "coming back does not touch the game";

    app->pause_game();
    EXPECT_EQ(game->pauses, 2);
    EXPECT_FALSE(engine::Director::getInstance().isPaused()) << "pause_game leaves the director running";
}

TEST_F(LifecycleTest, BackgroundOnTheLoadingScenePausesOnlyTheDirector) {
    // Keeps the loading scene from routing before the background call; the service turns ready
    // below, while the director is paused.
    host.config().consentReadyAfter = platform::kNever;
    GameApplication* app = launchThroughStage();
    ASSERT_NE(dynamic_cast<LoadingScene*>(running()), nullptr);
    app->applicationDidEnterBackground();
    host.config().consentReadyAfter = 0;
    frames(0.5f);
    EXPECT_NE(dynamic_cast<LoadingScene*>(running()), nullptr) << "no routing while paused";
    app->applicationWillEnterForeground();
    frame();  // the first frame back has no game time
    EXPECT_TRUE(framesUntil([] { return dynamic_cast<LoadingScene*>(running()) == nullptr; }, 0.1f));
    EXPECT_EQ(Game::getSession(), 1);
}

TEST_F(LifecycleTest, ForegroundCancelsTheNotificationEvenWhenNoneIsPending) {
    GameApplication* app = launch();
    ASSERT_TRUE(host.notifications().empty());
    for (int i = 1; i <= 3; ++i) {
        app->applicationDidEnterBackground();
        app->applicationWillEnterForeground();
        // One cancel comes from the launch and one from each return, so the count runs 2, 3, 4.
        EXPECT_EQ(hostCalls("cancelLocalNotification"), 1u + i);
    }
    // The loop had nothing to remove; this gives the next return a real entry to clear.
    host.showLocalNotification("Smash new pinata!", 259200, 0);
    app->applicationDidEnterBackground();
    app->applicationWillEnterForeground();
    EXPECT_TRUE(host.notifications().empty());
}

}  // namespace
}  // namespace launch_test
