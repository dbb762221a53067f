#pragma once
// A local HTTP server standing in for the world-time servers, a host whose connection the test
// sets, a device clock the test moves, and frames of game time.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <cmath>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Director.h"
#include "engine/services/Device.h"
#include "engine/services/UserDefault.h"
#include "platform/HostActivity.h"
#include "zq/GameFixture.h"
#include "zq/ZQTimers.h"
#include "zq/ZQWorldTime.h"

namespace zq_time_test {

constexpr const char* kGoodDate = "Tue, 03 Jan 2023 08:09:10 GMT";
constexpr int kGoodSeconds = 1672733350;  // 2023-01-03 08:09:10 UTC
// Nothing listens on port 1 of the loopback: every request there fails at once.
constexpr const char* kNoServerUrl = "http://127.0.0.1:1/";
constexpr const char* kWorldTimers[] = {"BallMissionTimerKey", "challenges_timer_key", "timer_gift_key"};

// Answers every request on 127.0.0.1 with whatever the test set, and counts what came in.
class LocalServer {
public:
    using Answer = std::function<void(httplib::Response&)>;

    LocalServer() {
        const auto handler = [this](const httplib::Request& req, httplib::Response& res) {
            Answer answer;
            {
                std::lock_guard lock(mutex_);
                ++hits_;
                methods_.push_back(req.method);
                bodies_.push_back(req.body);
                answer = answer_;
            }
            answer(res);
        };
        server_.Get(".*", handler);
        server_.Post(".*", handler);
        server_.set_keep_alive_max_count(1);  // no idle connection holds up the stop
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() is only heard once the accept loop runs
        for (int i = 0; i < 5000 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalServer() {
        server_.stop();
        thread_.join();
    }

    std::string url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    void answer(Answer a) {
        std::lock_guard lock(mutex_);
        answer_ = std::move(a);
    }
    // A Date header line with this name and value, and a small body.
    void answerDate(const std::string& name, const std::string& value, int status = 200) {
        answer([=](httplib::Response& res) {
            res.status = status;
            res.set_header(name.c_str(), value);
            res.set_content("<html></html>", "text/html");
        });
    }
    int hits() const {
        std::lock_guard lock(mutex_);
        return hits_;
    }
    std::vector<std::string> methods() const {
        std::lock_guard lock(mutex_);
        return methods_;
    }
    std::vector<std::string> bodies() const {
        std::lock_guard lock(mutex_);
        return bodies_;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    Answer answer_ = [](httplib::Response& res) { res.set_content("no date here", "text/plain"); };
    int hits_ = 0;
    std::vector<std::string> methods_;
    std::vector<std::string> bodies_;
};

class TestHost : public platform::HostActivity {
public:
    bool online = true;
    bool checkForInternetConnection() override { return online; }
};

// A fresh store, clock and timers for every test; the two world-time addresses point at
// `first` and `second`.
class WorldTimeTest : public GameStoreTest {
protected:
    void SetUp() override {
        GameStoreTest::SetUp();
        freshProcess();
        platform::HostActivity::setCurrent(&host);
        ZQTimers::setDeviceClock([this] { return deviceNow; });
        engine::Device::setMessageBoxHandler(
            [this](const std::string& text, const std::string& title) { boxes.push_back(title + "|" + text); });
        setUrls(first.url(), second.url());
    }
    void TearDown() override {
        ZQWorldTime::destroyInstance();
        ZQTimers::destroyInstance();
        engine::Device::setMessageBoxHandler(nullptr);
        ZQTimers::setDeviceClock(nullptr);
        platform::HostActivity::setCurrent(nullptr);
        GameStoreTest::TearDown();
    }

    // What a new process starts with: no clock, no registered timers.
    static void freshProcess() {
        ZQWorldTime::destroyInstance();
        ZQTimers::destroyInstance();
    }
    static void registerWorldTimers() {
        for (const char* name : kWorldTimers) ZQTimers::getInstance()->set_timer_sync_world(name);
    }
    static void setUrls(const std::string& url0, const std::string& url1) {
        engine::UserDefault::getInstance().setStringForKey(ZQWorldTimeRequest::kUrlSettingKeys[0], url0);
        engine::UserDefault::getInstance().setStringForKey(ZQWorldTimeRequest::kUrlSettingKeys[1], url1);
    }
    static std::shared_ptr<ZQWorldTime> clock() { return ZQWorldTime::getInstance(); }

    // Game time passes in frames of 0.1 s.
    static void play(float seconds) {
        for (long i = std::lround(seconds * 10); i > 0; --i) engine::Director::getInstance().step(0.1f);
    }
    // Frames of no game time until `done` (answers are delivered in frames); bounded by 10 s.
    static bool waitFor(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            engine::Director::getInstance().step(0);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    static bool waitForSync() {
        return waitFor([] { return clock()->getDidSyncAfterBackground(); });
    }
    // Lets a moment of wall time pass with frames running, for checks that nothing arrives.
    static void settle(int frames = 50) {
        for (int i = 0; i < frames; ++i) {
            engine::Director::getInstance().step(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    LocalServer first, second;
    TestHost host;
    int deviceNow = 1'700'000'000;
    std::vector<std::string> boxes;
};

}  // namespace zq_time_test
