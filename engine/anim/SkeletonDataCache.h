#pragma once
// Skeleton data loaded once per descriptor path and scale, kept for the life of the process.
// A descriptor that is missing or unreadable is cached as an empty skeleton, so it warns once.
// Main thread only.
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/anim/SkeletonData.h"

namespace engine {

class SkeletonDataCache {
public:
    static SkeletonDataCache& getInstance();

    // The cached data of the descriptor, loading it on first use. Never null.
    std::shared_ptr<const SkeletonData> get(const std::string& path, float scale = 1.0f);
    // The cached data, or null when that descriptor was never loaded at that scale.
    std::shared_ptr<const SkeletonData> find(const std::string& path, float scale = 1.0f) const;
    size_t size() const { return cache_.size(); }
    // Forgets everything (tests). Nodes keep the data they show.
    void clear() { cache_.clear(); }

private:
    SkeletonDataCache() = default;
    std::map<std::pair<std::string, float>, std::shared_ptr<const SkeletonData>> cache_;
};

}  // namespace engine
