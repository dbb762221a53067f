// The endless run's next basket, its coin, and the fixed patterns that now and then come instead.
#include <algorithm>

#include "app/Game.h"
#include "engine/core/Ref.h"
#include "gameplay/Basket.h"
#include "gameplay/BouncyCircle.h"
#include "gameplay/CustomWall.h"
#include "gameplay/Gameplayb2d.h"
#include "gameplay/HoopProtector.h"
#include "gameplay/Patterns.h"
#include "gameplay/PhysicsCategories.h"
#include "gameplay/Star.h"
#include "gameplay/StarMultiplier.h"

// Asks BasketGenerator for the place and then carries the plan out. The new basket joins `baskets`
// only after planning, so the count and the top basket handed over are still those of the world
// before it.
Basket* Gameplayb2d::add_basket(bool animated, float delay) {
    const float W = designWidth();
    Basket* b = Basket::createWithSize({0.25f * W, 0.25f * W});
    if (!b) return nullptr;
    addChild(b, 15, node_tag::BASKET);

    GeneratorInput in;
    in.score = score;
    in.basket_count = static_cast<int>(baskets.size());
    if (Basket* top = get_last_basket()) {
        in.top = {true, top->getPositionX(), top->getPositionY(), top->hasPath, top->fromPattern};
    }
    in.tutorial_completed = Game::is_tutorial_completed();
    in.multiplier_window_open = StarMultiplier::is_window_running();
    in.layer_width = getContentSize().width;
    in.layer_height = getContentSize().height;
    in.design_width = W;
    in.design_height = designHeight();
    // Measured before any tilt is set, because the bounding box of a turned basket would change
    // the free width.
    in.basket_width = b->getBoundingBox().size.width;
    const BasketPlan plan = BasketGenerator::plan(generator, in);

    b->setPosition(plan.x, plan.y);
    b->prepare(world);
    b->setRotation(plan.rotation);
    baskets.push_back(b);
    if (plan.moves) b->set_moving(plan.moving_type, plan.start, plan.path_dots, 0, 0, false);
    // Comes before scale_in, which sets the basket's scale to 0 at once, while the coin's place is
    // read from the basket's anchor.
    if (plan.coin) add_star(b);
    if (animated) scale_in(b, delay, b->backHoop.get());
    return b;
}

void Gameplayb2d::add_star(Basket* basket) {
    if (!basket || !basket->starAnchor) return;
    Star* coin = Star::create(world);
    if (!coin) return;
    addChild(coin, 6, node_tag::COIN);
    coin->prepare();
    if (StarMultiplier::is_window_running()) coin->set_is_multiplied(StarMultiplier::get_star_multiplier_x_upgrade() + 1);
    fit_width(coin, 0.07f * designWidth());
    engine::Node* anchor = basket->starAnchor;
    // The anchor's position is in its parent's coordinates, while the coin is a child of the
    // layer, so the point goes through world space.
    coin->setPosition(convertToNodeSpace(anchor->getParent()->convertToWorldSpace(anchor->getPosition())));
    coin_pickups.push_back(coin);
    // Last, because the bob takes its centre and its height from the coin's present position and
    // size.
    bob_for_ever(coin);
}

void Gameplayb2d::addPattern() {
    ++patterns_placed;
    const ChallengeLayout pattern = Patterns::get_pattern_by_id(score, generator.last_basket_x, last_pattern_id,
                                                                [this](int id) { last_pattern_id = id; });
    Basket* top = get_last_basket();
    // Heights in the pattern count from the highest basket, or from the endless run's starting
    // height when there is none.
    const float base = top ? top->getPositionY() : getContentSize().height / 2 - 0.15f * designHeight();
    std::vector<Basket*> placed;
    std::vector<ZQPhysicsSprite*> obstacles;
    float delay = 0;
    for (const CHALLENGE_OBJECT& o : pattern.objects) {
        switch (o.kind) {
            case CHALLENGE_OBJECT_BASKET:
                if (Basket* b = add_challenge_basket(o, base, true, delay)) {
                    // Makes the next plan treat this basket as a pattern's: no moving basket
                    // follows it, and above score 24 the gap is at least 0.2 H.
                    b->fromPattern = true;
                    placed.push_back(b);
                }
                break;
            case CHALLENGE_OBJECT_WALL: obstacles.push_back(add_custom_wall(o, base, true, delay)); break;
            case CHALLENGE_OBJECT_BOUNCY_CIRCLE: obstacles.push_back(add_challenge_bouncy_circle(o, base, true, delay)); break;
            case CHALLENGE_OBJECT_HOOP_PROTECTOR: obstacles.push_back(add_hoop_protector(o, base, true, delay)); break;
            default: break;
        }
        // Grows for each record, whatever its kind, so the third object appears after 0.2 s.
        delay += 0.1f;
    }
    // An obstacle that could not be created left a null in the list.
    obstacles.erase(std::remove(obstacles.begin(), obstacles.end(), nullptr), obstacles.end());
    // Every basket of the pattern gets the whole list, since the obstacles belong to the pattern
    // and not to one basket.
    for (Basket* b : placed) b->linkedObjects = obstacles;
    // A highest basket in the right half (or dead centre) makes the next one measure from the
    // left, which keeps the sides alternating.
    if (Basket* highest = get_last_basket())
        generator.next_side_flag = highest->getPositionX() >= getContentSize().width / 2;
}
