// The staged intro of the process's first game scene: an empty screen, the logo fading in with its
// sound, then either the menu popping in with the baskets springing up (tutorial done) or the
// tutorial hints. Input stays off until the baskets spring. Step 7 ends the tutorial.
//
// Timeline with the tutorial done: 0 s hide; 1.0 s logo in; 1.35 s "ev_logo"; 2.75 s the logo
// rises; 3.2 s menu, counters and top row in, input on; the first basket springs 0.1 s later and
// each next one 0.15 s after the previous; the ball drops 0.1 + 0.15 × baskets s after 3.2 s.
#include <functional>
#include <initializer_list>
#include <vector>

#include "app/Game.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Easing.h"
#include "engine/core/EventDispatcher.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "gameplay/Ball.h"
#include "gameplay/Basket.h"
#include "gameplay/Gameplayb2d.h"
#include "gameplay/Star.h"
#include "scene/GameScene.h"
#include "scene/HudLayer.h"
#include "screens/CoinsAmmountSprite.h"
#include "screens/GiftButton.h"
#include "screens/MenuButton.h"
#include "screens/MenuLayer.h"
#include "screens/MenuShopButton.h"
#include "screens/StarMultiplierButton.h"
#include "screens/StarMultiplierHeader.h"
#include "widgets/ZQButton.h"

namespace {

constexpr float kLogoInDelay = 1.0f;
// This delay and kLogoHold both count from the start of step 2, not from each other, so the sound
// plays 1.4 s before the logo leaves the centre.
constexpr float kLogoSoundDelay = 0.35f;
constexpr float kLogoHold = 1.75f;
constexpr float kLogoRise = 0.45f;
constexpr float kLogoRisePeriod = 3.5f;
constexpr float kFirstSpring = 0.1f;
constexpr float kSpringStep = 0.15f;

engine::Node* contentOf(ZQButton* button) { return button ? button->getContentSprite() : nullptr; }

// The settings button's content, the HUD's leaderboards and night-mode contents and the
// tutorial hand: hidden together and faded in together.
std::vector<engine::Node*> topRow(ZQButton* settings, HudLayer* hud, Gameplayb2d* world) {
    // Entries can be null when a button is missing, so whoever walks the list has to test each
    // one.
    std::vector<engine::Node*> nodes{contentOf(settings)};
    if (hud) {
        nodes.push_back(contentOf(hud->getLeaderboardsButton()));
        nodes.push_back(contentOf(hud->getDarkModeButton()));
    }
    if (world) nodes.push_back(world->tutorial_finger);
    return nodes;
}

void setActive(std::initializer_list<ZQButton*> buttons, bool on) {
    for (ZQButton* b : buttons)
        if (b) b->setActive(on);
}

void fadeTo(engine::Node* node, float duration, uint8_t opacity) {
    if (node) node->runAction(engine::FadeTo::create(duration, opacity));
}

// Hides a node at scale 0 and springs it back to its own scale after the delay.
engine::Sequence* springFromZero(engine::Node* node, float delay, engine::FiniteTimeAction* atStart) {
    // The node's own scale must be read before setScale(0), or the spring would aim at 0 and the
    // node would never reappear. A node at 0.8 drops to 0, waits out the delay and grows back to
    // 0.8. The caller must pass a non-null node and run the returned sequence on that same node.
    const float sx = node->getScaleX(), sy = node->getScaleY();
    node->setVisible(true);
    node->setScale(0);
    auto* spring = engine::EaseElasticOut::create(engine::ScaleTo::create(0.45f, sx, sy), 0.65f);
    // The optional action sits between the delay and the spring, so it fires just as the node
    // starts to grow.
    return atStart ? engine::Sequence::create(engine::DelayTime::create(delay), atStart, spring)
                   : engine::Sequence::create(engine::DelayTime::create(delay), spring);
}

}  // namespace

void GameScene::set_input_enabled(bool on) {
    // The dispatcher is the director's, not this scene's, so the switch reaches beyond this
    // scene's own buttons; introInputOff remembers that the scene has it off.
    engine::Director::getInstance().getEventDispatcher().setEnabled(on);
    introInputOff = !on;
}

// Each step does its part and then starts the next, at once, through a timer or at the end of a
// logo action. Steps 0, 1 and 2 run in a row, then either 3 followed by 4 and 5, or 6 followed by
// 5 and the hints. Step 7 is not reached from any other step, and a number outside 0 to 7 does
// nothing.
void GameScene::animate_game_loading(int step) {
    engine::SkeletonAnimation* logo = menu ? menu->getLogo() : nullptr;
    const engine::Size c = (menu ? menu->getContainer() : getContainer())->getContentSize();
    // In a 1000 x 2000 container the logo starts at (500, 1000) in step 2 and ends here at (500,
    // 1500).
    const engine::Vec2 logoTop{0.5f * c.width, 0.75f * c.height};
    auto after = [this](float delay, std::function<void()> fn) { run_after(delay, std::move(fn)); };
    switch (step) {
        case 0:
            intro_hide_all();
            animate_game_loading(1);
            break;
        case 1:
            after(kLogoInDelay, [this] { animate_game_loading(2); });
            break;
        case 2:
            if (logo) {
                logo->runAction(engine::FadeTo::create(0.15f, 255));
                logo->setPosition(0.5f * c.width, 0.5f * c.height);
                // Both animations go on track 0: the first plays once, and the second is queued to
                // start as it ends and then loops.
                logo->setAnimation(0, MenuLayer::getLogoSpineAnimationName(true, false), false);
                logo->addAnimation(0, MenuLayer::getLogoSpineAnimationName(false, true), true, 0);
            }
            after(kLogoSoundDelay, [this] { play_sound("ev_logo"); });
            // tutorialCompleted is read when the timer fires, not when it is set.
            after(kLogoHold, [this] { animate_game_loading(tutorialCompleted ? 3 : 6); });
            break;
        case 3: {
            auto arrived = [this] {
                animate_game_loading(4);
                animate_game_loading(5);
            };
            // With no logo there is no action to carry the call-back, so a plain wait of the same
            // length takes its place; without it step 5 would never run and input would stay off.
            if (!logo) {
                after(kLogoRise, arrived);
                break;
            }
            // The call-back is the last link of the logo's sequence, so stopping the logo's
            // actions during the rise would also stop the rest of the intro.
            logo->runAction(engine::Sequence::create(
                engine::EaseElasticOut::create(engine::MoveTo::create(kLogoRise, logoTop), kLogoRisePeriod),
                engine::CallFunc::create(arrived)));
            break;
        }
        case 4:
            intro_show_menu();
            break;
        case 5:
            intro_spring_world();
            break;
        case 6: {
            // Step 4 is left out on this path, so the menu buttons and the coin counter stay as
            // step 0 hid them.
            auto arrived = [this] {
                animate_game_loading(5);
                intro_tutorial_hints();
            };
            if (!logo) {
                after(kLogoRise, arrived);
                break;
            }
            // The rise and the fade run side by side for the same 0.45 s, so the logo is fully
            // transparent before the hints start to appear.
            logo->runAction(engine::Sequence::create(
                engine::Spawn::create(
                    engine::EaseElasticOut::create(engine::MoveTo::create(kLogoRise, logoTop), kLogoRisePeriod),
                    engine::FadeTo::create(kLogoRise, 0)),
                engine::CallFunc::create(arrived)));
            break;
        }
        case 7:
            // The end of the tutorial: the pause button and the coin counter come in.
            if (settingsButton) settingsButton->getContentSprite()->setOpacity(255);
            if (pauseButton) {
                pauseButton->setVisible(true);
                // FadeTo starts from the current opacity, so the content has to be at 0 first for
                // the fade to be seen.
                pauseButton->getContentSprite()->setOpacity(0);
                fadeTo(pauseButton->getContentSprite(), 0.25f, 255);
            }
            if (coinsSprite) coinsSprite->fade_in(0.25f, 0);
            break;
        default:
            break;
    }
}

// Things are hidden by opacity, by visibility or by action_hide, and each has to be brought back
// in the matching way: the logo in step 2, the menu and counters in intro_show_menu, the baskets,
// coins and ball in intro_spring_world. Anything newly hidden here needs its counterpart there.
void GameScene::intro_hide_all() {
    if (coinsSprite) {
        coinsSprite->getCoinsLabel()->setOpacity(0);
        coinsSprite->getCoinSprite()->setOpacity(0);
    }
    ZQButton* leaderboards = hud ? hud->getLeaderboardsButton() : nullptr;
    ZQButton* darkMode = hud ? hud->getDarkModeButton() : nullptr;
    // On the tutorial path this keeps the three buttons inactive even after intro_spring_world
    // turns input on.
    setActive({settingsButton, leaderboards, darkMode}, false);
    if (menu) {
        if (MenuButton* b = menu->getCustomizeButton()) b->action_hide(false, 0);
        if (MenuButton* b = menu->getChallengesButton()) b->action_hide(false, 0);
        if (GiftButton* b = menu->getGiftButton()) b->action_hide(false, 0);
        if (StarMultiplierButton* b = menu->getStarMultiplierButton()) b->action_hide(false, 0);
        if (MenuShopButton* b = menu->getShopButton()) b->action_hide(false, 0);
        if (engine::SkeletonAnimation* logo = menu->getLogo()) logo->setOpacity(0);
    }
    if (hud && hud->getStarMultiplierHeader()) hud->getStarMultiplierHeader()->action_hide(false, 0);
    if (settingsButton) settingsButton->setVisible(false);
    if (extraLivesSprite) extraLivesSprite->setVisible(false);
    for (engine::Node* node : topRow(settingsButton, hud, world))
        if (node) node->setOpacity(0);
    if (!world) return;
    for (Basket* basket : world->baskets) {
        basket->setVisible(false);
        // The back hoop is hidden and sprung separately from its basket, so both need the same
        // treatment here and in intro_spring_world.
        if (basket->backHoop) basket->backHoop->setVisible(false);
    }
    for (Star* coin : world->coin_pickups) coin->setVisible(false);
    if (world->ball) world->ball->setVisible(false);
}

void GameScene::intro_show_menu() {
    if (world) world->setVisible(true);
    if (coinsSprite) coinsSprite->fade_in(0.25f, 0);
    // The button's content is still at opacity 0 here, so it comes into view with the top row's
    // fade below.
    if (settingsButton) settingsButton->setVisible(true);
    if (menu) {
        if (MenuButton* b = menu->getCustomizeButton()) b->action_show(true, 0.2f);
        if (MenuButton* b = menu->getChallengesButton()) b->action_show(true, 0.3f);
        if (GiftButton* b = menu->getGiftButton()) b->action_show(true, 0.1f);
        if (MenuShopButton* b = menu->getShopButton()) b->action_show(true, 0.4f);
    }
    if (extraLivesSprite) extraLivesSprite->setVisible(true);
    // The star multiplier button is not shown with the others above; it comes in through this
    // switch, and only if the check passes. Without a menu the check is not run at all.
    if (menu && check_and_show_star_multiplier_button()) menu->switchGiftWithStarMultiplier(3.0f);
    if (hud && hud->getStarMultiplierHeader()) hud->getStarMultiplierHeader()->action_show(true, 0);
    for (engine::Node* node : topRow(settingsButton, hud, world)) fadeTo(node, 0.25f, 255);
    setActive({settingsButton, hud ? hud->getLeaderboardsButton() : nullptr, hud ? hud->getDarkModeButton() : nullptr},
              true);
}

void GameScene::intro_spring_world() {
    // Comes before the test for a world, so input returns even when there is none. Taps therefore
    // work while the baskets are still springing.
    set_input_enabled(true);
    float delay = kFirstSpring;
    if (world) {
        for (Star* coin : world->coin_pickups) {
            coin->setVisible(true);
            // Set in the same call as setVisible, so a coin does not flash at full opacity before
            // its fade.
            coin->setOpacity(0);
            fadeTo(coin, 0.25f, 255);
        }
        for (Basket* basket : world->baskets) {
            basket->runAction(springFromZero(basket, delay, nullptr));
            // The hoop gets the same delay as its basket so that the two grow together. It also
            // carries the sound, so a basket without a hoop springs silently.
            if (engine::Sprite* hoop = basket->backHoop.get())
                hoop->runAction(springFromZero(hoop, delay, engine::CallFunc::create([this] {
                                                   play_sound("ev_basket_spawn");
                                               })));
            delay += kSpringStep;
        }
    }
    // By now delay is one step past the last basket's start. Two baskets start at 0.1 and 0.25 s
    // and the ball drops at 0.4 s, while the second is still springing; with no baskets it drops
    // at 0.1 s. The world is tested again because the call runs later.
    run_after(delay, [this] {
        if (!world) return;
        if (world->ball) world->ball->setVisible(true);
        world->ball_drop_to_basket();
    });
    // Opens as the baskets start to spring, without waiting for the ball; open_whats_new clears
    // the flag, so the next intro does not open it again.
    if (Game::getInstance()->getShowWhatsNew()) open_whats_new();
}

void GameScene::intro_tutorial_hints() {
    if (world) {
        fadeTo(world->tutorial_finger, 0.15f, 255);
        // The target waits 0.5 s and is fully shown at 0.65 s, well after the hand and the label,
        // which are done at 0.15 s. Neither the target nor the label is hidden by intro_hide_all,
        // so their fades show only if they are already transparent.
        if (engine::SkeletonAnimation* target = world->get_target_animation())
            target->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::FadeTo::create(0.15f, 255)));
    }
    if (menu) fadeTo(menu->getTutorialLabel(), 0.15f, 255);
}
