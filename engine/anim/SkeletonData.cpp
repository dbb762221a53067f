/*
 * Loads skeleton data and looks things up in it. loadFile resolves the path, hands the text to
 * parse and falls back to an empty skeleton, while the lookups return pointers or indices into the
 * loaded containers.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>

#include "engine/core/AssetMisses.h"
#include "engine/core/Log.h"
#include "engine/services/FileUtils.h"

namespace engine {

std::string SkeletonData::descriptorPath(const std::string& folder, const std::string& name) {
    return folder + name + ".anim.json";
}

std::shared_ptr<const SkeletonData> SkeletonData::makeEmpty(const std::string& path) {
    auto data = std::make_shared<SkeletonData>();
    data->path_ = path;
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::loadFile(const std::string& path, float scale) {
    FileUtils& files = FileUtils::getInstance();
    const std::string full = files.fullPathForFilename(path);
    // Stays as it is when the path does not resolve; otherwise parse overwrites it with its own
    // reason.
    std::string why = "not found";
    if (!full.empty()) {
        if (auto data = parse(files.getStringFromFile(full), scale, path, &why)) return data;
    }
    ENGINE_LOG_WARN("skeleton %s: %s; showing an empty skeleton", path.c_str(), why.c_str());
    AssetMisses::instance().record("skeleton", path);
    return makeEmpty(path);
}

// The pointer leads into this object, so it is good only while the caller keeps the data alive.
const AnimationData* SkeletonData::findAnimation(const std::string& name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : &it->second;
}

const std::string* SkeletonData::findSkin(const std::string& name) const {
    auto it = skins_.find(name);
    return it == skins_.end() ? nullptr : &it->second;
}

// The index follows descriptor order and is the one that timelines, poses and bone sprites use.
int SkeletonData::findBone(const std::string& name) const {
    auto it = std::find_if(bones_.begin(), bones_.end(), [&](const BoneData& b) { return b.name == name; });
    return it == bones_.end() ? -1 : static_cast<int>(it - bones_.begin());
}

}  // namespace engine
