// The game scene's answers to the world: start of play, score, stuck ball and the challenge
// read-outs (the end of a run is in GameSceneEndOfRun.cpp).
#include "app/Game.h"
#include "app/Settings.h"
#include "app/StartupLists.h"
#include "challenges/ChallengeHeaderTimer.h"
#include "challenges/Challenges.h"
#include "engine/core/Actions.h"
#include "engine/core/Easing.h"
#include "engine/render/Label.h"
#include "engine/anim/SkeletonAnimation.h"
#include "gameplay/Gameplayb2d.h"
#include "rewards/BallMissionReports.h"
#include "scene/GameScene.h"
#include "scene/HudLayer.h"
#include "screens/CoinsAmmountSprite.h"
#include "screens/MenuLayer.h"
#include "widgets/ZQButton.h"

namespace {

// Only a fully transparent node starts the fade. One at opacity 120 is left alone, so calls that
// come in quick succession, as with scores, do not restart a fade already under way.
void fadeInIfHidden(engine::Node* node) {
    if (node && node->getOpacity() == 0) node->runAction(engine::FadeTo::create(0.15f, 255));
}

void fadeOut(engine::Node* node, float duration) {
    if (node) node->runAction(engine::FadeTo::create(duration, 0));
}

}  // namespace

void GameScene::gameplay_start() {
    keep_pictures_ready(runPictures(), true, runPicturesKept, false);
    for (const std::string& picture : continueOfferPictures()) engine::TextureCache::getInstance().uploadAhead(picture);
    keep_quit_dialog_pictures_ready();
    // In the tutorial only the world starts. The score label, mission report and HUD changes below
    // are skipped, and the first score brings the controls in through gameplay_score_didchange.
    if (!tutorialCompleted) {
        world->game_start();
        return;
    }
    fadeInIfHidden(scoreLabel);
    BallMissionReports::gameplay_started(Settings::getStateOn(SETTINGS_NIGHT_MODE));
    fadeOut(world->tutorial_finger, 0.15f);
    world->game_start();
    hud->animate_onGameStart();
    settingsButton->setVisible(false);
    pauseButton->setVisible(true);
    extraLivesSprite->setVisible(false);
}

// The first score is also what ends the tutorial. The flag is set at once, so later scores only
// update the label and return early.
void GameScene::gameplay_score_didchange(int score) {
    scoreLabel->setString(std::to_string(score));
    fadeInIfHidden(scoreLabel);
    if (tutorialCompleted) return;
    tutorialCompleted = true;
    Game::set_tutorials_as_completed();
    settingsButton->setActive(true);
    fadeOut(world->tutorial_finger, 0.1f);
    fadeOut(world->get_target_animation(), 0.1f);
    if (menu) fadeOut(menu->getTutorialLabel(), 0.1f);
    animate_game_loading(7);  // brings in the pause button and the coin counter
}

// At most one button exists at a time: the pointer stays set until didSelect_stuck_ball clears it,
// and repeated reports meanwhile do nothing.
void GameScene::stuck_ball() {
    // A ball resting in its basket before the first throw is never stuck.
    if (stuckBallButton || !world->is_playing) return;
    const engine::Size screen = getContentSize();
    const engine::Size c = getContainer()->getContentSize();
    stuckBallButton = ZQButton::createWithImage("stuck_ball_button.png");
    stuckBallButton->setScale(0);
    stuckBallButton->setPosition(screen.width / 2, screen.height / 2 + 0.2f * c.height);
    stuckBallButton->setVoidTouchDownCallback([this] { didSelect_stuck_ball(); });
    addChild(stuckBallButton, Z_STUCK_BUTTON);
    const float w = stuckBallButton->getContentSize().width;
    // Scales are worked out from the picture's width so the button spans 30% of the container, or
    // 27.5% at its smallest. With a container 640 wide and a picture 200 wide, big is 0.96 and
    // small 0.88. A zero width falls back to 1 instead of dividing by zero.
    const float big = w > 0 ? 0.3f * c.width / w : 1.0f;
    const float small = w > 0 ? 0.275f * c.width / w : 1.0f;
    // The callback below captures this local pointer, not the member, which is set to null once
    // the button is used.
    ZQButton* button = stuckBallButton;
    stuckBallButton->runAction(engine::Sequence::create(
        engine::EaseElasticOut::create(engine::ScaleTo::create(0.45f, big), 1.5f),
        engine::CallFunc::create([button, big, small] {
            // The endless pulse is started from a callback after the entrance has finished,
            // because a repeat without end has no finite duration to take a place in the outer
            // sequence.
            button->runAction(engine::RepeatForever::create(
                engine::Sequence::create(engine::EaseInOut::create(engine::ScaleTo::create(0.7f, small), 2.3f),
                                         engine::EaseInOut::create(engine::ScaleTo::create(0.7f, big), 2.3f))));
        })));
}

void GameScene::didSelect_stuck_ball() {
    // The clock is checked first: in a timed challenge whose time is up, the tap ends the run even
    // if a basket could take the ball back.
    if (challengeRun && challengeType == CHALLENGE_TIME && challenge_time_is_up()) {
        world->is_game_over = true;
        gameplay_gameover();
    } else if (world->get_first_basket()) {
        world->ball_drop_to_basket();
    } else {
        // Without a basket there is nowhere to drop the ball, so the run ends. Only this branch
        // sets declined; the time-up branch leaves it as it was.
        declined = true;
        world->is_game_over = true;
        gameplay_gameover();
    }
    if (stuckBallButton) {
        stuckBallButton->removeFromParentAndCleanup(true);
        // Clearing the pointer lets stuck_ball offer a new button the next time.
        stuckBallButton = nullptr;
    }
}

// ---- challenge read-outs

void GameScene::challenge_refresh_lives() {
    update_challenge_best_value();
    hud->refreshChallengeLives(world->lives);
}

void GameScene::challenge_refresh_lives_after_continue() {
    update_challenge_best_value();
    hud->refreshChallengeLivesAfterContinue();
}

// A new-ball challenge takes its goal from the requirement of its current index; the other types
// count against the hoops total.
void GameScene::challenge_refresh_progress() {
    const int goal = challengeType == CHALLENGE_NEW_BALL
                         ? Challenges::get_challenge_requarement_by_id(
                               Challenges::get_current_challenge_index(CHALLENGE_NEW_BALL), challengeType)
                         : challenge_hoops_total();
    hud->refreshChallengeProgress(world->challenge_progress, goal);
}

void GameScene::challenge_value_did_changed(int value) { hud->refreshChallengeHeader(value); }

void GameScene::challenge_start_timer() {
    ChallengeHeaderTimer* timer = hud->getChallengeTimer();
    if (!timer) return;
    // A timer under way is resumed, not started over; one that has ended or never ran starts with
    // the current challenge's requirement.
    if (timer->isRunning() && !timer->isEnded()) {
        timer->resumeTimer();
        return;
    }
    const int goal = Challenges::get_challenge_requarement_by_id(Challenges::get_current_challenge_index(challengeType),
                                                                 challengeType);
    timer->startTimer([this] { challenge_timer_ends(); }, goal);
}

void GameScene::challenge_stop_timer() {
    ChallengeHeaderTimer* timer = hud->getChallengeTimer();
    if (!timer) return;
    timer->stopTimer();
    // After stopping, the display is set back to the full requirement, the same value
    // challenge_start_timer passes on a fresh start.
    timer->setTime(Challenges::get_challenge_requarement_by_id(Challenges::get_current_challenge_index(challengeType),
                                                               challengeType));
}

void GameScene::challenge_pause_timer() { hud->pause_hud(); }

bool GameScene::challenge_check_for_timer_ends() { return challenge_time_is_up(); }

// A missing HUD or timer counts as time not up, so callers need no check of their own.
bool GameScene::challenge_time_is_up() const {
    const ChallengeHeaderTimer* timer = hud ? hud->getChallengeTimer() : nullptr;
    return timer && timer->isEnded();
}
