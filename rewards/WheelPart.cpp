/*
 * Draws one prize sector of the wheel and animates its change to tokens. setCircle() comes first
 * because it sets the content size from which prepare() and update_positions() derive the badge,
 * font and label measures. prepare() builds the nodes for the prize, and update_positions() then
 * lays them out for a sector at position 0 and turns the whole segment into place. reload_item()
 * runs the same steps again behind a cover and raises the refilling flag meanwhile, which the
 * wheel reads to draw its pieces.
 */
#include "rewards/WheelPart.h"

#include <cmath>
#include <string>

#include "app/GameFonts.h"
#include "engine/core/Actions.h"
#include "engine/core/Easing.h"
#include "engine/render/Create.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "screens/PopupLayout.h"

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBadgeWidth = 0.15f;      // of the segment's width
constexpr float kBadgeRadius = 0.28f;     // of the segment's width, from the centre
// Also a share of the segment's width from the centre; 0.5 would be the picture's edge.
constexpr float kLabelRadius = 0.435f;
constexpr float kAmountFont = 0.06f;      // of the segment's height
constexpr float kWordFont = 0.035f;
constexpr float kRefillGrowTime = 0.6f, kRefillShrinkTime = 0.2f, kRefillRate = 2.2f;
constexpr const char* kTokenIcon = "token.png";
const engine::Color3B kWhite{255, 255, 255};

std::string amountText(int amount) { return "x" + std::to_string(amount); }

}  // namespace

WheelPart* WheelPart::create() {
    return engine::createOrNull<WheelPart>([](WheelPart& p) { return p.init(); });
}

bool WheelPart::init() {
    if (!ProgressTimer::init()) return false;
    circleSprite = engine::Sprite::create("fortune_wheel/circles/01.png");
    // The other methods use circleSprite without a check, so creation fails here rather than
    // leaving it null.
    if (!circleSprite) return false;
    setSprite(circleSprite);
    return true;
}

void WheelPart::setCircle(const std::string& picture) {
    // Remembered so that takeCircleBack() can load the same picture after letCircleGo().
    circlePicture = picture;
    circleSprite->setTexture(picture);
    setSprite(circleSprite);
    setContentSize(circleSprite->getContentSize());  // the same sprite may now be another size
}

void WheelPart::letCircleGo() { circleSprite->setTexture(static_cast<engine::Texture2D*>(nullptr)); }

void WheelPart::takeCircleBack() {
    // Does nothing while the texture is still held, or when setCircle() has not yet given a
    // picture to load.
    if (!circleSprite->getTexture() && !circlePicture.empty())
        circleSprite->setTexture(engine::TextureCache::getInstance().addImage(circlePicture));
}

engine::Sprite* WheelPart::addIcon(const std::string& picture, float widthOfBadge, float x, float y) {
    // Size and place are shares of the badge's unscaled size, because the icon is its child: 0.9
    // on a badge 100 wide gives 90 in badge units, which then shrinks with the badge's own scale.
    const engine::Size b = badge->getContentSize();
    engine::Sprite* sprite = engine::Sprite::create(picture);
    popup_layout::scale_to_width(sprite, widthOfBadge * b.width);
    sprite->setPosition(x * b.width, y * b.height);
    badge->addChild(sprite);
    return sprite;
}

void WheelPart::addLabel(const std::string& text, float sizeOfHeight, float anchorX) {
    label = engine::Label::createWithTTF(text, game_fonts::kBold, sizeOfHeight * getContentSize().height);
    label->setColor(kWhite);
    label->setAnchorPoint({anchorX, 0.5f});
    addChild(label);
}

void WheelPart::show_tokens() {
    // Made transparent rather than removed: the icon is its child, and update_positions() places
    // the icon by moving the badge.
    badge->setOpacity(0);
    icon = addIcon(kTokenIcon, 0.9f, 0.5f, 0.5f);
    if (label) {
        // After a refill the label may come from a word prize with the smaller font, so the size
        // is set again along with the text.
        label->setFontSize(kAmountFont * getContentSize().height);
        label->setString(amountText(item.amount));
    } else {
        addLabel(amountText(item.amount), kAmountFont, 0.55f);
    }
}

void WheelPart::prepare(const FortuneWheelManagerItem& shown) {
    item = shown;
    setType(Type::RADIAL);
    badge = engine::Sprite::create("circle_0.png");
    badge->setColor(kWhite);
    popup_layout::scale_to_width(badge, kBadgeWidth * getContentSize().width);
    addChild(badge);
    switch (item.type) {
        case FORTUNE_WHEEL_ITEM_TOKENS:
            show_tokens();
            break;
        case FORTUNE_WHEEL_ITEM_CHALLENGE_KEY:
            badge->setOpacity(0);
            icon = addIcon("Challenges/Selection/key.png", 0.6f, 0.5f, 0.3f);
            addLabel("CHALLENGE", kWordFont, 0.5f);
            break;
        case FORTUNE_WHEEL_ITEM_BALL:
            icon = addIcon("fortune_wheel/locked_fortune.png", 0.8f, 0.5f, 0.5f);
            addLabel("FORTUNE BALL", kWordFont, 0.5f);
            break;
        // Any other type shows the bare badge; icon and label stay null, which update_positions()
        // and the refill check for.
        default:
            break;
    }
}

void WheelPart::update_positions(int count, bool) {
    if (count <= 0) return;
    // Kept for reload_item(), which lays the segment out again without being told the count.
    segmentCount = count;
    const float a = 360.0f / count, h = a / 2;
    const float rad = h * kPi / 180;
    const engine::Size s = getContentSize();
    auto onBisector = [&](engine::Node* node, float radius) {
        if (!node) return;
        // Both offsets use the width, so the distance from the centre does not depend on the
        // angle. For 8 segments h is 22.5 degrees, and the badge sits 0.28 * 0.383 = 0.107 widths
        // right of the centre and 0.28 * 0.924 = 0.259 widths above it.
        node->setPosition(s.width / 2 + radius * s.width * std::sin(rad), s.height / 2 + radius * s.width * std::cos(rad));
        node->setRotation(h);
    };
    onBisector(badge, kBadgeRadius);
    onBisector(label, kLabelRadius);
    // For 8 segments a is 45 degrees, so the sector shows 12.5 percent of the circle.
    setPercentage(a * 100 / 360);
    // Badge and label are children and turn along, which is why their places are worked out for
    // position 0 only.
    setRotation(a * positionIndex);
}

void WheelPart::reload_item(const FortuneWheelManagerItem& refilled) {
    // Stored before the early return, so getItem() tells the new content even when the look is
    // kept.
    item = refilled;
    if (item.type != FORTUNE_WHEEL_ITEM_TOKENS || !badge) return;

    // A disc grows over the badge, the segment turns into a token segment under it, the disc goes.
    engine::Sprite* cover = engine::Sprite::create("fortune_wheel/circle.png");
    const float coverWidth = cover->getContentSize().width;
    // The bounding box includes the badge's scale and is in the segment's units, as the cover's
    // scale must be: a box 60 wide and a cover picture 600 wide give 1.5 * 60 / 600 = 0.15.
    const float target = coverWidth > 0 ? 1.5f * badge->getBoundingBox().size.width / coverWidth : 0;
    cover->setScale(0);
    cover->setPosition(badge->getPosition());
    addChild(cover, 999);
    refilling = true;
    // The swap runs between growing and shrinking, when the cover is at its largest and hides the
    // badge. The old icon has to go there, since show_tokens() adds a new one.
    cover->runAction(engine::Sequence::create(
        engine::EaseInOut::create(engine::ScaleTo::create(kRefillGrowTime, target), kRefillRate),
        engine::CallFunc::create([this] {
            setCircle(item.circle);
            if (icon) icon->removeFromParent();
            icon = nullptr;
            show_tokens();
            update_positions(segmentCount, false);  // places a label made just now
        }),
        engine::EaseIn::create(engine::ScaleTo::create(kRefillShrinkTime, 0), kRefillRate),
        engine::CallFunc::create([this] { refilling = false; }), engine::RemoveSelf::create()));
}
