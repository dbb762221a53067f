#pragma once
// Counts asset look-ups that found nothing (textures, sounds, fonts, skeletons, files),
// so a run can list what the asset pack lacks.
#include <map>
#include <mutex>
#include <string>

namespace engine {

class AssetMisses {
public:
    static AssetMisses& instance();
    void record(const std::string& kind, const std::string& path);
    std::map<std::string, int> snapshot() const;  // "kind: path" -> count
    void clear();

private:
    mutable std::mutex mutex_;
    std::map<std::string, int> misses_;
};

}  // namespace engine
