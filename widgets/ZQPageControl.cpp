/*
 * Builds a row of tagged dots inside a transparent holder sprite and highlights one of them.
 * create() stores the picture name and calls addIndicatorDots(), which lays the dots out and sizes
 * the holder to the row. setActiveDot() then goes through the same dots and gives each the active
 * or inactive look by comparing its tag. The dot list holds bare pointers, so it has to change
 * together with the holder that owns the sprites.
 */
#include "widgets/ZQPageControl.h"

#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/Create.h"

namespace {

constexpr engine::Color3B kInactiveColor{230, 223, 210};
constexpr engine::Color3B kActiveColor{253, 123, 83};
constexpr float kGapShareOfWidth = 0.05f;
constexpr float kPlainDotSide = 20.0f;
constexpr uint8_t kPlainDotOpacity = 200;
constexpr float kActiveScale = 1.0f;
constexpr float kInactiveScale = 0.8f;
constexpr float kSwitchSeconds = 0.3f;

}  // namespace

ZQPageControl* ZQPageControl::create(int count) { return create(count, ""); }

ZQPageControl* ZQPageControl::create(int count, const std::string& picture) {
    return engine::createOrNull<ZQPageControl>([&](ZQPageControl& control) {
        if (!control.init()) return false;
        // Must be set before the dots are built, since addIndicatorDots() reads it to choose
        // between a square and a picture.
        control.dotPicture = picture;
        control.addIndicatorDots(count);
        return true;
    });
}

bool ZQPageControl::init() {
    if (!engine::Sprite::init()) return false;
    inactiveColor = kInactiveColor;
    activeColor = kActiveColor;
    return true;
}

void ZQPageControl::addIndicatorDots(int count) {
    if (dotHolder) {
        // A second row replaces the first.
        dotHolder->removeFromParent();
        // Removing the holder lets go of its dots, so the bare pointers to them must not be kept.
        dots.clear();
    }
    dotHolder = engine::Sprite::create();
    addChild(dotHolder);
    const float gap = engine::Director::getInstance().getVisibleSize().width * kGapShareOfWidth;
    engine::Size dotSize;
    for (int i = 0; i < count; ++i) {
        engine::Sprite* dot;
        if (dotPicture.empty()) {
            dot = engine::Sprite::create();
            dot->setTextureRect({0, 0, kPlainDotSide, kPlainDotSide});
            // New squares stay red and at full size until the first setActiveDot() call gives them
            // their colours.
            dot->setColor({255, 0, 0});
            dot->setOpacity(kPlainDotOpacity);
        } else {
            dot = engine::Sprite::create(dotPicture);
        }
        dot->setTag(i);
        dotSize = dot->getContentSize();
        // Centres are measured from the holder's left edge. With a visible width of 640 the gap is
        // 32, so 20-wide squares sit at x = 10, 62 and 114.
        dot->setPosition(dotSize.width * 0.5f + (gap + dotSize.width) * i, dotSize.height * 0.5f);
        dotHolder->addChild(dot);
        dots.push_back(dot);
    }
    // There is one gap fewer than dots: five squares with gaps of 32 take 4 * 32 + 5 * 20 = 228.
    // The zero case avoids a negative width.
    const float width = count > 0 ? gap * (count - 1) + dotSize.width * count : 0;
    // The holder is made exactly as large as the row, so centring the holder centres the dots.
    dotHolder->setTextureRect({0, 0, width, dotSize.height});
    dotHolder->setOpacity(0);
}

engine::Sprite* ZQPageControl::getIndocatorDotByIndex(int index) const {
    for (engine::Sprite* dot : dots)
        if (dot->getTag() == index) return dot;
    return nullptr;
}

void ZQPageControl::setActiveDot(int index, bool animated) {
    for (engine::Sprite* dot : dots) {
        // An index that no dot has, such as -1, leaves the whole row inactive.
        const bool active = dot->getTag() == index;
        const engine::Color3B& color = active ? activeColor : inactiveColor;
        const float scale = active ? kActiveScale : kInactiveScale;
        // The latest choice wins over a switch still under way.
        dot->stopAllActions();
        if (animated) {
            dot->runAction(engine::Spawn::create(engine::TintTo::create(kSwitchSeconds, color),
                                                 engine::ScaleTo::create(kSwitchSeconds, scale)));
        } else {
            dot->setColor(color);
            dot->setScale(scale);
        }
    }
}
