// The burning and smoking ball: a halo on the ball, and embers, flames and smoke puffs spawned
// beside it in its parent, each sprite removing itself when its actions end.
#include <cmath>
#include <vector>

#include "engine/core/Actions.h"
#include "engine/core/Easing.h"
#include "engine/core/Random.h"
#include "gameplay/Ball.h"
#include "gameplay/ThemeLooks.h"
#include "shop/Shop.h"

namespace {

using engine::random::randomInt;
using engine::random::randomReal;

constexpr float kEmberEvery = 0.025f;  // seconds
constexpr float kFlameEvery = 0.05f;
constexpr float kPuffEvery = 0.025f;
// Steps add up in floats: three steps of 1/60 s come to a hair over 0.05 s. A spawn is due only
// when its period has really passed.
constexpr float kSlack = 1e-5f;
// At 1/60 s a step, embers and puffs come due on every second step (0.033 s), and flames on the
// fourth (0.067 s), because three steps only just reach 0.05 s.
bool due(float timer, float period) { return timer > period + kSlack; }
constexpr float kPi = 3.14159265358979f;

const engine::Color3B kHaloColor{251, 232, 108};
// Used in order over a flame's life: the first is its starting colour, the other three are tinted
// to in turn.
const engine::Color3B kFlameColors[] = {{255, 255, 255}, {246, 181, 200}, {239, 25, 72}, {192, 16, 64}};

// The skin's four flame colours, or nothing when the shop gives a list of another length.
std::vector<engine::Color3B> flameColors(SHOP_ITEM skin) {
    std::vector<engine::Color3B> colors = Shop::getBallFlameTailColors(skin);
    // Callers index up to colors[3] after checking only for an empty list, so any other length
    // must become empty here.
    if (colors.size() != 4) colors.clear();
    return colors;
}

// A sprite of `picture` scaled so that it is `width` points wide.
engine::Sprite* effectSprite(const char* picture, float width) {
    engine::Sprite* s = engine::Sprite::create(picture);
    fit_width(s, width);
    return s;
}

// The scale at which the sprite is `width` wide.
float scaleFor(const engine::Sprite* s, float width) {
    const float own = s->getContentSize().width;
    // Works from the unscaled width because ScaleTo takes a final scale, not a factor on the
    // present one: a picture 40 wide that should be 30 gives 0.75. A picture without width keeps
    // its scale.
    return own > 0 ? width / own : s->getScale();
}

// A channel of 200 ends up between 100 and 150.
uint8_t shaded(uint8_t channel) { return static_cast<uint8_t>(channel * randomReal(0.5f, 0.75f)); }

}  // namespace

engine::Vec2 Ball::pointAround(float w) const {
    const float a = static_cast<float>(randomInt(0, 360)) * kPi / 180;
    // For a ball 40 wide the point lies 4 to 12 points from the centre, so it starts within the
    // ball's outline. It is in the parent's space, where the sprites are added.
    const float r = w * randomReal(0.1f, 0.3f);
    return getPosition() + engine::Vec2{std::sin(a), std::cos(a)} * r;
}

void Ball::updateFire(float dt) {
    if (!fireMode) {
        if (halo) halo->removeFromParentAndCleanup(true);
        // The pointer does not own the sprite, so it is cleared along with the removal; the next
        // burning update then makes a new halo.
        halo = nullptr;
        return;
    }
    const engine::Size own = getContentSize();
    if (!halo) {
        // Sized by the unscaled content width, unlike the spawned sprites: the halo is a child and
        // takes on the ball's scale, while they sit in the parent and need the scaled width().
        halo = effectSprite("circle_0.png", 1.05f * own.width);
        halo->setPosition(own.width / 2, own.height / 2);
        halo->setOpacity(100);
        addChild(halo, 999);
    }
    const std::vector<engine::Color3B> colors = flameColors(skin);
    // Set on each update, so a halo already showing follows a change of skin.
    halo->setColor(colors.empty() ? kHaloColor : colors[1]);

    flameTimer += dt;
    emberTimer += dt;
    // The timers have already advanced, so a ball without a parent spawns as soon as it has one
    // and a period has passed.
    if (!getParent()) return;
    const float w = width();
    if (due(emberTimer, kEmberEvery)) {
        // Set to zero instead of reduced by the period, so a long step of 0.1 s gives one ember
        // and not a burst of four.
        emberTimer = 0;
        spawnEmber(w);
    }
    if (due(flameTimer, kFlameEvery)) {
        flameTimer = 0;
        spawnFlame(w);
    }
}

void Ball::updateSmoke(float dt) {
    if (!smokeMode) return;
    smokeTimer += dt;
    if (!due(smokeTimer, kPuffEvery) || !getParent()) return;
    smokeTimer = 0;
    spawnPuff(width());
}

void Ball::spawnEmber(float w) {
    engine::Sprite* ember = effectSprite("circle_0.png", w * randomReal(0.2f, 0.4f));
    ember->setPosition(pointAround(w));
    const std::vector<engine::Color3B> colors = flameColors(skin);
    if (!colors.empty()) {
        const engine::Color3B& c = colors[3];
        // Each channel draws its own factor, so embers of one skin differ in hue as well as in
        // brightness.
        const uint8_t r = shaded(c.r), g = shaded(c.g), b = shaded(c.b);
        ember->setColor({r, g, b});
    } else {
        const auto grey = static_cast<uint8_t>(randomInt(100, 150));
        ember->setColor({grey, grey, grey});
    }
    // Two below the ball puts embers behind the flames, which are added one below it.
    getParent()->addChild(ember, getLocalZOrder() - 2);

    auto* grow = engine::EaseIn::create(engine::ScaleTo::create(0.9f, scaleFor(ember, w * randomReal(0.8f, 1.5f))), 0.65f);
    const auto ash = static_cast<uint8_t>(randomInt(40, 140));
    const float dx = w * randomReal(0.25f, 0.5f), dy = w * randomReal(0.25f, 0.5f);
    // The sign applies to the sideways part only; dy stays positive. With a ball 40 wide an ember
    // drifts 10 to 20 points to either side and as much along +y.
    const float sign = randomInt(0, 1) == 1 ? -1.0f : 1.0f;
    // The growth ends at 0.9 s, but the spawn lasts as long as its longest part, so the sprite is
    // removed at 1.2 s, when it has faded out.
    ember->runAction(engine::Sequence::create(
        engine::Spawn::create(grow, engine::TintTo::create(1.2f, ash, ash, ash), engine::FadeTo::create(1.2f, 0),
                              engine::MoveBy::create(1.2f, {sign * dx, dy})),
        engine::RemoveSelf::create()));
}

void Ball::spawnFlame(float w) {
    const std::vector<engine::Color3B> skinColors = flameColors(skin);
    // May point into skinColors, so that vector has to live as long as c is read.
    const engine::Color3B* c = skinColors.empty() ? kFlameColors : skinColors.data();
    engine::Sprite* flame = engine::Sprite::create(Shop::getBallFlameTailPath(skin));
    fit_width(flame, w * randomReal(0.8f, 1.0f));
    flame->setPosition(getPosition());
    flame->setColor(c[0]);
    getParent()->addChild(flame, getLocalZOrder() - 1);

    const float spin = static_cast<float>(randomInt(10, 20)) * (randomInt(0, 1) == 1 ? -1.0f : 1.0f);
    // Runs as an action of its own because it has no end: inside the spawn below it would keep the
    // sequence from reaching RemoveSelf. Removing the sprite ends it.
    flame->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.2f, spin)));
    auto* flare = engine::EaseOut::create(engine::ScaleTo::create(0.15f, scaleFor(flame, w * randomReal(1.1f, 1.25f))), 2.2f);
    auto* fade = engine::EaseIn::create(engine::ScaleTo::create(0.5f, 0), 0.75f);
    // The tints take 0.45 s while flare and fade take 0.65 s, so the flame shrinks through its
    // last 0.2 s in the fourth colour. With one flame every 0.067 s, about ten are alive at once.
    auto* tint = engine::Sequence::create(engine::TintTo::create(0.05f, c[1]), engine::TintTo::create(0.2f, c[2]),
                                          engine::TintTo::create(0.2f, c[3]));
    flame->runAction(engine::Sequence::create(engine::Spawn::create(engine::Sequence::create(flare, fade), tint),
                                              engine::RemoveSelf::create()));
}

void Ball::spawnPuff(float w) {
    engine::Sprite* puff = effectSprite("circle_0_small.png", w * randomReal(0.2f, 0.4f));
    puff->setPosition(pointAround(w));
    puff->setColor(engine::Color3B::WHITE);
    getParent()->addChild(puff, getLocalZOrder() - 2);

    auto* grow = engine::EaseIn::create(engine::ScaleTo::create(0.5f, scaleFor(puff, w * randomReal(0.8f, 1.2f))), 0.65f);
    const auto grey = static_cast<uint8_t>(randomInt(150, 200));
    // Growth, tint and fade all take 0.5 s, so the puff reaches its full size just as it vanishes.
    puff->runAction(engine::Sequence::create(
        engine::Spawn::create(grow, engine::TintTo::create(0.5f, grey, grey, grey), engine::FadeTo::create(0.5f, 0)),
        engine::RemoveSelf::create()));
}
