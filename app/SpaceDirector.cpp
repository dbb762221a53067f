/*
 * Sorts the device into one of three size classes by its shorter side and derives from the class
 * the resource folder, the scales and the skeleton file paths. The frame size is kept once it is
 * non-zero, so later answers rest on the same measurement. Font and physics values also read the
 * director's current content scale, which therefore has to be set before they are asked for. A
 * cache by name holds loaded skeletons, from which animations are built without loading again.
 */
#include "app/SpaceDirector.h"

#include "engine/anim/SkeletonDataCache.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/services/FileUtils.h"

namespace {

constexpr int kSmall = 1, kMedium = 2;

// The file's full path when it exists, else the name as asked.
std::string fullPath(const std::string& relative) {
    const std::string full = engine::FileUtils::getInstance().fullPathForFilename(relative);
    return full.empty() ? relative : full;
}

// One of three values by size class; large also stands for any other class.
template <class T>
T byClass(int type, T small, T medium, T large) {
    if (type == kSmall) return small;
    if (type == kMedium) return medium;
    return large;
}

}  // namespace

namespace {

std::shared_ptr<SpaceDirector>& instanceSlot() {
    static auto* slot = new std::shared_ptr<SpaceDirector>();  // lives to the end of the process
    return *slot;
}

}  // namespace

std::shared_ptr<SpaceDirector> SpaceDirector::getInstance() {
    std::shared_ptr<SpaceDirector>& slot = instanceSlot();
    if (!slot) slot = std::make_shared<SpaceDirector>();
    return slot;
}

// Drops only the slot's share: code still holding the old pointer keeps that object alive, while
// the next getInstance() makes another.
void SpaceDirector::destroyInstance() { instanceSlot().reset(); }

SpaceDirector::SpaceDirector() {
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    // Fits an area of about 9:16 inside the visible one. A visible size of 1000 by 1000 is too
    // wide and gives 562.5 by 1000; 1080 by 2400 is narrow enough to keep its width and gives 1080
    // by 1911.6.
    if (visible.width * 1.77f > visible.height) {
        designSize = {visible.height * 0.5625f, visible.height};
    } else {
        designSize = {visible.width, visible.width * 1.77f};
    }
}

void SpaceDirector::fillDeviceSize() {
    // Zero in both means not measured yet. If the window has no size at this point, the zeros stay
    // and the next call tries again.
    if (deviceSize.width == 0 && deviceSize.height == 0) {
        deviceSize = engine::Director::getInstance().getFrameSizeInPixels();
    }
}

engine::Size SpaceDirector::getDeviceSize() {
    fillDeviceSize();
    return deviceSize;
}

// 1080 by 1920 and 1920 by 1080 both have a short side of 1080 and give 3. The limits are
// inclusive, so 768 is still medium, and an unknown size of 0 counts as small.
int SpaceDirector::getDeviceSizeType() {
    fillDeviceSize();
    // The height is tested first to keep the division from running on zero.
    const bool landscape = deviceSize.height > 0 && deviceSize.width / deviceSize.height > 1.0f;
    const float shortSide = landscape ? deviceSize.height : deviceSize.width;
    if (shortSide <= 320) return kSmall;
    if (shortSide <= 768) return kMedium;
    return 3;
}

std::vector<std::string> SpaceDirector::getResourceSearchPaths() {
    return {byClass<const char*>(getDeviceSizeType(), "SD", "HD", "HDR")};
}

float SpaceDirector::getContentScaleFactor() {
    // Has to come before the width is read, because this call is what fills deviceSize.
    const int type = getDeviceSizeType();
    const float width = deviceSize.width;
    if (!(width > 0)) return 1.0f;  // no window size yet: draw at one pixel per point
    // All three quotients are computed before byClass picks one, so the width must be known to be
    // positive by now. Widths of 320 and 768 both give 1.25; 1080 is large and gives about 1.42.
    return byClass(type, 320.0f / (width * 0.8f), 768.0f / (width * 0.8f), 1536.0f / width);
}

float SpaceDirector::getFontScaleFactor() { return byClass(getDeviceSizeType(), 0.565f, 1.125f, 2.25f); }

float SpaceDirector::getScaledFontSize(float size) {
    // Dividing by the content scale cancels the scaling the director applies. Size 40 on a large
    // device with a content scale of 1.5 gives 40 * 2.25 / 1.5 = 60.
    return size * getFontScaleFactor() / engine::Director::getInstance().getContentScaleFactor();
}

float SpaceDirector::getPhysicsParserPtmFactor() {
    return engine::Director::getInstance().getContentScaleFactor() * byClass(getDeviceSizeType(), 4.0f, 2.0f, 1.0f);
}

float SpaceDirector::getSkeletonPicturePixelsPerUnit() {
    return byClass(getDeviceSizeType(), 480.0f, 960.0f, 1920.0f) / 540.0f;
}

// Short side over long side in either orientation, so never above 1: 1080 by 1920 gives 0.5625. An
// unknown size gives 0, which isAspectRatio4to3 reads as no.
float SpaceDirector::getAspectRatio() {
    fillDeviceSize();
    const float w = deviceSize.width, h = deviceSize.height;
    if (!(w > 0 && h > 0)) return 0.0f;
    return w / h > 1.0f ? h / w : w / h;
}

// Screens squarer than 4:3 count as well; 1536 by 2048 gives exactly 0.75 and passes.
bool SpaceDirector::isAspectRatio4to3() { return getAspectRatio() >= 0.75f; }

std::string SpaceDirector::getSpineAtlasFilePath(const std::string& base) {
    return base + byClass<const char*>(getDeviceSizeType(), "sd.atlas", "hd.atlas", "hdr.atlas");
}

std::string SpaceDirector::getSpinePngFilePath(const std::string& base) {
    return base + byClass<const char*>(getDeviceSizeType(), "sd.png", "hd.png", "hdr.png");
}

std::string SpaceDirector::getSpineJsonFilePath(const std::string& base) { return base + ".json"; }

std::string SpaceDirector::get_full_skeleton_path(const std::string& folder, const std::string& name, bool) {
    return fullPath(engine::SkeletonData::descriptorPath(folder, name));
}

std::string SpaceDirector::get_full_atlas_path(const std::string& folder, const std::string& name, bool hiRes) {
    // hiRes matters only to the large class; without it a large device shares the medium atlas.
    // The folder is joined as it is and must end in a slash: "spine/" and "x" on a medium device
    // give "spine/0.5/x.atlas".
    const char* scale = byClass<const char*>(getDeviceSizeType(), "0.25", "0.5", hiRes ? "1" : "0.5");
    return fullPath(folder + scale + "/" + name + ".atlas");
}

void SpaceDirector::preload_spine_json_data(const std::string& folder, const std::string& name, bool, bool) {
    if (skeletonCache.count(name)) return;  // the first skeleton of a name stays in use
    skeletonCache.emplace(name,
                          engine::SkeletonDataCache::getInstance().get(engine::SkeletonData::descriptorPath(folder, name)));
}

void SpaceDirector::preload_spine_data(const std::string& name, std::shared_ptr<const engine::SkeletonData> data) {
    // Null data is not filed, which leaves the name free for the preload_spine_json_data call that
    // SkeletonPrefetch makes next.
    if (data) skeletonCache.emplace(name, std::move(data));  // the first skeleton of a name stays in use
}

std::shared_ptr<const engine::SkeletonData> SpaceDirector::get_spine_data_from_cache(const std::string& name) const {
    auto it = skeletonCache.find(name);
    return it == skeletonCache.end() ? nullptr : it->second;
}

engine::SkeletonAnimation* SpaceDirector::get_spine_skeleton_animation(const std::string& folder,
                                                                       const std::string& name, bool, bool, float) {
    // A cached skeleton is chosen by name alone and the folder is ignored, so names have to be
    // unique across folders.
    if (auto data = get_spine_data_from_cache(name)) return engine::SkeletonAnimation::createWithData(data);
    return engine::SkeletonAnimation::createWithFile(engine::SkeletonData::descriptorPath(folder, name));
}

// `done` normally runs once the flash has faded, after 0.02 + 0.1 + 0.4 = 0.52 seconds. Without a
// running scene it runs before this function returns, so callers must cope with both. An empty
// function is accepted.
void SpaceDirector::flashScreen(std::function<void()> done) {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (!scene) {  // nothing to flash over
        if (done) done();
        return;
    }
    engine::Sprite* flash = engine::Sprite::create();
    flash->setTextureRect({engine::Vec2::ZERO, scene->getContentSize()});
    // Anchored at its corner, so that a sprite of the scene's size covers the scene from the
    // origin.
    flash->setAnchorPoint(engine::Vec2::ZERO);
    flash->setOpacity(100);
    scene->addChild(flash, 101);
    // The removal comes last because taking the sprite out of the scene ends its actions, and a
    // callback placed after it would not be reached.
    flash->runAction(engine::Sequence::create(engine::FadeIn::create(0.02f), engine::DelayTime::create(0.1f),
                                              engine::FadeOut::create(0.4f), engine::CallFunc::create([done] {
                                                  if (done) done();
                                              }),
                                              engine::RemoveSelf::create()));
}
