#pragma once
// Each test gets a fresh writable folder and settings store, an empty main-thread queue, a fresh
// director, and a configurable desktop host as the current host. Links and vibrations are
// recorded, never carried out; sounds play on the dummy audio driver.
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "app/ButtonHooks.h"
#include "app/NativeHelper.h"
#include "engine/core/Director.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/Device.h"
#include "engine/services/UserDefault.h"
#include "engine_services/TestSupport.h"
#include "engine_services/ToneMp3.h"
#include "platform/DesktopHost.h"

namespace bridge_test {

class BridgeTest : public ::testing::Test {
protected:
    BridgeTest() {
        engine::MainThreadQueue::instance().clear();
        engine::UserDefault::getInstance().reload();  // the store of this test's folder
        engine::Director::getInstance().reset();
        installButtonHooks();  // as launch does
        platform::HostActivity::setCurrent(&host);
        engine::Device::setSpawner([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
        engine::Device::setVibrateHandler([this](float seconds) { vibrations.push_back(seconds); });
    }
    ~BridgeTest() override {
        if (audioStarted_) engine::AudioEngine::getInstance().end();
        engine::MainThreadQueue::instance().clear();
        engine::Director::getInstance().reset();
        // Receivers of a test may point at its own locals.
        NativeHelper::setShareCallback(nullptr);
        NativeHelper::setHeyzapCallback(nullptr);
        platform::HostActivity::setCurrent(nullptr);
        engine::Device::setSpawner(nullptr);
        engine::Device::setVibrateHandler(nullptr);
        engine::UserDefault::getInstance().clearAll();
    }

    static void drain() { engine::MainThreadQueue::instance().drain(); }
    // One frame: host time passes, then the host's answers arrive.
    void frame(double dt) {
        host.update(dt);
        drain();
    }
    // A restart of the process: the store is read back from disk.
    static void restart() { engine::UserDefault::getInstance().reload(); }

    // Opens the dummy audio device with "MP3/<name>.mp3" present for each name.
    void startAudio(const std::vector<std::string>& sounds) {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        for (const auto& name : sounds)
            testing_support::writeFile(folders.resource("MP3/" + name + ".mp3"),
                                       std::string(reinterpret_cast<const char*>(testing_support::kToneMp3),
                                                   sizeof testing_support::kToneMp3));
        ASSERT_TRUE(engine::AudioEngine::getInstance().init());
        audioStarted_ = true;
    }
    static int playingEffects() { return Mix_Playing(-1); }
    static int pausedEffects() { return Mix_Paused(-1); }

    testing_support::ServiceFolders folders;  // first: the store above reads from it
    platform::DesktopHost host;
    std::vector<std::string> opened;  // addresses handed to the browser
    std::vector<float> vibrations;

private:
    bool audioStarted_ = false;
};

}  // namespace bridge_test
