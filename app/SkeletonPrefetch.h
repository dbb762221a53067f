#pragma once
// Parses skeleton descriptors on worker threads ahead of need, so that a large skeleton never
// stalls a frame: the main thread reads each file, and files the parsed data in the skeleton
// cache when the skeleton is preloaded.
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/StartupLists.h"
#include "engine/anim/SkeletonData.h"

class SkeletonPrefetch {
public:
    // Starts a parse for each skeleton whose descriptor exists (main thread: it reads the files).
    void start(const std::vector<SkeletonToPreload>& skeletons);
    // Preloads the skeleton into the skeleton cache: its parsed data (waiting for a parse still
    // running), or the cache's own load for one that was not prefetched or did not parse, which
    // warns as usual. Main thread.
    void preload(const SkeletonToPreload& skeleton);

private:
    std::map<std::string, std::future<std::shared_ptr<const engine::SkeletonData>>> parses_;  // by name
};
