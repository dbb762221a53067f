/*
 * Prepares a data folder's settings before a launch and serves the current time over local HTTP.
 * WorldClock binds its port in the constructor and answers on its own thread; the map from
 * settings() can be passed to storeSettings(), and the clock must outlive the run that asks it.
 */
#include "tools/shot-planner/WorldClock.h"

#include <httplib.h>

#include <ctime>
#include <filesystem>
#include <thread>

#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"

namespace shot_watch {

bool storeSettings(const std::string& dataDir, const std::map<std::string, std::string>& settings) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    engine::FileUtils::getInstance().setWritablePath(dataDir);
    engine::UserDefault& store = engine::UserDefault::getInstance();
    // The store is one shared instance, so it has to reread after the folder changes, or it would
    // still hold the previous folder's entries.
    store.reload();
    for (const auto& [key, value] : settings) store.setStringForKey(key, value);
    return store.flush();
}

struct WorldClock::Server {
    httplib::Server http;
    int port = -1;
    std::thread thread;
};

WorldClock::WorldClock() : server_(std::make_unique<Server>()) {
    server_->http.Post(".*", [](const httplib::Request&, httplib::Response& res) {
        char date[64];
        const std::time_t now = std::time(nullptr);
        std::tm utc{};
        ::gmtime_r(&now, &utc);
        std::strftime(date, sizeof date, "%a, %d %b %Y %H:%M:%S GMT", &utc);
        res.set_header("Date", date);
    });
    server_->port = server_->http.bind_to_any_port("127.0.0.1");
    if (server_->port > 0) server_->thread = std::thread([this] { server_->http.listen_after_bind(); });
}

WorldClock::~WorldClock() {
    // Stop comes before join, because the thread stays inside listen_after_bind until the server
    // is stopped.
    server_->http.stop();
    if (server_->thread.joinable()) server_->thread.join();
}

std::map<std::string, std::string> WorldClock::settings() const {
    if (server_->port <= 0) return {};
    return {{"world_time_url_0", "http://127.0.0.1:" + std::to_string(server_->port) + "/"}};
}

}  // namespace shot_watch
