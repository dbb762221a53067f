#pragma once
// The fortune wheel itself: a disc with one segment per slot of the rewards manager, in slot order.
// It is ready while it stands still; the screen clears that during a spin. Main thread only.
#include <vector>

#include "engine/render/Sprite.h"

class WheelPart;

class Wheel : public engine::Sprite {
public:
    static Wheel* create();
    bool init() override;

    // One segment per item of the rewards manager.
    void prepare();
    // The segment of that slot, or null.
    WheelPart* get_part_by_index(int slot) const;

    const std::vector<WheelPart*>& getSegments() const { return segments; }
    bool isReady() const { return ready; }
    void setReady(bool value) { ready = value; }

private:
    std::vector<WheelPart*> segments;  // children of the wheel
    bool ready = true;
};
