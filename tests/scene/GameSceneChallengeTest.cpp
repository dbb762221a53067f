// Challenge runs in the game scene: from the list into a run, and each way the run ends —
// completed, failed, continued by a video or an extra life, given up, paused and resumed — with
// the progress stored through Challenges; the back key on the challenge screens.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/AdManager.h"
#include "app/StartupLists.h"
#include "challenges/ChallengeCell.h"
#include "challenges/ChallengeCompletePopup.h"
#include "challenges/ChallengeFailedPopup.h"
#include "challenges/ChallengeHeaderTimer.h"
#include "challenges/ChallengeInfoPopup.h"
#include "challenges/ChallengePause.h"
#include "challenges/ChallengeSelectLayer.h"
#include "challenges/Challenges.h"
#include "challenges/ChallengesContinueLayer.h"
#include "engine/render/Label.h"
#include "engine/render/SDLRenderer.h"
#include "engine/render/TextureCache.h"
#include "gameplay/Gameplayb2dSandbox.h"
#include "scene/GameSceneFixture.h"
#include "scene/HudLayer.h"
#include "screens/CoinsAmmountSprite.h"
#include "screens/MenuButton.h"
#include "screens/MenuLayer.h"
#include "support/ScreenCheck.h"
#include "widgets/ZQButton.h"
#include "widgets/ZQCollectionView.h"

namespace {

// Whether a label under `root` shows exactly `text`.
bool showsText(engine::Node* root, const std::string& text) {
    if (!root) return false;
    if (auto* label = dynamic_cast<engine::Label*>(root); label && label->getString() == text) return true;
    for (engine::Node* child : root->getChildren())
        if (showsText(child, text)) return true;
    return false;
}

class GameSceneChallengeTest : public GameSceneTest {
protected:
    static constexpr int kFadeFrames = 40;  // past the 0.25 s fade

    // A challenge run of that family, with or without the info card first.
    GameScene* startRun(CHALLENGE_TYPE type, bool now = true) {
        Game::set_tutorials_as_completed();
        engine::Director::getInstance().replaceScene(GameScene::createChallengeScene(now, type));
        frames(60);
        GameScene* game = GameScene::running();
        EXPECT_NE(game, nullptr);
        if (game && game->getWorld()->ball) game->getWorld()->ball->inFlight = false;
        return game;
    }
    // The running scene after a replacement through the fade.
    static GameScene* afterFade() {
        frames(kFadeFrames);
        return GameScene::running();
    }
    static void back(GameScene* game) { game->onKeyReleased(engine::KeyCode::KEY_BACK); }
    // The world reports a lost run.
    static void lose(GameScene* game) {
        game->getWorld()->is_game_over = true;
        game->gameplay_gameover();
    }
    // A press and release on the button, where it is drawn.
    void press(ZQButton* button) {
        ASSERT_NE(button, nullptr);
        frames(90);  // the card has grown in
        engine::Touch* t = touch(9, 0);
        t->setTouchInfo(9, button->getParent()->convertToWorldSpace(button->getPosition()));
        ASSERT_TRUE(button->onTouchBegan(t, nullptr));
        button->onTouchEnded(t, nullptr);
    }
    // The list is open on a normal scene.
    static void expectListOpen(GameScene* game) {
        ASSERT_NE(game, nullptr);
        EXPECT_FALSE(game->isChallengeRun());
        EXPECT_NE(game->getChallengeSelectLayer(), nullptr);
    }
};

TEST_F(GameSceneChallengeTest, FromTheListThroughTheInfoCardIntoPlay) {
    Challenges::add_current_challenge_index(1, CHALLENGE_NEW_BALL);  // the time family opens
    GameScene* game = start();
    ASSERT_NE(game->getMenu(), nullptr);
    press(game->getMenu()->getChallengesButton());  // the menu's CHALLENGES button
    ChallengeSelectLayer* list = game->getChallengeSelectLayer();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(game->getTokensCounter()->getLocalZOrder(), GameScene::Z_COUNTERS_OVER_LIST);
    EXPECT_TRUE(game->getTokensCounter()->isVisible());
    game->didSelect_menu_challenges();  // already open: the same list
    EXPECT_EQ(game->getChallengeSelectLayer(), list);

    list->didSelectCell(list->getCollectionView(), list->cellOf(CHALLENGE_TIME));
    // The finish's beams are decoded in the background from the start of the run.
    engine::TextureCache& pictures = engine::TextureCache::getInstance();
    const char* const beams[] = {"baskets/gold/beams.png", "Challenges/big_beams.png"};
    // (A fast loader may have handed them over already, to a later picture request of the frame.)
    for (const char* picture : beams)
        EXPECT_TRUE(pictures.isLoading(picture) || pictures.getTextureForKey(picture)) << picture;
    GameScene* run = afterFade();
    pictures.waitForLoader();
    pictures.processCompletedLoads();
    for (const char* picture : beams) EXPECT_NE(pictures.getTextureForKey(picture), nullptr) << picture;
    ASSERT_NE(run, game);
    EXPECT_TRUE(run->isChallengeRun());
    EXPECT_EQ(run->getChallengeType(), CHALLENGE_TIME);
    EXPECT_EQ(Challenges::get_challenge_try_count(CHALLENGE_TIME), 1);
    ChallengeInfoPopup* info = run->getChallengeInfoPopup();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getLocalZOrder(), GameScene::Z_CHALLENGE_INFO);
    EXPECT_FALSE(run->getWorld()->is_playing);
    EXPECT_FALSE(run->getHud()->getChallengePauseButton()->isActive());

    info->playCallback();
    EXPECT_EQ(run->getChallengeInfoPopup(), nullptr);
    EXPECT_TRUE(run->getWorld()->is_playing);
    EXPECT_TRUE(run->getHud()->getChallengePauseButton()->isActive());
}

TEST_F(GameSceneChallengeTest, InfoCardClosesBackToTheListAtTheFamily) {
    Challenges::add_current_challenge_index(10, CHALLENGE_NEW_BALL);
    GameScene* run = startRun(CHALLENGE_NO_AIM, false);
    ASSERT_NE(run->getChallengeInfoPopup(), nullptr);
    back(run);
    GameScene* next = afterFade();
    expectListOpen(next);
    EXPECT_EQ(Challenges::get_challenge_try_count(CHALLENGE_NO_AIM), 1);  // a try was counted
}

// A challenge with no layout to play (a family already finished, a damaged store) goes back to the
// list at its family with nothing counted, whether the run starts at once or behind the info card.
TEST_F(GameSceneChallengeTest, AChallengeWithoutALayoutGoesBackToTheList) {
    const struct {
        CHALLENGE_TYPE type;
        int index;
        bool now;
    } cases[] = {{CHALLENGE_FORTUNE, 10, false}, {CHALLENGE_TIME, 99, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        GameScene* game = start();
        Challenges::add_current_challenge_index(c.index - Challenges::get_current_challenge_index(c.type), c.type);
        const int coins = Game::getCoins();
        if (c.now) engine::Director::getInstance().replaceSceneWithFade(GameScene::createChallengeScene(true, c.type), 0.25f, {});
        else game->didSelect_challenge(c.type);  // as the list or the key's PLAY opens it
        frames(2 * kFadeFrames);
        GameScene* next = GameScene::running();
        expectListOpen(next);
        EXPECT_EQ(Challenges::get_challenge_try_count(c.type), 0);
        EXPECT_EQ(Challenges::get_current_challenge_index(c.type), c.index);
        EXPECT_EQ(Game::getCoins(), coins);
    }
}

TEST_F(GameSceneChallengeTest, CompletionStoresProgressAndPaysTheFamilysReward) {
    for (CHALLENGE_TYPE type : {CHALLENGE_NEW_BALL, CHALLENGE_SCORE, CHALLENGE_FORTUNE}) {
        SCOPED_TRACE(type);
        if (type == CHALLENGE_FORTUNE) Challenges::set_have_key_for_collect_challenge(true);
        const int before = Challenges::get_current_challenge_index(type);
        GameScene* run = startRun(type);
        Gameplayb2d* world = run->getWorld();
        const int goal = Challenges::get_challenge_requarement_by_id(before, type);
        world->points_total = world->tokens_collected = goal;
        world->is_challenge_completed = true;
        Challenges::set_current_challenge_value(3, type);
        run->challenge_completed();

        ChallengeCompletePopup* done = run->getChallengeCompletePopup();
        ASSERT_NE(done, nullptr);
        EXPECT_EQ(Challenges::get_current_challenge_index(type), before + 1);
        EXPECT_EQ(Challenges::get_current_challenge_value(type), 0);
        EXPECT_EQ(Challenges::get_challenge_try_count(type), 0);
        run->challenge_completed();  // a second report changes nothing: credited once
        EXPECT_EQ(run->getChallengeCompletePopup(), done);
        EXPECT_EQ(Challenges::get_current_challenge_index(type), before + 1);
        if (type == CHALLENGE_NEW_BALL) {
            // Owned and the cooldown started even though equip is never tapped.
            EXPECT_TRUE(ShopManager::getInstance()->is_item_purchased(Challenges::get_challenges_ball_by_id(before)));
            EXPECT_EQ(Challenges::get_challenges_index(), 1);
        }
        if (type == CHALLENGE_FORTUNE) {
            EXPECT_FALSE(Challenges::have_key_for_collect_challenge());
        }

        back(run);  // the back key on the complete screen: to the list
        expectListOpen(afterFade());
    }
}

TEST_F(GameSceneChallengeTest, FinishShortOfTheGoalFailsAndKeepsTheBest) {
    GameScene* run = startRun(CHALLENGE_SCORE);
    Gameplayb2d* world = run->getWorld();
    world->points_total = Challenges::get_challenge_requarement_by_id(0, CHALLENGE_SCORE) - 1;
    world->is_challenge_completed = true;
    world->is_game_over = true;
    run->challenge_completed();
    EXPECT_EQ(run->getChallengeCompletePopup(), nullptr);
    ASSERT_NE(run->getChallengeFailedPopup(), nullptr);
    EXPECT_EQ(run->getChallengeContinuePopup(), nullptr);
    EXPECT_EQ(Challenges::get_current_challenge_index(CHALLENGE_SCORE), 0);
    EXPECT_EQ(Challenges::get_current_challenge_value(CHALLENGE_SCORE), world->points_total);

    // Give up: the list at the family; the back key instead: a plain new game.
    press(run->getChallengeFailedPopup()->getGiveUpButton());
    expectListOpen(afterFade());
}

// The hoops of a run are the layout's baskets but the start one, however many of them the climb
// has already taken off the field: the HUD, the continue rule and the failed screen count them all.
TEST_F(GameSceneChallengeTest, ContinueOfferFollowsTheFamilysRuleOnTheLayoutsHoops) {
    enum Climb { kNone, kShortOfHalf, kHalf };  // hoops caught, of the layout's hoops
    struct Case {
        CHALLENGE_TYPE type;
        int index;  // the challenge of the family (long layouts for the hoop rules)
        Climb climb;
        int value;  // points, bounces or tokens, in halves of the goal
        bool offered;
    };
    const Case cases[] = {
        {CHALLENGE_NEW_BALL, 0, kNone, 0, true},
        {CHALLENGE_NO_AIM, 11, kNone, 0, false},
        {CHALLENGE_NO_AIM, 11, kShortOfHalf, 0, false},
        {CHALLENGE_NO_AIM, 11, kHalf, 0, true},
        {CHALLENGE_TIME, 9, kShortOfHalf, 0, false},
        {CHALLENGE_TIME, 9, kHalf, 0, true},
        {CHALLENGE_SCORE, 0, kNone, 0, false},
        {CHALLENGE_SCORE, 0, kNone, 1, true},
        {CHALLENGE_BOUNCE, 0, kNone, 1, true},
        {CHALLENGE_FORTUNE, 0, kNone, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " climb " + std::to_string(c.climb) + " value " + std::to_string(c.value));
        Challenges::add_current_challenge_index(c.index - Challenges::get_current_challenge_index(c.type), c.type);
        GameScene* run = startRun(c.type);
        Gameplayb2d* world = run->getWorld();
        const int hoops = Challenges::get_challenge_by_id(c.index, c.type).basket_count - 1;
        const int half = (hoops + 1) / 2;
        const int catches = c.climb == kNone ? 0 : c.climb == kShortOfHalf ? half - 1 : half;
        const size_t fieldAtStart = world->baskets.size();
        for (int i = 0; i < catches; ++i) {
            scripted_catch(world, next_basket(world));
            frames(60);
        }
        ASSERT_EQ(world->challenge_progress, catches);
        if (catches > 3) {
            ASSERT_LT(world->baskets.size(), fieldAtStart) << "the climb took passed baskets away";
        }
        if (c.type != CHALLENGE_NEW_BALL) {
            EXPECT_EQ(run->getHud()->getChallengeProgressLabel()->getString(),
                      std::to_string(catches) + "/" + std::to_string(hoops) + " HOOPS");
        }

        const int goalHalf = (Challenges::get_challenge_requarement_by_id(c.index, c.type) + 1) / 2;
        world->points_total = world->bounce_total = world->tokens_collected = c.value * goalHalf;
        lose(run);
        EXPECT_EQ(run->getChallengeContinuePopup() != nullptr, c.offered);
        EXPECT_EQ(run->getChallengeFailedPopup() != nullptr, !c.offered);
        EXPECT_EQ(world->continue_count, 1);
        if (c.type == CHALLENGE_NO_AIM && !c.offered) {
            frames(90);
            const std::string done = std::to_string(catches) + "/" + std::to_string(hoops);
            EXPECT_TRUE(showsText(run->getChallengeFailedPopup(), "Hoops completed " + done)) << done;
        }
    }
}

TEST_F(GameSceneChallengeTest, ThreeContinuesAtMostAndNoneAfterADecline) {
    GameScene* run = startRun(CHALLENGE_NEW_BALL);
    Gameplayb2d* world = run->getWorld();
    for (int i = 0; i < 3; ++i) {
        lose(run);
        ASSERT_NE(run->getChallengeContinuePopup(), nullptr) << i;
        EXPECT_EQ(run->getExtraLivesCounter()->getLocalZOrder(), GameScene::Z_COUNTERS_OVER_POPUP);
        // A video earned: the offer goes and the run goes on.
        run->didSelect_challenge_continue_continue();
        EXPECT_FALSE(run->getChallengeContinuePopup()->isVisible());
        EXPECT_FALSE(run->getExtraLivesCounter()->isVisible());
        run->ad_video_didchange_state(WATCH_VIDEO_TYPE_CHALLENGE_CONTINUE, WATCH_VIDEO_STATE_REWARDED);
        frames(30);
        EXPECT_FALSE(world->is_game_over);
    }
    lose(run);
    EXPECT_NE(run->getChallengeFailedPopup(), nullptr);

    GameScene* second = startRun(CHALLENGE_NEW_BALL);
    lose(second);
    ASSERT_NE(second->getChallengeContinuePopup(), nullptr);
    second->didSelect_challenge_continue_nothanks();
    EXPECT_TRUE(second->isDeclined());
    EXPECT_EQ(second->getChallengeContinuePopup(), nullptr);
    EXPECT_NE(second->getChallengeFailedPopup(), nullptr);
}

TEST_F(GameSceneChallengeTest, ExtraLifeBuysTheContinue) {
    Game::addExtraLives(1);
    GameScene* run = startRun(CHALLENGE_NO_AIM);
    Gameplayb2d* world = run->getWorld();
    world->challenge_progress = world->challenge_layout.basket_count - 1;
    world->lives = 0;
    lose(run);
    ASSERT_NE(run->getChallengeContinuePopup(), nullptr);
    run->didSelect_use_extra_life();
    EXPECT_EQ(Game::getExtraLives(), 0);
    frames(30);
    EXPECT_FALSE(world->is_game_over);
    EXPECT_EQ(world->lives, Challenges::get_challenge_lives(CHALLENGE_NO_AIM));

    // None left: the button spends nothing.
    lose(run);
    ASSERT_NE(run->getChallengeContinuePopup(), nullptr);
    ASSERT_TRUE(run->getChallengeContinuePopup()->isVisible());
    run->didSelect_use_extra_life();
    EXPECT_EQ(Game::getExtraLives(), 0);
    EXPECT_TRUE(run->getChallengeContinuePopup()->isVisible());
}

TEST_F(GameSceneChallengeTest, PauseResumesOrGivesUp) {
    GameScene* run = startRun(CHALLENGE_BOUNCE);
    Gameplayb2d* world = run->getWorld();
    ASSERT_TRUE(world->is_playing);
    run->pause_game_on_system_requare();  // the app goes to the background
    ChallengePause* pause = run->getChallengePause();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->getLocalZOrder(), GameScene::Z_CHALLENGE_PAUSE);
    EXPECT_TRUE(world->is_paused);
    run->didSelect_challenge_pause();  // a second pause builds nothing more
    EXPECT_EQ(run->getChallengePause(), pause);

    back(run);  // closes the pause screen
    frames(60);
    EXPECT_EQ(run->getChallengePause(), nullptr);
    EXPECT_FALSE(world->is_paused);

    back(run);  // in play: pauses again
    ASSERT_NE(run->getChallengePause(), nullptr);
    press(run->getChallengePause()->getGiveUpButton());
    expectListOpen(afterFade());
}

// A challenge run's popups (its pause, failure and completion) are decoded on the loader thread as
// its scene is made and kept while it lasts: the pause opens on a picture with its pixels, and
// the scene after the run holds none of them.
TEST_F(GameSceneChallengeTest, ARunKeepsItsPopupsPicturesWhileItsSceneLasts) {
    GameScene* run = startRun(CHALLENGE_BOUNCE);
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    cache.waitForLoader();
    frames(1);
    cache.removeUnusedTextures();
    for (const std::string& path : challengeRunPictures()) {
        ASSERT_NE(cache.getTextureForKey(path), nullptr) << path;
        EXPECT_TRUE(cache.getTextureForKey(path)->hasPixels()) << path;
    }
    back(run);  // in play: pauses
    ASSERT_NE(run->getChallengePause(), nullptr);
    EXPECT_EQ(run->getChallengePause()->getCard()->getTexture(), cache.getTextureForKey("Challenges/popup_2.png"));
    press(run->getChallengePause()->getGiveUpButton());
    expectListOpen(afterFade());
    frames(3);
    for (const std::string& path : challengeRunPictures()) EXPECT_EQ(cache.getTextureForKey(path), nullptr) << path;
}

TEST_F(GameSceneChallengeTest, RunningOutOfTimeAtRestEndsTheRunWithoutAnOffer) {
    GameScene* run = startRun(CHALLENGE_TIME);
    run->challenge_start_timer();
    ChallengeHeaderTimer* timer = run->getHud()->getChallengeTimer();
    ASSERT_NE(timer, nullptr);
    const int seconds = Challenges::get_challenge_requarement_by_id(0, CHALLENGE_TIME);
    run->getWorld()->challenge_progress = run->getWorld()->challenge_layout.basket_count - 1;
    frames(60 * (seconds + 1));
    EXPECT_TRUE(timer->isEnded());
    EXPECT_TRUE(run->getWorld()->is_game_over);
    EXPECT_EQ(run->getChallengeContinuePopup(), nullptr);
    ASSERT_NE(run->getChallengeFailedPopup(), nullptr);

    back(run);  // the failed screen's back key: a plain new game, no list
    GameScene* next = afterFade();
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->isChallengeRun());
    EXPECT_EQ(next->getChallengeSelectLayer(), nullptr);
}

TEST_F(GameSceneChallengeTest, BackKeyOnTheListAndTheOffer) {
    GameScene* game = start();
    game->didSelect_menu_challenges();
    back(game);
    EXPECT_EQ(game->getChallengeSelectLayer(), nullptr);
    EXPECT_FALSE(game->getTokensCounter()->isVisible());
    EXPECT_EQ(game->getTokensCounter()->getLocalZOrder(), GameScene::Z_COUNTERS);

    GameScene* run = startRun(CHALLENGE_NEW_BALL);
    lose(run);
    ASSERT_NE(run->getChallengeContinuePopup(), nullptr);
    back(run);  // before "NO THANKS" shows: nothing
    EXPECT_NE(run->getChallengeContinuePopup(), nullptr);
    frames(90);  // NO THANKS appears
    back(run);
    EXPECT_EQ(run->getChallengeContinuePopup(), nullptr);
    EXPECT_TRUE(run->isDeclined());
    EXPECT_NE(run->getChallengeFailedPopup(), nullptr);
}

// Pictures of a run's screens over the play field, to look at: build/screenshots/scene_challenge/.
TEST_F(GameSceneChallengeTest, PicturesOfARun) {
    auto renderer = engine::SDLRenderer::createOffscreen({kWidth, kHeight});
    ASSERT_NE(renderer, nullptr);
    engine::Director::getInstance().setRenderer(renderer.get());
    auto shoot = [&](const char* name) {
        frames(90);
        for (const std::string& fault :
             screen_check::shoot(*engine::Director::getInstance().getRunningScene(), *renderer, "scene_challenge", name))
            ADD_FAILURE() << fault;
    };
    GameScene* game = start();
    game->didSelect_menu_challenges();
    shoot("list-over-menu");
    GameScene* run = startRun(CHALLENGE_SCORE, false);
    shoot("info");
    run->getChallengeInfoPopup()->playCallback();
    run->didSelect_challenge_pause();
    shoot("pause");
    run->didSelect_challenge_pause_close();
    frames(60);
    run->getWorld()->points_total = 3;
    lose(run);
    shoot("continue");
    run->didSelect_challenge_continue_nothanks();
    shoot("failed");
    engine::Director::getInstance().setRenderer(nullptr);
}

}  // namespace
