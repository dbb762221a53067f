#pragma once
// Helpers shared by the service tests: a temporary folder, environment overrides, and a bounded
// frame loop that drains the main-thread queue.
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "engine/services/FileUtils.h"

namespace testing_support {

class TempDir {
public:
    TempDir() {
        char pattern[] = "/tmp/corvatta-services-XXXXXX";
        path_ = mkdtemp(pattern) ? pattern : "";
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// A temporary writable folder ("data/") and resource root ("res/") set on FileUtils.
class ServiceFolders {
public:
    ServiceFolders() {
        auto& fu = engine::FileUtils::getInstance();
        fu.setWritablePath(dir_ / "data");
        fu.setResourceRoot(dir_ / "res");
        fu.setSearchPaths({});
    }
    std::string writable() const { return dir_ / "data/"; }
    std::string resource(const std::string& name) const { return dir_ / ("res/" + name); }
    const TempDir& dir() const { return dir_; }

private:
    TempDir dir_;
};

inline void writeFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_.c_str(), old_->c_str(), 1);
        else unsetenv(name_.c_str());
    }

private:
    std::string name_;
    std::optional<std::string> old_;
};

// Runs frames (drains of the main-thread queue) until `done` or the limit.
inline bool runFramesUntil(const std::function<bool()>& done,
                           std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        engine::MainThreadQueue::instance().drain();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace testing_support
