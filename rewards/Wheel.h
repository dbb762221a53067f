#pragma once
// The fortune wheel itself: a disc with one segment per slot of the rewards manager, in slot order.
// It is ready while it stands still; the screen clears that during a spin. Main thread only.
//
// The disc and its segments are drawn once, upright, into a picture at the size the wheel has on
// the screen, and that one picture is turned with the wheel: a spin then turns a single picture
// instead of eight sectors with their badges, icons and labels. While a segment refills the
// wheel is drawn piece by piece and pictured anew once it is done. The first picture is made for
// the size the wheel's entrance ends at, a piece a frame while the wheel is still off the screen
// (from the frame after its screen's opening one), and drawn scaled until the wheel has that
// size. While it is drawn from its picture it holds none of the disc pictures it was made of:
// they are taken back before a segment refills.
#include <functional>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/TurningPicture.h"

class WheelPart;

class Wheel : public engine::Sprite {
public:
    // The disc picture, and the share of the wheel's width its segments' circle pictures fill.
    static constexpr const char* kDisc = "fortune_wheel/circle.png";
    static constexpr float kSegmentWidth = 0.95f;

    static Wheel* create();
    bool init() override;

    // One segment per item of the rewards manager.
    void prepare();
    // The segment of that slot, or null.
    WheelPart* get_part_by_index(int slot) const;

    const std::vector<WheelPart*>& getSegments() const { return segments; }
    bool isReady() const { return ready; }
    void setReady(bool value) { ready = value; }

    void visit(engine::Renderer* renderer, const engine::AffineTransform& parentTransform,
               const engine::DisplayState& parent) override;
    // Whether the wheel is drawn from its picture (made on the first frames it is drawn).
    bool isPictured() const { return picture.has(); }
    // The wheel's picture is made for this scale of its own, the one its entrance ends at: a
    // piece a frame while it is still off the screen.
    void pictureAhead(float settledScale) { picture.makeAhead(settledScale); }
    const engine::TurningSnapshot& getPicture() const { return picture; }
    // Whether the disc pictures are let go (the wheel is drawn from its picture); the call-back
    // (optional) hears each time they go.
    bool hasLetPicturesGo() const { return picturesLetGo; }
    std::function<void()> onPicturesLetGo;
    // Takes the disc pictures back, decoded side by side when they have to be: before a segment
    // changes its look.
    void takePicturesBack();

private:
    bool segmentsChanging() const;
    void letPicturesGo();

    std::vector<WheelPart*> segments;  // children of the wheel
    bool ready = true;
    engine::TurningSnapshot picture{true};  // of the disc and its segments
    bool picturesLetGo = false;
    bool visited = false;  // drawn before
};
