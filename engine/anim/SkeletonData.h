#pragma once
// A skeleton as its descriptor file gives it: a bounding box, skins (one picture each), bones
// (named points, each with an optional picture) and animations of keyed channels.
//
// Coordinates are in points with y up, relative to the skeleton's root; the scale given at load
// multiplies every coordinate and size. Data is immutable once loaded and shared by every node
// that shows it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Keyframes.h"
#include "engine/core/Types.h"

namespace engine {

// The keyed channels of the root or of one bone within an animation.
struct PartTimeline {
    Keyframes<2> offset;    // points, added to the part's rest position
    Keyframes<2> scale;     // x, y factors
    Keyframes<1> rotation;  // degrees, clockwise
    Keyframes<1> opacity;   // 0 to 255
    Keyframes<3> color;     // r, g, b, 0 to 255
};

struct AnimationData {
    static constexpr int ROOT = -1;
    std::string name;
    float duration = 0;  // seconds
    // Timelines by part: ROOT or a bone index.
    std::vector<std::pair<int, PartTimeline>> parts;
};

struct BoneData {
    std::string name;
    Vec2 position;      // rest position, relative to the root
    std::string image;  // picture drawn at the bone; may be empty
};

class SkeletonData {
public:
    static constexpr const char* DEFAULT_SKIN = "default";

    // Parses descriptor text at a scale (one that is not above 0 counts as 1). nullptr, with a reason
    // in *error, when the text is not a descriptor.
    static std::shared_ptr<const SkeletonData> parse(const std::string& json, float scale,
                                                     const std::string& path, std::string* error);
    // Loads a descriptor through the file search paths. A missing or unreadable descriptor gives an
    // empty skeleton, after a warning and an asset-miss record. Never null.
    static std::shared_ptr<const SkeletonData> loadFile(const std::string& path, float scale = 1.0f);
    // A skeleton with nothing in it: no size, no skins, no bones, no animations.
    static std::shared_ptr<const SkeletonData> makeEmpty(const std::string& path);

    // The descriptor's path for a skeleton in a folder: folder + name + ".anim.json".
    static std::string descriptorPath(const std::string& folder, const std::string& name);

    const std::string& path() const { return path_; }
    bool isEmpty() const { return empty_; }
    // The scale it was loaded at (pictures are drawn at this scale).
    float scale() const { return scale_; }
    const Size& size() const { return size_; }
    const std::map<std::string, std::string>& skins() const { return skins_; }
    const std::vector<BoneData>& bones() const { return bones_; }
    const std::map<std::string, AnimationData>& animations() const { return animations_; }

    const AnimationData* findAnimation(const std::string& name) const;
    // The picture of a skin, or nullptr when the skeleton has no such skin.
    const std::string* findSkin(const std::string& name) const;
    // The bone's index, or -1.
    int findBone(const std::string& name) const;

private:
    std::string path_;
    bool empty_ = true;
    float scale_ = 1;
    Size size_;
    std::map<std::string, std::string> skins_;
    std::vector<BoneData> bones_;
    std::map<std::string, AnimationData> animations_;

    friend class SkeletonDescriptorReader;
};

}  // namespace engine
