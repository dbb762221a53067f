#pragma once
// One segment of the fortune wheel: a radial sector of its slot's circle picture, with the slot's
// prize on its bisector (a badge with an icon, and a label near the rim). The sector's rotation
// puts it in its place: slot 7 just right of twelve o'clock at rest, the lower slots following
// clockwise. Main thread only.
#include "engine/render/ProgressTimer.h"
#include "rewards/FortuneWheelItem.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class WheelPart : public engine::ProgressTimer {
public:
    static WheelPart* create();
    bool init() override;

    // Shows the item's prize; the circle picture is set beforehand.
    void prepare(const FortuneWheelManagerItem& item);
    // Sector size, badge and label places and the rotation for one of `count` segments.
    void update_positions(int count, bool unused);
    // Takes the refilled content of the slot; a change to tokens is animated, any other change
    // keeps the look.
    void reload_item(const FortuneWheelManagerItem& item);
    void setCircle(const std::string& picture);
    // While the wheel is drawn from a picture of itself the circle picture is not held; it is
    // taken back (inside a decode batch, side by side with the others) before the segment is
    // drawn again.
    void letCircleGo();
    void takeCircleBack();
    // The refill animation of reload_item is under way.
    bool isRefilling() const { return refilling; }

    const FortuneWheelManagerItem& getItem() const { return item; }
    int getPositionIndex() const { return positionIndex; }
    void setPositionIndex(int value) { positionIndex = value; }
    int getSlotIndex() const { return slotIndex; }
    void setSlotIndex(int value) { slotIndex = value; }
    engine::Sprite* getCircleSprite() const { return circleSprite; }
    engine::Sprite* getIcon() const { return icon; }
    engine::Label* getLabel() const { return label; }
    engine::Sprite* getBadge() const { return badge; }

private:
    // The look of a token slot: hidden badge, token icon, "x<amount>".
    void show_tokens();
    engine::Sprite* addIcon(const std::string& picture, float widthOfBadge, float x, float y);
    void addLabel(const std::string& text, float sizeOfHeight, float anchorX);

    engine::Sprite* circleSprite = nullptr;  // kept alive as the timer's sprite
    std::string circlePicture;
    FortuneWheelManagerItem item;
    int positionIndex = 0;
    int slotIndex = 0;
    int segmentCount = 0;  // of the wheel, as last laid out
    engine::Sprite* icon = nullptr;
    engine::Label* label = nullptr;
    engine::Sprite* badge = nullptr;
    bool refilling = false;
};
