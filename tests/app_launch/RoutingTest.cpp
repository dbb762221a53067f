// The loading scene's first routing: the host's consent flags and the stored consent entries
// decide, once, between the deletion page, the age gate and the game.
#include <ostream>
#include <string>

#include "app/Game.h"
#include "app/GameRoute.h"
#include "app/GameSceneHooks.h"
#include "app_launch/GameScenePlaceholder.h"
#include "app/LoadingScene.h"
#include "app_launch/LaunchFixture.h"
#include "consent/AgeGateScene.h"
#include "consent/ConsentRoutes.h"
#include "consent/LaunchDeletionPage.h"

namespace launch_test {
namespace {

// Runs the loading scene against chosen host flags and stored entries, then identifies the scene
// that follows. The fixture swaps the game route's scene factory for one that counts its calls and
// remembers the scene, so the tests can tell the game from a consent screen and notice a second
// build. One table covers the decisions; the other tests cover a late or absent consent service, a
// factory that fails, and the sound preloads. Host settings, stored entries and the game route
// have to be in place before the loading scene runs.
enum class Route { DeletionPage, AgeGate, Game };

// Lets a failed comparison of routes print their names instead of raw values.
std::ostream& operator<<(std::ostream& out, Route r) {
    return out << (r == Route::DeletionPage ? "deletion page" : r == Route::AgeGate ? "age gate" : "game");
}

// A JSON object with title, content and button text, which the routing accepts as a page; the
// table also holds a plain text and an array, which it drops.
constexpr const char* kPage = R"({"title":"Your data is gone","content":"We deleted it.","confirmText":"OK"})";

class RoutingTest : public LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        // Starts from the launch route and replaces the factory alone, so the route's other
        // settings stay as the application has them.
        consent::GameRoute counting = launchGameRoute();
        counting.createScene = [this] {
            ++gamesMade;
            game = createGameScenePlaceholder();
            return game;
        };
        consent::setGameRoute(counting);
    }
    void TearDown() override {
        // The factory captured this fixture, so the normal route goes back in before the fixture
        // is destroyed.
        installGameRoute();
        LaunchTest::TearDown();
    }

    // Runs a loading scene as the start-up sequence leaves it: over the splash.
    void runLoadingScene() {
        engine::Director& director = engine::Director::getInstance();
        director.runWithScene(engine::Scene::create());
        director.pushScene(LoadingScene::createScene());
    }
    // Where the running scene sends the player, if it is one of the routes.
    Route routeOf(engine::Scene* scene) const {
        if (dynamic_cast<LaunchDeletionPage*>(scene)) return Route::DeletionPage;
        if (dynamic_cast<AgeGateScene*>(scene)) return Route::AgeGate;
        // An unknown scene fails here, yet the function still returns Game, so a table row
        // expecting the game would otherwise look right.
        EXPECT_EQ(scene, game) << "neither a consent screen nor the game";
        return Route::Game;
    }
    static bool loading() { return dynamic_cast<LoadingScene*>(running()) != nullptr; }
    static engine::UserDefault& store() { return engine::UserDefault::getInstance(); }

    int gamesMade = 0;
    engine::Scene* game = nullptr;
};

// One row of the routing table: what the host reports, what is stored beforehand, and what must
// hold afterwards. A zero score, age or put-off flag is not written at all, so the row runs with
// that entry absent.
struct Case {
    const char* name;
    bool consentCountry;
    bool online;
    int bestScore;
    int age;         // stored "vantorra_age"
    int putOff;      // stored "vantorra_show_age_later"
    const char* page;  // stored "vantorra_data_deletion"
    Route route;
    // The put-off flag after routing: the offline fresh install goes from 0 to 1, while a question
    // that was put off and is now asked goes from 1 to 0.
    int putOffAfter;
    bool pageKept;
};

// A usable page wins over everything else. Without one, the age gate needs a consent country, no
// stored age, and either no best score or a question put off earlier. With a best score of 12, for
// example, a flag of 1 leads to the age gate and a flag of 0 to the game.
const Case kCases[] = {
    {"fresh install outside consent countries", false, true, 0, 0, 0, "", Route::Game, 0, false},
    {"fresh install in a consent country", true, true, 0, 0, 0, "", Route::AgeGate, 0, false},
    {"fresh install offline: the question is put off, asked now", true, false, 0, 0, 0, "", Route::AgeGate, 1, false},
    {"a best score, question put off: asked now", true, true, 12, 0, 1, "", Route::AgeGate, 0, false},
    {"a best score, not put off", true, true, 12, 0, 0, "", Route::Game, 0, false},
    {"a best score, offline: nothing put off", true, false, 12, 0, 0, "", Route::Game, 0, false},
    {"an age stored", true, true, 0, 21, 0, "", Route::Game, 0, false},
    {"an age stored, put off earlier", true, true, 0, 21, 1, "", Route::Game, 1, false},
    {"a stored page outside consent countries", false, true, 5, 21, 0, kPage, Route::DeletionPage, 0, true},
    {"a stored page wins over the age gate", true, true, 0, 0, 0, kPage, Route::DeletionPage, 0, true},
    {"a stored page that is no page is dropped", false, true, 0, 0, 0, "not a page", Route::Game, 0, false},
    {"a stored array is no page either", true, true, 0, 0, 0, "[1]", Route::AgeGate, 0, false},
};

TEST_F(RoutingTest, RoutesOnceByConsentFlagsAndStoredEntries) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture, and SetUp runs just once, so the director, the store, the
        // call log and the counters are cleared by hand for each row.
        engine::Director::getInstance().reset();
        store().clearAll();
        host.callLog().clear();
        // Written after clearAll, which would otherwise wipe these addresses along with the rest
        // of the store.
        for (const char* key : ZQWorldTimeRequest::kUrlSettingKeys) store().setStringForKey(key, kClosedPort);
        gamesMade = 0;
        game = nullptr;
        host.config().consentCountry = c.consentCountry;
        host.config().internet = c.online;
        if (c.bestScore) Game::setScore(c.bestScore, 0);
        if (c.age) store().setIntegerForKey(LoadingScene::kAgeKey, c.age);
        if (c.putOff) store().setIntegerForKey(LoadingScene::kShowAgeLaterKey, c.putOff);
        if (*c.page) store().setStringForKey(LaunchDeletionPage::kStoredPageKey, c.page);

        runLoadingScene();
        ASSERT_TRUE(framesUntil([] { return !loading(); }, 1.0f));
        engine::Scene* first = running();
        EXPECT_EQ(routeOf(first), c.route);
        const bool toGame = c.route == Route::Game;
        // Going to the game counts one session and asks once for promotions; the consent screens
        // do neither.
        EXPECT_EQ(Game::getSession(), toGame ? 1 : 0);
        EXPECT_EQ(hostCalls("vantorraPromotionLoad"), toGame ? 1u : 0u);
        EXPECT_EQ(store().getIntegerForKey(LoadingScene::kShowAgeLaterKey, 0), c.putOffAfter);
        EXPECT_EQ(store().hasKey(LaunchDeletionPage::kStoredPageKey), c.pageKept);

        // Routed once: the consent service is asked no more, and nothing is built or counted again.
        const size_t polls = hostCalls("usercentricInitDone");
        frames(0.5f);
        EXPECT_EQ(running(), first);
        EXPECT_EQ(hostCalls("usercentricInitDone"), polls);
        EXPECT_EQ(gamesMade, toGame ? 1 : 0);
        EXPECT_EQ(Game::getSession(), toGame ? 1 : 0);
    }
}

TEST_F(RoutingTest, WaitsForALateConsentService) {
    host.config().consentReadyAfter = 2.0;
    runLoadingScene();
    frames(1.9f);
    EXPECT_TRUE(loading());
    // At 60 frames a second, 1.9 s gives about 114 questions, so 100 leaves some slack.
    EXPECT_GE(hostCalls("usercentricInitDone"), 100u) << "asked every frame";
    EXPECT_EQ(Game::getSession(), 0);
    // The service is ready at 2.0 s and this wait ends at about 2.1 s, so the routing has to
    // follow within a few frames.
    ASSERT_TRUE(framesUntil([] { return !loading(); }, 0.2f));
    EXPECT_EQ(running(), game);
    EXPECT_EQ(Game::getSession(), 1);
}

TEST_F(RoutingTest, StaysOnTheLoadingSceneWhileTheConsentServiceNeverStarts) {
    host.config().consentReadyAfter = platform::kNever;
    runLoadingScene();
    frames(5.0f);
    EXPECT_TRUE(loading());
    EXPECT_EQ(gamesMade, 0);
    EXPECT_EQ(Game::getSession(), 0);
    EXPECT_EQ(hostCalls("vantorraPromotionLoad"), 0u);
}

// Routing stops its updates before it builds anything: a game scene that cannot be built is not
// tried again each frame.
TEST_F(RoutingTest, AGameSceneThatCannotBeBuiltIsTriedOnce) {
    consent::GameRoute failing;
    // Counts the attempt before returning null, so failed builds are counted too.
    failing.createScene = [this]() -> engine::Scene* { return ++gamesMade, nullptr; };
    consent::setGameRoute(failing);
    runLoadingScene();
    frames(1.0f);
    EXPECT_TRUE(loading());
    EXPECT_EQ(gamesMade, 1);
    EXPECT_EQ(hostCalls("vantorraPromotionLoad"), 1u);
    // The promotions were requested although the build failed, but a session is counted only when
    // there is a game scene to show.
    EXPECT_EQ(Game::getSession(), 0);
}

// The game layer of a new game scene preloads its ball's and theme's sounds once it shows.
TEST_F(RoutingTest, TheGameLayerPreloadsItsSoundsOnceShown) {
    // Writes down the calls in the order they arrive, so one string checks order, repeats and
    // unwanted pauses together.
    struct Layer : engine::Layer, GameSceneHooks {
        void pause_game_on_system_requare() override { calls += "pause "; }
        void preload_sound_after_ball_changed() override { calls += "ball "; }
        void preload_sound_after_theme_changed() override { calls += "theme "; }
        std::string calls;
    };
    Layer* layer = nullptr;
    consent::GameRoute withLayer;
    // Captures by reference, because the layer comes into being when the routing calls the
    // factory; the pointer stays null until then.
    withLayer.createScene = [&] {
        engine::Scene* scene = engine::Scene::create();
        layer = engine::createAutoreleased<Layer>();
        scene->addChild(layer, 0, GAME_SCENE_TAG);
        return scene;
    };
    consent::setGameRoute(withLayer);
    runLoadingScene();
    ASSERT_TRUE(framesUntil([] { return !loading(); }, 1.0f));
    ASSERT_NE(layer, nullptr);
    // The exact match means the ball's sounds come first, both calls happen once, and showing the
    // scene does not pause the game.
    EXPECT_EQ(layer->calls, "ball theme ");
}

}  // namespace
}  // namespace launch_test
