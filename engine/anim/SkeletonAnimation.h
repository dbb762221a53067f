#pragma once
// A node that shows a skeleton and plays its animations on tracks.
//
// The skeleton's root sits at the node's position. The current skin's picture is drawn centred
// on the root, and each bone's picture at the bone, all moved by the posed root; the node's own
// transform, colour and opacity apply on top, so a tint or fade covers the whole skeleton.
// The node updates itself every frame while it is in the running scene and not paused; update(0)
// poses it at once (bounding box and bones follow at once too). Pictures are made on first draw,
// so a skeleton that is never shown loads none.
//
// A skeleton's pictures take the same size in skeleton units at every picture resolution: with
// setPicturePixelsPerUnit(p), a picture w pixels wide spans w / p units (times the data's scale),
// whatever the content scale factor makes of it as a plain sprite. Without it (0) a picture spans
// its content size in points.
//
// Timing and listener rules are those of AnimationState: listeners run inside update, never
// inside the call that caused them, and get the track and the animation's name.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonPose.h"
#include "engine/core/Node.h"

namespace engine {

class Sprite;

class SkeletonAnimation : public Node {
public:
    using Listener = std::function<void(int track, const std::string& animation)>;

    // Over shared data (null counts as an empty skeleton).
    static SkeletonAnimation* createWithData(std::shared_ptr<const SkeletonData> data);
    // Over the cached data of a descriptor (see SkeletonDataCache).
    static SkeletonAnimation* createWithFile(const std::string& descriptorPath, float scale = 1.0f);

    SkeletonAnimation();
    ~SkeletonAnimation() override;
    bool initWithData(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& getSkeletonData() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& getSkeletonDataPtr() const { return data_; }

    // Pixels of the skeletons' pictures per skeleton unit (0: a picture spans its points).
    static void setPicturePixelsPerUnit(float pixels);
    static float getPicturePixelsPerUnit();

    // ---- animations ----
    // True when the skeleton has the animation; an unknown one completes in the next update.
    bool setAnimation(int track, const std::string& name, bool loop);
    bool addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    void clearTrack(int track = 0);
    void clearTracks();
    std::string getCurrentAnimationName(int track = 0) const { return state_.currentAnimation(track); }
    bool hasAnimation(const std::string& name) const { return data_->findAnimation(name) != nullptr; }

    // Multiplies the time every update advances the animations by; below 0 counts as 0.
    void setTimeScale(float scale);
    float getTimeScale() const { return timeScale_; }

    void setStartListener(Listener fn) { onStart_ = std::move(fn); }
    void setCompleteListener(Listener fn) { onComplete_ = std::move(fn); }
    void setEndListener(Listener fn) { onEnd_ = std::move(fn); }

    // Advances the animations by dt × time scale, poses the skeleton and reports what happened.
    void update(float dt) override;

    // ---- look ----
    // A part whose turn (in degrees) and scale (as a fraction, times 180 / pi: the same sway at a
    // picture's edge) moved less than this since it was last drawn keeps its drawn pose, while
    // its place, opacity and colour hold. In software every new angle or size of a picture is
    // drawn afresh at a high price, and a big picture swaying by a hair shows no difference;
    // a kept pose is drawn from the renderer's kept picture. 0 (the default): every change shows.
    void setPoseTolerance(float degrees) { poseTolerance_ = std::max(0.0f, degrees); }
    float getPoseTolerance() const { return poseTolerance_; }

    // Shows a skin of the descriptor; "" shows none. False (skin unchanged) for an unknown skin.
    bool setSkin(const std::string& name);
    const std::string& getSkin() const { return skin_; }

    // ---- geometry of the current pose ----
    // The axis-aligned box, in the parent's space, around the skeleton's box as the posed root and
    // then the node-to-parent transform place it.
    Rect getBoundingBox() const override;
    bool hasBone(const std::string& name) const { return data_->findBone(name) >= 0; }
    // A bone's position in the node's own space, or nothing when there is no such bone.
    std::optional<Vec2> getBonePosition(const std::string& name) const;
    // The same in world space.
    std::optional<Vec2> getBoneWorldPosition(const std::string& name) const;
    const SkeletonPose& getPose() const { return pose_; }

    void onEnter() override;
    void draw(Renderer* renderer, const AffineTransform& transform, const DisplayState& display) override;

private:
    void updatePose();
    void dispatch(const std::vector<AnimationEvent>& events);
    void buildParts();
    Sprite* boneSprite(size_t bone);  // made on first use
    void applyPose();
    void pickPicturesInBatch();
    float pictureScale() const;  // a picture sprite's scale: the data's scale in units per point

    std::shared_ptr<const SkeletonData> data_;
    AnimationState state_;
    SkeletonPose pose_;
    float timeScale_ = 1;
    std::string skin_;
    Listener onStart_, onComplete_, onEnd_;

    // What is drawn: a private tree that the node visits in its own draw.
    Node* root_ = nullptr;          // retained
    Sprite* skinSprite_ = nullptr;  // child of root_, or null
    // Children of root_, made the first time their bone shows (a part that never shows never loads
    // its picture); null for bones without a picture or not shown yet.
    std::vector<Sprite*> boneSprites_;
    std::vector<bool> boneTried_;  // a sprite was asked for (it may have failed)
    bool partsBuilt_ = false;
    bool picksInBatch_ = false;  // waiting to pick its pictures as the decode batch ends
    bool skinDirty_ = true;
    bool poseDirty_ = true;
    float poseTolerance_ = 0;
    SkeletonPose drawnPose_;  // the pose the parts show
    bool drawnPoseSet_ = false;
};

}  // namespace engine
