#pragma once
// Each test gets a fresh writable folder and settings store, the generated pictures and fonts, a
// 540 x 960 director at the game's content scale, a configurable desktop host, and a game route
// that makes a marked scene. Addresses handed to the browser are recorded, never opened. The
// language is English unless a test sets LANG.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/Game.h"
#include "consent/ConsentRoutes.h"
#include "consent/PrivacyServiceConfig.h"
#include "engine/core/Director.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Scene.h"
#include "engine/render/Label.h"
#include "engine/render/TextureCache.h"
#include "engine/render/ui/Button.h"
#include "engine/services/Device.h"
#include "engine/services/FileUtils.h"
#include "engine/services/HttpClient.h"
#include "engine/services/UserDefault.h"
#include "engine_services/TestSupport.h"
#include "platform/DesktopHost.h"

namespace consent_test {

constexpr const char* kGameSceneName = "game scene";

// The desktop host, with a hook that runs once the app's data has been cleared.
class TestHost : public platform::DesktopHost {
public:
    std::function<void()> afterClean;
    void cleanAppData() override {
        DesktopHost::cleanAppData();
        if (afterClean) afterClean();
    }
};

class ConsentTest : public ::testing::Test {
protected:
    ConsentTest() {
        auto& files = engine::FileUtils::getInstance();
        previousRoot_ = files.getResourceRoot();
        files.setWritablePath(dir_ / "data");
        files.setResourceRoot(CORVATTA_ASSET_DIR);
        files.setSearchPaths({"HD"});
        engine::MainThreadQueue::instance().clear();
        engine::UserDefault::getInstance().reload();
        director().reset();
        director().setVisibleSize(kScreen);
        director().setContentScaleFactor(kContentScale);
        platform::HostActivity::setCurrent(&host);
        engine::Device::setSpawner([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
        consent::resetPrivacyServiceConfig();
        consent::setGameRoute({[this] {
                                   auto* scene = engine::Scene::create();
                                   scene->setName(kGameSceneName);
                                   ++gameScenesMade;
                                   return scene;
                               },
                               [this](engine::Scene*) { ++gameScenesShown; }});
    }
    ~ConsentTest() override {
        director().reset();
        engine::HttpClient::shutdown();
        engine::MainThreadQueue::instance().clear();
        engine::TextureCache::getInstance().removeAllTextures();
        platform::HostActivity::setCurrent(nullptr);
        engine::Device::setSpawner(nullptr);
        consent::resetPrivacyServiceConfig();
        engine::UserDefault::getInstance().clearAll();
        auto& files = engine::FileUtils::getInstance();
        files.setSearchPaths({});
        files.setResourceRoot(previousRoot_);
    }

    static engine::Director& director() { return engine::Director::getInstance(); }
    static engine::UserDefault& settings() { return engine::UserDefault::getInstance(); }

    // Frames of 1/60 s.
    static void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) director().step(1.0f / 60.0f);
    }
    // Runs frames until `done`, for at most ten seconds of wall time.
    static bool runUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // A finger put down and lifted at a point of the screen.
    static void tapAt(const engine::Vec2& point) {
        auto& events = director().getEventDispatcher();
        events.handleTouchBegan(1, point);
        events.handleTouchEnded(1, point);
    }
    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Size s = node->getContentSize();
        return node->convertToWorldSpace({s.width / 2, s.height / 2});
    }
    static void tap(const engine::Node* node) { tapAt(centreOf(node)); }

    // The first shown button or label under `root` (depth first, in child order) with that text.
    static engine::ui::Button* findButton(engine::Node* root, const std::string& title) {
        return findNode<engine::ui::Button>(root, [&](engine::ui::Button* b) { return b->getTitleText() == title; });
    }
    static engine::Label* findLabel(engine::Node* root, const std::string& text) {
        return findNode<engine::Label>(root, [&](engine::Label* l) { return l->getString() == text; });
    }
    template <class T, class Pred>
    static T* findNode(engine::Node* root, Pred&& pred) {
        if (!root || !root->isVisible()) return nullptr;
        if (auto* node = dynamic_cast<T*>(root); node && pred(node)) return node;
        for (engine::Node* child : root->getChildren())
            if (T* found = findNode<T>(child, pred)) return found;
        return nullptr;
    }
    template <class T>
    static std::vector<T*> allNodes(engine::Node* root) {
        std::vector<T*> found;
        if (!root) return found;
        if (auto* node = dynamic_cast<T*>(root)) found.push_back(node);
        for (engine::Node* child : root->getChildren()) {
            auto more = allNodes<T>(child);
            found.insert(found.end(), more.begin(), more.end());
        }
        return found;
    }

    static bool gameIsRunning() {
        const engine::Scene* running = director().getRunningScene();
        return running && running->getName() == kGameSceneName;
    }
    size_t hostCalls(const char* method) const { return host.callLog().count(method); }

    static constexpr engine::Size kScreen{540, 960};
    // As the game draws a phone of this width: the HD pictures at 768 pixels per 0.8 screen width.
    static constexpr float kContentScale = 768.0f / (0.8f * 540.0f);

    testing_support::TempDir dir_;  // first: the store above reads from it
    testing_support::ScopedEnv lcAll_{"LC_ALL", nullptr};
    testing_support::ScopedEnv lcMessages_{"LC_MESSAGES", nullptr};
    testing_support::ScopedEnv lang_{"LANG", "en_GB.UTF-8"};
    TestHost host;
    std::vector<std::string> opened;  // addresses handed to the browser
    int gameScenesMade = 0;
    int gameScenesShown = 0;

private:
    std::string previousRoot_;
};

}  // namespace consent_test
