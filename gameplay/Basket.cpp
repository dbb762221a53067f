/*
 * Builds a basket out of sprites and physics fixtures and restyles it as its state changes.
 * prepare creates the pictures, then the body, then the effect skeleton, and needs the parent and
 * position set because the back hoop becomes a sibling of the basket. set_gold and set_disabled
 * set a flag and then call refresh_ui, which derives the hoops from the flags and the theme.
 * Holding a ball turns the net's fixtures into sensors until Reset. Back hoop and beams live in
 * the parent, so removal has to take them out separately.
 */
#include "gameplay/Basket.h"

#include <cmath>

#include "app/SpaceDirector.h"
#include "engine/core/Actions.h"
#include "engine/core/Easing.h"
#include "gameplay/FixtureStyle.h"
#include "gameplay/PhysicsCategories.h"
#include "gameplay/SizedFactory.h"
#include "gameplay/physics/GB2ShapeCache.h"
#include "gameplay/physics/PhysicsUnits.h"

namespace {

constexpr const char* kNetPicture = "baskets/basket_0/net.png";
constexpr const char* kGoldNetPicture = "baskets/gold/net.png";
constexpr const char* kBackHoop = "baskets/basket_0/hoop_1.png";
constexpr const char* kFrontHoop = "baskets/basket_0/hoop_2.png";
constexpr float kNetWidth = 0.85f;  // of the basket's content width

const engine::Color3B kGoldHoops{238, 116, 47};

// The tinted-hoop themes, with their hoops' colours when active and when passed.
struct HoopTint {
    SHOP_ITEM theme;
    engine::Color3B active, disabled;
};
constexpr HoopTint kHoopTints[] = {
    {7000, {216, 79, 44}, {170, 170, 170}},
    {7003, {227, 45, 176}, {168, 118, 159}},
    {7006, {44, 180, 219}, {129, 150, 154}},
};

const HoopTint* hoopTint(SHOP_ITEM theme) {
    for (const HoopTint& t : kHoopTints)
        if (t.theme == theme) return &t;
    return nullptr;
}

b2FixtureDef rimMaterial() {
    return physics::material(0.25f, 0.5f, 0.5f, false, collision::CATEGORY_RIM, collision::MASK_OBJECT);
}

}  // namespace

Basket* Basket::createWithSize(const engine::Size& size) {
    Basket* basket = create_sized<Basket>(size);
    if (basket) basket->setContentSize(size);
    return basket;
}

Basket::~Basket() = default;

bool Basket::init() { return ZQPhysicsSprite::init(); }

float Basket::width() const { return scaled_width(this); }
float Basket::height() const { return scaled_height(this); }

void Basket::prepare(b2World* world) {
    if (net) return;  // prepared already
    // The basket itself is an invisible carrier the size of its net picture.
    set_picture(this, kNetPicture, "");
    setOpacity(0);
    fit_width(this, size.width);
    // Children are placed in this unscaled content size, read once the picture is set; the back
    // hoop lives in the parent's space and so uses the scaled width().
    const engine::Size own = getContentSize();

    backHoop = engine::Sprite::create(kBackHoop);
    fit_width(backHoop.get(), width());
    backHoop->setPosition(getPosition());
    if (engine::Node* parent = getParent()) parent->addChild(backHoop.get(), 5);

    frontHoop = engine::Sprite::create(kFrontHoop);
    fit_width(frontHoop, own.width);
    frontHoop->setPosition(own.width / 2, own.height / 2);
    addChild(frontHoop, 10);

    net = engine::Sprite::create();
    setNetPicture(kNetPicture);
    // Anchored at its top edge, so a larger vertical scale stretches the net downwards while its
    // top stays put.
    net->setAnchorPoint({0.5f, 1});
    net->setPosition(own.width * 0.5f, own.height * 0.5f - 0.1f * frontHoop->getBoundingBox().size.height);
    addChild(net, 9);

    refresh_ui();
    // Read once the net is fitted, as the rest scale its animations return to; a fitted scale of
    // 0.5 allows a stretch to 0.9.
    netBaseScaleY = net->getScaleY();
    netMaxScaleY = 1.8f * netBaseScaleY;

    buildBody(world);
    addEffectSkeleton();
    starAnchor = engine::Node::create();
    starAnchor->setPosition(own.width * 0.5f, own.height * 1.25f);
    addChild(starAnchor);
}

void Basket::buildBody(b2World* world) {
    if (!world || body) return;
    createBody(world, b2_staticBody);
    bodyFollowsSprite = true;
    // Must run before the rims and zone are added: it looks for an empty fixture list to decide on
    // its fallback, and then restyles every fixture on the body as net.
    addNetFixtures();

    const float w = width() * physics::METRES_PER_POINT, h = height() * physics::METRES_PER_POINT;
    // One small circle near each end of the hoop: a basket 2 m wide gets centres at -0.86 and 0.86
    // m with a radius of 0.08 m. Box2D copies the shape, so a local one is enough.
    for (float side : {-1.0f, 1.0f}) {
        b2CircleShape rim;
        rim.m_radius = 0.04f * w;
        rim.m_p.Set(side * 0.43f * w, 0);
        b2FixtureDef def = rimMaterial();
        def.shape = &rim;
        body->CreateFixture(&def);
    }
    b2PolygonShape zone;
    zone.SetAsBox(0.502f * w, 0.25f * h, {0, 0.05f * w}, 0);
    b2FixtureDef def = physics::material(0, 0, 0, true, collision::CATEGORY_CATCH_ZONE, collision::MASK_OBJECT);
    def.shape = &zone;
    body->CreateFixture(&def);
}

void Basket::addNetFixtures() {
    GB2ShapeCache::sharedGB2ShapeCache()->addShapesWitNameAndSprite(kGameShapeFile, "net", this);
    if (!body->GetFixtureList() && width() > 0) {
        // No outline in the shape file: two sides and a bottom under the rims, as the net is drawn.
        const float w = width() * physics::METRES_PER_POINT;
        const float t = 0.015f * w;
        const b2Vec2 corners[][2] = {
            {{-0.41f * w, -0.09f * w}, {-0.24f * w, -0.52f * w}},
            {{0.41f * w, -0.09f * w}, {0.24f * w, -0.52f * w}},
            {{-0.24f * w, -0.52f * w}, {0.24f * w, -0.52f * w}},
        };
        for (const auto& [a, b] : corners) {
            const b2Vec2 d = b - a;
            b2PolygonShape bar;
            // Each bar is a thin box centred between its two corners and turned along them, t
            // longer at both ends so that neighbours overlap. For w = 1 the bottom bar spans 0.48
            // between corners, giving a half length of 0.24 + 0.015 = 0.255.
            bar.SetAsBox(0.5f * d.Length() + t, t, 0.5f * (a + b), std::atan2(d.y, d.x));
            b2FixtureDef def;
            def.shape = &bar;
            body->CreateFixture(&def);
        }
    }
    // Covers outline and fallback alike; each fixture keeps its own restitution, and the category
    // set here is what setNetSensor later looks for.
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
        restyle_fixture(f, physics::material(0, 0, f->GetRestitution(), false, collision::CATEGORY_NET,
                                             collision::MASK_OBJECT));
}

void Basket::addEffectSkeleton() {
    engine::SkeletonAnimation* skeleton = SpaceDirector::getInstance()->get_spine_skeleton_animation(
        "spine/basket_effect/", "hup_effects", true, true, 1);
    if (!skeleton) return;
    const engine::Size own = getContentSize();
    skeleton->clearTracks();
    skeleton->update(0);
    if (const float box = skeleton->getBoundingBox().size.width; box > 0) skeleton->setScale(1.5f * own.width / box);
    skeleton->setPosition(own.width * 0.5f, own.height * 0.55f);
    skeleton->setTimeScale(1);
    skeleton->setVisible(false);
    // Hides the skeleton when a one-shot effect ends, so it does not linger on its last frame;
    // play_basket_animation shows it again.
    skeleton->setCompleteListener([skeleton](int, const std::string& name) {
        if (name == "throw" || name == "perfect" || name == "not_perfect") {
            skeleton->setVisible(false);
            skeleton->setColor(engine::Color3B::WHITE);
        }
    });
    addChild(skeleton, 20);
    effectAnimation = skeleton;
}

void Basket::setNetPicture(const std::string& path) {
    if (!net) return;
    set_picture(net, path, kNetPicture);
    fit_width(net, kNetWidth * getContentSize().width);
}

void Basket::refresh_ui() { refresh_ui(theme_look::current()); }

void Basket::refresh_ui(const ThemeState& state) {
    colourPathDots(theme_look::path_dot_color(state));
    if (!backHoop || !frontHoop) return;
    auto dress = [&](const std::string& back, const std::string& front, const engine::Color3B& color) {
        set_picture(backHoop.get(), back, kBackHoop);
        set_picture(frontHoop, front, kFrontHoop);
        backHoop->setColor(color);
        frontHoop->setColor(color);
    };
    // Gold outranks both theme and disabled. After it come the tinted themes, which recolour the
    // default pictures (7003 when disabled gives 168, 118, 159), and last the themes with their
    // own pictures, where white clears any earlier tint.
    if (gold) return dress(kBackHoop, kFrontHoop, kGoldHoops);
    if (const HoopTint* tint = hoopTint(state.theme))
        return dress(kBackHoop, kFrontHoop, disabled ? tint->disabled : tint->active);
    const char* suffix = disabled ? "_inactive" : "";
    dress(theme_look::picture("baskets/basket_0/", state.theme, std::string("hoop_1") + suffix),
          theme_look::picture("baskets/basket_0/", state.theme, std::string("hoop_2") + suffix), engine::Color3B::WHITE);
}

void Basket::setHaveBall() {
    haveBall = true;
    setNetSensor(true);
}

void Basket::Reset() {
    pullPower = 0;
    haveBall = false;
    canCatchBall = false;
    setNetSensor(false);
}

// Picks fixtures by category, so the rims stay solid and the catch zone stays a sensor whichever
// way the net is switched.
void Basket::setNetSensor(bool sensor) {
    if (!body) return;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
        if (f->GetFilterData().categoryBits == collision::CATEGORY_NET) f->SetSensor(sensor);
}

engine::Vec2 Basket::get_ball_pos_in_basket() const {
    if (!net) return engine::Vec2::ZERO;
    const float ownHeight = net->getContentSize().height;
    const engine::Vec2 p = net->getPosition();
    // The net hangs from its top, so its lower end is height times scale below p; the ball rests
    // half an unscaled height above that. With height 100, scale 0.85 puts it 35 below p, and a
    // stretch to 1.53 puts it 103 below.
    return convertToWorldSpace({p.x, p.y - ownHeight * net->getScaleY() + ownHeight / 2});
}

void Basket::set_gold() {
    gold = true;
    refresh_ui();
    setNetPicture(kGoldNetPicture);
    const engine::Size own = getContentSize();
    if (goldShine) goldShine->removeFromParentAndCleanup(true);
    goldShine = engine::Sprite::create("baskets/gold/blikas.png");
    fit_width(goldShine, 0.935f * own.width);
    goldShine->setPosition(own.width * 0.5f, own.height * 0.51f);
    addChild(goldShine, 20);
}

void Basket::enable_beems() {
    if (beams) beams->removeFromParentAndCleanup(true);
    beams = engine::Sprite::create("baskets/gold/beams.png");
    const float own = beams->getContentSize().width;
    beams->setScale(0);
    beams->setPosition(getPosition());
    beams->setColor(engine::Color3B::WHITE);
    if (engine::Node* parent = getParent()) parent->addChild(beams.get(), 4);
    // Grows to 2.25 basket widths: a 200-wide basket and a 300-wide picture give scale 1.5. A
    // picture without width skips the division and stays at scale 0.
    if (own > 0) beams->runAction(engine::EaseElasticOut::create(engine::ScaleTo::create(0.5f, 2.25f * width() / own), 0.5f));
    beams->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.5f, 20)));
}

void Basket::removeGoldLook() {
    if (beams) beams->removeFromParentAndCleanup(true);
    beams.reset();
    if (goldShine) goldShine->removeFromParentAndCleanup(true);
    goldShine = nullptr;
}

void Basket::set_disabled() {
    if (startBasket) return;
    disabled = true;
    refresh_ui();
    removeGoldLook();
    setNetPicture(kNetPicture);
}

void Basket::updateBasket(float) {
    if (removed) return;
    // Runs first so that the back hoop copies this frame's position instead of trailing a frame
    // behind.
    followPath(this);
    if (backHoop) {
        backHoop->setPosition(getPosition());
        backHoop->setRotation(getRotation());
    }
}

void Basket::set_moving(OBJECT_MOVING_TYPE type, float start, int dotCount, int angle, float radius, bool clockwise) {
    hasPath = true;
    startPath(this, moving_path::kBasketStyle, type, start, dotCount, angle, radius, clockwise);
    refresh_ui();
}

void Basket::removeFromParentAndCleanup(bool cleanup) {
    removed = true;
    if (backHoop) backHoop->removeFromParentAndCleanup(cleanup);
    removeGoldLook();
    removePath();
    // Comes last, since leaving the parent may release the basket itself, and the lines above
    // still use its members.
    ZQPhysicsSprite::removeFromParentAndCleanup(cleanup);
}
