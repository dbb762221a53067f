// Turning layout records (a challenge's level, a generated pattern) into objects on the field.
#include "challenges/Challenges.h"
#include "engine/core/Actions.h"
#include "engine/core/Easing.h"
#include "gameplay/Basket.h"
#include "gameplay/BouncyCircle.h"
#include "gameplay/CustomWall.h"
#include "gameplay/Gameplayb2d.h"
#include "gameplay/HoopProtector.h"
#include "gameplay/PhysicsCategories.h"
#include "gameplay/TokenCollectable.h"

namespace {

constexpr float kBasketSize = 0.25f;   // of W, square
constexpr float kWallSize = 0.025f;
constexpr float kBouncerSize = 0.125f;
constexpr float kShieldSize = 0.35f;
constexpr float kTokenSize = 0.1f;
// Narrower than the field, so a record's x of 0 or 1 still leaves an obstacle's centre an eighth
// of W inside the design area.
constexpr float kInnerWidth = 0.75f;  // of W: the free width of obstacles

CUSTOM_WALL_PARAMS spinOf(const CHALLENGE_OBJECT& o) { return {o.spinning, o.spin_seconds, o.spin_clockwise}; }

// x of a record over a free width F centred on the layer.
float placeAcross(float layerWidth, float F, float fraction) { return layerWidth / 2 - F / 2 + F * fraction; }

}  // namespace

// Swings a quarter of the node's height above and below where it stands now. Both ends are fixed
// at the call, so the node must have its final place and size first, and a later setPosition would
// be undone by the running moves.
void Gameplayb2d::bob_for_ever(engine::Node* node) {
    const engine::Vec2 place = node->getPosition();
    const engine::Vec2 swing{0, 0.25f * node->getBoundingBox().size.height};
    auto move = [](const engine::Vec2& to) {
        return engine::EaseInOut::create(engine::MoveTo::create(0.65f, to), 2.3f);
    };
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(move(place + swing), move(place - swing))));
}

// Takes the present scale as the one to grow back to, then hides the node at once. A second call
// before the growth would read 0 and leave the node invisible. The companion, which may be null,
// gets the same treatment with its own scale.
void Gameplayb2d::scale_in(engine::Node* node, float delay, engine::Node* companion) {
    for (engine::Node* n : {node, companion}) {
        if (!n) continue;
        const float sx = n->getScaleX(), sy = n->getScaleY();
        n->setScale(0);
        n->runAction(engine::Sequence::create(
            engine::DelayTime::create(delay),
            engine::EaseElasticOut::create(engine::ScaleTo::create(0.45f, sx, sy), 0.65f)));
    }
}

// A negative link means the record belongs to no basket, and a null obstacle is one that could not
// be created. The basket is looked up at once, so its record has to come before those of its
// obstacles.
void Gameplayb2d::link_to_basket(int link, ZQPhysicsSprite* obstacle) {
    if (link < 0 || !obstacle) return;
    if (Basket* b = get_basket_by_local_id(link)) b->linkedObjects.push_back(obstacle);
}

// Places a basket from a record: x is a fraction of the free width, y a number of design heights
// above `base`. Used by challenge levels and by the patterns of an endless run.
Basket* Gameplayb2d::add_challenge_basket(const CHALLENGE_OBJECT& o, float base, bool animated, float delay) {
    const float W = designWidth(), H = designHeight(), L = getContentSize().width;
    Basket* b = Basket::createWithSize({kBasketSize * W, kBasketSize * W});
    if (!b) return nullptr;
    addChild(b, 15, node_tag::BASKET);
    // The free width uses the unturned size, so a tilted basket does not shift.
    const float x = placeAcross(L, W - kBasketSize * W, o.x);
    // Keeps the generator's memory current, so that a basket planned after a pattern is set
    // against this one. The side fraction counts from the nearer edge: a record at 0.8 is stored
    // as 0.2.
    generator.last_basket_x = o.x;
    generator.last_side_fraction = x < L / 2 ? o.x : 1 - o.x;
    b->setPosition(x, base + H * o.y);
    b->setRotation(o.rotation);
    b->prepare(world);
    b->setDefinedRotation(o.rotation);
    if (o.moving)
        b->set_moving(static_cast<OBJECT_MOVING_TYPE>(o.moving_type), o.motion_float, o.motion_int, o.motion_int_2,
                      o.motion_float_2, o.spin_clockwise);
    // After all other settings, as the scale set here is 0 until the delay has passed.
    if (animated) scale_in(b, delay, b->backHoop.get());
    baskets.push_back(b);
    return b;
}

// Returns null when the wall cannot be created; addPattern and link_to_basket both cope with that.
CustomWall* Gameplayb2d::add_custom_wall(const CHALLENGE_OBJECT& o, float base, bool animated, float delay) {
    const float W = designWidth(), H = designHeight(), L = getContentSize().width;
    CustomWall* w = CustomWall::createWithSize({kWallSize * W, kWallSize * W},
                                               static_cast<CUSTOM_WALL_SIZE>(o.wall_size), spinOf(o));
    if (!w) return nullptr;
    addChild(w, 25, node_tag::WALL);
    // In challenges other than the bounce family a wall can reach the edges of the design area.
    // With layer and W at 400, an x of 0 gives 0 there, but 50 in bounce challenges and endless
    // patterns.
    const bool acrossDesign = is_challenge && challenge_type != CHALLENGE_BOUNCE;
    w->setPosition(acrossDesign ? placeAcross(L, W, o.x) : placeAcross(L, kInnerWidth * W, o.x), base + H * o.y);
    w->setRotation(o.rotation);
    w->prepare(world);
    if (animated) scale_in(w, delay);
    walls.push_back(w);
    return w;
}

BouncyCircle* Gameplayb2d::add_challenge_bouncy_circle(const CHALLENGE_OBJECT& o, float base, bool animated,
                                                       float delay) {
    const float W = designWidth(), H = designHeight(), L = getContentSize().width;
    BouncyCircle* c = BouncyCircle::createWithSize({kBouncerSize * W, kBouncerSize * W});
    if (!c) return nullptr;
    addChild(c, 15, node_tag::BOUNCER);
    // The first levels of this family measure bouncers as baskets are measured, by W less the
    // object's own width. With layer and W at 400, an x of 0 gives 25 under this rule and 50
    // otherwise.
    const bool basketRule = in_challenge(CHALLENGE_NEW_BALL) && challenge_index <= 14;
    const float F = basketRule ? W - kBouncerSize * W : kInnerWidth * W;
    c->setPosition(placeAcross(L, F, o.x), base + H * o.y);
    c->setRotation(o.rotation);
    c->prepare(world);
    if (o.moving)
        c->set_moving(static_cast<OBJECT_MOVING_TYPE>(o.moving_type), o.motion_float, o.motion_int, o.motion_int_2,
                      o.motion_float_2, o.spin_clockwise);
    if (animated) scale_in(c, delay);
    bouncers.push_back(c);
    return c;
}

HoopProtector* Gameplayb2d::add_hoop_protector(const CHALLENGE_OBJECT& o, float base, bool animated, float delay) {
    const float W = designWidth(), H = designHeight(), L = getContentSize().width;
    HoopProtector* p = HoopProtector::createWithSize({kShieldSize * W, kShieldSize * W},
                                                     static_cast<HOOP_PROTECTOR_TYPE>(o.protector_type), spinOf(o));
    if (!p) return nullptr;
    // The low z keeps the shield behind baskets, which are added at 15.
    addChild(p, 4, node_tag::SHIELD);
    p->setPosition(placeAcross(L, kInnerWidth * W, o.x), base + H * o.y);
    p->setRotation(o.rotation);
    p->prepare(world);
    // Started after setRotation, so the spin sets out from the record's angle.
    run_endless_spin(p, spinOf(o));
    if (animated) scale_in(p, delay);
    hoop_protectors.push_back(p);
    return p;
}

// A token either travels its path or bobs in place, never both, since both would drive its
// position.
TokenCollectable* Gameplayb2d::add_token_collectable(const CHALLENGE_OBJECT& o, float base, bool animated,
                                                     float delay) {
    const float W = designWidth(), H = designHeight(), L = getContentSize().width;
    TokenCollectable* t = TokenCollectable::createWithSize({kTokenSize * W, kTokenSize * W});
    if (!t) return nullptr;
    addChild(t, 15, node_tag::TOKEN);
    t->setPosition(placeAcross(L, kInnerWidth * W, o.x), base + H * o.y);
    t->setRotation(o.rotation);
    t->prepare(world);
    if (o.moving)
        t->set_moving(static_cast<OBJECT_MOVING_TYPE>(o.moving_type), o.motion_float, o.motion_int, o.motion_int_2,
                      o.motion_float_2, o.spin_clockwise);
    else
        bob_for_ever(t);
    // Must follow bob_for_ever: with the scale already at 0 the bounding box would have no height
    // and the token would not swing.
    if (animated) scale_in(t, delay);
    token_pickups.push_back(t);
    return t;
}

// Builds the whole level in record order. Each object is fully placed by its add method, then tied
// to its basket through the record's link.
void Gameplayb2d::place_challenge_layout(bool animated) {
    // The same height at which an endless run puts its first basket.
    const float base = getContentSize().height / 2 - 0.15f * designHeight();
    float delay = 0;
    for (const CHALLENGE_OBJECT& o : challenge_layout.objects) {
        // Tokens neither wait nor hold up the others. The first other object appears after 0.1 s,
        // the second after 0.2 s.
        if (o.kind != CHALLENGE_OBJECT_TOKEN) delay += 0.1f;
        switch (o.kind) {
            case CHALLENGE_OBJECT_BASKET:
            case CHALLENGE_OBJECT_GOLD_BASKET:
                if (Basket* b = add_challenge_basket(o, base, animated, delay)) {
                    // For a basket the link is its own id; for the other kinds it names the basket
                    // they belong to. It is set here so that later records can find it.
                    b->localId = o.link;
                    // The first basket in the records becomes the current one, unless one is
                    // already set.
                    if (!current_basket) current_basket = b;
                    if (o.kind == CHALLENGE_OBJECT_GOLD_BASKET) b->set_gold();
                }
                break;
            case CHALLENGE_OBJECT_WALL: link_to_basket(o.link, add_custom_wall(o, base, animated, delay)); break;
            case CHALLENGE_OBJECT_BOUNCY_CIRCLE:
                link_to_basket(o.link, add_challenge_bouncy_circle(o, base, animated, delay));
                break;
            case CHALLENGE_OBJECT_HOOP_PROTECTOR: link_to_basket(o.link, add_hoop_protector(o, base, animated, delay)); break;
            // A token is linked like an obstacle, so it is in its basket's linkedObjects as well
            // as in token_pickups.
            case CHALLENGE_OBJECT_TOKEN: link_to_basket(o.link, add_token_collectable(o, base, animated, 0)); break;
            default: break;
        }
    }
}
