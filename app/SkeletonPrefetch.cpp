/*
 * Reads each descriptor on the calling thread, parses it in a task of its own and keeps the future
 * by name until preload hands the result to SpaceDirector. Calling start first is optional for
 * correctness, as SpaceDirector loads whatever was not prefetched.
 */
#include "app/SkeletonPrefetch.h"

#include "app/SpaceDirector.h"
#include "engine/services/FileUtils.h"

void SkeletonPrefetch::start(const std::vector<SkeletonToPreload>& skeletons) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    for (const SkeletonToPreload& s : skeletons) {
        const std::string path = engine::SkeletonData::descriptorPath(s.folder, s.name);
        const std::string full = files.fullPathForFilename(path);
        if (full.empty() || parses_.count(s.name)) continue;
        // The file is read while the capture is built, and the task owns its copies of text and
        // path.
        parses_[s.name] = std::async(std::launch::async, [path, text = files.getStringFromFile(full)] {
            return engine::SkeletonData::parse(text, 1.0f, path, nullptr);
        });
    }
}

void SkeletonPrefetch::preload(const SkeletonToPreload& skeleton) {
    auto space = SpaceDirector::getInstance();
    auto it = parses_.find(skeleton.name);
    if (it != parses_.end()) {
        // get() waits for the task and can be called only once, hence the erase.
        space->preload_spine_data(skeleton.name, it->second.get());
        parses_.erase(it);
    }
    // Files nothing new once the name is cached; loads (and warns about) anything else.
    space->preload_spine_json_data(skeleton.folder, skeleton.name, true, true);
}
