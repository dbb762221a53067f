#pragma once
// A launch of the game on the generated assets: a fresh writable folder and settings store, a
// fresh director of the window's size, a configurable desktop host, and world-time requests that
// go to a closed port on the loopback (they fail at once and are retried; nothing leaves the
// machine). frame() is one frame of the desktop: host time passes, then the director steps.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <string>
#include <thread>

#include "app/GameApplication.h"
#include "app/PreloadLog.h"
#include "app/PreloadScreen.h"
#include "engine/core/Director.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/render/TextureCache.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"
#include "platform/DesktopHost.h"
#include "zq/GameFixture.h"
#include "zq/ZQTimers.h"
#include "zq/ZQWorldTime.h"
#include "zq/ZQWorldTimeRequest.h"

namespace launch_test {

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kClosedPort = "http://127.0.0.1:1/";

class LaunchTest : public GameStoreTest {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        GameStoreTest::SetUp();
        auto& files = engine::FileUtils::getInstance();
        previousRoot_ = files.getResourceRoot();
        files.setResourceRoot(CORVATTA_ASSET_DIR);
        files.setSearchPaths({"HD"});  // as launch sets it for this window
        engine::Director::getInstance().setVisibleSize({540, 960});
        engine::Director::getInstance().setFrameSizeInPixels({540, 960});
        engine::MainThreadQueue::instance().clear();
        platform::HostActivity::setCurrent(&host);
        host.config().consentReadyAfter = 0.5;
        for (const char* key : ZQWorldTimeRequest::kUrlSettingKeys)
            engine::UserDefault::getInstance().setStringForKey(key, kClosedPort);
        PreloadLog::instance().clear();
    }
    void TearDown() override {
        engine::TextureCache::getInstance().waitForLoader();
        engine::Director::getInstance().reset();
        ZQWorldTime::destroyInstance();
        ZQTimers::destroyInstance();
        engine::AudioEngine::getInstance().end();
        platform::HostActivity::setCurrent(nullptr);
        engine::FileUtils::getInstance().setResourceRoot(previousRoot_);
        GameStoreTest::TearDown();
    }

    // A new process's application object, launched.
    GameApplication* launch() {
        GameApplication* app = createGameApplication();
        EXPECT_TRUE(app->applicationDidFinishLaunching());
        return app;
    }
    void frame(float dt = kFrame) {
        host.update(dt);
        engine::Director::getInstance().step(dt);
    }
    void frames(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) frame();
    }
    // Frames until `done` holds, for at most `limit` seconds of game time.
    template <class Done>
    bool framesUntil(Done done, float limit = 5.0f) {
        for (float t = 0; t < limit; t += kFrame) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    // Frames, a millisecond apart, until an answer from another thread makes `done` hold; at most
    // five seconds.
    template <class Done>
    bool framesUntilAnswered(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // The second stage has pushed the loading scene.
    bool stageDone() const {
        const auto& lines = PreloadLog::instance().lines();
        return !lines.empty() && lines.back() == "loading scene";
    }
    // Launches and runs frames until the second stage is done.
    GameApplication* launchThroughStage() {
        GameApplication* app = launch();
        EXPECT_TRUE(framesUntil([this] { return stageDone(); }));
        return app;
    }
    static engine::Scene* running() { return engine::Director::getInstance().getRunningScene(); }
    static bool splashRunning() {
        engine::Scene* scene = running();
        if (!scene) return false;
        for (engine::Node* child : scene->getChildren())
            if (dynamic_cast<PreloadScreen*>(child)) return true;
        return false;
    }
    size_t hostCalls(const char* method) const { return host.callLog().count(method); }

    platform::DesktopHost host;
    std::string previousRoot_;
};

}  // namespace launch_test
