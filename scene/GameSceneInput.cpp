// The game scene's touches, back key, pause and exit dialog.
#include "app/Game.h"
#include "engine/core/Event.h"
#include "gameplay/Ball.h"
#include "gameplay/Gameplayb2d.h"
#include "rewards/FortuneWheelLayer.h"
#include "scene/GameScene.h"
#include "challenges/ChallengesContinueLayer.h"
#include "screens/ContinueLayer.h"
#include "screens/ExitLayer.h"
#include "screens/MenuLayer.h"
#include "screens/PauseLayer.h"
#include "widgets/ZQButton.h"

#include "engine/core/Actions.h"

namespace {

// A missing world or ball counts as not in flight, so callers that need the world check it
// themselves.
bool ballInFlight(const Gameplayb2d* world) { return world && world->ball && world->ball->inFlight; }

}  // namespace

// Follows one finger at a time and passes its touches on to the world. The first accepted touch
// also starts the run, before the world sees it, so one gesture both starts the game and aims.
bool GameScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!world || !touch) return false;
    // A new finger is taken when none is being followed (-1) or when its id is 0. While finger 3
    // is followed, finger 5 is refused. Nothing is accepted while the ball is flying.
    if (!(trackedTouch == -1 || touch->getId() == 0) || ballInFlight(world)) return false;
    trackedTouch = touch->getId();
    const float y = touch->getLocation().y;
    const float h = getContentSize().height;
    // The lowest and highest 5 percent of the screen do not start a shot: at a height of 1000,
    // touches below 50 or above 950 are turned away.
    if (y < 0.05f * h || y > 0.95f * h) return false;
    if (!world->is_playing) gameplay_start();
    return world->onTouchBegan(touch, event);
}

void GameScene::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (!world || !touch || touch->getId() != trackedTouch || ballInFlight(world)) return;
    world->onTouchMoved(touch, event);
}

// Unlike a move, the end of a touch is not held back while the ball flies. Skipping it would leave
// the finger marked as followed, and fingers with other ids would then be refused.
void GameScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (!world || !touch || touch->getId() != trackedTouch) return;
    trackedTouch = -1;
    world->onTouchEnded(touch, event);
}

// A touch taken away by the system frees the finger in the same way but reaches the world as a
// cancel, not as a release.
void GameScene::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    if (!world || !touch || touch->getId() != trackedTouch) return;
    trackedTouch = -1;
    world->onTouchCancelled(touch, event);
}

void GameScene::didSelect_menu_play() {
    if (!tutorialCompleted || !menu) return;
    // The exit animation ends later, when `menu` may already point to another layer. The callback
    // therefore removes the layer it remembered and clears the member only if it still names that
    // layer.
    MenuLayer* leaving = menu;
    menu->animateOnExit([this, leaving] {
        leaving->removeFromParentAndCleanup(true);
        if (menu == leaving) menu = nullptr;
    });
}

// The back key closes what is in front, pauses a run, or asks whether to quit: the first row that
// matches acts.
void GameScene::onKeyReleased(engine::KeyCode key) {
    if (key != engine::KeyCode::KEY_BACK) return;
    // An open popup uses up the key press even when its button is not active yet: nothing happens
    // then, and the rows below are not tried. The order matters because several of these layers
    // can be open at once, and a row moved up would close something behind the front one.
    if (continuePopup) {
        ZQButton* decline = continuePopup->getNoThanksButton();
        if (decline && decline->isActive()) didSelect_continue_nothanks();  // once "NO THANKS" shows
    } else if (challengeContinuePopup) {
        ZQButton* decline = challengeContinuePopup->getNoThanksButton();
        if (decline && decline->isActive()) didSelect_challenge_continue_nothanks();
    } else if (fortuneWheel && starShopLayer) {
        didSelect_back_coins();  // the coin shop a spin opened sits over the wheel: it goes first
    } else if (fortuneWheel) {
        if (ZQButton* back = fortuneWheel->getBackButton(); back && back->isActive()) didSelect_back_fortune_wheel();
    } else if (whatsNewPopup) {
        didSelect_whats_new_ok();
    } else if (videoBallPopup) {
        didSelect_back_video_ball_popup();
    } else if (wheelInfoPopup) {
        didSelect_fortune_wheel_info_popup_close();
    } else if (notEnoughTokensPopup) {
        didSelect_back_not_enought_tokens();
    } else if (challengeSelectLayer) {
        didSelect_back_challenges();
    } else if (starShopLayer) {
        didSelect_back_coins();
    } else if (challengeFailedPopup) {
        didSelect_challenge_failed_close();
    } else if (challengeCompletePopup) {
        after_challenge_complete();
    } else if (challengeInfoPopup) {
        didSelect_challenge_info_close();
    } else if (ballMissionPopup) {
        remove_ball_mission_popup();
    } else if (settingsLayer) {
        didSelect_back_settings();
    } else if (shopLayer) {
        didSelect_back_shop();
    } else if (pausePopup) {
        didSelect_pause_resume();
    } else if (challengePause) {
        didSelect_challenge_pause_close();
    } else if (world && world->is_playing && !world->is_game_over && Game::is_tutorial_completed()) {
        challengeRun ? didSelect_challenge_pause() : didSelect_gameplay_pause();
    } else if (gameOverPopup) {
        didSelect_gameover_restart();
    } else if (exitLayer) {
        onExitLayerSelectedNo();
    } else {
        showExitLayer();
    }
}

// Does nothing unless a run is in progress. The world is paused before the popup is built, and a
// popup that is already open is kept, so repeated calls do not stack a second one.
void GameScene::didSelect_gameplay_pause() {
    if (!world || world->is_game_over || !world->is_playing) return;
    world->game_pause();
    if (!pausePopup) {
        pausePopup = engine::createAutoreleased<PauseLayer>();
        if (pausePopup) {
            addChild(pausePopup, Z_PAUSE_POPUP);
            pausePopup->animateOnEnter();
            if (ZQButton* b = pausePopup->getResumeButton()) b->setVoidTouchDownCallback([this] { didSelect_pause_resume(); });
            if (ZQButton* b = pausePopup->getMainMenuButton()) b->setVoidTouchDownCallback([this] { didSelect_pause_home(); });
            // The shop and the leaderboards use the same handlers as the menu's buttons.
            if (ZQButton* b = pausePopup->getCustomizeButton()) b->setVoidTouchDownCallback([this] { didSelect_menu_shop(); });
            if (ZQButton* b = pausePopup->getLeaderboardsButton())
                b->setVoidTouchDownCallback([this] { didSelect_menu_leaderboards(); });
        }
    }
    // The settings button takes the pause button's place for the length of the pause;
    // didSelect_pause_resume() swaps them back.
    settingsButton->setVisible(true);
    pauseButton->setVisible(false);
}

void GameScene::didSelect_pause_resume() {
    if (!pausePopup) return;
    settingsButton->setVisible(false);
    PauseLayer* leaving = pausePopup;
    // The world resumes when the exit animation is over and not at the tap, so the ball does not
    // move behind a popup that is still leaving. The pause button comes back at the same moment,
    // made transparent first so that it can fade in over 0.25 s.
    pausePopup->animateOnExit([this, leaving] {
        leaving->removeFromParentAndCleanup(true);
        // The member is cleared only if it still names the popup that has just left.
        if (pausePopup == leaving) pausePopup = nullptr;
        world->game_resume_after_pause();
        pauseButton->setVisible(true);
        pauseButton->getContentSprite()->setOpacity(0);
        pauseButton->getContentSprite()->runAction(engine::FadeTo::create(0.25f, 255));
    });
}

// Going home starts the scene anew through the same fade as a restart, so the paused run is not
// resumed.
void GameScene::didSelect_pause_home() { restart_with_fade(); }

// Picks the pause that fits the kind of run. In a classic game it can be called at any moment,
// since didSelect_gameplay_pause() ignores it when no run is going.
void GameScene::pause_game_on_system_requare() {
    challengeRun ? didSelect_challenge_pause() : didSelect_gameplay_pause();
}

// Opens the dialog at most once: while it is there, further calls return at once.
void GameScene::showExitLayer() {
    if (exitLayer) return;
    exitLayer = engine::createAutoreleased<ExitLayer>();
    if (!exitLayer) return;
    addChild(exitLayer, Z_EXIT_DIALOG);
    exitLayer->animateOnEnter();
    // Yes keeps the dialog's own handler, which saves the stores before it ends the application.
    if (ZQButton* no = exitLayer->getNoButton()) no->setVoidTouchDownCallback([this] { onExitLayerSelectedNo(); });
}

void GameScene::onExitLayerSelectedNo() {
    if (!exitLayer) return;
    exitLayer->removeFromParentAndCleanup(true);
    // Without this, showExitLayer() would take the dialog for still open, and the pointer would
    // name a removed layer.
    exitLayer = nullptr;
}
