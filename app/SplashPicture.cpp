/*
 * Centres two rectangles on the parent, a red one covering it and an invisible one of the design
 * area's size, and hangs the two titles in the second. The titles are placed and scaled as
 * fractions of that box, so they follow the design area and not the window.
 */
#include "app/SplashPicture.h"

#include "app/SpaceDirector.h"
#include "engine/render/Sprite.h"

namespace {

constexpr const char* kTitles[] = {"splash_vantorra/splash_vantorra_title.png",
                                   "splash_vantorra/splash_pellwick_title.png"};
// Paired by index with kTitles: in a box 1920 high the titles sit at 1152 and 768.
constexpr float kTitleY[] = {0.6f, 0.4f};
constexpr float kTitleWidth = 0.65f;  // of the box width

// An untextured sprite of `size`, centred in `parent`.
engine::Sprite* centredRect(engine::Node* parent, const engine::Size& size) {
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setTextureRect({0, 0, size.width, size.height});
    const engine::Size& area = parent->getContentSize();
    sprite->setPosition(area.width * 0.5f, area.height * 0.5f);
    parent->addChild(sprite);
    return sprite;
}

}  // namespace

engine::Sprite* addSplashPicture(engine::Node* parent) {
    engine::Sprite* field = centredRect(parent, parent->getContentSize());
    field->setColor({kSplashRed[0], kSplashRed[1], kSplashRed[2]});

    const engine::Size box = SpaceDirector::getInstance()->getFHDAspectSize();
    engine::Sprite* titleBox = centredRect(parent, box);
    titleBox->setColor({255, 0, 0});
    titleBox->setOpacity(0);  // only places the titles

    for (int i = 0; i < 2; ++i) {
        engine::Sprite* title = engine::Sprite::create(kTitles[i]);
        const float width = title->getContentSize().width;
        // A box 1080 wide and a title 1404 wide give 702 / 1404 = 0.5. A title without width keeps
        // its scale, which avoids a division by zero.
        if (width > 0) title->setScale(kTitleWidth * box.width / width);
        title->setPosition(box.width * 0.5f, box.height * kTitleY[i]);
        titleBox->addChild(title);
    }
    return titleBox;
}
