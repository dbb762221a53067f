/*
 * Draws a settings row: the name at the left, a track at the right and an animated switch over it.
 * updateContent() can run repeatedly on one cell: buildParts() creates what is missing,
 * placeSwitch() fits the switch to the track, and changeState() shows the stored setting. The
 * order matters, because the switch is placed by the track's drawn width and placeSwitch() clears
 * the animation that changeState() sets.
 */
#include "screens/SettingsCell.h"

#include "app/GameFonts.h"
#include "app/SpaceDirector.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDataCache.h"
#include "engine/render/Create.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "screens/PopupLayout.h"

namespace {

constexpr const char* kOffText = "OFF";
constexpr engine::Color3B kNameGrey{170, 170, 170};
constexpr float kPartHeight = 0.5f;     // track and switch, of the row height
constexpr float kNameFontSize = 0.35f;  // of the row height
constexpr float kOffFontSize = 0.7f;    // of the track picture's own height
constexpr int kSwitchZ = 100;
constexpr float kSwitchTimeScale = 1.5f;

}  // namespace

SettingsCell* SettingsCell::create() {
    return engine::createOrNull<SettingsCell>([](SettingsCell& c) { return c.engine::Sprite::init(); });
}

// Collects the pictures a row can show: the track first, then one entry per toggle bone that has a
// picture, so a picture shared by two bones is listed twice.
std::vector<std::string> SettingsCell::pictures() {
    std::vector<std::string> shown = {kTrackPicture};
    const auto toggle = engine::SkeletonDataCache::getInstance().get(engine::SkeletonData::descriptorPath(kToggleFolder, kToggleName));
    for (const engine::BoneData& bone : toggle->bones())
        if (!bone.image.empty()) shown.push_back(bone.image);
    return shown;
}

void SettingsCell::updateContent() {
    ZQCollectionViewCell::updateContent();
    // The value -1 stands for no setting; such a cell gets no parts.
    if (type == static_cast<settings_type>(-1)) return;

    const engine::Size size = getContentSize();
    buildParts();
    placeSwitch();

    nameLabel->setString(Settings::getName(type));
    nameLabel->setPosition(0, 0.5f * size.height);
    sliderTrack->setPosition(size.width, 0.5f * size.height);
    changeState(false);
}

void SettingsCell::buildParts() {
    const float h = getContentSize().height;
    if (!sliderTrack) {
        sliderTrack = engine::Sprite::create(kTrackPicture);
        sliderTrack->setAnchorPoint({1.0f, 0.5f});
        addChild(sliderTrack);
    }
    popup_layout::scale_to_height(sliderTrack, kPartHeight * h);

    if (!nameLabel) {
        nameLabel = engine::Label::createWithTTF("", game_fonts::kBold, kNameFontSize * h);
        nameLabel->setColor(kNameGrey);
        nameLabel->setAnchorPoint({0.0f, 0.5f});
        addChild(nameLabel);
    }

    if (!offLabel) {
        // The unscaled picture size, because the label is a child of the track and scales with it.
        const engine::Size track = sliderTrack->getContentSize();
        offLabel = engine::Label::createWithTTF(kOffText, game_fonts::kBold, kOffFontSize * track.height);
        offLabel->setAnchorPoint({0.5f, 0.465f});
        offLabel->setPosition(0.5f * track.width, 0.45f * track.height);
        sliderTrack->addChild(offLabel);
    }

    // Made once: a row laid out again keeps its one switch.
    if (!switchSkeleton) {
        switchSkeleton =
            SpaceDirector::getInstance()->get_spine_skeleton_animation(kToggleFolder, kToggleName, true, true, 1.0f);
        if (switchSkeleton) addChild(switchSkeleton, kSwitchZ);
    }
}

// On the track, as high as the track.
void SettingsCell::placeSwitch() {
    if (!switchSkeleton) return;
    const engine::Size size = getContentSize();
    // Clearing the tracks stops a turn still under way from playing on while the switch is
    // measured.
    switchSkeleton->clearTracks();
    switchSkeleton->update(0);
    switchSkeleton->setTimeScale(kSwitchTimeScale);
    // Back to 1 so that the box is measured unscaled: a box 80 high in a row 100 high then gives
    // 0.5 * 100 / 80 = 0.625.
    switchSkeleton->setScale(1.0f);
    const float boxHeight = switchSkeleton->getBoundingBox().size.height;
    if (boxHeight > 0) switchSkeleton->setScale(kPartHeight * size.height / boxHeight);
    const float trackWidth = sliderTrack->getContentSize().width * sliderTrack->getScaleX();
    // The track ends at the row's right edge, so its centre lies half its drawn width further in:
    // 600 - 0.5 * 90 = 555.
    switchSkeleton->setPosition(size.width - 0.5f * trackWidth, 0.5f * size.height);
}

void SettingsCell::changeState(bool animated) {
    if (!switchSkeleton) return;
    const bool on = Settings::getStateOn(type);
    const char* animation = animated ? (on ? "turn_on" : "turn_off") : (on ? "idle_on" : "idle_off");
    // The last argument turns looping off, so a turn plays once.
    switchSkeleton->setAnimation(0, animation, false);
}
