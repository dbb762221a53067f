/*
 * Keeps one process-wide tally, built on first use; recording, copying and clearing share a mutex,
 * and snapshot() returns a copy that needs no lock.
 */
#include "engine/core/AssetMisses.h"

namespace engine {

AssetMisses& AssetMisses::instance() {
    static AssetMisses misses;
    return misses;
}

void AssetMisses::record(const std::string& kind, const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    ++misses_[kind + ": " + path];
}

std::map<std::string, int> AssetMisses::snapshot() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return misses_;
}

void AssetMisses::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    misses_.clear();
}

}  // namespace engine
