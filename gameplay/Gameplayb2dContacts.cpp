// What a contact means (a pickup, a bounce, the ball leaving or entering a basket, a rim touch, a
// catch) and what a catch scores.
#include <algorithm>
#include <cstdio>

#include "app/Game.h"
#include "app/GameFonts.h"
#include "app/PlatformManager.h"
#include "app/Settings.h"
#include "app/SoundDirector.h"
#include "app/SpaceDirector.h"
#include "challenges/Challenges.h"
#include "engine/core/Actions.h"
#include "engine/core/Easing.h"
#include "engine/core/Random.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "gameplay/Ball.h"
#include "gameplay/Basket.h"
#include "gameplay/BouncyCircle.h"
#include "gameplay/Gameplayb2d.h"
#include "gameplay/PhysicsCategories.h"
#include "gameplay/Star.h"
#include "gameplay/StarMultiplier.h"
#include "gameplay/TokenCollectable.h"
#include "gameplay/physics/PhysicsUnits.h"
#include "shop/Shop.h"

namespace {

const engine::Color3B kEffectTint{216, 79, 44};
// Lets a new hit find and stop the spring still running from the last one.
constexpr int kBouncerSpringTag = 1128;

// `fmt` must hold exactly one int conversion; results longer than 63 characters are cut.
std::string format(const char* fmt, int value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, fmt, value);
    return buffer;
}

// A node's position is relative to its parent, so ball and net can be compared only after both are
// converted to world space.
engine::Vec2 worldPosition(const engine::Node* n) {
    return n->getParent() ? n->getParent()->convertToWorldSpace(n->getPosition()) : n->getPosition();
}

// Filters out sprites whose body is gone, waiting to be destroyed or disabled. This is what stops
// a coin or token from counting twice, as its handler disables the body on the first contact.
bool usable(const ZQPhysicsSprite* s) { return s && s->body && !s->bodyToDestroy && s->body->IsEnabled(); }

// The two sprites of a contact, sorted by what they are.
struct Pair {
    Ball* ball = nullptr;
    Basket* basket = nullptr;
    Star* coin = nullptr;
    ZQPhysicsSprite* sideWall = nullptr;
    ZQPhysicsSprite* wall = nullptr;
    BouncyCircle* bouncer = nullptr;
    ZQPhysicsSprite* shield = nullptr;
    TokenCollectable* token = nullptr;

    // Relies on the tag matching the real class, as the casts are unchecked. A BALL sprite other
    // than the ball in play leaves `ball` null, and collisionHandle() then drops the contact.
    void sort(ZQPhysicsSprite* s, Ball* theBall) {
        switch (s->getTag()) {
            case node_tag::BALL: if (s == theBall) ball = theBall; break;
            case node_tag::BASKET: basket = static_cast<Basket*>(s); break;
            case node_tag::COIN: coin = static_cast<Star*>(s); break;
            case node_tag::LEFT_SIDE_WALL:
            case node_tag::RIGHT_SIDE_WALL: sideWall = s; break;
            case node_tag::WALL: wall = s; break;
            case node_tag::BOUNCER: bouncer = static_cast<BouncyCircle*>(s); break;
            case node_tag::SHIELD: shield = s; break;
            case node_tag::TOKEN: token = static_cast<TokenCollectable*>(s); break;
            default: break;
        }
    }
};

}  // namespace

void Gameplayb2d::collisionContactDidBegin(ZQPhysicsSprite* a, ZQPhysicsSprite* b, b2Vec2, ZQPhysicsContact contact) {
    collisionHandle(a, b, contact, true, false);
}

void Gameplayb2d::collisionContactDidEnd(ZQPhysicsSprite* a, ZQPhysicsSprite* b, b2Vec2, ZQPhysicsContact contact) {
    collisionHandle(a, b, contact, false, true);
}

// Both contact callbacks end here, with just one of `begin` and `end` set. Only baskets react to
// an end; pickups, bouncers, shields and walls act on the beginning alone. Bounces gathered in
// shot_bounces are used and zeroed by ball_caught_in().
void Gameplayb2d::collisionHandle(ZQPhysicsSprite* a, ZQPhysicsSprite* b, const ZQPhysicsContact& contact, bool begin,
                                  bool end) {
    if (is_game_over || is_paused || !ball) return;
    Pair pair;
    for (ZQPhysicsSprite* s : {a, b})
        if (usable(s)) pair.sort(s, ball);
    if (!pair.ball) return;

    const bool endless = !is_challenge;
    const SHOP_ITEM theme = theme_look::current_theme();
    const SHOP_ITEM hitSkin = ball->randomBall ? 2000 : ball->skin;
    auto borderSound = [&] { play_sound(SoundDirector::get_ball_hit_sound(hitSkin, gSound_ball_hit_border)); };

    if (begin && pair.coin) on_coin(pair.coin);
    if (begin && pair.token) on_token(pair.token);
    if (begin && pair.shield) {
        borderSound();
        ++shot_bounces;
    }
    if (begin && pair.bouncer) {
        report().bouncer_hit(endless, theme);
        BouncyCircle* c = pair.bouncer;
        // Squeezed to 0.8 of its size, it springs back (from its size, not from an earlier squeeze).
        const float w = c->getContentSize().width;
        // The scale at which the bouncer has its own width: a size of 80 on a 100-wide texture
        // gives 0.8, so the squeeze sets 0.64 and the spring returns to 0.8.
        const float rest = w > 0 ? c->size.width / w : c->getScaleX();
        // Without this, an earlier spring would go on writing the scale alongside the new one.
        c->stopAllActionsByTag(kBouncerSpringTag);
        c->setScale(0.8f * rest);
        engine::Action* spring = engine::EaseElasticOut::create(engine::ScaleTo::create(0.4f, rest), 0.4f);
        spring->setTag(kBouncerSpringTag);
        c->runAction(spring);
        play_sound(format("ev_bounce_circle_%i", engine::random::randomInt(1, 5)));
        ++shot_bounces;
    }
    if (pair.basket) {
        // The basket may be on either side of the contact. Its own fixture is needed because the
        // fixture's category tells whether the rim, the net or the catch zone was touched.
        b2Fixture* own = contact.fixtureA && contact.fixtureA->GetBody() == pair.basket->body ? contact.fixtureA
                                                                                               : contact.fixtureB;
        on_basket_contact(pair.basket, own, begin, end);
    }
    if (begin && pair.sideWall) {
        add_wall_hit_effect(physics::toPoints(contact.point));
        ++shot_bounces;
        report().border_hit(endless);
        borderSound();
    }
    if (begin && pair.wall) {
        ++shot_bounces;
        report().wall_obstacle_hit(endless, theme);
        borderSound();
    }
}

// A catch takes two contacts in order: the catch zone arms the basket, then the net closes the
// catch if the ball is near enough. A rim touch on the way does not prevent the catch but makes it
// imperfect.
void Gameplayb2d::on_basket_contact(Basket* basket, b2Fixture* fixture, bool begin, bool end) {
    if (!fixture) return;
    const uint16_t category = fixture->GetFilterData().categoryBits;
    const engine::Vec2 pb = worldPosition(ball);
    const engine::Vec2 pn = basket->net ? worldPosition(basket->net) : worldPosition(basket);
    // Distances are judged against basket height: with h = 200 the ball has left beyond 73 and can
    // be caught within 60.
    const float h = basket->getBoundingBox().size.height;

    // While the basket holds the ball, the return below makes its rim and net contacts count for
    // nothing, so a ball resting or being thrown out adds no bounces and breaks no streak.
    if (basket->haveBall) {
        // The ball leaves its basket: every basket starts the shot afresh.
        if (end && category == collision::CATEGORY_CATCH_ZONE && pb.distance(pn) > 0.365f * h) {
            for (Basket* each : baskets) {
                each->Reset();
                each->clean = true;
            }
        }
        return;
    }
    if (begin && category == collision::CATEGORY_CATCH_ZONE && !basket->canCatchBall) {
        // The loop includes this basket, so arming it has to come after the resets.
        for (Basket* each : baskets) each->Reset();
        basket->setCanCatchBall();
        armed_basket = basket;
    }
    // Ends the streak at once, whichever basket was hit, but only that basket loses `clean`.
    // Clipping one rim and then dropping cleanly into another basket is therefore a perfect catch
    // with a streak of 1.
    if (begin && category == collision::CATEGORY_RIM) {
        perfect_streak = 0;
        perfect_multiplier = 0;
        basket->clean = false;
        ball->fireMode = false;
        ball->smokeMode = false;
        play_sound(SoundDirector::get_ball_hit_sound(ball->skin, gSound_ball_hit_hoop));
    }
    if (begin && category == collision::CATEGORY_NET) {
        // An unarmed basket, or a ball still too far from the net, means the net was struck from
        // outside; that counts as a bounce.
        if (basket->canCatchBall && pb.distance(pn) < 0.3f * h) {
            ball_caught_in(basket);
        } else {
            basket->hitFromBottom();
            ++shot_bounces;
            report().border_hit(!is_challenge);
        }
    }
}

namespace {
// A coloured burst where a pickup was: from 0.6 of its width to `grow` widths, fading in 0.25 s.
void pickupFlash(engine::Node* parent, const engine::Vec2& at, float width, int z, const engine::Color3B& color,
                 float grow) {
    engine::Sprite* flash = engine::Sprite::create("blured_c.png");
    if (!flash) return;
    flash->setColor(color);
    fit_width(flash, 0.6f * width);
    const float w = flash->getContentSize().width;
    flash->setPosition(at);
    parent->addChild(flash, z);
    // The end scale is relative to the texture: width 50, grow 3 and a 100-wide image give 1.5,
    // that is 150 across.
    const float to = w > 0 ? grow * width / w : flash->getScale();
    flash->runAction(engine::Sequence::create(
        engine::EaseOut::create(engine::Spawn::create(engine::ScaleTo::create(0.25f, to), engine::FadeTo::create(0.25f, 0)), 2),
        engine::RemoveSelf::create()));
}
}  // namespace

// A coin worth 4 sends four separate flights of one coin each, while the balance is raised by 4 in
// a single call at the end, without waiting for the flights. The flight callback accordingly
// passes 0.
void Gameplayb2d::on_coin(Star* coin) {
    coin->body->SetEnabled(false);
    coin->setIs_removed(true);
    // World space for the flight; the flash below uses the plain position instead, because it is
    // added to this node.
    const engine::Vec2 at = worldPosition(coin);
    const int worth = coin->getIs_multiplied() ? coin->multiplier : 1;
    if (!coin->getIs_multiplied()) play_sound("ev_coin");
    else if (worth == 4) play_sound("ev_coin_red");
    else play_sound(worth == 3 ? "ev_coin_purple" : "ev_coin_green");
    report().coin_picked(worth);
    const float size = 0.07f * designWidth();
    for (int i = 0; i < worth; ++i) {
        if (delegate)
            delegate->gameplay_collect_object_with_fly(FLYING_OBJECT_COIN, at, 1, [this, at] {
                if (delegate) delegate->gameplay_coin_collect(at, 0);
            }, size);
    }
    if (coin->getIs_multiplied())
        pickupFlash(this, coin->getPosition(), coin->getBoundingBox().size.width, coin->getLocalZOrder() - 1,
                    StarMultiplier::get_starmultiplier_color(std::max(worth - 2, 0)), 3);
    Game::addCoins(worth);
}

void Gameplayb2d::on_token(TokenCollectable* token) {
    pickupFlash(this, token->getPosition(), token->getBoundingBox().size.width, token->getLocalZOrder() - 1,
                {101, 47, 225}, 2.5f);
    play_sound("ev_token_collect");
    token->body->SetEnabled(false);
    token->setIs_removed(true);
    // Only counted here; a fortune challenge compares the total with its requirement when a ball
    // is caught.
    ++tokens_collected;
    if (delegate) delegate->challenge_value_did_changed(tokens_collected);
}

// Order matters throughout. `scored`, `disabled`, `clean` and shot_bounces must keep their values
// from before the catch until the progress, facts, labels and totals have been taken from them;
// they are updated only afterwards.
void Gameplayb2d::ball_caught_in(Basket* basket) {
    if (!basket || !ball) return;
    const float H = designHeight();
    if (basket->hasPath && baskets.size() >= 2)
        generator.last_gap = (basket->getPositionY() - baskets.back()->getPositionY()) / H;
    if (is_challenge) {
        // Must run before set_disabled() below, since a disabled basket no longer counts itself as
        // progress.
        challenge_progress += get_challenges_progress(basket);
        if (delegate) delegate->challenge_refresh_progress();
    }
    last_scored_basket = basket;
    basket->animated_destroy_dots();
    basket->set_disabled();
    play_sound(format("ev_collision_net_%i", engine::random::randomInt(0, 2)));

    MissionCatch facts;
    facts.endless = !is_challenge;
    facts.bounces = shot_bounces;
    facts.new_basket = !basket->scored;
    facts.perfect = basket->clean;
    facts.thrown_in_play = is_playing && ball_thrown;
    facts.ball = ball->skin;
    facts.theme = theme_look::current_theme();

    // Falling back into a basket already scored gives no labels, points or advance and leaves the
    // streak alone. In a time challenge with no progress yet it also stops the clock, which the
    // next throw restarts.
    if (basket->scored) {
        if (in_challenge(CHALLENGE_TIME) && challenge_progress == 0) {
            timer_started = false;
            if (delegate) delegate->challenge_stop_timer();
        }
    } else {
        // Only a flag is raised here; the advance itself is not done during the catch.
        if (is_challenge) challenge_advance_pending = true;
        else advance_pending = true;
        Basket* holder = current_basket ? current_basket : basket;
        if (basket->clean) {
            // The two counters rise together, but only the multiplier is capped: a twelfth perfect
            // catch in a row is labelled x12 and plays perfect sound 10.
            ++perfect_streak;
            ++perfect_multiplier;
            // The first perfect catch changes nothing on the ball, the second gives smoke, the
            // third replaces smoke with fire and lights the basket, and later ones keep the fire
            // with a different sound.
            if (perfect_streak == 2) ball->smokeMode = true;
            if (perfect_streak >= 3) {
                ball->fireMode = true;
                ball->smokeMode = false;
                if (Settings::getStateOn(SETTINGS_VIBRATION)) PlatformManager::vibrate();
                if (delegate) delegate->shake_screen();
                if (perfect_streak == 3) {
                    play_sound("burn_start");
                    basket->activate_firemode();
                } else {
                    play_sound("burn_on_basket_touch");
                }
            }
            perfect_multiplier = std::min(perfect_multiplier, 10);
            if (holder->effectAnimation) holder->effectAnimation->setColor(kEffectTint);
            holder->play_basket_animation(BASKET_ANIMATION_PERFECT);
        } else {
            perfect_streak = 0;
            perfect_multiplier = 0;
            if (holder->effectAnimation) holder->effectAnimation->setColor(kEffectTint);
            holder->play_basket_animation(BASKET_ANIMATION_NOT_PERFECT);
            ball->fireMode = false;
            ball->smokeMode = false;
            play_sound("ev_score_simple");
        }
        facts.perfect_streak = perfect_streak;
        const world_rules::CatchLabels labels =
            world_rules::catch_labels(basket->clean ? perfect_streak : 0, shot_bounces, is_challenge, challenge_type);
        show_catch_labels(basket, labels, perfect_streak, perfect_multiplier, shot_bounces);
        if (labels.points_at >= 0) {
            // A score challenge adds its points right away, whereas endless play adds them when
            // the points label appears.
            if (in_challenge(CHALLENGE_SCORE)) {
                points_total += labels.points;
                if (delegate) delegate->challenge_value_did_changed(points_total);
            }
            const int best = Game::getScore(0);
            // `score` does not yet include this catch, hence the sum: best 50, score 48 and 3
            // points give 51 and beat it. A best below 10 is never announced as beaten.
            if (best >= 10 && score + labels.points > best) {
                facts.beats_best = true;
                if (delegate) delegate->confeti_check();
            }
        }
    }
    report().ball_caught(facts, basket->catchCounter);

    ball_caught = true;
    // Switches on_basket_contact() to its holding branch for this basket, where it waits for the
    // ball to leave.
    basket->setHaveBall();
    if (ball->body && ball->body->GetType() != b2_staticBody) {
        // The throw is an impulse added to the current velocity, so leftover motion would bend the
        // next shot away from its preview.
        ball->body->SetLinearVelocity(b2Vec2_zero);
        ball->body->SetAngularVelocity(0);
    }
    basket->animate_on_catch();
    stuck_watch.reset();

    if (is_challenge) {
        // Depends on `scored` still being the old value, so bounces into a basket already scored
        // are not added.
        if (in_challenge(CHALLENGE_BOUNCE) && !basket->scored) {
            bounce_total += shot_bounces;
            if (delegate) delegate->challenge_value_did_changed(bounce_total);
        }
        const int required = Challenges::get_challenge_requarement_by_id(challenge_index, challenge_type);
        // Stays true for challenge types without a total to reach; for those the gold basket alone
        // is enough.
        bool met = true;
        if (challenge_type == CHALLENGE_SCORE) met = points_total >= required;
        if (challenge_type == CHALLENGE_BOUNCE) met = bounce_total >= required;
        if (challenge_type == CHALLENGE_FORTUNE) met = tokens_collected >= required;
        // Reaching the gold basket completes the challenge in either case; `met` decides only
        // whether the beams are lit.
        if (basket->gold) {
            is_challenge_completed = true;
            if (delegate) delegate->challenge_completed();
            if (met) basket->enable_beems();
        }
        if (challenge_type == CHALLENGE_TIME && delegate && delegate->challenge_check_for_timer_ends()) game_over();
    }
    // Set this late because the new-basket fact, the scoring branch and the bounce total above all
    // test the old value.
    basket->scored = true;
    shot_bounces = 0;
    if (ball->randomBall) ball->disable_random_ball();
}

// A negative time means that label is not shown. The callbacks capture by value, so they still
// show this catch's numbers and place after shot_bounces has been zeroed or the basket has moved.
void Gameplayb2d::show_catch_labels(Basket* basket, const world_rules::CatchLabels& labels, int streak, int multiplier,
                                    int bounces) {
    const float H = designHeight();
    const float R = 0.04f * H;
    const engine::Vec2 at = basket->getPosition() + engine::Vec2{0, 0.3f * basket->getBoundingBox().size.height};
    const bool endless = !is_challenge;
    const SHOP_ITEM theme = theme_look::current_theme();
    if (labels.perfect_at >= 0)
        after(labels.perfect_at, [=] {
            // A streak of 1 reads "PERFECT!", a streak of 2 "PERFECT x2".
            add_info_label(streak > 1 ? format("PERFECT x%i", streak) : "PERFECT!", {240, 143, 53}, at, 0.03f * H, 2 * R);
            play_sound(std::string(SoundDirector::themeSoundFolder(theme)) + format("ev_score_perfect_%i", multiplier));
        });
    if (labels.bounce_at >= 0) {
        // The number is shown only where bounces matter, in endless play or a bounce challenge;
        // other challenges read "BOUNCE!" however many there were.
        const bool counted = endless || challenge_type == CHALLENGE_BOUNCE;
        after(labels.bounce_at, [=] {
            add_info_label(bounces > 1 && counted ? format("BOUNCE x%i", bounces) : "BOUNCE!", {83, 174, 248}, at,
                           0.03f * H, 1.5f * R);
            play_sound("ev_score_bounce");
            report().bounce_label_shown(bounces, endless);
        });
    }
    if (labels.points_at >= 0) {
        const int points = labels.points;
        after(labels.points_at, [=] {
            add_info_label(format("+%i", points), kEffectTint, at, 0.06f * H, R);
            // This is where the endless score really rises, in step with the label; in challenges
            // the label is only for show.
            if (endless) get_score_from_basket(points);
        });
    }
}

void Gameplayb2d::get_score_from_basket(int points) {
    score += points;
    if (delegate) delegate->gameplay_score_didchange(score);
    report().basket_scored(ball_skin(), points);
}

// Counts the caught basket and every enabled one at its height or below, so skipped baskets are
// credited too. With baskets at 100 (disabled), 300 and 500, a catch at 500 returns 2. Disabling
// the others here keeps them from being counted again; the caller disables the caught one.
int Gameplayb2d::get_challenges_progress(Basket* basket) {
    int progress = basket->disabled ? 0 : 1;
    for (Basket* other : baskets) {
        if (other == basket || other->disabled || other->getPositionY() > basket->getPositionY()) continue;
        ++progress;
        other->animated_destroy_dots();
        if (other->effectAnimation) other->effectAnimation->setColor(kEffectTint);
        other->play_basket_animation(BASKET_ANIMATION_NOT_PERFECT);
        other->set_disabled();
    }
    return progress;
}

void Gameplayb2d::add_info_label(const std::string& text, const engine::Color3B& color, const engine::Vec2& at,
                                 float fontSize, float rise) {
    engine::Label* label = engine::Label::createWithTTF(text, game_fonts::kBold, fontSize);
    if (!label) return;
    label->setColor(color);
    // Starts invisible so that the fade below can bring it in.
    label->setOpacity(0);
    addChild(label, 99);
    const float W = designWidth(), mid = getContentSize().width / 2;
    const float width = label->getBoundingBox().size.width;
    engine::Vec2 p = at;
    // Keeps the text within 0.47 W of the centre. With W = 1000, centre 500 and a 200-wide label
    // at 920, the right edge would be 1020, past 970, so the label moves to 860 and ends at 960.
    // Using 0.55 rather than half the width leaves that small margin.
    if (p.x + width / 2 > mid + 0.47f * W) p.x = mid + 0.47f * W - 0.55f * width;
    else if (p.x - width / 2 < mid - 0.47f * W) p.x = mid - 0.47f * W + 0.55f * width;
    label->setPosition(p);
    // 0.15 + 0.4 + 0.3 s equals the 0.85 s rise, so the label vanishes just as it stops moving.
    // Change both together.
    engine::ActionInterval* fade = engine::Sequence::create(engine::FadeTo::create(0.15f, 255), engine::DelayTime::create(0.4f),
                                                            engine::FadeTo::create(0.3f, 0));
    engine::ActionInterval* rise_ = engine::MoveBy::create(0.85f, {0, rise});
    label->runAction(engine::Sequence::create(engine::EaseOut::create(engine::Spawn::create(rise_, fade), 2),
                                              engine::RemoveSelf::create()));
}

void Gameplayb2d::add_wall_hit_effect(const engine::Vec2& at) {
    engine::SkeletonAnimation* effect =
        SpaceDirector::getInstance()->get_spine_skeleton_animation("spine/wall_bounce/", "wall_effects", true, true, 1);
    if (!effect) return;
    effect->clearTracks();
    effect->update(0);
    const float H = designHeight();
    const float h = effect->getBoundingBox().size.height;
    if (h > 0) {
        // Scales both axes first, then halves the vertical one: H = 1000 and h = 200 give 1.0
        // across and 0.5 up.
        effect->setScale(0.2f * H / h);
        effect->setScaleY(0.1f * H / h);
    }
    // Mirrors the effect on the right half. It has to follow setScale(), which would overwrite the
    // negative sign.
    if (at.x > getContentSize().width / 2) effect->setScaleX(-effect->getScaleX());
    const std::vector<engine::Color3B> flame = Shop::getBallFlameTailColors(ball_skin());
    // The last flame colour is used only when the ball has exactly four; otherwise a fixed yellow
    // stands in, so an empty list is fine.
    effect->setColor(flame.size() == 4 ? flame[3] : engine::Color3B{249, 216, 75});
    effect->setOpacity(180);
    effect->setPosition(at);
    addChild(effect, 9);
    effect->setTimeScale(1.5f);
    effect->setAnimation(0, "bounc", false);
    wall_hit_effects.push_back(effect);
}
