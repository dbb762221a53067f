/*
 * Builds a coin in stages: create stores the world and runs init, prepare adds the picture and the
 * sensor, and set_is_multiplied swaps the picture and starts two rings. The sensor is measured
 * once, in prepare, so the later swap leaves it as it was. The rings are children of the coin and
 * animate through engine actions, with no per-frame code here.
 */
#include "gameplay/Star.h"

#include <algorithm>
#include <new>

#include "engine/core/Actions.h"
#include "engine/core/Easing.h"
#include "gameplay/PhysicsCategories.h"
#include "gameplay/StarMultiplier.h"
#include "gameplay/physics/PhysicsUnits.h"

namespace {

const char* pictureFor(int n) {
    switch (n) {
        case 3: return "purple_star.png";
        case 4: return "red_star.png";
        default: return "green_star.png";
    }
}

constexpr float kRingStart = 0.6f;  // of the coin's width
constexpr float kRingEnd = 2.3f;
constexpr float kRingPulse = 1.4f;  // seconds
constexpr float kRingStagger = 0.7f;

}  // namespace

Star* Star::create(b2World* world) {
    auto* star = new (std::nothrow) Star();
    if (!star) return nullptr;
    star->World = world;
    if (!star->init()) {
        delete star;
        return nullptr;
    }
    star->autorelease();
    return star;
}

Star::~Star() = default;

bool Star::init() { return ZQPhysicsSprite::init(); }

void Star::prepare() {
    setTexture("star_45.png");
    // The picture is set even without a world; when the body exists already, a repeat call changes
    // nothing but the picture.
    if (!World || body) return;
    createBody(World, b2_staticBody);
    // The sensor takes the picture's own width: a coin scaled down is caught from further away.
    physics::addCircle(body, 0.7f * getContentSize().width * physics::METRES_PER_POINT,
                       physics::material(0.5f, 0.05f, 0, true, collision::CATEGORY_COIN, collision::MASK_OBJECT));
    bodyFollowsSprite = true;
}

void Star::set_is_multiplied(int n) {
    setIs_multiplied(true);
    setTexture(pictureFor(n));
    multiplier = n;
    // Colour levels start at 0 for a worth of 2, so n = 4 gives level 2. The clamp keeps n = 1 at
    // level 0 instead of -1, which would pick the default colour.
    const engine::Color3B color = StarMultiplier::get_starmultiplier_color(std::max(n - 2, 0));
    for (int i = 0; i < 2; ++i) addRing(i, color);
}

void Star::addRing(int index, const engine::Color3B& color) {
    engine::Sprite* ring = engine::Sprite::create("ring_white.png");
    const float ringWidth = ring->getContentSize().width;
    const engine::Size coin = getContentSize();
    if (!(ringWidth > 0)) return;  // no picture: nothing to pulse
    // Scales are relative to the ring's own picture: for a 90-point coin and a 60-point ring, from
    // is 0.6 × 90 / 60 = 0.9 and to is 3.45, so the ring grows from 54 to 207 points in the coin's
    // space.
    const float from = kRingStart * coin.width / ringWidth, to = kRingEnd * coin.width / ringWidth;
    ring->setColor(color);
    ring->setScale(from);
    ring->setPosition(coin.width / 2, coin.height / 2);
    addChild(ring, -1);

    // Each pulse grows and fades the ring, then snaps it back.
    auto pulse = [ring, from, to] {
        auto* grow = engine::EaseOut::create(
            engine::Spawn::create(engine::ScaleTo::create(kRingPulse, to), engine::FadeTo::create(kRingPulse, 0)),
            2.0f);
        // Without this reset the next round would start at full size and zero opacity, and the
        // ring would stay invisible.
        auto* restart = engine::CallFunc::create([ring, from] {
            ring->setScale(from);
            ring->setOpacity(255);
        });
        ring->runAction(engine::RepeatForever::create(engine::Sequence::create(grow, restart)));
    };
    // Ring 0 starts at once and ring 1 after 0.7 seconds, half a pulse later, so the two
    // alternate.
    ring->runAction(engine::Sequence::create(engine::DelayTime::create(index * kRingStagger),
                                             engine::CallFunc::create(pulse)));
}
