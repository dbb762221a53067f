#include "app/GameApplication.h"

#include <memory>

#include "app/AdManager.h"
#include "app/ButtonHooks.h"
#include "app/Game.h"
#include "app/GameRoute.h"
#include "app/GameSceneHooks.h"
#include "app/LoadingScene.h"
#include "app/NativeHelper.h"
#include "app/PlatformManager.h"
#include "app/PreloadScreen.h"
#include "app/Settings.h"
#include "app/SoundDirector.h"
#include "app/SpaceDirector.h"
#include "app/StartupLists.h"
#include "app/StartupSteps.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/FontFace.h"
#include "engine/render/TextureCache.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/FileUtils.h"
#include "gameplay/physics/GB2ShapeCache.h"
#include "platform/GamesService.h"
#include "rewards/BallMissions.h"
#include "rewards/FortuneWheelManager.h"
#include "shop/Shop.h"
#include "shop/ShopManager.h"
#include "zq/ZQHTTPRequestHelper.h"
#include "zq/ZQTimers.h"
#include "zq/ZQUserDefault.h"
#include "zq/ZQWorldTime.h"

namespace {

// Enciphered: set once the first-session vibration default has been applied.
constexpr const char* kVibrationDisabledKey = "vibration_disabled";
constexpr const char* kWorldSyncedTimers[] = {"BallMissionTimerKey", "challenges_timer_key", "timer_gift_key"};

std::unique_ptr<GameApplication>& theApplication() {
    static std::unique_ptr<GameApplication> app;
    return app;
}

// The running game layer, when a game scene runs.
GameSceneHooks* runningGameLayer() {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    return scene ? dynamic_cast<GameSceneHooks*>(scene->getChildByTag(GAME_SCENE_TAG)) : nullptr;
}

}  // namespace

GameApplication* createGameApplication() {
    theApplication() = std::make_unique<GameApplication>();  // made (and current) before the old one goes
    ENGINE_LOG_DEBUG("main: the game is loaded");
    return theApplication().get();
}

void endGameLaunch() {
    ShopManager::destroyInstance();
    BallMissions::destroyInstance();
    FortuneWheelManager::destroyInstance();
    ZQTimers::destroyInstance();
    ZQWorldTime::destroyInstance();
    ZQHTTPRequestHelper::destroyInstance();
    AdManager::destroyInstance();
    NativeHelper::forgetReceivers();
    SpaceDirector::destroyInstance();
    Game::destroyInstance();
}

bool GameApplication::applicationDidFinishLaunching() {
    // The host made the window, and with it the surface, before calling this: the visible size
    // is the window's size in points, with no design resolution of its own.
    engine::Director& director = engine::Director::getInstance();
    director.setAnimationInterval(1.0 / 60.0);
    // What writes of a killed process left behind in the writable folder.
    engine::removeStaleTempFiles(engine::FileUtils::getInstance().getWritablePath());
    auto space = SpaceDirector::getInstance();
    engine::FileUtils::getInstance().setSearchPaths(space->getResourceSearchPaths());
    director.setContentScaleFactor(space->getContentScaleFactor());
    engine::SkeletonAnimation::setPicturePixelsPerUnit(space->getSkeletonPicturePixelsPerUnit());
    PlatformManager::push_cancelAll();
    installGameRoute();
    installButtonHooks();
    skeletons_.start(startupSkeletons());  // parsed while the splash shows

    engine::Scene* scene = engine::Scene::create();
    if (PreloadScreen* splash = PreloadScreen::create()) scene->addChild(splash);
    director.runWithScene(scene);
    // The first game scene's pictures decode while the splash shows, on the loader thread and in
    // the idle main thread, and go to the renderer a few a frame as they come.
    for (const std::string& path : firstScenePictures()) {
        engine::TextureCache::getInstance().preload(
            path, [this, alive = std::weak_ptr<void>(alive_)](engine::Texture2D* texture) {
                if (!alive.expired()) uploads_.add(texture);
            });
        decodes_.add(path);
    }
    // The call dies with this object: a replaced application object starts nothing.
    scene->runAction(engine::Sequence::create(
        engine::DelayTime::create(kSecondStageDelay),
        engine::CallFunc::create([this, alive = std::weak_ptr<void>(alive_)] {
            if (!alive.expired()) second_stage();
        })));
    return true;
}

void GameApplication::second_stage() {
    StartupSteps& steps = secondStage_;
    steps.cancel();
    // What the first game scene reads besides its pictures, so that building it reads no file: the
    // shop (its file is written on a first launch) with the selected ball's picture, the shape
    // file and the font files.
    steps.add("shop", [this] {
        const SHOP_ITEM ball = ShopManager::getInstance()->get_item_selected(SHOP_ITEMS_CATEGORY_BALLS);
        engine::TextureCache::getInstance().preload(Shop::getItemImgPath(ball));
        decodes_.add(Shop::getItemImgPath(ball));
    });
    steps.add("shapes", [] { GB2ShapeCache::sharedGB2ShapeCache()->preload(kGameShapeFile); });
    for (const std::string& font : firstSceneFonts()) {  // the first also makes the glyph atlas
        steps.addAlone("font " + font, [this, &font] {
            if (engine::FontFace::preload(font)) uploads_.add(engine::FontFace::page(0));
        });
    }
    for (const SkeletonToPreload& s : startupSkeletons())
        steps.add(std::string("skeleton ") + s.folder + s.name, [this, s] { skeletons_.preload(s); });
    steps.add("ads", [] { AdManager::getInstance(); });
    steps.add("games service", [] { platform::GamesService::getInstance().initialise(); });
    steps.add("fetch ads", [] {
        AdManager::getInstance()->fetch_VideoAd(WATCH_VIDEO_TYPE_GAMEOVER_COINS);
        AdManager::getInstance()->fetch_InterstitialAd();
    });
    steps.add("sign in", [] {
        if (Game::is_gplay_connected()) platform::GamesService::getInstance().signIn(true);
    });
    for (const char* name : kWorldSyncedTimers)
        steps.add(std::string("timer ") + name, [name] { ZQTimers::getInstance()->set_timer_sync_world(name); });
    steps.add("world time", [] { ZQWorldTime::getInstance()->init(); });

    steps.add("sounds", [] { SoundDirector::preload_sounds(); });
    for (const std::string& name : startupSounds())
        steps.add("sound " + name, [&name] { SoundDirector::getInstance()->preloadSoundByPath(name); });
    for (const std::string& path : startupTextures())
        steps.add("texture " + path, [&path] { engine::TextureCache::getInstance().preload(path); });

    steps.add("vibration", [] {
        Settings::set_first_state_as_enabled(SETTINGS_VIBRATION);
        // Devices without fine haptics start with vibration off, once per installation.
        if (Game::getSession() != 0 || PlatformManager::haptic_available()) return;
        auto store = ZQUserDefault::getInstance();
        if (store->getBoolForKey(kVibrationDisabledKey, false)) return;
        store->setBoolForKey(kVibrationDisabledKey, true);
        Settings::setStateOn(SETTINGS_VIBRATION, false);
    });
    // In the splash's place: it shows the same picture, and nothing comes back to the splash.
    steps.add("loading scene", [] {
        if (LoadingScene* loading = LoadingScene::createScene()) engine::Director::getInstance().replaceScene(loading);
    });
    steps.start();
}

void GameApplication::applicationDidEnterBackground() {
    engine::Director::getInstance().pause();
    pause_game();
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director::getInstance().resume();
    PlatformManager::push_cancelAll();
    // The world clock's tick stood still with the director: it catches up on the time away.
    ZQWorldTime::getInstance()->application_become_active();
}

void GameApplication::pause_game() {
    if (GameSceneHooks* game = runningGameLayer()) game->pause_game_on_system_requare();
}
