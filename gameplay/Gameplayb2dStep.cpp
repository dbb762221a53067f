// The frame step (fixed physics step, held ball, culling, camera, stuck watch, what comes after a
// catch, the fall test) and the run control the scene calls.
#include <algorithm>

#include "app/Game.h"
#include "challenges/Challenges.h"
#include "engine/core/Actions.h"
#include "engine/core/Easing.h"
#include "engine/core/Random.h"
#include "engine/render/TextureCache.h"
#include "gameplay/Ball.h"
#include "gameplay/Basket.h"
#include "gameplay/BouncyCircle.h"
#include "gameplay/CustomWall.h"
#include "gameplay/Gameplayb2d.h"
#include "gameplay/HoopProtector.h"
#include "gameplay/PhysicsCategories.h"
#include "gameplay/Star.h"
#include "gameplay/TokenCollectable.h"
#include "gameplay/physics/PhysicsUnits.h"

namespace {

// Each unpaused update advances the world by this much, whatever frame time it is handed.
constexpr float kStep = 1.0f / 60;
constexpr float kGameOverDelay = 0.27f;

float boxHeight(const engine::Node* n) { return n->getBoundingBox().size.height; }

// Removes (body and node) and forgets every object of `list` that `gone` names, telling
// `forget` of each first.
template <class T, class Gone, class Forget>
void cull(std::vector<T*>& list, Gone gone, Forget forget) {
    // `forget` runs while the object is still whole, so it can drop pointers to it before the body
    // and node go. erase returns the following element, so none is skipped.
    for (auto it = list.begin(); it != list.end();) {
        if (gone(*it)) {
            forget(*it);
            (*it)->removeBodyAndSprite();
            it = list.erase(it);
        } else {
            ++it;
        }
    }
}
template <class T, class Gone>
void cull(std::vector<T*>& list, Gone gone) {
    cull(list, gone, [](T*) {});
}

template <class T>
void eraseFirst(std::vector<T*>& list, const ZQPhysicsSprite* s) {
    // Compares addresses and drops the list entry alone; the node and its body are left to the
    // caller. An object that is not listed changes nothing.
    auto it = std::find(list.begin(), list.end(), s);
    if (it != list.end()) list.erase(it);
}

engine::ActionInterval* shrink() { return engine::EaseIn::create(engine::ScaleTo::create(0.2f, 0), 2); }

}  // namespace

// The order matters here: physics first, then the held ball and the baskets, then the camera, and
// last the work left pending by a catch. The catch flags are raised elsewhere and consumed here
// once, after the physics step, so bodies and lists are not changed in the middle of it.
void Gameplayb2d::update(float) {
    if (is_paused) return;
    if (weather_layer && ball) weather_layer->setBallPosition(ball->getPosition());
    ZQPhysicsLayer::update(kStep);

    if (armed_basket) {
        current_basket = armed_basket;
        armed_basket = nullptr;
    }
    if (current_basket && ball && ball->getParent()) {
        // The basket reports the ball's place in world coordinates, while the ball is positioned
        // in its parent's space.
        const engine::Vec2 target = ball->getParent()->convertToNodeSpace(current_basket->get_ball_pos_in_basket());
        ball->updateBall(target, current_basket->getRotation(), kStep);
    }

    const float H = designHeight();
    const float L = getContentSize().height;
    // screen_y reads this stored transform for direct children of the world. It is taken again
    // after update_camera, because the later culling would otherwise measure against the old
    // camera position.
    to_screen = getNodeToWorldTransform();
    for (auto it = baskets.begin(); it != baskets.end();) {
        Basket* b = *it;
        b->updateBasket(kStep);
        // At a design height of 800 a basket goes once it is 120 below the screen's bottom edge.
        // The three pointers that may still name it are cleared first, or they would outlive their
        // place in the list.
        if (screen_y(b) < -0.15f * H) {
            if (current_basket == b) current_basket = nullptr;
            if (last_scored_basket == b) last_scored_basket = nullptr;
            if (armed_basket == b) armed_basket = nullptr;
            b->removeBodyAndSprite();
            it = baskets.erase(it);
        } else {
            ++it;
        }
    }
    for (BouncyCircle* c : bouncers) c->updateObject(kStep);
    // Baskets keep raw pointers to their obstacles. Without this, remove_linked_obstacles could
    // later reach an obstacle that has already been removed.
    auto unlink = [this](ZQPhysicsSprite* o) { unlink_everywhere(o); };
    cull(bouncers, [&](BouncyCircle* c) { return screen_y(c) < -0.4f * H; }, unlink);
    for (TokenCollectable* t : token_pickups) t->updateObject(kStep);
    cull(token_pickups, [&](TokenCollectable* t) { return t->getIs_removed() || screen_y(t) < -0.4f * H; }, unlink);
    cull(hoop_protectors, [&](HoopProtector* p) { return below_screen(p, 0.6f); }, unlink);
    if (is_challenge) cull(lost_balls, [&](Ball* b) { return screen_y(b) < -0.2f * L; });

    if (ball_caught && ball) {
        ball->inFlight = false;
        ball_caught = false;
        // Static and following its sprite, the ball now stays where updateBall puts it instead of
        // falling. Box2D does not accept a type change while it is stepping, hence the flag.
        if (ball->body) ball->body->SetType(b2_staticBody);
        ball->bodyFollowsSprite = true;
    }
    // After a game over the steps above go on, but the camera, the pending catch work and the fall
    // test stop, so one fall cannot end the run again.
    if (is_game_over) return;

    update_camera(kStep);
    to_screen = getNodeToWorldTransform();

    if (ball_in_flight() && ball->body) {
        const engine::Vec2 v = physics::toPoints(ball->body->GetLinearVelocity());
        if (stuck_watch.step(v, H) && delegate) delegate->stuck_ball();
    }

    if (advance_pending) {
        advance_pending = false;
        advance_after_catch();
    }
    if (challenge_advance_pending) {
        challenge_advance_pending = false;
        remove_linked_obstacles(current_basket);
    }
    cull_objects();
    if (is_playing) fall_test();
}

float Gameplayb2d::screen_y(const engine::Node* n) const {
    // The stored transform covers the usual case of a direct child. Deeper nodes go through their
    // own parent, and a node without a parent gives its plain y.
    const engine::Node* parent = n->getParent();
    if (parent == this) return to_screen.apply(n->getPosition()).y;
    return parent ? parent->convertToWorldSpace(n->getPosition()).y : n->getPositionY();
}

bool Gameplayb2d::below_screen(const engine::Node* n, float share) const {
    // A box is never less than 0 high: a node still above the bottom edge needs no box.
    const float y = screen_y(n);
    // With a box 40 high and a share of 0.5, y must be under -20, which is where a box centred on
    // its position has wholly left the screen.
    return y < 0 && y < -share * boxHeight(n);
}

void Gameplayb2d::update_camera(float) {
    const float L = getContentSize().height;
    if (ball) {
        const float band = world_rules::camera_band(convertToWorldSpace(ball->getPosition()).y, L);
        // A negative band leaves the camera where it is.
        if (band >= 0) setPositionY(world_rules::camera_next_y(getPositionY(), band, L, ball->getPositionY()));
    }
    // Cancels the world's own movement so the side walls stay centred on screen: with L 800 and
    // the world at -300, a wall sits at 700 and shows at 400.
    for (ZQPhysicsSprite* wall : side_walls) wall->setPositionY(L / 2 - getPositionY());
}

void Gameplayb2d::shrink_and_remove(ZQPhysicsSprite* sprite) {
    sprite->runAction(engine::Sequence::create(shrink(), engine::RemoveSelf::create()));
    // The body goes at once, so the ball cannot hit a picture that is still shrinking. The entry
    // in the object's list is the caller's to erase.
    sprite->removeBody();
}

void Gameplayb2d::unlink_everywhere(const ZQPhysicsSprite* obstacle) {
    for (Basket* b : baskets) {
        auto& list = b->linkedObjects;
        list.erase(std::remove(list.begin(), list.end(), obstacle), list.end());
    }
}

void Gameplayb2d::remove_linked_obstacles(Basket* basket) {
    if (!basket) return;
    // The list is moved out before the loop because unlink_everywhere erases from the
    // linkedObjects of all baskets, this one included, which would invalidate the iteration.
    const std::vector<ZQPhysicsSprite*> linked = std::move(basket->linkedObjects);
    basket->linkedObjects.clear();
    for (ZQPhysicsSprite* o : linked) {
        unlink_everywhere(o);  // a pattern links its obstacles to each of its baskets
        // An obstacle whose body is disabled or already marked for destruction is not shrunk a
        // second time.
        if (o->body && o->body->IsEnabled() && !o->bodyToDestroy) {
            shrink_and_remove(o);
            remove_object_from_any_vector(o);
        }
        if (o->body) o->body->SetEnabled(false);
    }
}

void Gameplayb2d::advance_after_catch() {
    // Drops passed baskets from the front until the current one. With A, B, C and B current, A
    // shrinks away, B loses its linked obstacles if it came from a pattern, and B and C stay. If
    // the current basket is not listed, the list is emptied.
    while (!baskets.empty()) {
        Basket* front = baskets.front();
        if (front->fromPattern) remove_linked_obstacles(front);
        if (front == current_basket) break;
        if (last_scored_basket == front) last_scored_basket = nullptr;
        if (armed_basket == front) armed_basket = nullptr;
        front->runAction(engine::Sequence::create(shrink(), engine::RemoveSelf::create()));
        if (front->backHoop) front->backHoop->runAction(shrink());
        front->animated_destroy_dots();
        front->removeBody();
        baskets.erase(baskets.begin());
    }
    choose_next_object();
}

void Gameplayb2d::choose_next_object() {
    int n = baskets_to_add;
    // With the usual value of 1, a basket is added just when a single one is left; with two or
    // more, n becomes 0 and none is. The 2 merely passes the test below, which adds one basket.
    if (n == 1) n = baskets.size() == 1 ? 2 : 0;
    const BasketGenerator::Increment inc = BasketGenerator::pattern_increment(score, patterns_placed);
    if (inc.hi > 0) pattern_counter += engine::random::randomInt(inc.lo, inc.hi);
    // A counter of 8 raised by 3 gives 11 and places a pattern. If the last scored basket has a
    // path, the counter keeps its value, so the pattern comes after a later catch instead.
    if (pattern_counter >= 10 && last_scored_basket && !last_scored_basket->hasPath) {
        pattern_counter = 0;
        addPattern();
    } else if (n >= 1) {
        add_basket(true, 0);
    }
    baskets_to_add = 1;
}

void Gameplayb2d::cull_objects() {
    const float L = getContentSize().height;
    // These effects are plain nodes to this loop: they leave their parent with no body to remove,
    // so cull does not fit them.
    for (auto it = wall_hit_effects.begin(); it != wall_hit_effects.end();) {
        if (screen_y(*it) < -0.3f * L) {
            (*it)->removeFromParent();
            it = wall_hit_effects.erase(it);
        } else {
            ++it;
        }
    }
    cull(walls, [&](CustomWall* w) { return below_screen(w, 0.5f); }, [this](ZQPhysicsSprite* o) { unlink_everywhere(o); });
    cull(coin_pickups, [&](Star* c) { return c->getIs_removed() || below_screen(c, 0.5f); });
}

void Gameplayb2d::fall_test() {
    Basket* lowest = get_first_basket();
    if (!ball || !lowest) return;
    // Measured in the world's own coordinates, so the camera plays no part: with the first basket
    // at 500 and a design height of 800, the ball is lost below 340.
    if (ball->getPositionY() >= lowest->getPositionY() - 0.2f * designHeight()) return;
    game_over();
    report().ball_fell_below(!is_challenge, score, Game::is_tutorial_completed(), theme_look::current_theme());
}

void Gameplayb2d::remove_object_from_any_vector(ZQPhysicsSprite* sprite) {
    if (!sprite) return;
    // The tag tells which typed list holds the sprite. Other tags, stars among them, leave the
    // lists untouched.
    switch (sprite->getTag()) {
        case node_tag::WALL: eraseFirst(walls, sprite); break;
        case node_tag::SHIELD: eraseFirst(hoop_protectors, sprite); break;
        case node_tag::BOUNCER: eraseFirst(bouncers, sprite); break;
        case node_tag::TOKEN: eraseFirst(token_pickups, sprite); break;
        default: break;
    }
}

// ---- run control

void Gameplayb2d::game_start() {
    // The kept list doubles as the "already loaded" mark, so a later start does not preload again
    // unless the list came out empty.
    if (!is_challenge && obstaclePicturesKept.empty()) {
        obstaclePicturesKept = obstacle_pictures();
        for (const std::string& path : obstaclePicturesKept) engine::TextureCache::getInstance().preload(path);
    }
    is_playing = true;
    report().run_started(!is_challenge, theme_look::current_theme());
}

void Gameplayb2d::game_over() {
    report().ball_lost(!is_challenge, continue_offered);
    if (is_challenge) {
        // A ball lost before any progress costs no life. After that, 2 lives become 1 and a new
        // ball drops, while 1 becomes 0 and ends the run.
        if (challenge_progress > 0) {
            --lives;
            if (delegate) delegate->challenge_refresh_lives();
        }
        if (lives < 1) {
            if (is_game_over) return;
            is_game_over = true;
            play_sound("ev_chalenge_gameover");
            // The delegate is tested when the delay has passed, not when it begins, as it may have
            // been cleared meanwhile.
            after(kGameOverDelay, [this] {
                if (delegate) delegate->gameplay_gameover();
            });
            if (delegate) delegate->challenge_pause_timer();
            return;
        }
        // The lost ball falls away, meeting nothing, and a new one drops into the basket.
        if (ball && ball->body) {
            for (b2Fixture* f = ball->body->GetFixtureList(); f; f = f->GetNext()) {
                f->SetSensor(true);
                b2Filter filter = f->GetFilterData();
                filter.maskBits = 0;
                f->SetFilterData(filter);
            }
        }
        // Kept here so that update can remove it once it has fallen far enough; this must come
        // before addBall supplies the next ball.
        if (ball) lost_balls.push_back(ball);
        addBall({getContentSize().width / 2, getContentSize().height / 2});
        ball_drop_to_basket();
        timer_started = false;
        if (delegate) delegate->challenge_stop_timer();
        return;
    }
    if (is_game_over) return;
    is_game_over = true;
    play_sound("ev_gameover");
    after(kGameOverDelay, [this] {
        if (delegate) delegate->gameplay_gameover();
    });
}

namespace {
// Every node of the run whose actions a pause stops.
template <class Fn>
void forEachPausable(Gameplayb2d& w, Fn fn) {
    // The animation and the back hoop are handed over separately from the ball and basket they
    // belong to, so their own actions stop and resume too.
    if (w.ball) {
        fn(w.ball);
        if (w.ball->spineAnimation) fn(w.ball->spineAnimation);
    }
    for (Star* c : w.coin_pickups) fn(c);
    for (Basket* b : w.baskets) {
        fn(b);
        if (b->backHoop) fn(b->backHoop.get());
    }
    for (CustomWall* x : w.walls) fn(x);
    for (HoopProtector* x : w.hoop_protectors) fn(x);
    for (BouncyCircle* x : w.bouncers) fn(x);
    for (TokenCollectable* x : w.token_pickups) fn(x);
}
}  // namespace

void Gameplayb2d::game_pause() {
    // The flag halts update and with it the physics; the nodes' actions run apart from update and
    // need pausing themselves.
    is_paused = true;
    forEachPausable(*this, [](engine::Node* n) { n->pause(); });
}

void Gameplayb2d::game_resume_after_pause() {
    is_paused = false;
    forEachPausable(*this, [](engine::Node* n) { n->resume(); });
}

void Gameplayb2d::ball_drop_to_basket() {
    ball_thrown = false;
    // A challenge returns the ball to the basket last scored in, an endless run to the first
    // basket in play.
    Basket* target = is_challenge && last_scored_basket ? last_scored_basket : get_first_basket();
    if (!target || !ball) return;
    current_basket = target;
    shot_bounces = 0;
    perfect_streak = 0;
    // Going static clears the body's velocity in Box2D, so the ball falls from rest once it is
    // dynamic again below.
    if (ball->body) ball->body->SetType(b2_staticBody);
    ball->bodyFollowsSprite = true;
    ball->inFlight = true;
    ball->setOpacity(0);
    stuck_watch.reset();

    // A ball drawn 40 high starts 66 above the basket's position.
    const engine::Vec2 above{target->getPositionX(),
                             target->getPositionY() + 1.65f * ball->getContentSize().height * ball->getScaleY()};
    ball->setPosition(above);
    // The body is moved by hand because it stops following the sprite a few lines down, and would
    // otherwise fall from its old place.
    if (ball->body) ball->body->SetTransform(physics::toMetres(above), 0);
    target->Reset();
    if (ball->body) ball->body->SetType(b2_dynamicBody);
    ball->bodyFollowsSprite = false;
    ball->settled = false;
    // Skins from 4000 to 6002 get no fade here; for them this method leaves the opacity at 0.
    if (ball->skin < 4000 || ball->skin > 6002)
        ball->runAction(engine::EaseOut::create(engine::FadeTo::create(0.3f, 255), 2));
    target->runAction(engine::EaseElasticOut::create(engine::RotateTo::create(0.4f, 0), 0.55f));
}

void Gameplayb2d::game_continue_watched() {
    is_playing = false;
    ball_drop_to_basket();
    // A catch still pending from before the loss would make the dropping ball static on the next
    // update; the advance flag below is cleared for a like reason.
    ball_caught = false;
    is_aiming = false;
    aim_rotation = 0;
    perfect_streak = 0;
    perfect_multiplier = 0;
    shot_bounces = 0;
    generator.coin_chance = 20;
    advance_pending = false;
    is_game_over = false;
    is_playing = true;
    report().continue_granted();
}

void Gameplayb2d::game_challenge_continue_watched() {
    // Lives are refilled before the delegate is told, so it reads the new count. The lost ball was
    // not replaced when the run ended, so the same one is dropped again.
    lives = Challenges::get_challenge_lives(challenge_type);
    if (delegate) delegate->challenge_refresh_lives_after_continue();
    if (challenge_type == CHALLENGE_TIME) timer_started = false;
    is_game_over = false;
    ball_drop_to_basket();
}
