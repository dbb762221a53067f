/*
 * Turns elapsed time into a posed tree of sprites. An update advances the track state, rebuilds
 * the pose from the playing tracks and only then calls listeners; the sprites wait for draw, which
 * builds the private tree if needed, copies the pose into it and visits it. Two dirty flags join
 * the halves: a new skin or pose sets its flag, and applyPose clears it. While a texture batch is
 * open, the same build and apply steps can run earlier, from a callback at the batch's end.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonDataCache.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
// Shared by all skeleton nodes and read only when sprites are scaled: a sprite already on screen
// keeps its size until its pose or skin is applied again.
float picturePixelsPerUnit = 0;
}  // namespace

// The comparison also turns NaN into 0, the value pictureScale takes as "not set".
void SkeletonAnimation::setPicturePixelsPerUnit(float pixels) { picturePixelsPerUnit = pixels > 0 ? pixels : 0; }
float SkeletonAnimation::getPicturePixelsPerUnit() { return picturePixelsPerUnit; }

SkeletonAnimation* SkeletonAnimation::createWithData(std::shared_ptr<const SkeletonData> data) {
    auto* node = new (std::nothrow) SkeletonAnimation();
    if (node && node->initWithData(std::move(data))) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

SkeletonAnimation* SkeletonAnimation::createWithFile(const std::string& descriptorPath, float scale) {
    return createWithData(SkeletonDataCache::getInstance().get(descriptorPath, scale));
}

// state_ is built from data_, so data_ must stay declared before it. The empty skeleton keeps
// data_ non-null, which the getters rely on because they dereference it unchecked.
SkeletonAnimation::SkeletonAnimation() : data_(SkeletonData::makeEmpty("")), state_(data_) {}

SkeletonAnimation::~SkeletonAnimation() {
    // root_ is not a child of this node, so the retain taken in buildParts has to be balanced
    // here. It is null when nothing was ever built.
    if (root_) root_->release();
}

bool SkeletonAnimation::initWithData(std::shared_ptr<const SkeletonData> data) {
    if (!Node::init()) return false;
    data_ = data ? std::move(data) : SkeletonData::makeEmpty("");
    // The state holds its own pointer to the data, so it has to be replaced whenever data_ is.
    state_ = AnimationState(data_);
    if (data_->findSkin(SkeletonData::DEFAULT_SKIN)) skin_ = SkeletonData::DEFAULT_SKIN;
    // Sizes the pose to the bones, so bone positions can be asked for before the first update.
    updatePose();
    scheduleUpdate();  // paused until the node enters the running scene
    return true;
}

// ---- animations ----------------------------------------------------------------------------

bool SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    if (!state_.setAnimation(track, name, loop)) return false;
    pickPicturesInBatch();
    return true;
}

void SkeletonAnimation::pickPicturesInBatch() {
    // Set up while a screen is built in a decode batch: the pictures of the pose it starts with
    // decode with the screen's, not one after another in its first draw.
    TextureCache& cache = TextureCache::getInstance();
    // The flag keeps it to one callback per batch, however many animations and skins are set
    // meanwhile.
    if (!cache.isBatching() || picksInBatch_) return;
    picksInBatch_ = true;
    // The callback captures a bare `this`; this reference keeps the node alive until it has run.
    retain();
    cache.beforeBatchDecodes([this] {
        picksInBatch_ = false;
        if (getParent()) {  // still shown
            updatePose();
            if (!partsBuilt_) buildParts();
            applyPose();
        }
        // Must come last: it may drop the final reference and destroy the node.
        release();
    });
}

bool SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay) {
    return state_.addAnimation(track, name, loop, delay);
}

void SkeletonAnimation::clearTrack(int track) { state_.clearTrack(track); }
void SkeletonAnimation::clearTracks() { state_.clearTracks(); }

void SkeletonAnimation::setTimeScale(float scale) { timeScale_ = std::max(0.0f, scale); }

void SkeletonAnimation::update(float dt) {
    // The events are held back until the pose is rebuilt, so a listener that asks for a bone's
    // position gets the one for the new time.
    const auto events = state_.update(static_cast<double>(dt) * timeScale_);
    updatePose();
    dispatch(events);
}

void SkeletonAnimation::updatePose() {
    pose_.reset(data_->bones().size());
    state_.forEachPlaying([this](const AnimationData& anim, float time) { pose_.apply(anim, time); });
    poseDirty_ = true;
}

void SkeletonAnimation::dispatch(const std::vector<AnimationEvent>& events) {
    if (events.empty()) return;
    // A listener may remove this node or replace the listeners: keep both alive for the loop.
    RefPtr<SkeletonAnimation> keep(this);
    for (const AnimationEvent& e : events) {
        // Copied afresh for each event: a listener installed by an earlier callback already
        // receives the later events of the same update.
        Listener fn;
        switch (e.type) {
            case AnimationEventType::Start: fn = onStart_; break;
            case AnimationEventType::Complete: fn = onComplete_; break;
            case AnimationEventType::End: fn = onEnd_; break;
        }
        if (fn) fn(e.track, e.animation);
    }
}

// ---- look ----------------------------------------------------------------------------------

bool SkeletonAnimation::setSkin(const std::string& name) {
    if (!name.empty() && !data_->findSkin(name)) {
        // An empty skeleton warned when it was loaded.
        if (!data_->isEmpty()) ENGINE_LOG_WARN("skeleton %s has no skin \"%s\"", data_->path().c_str(), name.c_str());
        return false;
    }
    // Setting the current skin again keeps its sprite. A real change only marks it; the picture is
    // swapped when applyPose next runs.
    if (name != skin_) {
        skin_ = name;
        skinDirty_ = true;
        pickPicturesInBatch();
    }
    return true;
}

// ---- geometry ------------------------------------------------------------------------------

Rect SkeletonAnimation::getBoundingBox() const {
    // Worked out from pose_, not from the sprites, so it is right before the first draw and
    // ignores the pose tolerance.
    return pose_.bounds(data_->size(), getNodeToParentTransform());
}

std::optional<Vec2> SkeletonAnimation::getBonePosition(const std::string& name) const {
    const int bone = data_->findBone(name);
    if (bone < 0) return std::nullopt;
    return pose_.bonePosition(*data_, bone);
}

std::optional<Vec2> SkeletonAnimation::getBoneWorldPosition(const std::string& name) const {
    auto p = getBonePosition(name);
    if (!p) return std::nullopt;
    return convertToWorldSpace(*p);
}

// ---- life cycle and drawing ----------------------------------------------------------------

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    scheduleUpdate();  // again, after a clean-up took it away
}

// Makes the containers but no sprites. Must run once, before applyPose, which dereferences root_.
void SkeletonAnimation::buildParts() {
    partsBuilt_ = true;
    root_ = Node::create();
    root_->retain();
    root_->setCascadeOpacityEnabled(true);
    root_->setCascadeColorEnabled(true);
    const auto& bones = data_->bones();
    boneSprites_.assign(bones.size(), nullptr);
    boneTried_.assign(bones.size(), false);
    // Bones without a picture count as tried, so boneSprite returns null for them without asking
    // for a sprite.
    for (size_t i = 0; i < bones.size(); ++i) boneTried_[i] = bones[i].image.empty();
}

Sprite* SkeletonAnimation::boneSprite(size_t bone) {
    if (boneTried_[bone]) return boneSprites_[bone];
    // Set before the attempt, so a picture that fails to load is not asked for again on every
    // pose.
    boneTried_[bone] = true;
    if (Sprite* s = Sprite::create(data_->bones()[bone].image)) {
        // Bone 0 gets order 1, above the skin at 0. If bone 2 shows first it takes 3, and bone 0
        // still goes under it later.
        root_->addChild(s, static_cast<int>(bone) + 1);  // drawn in bone order whenever it was made
        boneSprites_[bone] = s;
    }
    return boneSprites_[bone];
}

float SkeletonAnimation::pictureScale() const {
    // A sprite is pixels / content scale points wide; a skeleton picture pixels / density units.
    if (!(picturePixelsPerUnit > 0)) return data_->scale();
    // Example: 200 pixels at content scale 2 make a sprite 100 points wide; with 4 pixels per unit
    // and data scale 1 the factor is 2 / 4 = 0.5, giving 50 units, which is 200 / 4.
    return data_->scale() * Director::getInstance().getContentScaleFactor() / picturePixelsPerUnit;
}

namespace {

// Whether `now` shows the same as `drawn`: places, opacities and colours alike, turns and scales
// within `degrees` (a scale's fraction counted in radians: the same sway at a picture's edge).
bool withinTolerance(const SkeletonPose& drawn, const SkeletonPose& now, float degrees) {
    if (!(degrees > 0) || drawn.bones().size() != now.bones().size()) return false;
    const float scaleTolerance = degrees * 3.14159265f / 180.0f;
    auto near = [&](const PartPose& a, const PartPose& b) {
        // Relative to the drawn scale: at 1 degree the tolerance is about 0.0175, so 1.0 to 1.01
        // counts as near and 1.0 to 1.02 does not. A drawn scale of 0 matches only 0.
        auto scaleNear = [&](float x, float y) { return std::fabs(x - y) <= scaleTolerance * std::fabs(x); };
        return a.offset == b.offset && a.opacityByte() == b.opacityByte() && a.colorBytes() == b.colorBytes() &&
               std::fabs(a.rotation - b.rotation) <= degrees && scaleNear(a.scale.x, b.scale.x) &&
               scaleNear(a.scale.y, b.scale.y);
    };
    if (!near(drawn.root(), now.root())) return false;
    for (size_t i = 0; i < now.bones().size(); ++i)
        if (!near(drawn.bones()[i], now.bones()[i])) return false;
    return true;
}

}  // namespace

void SkeletonAnimation::applyPose() {
    // Handled before the pose checks below, so a new skin shows even when the pose has not moved.
    if (skinDirty_) {
        skinDirty_ = false;
        const std::string* picture = skin_.empty() ? nullptr : data_->findSkin(skin_);
        if (skinSprite_) {
            skinSprite_->removeFromParent();
            skinSprite_ = nullptr;
        }
        if (picture && (skinSprite_ = Sprite::create(*picture))) {
            skinSprite_->setScale(pictureScale());
            root_->addChild(skinSprite_, 0);
        }
    }
    if (!poseDirty_) return;
    poseDirty_ = false;
    // Compared with the pose last drawn, not the last frame's, so small steps add up: at tolerance
    // 0.5, a part turning 0.2 degrees a frame is kept at 0.2 and 0.4 and redrawn at 0.6. One part
    // beyond the tolerance applies the whole pose.
    if (drawnPoseSet_ && withinTolerance(drawnPose_, pose_, poseTolerance_)) return;
    drawnPose_ = pose_;
    drawnPoseSet_ = true;
    const PartPose& r = pose_.root();
    root_->setPosition(r.offset);
    root_->setScale(r.scale.x, r.scale.y);
    root_->setRotation(r.rotation);
    root_->setOpacity(r.opacityByte());
    root_->setColor(r.colorBytes());
    root_->setVisible(r.opacityByte() > 0);  // fully faded parts cost no drawing
    const auto& bones = data_->bones();
    const float scale = pictureScale();
    for (size_t i = 0; i < boneSprites_.size(); ++i) {
        const PartPose& b = pose_.bones()[i];
        // A faded bone uses the sprite it has, so that it gets hidden, but never causes one to be
        // made.
        Sprite* s = b.opacityByte() > 0 ? boneSprite(i) : boneSprites_[i];
        if (!s) continue;
        s->setPosition(bones[i].position + b.offset);
        s->setScale(b.scale.x * scale, b.scale.y * scale);
        s->setRotation(b.rotation);
        s->setOpacity(b.opacityByte());
        s->setColor(b.colorBytes());
        s->setVisible(b.opacityByte() > 0);
    }
}

void SkeletonAnimation::draw(Renderer* renderer, const AffineTransform& transform, const DisplayState& display) {
    if (!partsBuilt_) buildParts();
    applyPose();
    // The private tree has no parent to visit it, so the node passes on its own transform and
    // display state here.
    root_->visit(renderer, transform, display);
}

}  // namespace engine
