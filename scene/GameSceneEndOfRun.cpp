// The end of a run: the continue offer, the best score and its leaderboard, ad pacing, the
// game-over screen and the new game.
#include "app/AdManager.h"
#include "app/Game.h"
#include "app/PlatformManager.h"
#include "app/Settings.h"
#include "app/StartupLists.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/Label.h"
#include "gameplay/Gameplayb2d.h"
#include "platform/GamesService.h"
#include "rewards/BallMissionReports.h"
#include "scene/GameScene.h"
#include "scene/HudLayer.h"
#include "screens/CoinsAmmountSprite.h"
#include "screens/ContinueLayer.h"
#include "screens/GameOverLayer.h"
#include "screens/MenuLayer.h"
#include "widgets/ZQButton.h"

namespace {

// Accepts null, so callers can pass a popup's getter result straight in.
void setInactive(ZQButton* button) {
    if (button) button->setActive(false);
}

}  // namespace

// Withdraws the scene from the services first, then gives up the picture sets it kept ready. The
// texture cache is asked to drop unused textures last, because a picture still held by one of
// those sets would count as used.
GameScene::~GameScene() {
    unregister_services();
    shopLayer = nullptr;  // gone with the scene
    challengeSelectLayer = nullptr;
    keep_wheel_pictures_ready();
    keep_challenge_start_pictures_ready();
    keep_customize_pictures_ready(false);
    keep_pictures_ready(runPictures(), false, runPicturesKept, false);
    keep_pictures_ready(quitDialogPictures(), false, quitDialogPicturesKept, false);
    keep_pictures_ready(wheelPrizePictures(), false, wheelPrizePicturesKept, false);
    keep_pictures_ready(challengeRunPictures(), false, challengeRunPicturesKept, false);
    engine::TextureCache::getInstance().removeUnusedTexturesSoon();  // the pictures only this scene showed
}

// The tutorial and a run without a point go on with the ball dropped back; any other miss offers
// a continue while the run has continues left, and ends the run otherwise.
void GameScene::gameplay_gameover() {
    // The branches run from the mildest outcome to the final one, and the first that applies
    // returns. For a declined offer this method runs a second time, with `declined` set, and then
    // goes through to the game-over screen.
    if (!tutorialCompleted && !challengeRun) {
        if (world->get_first_basket()) {
            world->ball_drop_to_basket();
            world->is_game_over = false;
        } else {
            // With no basket to drop the ball into, the tutorial cannot go on: it is marked
            // complete both in this scene and in the stored state, and a new game starts.
            tutorialCompleted = true;
            Game::set_tutorials_as_completed();
            didSelect_gameover_restart();
        }
        return;
    }
    // A miss at zero points costs nothing: the ball returns to the first basket and the game-over
    // mark is taken back, so the same run goes on. Challenge runs are excluded and handle the miss
    // further down.
    if (world->getScore() == 0 && !challengeRun && world->get_first_basket()) {
        world->ball_drop_to_basket();
        world->is_game_over = false;
        return;
    }
    hud->stop_multiplier_badge();
    scoreLabel->setLocalZOrder(Z_SCORE_OVER_CONTINUE);
    const int theme = selected_theme();
    // Themes 7001 to 7006 keep their own score colour; any other theme gets a grey score.
    if (theme < 7001 || theme > 7006) scoreLabel->setColor({170, 170, 170});
    const bool videoAvailable = AdManager::getInstance()->is_available_VideoAd();
    // A challenge leaves before the score is compared, so it changes neither the best score nor
    // the ad counters below.
    if (challengeRun) {
        challenge_gameover();
        return;
    }

    const int score = world->getScore();
    const int previousBest = Game::getScore(0);
    BallMissionReports::game_over_reached(score);
    // Equality counts as a new best, and the second pass after a decline relies on it. With 10
    // stored and a score of 12, the first pass stores 12; the second then compares 12 with 12 and
    // still reports a new best, where a plain "greater" would lose it.
    const bool newBest = score >= previousBest;
    if (newBest) Game::setScore(score, 0);
    const int best = newBest ? score : previousBest;

    // The continue is counted when it is offered, not when it is taken. `continue_offered` is
    // remembered for the game-over screen.
    if (world->continue_count < kMaxContinues && !declined) {
        world->continue_offered = true;
        ++world->continue_count;
        game_show_continue();
        return;
    }

    AdManager::getInstance()->setRefresh_count(0);
    auto game = Game::getInstance();
    // A score above 50 counts double: 50 adds 1 and 51 adds 2. Two runs, one of them above 50, are
    // therefore enough to reach the 3 that pace_vantorra_square() waits for.
    game->setGameover_count_for_vantorra_square(game->getGameover_count_for_vantorra_square() + (score > 50 ? 2 : 1));
    interstitial_check_and_show();
    const bool squareShown = pace_vantorra_square();
    hud->animate_onGameEnd(newBest);
    show_game_over(score, best, newBest, videoAvailable);
    pauseButton->setVisible(false);
    world->fadeout_bottom_basket();
    // What is submitted is the best score and not this run's, so a weaker run sends the standing
    // best again.
    platform::GamesService::getInstance().submitScore(kLeaderboard, best);
    // The promotion square covers the screen: the unlock popups wait for the next check.
    std::function<void()> missionCheck;
    if (!squareShown) missionCheck = [this] { game_check_ball_mission_complete(); };
    BallMissionReports::game_over_screen_opened(Settings::getStateOn(SETTINGS_NIGHT_MODE), missionCheck);
    runEnded = true;
}

// Returns true when the square was put on screen in this call, which makes the caller hold back
// the mission popups. The count is reset only when the square is really shown; if it is not ready
// at 3, the count stays and the next run's end tries again. The fetch follows in both cases.
bool GameScene::pace_vantorra_square() {
    auto game = Game::getInstance();
    const int count = game->getGameover_count_for_vantorra_square();
    if (count <= 0) return false;
    bool shown = false;
    if (count >= 3 && PlatformManager::isVantorraSquareReady()) {
        game->setGameover_count_for_vantorra_square(0);
        PlatformManager::showVantorraSquare();
        shown = true;
    }
    PlatformManager::fetchVantorraSquare();
    return shown;
}

// Builds the screen, starts its entrance and then connects its buttons to this scene's handlers.
// The video button is asked for before the entrance, and only when a video was available as the
// run ended.
void GameScene::show_game_over(int score, int best, bool newBest, bool videoAvailable) {
    if (gameOverPopup) return;  // a second pass after a decline keeps the open screen
    gameOverPopup = engine::createAutoreleased<GameOverLayer>();
    if (!gameOverPopup) return;
    addChild(gameOverPopup, Z_GAME_OVER);
    if (videoAvailable) gameOverPopup->show_video_button();
    gameOverPopup->animateOnEnter(GameOverInfo{score, best, newBest, world->continue_offered});
    // A button the screen does not have is skipped, so the list below needs no checks of its own.
    const auto wire = [](ZQButton* button, std::function<void()> fn) {
        if (button) button->setVoidTouchDownCallback(std::move(fn));
    };
    wire(gameOverPopup->getRestartButton(), [this] { didSelect_gameover_restart(); });
    wire(gameOverPopup->getVideoButton(), [this] { didSelect_gameover_video(); });
    wire(gameOverPopup->getFacebookButton(), [this] { didSelect_gameover_fb(); });
    wire(gameOverPopup->getInstagramButton(), [this] { didSelect_gameover_instagram(); });
    wire(gameOverPopup->getRateButton(), [this] { didSelect_gameover_rate(); });
    wire(gameOverPopup->getSettingsButton(), [this] { didSelect_settings(); });
    wire(gameOverPopup->getNewBallButton(), [this] { didSelect_gameover_new_ball(); });
}

// Spreads the ads over several runs by a stored count to which each run adds a weight based on its
// score. With weights of 1, the first run fetches an interstitial, the second fetches the coin
// video, and the third shows the interstitial and starts again from 0. With none available the
// count stays at 3 or more, so the next run tries again.
void GameScene::interstitial_check_and_show() {
    auto game = Game::getInstance();
    const int count = game->getGameover_count_for_ads() + interstitial_weight(world ? world->getScore() : 0);
    game->setGameover_count_for_ads(count);
    auto ads = AdManager::getInstance();
    if (count >= 3) {
        if (ads->is_available_Interstitial()) {
            game->setGameover_count_for_ads(0);
            ads->show_InterstitialAd();
        }
        // Fetched whether or not one was shown, so that an ad can be ready for the next time.
        ads->fetch_InterstitialAd();
    } else if (count == 2) {
        ads->fetch_VideoAd(WATCH_VIDEO_TYPE_GAMEOVER_COINS);
    } else if (count == 1) {
        ads->fetch_InterstitialAd();
    }
}

// ---- the continue offer

void GameScene::game_show_continue() {
    // Puts the continue offer on screen and hands its outcome to the didSelect methods. The two
    // counters are lifted over the popup, and close_continue() puts them back.
    hud->top_labels_show(false);
    if (continuePopup) return;
    coinsSprite->setLocalZOrder(Z_COUNTERS_OVER_POPUP);
    extraLivesSprite->setLocalZOrder(Z_COUNTERS_OVER_POPUP);
    extraLivesSprite->setVisible(true);
    continuePopup = engine::createAutoreleased<ContinueLayer>();
    if (!continuePopup) {
        // This leads back into gameplay_gameover() with `declined` set, so that call cannot offer
        // a continue again and the two methods do not keep calling each other.
        didSelect_continue_nothanks();  // no offer to answer: the run ends
        return;
    }
    addChild(continuePopup, Z_CONTINUE);
    continuePopup->prepare();
    if (ZQButton* b = continuePopup->getContinueButton()) b->setVoidTouchDownCallback([this] { didSelect_continue_continue(); });
    if (ZQButton* b = continuePopup->getExtraLifeButton()) b->setVoidTouchDownCallback([this] { didSelect_use_extra_life(); });
    if (ZQButton* b = continuePopup->getNoThanksButton()) b->setVoidTouchDownCallback([this] { didSelect_continue_nothanks(); });
    continuePopup->timeFinishedCallback = [this] { didSelect_continue_timefinished(); };
    // The ring's countdown is not started: the offer waits for the player.
    continuePopup->animateOnEnter();
}

// Clearing the pointer is what tells the back key and the other handlers that the offer is gone.
// The buttons are switched off before the popup is removed, so a late touch finds them inactive.
void GameScene::close_continue() {
    if (continuePopup) {
        continuePopup->stop_sound();
        setInactive(continuePopup->getContinueButton());
        setInactive(continuePopup->getNoThanksButton());
        continuePopup->setVisible(false);
        continuePopup->removeFromParentAndCleanup(true);
        continuePopup = nullptr;
    }
    coinsSprite->setLocalZOrder(Z_COUNTERS);
    extraLivesSprite->setVisible(false);
}

// The offer is closed before the video starts; the run itself resumes later, when the video's
// reward reaches reward_continue().
void GameScene::didSelect_continue_continue() {
    hud->top_labels_hide();
    if (continuePopup) close_continue();
    BallMissionReports::video_continue_chosen();
    AdManager::getInstance()->show_VideoAd(WATCH_VIDEO_TYPE_CONTINUE);
}

void GameScene::didSelect_use_extra_life() {
    if (challengeRun) {
        use_extra_life_in_challenge();
        return;
    }
    // The button is only offered with a life in stock; never spend one that is not there.
    if (Game::getExtraLives() <= 0 || !continuePopup) return;
    Game::addExtraLives(-1);
    hud->refresh_extra_lives(0, 0);
    hud->top_labels_hide();
    close_continue();
    // A spent life is reported as a rewarded continue video, so both ways of continuing share one
    // path back into the run.
    ad_video_didchange_state(WATCH_VIDEO_TYPE_CONTINUE, WATCH_VIDEO_STATE_REWARDED);
}

void GameScene::didSelect_continue_nothanks() {
    // The flag has to be set before the second pass: with continues left, gameplay_gameover()
    // would otherwise offer the next one at once.
    declined = true;
    if (continuePopup) close_continue();
    gameplay_gameover();
}

// ---- the game-over screen

void GameScene::didSelect_gameover_restart() { restart_with_fade(); }

void GameScene::didSelect_gameover_video() {
    AdManager::getInstance()->show_VideoAd(WATCH_VIDEO_TYPE_GAMEOVER_COINS);
}

void GameScene::didSelect_gameover_fb() { PlatformManager::open_facebook(); }
void GameScene::didSelect_gameover_instagram() { PlatformManager::open_instagram(); }
// The temporary string lives until the end of this statement, so its pointer stays valid during
// the call.
void GameScene::didSelect_gameover_rate() { PlatformManager::openUrl(PlatformManager::getStorePageUrl().c_str()); }

// ---- the continue types' rewards (the dispatch of every video answer is in GameSceneRewards.cpp)

void GameScene::reward_continue() {
    // The offer is normally closed by the time the reward arrives, hence the check. The score
    // label then returns from its place over the popup, and the run resumes last, with the screen
    // cleared.
    if (continuePopup) close_continue();
    scoreLabel->setLocalZOrder(Z_SCORE_LABEL);
    hud->top_labels_hide();
    if (PlatformManager::isVantorraSquareShows()) PlatformManager::hideVantorraSquare();
    world->game_continue_watched();
}

void GameScene::reward_gameover_coins() {
    ZQButton* button = gameOverPopup ? gameOverPopup->getVideoButton() : nullptr;
    if (!button) return;
    play_sound("ev_ad_watched");
    // Running actions are stopped so that none of them works against the shrinking, and the button
    // is made inactive so the reward cannot be asked for again while it waits 0.5 s and shrinks
    // for 0.2 s.
    button->stopAllActions();
    button->setActive(false);
    button->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::ScaleTo::create(0.2f, 0)));
    // The coins start from the button's place in world space, as its own position is relative to
    // its parent.
    const engine::Vec2 from = button->getParent() ? button->getParent()->convertToWorldSpace(button->getPosition())
                                                  : button->getPosition();
    fly_coins(kVideoCoins, from);
}
