#pragma once
// One row of the settings screen: the switch's name on the left and, on the right, a slider track
// reading "OFF" under a toggle skeleton that shows the stored state of the switch. The row never
// changes the switch: it only reads it back when it lays itself out or animates.
#include <string>
#include <vector>

#include "app/Settings.h"
#include "widgets/ZQCollectionViewCell.h"

namespace engine {
class Label;
class SkeletonAnimation;
class Sprite;
}  // namespace engine

class SettingsCell : public ZQCollectionViewCell {
public:
    static constexpr const char* kTrackPicture = "settings/slider_empty.png";
    static constexpr const char* kToggleFolder = "spine/settings_toggle/";
    static constexpr const char* kToggleName = "toggle";

    static SettingsCell* create();
    // The track's picture and those of the switch's skeleton.
    static std::vector<std::string> pictures();

    // The row's layout; a row without a switch keeps only the base layout.
    void updateContent() override;

    virtual settings_type getType() const { return type; }
    virtual void setType(settings_type value) { type = value; }

    // Plays the switch's turning animation (animated) or holds its resting pose, for the stored state.
    void changeState(bool animated);

    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Sprite* getSliderTrack() const { return sliderTrack; }
    engine::Label* getOffLabel() const { return offLabel; }
    engine::SkeletonAnimation* getSwitchSkeleton() const { return switchSkeleton; }

private:
    void buildParts();
    void placeSwitch();

    engine::Label* nameLabel = nullptr;
    engine::Sprite* sliderTrack = nullptr;
    engine::Label* offLabel = nullptr;
    engine::SkeletonAnimation* switchSkeleton = nullptr;
    settings_type type = static_cast<settings_type>(-1);
};
