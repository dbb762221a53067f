// The game scene's feedback effects: pickups flying to the coin counter, the screen shake with its
// flash, the "NEW BEST!" celebration, the confetti burst and the token explosion. Random values are
// drawn from the engine's shared generator in the order the comments give.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameFonts.h"
#include "app/SoundDirector.h"
#include "app/SpaceDirector.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Actions.h"
#include "engine/core/Easing.h"
#include "engine/core/Random.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "gameplay/Ball.h"
#include "gameplay/Gameplayb2d.h"
#include "rewards/BallMissionReports.h"
#include "scene/GameScene.h"
#include "scene/HudLayer.h"
#include "screens/CoinsAmmountSprite.h"
#include "shop/Shop.h"

namespace {

// Local z orders within the scene: the pickups, confetti and tokens at 999 draw over the "NEW
// BEST!" label at 40, which in turn draws over the flash at 10.
constexpr int kEffectsZ = 999;
constexpr int kFlashZ = 10;
constexpr int kNewBestZ = 40;
const engine::Color3B kDefaultFlash{216, 79, 44};
const engine::Color3B kNewBestColor{251, 139, 37};
const engine::Color3B kTokenRingColor{167, 130, 247};

float rad(float degrees) { return degrees * 3.14159265f / 180.0f; }

// (sin a, cos a) of an angle in degrees: 0 is straight up, 90 to the right.
engine::Vec2 heading(float degrees) { return {std::sin(rad(degrees)), std::cos(rad(degrees))}; }

// Gives the scale at which the node's unscaled content is `width` wide: a picture 80 wide asked
// for at 20 gets 0.25. The node's current scale plays no part, so the result is meant for setScale
// and not for multiplying. An empty picture gives 1 instead of a division by zero.
float scaleFor(const engine::Node* node, float width) {
    const float w = node->getContentSize().width;
    return w > 0 ? width / w : 1.0f;
}

// Runs an arrival once; later calls find it empty.
void runOnce(const std::shared_ptr<std::function<void()>>& arrival) {
    if (!arrival || !*arrival) return;
    // The function is moved out and the shared slot emptied before the call, so an arrival that
    // leads back here finds nothing left to run. The local copy also keeps the captured values
    // alive until the call returns.
    std::function<void()> fn = std::move(*arrival);
    *arrival = nullptr;
    fn();
}

}  // namespace

// The ball's own flash colour is the fourth entry of its flame colours, and a list of exactly four
// is required to use it. A list of any other size, the empty one included, falls back to the
// default.
engine::Color3B GameScene::flash_color(const std::vector<engine::Color3B>& flameColors) {
    return flameColors.size() == 4 ? flameColors[3] : kDefaultFlash;
}

// A sink that has been set takes the name in place of the sound director, so a sound goes to one
// of the two and not to both.
void GameScene::play_sound(const std::string& name) {
    if (soundSink)
        soundSink(name);
    else
        SoundDirector::getInstance()->playSound(name, false);
}

// ---- flying pickups

void GameScene::gameplay_collect_object_with_fly(FLYING_OBJECT_TYPE type, engine::Vec2 from, int,
                                                 std::function<void()> arrived, float width) {
    // The arrival is shared between the flight's last action and the record in flyingObjects.
    // Whichever gets there first, the landing or cleanup(), empties it for both, so the reward is
    // credited once.
    auto arrival = std::make_shared<std::function<void()>>(std::move(arrived));
    FlyingObject* pickup = FlyingObject::createWithType(type);
    if (!pickup || !coinsSprite) {
        runOnce(arrival);  // nothing to fly: the reward is never lost for a missing picture
        return;
    }
    // Draws: flight time, first angle, second angle, ease rate.
    const float time = engine::random::randomReal(0.8f, 1.2f);
    engine::Sprite* icon = coinsSprite->getCoinSprite();
    // The coin icon's position is relative to its parent, so it is converted to world space before
    // it serves as the end of the flight. Without an icon, or with one that has no parent, the
    // counter's own position is the target.
    const engine::Vec2 target = icon && icon->getParent() ? icon->getParent()->convertToWorldSpace(icon->getPosition())
                                                          : coinsSprite->getPosition();
    pickup->setPosition(from);
    addChild(pickup, kEffectsZ);
    pickup->prepare(false);
    pickup->setScale(scaleFor(pickup, width));
    // A turn of 40 degrees per 0.1 s is 400 degrees a second. It runs as an action of its own
    // because a RepeatForever does not end and would hold up any sequence it was part of.
    pickup->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.1f, 40)));
    flyingObjects.push_back({pickup, arrival});

    const float sw = getContentSize().width;
    // The first control point lies 0.3 screen widths from the start, between straight down (180)
    // and straight left (270), so the pickup first swings away before it rises. On a screen 1000
    // wide, an angle of 270 puts it 300 to the left of the start.
    const engine::Vec2 p1 = from + heading(static_cast<float>(engine::random::randomInt(180, 270))) * (0.3f * sw);
    // Subtracting the heading puts the second control point below or to the left of the target,
    // 0.4 screen widths away, so the curve comes in from that side. The two angles are drawn in
    // separate statements because C++ does not fix the order in which the arguments of one call
    // are evaluated.
    const engine::Vec2 p2 = target - heading(static_cast<float>(engine::random::randomInt(0, 90))) * (0.4f * sw);
    const float rate = engine::random::randomReal(1.2f, 2.3f);
    pickup->runAction(engine::Sequence::create(
        engine::EaseIn::create(engine::BezierTo::create(time, {p1, p2, target}), rate),
        engine::CallFunc::create([pickup, arrival] {
            runOnce(arrival);
            // The pickup is just marked here, while its own action is still running. The next
            // update() takes it off the scene and out of the list.
            pickup->finished = true;
        })));
}

// Retires every pickup that has arrived, however many arrived in the same frame.
void GameScene::update(float) {
    // The iterator moves on in one of two ways: by ++ past a pickup still flying, or by what
    // erase() returns after a removal. Doing both would skip an entry.
    for (auto it = flyingObjects.begin(); it != flyingObjects.end();) {
        FlyingObject* pickup = it->pickup.get();
        if (!pickup->finished) {
            pickup->updatePosition();
            ++it;
            continue;
        }
        if (pickup->trail) {
            pickup->trail->removeFromParentAndCleanup(true);
            pickup->trail.reset();
        }
        // The node leaves the scene before its record is erased, while the record's reference
        // still holds it.
        pickup->removeFromParentAndCleanup(true);
        it = flyingObjects.erase(it);
    }
}

// Settles what the scene still owes before it goes. The arrivals are run here directly because the
// actions that would have run them will not reach their end, and the base class's cleanup is left
// to the last line.
void GameScene::cleanup() {
    // Pickups still in flight and a spin of the wheel still turning carry rewards the player has
    // earned: they are credited now.
    bool credited = settle_fortune_wheel();
    for (Flight& flight : flyingObjects) {
        // A finished pickup has already run its arrival in flight and is merely waiting for
        // update() to retire it.
        if (flight.pickup->finished) continue;
        // The arrival is tested before runOnce() empties it; afterwards the test would be false
        // and the next scene's counters would stay unrefreshed. The run itself has its own line,
        // so it happens even when `credited` is already true and the test is cut short.
        credited = credited || (flight.arrival && *flight.arrival);
        runOnce(flight.arrival);
        flight.pickup->finished = true;
    }
    if (credited) {
        // The next scene built its counters before this one left.
        GameScene* next = running();
        // The running scene can be absent, can still be this one, or can lack its HUD, and in
        // those cases there are no new counters to bring up to date.
        if (next && next != this && next->hud) {
            next->hud->refresh_coins(0, 0);
            next->hud->refresh_tokens(0, 0);
            next->hud->refresh_extra_lives(0, 0);
        }
    }
    if (introInputOff) set_input_enabled(true);
    GameLayer::cleanup();
}

// The flight itself is done by the time a coin is collected, so the position and the number are
// ignored. The counter is refreshed first and then animated.
void GameScene::gameplay_coin_collect(engine::Vec2, float) {
    BallMissionReports::coin_reached_counter();
    hud->refresh_coins(0, 0);
    if (coinsSprite) coinsSprite->animateCoinsCollect();
}

// ---- shake and flash

void GameScene::shake_screen() {
    if (world) {
        // The jolt is 1 to 2 percent of the world container's width: 7.2 to 14.4 for a width of
        // 720. Both moves are absolute, so the world settles at x 0 wherever the jolt took it, and
        // y keeps the value read at the start.
        const float d = world->getContainer()->getContentSize().width * engine::random::randomReal(0.01f, 0.02f);
        const float y = world->getPositionY();
        world->runAction(engine::Sequence::create(
            engine::MoveTo::create(0.05f, {d, y}),
            engine::EaseElasticOut::create(engine::MoveTo::create(0.4f, {0, y}), 0.4f)));
    }
    const engine::Size screen = getContentSize();
    // A sprite without a picture, stretched over the screen by its texture rectangle, makes the
    // plain coloured sheet. It starts at opacity 160 of 255, fades out within 0.4 s and removes
    // itself.
    engine::Sprite* flash = engine::Sprite::create();
    flash->setName("flash");
    flash->setTextureRect({0, 0, screen.width, screen.height});
    flash->setPosition(screen.width / 2, screen.height / 2);
    // Without a world or a ball the colours of skin 0 are asked for.
    flash->setColor(flash_color(Shop::getBallFlameTailColors(world && world->ball ? world->ball->skin : 0)));
    flash->setOpacity(160);
    addChild(flash, kFlashZ);
    flash->runAction(engine::Sequence::create(engine::EaseOut::create(engine::FadeTo::create(0.4f, 0), 2),
                                              engine::RemoveSelf::create()));
}

// ---- new best and confetti

void GameScene::confeti_check() {
    // The flag lets the celebration run once; further calls do nothing while it is set.
    if (confettiShown) return;
    const float hc = getContainer()->getContentSize().height;
    engine::Label* label = engine::Label::createWithTTF("NEW BEST!", game_fonts::kBold, 0.05f * hc);
    label->setName("new_best");
    // The label's centre sits 0.55 score heights above the score's centre, which is just past its
    // top edge: with a score 100 high the offset is 55, of which 50 reach the edge.
    label->setPosition(scoreLabel->getPositionX(),
                       scoreLabel->getPositionY() + 0.55f * scoreLabel->getBoundingBox().size.height);
    label->setColor(kNewBestColor);
    label->setOpacity(0);
    addChild(label, kNewBestZ);
    // The label is on screen for 2.9 s in all: 0.2 to appear, 2.5 to stay and 0.2 to fade, after
    // which it removes itself.
    label->runAction(engine::Sequence::create(engine::FadeTo::create(0.2f, 255), engine::DelayTime::create(2.5f),
                                              engine::FadeTo::create(0.2f, 0), engine::RemoveSelf::create()));
    confettiShown = true;
    confeti_bang();
}

// Prepares two hidden skeletons at the left and right screen edges, then fires each after its own
// short random delay. Building them beforehand means that the delayed callbacks merely have to
// show them and start the animation.
void GameScene::confeti_bang() {
    const engine::Size screen = getContentSize();
    const engine::Size c = getContainer()->getContentSize();
    const float y = screen.height / 2 + 0.1f * c.height;
    // The lambda captures by reference, which is fine as long as it is called before this function
    // returns. The listener it installs outlives the function and therefore captures the skeleton
    // by value.
    auto burst = [&](float x, bool mirrored) {
        engine::SkeletonAnimation* confetti =
            SpaceDirector::getInstance()->get_spine_skeleton_animation("spine/confeti/", "confeti", true, true, 1.0f);
        if (!confetti) return confetti;
        confetti->setName("confeti");
        // The tracks are cleared and the skeleton updated by zero seconds before its bounding box
        // is read, since the scale is worked out from that box.
        confetti->clearTracks();
        confetti->update(0);
        confetti->setTimeScale(1.2f);
        confetti->setVisible(false);
        const float w = confetti->getBoundingBox().size.width;
        // The burst is 0.55 container widths wide: a container of 800 and a box of 400 give 440 /
        // 400 = 1.1. An empty box leaves the scale as it is.
        if (w > 0) confetti->setScale(0.55f * c.width / w);
        // The mirroring has to follow setScale, which sets both axes and would undo the negative x
        // scale.
        if (mirrored) confetti->setScaleX(-confetti->getScaleX());
        confetti->setPosition(x, y);
        addChild(confetti, kEffectsZ);
        confetti->setCompleteListener([confetti](int, const std::string&) { confetti->setVisible(false); });
        return confetti;
    };
    engine::SkeletonAnimation* left = burst(0, false);
    engine::SkeletonAnimation* right = burst(screen.width, true);
    // Accepts a null skeleton, so if one could not be created, the sounds of its callback still
    // play.
    auto bang = [](engine::SkeletonAnimation* confetti) {
        if (!confetti) return;
        confetti->setVisible(true);
        confetti->setAnimation(0, "bum", false);
    };
    // Draws: the left delay, then the right one.
    runAction(engine::Sequence::create(engine::DelayTime::create(engine::random::randomReal(0.0f, 0.2f)),
                                       engine::CallFunc::create([this, left, bang] {
                                           bang(left);
                                           play_sound("ev_confetti_melody");
                                           play_sound("confetti_burst_1");
                                       })));
    runAction(engine::Sequence::create(engine::DelayTime::create(engine::random::randomReal(0.1f, 0.2f)),
                                       engine::CallFunc::create([this, right, bang] {
                                           bang(right);
                                           play_sound("confetti_burst_2");
                                       })));
}

// ---- token explosion

void GameScene::explode_tokens_animation(int count, engine::Vec2 centre) {
    // The pop sounds once, whatever the count. A count of zero or less skips the loop, which also
    // keeps the division by `count` from being reached with zero.
    play_sound("token_pop");
    const float wc = getContainer()->getContentSize().width;
    for (int i = 0; i < count; ++i) {
        // The tokens are spread evenly over the full circle, starting straight up: a count of 8
        // gives 0, 45, 90 and so on up to 315 degrees.
        const float angle = 360.0f / count * i;
        // The captures are by value because the launch runs after its delay, when the loop
        // variables and parameters are gone.
        auto launch = [this, wc, angle, centre] {
            engine::Sprite* token = engine::Sprite::create("token.png");
            if (!token) return;
            token->setName("token");
            token->setPosition(centre);
            token->setScale(scaleFor(token, 0.02f * wc));
            token->setOpacity(0);
            addChild(token, kEffectsZ);
            // Draws: radius, flight time, final size, spin.
            const float radius = wc * engine::random::randomReal(0.08f, 0.22f);
            const float time = engine::random::randomReal(0.35f, 0.5f);
            const float size = scaleFor(token, wc * engine::random::randomReal(0.06f, 0.10f));
            const float spin = static_cast<float>(engine::random::randomInt(30, 60));
            // This runs between the flight and the token's RemoveSelf in one sequence, so the
            // token still exists and its position is the landing point. The ring grows from
            // nothing while it fades, then removes itself.
            auto ring = engine::CallFunc::create([this, token, wc] {
                engine::Sprite* pop = engine::Sprite::create("circle_0.png");
                if (!pop) return;
                pop->setName("token_ring");
                pop->setPosition(token->getPosition());
                pop->setScale(0);
                pop->setColor(kTokenRingColor);
                addChild(pop, kEffectsZ);
                // Draws: time, final size.
                const float popTime = engine::random::randomReal(0.45f, 0.65f);
                const float popSize = scaleFor(pop, wc * engine::random::randomReal(0.18f, 0.30f));
                pop->runAction(engine::Sequence::create(
                    engine::EaseOut::create(engine::Spawn::create(engine::ScaleTo::create(popTime, popSize),
                                                                  engine::FadeTo::create(popTime, 0)),
                                            2.2f),
                    engine::RemoveSelf::create()));
            });
            // Move and growth take the full time while the fade-in takes half of it, so the token
            // is opaque well before it lands. With an angle of 90 and a radius of 50, it lands 50
            // to the right of the centre.
            token->runAction(engine::Sequence::create(
                engine::EaseOut::create(engine::Spawn::create(engine::MoveTo::create(time, centre + heading(angle) * radius),
                                                              engine::ScaleTo::create(time, size),
                                                              engine::FadeTo::create(time / 2, 255)),
                                        1.65f),
                ring, engine::RemoveSelf::create()));
            // The spin is the turn per 0.1 s, so 30 to 60 means 300 to 600 degrees a second. It
            // stays outside the sequence because it has no end; the token's removal stops it.
            token->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.1f, spin)));
        };
        // The delays of all tokens are drawn in this loop, and a token's own draws follow when it
        // is launched. The burst is thus spread over up to 0.3 s.
        runAction(engine::Sequence::create(engine::DelayTime::create(engine::random::randomReal(0.0f, 0.3f)),
                                           engine::CallFunc::create(launch)));
    }
}
