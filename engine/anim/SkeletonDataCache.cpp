/*
 * Keeps one shared skeleton per path and scale, loading it on the first request.
 */
#include "engine/anim/SkeletonDataCache.h"

namespace engine {

SkeletonDataCache& SkeletonDataCache::getInstance() {
    static SkeletonDataCache cache;
    return cache;
}

std::shared_ptr<const SkeletonData> SkeletonDataCache::get(const std::string& path, float scale) {
    // A new key starts as a null slot, which the load fills; loadFile never returns null, so each
    // key loads once.
    auto& slot = cache_[{path, scale}];
    if (!slot) slot = SkeletonData::loadFile(path, scale);
    return slot;
}

std::shared_ptr<const SkeletonData> SkeletonDataCache::find(const std::string& path, float scale) const {
    auto it = cache_.find({path, scale});
    return it == cache_.end() ? nullptr : it->second;
}

}  // namespace engine
