/*
 * Samples keyed timelines into per-part channel values, then turns those values into transforms,
 * bytes, positions and boxes. A pose is first reset to a bone count, then takes one apply call per
 * animation, and the queries read the result. A timeline without keys for a channel leaves that
 * channel alone, so it keeps the value from an earlier apply or from the reset.
 */
#include "engine/anim/SkeletonPose.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f))); }

void applyTimeline(PartPose& pose, const PartTimeline& tl, float t) {
    if (!tl.offset.empty()) {
        auto v = tl.offset.sample(t);
        pose.offset = {v[0], v[1]};
    }
    if (!tl.scale.empty()) {
        auto v = tl.scale.sample(t);
        pose.scale = {v[0], v[1]};
    }
    if (!tl.rotation.empty()) pose.rotation = tl.rotation.sample(t)[0];
    if (!tl.opacity.empty()) pose.opacity = tl.opacity.sample(t)[0];
    if (!tl.color.empty()) pose.color = tl.color.sample(t);
}

}  // namespace

AffineTransform PartPose::transform(const Vec2& rest) const {
    // Rotation is stored clockwise, so it is negated for the matrix: at scale 1, rotation 90 gives
    // c = 0 and s = -1.
    const float rad = -rotation * kDegToRad;
    const float c = std::cos(rad), s = std::sin(rad);
    const Vec2 p = rest + offset;
    return {c * scale.x, s * scale.x, -s * scale.y, c * scale.y, p.x, p.y};
}

uint8_t PartPose::opacityByte() const { return toByte(opacity); }

Color3B PartPose::colorBytes() const { return {toByte(color[0]), toByte(color[1]), toByte(color[2])}; }

void SkeletonPose::reset(size_t boneCount) {
    root_ = {};
    bones_.assign(boneCount, {});
}

void SkeletonPose::apply(const AnimationData& animation, float time) {
    for (const auto& [part, timeline] : animation.parts) {
        // Indices outside the pose are skipped, so nothing is written past bones_.
        if (part == AnimationData::ROOT) applyTimeline(root_, timeline, time);
        else if (part >= 0 && static_cast<size_t>(part) < bones_.size()) applyTimeline(bones_[part], timeline, time);
    }
}

Vec2 SkeletonPose::bonePosition(const SkeletonData& data, int bone) const {
    // The bone must exist in both the pose and the data; otherwise the root's own origin is
    // returned.
    if (bone < 0 || static_cast<size_t>(bone) >= bones_.size() || static_cast<size_t>(bone) >= data.bones().size())
        return root_.transform().apply(Vec2::ZERO);
    return root_.transform().apply(data.bones()[bone].position + bones_[bone].offset);
}

Rect SkeletonPose::bounds(const Size& size, const AffineTransform& outer) const {
    return (outer * root_.transform()).applyToRect({-size.width / 2, -size.height / 2, size.width, size.height});
}

}  // namespace engine
