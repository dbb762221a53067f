// What the pinata's hits pay and show: the hit effect, the coins of each hit, the burst with the
// rest of the reward and the tokens, the pickups that fly to the counter, and the hand-over 2.5 s
// after the burst.
#include <cmath>

#include "app/AdManager.h"
#include "app/Game.h"
#include "app/GameFonts.h"
#include "app/SoundDirector.h"
#include "app/SpaceDirector.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Actions.h"
#include "engine/core/Easing.h"
#include "engine/core/Random.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "gameplay/ThemeLooks.h"
#include "rewards/FreeGiftScene.h"
#include "screens/CoinsAmmountSprite.h"

namespace {

constexpr float kDegreesToRadians = 0.017453292519943295f;
constexpr float kBurstHandOver = 2.5f;
const engine::Color4B kCoinText{240, 143, 53, 255};
const engine::Color4B kTokenText{174, 109, 228, 255};
const engine::Color3B kPuffColor{167, 130, 247};


// A unit vector for degrees counted clockwise from straight up, hence sine for x: 0 gives (0, 1),
// 90 gives (1, 0), 180 gives (0, -1).
engine::Vec2 direction(float degrees) {
    return {std::sin(degrees * kDegreesToRadians), std::cos(degrees * kDegreesToRadians)};
}

}  // namespace

// ---- a hit

void FreeGiftScene::add_pinata_hit(const engine::Vec2& point) {
    engine::SkeletonAnimation* effect =
        SpaceDirector::getInstance()->get_spine_skeleton_animation("spine/pinata_hit/", "piniata_effect", true, true, 1);
    // Without the effect the hit still counts and pays; the caller does not depend on it.
    if (!effect) return;
    effect->clearTracks();
    effect->update(0);
    const float box = effect->getBoundingBox().size.height;
    // Sized by its measured height: on a design height of 1000, a box 200 high and a pick of 0.05
    // give a scale of 50 / 200 = 0.25.
    if (box > 0) effect->setScale(designHeight() * engine::random::randomReal(0.04f, 0.06f) / box);
    // Mirrors about half the effects. It has to follow setScale(), which would overwrite the sign.
    if (engine::random::randomInt(0, 1) == 1) effect->setScaleX(-effect->getScaleX());
    effect->setPosition(point);
    addChild(effect, 99);
    effect->setTimeScale(1);
    effect->setCompleteListener([](int, const std::string&) {});
    // The counter swings between 0 and 1: at 0 "hit" plays and it goes to 1; at 1 "hit2" plays, it
    // is set to -1 and the increment brings it back to 0.
    const bool second = hitEffectAlternation == 1;
    effect->setAnimation(0, second ? "hit2" : "hit", false);
    if (second) hitEffectAlternation = -1;
    ++hitEffectAlternation;
    // The effect is the scene's child and the action the scene's: both go with the scene.
    engine::runAfter(this, 2.5f, [this, effect] { remove_effect(effect); });
}

void FreeGiftScene::remove_effect(engine::SkeletonAnimation* effect) {
    if (!effect) return;
    effect->clearTracks();
    effect->removeFromParentAndCleanup(true);
}

// Hits 1 to 11 together pay from 18 to 29 coins, so a reward of 29 or more cannot fall below zero
// before the burst pays the rest. Any other hit pays nothing here.
int FreeGiftScene::coins_for_hit(int hit) {
    switch (hit) {
        case 1: case 2: case 4: case 5: return engine::random::randomInt(0, 1);
        case 3: case 10: case 11: return engine::random::randomInt(2, 3);
        case 6: return engine::random::randomInt(4, 5);
        case 7: case 8: return engine::random::randomInt(1, 2);
        case 9: return engine::random::randomInt(6, 7);
        default: return 0;
    }
}

void FreeGiftScene::add_star(const engine::Vec2& point) {
    const int n = coins_for_hit(hitCount);
    // The coins are credited at once. The pickups below are for show, one for each coin, and none
    // fly when the hit pays 0.
    Game::addCoins(n);
    if (coinCounter) coinCounter->setCoins(Game::getCoins(), false);
    realign_coin_counter();
    for (int i = 0; i < n; ++i) gameplay_collect_object_with_fly(FLYING_OBJECT_COIN, point, 0, nullptr, 0.07f * designWidth());
    // Moves the coins from one tally to the other, so the sum stays the whole reward, which the
    // burst label shows.
    rewardLeft -= n;
    rewardPaid += n;
}

// ---- pickups

void FreeGiftScene::gameplay_collect_object_with_fly(FLYING_OBJECT_TYPE type, const engine::Vec2& from, int,
                                                     std::function<void()> done, float size) {
    engine::Vec2 target;
    float d = 0;
    if (type == FLYING_OBJECT_COIN && coinCounter) {
        engine::Sprite* icon = coinCounter->getCoinSprite();
        // The icon's position is relative to its parent, so it is turned into world coordinates
        // before it serves as the flight's end.
        target = icon->getParent() ? icon->getParent()->convertToWorldSpace(icon->getPosition()) : icon->getPosition();
        target.x += icon->getBoundingBox().size.width / 2;
        // Between 1 and 1.5 seconds, drawn for each coin, so coins that start together arrive
        // spread out.
        d = 1 + 0.5f * engine::random::randomReal(0, 1);
    }
    FlyingObject* pickup = FlyingObject::createWithType(type);
    if (!pickup) return;
    pickup->setPosition(from);
    addChild(pickup, 999);
    pickup->prepare(false);
    if (pickup->getContentSize().width > 0) pickup->setScale(size / pickup->getContentSize().width);
    pickup->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.1f, 40)));
    // Being on this list is what gets the pickup updated each frame and removed by
    // update_pickups() once it has finished.
    flyingPickups.push_back(pickup);

    const float Sw = getContentSize().width;
    // Angles of 180 to 270 point down and to the left, so the coin first dips away from its start.
    // The second angle, 0 to 90, points up and to the right and is subtracted, so the coin comes
    // to its target from below left.
    const float a = static_cast<float>(engine::random::randomInt(180, 270));
    const float b = static_cast<float>(engine::random::randomInt(0, 90));
    engine::BezierConfig path;
    path.controlPoint_1 = from + direction(a) * (0.3f * Sw);
    path.controlPoint_2 = target - direction(b) * (0.4f * Sw);
    path.endPosition = target;
    pickup->runAction(engine::Sequence::create(engine::EaseIn::create(engine::BezierTo::create(d, path), 2.6f),
                                               engine::CallFunc::create([pickup, done] {
                                                   // The callback runs first, while the pickup is still
                                                   // in the scene; the flag then leaves its removal to
                                                   // the next update_pickups().
                                                   if (done) done();
                                                   pickup->finished = true;
                                               })));
}

// ---- the burst

void FreeGiftScene::bang_stars() {
    // The caller sets burst right after this returns, so it must still be false on entry; a second
    // call then pays nothing.
    if (burst) return;
    const float W = designWidth(), H = designHeight();
    // Taken before the actions below start to grow and fade the pinata, so coins and explosion
    // start from where it hung.
    const std::vector<engine::Vec2> positions = pinata ? pinata->get_all_stars_positions() : std::vector<engine::Vec2>{};
    const engine::Vec2 at = pinata ? pinata->getPosition() : engine::Vec2{getContentSize().width / 2, getContentSize().height / 2};

    if (pinata) {
        // Relative to the current scale, which already fits the texture to the wanted size: 0.4
        // grows to 0.66.
        const float grown = 1.65f * pinata->getScale();
        pinata->runAction(engine::Sequence::create(
            engine::EaseIn::create(engine::Spawn::create(engine::ScaleTo::create(0.2f, grown), engine::FadeTo::create(0.2f, 0)), 0.65f),
            engine::CallFunc::create([this] { removePinataBody = true; })));
        // The overlay gets a fade of its own beside the pinata's, over the same 0.2 seconds.
        if (engine::Sprite* crack = pinata->getCrackSprite()) crack->runAction(engine::FadeTo::create(0.2f, 0));
    }
    // The casts give the list a single element type. The width is kept and the height goes to 0.
    for (engine::Node* rope : {static_cast<engine::Node*>(ropeSprite), static_cast<engine::Node*>(ropeEnd)})
        if (rope) rope->runAction(engine::EaseIn::create(engine::ScaleTo::create(0.2f, rope->getScaleX(), 0), 0.65f));

    engine::SkeletonAnimation* explosion =
        SpaceDirector::getInstance()->get_spine_skeleton_animation("spine/pinata_explosion/", "piniata_explosion", true, true, 1);
    if (explosion) {
        explosion->clearTracks();
        explosion->update(0);
        const float box = explosion->getBoundingBox().size.height;
        if (box > 0) explosion->setScale(0.225f * H / box);
        explosion->setPosition(at);
        addChild(explosion, 99);
        explosion->setTimeScale(1);
        explosion->setAnimation(0, "explode", false);
    }

    // One coin flies from each star position. Their number is for show and is not tied to the
    // amount paid.
    for (const engine::Vec2& p : positions) gameplay_collect_object_with_fly(FLYING_OBJECT_COIN, p, 0, nullptr, 0.07f * W);

    const int reward = rewardLeft + rewardPaid;
    // Pays just what the hits have not paid: of a reward of 50 with 20 already paid, 30 are added
    // here and the label says 50.
    Game::addCoins(rewardLeft);
    tokensWon = engine::random::randomInt(10, 15);
    Game::addTokens(tokensWon);
    add_burst_labels(reward, tokensWon);
    const int tokens = tokensWon;
    engine::runAfter(this, 0.2f, [this, tokens, at] { explode_tokens_animation(tokens, at); });
    // The coins are already credited; the counter catches up later, while the pickups are still in
    // flight.
    engine::runAfter(this, 0.8f, [this] {
        if (coinCounter) coinCounter->setCoins(Game::getCoins(), false);
        realign_coin_counter();
    });
    engine::runAfter(this, kBurstHandOver, [this] {
        if (AdManager::getInstance()->is_available_VideoAd() && !Game::getInstance()->getFree_gift_continue_watched()) {
            // Set when the offer is shown, not when its video ends, so while the flag stands a
            // later burst goes straight to the game and no second offer is made.
            Game::getInstance()->setFree_gift_continue_watched(true);
            show_offer();
        } else {
            leave_to_game();
        }
    });
}

// "COLLECTED" over two rows, each an icon and its number centred on the scene.
void FreeGiftScene::add_burst_labels(int coins, int tokens) {
    const float W = designWidth(), H = designHeight();
    const float cx = getContentSize().width / 2, cy = getContentSize().height / 2;
    auto fadeIn = [](engine::Node* n) { n->runAction(engine::FadeTo::create(0.3f, 255)); };

    engine::Label* title = engine::Label::createWithTTF("COLLECTED", game_fonts::kBold, 0.03f * H);
    title->setTextColor(kCoinText);
    title->setAnchorPoint({0.5f, 0.5f});
    title->setPosition(cx, cy + 0.035f * H);
    title->setOpacity(0);
    addChild(title, 99);
    fadeIn(title);

    auto row = [&](int amount, const char* iconFile, const engine::Color4B& colour, float y) {
        engine::Label* number = engine::Label::createWithTTF(std::to_string(amount), game_fonts::kRegular, 0.06f * H);
        number->setTextColor(colour);
        engine::Sprite* icon = engine::Sprite::create(iconFile);
        // An empty sprite stands in for a missing picture, so the row can still be laid out.
        if (!icon) icon = engine::Sprite::create();
        fit_width(icon, 0.1f * W);
        // T is the row's full width: number, icon and a gap of a fifth of the icon's height. A
        // number 100 wide and an icon 60 by 60 give 172, so the icon spans -86 to -26 and the
        // number -14 to 86 around the centre, with the gap of 12 between.
        const float T = number->getBoundingBox().size.width + icon->getBoundingBox().size.width +
                        0.2f * icon->getBoundingBox().size.height;
        icon->setAnchorPoint({0, 0.45f});
        icon->setPosition(cx - T / 2, y);
        number->setAnchorPoint({1, 0.5f});
        number->setPosition(cx + T / 2, y);
        for (engine::Node* n : {static_cast<engine::Node*>(icon), static_cast<engine::Node*>(number)}) {
            n->setOpacity(0);
            addChild(n, 99);
            fadeIn(n);
        }
    };
    row(coins, "star_45.png", kCoinText, cy - 0.02f * H);
    row(tokens, "token.png", kTokenText, cy - 0.1f * H);
}

void FreeGiftScene::explode_tokens_animation(int count, const engine::Vec2& position) {
    // Also keeps the division by count below from dividing by zero.
    if (count <= 0) return;
    SoundDirector::getInstance()->playSound("token_pop", false);
    const float W = designWidth();
    for (int i = 0; i < count; ++i) {
        // Spreads the tokens evenly round the circle: 12 tokens stand 30 degrees apart.
        const float angle = static_cast<float>(i) * 360.0f / static_cast<float>(count);
        // Angle, position and width are captured by value, because the action runs after the loop
        // and this call have ended.
        engine::runAfter(this, engine::random::randomReal(0, 0.3f), [this, W, angle, position] {
            engine::Sprite* token = engine::Sprite::create("token.png");
            if (!token || token->getContentSize().width <= 0) return;
            const float own = token->getContentSize().width;
            token->setScale(0.02f * W / own);
            token->setOpacity(0);
            token->setPosition(position);
            addChild(token, 999);
            const engine::Vec2 target = position + direction(angle) * (W * engine::random::randomReal(0.08f, 0.22f));
            const float d = engine::random::randomReal(0.35f, 0.5f);
            const float grown = W * engine::random::randomReal(0.06f, 0.10f) / own;
            token->runAction(engine::RepeatForever::create(
                engine::RotateBy::create(0.1f, static_cast<float>(engine::random::randomInt(30, 60)))));
            // Fully visible halfway along its flight.
            token->runAction(engine::FadeTo::create(d / 2, 255));
            token->runAction(engine::Sequence::create(
                engine::EaseOut::create(engine::Spawn::create(engine::MoveTo::create(d, target), engine::ScaleTo::create(d, grown)), 1.65f),
                engine::CallFunc::create([this, token, W] {
                    // Placed where the token ended, so it must be made before the RemoveSelf that
                    // follows takes the token away.
                    engine::Sprite* puff = engine::Sprite::create("circle_0.png");
                    if (puff && puff->getContentSize().width > 0) {
                        puff->setPosition(token->getPosition());
                        puff->setScale(0);
                        puff->setColor(kPuffColor);
                        addChild(puff, 999);
                        const float e = engine::random::randomReal(0.45f, 0.65f);
                        const float wide = W * engine::random::randomReal(0.18f, 0.30f) / puff->getContentSize().width;
                        puff->runAction(engine::Sequence::create(
                            engine::EaseOut::create(engine::Spawn::create(engine::ScaleTo::create(e, wide), engine::FadeTo::create(e, 0)), 2.2f),
                            engine::RemoveSelf::create()));
                    }
                }),
                engine::RemoveSelf::create()));
        });
    }
}

// Jumps aside by 1 to 2 % of the design width, then springs back to x = 0, so the scene has to
// rest at x = 0. The height is kept.
void FreeGiftScene::shake_screen() {
    const float x = designWidth() * engine::random::randomReal(0.01f, 0.02f);
    runAction(engine::Sequence::create(engine::MoveTo::create(0.05f, {x, getPositionY()}),
                                       engine::EaseElasticOut::create(engine::MoveTo::create(0.4f, {0, getPositionY()}), 0.4f)));
}
