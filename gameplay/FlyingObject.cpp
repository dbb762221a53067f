/*
 * Makes a pickup sprite and can hang a streak behind it. createWithType sets the type and picture
 * name before init, which loads by that name. The trail waits for prepare, which needs the parent
 * and reads the width and tile colour, so set those first; updatePosition then keeps it in step.
 */
#include "gameplay/FlyingObject.h"

#include <new>

namespace {

const char* pictureFor(FLYING_OBJECT_TYPE type) {
    switch (type) {
        case FLYING_OBJECT_COIN: return "star_45.png";
        case FLYING_OBJECT_EXTRA_LIFE: return "extra_lives.png";
        default: return "";
    }
}

constexpr float kTrailFade = 0.15f;
constexpr float kTrailMinSegment = 1.2f;
constexpr uint8_t kTrailOpacity = 100;
constexpr float kTrailWidth = 0.65f;  // of the pickup's width, while flying

}  // namespace

FlyingObject* FlyingObject::createWithType(FLYING_OBJECT_TYPE type) {
    auto* pickup = new (std::nothrow) FlyingObject();
    if (!pickup) return nullptr;
    pickup->setObject_type(type);
    pickup->setTexture_title(pictureFor(type));
    if (!pickup->init()) {
        delete pickup;
        return nullptr;
    }
    pickup->autorelease();
    return pickup;
}

FlyingObject::~FlyingObject() = default;

bool FlyingObject::init() { return !Texture_title.empty() && initWithFile(Texture_title); }

void FlyingObject::prepare(bool withTrail) {
    engine::Node* parent = getParent();
    // A second call leaves the existing trail alone.
    if (!withTrail || !parent || trail) return;
    trail = CustomMotionStreak::create(kTrailFade, kTrailMinSegment, getBoundingBox().size.width, Tile_color,
                                       "coin_motion_streak.png");
    if (!trail) return;
    trail->setBlendFunc(engine::BlendFunc::ALPHA_PREMULTIPLIED);
    // A new streak has opacity 0 and would stay unseen without this.
    trail->setOpacity(kTrailOpacity);
    parent->addChild(trail.get(), getLocalZOrder() - 1);
    // Gives the streak its first position, without which its update does nothing.
    updatePosition();
}

void FlyingObject::updatePosition() {
    engine::Node* parent = getParent();
    if (!trail || !parent) return;
    trail->setPosition(parent->convertToWorldSpace(getPosition()));
    // Read again each time because the pickup's size may change: 40 wide gives 26.
    trail->setStroke(kTrailWidth * getBoundingBox().size.width);
}
