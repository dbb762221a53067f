// Building the free-gift scene: its services, walls, layout, basket, rope and pinata.
#include "rewards/FreeGiftScene.h"

#include <new>

#include "app/Game.h"
#include "app/PlatformManager.h"
#include "app/SpaceDirector.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Easing.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "gameplay/Ball.h"
#include "gameplay/Basket.h"
#include "gameplay/CrossshairBall.h"
#include "gameplay/ThemeLooks.h"
#include "gameplay/physics/PhysicsUnits.h"
#include "rewards/BallMissionReports.h"
#include "rewards/FreeGiftContinue.h"
#include "rewards/Gift.h"
#include "scene/GameLayer.h"
#include "scene/WeatherLayer.h"
#include "screens/CoinsAmmountSprite.h"
#include "shop/Shop.h"
#include "shop/ShopManager.h"
#include "widgets/TouchListener.h"
#include "zq/ZQWorldTime.h"

namespace {

const engine::Color3B kPaper{232, 232, 232};
const engine::Color3B kOrange{240, 143, 53};
const engine::Color3B kRopeColor{204, 204, 204};
const engine::Color3B kDotColor{242, 166, 59};

// Rope length in metres and anchor on the pinata (fractions of its height), by shape.
struct Rope {
    float length;
    engine::Vec2 anchor;
};
Rope ropeOf(PINATA_TYPE type) {
    switch (type) {
        case PINATA_BEAR: return {0.5f, {0, 0.35f}};
        case PINATA_CIRCLE: return {0.4f, {0, 0.3f}};
        case PINATA_DUCK: return {0.3f, {0, 0.38f}};
        case PINATA_HEART: return {1.5f, {0, 0.22f}};
        case PINATA_HORSE: return {2.5f, {-0.04f, 0.22f}};
        case PINATA_ROMB: return {1.0f, {0, 0.3f}};
        case PINATA_SHARK: return {2.5f, {0, 0.22f}};
        case PINATA_STAR: return {0.65f, {0, 0.3f}};
        case PINATA_BUNNY: return {2.75f, {0, 0.18f}};
        case PINATA_DINOSAUR: return {0.8f, {0, 0.35f}};
        // Also taken by PINATA_BY_GIFT_ORDER; the zero anchor ties the rope to the body's own
        // position.
        default: return {0.3f, {0, 0}};
    }
}

// With no picture, the texture rectangle alone gives the sprite its size, and the tint gives it
// its colour.
engine::Sprite* colourStrip(float w, float h, const engine::Color3B& colour) {
    engine::Sprite* s = engine::Sprite::create();
    s->setTextureRect({0, 0, w, h});
    s->setColor(colour);
    return s;
}

// For ever: widen and fade out over 1.5 s, then back at once to the resting size, opaque.
engine::Action* ringPulse(engine::Sprite* ring, float rest, float wide) {
    return engine::RepeatForever::create(engine::Sequence::create(
        engine::EaseOut::create(engine::Spawn::create(engine::ScaleTo::create(1.5f, wide), engine::FadeTo::create(1.5f, 0)), 2),
        engine::CallFunc::create([ring, rest] {
            // The scale and fade start from the ring's current values, so without this reset the
            // second round would begin already wide and invisible, with nothing left to animate.
            ring->setScale(rest);
            ring->setOpacity(255);
        })));
}

}  // namespace

// ---- creation and services

FreeGiftScene* FreeGiftScene::create(PINATA_TYPE type) {
    // Gives a bare layer: the services are taken and the contents built only by createScene().
    auto* layer = new (std::nothrow) FreeGiftScene(type);
    if (!layer) return nullptr;
    if (!layer->init()) {
        // The destructor runs here too, but servicesTaken is still false, so no receiver is
        // touched.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

engine::Scene* FreeGiftScene::createScene(PINATA_TYPE type) {
    FreeGiftScene* layer = create(type);
    if (!layer) return nullptr;
    engine::Scene* scene = engine::Scene::create();
    // running() finds the layer by this tag.
    layer->setTag(kLayerTag);
    layer->take_over_services();
    scene->addChild(layer);
    layer->prepare();
    return scene;
}

FreeGiftScene* FreeGiftScene::running() {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    // The cast gives null for a child of another class that happens to carry the tag, and for no
    // child at all.
    return scene ? dynamic_cast<FreeGiftScene*>(scene->getChildByTag(kLayerTag)) : nullptr;
}

FreeGiftScene::~FreeGiftScene() {
    let_go_of_services();
    engine::TextureCache::getInstance().removeUnusedTexturesSoon();  // the gift's pictures
}

void FreeGiftScene::take_over_services() {
    AdManager::getInstance()->setDelegate(this);
    platform::GamesService::getInstance().setListener(this);
    ZQWorldTime::getInstance()->setDelegate(nullptr);
    Game::getInstance()->setMissionNotificationDelegate(nullptr);
    ShopManager::getInstance()->setDelegate(nullptr);
    // From here on the destructor has registrations to undo.
    servicesTaken = true;
}

// A scene that goes while it still hears the ads or the games service (no game scene took them
// back) leaves no dangling receiver behind.
void FreeGiftScene::let_go_of_services() {
    if (!servicesTaken) return;
    auto ads = AdManager::getInstance();
    // Another object may have become the delegate since; clearing it without this check would cut
    // that one off.
    if (ads->getDelegate() == this) ads->setDelegate(nullptr);
    platform::GamesService::getInstance().removeListener(this);
}

bool FreeGiftScene::init() {
    // Nothing in init() may use the basket, the pinata or the ball: they are null until prepare()
    // runs.
    if (!ZQPhysicsLayer::init()) return false;
    scheduleUpdate();
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* e) { onKeyReleased(key, e); };
    engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}

void FreeGiftScene::onConnectionStatusChanged(int status) {
    // Other statuses are ignored, so losing the connection does not clear the flag here.
    if (status == platform::GamesService::kConnected) Game::set_gplay_connected(true);
}

// The design size is the container's, while getContentSize() is the whole layer's. The code below
// calls them W, H and S; where S is wider than W, side bars fill the difference.
float FreeGiftScene::designWidth() { return getContainer()->getContentSize().width; }
float FreeGiftScene::designHeight() { return getContainer()->getContentSize().height; }

float FreeGiftScene::getHeaderUIDefaultPosY() const {
    // On a layer 2000 high this gives 1870 on the iPhone X kind and 1930 elsewhere.
    return getContentSize().height * (PlatformManager::isIphoneX() ? 0.935f : 0.965f);
}

engine::Vec2 FreeGiftScene::get_pinata_offset(PINATA_TYPE type) { return ropeOf(type).anchor; }
float FreeGiftScene::get_lenght_of_rope(PINATA_TYPE type) { return ropeOf(type).length; }

// ---- prepare

void FreeGiftScene::prepare() {
    // The steps below depend on their order: addBall() needs the basket for its position, and the
    // ghost ball is then placed on the resting ball.
    Game::getInstance()->setJustCollectedFreeGift(true);
    BallMissionReports::pinata_scene_prepared();
    const float H = designHeight();
    // Gravity grows with the design height: H = 1000 gives 65 metres per second squared,
    // downwards.
    world->SetGravity(b2Vec2(0, -0.065f * H));

    // The whole reward is fixed once, before any hit: gift index 0 draws between 100 and 110
    // coins, any other index between 61 and 75.
    rewardLeft = Gift::get_gift_index() == 0 ? engine::random::randomInt(100, 110) : engine::random::randomInt(61, 75);
    rewardPaid = 0;

    add_side_walls();
    build_layout();
    addSwallowingTouchListener(this);
    if (PlatformManager::isVantorraSquareShows()) PlatformManager::hideVantorraSquare();
    build_basket();
    build_rope_and_pinata();

    const float W = designWidth();
    const engine::Size S = getContentSize();
    addBall();
    ghostBall = CrossshairBall::create();
    if (ghostBall) {
        fit_width(ghostBall, 0.025f * W);
        ghostBall->setVisible(false);
        // There is no resting ball when the basket or the ball could not be made; the layer's
        // centre serves instead.
        ghostBall->setPosition(restingBall ? restingBall->getPosition() : engine::Vec2{S.width / 2, S.height / 2});
        addChild(ghostBall, 10);
        ghostBall->prepare(world);
        // A disabled body takes no part in the simulation, so the hidden ghost cannot push the
        // real ball it lies on.
        if (ghostBall->body) ghostBall->body->SetEnabled(false);
    }
    for (int i = 0; i < kDots; ++i) {
        engine::Sprite* dot = engine::Sprite::create("circle_0_small.png");
        // The plain square keeps the number of dots at kDots even without the picture; fit_width()
        // then brings either kind to the same width.
        if (!dot) dot = colourStrip(24, 24, kDotColor);
        fit_width(dot, 0.025f * W);
        dot->setColor(kDotColor);
        dot->setVisible(false);
        addChild(dot, 20);
        trajectoryDots.push_back(dot);
    }
    hideTrajectory();
    backdrop = WeatherLayer::create();
    if (backdrop) {
        addChild(backdrop, 1);
        backdrop->refresh_ui();
    }
}

// Builds three invisible static boxes: one at each side of the design area and a ceiling across
// the whole layer. There is no box at the bottom, so a ball can fall out of view there.
void FreeGiftScene::add_side_walls() {
    const float W = designWidth();
    const engine::Size S = getContentSize();
    const float t = 0.01f * W;
    struct Wall {
        engine::Vec2 centre;
        engine::Size size;
        int tag;
    };
    // Each centre is moved out by half the thickness so that the inner face lies on the edge. With
    // S.width = 1200, W = 1000 and t = 10 the left wall is centred at x = 95 and its face is at
    // 100, where the design area starts.
    const Wall walls[] = {
        {{S.width / 2 - W / 2 - t / 2, S.height / 2}, {t, S.height}, TAG_WALL},
        {{S.width / 2 + W / 2 + t / 2, S.height / 2}, {t, S.height}, TAG_RIGHT_WALL},
        {{S.width / 2, S.height + t / 2}, {S.width, t}, TAG_WALL},
    };
    for (const Wall& w : walls) {
        ZQPhysicsSprite* sprite = ZQPhysicsSprite::create();
        sprite->setTextureRect({0, 0, w.size.width, w.size.height});
        // Opacity only hides the sprite; the body still collides.
        sprite->setOpacity(0);
        sprite->setTag(w.tag);
        sprite->setPosition(w.centre);
        addChild(sprite, 99);
        b2Body* body = sprite->createBody(world, b2_staticBody);
        sprite->bodyFollowsSprite = true;
        sprite->setBodyMoveBySprite(true);
        b2PolygonShape box;
        // SetAsBox() takes half extents in metres, hence both the halving and the division by
        // PTM_RATIO.
        box.SetAsBox(w.size.width / 2 / physics::PTM_RATIO, w.size.height / 2 / physics::PTM_RATIO);
        b2FixtureDef def;
        def.shape = &box;
        def.friction = 0;
        def.restitution = 0.85f;
        def.density = 0;
        // With no group index set, Box2D lets two fixtures collide only if each one's category is
        // in the other's mask. The mask 0x0061 admits categories 0x0001, 0x0020 and 0x0040, so a
        // body in none of these passes through the walls.
        def.filter.categoryBits = 0x0004;
        def.filter.maskBits = 0x0061;
        // Box2D copies the shape, so the local box may go out of scope after this call.
        body->CreateFixture(&def);
    }
}

void FreeGiftScene::build_layout() {
    const float W = designWidth(), H = designHeight();
    const engine::Size S = getContentSize();
    engine::Sprite* container = getContainer();
    container->setColor(kPaper);
    container->setOpacity(255);
    // Two strips extend the paper colour past the container: centred at 1.15 H and -0.15 H and 0.3
    // H high, they cover H to 1.3 H and -0.3 H to 0.
    for (float y : {1.15f * H, -0.15f * H}) {
        engine::Sprite* filler = colourStrip(W, 0.3f * H, kPaper);
        filler->setPosition(W / 2, y);
        container->addChild(filler);
    }

    if (GameLayer* background = GameLayer::create()) {
        addChild(background, 1);
        background->refresh_dark_mode_bg_img();
        // Keeps this full-size layer from claiming the touches meant for aiming.
        background->setTouchBlock(false);
    }

    // Half of what the container leaves free: S.width = 1200 and W = 1000 give bars of 100. When
    // both widths are equal the bars have no width.
    const float barWidth = (S.width - W) / 2;
    leftBar = colourStrip(barWidth, S.height, Shop::get_ui_back_bg_color());
    leftBar->setPosition(barWidth / 2, S.height / 2);
    addChild(leftBar, 2);
    rightBar = colourStrip(barWidth, S.height, Shop::get_ui_back_bg_color());
    rightBar->setPosition(S.width - barWidth / 2, S.height / 2);
    addChild(rightBar, 2);

    coinCounter = CoinsAmmountSprite::createWithHeight(0.04f * S.height);
    if (coinCounter) {
        coinCounter->setAnchorPoint({0.5f, 0.5f});
        coinCounter->setTouchAreaScale(1.25f);
        coinCounter->setLabelOnRight(true);
        coinCounter->setCoins(Game::getCoins(), false);
        addChild(coinCounter, 99);
        // Comes last because the position depends on the counter's width with its coins already
        // set.
        realign_coin_counter();
    }
}

// Keeps the counter's right edge at 95% of the layer's width: with S.width = 1000 and a counter
// 120 wide, the centre goes to 890 and the edge to 950. It has to run again whenever the coin text
// changes width.
void FreeGiftScene::realign_coin_counter() {
    if (!coinCounter) return;
    const engine::Size S = getContentSize();
    coinCounter->setPosition(S.width - 0.05f * S.width - coinCounter->getBoundingBox().size.width / 2,
                             getHeaderUIDefaultPosY());
}

void FreeGiftScene::build_basket() {
    const float W = designWidth(), H = designHeight();
    const engine::Size S = getContentSize();
    basket = Basket::createWithSize({0.25f * W, 0.25f * W});
    // The basket stays null on failure, and addBall() then adds no ball.
    if (!basket) return;
    basket->setRotation(0);
    basket->setTag(TAG_BASKET);
    basket->setPosition(S.width / 2, S.height / 2 - 0.25f * H);
    addChild(basket, 10);
    basket->prepare(world);
    if (basket->frontHoop) basket->frontHoop->setColor(kOrange);
    if (basket->backHoop) basket->backHoop->setColor(kOrange);
    // Here the basket is the launcher and not a target, so it is marked as holding a ball, unable
    // to catch one and already scored.
    basket->setHaveBall();
    basket->canCatchBall = false;
    basket->scored = true;

    const float basketWidth = basket->getContentSize().width;
    for (int i = 0; i < 2; ++i) {
        engine::Sprite* ring = engine::Sprite::create("free_gift/hoop_power_ring.png");
        // The width check protects the two divisions below.
        if (!ring || ring->getContentSize().width <= 0) continue;
        // The ring is a child of the basket, so both scales come from the basket's unscaled width.
        // For a basket 200 wide and a picture 100 wide they are 1.5 and 3.5.
        const float rest = 0.75f * basketWidth / ring->getContentSize().width;
        const float wide = 1.75f * basketWidth / ring->getContentSize().width;
        ring->setColor(kOrange);
        ring->setScale(rest);
        ring->setOpacity(0);
        ring->setPosition(basket->getContentSize().width / 2, basket->getContentSize().height / 2);
        basket->addChild(ring, 999);
        // The second ring starts 0.75 s later, half of the 1.5 s pulse, so one is halfway out when
        // the other restarts. Until its turn a ring stays transparent.
        ring->runAction(engine::Sequence::create(engine::DelayTime::create(0.75f * i), engine::CallFunc::create([ring, rest, wide] {
            ring->setOpacity(255);
            // An endless action cannot be a step of a sequence, so the callback starts it
            // separately.
            ring->runAction(ringPulse(ring, rest, wide));
        })));
    }
}

void FreeGiftScene::build_rope_and_pinata() {
    const float W = designWidth(), H = designHeight();
    const engine::Size S = getContentSize();

    ropeEnd = ZQPhysicsSprite::create("free_gift/rope_end.png");
    if (!ropeEnd) ropeEnd = ZQPhysicsSprite::create();
    if (ropeEnd->getContentSize().width > 0) ropeEnd->setScale(0.028f * W / ropeEnd->getContentSize().width);
    ropeEnd->setPosition(S.width / 2, S.height / 2 + 0.4f * H);
    addChild(ropeEnd, 15);
    b2Body* anchorBody = ropeEnd->createBody(world, b2_staticBody);
    ropeEnd->bodyFollowsSprite = true;
    ropeEnd->setBodyMoveBySprite(true);
    b2CircleShape circle;
    // The radius is half the drawn width, in metres, so it must be taken after the scale is set.
    circle.m_radius = ropeEnd->getBoundingBox().size.width / 2 / physics::PTM_RATIO;
    b2FixtureDef anchorDef;
    anchorDef.shape = &circle;
    anchorDef.friction = 0.2f;
    anchorDef.restitution = 0;
    anchorDef.density = 0;
    // A sensor reports overlaps but pushes nothing, so balls and the pinata can pass through the
    // rope's end.
    anchorDef.isSensor = true;
    anchorDef.filter.categoryBits = 0x0001;
    anchorDef.filter.maskBits = 0xFFFF;
    anchorBody->CreateFixture(&anchorDef);

    const PINATA_TYPE drawn = Pinata::get_type(false);  // always drawn, so the shared draws stay in step
    // PINATA_BY_GIFT_ORDER stands for no particular request, so the drawn type is used; any other
    // value overrides the draw.
    pinataType = requestedPinata == PINATA_BY_GIFT_ORDER ? drawn : requestedPinata;
    pinata = Pinata::create(world, {0.85f * W, 0.85f * W}, pinataType);
    // Leaving here skips the joint, the rope's sprite and the stars, so ropeJoint, ropeSprite and
    // pinataStars stay null and their users must allow for that.
    if (!pinata) return;
    // A draw of 0 puts the pinata 0.1 W left of the centre, 0.5 on it and 1 at 0.1 W to the right.
    // The rope's end is on the centre line, so an off-centre start sets the pinata swinging.
    pinata->setPosition(S.width / 2 - 0.1f * W + W * 0.2f * engine::random::randomReal(0, 1), S.height / 2 + 0.25f * H);
    addChild(pinata, 15);
    pinata->prepare();
    pinata->setTag(TAG_PINATA);

    if (pinata->body) {
        const float h = pinata->getBoundingBox().size.height;
        // The anchor is a fraction of the height: a duck 200 high is tied 76 units above its
        // body's position, which the line for b converts to metres.
        const engine::Vec2 offset = get_pinata_offset(pinataType) * h;
        const b2Vec2 a = anchorBody->GetPosition();
        const b2Vec2 b = pinata->body->GetPosition() + b2Vec2(offset.x / physics::PTM_RATIO, offset.y / physics::PTM_RATIO);
        b2DistanceJointDef def;
        // Initialize() turns the two world points into local anchors and sets the rest length to
        // their present distance, so the rope's own length has to be assigned after it.
        def.Initialize(anchorBody, pinata->body, a, b);
        // A spring whose rest length is the rope's, free to stretch and slacken.
        def.length = get_lenght_of_rope(pinataType);
        // The spring works only between these limits; with both equal the joint would be a rigid
        // rod.
        def.minLength = 0;
        def.maxLength = 1000;
        def.collideConnected = false;
        // Converts 0.8 oscillations per second, without damping, into a stiffness. The result
        // depends on the bodies' masses, so the pinata's body must be complete by now.
        b2LinearStiffness(def.stiffness, def.damping, 0.8f, 0.0f, def.bodyA, def.bodyB);
        ropeJoint = static_cast<b2DistanceJoint*>(world->CreateJoint(&def));
    }

    // The strip is one unit high and anchored at its bottom edge, so its vertical scale equals its
    // drawn length: scale 350 shows a rope of 350 that grows from that end.
    ropeSprite = colourStrip(0.0085f * W, 1, kRopeColor);
    ropeSprite->setAnchorPoint({0.5f, 0});
    addChild(ropeSprite, 14);

    pinataStars = SpaceDirector::getInstance()->get_spine_skeleton_animation("spine/pinata_stars/", "blinking_stars", true, true, 1);
    if (pinataStars) {
        // The tracks are cleared so that the box is measured with no animation playing; "idle"
        // starts only after the scale is set.
        pinataStars->clearTracks();
        pinataStars->update(0);
        const float box = pinataStars->getBoundingBox().size.height;
        if (box > 0) pinataStars->setScale(0.3f * H / box);
        pinataStars->setPosition(S.width / 2, S.height / 2 + 0.15f * H);
        pinataStars->setTimeScale(1);
        addChild(pinataStars, 19);
        pinataStars->setAnimation(0, "idle", true);
    }
}

void FreeGiftScene::addBall() {
    // Returning early leaves restingBall null, a case prepare() handles when it places the ghost.
    if (!basket) return;
    const float W = designWidth();
    Ball* ball = Ball::create();
    if (!ball) return;
    fit_width(ball, 0.1f * W);
    ball->setTag(TAG_BALL);
    ball->setPosition(basket->getPosition());
    // One level below the basket, so the ball is drawn behind it.
    addChild(ball, 9);
    ball->prepare(world);
    ball->refresh_ui(0);
    if (b2Body* body = ball->body) {
        // Box2D would otherwise put a motionless ball to sleep and stop simulating it.
        body->SetSleepingAllowed(false);
        body->SetAwake(true);
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            f->SetDensity(6.5f);
            f->SetFriction(0.3f);
            f->SetRestitution(0.3f);
        }
    }
    // A later call makes its ball the resting one, and the earlier balls stay in the list. The
    // list holds plain pointers, so a ball taken out of the scene must leave it too.
    restingBall = ball;
    balls.push_back(ball);
}
