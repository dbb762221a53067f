#include "desktop/Lifecycle.h"

#include "app/GameApplication.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/FrameHooks.h"
#include "engine/render/TextureCache.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/HttpClient.h"
#include "engine/services/UserDefault.h"
#include "platform/GamesService.h"
#include "shop/ShopManager.h"

namespace desktop {

bool Lifecycle::launchApplication() {
    engine::Application* app = engine::Application::getInstance();
    if (!app) return false;
    app->applicationDidFinishLaunching();
    return true;
}

void Lifecycle::enterBackground() {
    if (background_) return;
    background_ = true;
    if (engine::Application* app = engine::Application::getInstance()) app->applicationDidEnterBackground();
    else engine::Director::getInstance().pause();
}

void Lifecycle::enterForeground() {
    if (!background_) return;
    background_ = false;
    if (engine::Application* app = engine::Application::getInstance()) app->applicationWillEnterForeground();
    else engine::Director::getInstance().resume();
}

bool Lifecycle::shutdown() {
    engine::runEndOfFrameHooks();
    // The scenes end first: what they credit as they go (pickups in flight, a wheel spin under
    // way) is in the stores before these are written.
    engine::Director::getInstance().reset();
    const bool settingsSaved = engine::UserDefault::getInstance().flush();
    const bool shopSaved = ShopManager::flush();
    const bool scoresSaved = platform::GamesService::getInstance().flush();
    endGameLaunch();  // a later run in this process starts as a fresh one, on its own data folder
    // A later run decodes its pictures afresh, as a launch does: one that found an earlier run's
    // pictures cached would show them frames sooner than a player's launch ever does.
    engine::TextureCache::getInstance().shutdown();
    engine::TextureCache::getInstance().removeAllTextures();
    // The sound device's and the transfers' threads end with the run: a process forked later
    // does not inherit a lock one of them held.
    engine::AudioEngine::getInstance().end();
    engine::HttpClient::shutdown();
    return settingsSaved && shopSaved && scoresSaved;
}

}  // namespace desktop
