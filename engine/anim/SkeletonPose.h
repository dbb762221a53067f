#pragma once
// The pose of a skeleton at one moment: the root's and each bone's channels after the playing
// animations are applied over the rest pose.
#include <array>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Types.h"

namespace engine {

struct PartPose {
    Vec2 offset;  // from the part's rest position
    Vec2 scale{1, 1};
    float rotation = 0;  // degrees, clockwise
    float opacity = 255;
    std::array<float, 3> color{255, 255, 255};

    // Translate to rest + offset, rotate, scale: the same order as a node's transform.
    AffineTransform transform(const Vec2& rest = Vec2::ZERO) const;
    uint8_t opacityByte() const;
    Color3B colorBytes() const;
};

class SkeletonPose {
public:
    // The rest pose of a skeleton with that many bones.
    void reset(size_t boneCount);
    // Sets every channel the animation keys to its value at `time`; later calls win.
    void apply(const AnimationData& animation, float time);

    const PartPose& root() const { return root_; }
    const std::vector<PartPose>& bones() const { return bones_; }

    // Where a bone of `data` is, in the skeleton's own space (the root's parent space).
    Vec2 bonePosition(const SkeletonData& data, int bone) const;
    // The axis-aligned box around the skeleton's box (centred on the root) under the root's
    // transform and then `outer`.
    Rect bounds(const Size& size, const AffineTransform& outer = AffineTransform::IDENTITY) const;

private:
    PartPose root_;
    std::vector<PartPose> bones_;
};

}  // namespace engine
