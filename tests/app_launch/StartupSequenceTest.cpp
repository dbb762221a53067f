// Launch and the second start-up stage: what runs when, in which order, and what it leaves.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/LoadingScene.h"
#include "app/Settings.h"
#include "app/SpaceDirector.h"
#include "app/StartupLists.h"
#include "app/StartupSteps.h"
#include "app_launch/LaunchFixture.h"
#include "engine/render/FontFace.h"
#include "engine/render/SDLRenderer.h"
#include "engine/render/Texture2D.h"
#include "platform/GamesService.h"
#include "shop/Shop.h"
#include "engine/render/Label.h"
#include "shop/ShopManager.h"
#include "widgets/ZQButton.h"
#include "zq_time/TimeTestSupport.h"
#include "zq/ZQUserDefault.h"

namespace launch_test {
namespace {

// The preload log with each line cut to its kind ("sound ev_coin" -> "sound").
std::vector<std::string> kinds(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        const std::string kind = line.substr(0, line.find(' '));
        const bool grouped =
            kind == "skeleton" || kind == "sound" || kind == "texture" || kind == "timer" || kind == "font";
        const std::string name = grouped ? kind : line;
        if (out.empty() || out.back() != name || !grouped) out.push_back(name);
    }
    return out;
}

std::vector<std::string> linesOf(const std::string& kind) {
    std::vector<std::string> out;
    for (const std::string& line : PreloadLog::instance().lines())
        if (line.rfind(kind + " ", 0) == 0) out.push_back(line.substr(kind.size() + 1));
    return out;
}

using StartupTest = LaunchTest;

TEST_F(StartupTest, LaunchPreparesTheEngineAndShowsTheSplash) {
    engine::Director::getInstance().setAnimationInterval(1.0 / 30.0);
    launch();
    engine::Director& director = engine::Director::getInstance();
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 60.0);
    auto space = SpaceDirector::getInstance();
    EXPECT_EQ(engine::FileUtils::getInstance().getSearchPaths(), std::vector<std::string>{"HD/"});  // 540 x 960
    EXPECT_FLOAT_EQ(director.getContentScaleFactor(), space->getContentScaleFactor());
    EXPECT_TRUE(splashRunning());
    ASSERT_EQ(hostCalls("cancelLocalNotification"), 1u);
    EXPECT_EQ(host.callLog().last("cancelLocalNotification")->arguments, "0");
    EXPECT_EQ(engine::Application::getInstance(), createGameApplication()) << "a second object replaces the first";
}

// Buttons sound and size their labels as the game does from launch on: a new process's buttons
// are silent until then.
TEST_F(StartupTest, LaunchGivesEveryButtonTheClickSoundAndTheFontScale) {
    ZQButton::setHooks({});  // as in a new process
    EXPECT_EQ(ZQButton::createWithSize({100, 40})->releaseSound, "");

    launch();
    ZQButton* button = ZQButton::createWithSize({100, 40});
    ASSERT_NE(button, nullptr);
    running()->addChild(button);
    EXPECT_EQ(button->releaseSound, "MP3/button_click.mp3");
    const float scaled = SpaceDirector::getInstance()->getScaledFontSize(40);
    EXPECT_NE(scaled, 40.0f) << "this screen scales fonts";
    EXPECT_FLOAT_EQ(button->getLabel()->getFontSize(), scaled);
}

// The splash's delayed call belongs to the object that launched: once a new object has replaced
// (and deleted) it, the call runs nothing (under the sanitizer it read freed memory).
TEST_F(StartupTest, AReplacedApplicationObjectStartsNoSecondStage) {
    launch();
    frames(0.25f);
    createGameApplication();
    frames(1.0f);
    EXPECT_TRUE(PreloadLog::instance().lines().empty());
    EXPECT_TRUE(splashRunning());
}

TEST_F(StartupTest, LaunchRemovesWhatWritesOfKilledProcessesLeftBehind) {
    // A process that has ended: its pid is free.
    const pid_t gone = fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) _exit(0);
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    const std::string dir = engine::FileUtils::getInstance().getWritablePath();
    const std::string dead = "." + std::to_string(gone) + ".7";
    const std::string mine = "." + std::to_string(getpid()) + ".7";
    struct Entry {
        std::string name;
        bool removed;
    } entries[] = {
        {"kavopin0.tmp" + dead, true},
        {"user_settings.bin.tmp" + dead, true},
        {"kavopin0.tmp" + mine, false},  // this process may be writing it
        {"kavopin0.tmp.x.7", false},     // not a name our writes make
        {".tmp" + dead, false},
        {"notes.txt", false},
    };
    for (const Entry& e : entries) std::ofstream(dir + e.name) << "partial";
    launch();
    for (const Entry& e : entries) EXPECT_EQ(std::filesystem::exists(dir + e.name), !e.removed) << e.name;
}

TEST_F(StartupTest, SecondStageStartsHalfASecondAfterLaunch) {
    launch();
    frames(0.48f);
    EXPECT_TRUE(PreloadLog::instance().lines().empty());
    EXPECT_EQ(hostCalls("fetchHeyzapVideoAd"), 0u);
    EXPECT_TRUE(splashRunning());

    ASSERT_TRUE(framesUntil([] { return !PreloadLog::instance().lines().empty(); }, 0.1f));
    EXPECT_NEAR(host.time(), 0.5, 1.5 * kFrame);
    ASSERT_TRUE(framesUntil([this] { return stageDone(); }, 1.0f));
    const platform::HostCall* fetch = host.callLog().last("fetchHeyzapVideoAd");
    ASSERT_NE(fetch, nullptr);
    EXPECT_LT(fetch->time, 0.6) << "a few steps a frame";
    EXPECT_EQ(hostCalls("fetchHeyzapVideoAd"), 1u);
    EXPECT_EQ(hostCalls("preloadInterstitial"), 1u);
    // The loading scene takes the splash scene's place.
    EXPECT_NE(dynamic_cast<LoadingScene*>(running()), nullptr);
    EXPECT_EQ(engine::Director::getInstance().sceneStackDepth(), 0u);
}

// The start-up titles are shown by the splash and the loading scene alone: once the game follows
// them, the texture cache lets them go.
TEST_F(StartupTest, TheStartUpTitlesGoOnceTheGameFollows) {
    launchThroughStage();
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    const std::vector<std::string> titles = {"splash_vantorra/splash_vantorra_title.png",
                                             "splash_vantorra/splash_pellwick_title.png"};
    for (const std::string& title : titles) EXPECT_NE(cache.getTextureForKey(title), nullptr) << title;
    ASSERT_TRUE(framesUntil([] { return !dynamic_cast<LoadingScene*>(running()); }, 1.0f));
    ASSERT_NE(running()->getChildByTag(GAME_SCENE_TAG), nullptr);
    frames(3 * kFrame);
    for (const std::string& title : titles) EXPECT_EQ(cache.getTextureForKey(title), nullptr) << title;
    // Nor is a picture the first scene would hold hidden: the starting look by day shows neither
    // clouds nor a background picture.
    for (const char* hidden : {"bg_walls/clouds_static_wall.png", "darkmode/bg02.png"})
        EXPECT_EQ(cache.getTextureForKey(hidden), nullptr) << hidden;
}

TEST_F(StartupTest, SecondStageRunsEveryStepInOrder) {
    launchThroughStage();
    EXPECT_EQ(kinds(PreloadLog::instance().lines()),
              (std::vector<std::string>{"shop", "shapes", "font", "skeleton", "ads",
                                        "games service", "fetch ads", "sign in", "timer", "world time", "sounds",
                                        "sound", "texture", "vibration", "loading scene"}));
    EXPECT_EQ(linesOf("font"), firstSceneFonts());

    std::vector<std::string> skeletons;
    for (const SkeletonToPreload& s : startupSkeletons()) skeletons.push_back(std::string(s.folder) + s.name);
    EXPECT_EQ(linesOf("skeleton"), skeletons);
    EXPECT_EQ(skeletons.size(), 13u);
    EXPECT_EQ(linesOf("timer"),
              (std::vector<std::string>{"BallMissionTimerKey", "challenges_timer_key", "timer_gift_key"}));
    const std::vector<std::string> sounds = linesOf("sound");
    EXPECT_EQ(sounds.size(), 48u);
    EXPECT_EQ(std::set<std::string>(sounds.begin(), sounds.end()).size(), 48u) << "no name twice";
    EXPECT_EQ(sounds.front(), "ev_shop_popup_unlocked_appear");
    EXPECT_EQ(sounds.back(), "ev_token_collect");
    const std::vector<std::string> textures = linesOf("texture");
    EXPECT_EQ(textures, (std::vector<std::string>{"missionballs/button_exit_gray.png", "circle_big.png"}));
    // The shop's balls decode as the customize screen opens, not for the whole process.
    for (SHOP_ITEM ball : {2000, 2062, 3000, 3010})
        EXPECT_EQ(std::count(textures.begin(), textures.end(), Shop::getItemImgPath(ball)), 0) << ball;
    EXPECT_EQ(std::set<std::string>(textures.begin(), textures.end()).size(), textures.size()) << "no path twice";
}

// A step marked alone runs in a frame of its own; the others run a dozen a frame, in order.
TEST_F(StartupTest, AStepMarkedAloneRunsInAFrameOfItsOwn) {
    StartupSteps steps;
    std::vector<std::string> ran;
    for (const char* name : {"a", "b", "heavy", "c"}) {
        auto step = [&ran, name] { ran.push_back(name); };
        if (std::string(name) == "heavy") steps.addAlone(name, step);
        else steps.add(name, step);
    }
    for (int i = 0; i < StartupSteps::kStepsPerFrame; ++i) steps.add("more", [] {});
    steps.start();
    std::vector<size_t> perFrame;
    while (!steps.finished() && perFrame.size() < 10) {
        const size_t before = PreloadLog::instance().lines().size();
        frame();
        perFrame.push_back(PreloadLog::instance().lines().size() - before);
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "heavy", "c"}));
    EXPECT_EQ(perFrame, (std::vector<size_t>{2, 1, 12, 1}));
}

// The first game scene's pictures are on their way before the first frame; the selected ball's
// joins them with the first step of the second stage.
TEST_F(StartupTest, TheFirstScenePicturesLoadFromLaunch) {
    ShopManager::getInstance()->set_item_purchase(2005);
    ShopManager::getInstance()->set_item_selected(2005);
    ShopManager::destroyInstance();  // read back from the stored selection
    const std::string ball = Shop::getItemImgPath(2005);
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    cache.waitForLoader();
    cache.processCompletedLoads();
    cache.removeTextureForKey(ball);  // loaded by an earlier launch of this process
    launch();
    auto queuedOrLoaded = [&cache](const std::string& path) {
        return cache.isLoading(path) || cache.getTextureForKey(path) != nullptr;
    };
    for (const std::string& path : firstScenePictures()) EXPECT_TRUE(queuedOrLoaded(path)) << path;
    EXPECT_FALSE(queuedOrLoaded(ball));
    ASSERT_TRUE(framesUntil([] { return !PreloadLog::instance().lines().empty(); }, 0.6f));
    EXPECT_TRUE(queuedOrLoaded(ball));
}

// Once the preloads are in, building the first game scene decodes no picture of its own. The
// loader is held meanwhile: what the scene queues for later (the quit dialog's pictures while the
// menu is up) must not count, however soon the loader would bring it.
TEST_F(StartupTest, TheFirstGameSceneFindsItsPicturesPreloaded) {
    launchThroughStage();
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    cache.waitForLoader();
    cache.processCompletedLoads();
    const size_t preloaded = cache.getTextureCount();
    cache.holdLoader(true);
    const bool followed = framesUntil([] { return !dynamic_cast<LoadingScene*>(running()); }, 1.0f);
    const size_t built = cache.getTextureCount();
    cache.holdLoader(false);
    ASSERT_TRUE(followed);
    ASSERT_NE(running()->getChildByTag(GAME_SCENE_TAG), nullptr);
    EXPECT_EQ(built, preloaded);
}

// However little time the frames leave the loader thread (a headless run does not wait between
// frames), the first game scene's smaller pictures and the selected ball's are decoded during the
// splash, one a frame on the main thread, so building the scene decodes none of them. Full-screen
// pictures are the loader's alone: one of them would take a frame's whole budget at 1080 x 1920.
TEST_F(StartupTest, TheMainThreadDecodesTheFirstScenePicturesTheLoaderHasNotReached) {
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    cache.waitForLoader();
    cache.processCompletedLoads();
    const std::string ball = Shop::getItemImgPath(ShopManager::getInstance()->get_item_selected(SHOP_ITEMS_CATEGORY_BALLS));
    for (const std::string& path : firstScenePictures()) cache.removeTextureForKey(path);  // an earlier launch's
    cache.removeTextureForKey(ball);
    struct Held {
        Held() { engine::TextureCache::getInstance().holdLoader(true); }
        ~Held() { engine::TextureCache::getInstance().holdLoader(false); }
    } held;
    launch();
    const auto decoded = [&cache](const std::string& path) {
        return !cache.isLoading(path) && cache.getTextureForKey(path) != nullptr;
    };
    frame();
    EXPECT_TRUE(decoded("circle_0_small.png")) << "the last asked for, in the first frame";
    EXPECT_FALSE(decoded("pause/button_pause.png")) << "one a frame, not all at once";
    ASSERT_TRUE(framesUntil([this] { return stageDone(); }));
    ASSERT_NE(dynamic_cast<LoadingScene*>(running()), nullptr) << "the game scene is not built yet";
    for (const std::string& path :
         {ball, std::string("spine/finger/hand.png"), std::string("baskets/basket_0/net.png"),
          std::string("pause/button_pause.png"), std::string("menubuttons/button.png"), std::string("tail.png")})
        EXPECT_TRUE(decoded(path)) << path;
    EXPECT_TRUE(cache.isLoading("bg_walls/bricks_day.png")) << "the large backdrop waits for the loader";
}

// With a renderer, the first game scene's pictures and the glyph atlas are copied to it while the
// splash shows, a few a frame, so the scene's first frame copies none of them (each copy of a
// large picture took milliseconds of that frame at 1080 x 1920).
TEST_F(StartupTest, TheFirstScenePicturesReachTheRendererBeforeTheSceneIsBuilt) {
    std::unique_ptr<engine::SDLRenderer> renderer = engine::SDLRenderer::createOffscreen({540, 960});
    ASSERT_NE(renderer, nullptr);
    engine::Director::getInstance().setRenderer(renderer.get());
    SDL_Renderer* sdl = renderer->getSDLRenderer();
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    launch();
    cache.waitForLoader();  // every picture decoded; the frames hand them over
    frame();
    const auto uploaded = [&] {
        size_t n = 0;
        for (const std::string& path : firstScenePictures()) {
            engine::Texture2D* texture = cache.getTextureForKey(path);
            n += texture && texture->isUploadedTo(sdl);
        }
        return n;
    };
    EXPECT_LT(uploaded(), firstScenePictures().size()) << "a few a frame, not all in one";
    ASSERT_TRUE(framesUntil([this] { return stageDone(); }));
    EXPECT_NE(dynamic_cast<LoadingScene*>(running()), nullptr) << "the game scene is not built yet";
    EXPECT_EQ(uploaded(), firstScenePictures().size());
    ASSERT_NE(engine::FontFace::page(0), nullptr);
    EXPECT_TRUE(engine::FontFace::page(0)->isUploadedTo(sdl));
    engine::Director::getInstance().reset();
    engine::Director::getInstance().setRenderer(nullptr);
}

// The popups that open in play find their pictures decoded already, so opening one never
// decodes in that frame.
// The popups of play are preloaded by what can bring them up: a run as it starts, a challenge run
// as its scene is made.
TEST_F(StartupTest, PicturesOfThePopupsOfPlayArePreloaded) {
    const struct {
        const std::vector<std::string>& list;
        std::vector<const char*> paths;
    } lists[] = {
        {runPictures(),
         {"continue/continue.png", "continue/continue_use_extra_life.png", "continue/continue_circle.png",
          "continue/continue_ring_1.png", "continue/continue_ring_2.png", "continue/con tinue_ball.png",
          "gameover/restart.png", "gameover/button_fb.png", "gameover/button_rate.png",
          "gameover/button_instagram.png", "gameover/settings.png", "gameover/button_new_ball1.png",
          "gameover/button_video_2_vithout_coins.png", "pause/button_main_menu.png", "pause/button_customize.png",
          "pause/button_leaderboards.png", "pause/button_resume.png", "stuck_ball_button.png"}},
        {runPictures(),
         {"missionballs/popup.png", "missionballs/popup_progress.png", "missionballs/done.png",
          "missionballs/button_equip.png", "secretballs_ui/notification.png"}},
        {challengeRunPictures(), {"Challenges/popup_2.png", "Challenges/popups/orange.png"}},
        {quitDialogPictures(), {"exit/popup.png", "exit/yes.png", "exit/no.png"}},
    };
    for (const auto& l : lists) {
        const std::set<std::string> listed(l.list.begin(), l.list.end());
        for (const char* path : l.paths) EXPECT_EQ(listed.count(path), 1u) << path;
    }
}

TEST_F(StartupTest, SecondStageLeavesSkeletonsTimersAndPicturesReady) {
    zq_time_test::LocalServer worldTime;
    worldTime.answerDate("Date", zq_time_test::kGoodDate);
    for (const char* key : ZQWorldTimeRequest::kUrlSettingKeys)
        engine::UserDefault::getInstance().setStringForKey(key, worldTime.url());
    launchThroughStage();
    auto space = SpaceDirector::getInstance();
    for (const SkeletonToPreload& s : startupSkeletons()) {
        auto data = space->get_spine_data_from_cache(s.name);
        ASSERT_NE(data, nullptr) << s.name;
        EXPECT_FALSE(data->isEmpty()) << s.name;
    }
    EXPECT_EQ(ZQTimers::getInstance()->getWorldTimers(),
              (std::vector<std::string>{"BallMissionTimerKey", "challenges_timer_key", "timer_gift_key"}));
    // The sync started: its answer sets the world clock and starts the world-synced timers.
    ASSERT_TRUE(framesUntilAnswered([] { return ZQWorldTime::getInstance()->time_available(); }));
    EXPECT_GE(ZQWorldTime::getInstance()->get_time(), zq_time_test::kGoodSeconds);
    for (const char* name : {"BallMissionTimerKey", "challenges_timer_key", "timer_gift_key"})
        EXPECT_TRUE(ZQTimers::timerExist(name)) << name;

    // The pictures decode off the main thread and are handed over in a later frame.
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    cache.waitForLoader();
    frame();
    for (const std::string& path : startupTextures()) {
        engine::Texture2D* texture = cache.getTextureForKey(path);
        ASSERT_NE(texture, nullptr) << path;
        EXPECT_GT(texture->getPixelsWide(), 0) << path;
    }
    // The customize screen's own pictures come as it opens, a run's as it starts, a popup's with
    // what can open it: not for the whole process.
    for (const auto* list :
         {&customizePictures(), &runPictures(), &challengeRunPictures(), &wheelPrizePictures()})
        for (const std::string& path : *list) EXPECT_EQ(cache.getTextureForKey(path), nullptr) << path;
}

// The games service is asked to sign in again only for a player who signed in before.
TEST_F(StartupTest, SignsInAgainOnlyWhenSignedInBefore) {
    struct Listener : platform::GamesServiceListener {
        void onConnectionStatusChanged(int status) override { heard.push_back(status); }
        std::vector<int> heard;
    };
    for (bool before : {false, true}) {
        SCOPED_TRACE(before ? "signed in before" : "never signed in");
        Listener listener;
        platform::GamesService::getInstance().setListener(&listener);
        Game::set_gplay_connected(before);
        launchThroughStage();
        frame();
        EXPECT_EQ(listener.heard, before ? std::vector<int>{platform::GamesService::kConnected} : std::vector<int>{});
        platform::GamesService::getInstance().removeListener(&listener);
        engine::Director::getInstance().reset();
        PreloadLog::instance().clear();
    }
}

// Vibration: on, then off at the first launch of an installation; later launches leave it.
TEST_F(StartupTest, FirstLaunchTurnsVibrationOnThenOff) {
    launchThroughStage();
    EXPECT_FALSE(Settings::getStateOn(SETTINGS_VIBRATION));
    EXPECT_TRUE(ZQUserDefault::getInstance()->getBoolForKey("settings_first_4", false)) << "the on step ran";
    EXPECT_TRUE(ZQUserDefault::getInstance()->getBoolForKey("vibration_disabled", false));

    Settings::setStateOn(SETTINGS_VIBRATION, true);  // the player's choice
    engine::Director::getInstance().reset();
    restart();
    PreloadLog::instance().clear();
    launchThroughStage();
    EXPECT_TRUE(Settings::getStateOn(SETTINGS_VIBRATION));
}

TEST_F(StartupTest, ALaterSessionKeepsTheStoredVibration) {
    // An installation that counted sessions before the vibration default existed.
    Game::addSession(3);
    Settings::set_first_state_as_enabled(SETTINGS_VIBRATION);
    launchThroughStage();
    EXPECT_TRUE(Settings::getStateOn(SETTINGS_VIBRATION));
    EXPECT_FALSE(ZQUserDefault::getInstance()->getBoolForKey("vibration_disabled", false));
}

}  // namespace
}  // namespace launch_test
