// Challenge runs in the game scene: the challenge list, the info card before the first throw,
// the challenge pause, the end of a run (continue offer, failure or completion) and every way out,
// which always builds a new scene.
#include "app/AdManager.h"
#include "app/Game.h"
#include "app/StartupLists.h"
#include "app/SoundDirector.h"
#include "challenges/ChallengeCompletePopup.h"
#include "challenges/ChallengeFailedPopup.h"
#include "challenges/ChallengeHeaderTimer.h"
#include "challenges/ChallengeInfoPopup.h"
#include "challenges/ChallengePause.h"
#include "challenges/ChallengeSelectLayer.h"
#include "challenges/Challenges.h"
#include "challenges/ChallengesContinueLayer.h"
#include "challenges/ChallengesDecreaseTimePopup.h"
#include "challenges/NewBallChallengeButton.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"
#include "gameplay/Ball.h"
#include "gameplay/Gameplayb2d.h"
#include "rewards/BallMissionReports.h"
#include "rewards/FortuneWheelManager.h"
#include "scene/GameScene.h"
#include "scene/HudLayer.h"
#include "screens/CoinsAmmountSprite.h"
#include "shop/ShopLayer.h"
#include "widgets/ZQButton.h"
#include "widgets/ZQCollectionView.h"

namespace {

// Won by finishing a time challenge just as its countdown ran out.

void onClick(ZQButton* button, std::function<void()> fn) {
    // Callers pass the result of a popup's getter straight in: a null button is skipped and gets
    // no callback.
    if (button) button->setVoidTouchDownCallback(std::move(fn));
}

void setInactive(ZQButton* button) {
    if (button) button->setActive(false);
}

// A null scene leaves the current one running, so callers needn't check what createScene or
// createChallengeScene returned.
void replaceWith(engine::Scene* scene) {
    if (scene) engine::Director::getInstance().replaceSceneWithFade(scene, GameScene::kFadeDuration, Game::getReplaceSceneColor());
}

// The cast gives null for a missing child and for a child of another class alike. Callers then
// skip setting up the new scene but still switch to it.
GameScene* gameSceneOf(engine::Scene* scene) {
    return scene ? dynamic_cast<GameScene*>(scene->getChildByTag(GAME_SCENE_TAG)) : nullptr;
}

}  // namespace

// ---- the challenge list

void GameScene::didSelect_menu_challenges() {
    // This runs before the check for an open list, so a repeated call still raises and lights the
    // counter. didSelect_back_challenges undoes all three changes.
    if (tokensSprite) {
        tokensSprite->color_white();
        tokensSprite->setVisible(true);
        tokensSprite->setLocalZOrder(Z_COUNTERS_OVER_LIST);
    }
    if (challengeSelectLayer) return;
    {
        // The batch lasts until the closing brace, so it covers both ways of getting the list. The
        // keep_ calls stay outside the block so that their pictures don't join it.
        engine::TextureCache::DecodeBatch pictures;  // the list's pictures decode side by side
        if (challengeListAhead) {
            // Built as the finger went down: what has not come from the loader yet decodes now.
            challengeSelectLayer = challengeListAhead.get();
            ask_again_for_pictures(challengeSelectLayer);
        } else {
            challengeSelectLayer = ChallengeSelectLayer::create();
        }
        if (!challengeSelectLayer) return;
        onClick(challengeSelectLayer->getBackButton(), [this] { didSelect_back_challenges(); });
        challengeSelectLayer->lockedFortuneCallback = [this] { didSelect_shop_fortune_wheel(); };
        challengeSelectLayer->setDelegate(this);
        addChild(challengeSelectLayer, Z_CHALLENGE_LIST);
        // This must come after addChild. Until the scene holds the node, the handle is what keeps
        // a list built ahead alive, and challengeSelectLayer is a plain pointer taken from it.
        // When the list was created just above, the handle is already empty and this does nothing.
        drop_challenge_list_ahead();
    }
    keep_wheel_pictures_ready();  // after the list's own
    keep_challenge_start_pictures_ready();
    keep_quit_dialog_pictures_ready();
}

// A finger down on CHALLENGES builds the list while it stays down, its pictures coming from the
// loader meanwhile: the tap shows it whole without building it or decoding its pictures in that
// frame. A finger that lifts elsewhere lets it go.
void GameScene::build_challenge_list_on_press(ZQButton* opener) {
    if (!opener) return;
    opener->setTouchBeginCallback([this] {
        // One list is enough: a press does nothing if the list is open or already waiting in the
        // handle.
        if (challengeSelectLayer || challengeListAhead) return;
        {
            engine::TextureCache::LoadBatch pictures;
            challengeListAhead = ChallengeSelectLayer::create();
        }
    });
    // If the tap has already opened the list, the handle is empty by now and this leaves the open
    // list alone.
    opener->setTouchEndCallback([this] { drop_challenge_list_ahead(); });
}

void GameScene::drop_challenge_list_ahead() { challengeListAhead.reset(); }

// The pictures of a screen's parts still on their way are asked for again (in a decode batch,
// they decode as it ends); a list's cells take theirs from the loader.
void GameScene::ask_again_for_pictures(engine::Node* node) {
    // Returning here skips the cell's whole subtree, not just the cell, because the recursion
    // below isn't reached.
    if (dynamic_cast<ZQCollectionViewCell*>(node)) return;
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
        // A sprite may have no texture; it is passed over, as is one whose texture has already
        // arrived. The path of a texture still on its way is what gets asked for again.
        engine::Texture2D* texture = sprite->getTexture();
        if (texture && texture->isArriving()) engine::TextureCache::getInstance().addImage(texture->getPath());
    }
    for (engine::Node* child : node->getChildren()) ask_again_for_pictures(child);
}

void GameScene::keep_challenge_start_pictures_ready() {
    // Whether the list is open is read at the moment of the call. That is why this is called after
    // the list is put up and again after close_screen, not before either.
    keep_pictures_ready(challengeStartPictures(), challengeSelectLayer != nullptr, challengeStartPicturesKept, false);
}

void GameScene::didSelect_back_challenges() {
    if (tokensSprite) {
        tokensSprite->setLocalZOrder(Z_COUNTERS);
        tokensSprite->setVisible(false);
        tokensSprite->color_dark();
    }
    close_screen(challengeSelectLayer);
    keep_wheel_pictures_ready();
    keep_challenge_start_pictures_ready();
    keep_quit_dialog_pictures_ready();
}

// The challenge type is ignored: every type asks for the same timer video. With no video available
// the tap does nothing.
void GameScene::didSelect_decrease_timer(CHALLENGE_TYPE) {
    auto ads = AdManager::getInstance();
    if (ads->is_available_VideoAd()) ads->show_VideoAd(WATCH_VIDEO_TYPE_CHALLENGE_TIMER);
}

// The list is opened inside the new scene before the fade begins, then scrolled to the type just
// played. challengeType is read from this scene, so the player lands on the cell of the run being
// left.
void GameScene::back_to_challenge_list() {
    engine::Scene* scene = createScene();
    if (GameScene* next = gameSceneOf(scene)) {
        next->didSelect_menu_challenges();
        // Opening the list can fail and leave the pointer null; the new scene is then shown
        // without it.
        if (next->challengeSelectLayer) next->challengeSelectLayer->scroll_to_cell_with_animate_all_cells(challengeType);
    }
    replaceWith(scene);
}

// The run's counters aren't reset by hand: a new scene of the same type takes over from this one.
void GameScene::restart_challenge() { replaceWith(createChallengeScene(true, challengeType)); }

// ---- the start of a run

void GameScene::prepare_challenge_start() {
    // There are two ways in. With startNow set, the run begins at once, without a card. Otherwise
    // the ball is hidden and the pause button is off until didSelect_challenge_info_play restores
    // both and starts the run. A false result from game_prepare means there is nothing to play.
    if (!world->game_prepare(!startNow)) {
        leave_unplayable_challenge();
        return;
    }
    if (startNow) {
        world->game_start();
        world->ball_drop_to_basket();
        return;
    }
    if (world->ball) world->ball->setVisible(false);
    setInactive(hud->getChallengePauseButton());
    if (challengeInfoPopup) return;
    challengeInfoPopup = engine::createAutoreleased<ChallengeInfoPopup>();
    if (!challengeInfoPopup) return;
    addChild(challengeInfoPopup, Z_CHALLENGE_INFO);
    challengeInfoPopup->setChallengeType(challengeType);
    challengeInfoPopup->animateOnEnter(world->challenge_progress, challenge_hoops_total());
    challengeInfoPopup->playCallback = [this] { didSelect_challenge_info_play(); };
    onClick(challengeInfoPopup->getCloseButton(), [this] { didSelect_challenge_info_close(); });
}

// A challenge without a layout (a damaged store, or the number of a family already finished) has
// no basket and would never end. The try is not counted, and once the scene is on screen the
// player is back at the list.
void GameScene::leave_unplayable_challenge() {
    // Takes back one try: a stored count of 3 becomes 2.
    Challenges::set_challenge_try_count(Challenges::get_challenge_try_count(challengeType) - 1, challengeType);
    runAction(engine::CallFunc::create([this] { back_to_challenge_list(); }));
}

void GameScene::didSelect_challenge_info_play() {
    if (challengeInfoPopup) {
        challengeInfoPopup->removeFromParentAndCleanup(true);
        // The pointer is cleared along with the removal, because prepare_challenge_start takes a
        // non-null pointer to mean that the card is up.
        challengeInfoPopup = nullptr;
    }
    if (ZQButton* pause = hud->getChallengePauseButton()) pause->setActive(true);
    if (world->ball) world->ball->setVisible(true);
    // Same order as the startNow path in prepare_challenge_start: the game starts, then the ball
    // drops.
    world->game_start();
    world->ball_drop_to_basket();
}

void GameScene::didSelect_challenge_info_close() { back_to_challenge_list(); }

// ---- the challenge pause

void GameScene::didSelect_challenge_pause() {
    // Pausing is accepted only in a live run. A tap while the card is up, after the run is lost or
    // after the last hoop is ignored.
    if (!world || world->is_game_over || !world->is_playing || world->is_challenge_completed) return;
    if (hud) hud->pause_hud();
    world->game_pause();
    if (challengePause) return;
    challengePause = engine::createAutoreleased<ChallengePause>();
    if (!challengePause) return;
    addChild(challengePause, Z_CHALLENGE_PAUSE);
    challengePause->setChallengeType(challengeType);
    // The popup gets the figures as they stand now; the world is already paused, so they match
    // what the player last saw.
    challengePause->animateOnEnter(challenge_params());
    onClick(challengePause->getRestartButton(), [this] { didSelect_challenge_pause_restart(); });
    onClick(challengePause->getGiveUpButton(), [this] { didSelect_challenge_pause_give_up(); });
    onClick(challengePause->getCloseButton(), [this] { didSelect_challenge_pause_close(); });
}

void GameScene::didSelect_challenge_pause_close() {
    if (!challengePause) return;
    ChallengePause* leaving = challengePause;
    // The world stays paused until the exit animation ends. The layer is captured separately so
    // that the callback removes that very one, and the member is cleared only if it still points
    // to it.
    challengePause->animateOnExit([this, leaving] {
        leaving->removeFromParentAndCleanup(true);
        if (challengePause == leaving) challengePause = nullptr;
        world->game_resume_after_pause();
        if (hud) hud->resume_hud();
    });
}

void GameScene::didSelect_challenge_pause_give_up() { back_to_challenge_list(); }

void GameScene::didSelect_challenge_pause_restart() {
    // Asked for before the switch, while this scene is still the current one.
    interstitial_check_and_show();
    restart_challenge();
}

// ---- what the run reads

int GameScene::challenge_run_value() const {
    // Picks the counter that measures the run. Time, no-aim and new-ball challenges fall to the
    // default and count hoops passed.
    switch (challengeType) {
    case CHALLENGE_SCORE: return world->points_total;
    case CHALLENGE_BOUNCE: return world->bounce_total;
    case CHALLENGE_FORTUNE: return world->tokens_collected;
    default: return world->challenge_progress;
    }
}

// Every basket of the layout but the start one. Read from the layout, which stays as the run
// began, not from the baskets on the field: the passed ones are removed as the view climbs.
int GameScene::challenge_hoops_total() const { return world->challenge_layout.basket_count - 1; }

// The goal is looked up by the current index, which challenge_completed advances on a win. Read
// after that, it would belong to the next challenge, so compare against it beforehand.
int GameScene::challenge_goal() const {
    return Challenges::get_challenge_requarement_by_id(Challenges::get_current_challenge_index(challengeType),
                                                       challengeType);
}

CHALLENGE_POPUPS_PARAMS GameScene::challenge_params() const {
    CHALLENGE_POPUPS_PARAMS run;
    run.finished = world->is_challenge_completed;
    // Stays false for the other types, whatever the timer says.
    run.time_up = challengeType == CHALLENGE_TIME && challenge_time_is_up();
    run.hoops_total = challenge_hoops_total();
    run.hoops_done = world->challenge_progress;
    run.score = world->points_total;
    run.bounces = world->bounce_total;
    run.tokens = world->tokens_collected;
    return run;
}

// The stored best can only rise here: with 12 stored, a run of 9 or 12 writes nothing and a run of
// 15 replaces it.
void GameScene::update_challenge_best_value() {
    const int value = challenge_run_value();
    if (Challenges::get_current_challenge_value(challengeType) < value)
        Challenges::set_current_challenge_value(value, challengeType);
}

void GameScene::challenge_timer_ends() {
    if (!world || (world->ball && world->ball->inFlight)) return;  // the shot in the air decides
    // Set before the game-over handling, and from here on didSelect_challenge_pause refuses to
    // open.
    world->is_game_over = true;
    gameplay_gameover();
}

// ---- the end of a run

bool GameScene::challenge_continue_earned() const {
    const bool completed = world->is_challenge_completed;
    // Halved as a float so that odd totals aren't rounded down: of 7 hoops the half is 3.5, so 3
    // are too few and 4 are enough.
    const float halfHoops = 0.5f * static_cast<float>(challenge_hoops_total());
    const bool halfHoopsDone = static_cast<float>(world->challenge_progress) >= halfHoops;
    switch (challengeType) {
    case CHALLENGE_TIME: {
        const ChallengeHeaderTimer* timer = hud ? hud->getChallengeTimer() : nullptr;
        // A countdown that has run out rules out the offer however far the run got. A missing
        // timer counts as not ended.
        return !(timer && timer->isEnded()) && (halfHoopsDone || completed);
    }
    case CHALLENGE_NO_AIM:
        return halfHoopsDone || completed;
    case CHALLENGE_SCORE:
    case CHALLENGE_BOUNCE:
    case CHALLENGE_FORTUNE: {
        const int value = challenge_run_value();
        const int goal = challenge_goal();
        // Reaching the finish short of the goal ends the run.
        return !(value < goal && completed) && (static_cast<float>(value) >= 0.5f * goal || completed);
    }
    default:
        // The new-ball challenge lands here and earns the offer at any progress.
        return true;
    }
}

void GameScene::challenge_gameover() {
    // The chance is counted before it is known whether the run earned an offer, so a run too short
    // for one still uses it up. Once declined is set, or the limit is reached, the run goes
    // straight to challenge_failed.
    if (world->continue_count < kMaxContinues && !declined) {
        world->continue_offered = true;
        ++world->continue_count;
        if (challenge_continue_earned()) {
            game_challenge_show_continue();
            return;
        }
    }
    challenge_failed();
}

void GameScene::challenge_failed() {
    AdManager::getInstance()->setRefresh_count(0);
    // Recorded outside the popup check, so the result is kept even if the popup can't be created.
    update_challenge_best_value();
    // A repeated call keeps the popup already shown instead of stacking another.
    if (!challengeFailedPopup) {
        challengeFailedPopup = engine::createAutoreleased<ChallengeFailedPopup>();
        if (challengeFailedPopup) {
            addChild(challengeFailedPopup, Z_CHALLENGE_END);
            challengeFailedPopup->setChallengeType(challengeType);
            challengeFailedPopup->animateOnEnter(challenge_params());
            onClick(challengeFailedPopup->getGiveUpButton(), [this] { didSelect_challenge_failed_give_up(); });
            onClick(challengeFailedPopup->getRestartButton(), [this] { didSelect_challenge_failed_restart(); });
        }
    }
    interstitial_check_and_show();
}

void GameScene::didSelect_challenge_failed_give_up() { back_to_challenge_list(); }
void GameScene::didSelect_challenge_failed_restart() { restart_challenge(); }
void GameScene::didSelect_challenge_failed_close() { restart_with_fade(); }

// ---- the continue offer

// The extra-lives counter rests, hidden, under the coin counter; an offer raises it to the header.
void GameScene::place_extra_lives_counter(bool raised) {
    const engine::Size size = extraLivesSprite->getContentSize();
    const float y = getHeaderUIDefaultPosY() - (raised ? 0.0f : size.height + 10);
    // On a 720-wide scene with a counter 100 wide, x is 684 - 50 = 634. At rest, a counter 40 high
    // sits 50 below the header position.
    extraLivesSprite->setPosition(0.95f * getContentSize().width - 0.5f * size.width, y);
    extraLivesSprite->setVisible(raised);
}

void GameScene::game_challenge_show_continue() {
    // A hidden offer is one already answered by a video: it is spent.
    if (challengeContinuePopup && !challengeContinuePopup->isVisible()) close_challenge_continue();
    if (challengeContinuePopup) return;
    place_extra_lives_counter(true);
    extraLivesSprite->setLocalZOrder(Z_COUNTERS_OVER_POPUP);
    challengeContinuePopup = engine::createAutoreleased<ChallengesContinueLayer>();
    if (!challengeContinuePopup) {
        didSelect_challenge_continue_nothanks();  // no offer to answer: the run fails
        return;
    }
    challengeContinuePopup->setChallengeType(challengeType);
    addChild(challengeContinuePopup, Z_CONTINUE);
    challengeContinuePopup->prepare();
    onClick(challengeContinuePopup->getVideoButton(), [this] { didSelect_challenge_continue_continue(); });
    onClick(challengeContinuePopup->getExtraLifeButton(), [this] { didSelect_use_extra_life(); });
    onClick(challengeContinuePopup->getNoThanksButton(), [this] { didSelect_challenge_continue_nothanks(); });
    challengeContinuePopup->timeFinishedCallback = [this] { didSelect_challenge_continue_timefinished(); };
    challengeContinuePopup->animateOnEnter();
}

// The offer waits, hidden, for the video's answer.
void GameScene::hide_challenge_continue() {
    if (!challengeContinuePopup) return;
    challengeContinuePopup->stop_sound();
    setInactive(challengeContinuePopup->getVideoButton());
    setInactive(challengeContinuePopup->getNoThanksButton());
    challengeContinuePopup->setVisible(false);
    place_extra_lives_counter(false);
}

void GameScene::close_challenge_continue() {
    if (challengeContinuePopup) {
        challengeContinuePopup->stop_sound();
        challengeContinuePopup->removeFromParentAndCleanup(true);
        challengeContinuePopup = nullptr;
    }
    // Runs without a popup too: when creating the offer fails, the counter has already been raised
    // and must come down again.
    place_extra_lives_counter(false);
}

void GameScene::didSelect_challenge_continue_continue() {
    hide_challenge_continue();
    AdManager::getInstance()->show_VideoAd(WATCH_VIDEO_TYPE_CHALLENGE_CONTINUE);
}

void GameScene::use_extra_life_in_challenge() {
    // Needs both a life to spend and an offer to spend it on.
    if (Game::getExtraLives() <= 0 || !challengeContinuePopup) return;
    Game::addExtraLives(-1);
    hud->refresh_extra_lives(0, 0);
    coinsSprite->setLocalZOrder(Z_COUNTERS);
    hide_challenge_continue();
    // Reports the same state as a rewarded video, so a life and a video continue the run through
    // one handler.
    ad_video_didchange_state(WATCH_VIDEO_TYPE_CHALLENGE_CONTINUE, WATCH_VIDEO_STATE_REWARDED);
}

void GameScene::reward_challenge_continue() {
    // The offer goes away before the world picks the run up again.
    close_challenge_continue();
    world->game_challenge_continue_watched();
}

void GameScene::didSelect_challenge_continue_nothanks() {
    // Must be set before gameplay_gameover: challenge_gameover could otherwise make another offer
    // while continue_count is below the limit.
    declined = true;
    close_challenge_continue();
    gameplay_gameover();
}

// ---- completion

void GameScene::challenge_completed() {
    if (challengeCompletePopup) return;  // a run is completed, and credited, once
    switch (challengeType) {
    case CHALLENGE_TIME:
        if (ChallengeHeaderTimer* timer = hud ? hud->getChallengeTimer() : nullptr) {
            // The timer is asked whether it ended before it is stopped, so the report describes
            // the moment of the finish.
            BallMissionReports::time_challenge_completed(timer->isEnded());
            timer->stopTimer();
        }
        break;
    case CHALLENGE_SCORE:
    case CHALLENGE_BOUNCE:
    case CHALLENGE_FORTUNE:
        // Reaching the finish isn't enough for these types. With a goal of 20 and 15 collected,
        // the run goes to game over and returns before anything below is credited, leaving the
        // tries, best value and index as they were.
        if (challenge_run_value() < challenge_goal()) {
            gameplay_gameover();
            return;
        }
        break;
    default:
        break;
    }
    Challenges::set_challenge_try_count(0, challengeType);
    challengeCompletePopup = ChallengeCompletePopup::create();
    if (challengeCompletePopup) {
        addChild(challengeCompletePopup, Z_CHALLENGE_END);
        challengeCompletePopup->setChallengeType(challengeType);
        challengeCompletePopup->animateOnEnter();
        challengeCompletePopup->equipCallback = [this] { didSelect_challenge_completed_equip(); };
        challengeCompletePopup->okCallback = [this] { didSelect_challenge_completed_ok(); };
        challengeCompletePopup->unlockThemeCallback = [this] { didSelect_challenge_completed_unlock_new_theme(); };
        challengeCompletePopup->tokenCallback = [this](int tokens, engine::Vec2 from) {
            explode_tokens_animation(tokens, from);
        };
        onClick(challengeCompletePopup->getCloseButton(), [this] { didSelect_challenge_completed_close(); });
    }
    // Must run before the index advances below: without a popup the ball is looked up by the
    // current index, which would then give the next challenge's ball.
    if (challengeType == CHALLENGE_NEW_BALL) {
        // The ball is won here, whether or not the player equips it.
        const SHOP_ITEM ball = challengeCompletePopup
                                   ? challengeCompletePopup->getRewardBall()
                                   : Challenges::get_challenges_ball_by_id(Challenges::get_current_challenge_index(challengeType));
        auto shop = ShopManager::getInstance();
        shop->set_item_not_new(ball);
        shop->set_item_purchase(ball);
        Challenges::set_reset_challenges_timer();
    }
    confeti_bang();
    // The best value belongs to the challenge just won, so it is zeroed for the one the index
    // moves to.
    Challenges::set_current_challenge_value(0, challengeType);
    Challenges::add_current_challenge_index(1, challengeType);
    if (challengeType == CHALLENGE_FORTUNE) {
        // The key is used up by the win; the wheel's items are loaded after the flag has changed.
        Challenges::set_have_key_for_collect_challenge(false);
        FortuneWheelManager::getInstance()->load_items();
    }
}

// Only selects the ball, since challenge_completed has already marked it as purchased. After that
// it leaves like the OK and close buttons.
void GameScene::didSelect_challenge_completed_equip() {
    if (challengeType == CHALLENGE_NEW_BALL && challengeCompletePopup)
        ShopManager::getInstance()->set_item_selected(challengeCompletePopup->getRewardBall());
    after_challenge_complete();
}

void GameScene::didSelect_challenge_completed_ok() { after_challenge_complete(); }
void GameScene::didSelect_challenge_completed_close() { after_challenge_complete(); }
void GameScene::after_challenge_complete() { back_to_challenge_list(); }

// Works like back_to_challenge_list, but the new scene opens on the shop's themes. The shop is
// opened first because its layer is needed to choose the category.
void GameScene::didSelect_challenge_completed_unlock_new_theme() {
    engine::Scene* scene = createScene();
    if (GameScene* next = gameSceneOf(scene)) {
        next->didSelect_menu_shop();
        if (ShopLayer* shop = next->getShopLayer()) shop->didSelectCategory(SHOP_ITEMS_CATEGORY_THEMES);
    }
    replaceWith(scene);
}

// ---- the cooldown popup, which the game never opens

void GameScene::didSelect_challenge_decrease_time_decrese() {
    auto ads = AdManager::getInstance();
    if (!ads->is_available_VideoAd()) return;
    ads->show_VideoAd(WATCH_VIDEO_TYPE_CHALLENGE_TIMER);
    if (decreaseTimePopup) decreaseTimePopup->button_check();
}

void GameScene::didSelect_challenge_decrease_time_close() {
    if (!decreaseTimePopup) return;
    decreaseTimePopup->removeFromParentAndCleanup(true);
    decreaseTimePopup = nullptr;
}

void GameScene::update_challenges_decrease_time_popup() {
    if (decreaseTimePopup) decreaseTimePopup->update_timer();
}
