#pragma once
// A fresh writable folder, an empty main-thread queue, no host or receivers, and no browser for
// each test, plus a recorder of the host's native answers.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/services/Device.h"
#include "engine/services/UserDefault.h"
#include "engine_services/TestSupport.h"
#include "platform/HostActivity.h"

namespace platform_test {

class PlatformTest : public ::testing::Test {
protected:
    PlatformTest() {
        engine::MainThreadQueue::instance().clear();
        engine::UserDefault::getInstance().reload();  // settings of this test's folder
        // Links are recorded, never opened in a browser.
        engine::Device::setSpawner([this](const std::vector<std::string>& argv) {
            opened_.push_back(argv.back());
            return true;
        });
    }
    ~PlatformTest() override {
        engine::MainThreadQueue::instance().clear();
        platform::setNativeCallbacks({});
        platform::HostActivity::setCurrent(nullptr);
        engine::Device::setSpawner(nullptr);
    }

    static void drain() { engine::MainThreadQueue::instance().drain(); }
    std::string writable(const std::string& name = {}) const { return folders_.writable() + name; }

    testing_support::ServiceFolders folders_;
    std::vector<std::string> opened_;  // addresses handed to the browser
};

// What `print` writes to a stream.
inline std::string printed(const std::function<void(FILE*)>& print) {
    char* text = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&text, &size);
    print(out);
    std::fclose(out);
    std::string result(text, size);
    std::free(text);
    return result;
}

// Records every native answer the game would receive.
struct NativeRecorder {
    std::vector<bool> shares;
    std::vector<std::pair<std::string, int>> videos;
    std::vector<std::string> names;
    std::vector<std::pair<std::string, std::string>> names2;

    NativeRecorder() {
        platform::setNativeCallbacks({
            [this](bool finished) { shares.push_back(finished); },
            [this](const std::string& name, int code) { videos.emplace_back(name, code); },
            [this](const std::string& value) { names.push_back(value); },
            [this](const std::string& a, const std::string& b) { names2.emplace_back(a, b); },
        });
    }
    ~NativeRecorder() { platform::setNativeCallbacks({}); }

    std::vector<int> videoCodes() const {
        std::vector<int> codes;
        for (const auto& v : videos) codes.push_back(v.second);
        return codes;
    }
};

}  // namespace platform_test
