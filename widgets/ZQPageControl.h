#pragma once
// A row of page-indicator dots, centred on the control's position, one of them highlighted.
//
//     ZQPageControl* dots = ZQPageControl::create(5);
//     dots->setActiveDot(0, false);
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

class ZQPageControl : public engine::Sprite {
public:
    // `count` dots: plain 20 x 20 squares, or pictures of the file.
    static ZQPageControl* create(int count);
    static ZQPageControl* create(int count, const std::string& picture);

    bool init() override;

    // Builds the row: dot i has tag i; the gap between dots is a twentieth of the visible width.
    void addIndicatorDots(int count);
    // The first dot tagged with the index, or null.
    engine::Sprite* getIndocatorDotByIndex(int index) const;
    // The dot of that index takes the active colour at full size, the others the inactive colour
    // at 0.8; animated, over 0.3 s.
    void setActiveDot(int index, bool animated);

    engine::Sprite* getDotHolder() const { return dotHolder; }
    const std::vector<engine::Sprite*>& getDots() const { return dots; }

private:
    std::vector<engine::Sprite*> dots;  // children of the holder, which keeps them alive
    engine::Color3B inactiveColor;
    engine::Color3B activeColor;
    std::string dotPicture;
    engine::Sprite* dotHolder = nullptr;
};
