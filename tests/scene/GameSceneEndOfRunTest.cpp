// The end of a run in the game scene: the continue offer, the best score and its leaderboard, ad
// pacing, the game-over screen and the new game; and the small popups the scene opens.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "app/AdManager.h"
#include "app/PlatformManager.h"
#include "engine/core/EventDispatcher.h"
#include "platform/DesktopHost.h"
#include "engine/render/Label.h"
#include "platform/GamesService.h"
#include "scene/GameSceneFixture.h"
#include "scene/HudLayer.h"
#include "screens/CoinsAmmountSprite.h"
#include "screens/ContinueLayer.h"
#include "screens/GameOverLayer.h"
#include "screens/NotEnoughtTokensLayer.h"
#include "screens/StarMultiplierHeader.h"
#include "screens/WhatsNewLayer.h"
#include "widgets/ZQButton.h"

namespace {

// Drives a real game scene through the end of a run. A test starts a scene, forces a miss with a
// chosen score, then calls the popup handlers or presses their buttons, and checks which popup is
// open, what was stored and how the ad counters moved. Best score, extra lives, pacing counters
// and the leaderboard live in process-wide singletons, not in the scene, so they carry over from
// one scene to the next and each test sets those it depends on. Handlers mostly act at once;
// frames are run only where a delay, a fade or an answer has to pass.
class EndOfRunTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        platform::GamesService::getInstance().initialise();  // this test's own board
        auto game = Game::getInstance();
        game->setGameover_count_for_ads(0);
        game->setGameover_count_for_vantorra_square(0);
    }
    // A started run that misses with `score` on the board.
    GameScene* startAndMiss(int score) {
        // The touch starts the run before the miss is forced. It works on the first try because
        // start() leaves the ball resting in its basket, not in flight.
        GameScene* game = start();
        game->onTouchBegan(touch(0, 0.5f), nullptr);
        miss(game, score);
        return game;
    }
    // A tap in the middle of the button, as a finger would give it.
    void click(ZQButton* button) {
        // Calls the button's own handlers and bypasses the dispatcher, so it shows that the button
        // is wired but not that a real touch would reach it. The button's position is in its
        // parent's coordinates, hence the parent does the conversion. The touch is stored before
        // the assertion so that TearDown releases it even if the button refuses it.
        ASSERT_NE(button, nullptr);
        const engine::Vec2 at = button->getParent()->convertToWorldSpace(button->getPosition());
        auto* t = new engine::Touch();
        t->setTouchInfo(7, at);
        touches.push_back(t);
        ASSERT_TRUE(button->onTouchBegan(t, nullptr)) << "the button takes the touch";
        button->onTouchEnded(t, nullptr);
    }
    // A tap in the middle of the button through the event dispatcher, as the window delivers it.
    static void tap(ZQButton* button) {
        // No Touch object is made here: the dispatcher is given only an id and a world position
        // and finds the receiver itself. A layer that swallowed the touch above the button would
        // make the calling test fail. Began and ended must carry the same id to count as one
        // touch.
        ASSERT_NE(button, nullptr);
        const engine::Vec2 at = button->getParent()->convertToWorldSpace(button->getPosition());
        engine::EventDispatcher& input = engine::Director::getInstance().getEventDispatcher();
        input.handleTouchBegan(1, at);
        input.handleTouchEnded(1, at);
    }
    // Sets the outcome directly instead of playing the ball out of the world. Score and flag must
    // be in place before gameplay_gameover(), which decides by them: with score 0 it clears the
    // flag and play goes on, with 7 it opens the continue offer.
    static void miss(GameScene* game, int score) {
        game->getWorld()->score = score;
        game->getWorld()->is_game_over = true;
        game->gameplay_gameover();
    }
};

TEST_F(EndOfRunTest, MissWithoutPointGoesOnAndAPointedMissOffersAContinue) {
    Game::setScore(5, 0);
    GameScene* game = start();
    game->onTouchBegan(touch(0, 0.5f), nullptr);
    miss(game, 0);
    EXPECT_FALSE(game->getWorld()->is_game_over) << "no point yet: the run goes on";
    EXPECT_EQ(game->getContinuePopup(), nullptr);

    // Same run, second miss. 7 beats the 5 stored above, so the local best changes already at the
    // offer, while the leaderboard waits for the game over.
    miss(game, 7);
    ContinueLayer* offer = game->getContinuePopup();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getLocalZOrder(), GameScene::Z_CONTINUE);
    EXPECT_EQ(game->getGameOverPopup(), nullptr);
    EXPECT_FALSE(game->isRunEnded());
    EXPECT_EQ(Game::getScore(0), 7) << "the best is stored before the offer";
    EXPECT_FALSE(platform::GamesService::getInstance().bestScore(GameScene::kLeaderboard).has_value())
        << "submitted only at the game over";
    EXPECT_EQ(game->getScoreLabel()->getLocalZOrder(), GameScene::Z_SCORE_OVER_CONTINUE);
    EXPECT_FALSE(game->getHud()->getStarMultiplierHeader()->isVisible());
    EXPECT_EQ(game->getCoinsCounter()->getLocalZOrder(), GameScene::Z_COUNTERS_OVER_POPUP);
    EXPECT_TRUE(game->getExtraLivesCounter()->isVisible());
    // 600 frames, ten seconds of play time.
    frames(60 * 10);
    EXPECT_EQ(game->getContinuePopup(), offer) << "the ring is not started: the offer waits";
    EXPECT_EQ(offer->getSoundId(), 0u);
}

TEST_F(EndOfRunTest, DecliningOpensTheGameOverWithTheBestSubmittedAndRestartFades) {
    Game::setScore(5, 0);
    GameScene* game = startAndMiss(7);
    ASSERT_NE(game->getContinuePopup(), nullptr);
    game->didSelect_continue_nothanks();
    EXPECT_TRUE(game->isDeclined());
    EXPECT_EQ(game->getContinuePopup(), nullptr);
    EXPECT_EQ(game->getCoinsCounter()->getLocalZOrder(), GameScene::Z_COUNTERS);
    EXPECT_FALSE(game->getExtraLivesCounter()->isVisible());
    GameOverLayer* over = game->getGameOverPopup();
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->getLocalZOrder(), GameScene::Z_GAME_OVER);
    const GameOverInfo& info = over->getInfo();
    EXPECT_EQ(info.score, 7);
    EXPECT_EQ(info.bestScore, 7);
    EXPECT_TRUE(info.newBest);
    EXPECT_TRUE(info.continueOffered);
    EXPECT_EQ(Game::getScore(0), 7);
    // bestScore() gives an optional, and an empty one never equals 7L, so this also proves that a
    // score was submitted.
    EXPECT_EQ(platform::GamesService::getInstance().bestScore(GameScene::kLeaderboard), 7L);
    EXPECT_FALSE(game->getPauseButton()->isVisible());

    miss(game, 7);  // the stuck-ball button, say: nothing more is offered, no second screen
    // Only one of the three continues has been offered so far, so the limit cannot be what blocks
    // a second offer here; the decline is.
    EXPECT_EQ(game->getContinuePopup(), nullptr);
    EXPECT_EQ(game->getGameOverPopup(), over);

    game->onKeyReleased(engine::KeyCode::KEY_BACK);
    engine::Director& director = engine::Director::getInstance();
    EXPECT_TRUE(director.isInTransition()) << "the new game comes through the fade";
    // running() already gives the new scene while the fade is on. From here the old scene is only
    // compared by address, never used, as it may be destroyed once the fade ends.
    GameScene* fresh = GameScene::running();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, game);
    frames(30);
    EXPECT_FALSE(director.isInTransition());
    EXPECT_EQ(GameScene::running(), fresh);
    EXPECT_EQ(fresh->getGameOverPopup(), nullptr);
    EXPECT_EQ(fresh->getWorld()->continue_count, 0);
}

// Goes through the buttons where the other tests mostly call the handlers, so a button wired to
// the wrong handler, or to none, shows up here.
TEST_F(EndOfRunTest, ScreenButtonsReachTheirHandlers) {
    GameScene* game = startAndMiss(6);
    frames(120);
    click(game->getContinuePopup()->getNoThanksButton());
    ASSERT_NE(game->getGameOverPopup(), nullptr) << "NO THANKS declines";
    frames(120);
    click(game->getGameOverPopup()->getRestartButton());
    EXPECT_TRUE(engine::Director::getInstance().isInTransition());
    frames(30);
    GameScene* fresh = GameScene::running();
    ASSERT_NE(fresh, nullptr);
    fresh->open_whats_new();
    frames(60);
    click(fresh->getWhatsNewPopup()->getOkButton());
    EXPECT_EQ(fresh->getWhatsNewPopup(), nullptr);
}

// The tap on NO THANKS submits the best, but the leaderboards file is written on a thread of its
// own: a disk busy with other writes must not hold up the frame of that tap.
TEST_F(EndOfRunTest, DecliningLeavesTheLeaderboardsWriteToItsOwnThread) {
    // The mutex is needed because the service's writer thread fills the list while the test's
    // thread reads it.
    struct Disk {
        std::mutex mutex;
        std::vector<std::pair<std::thread::id, std::string>> writes;  // by whom, what
    };
    auto disk = std::make_shared<Disk>();  // outlives a write still queued when the test fails
    platform::GamesService& service = platform::GamesService::getInstance();
    service.setDisk([disk](const std::string&, const std::vector<uint8_t>& bytes) {
        std::lock_guard lock(disk->mutex);
        disk->writes.emplace_back(std::this_thread::get_id(), std::string(bytes.begin(), bytes.end()));
        return true;
    });
    // A second initialise(), because the board made in SetUp came before the recording disk was
    // set. A board keeps the disk that was current when it was initialised, so clearing the disk
    // on the next line does not stop this board's recording.
    service.initialise();
    service.setDisk({});  // the next board writes the real file again
    GameScene* game = startAndMiss(9);
    frames(120);
    tap(game->getContinuePopup()->getNoThanksButton());
    ASSERT_NE(game->getGameOverPopup(), nullptr) << "the tap reached NO THANKS";
    // Read before the flush: the new best is known at once and does not wait for the file.
    EXPECT_EQ(service.bestScore(GameScene::kLeaderboard), 9L);
    // Waits for the queued write; without it the list could still be empty below. It must come
    // before the lock is taken, since the writer needs the same mutex and a flush under the lock
    // would never finish.
    ASSERT_TRUE(service.flush());
    std::lock_guard lock(disk->mutex);
    ASSERT_EQ(disk->writes.size(), 1u);
    EXPECT_NE(disk->writes[0].first, std::this_thread::get_id());
    EXPECT_NE(disk->writes[0].second.find("\"best\":9"), std::string::npos) << disk->writes[0].second;
}

// The promotion square that a game over showed goes as soon as the next game is built.
TEST_F(EndOfRunTest, ThePromotionSquareOfAGameOverGoesWithTheNextGame) {
    // Registers itself as the current host for the length of the test body. The destructor clears
    // the registration, also when a failed ASSERT returns early, so no pointer to this stack
    // object is left by the time TearDown runs.
    struct SquareHost : platform::DesktopHost {
        SquareHost() {
            config().promotionSquareAvailable = true;
            setCurrent(this);
        }
        ~SquareHost() override { setCurrent(nullptr); }
    } host;
    // A score of 6 adds one step, so the counter goes from 2 to 3 and the square is due.
    Game::getInstance()->setGameover_count_for_vantorra_square(2);
    GameScene* game = startAndMiss(6);
    game->didSelect_continue_nothanks();
    ASSERT_NE(game->getGameOverPopup(), nullptr);
    EXPECT_TRUE(PlatformManager::isVantorraSquareShows()) << "the third game over shows it";
    frames(120);
    tap(game->getGameOverPopup()->getRestartButton());
    // No frame is run after the tap: both the scene change and the hiding of the square happen
    // within the tap itself.
    EXPECT_NE(GameScene::running(), game) << "the tap reached RESTART";
    EXPECT_FALSE(PlatformManager::isVantorraSquareShows());
}

// The misses score 12, 13, 14 and 15. The first three each open an offer and cost one life, so 5
// lives become 2; the fourth finds the limit reached and goes straight to the game over with 15.
TEST_F(EndOfRunTest, ThreeContinuesByExtraLifeThenTheFourthMissEndsTheRun) {
    // addExtraLives() takes a difference, so this brings the stock to exactly 5 whatever it was.
    Game::addExtraLives(5 - Game::getExtraLives());
    GameScene* game = startAndMiss(12);
    for (int offered = 1; offered <= GameScene::kMaxContinues; ++offered) {
        ASSERT_NE(game->getContinuePopup(), nullptr) << "offer " << offered;
        // The count goes up when the offer is made, not when it is accepted.
        EXPECT_EQ(game->getWorld()->continue_count, offered);
        game->didSelect_use_extra_life();
        EXPECT_EQ(game->getContinuePopup(), nullptr);
        EXPECT_TRUE(game->getWorld()->is_game_over) << "the continue is granted 0.25 s later";
        // 20 frames are about 0.33 s, enough to pass the 0.25 s delay.
        frames(20);
        EXPECT_FALSE(game->getWorld()->is_game_over) << "offer " << offered;
        EXPECT_EQ(game->getScoreLabel()->getLocalZOrder(), GameScene::Z_SCORE_LABEL);
        miss(game, 12 + offered);
    }
    EXPECT_EQ(Game::getExtraLives(), 2);
    EXPECT_EQ(game->getContinuePopup(), nullptr);
    ASSERT_NE(game->getGameOverPopup(), nullptr);
    EXPECT_EQ(game->getGameOverPopup()->getInfo().score, 15);
    EXPECT_EQ(Game::getScore(0), 15) << "a continued run that beats its record stores it again";
}

// With no lives the handler must change nothing: the offer stays open for another choice and the
// stock does not drop below zero.
TEST_F(EndOfRunTest, ExtraLifeIsNotSpentWithoutAStock) {
    Game::addExtraLives(-Game::getExtraLives());
    GameScene* game = startAndMiss(9);
    game->didSelect_use_extra_life();
    EXPECT_NE(game->getContinuePopup(), nullptr);
    EXPECT_EQ(Game::getExtraLives(), 0);
}

TEST_F(EndOfRunTest, ContinueVideoEarnedGoesOnAndNotEarnedDeclines) {
    for (WATCH_VIDEO_STATE outcome :
         {WATCH_VIDEO_STATE_REWARDED, WATCH_VIDEO_STATE_NOT_FINISHED, WATCH_VIDEO_STATE_FAILED}) {
        GameScene* game = startAndMiss(8);
        // Set after the miss and to a value other than 0, so that a reset can be told from a
        // counter that never moved. A declined run adds its own weight of 1 to the 2 and stays
        // above zero.
        Game::getInstance()->setGameover_count_for_ads(2);
        game->didSelect_continue_continue();
        EXPECT_EQ(game->getContinuePopup(), nullptr);
        EXPECT_EQ(AdManager::getInstance()->getVideoType(), WATCH_VIDEO_TYPE_CONTINUE);
        AdManager::getInstance()->callback_ad_video("", outcome);  // the host's answer
        frames(20);
        const bool earned = outcome == WATCH_VIDEO_STATE_REWARDED;
        const bool declined = !earned;
        // Exactly one of two ends is allowed: the run goes on with no game over, or it is declined
        // and the game over is open.
        EXPECT_EQ(!game->getWorld()->is_game_over, earned) << outcome;
        EXPECT_EQ(game->isDeclined(), declined) << outcome;
        EXPECT_EQ(game->getGameOverPopup() != nullptr, declined) << outcome;
        EXPECT_EQ(Game::getInstance()->getGameover_count_for_ads() == 0, earned)
            << "an earned video resets the interstitial pacing; " << outcome;
    }
}

// Interstitial weights and the cross-promotion steps by score, and the counters across games.
TEST_F(EndOfRunTest, AdPacingCountersByScore) {
    // The scores sit on both sides of each edge, 50/51 and 500/501. Above 500 the interstitial
    // weight rises to 3 while the square's step stays at 2.
    const struct {
        int score, interstitial, square;
    } cases[] = {{1, 1, 1}, {50, 1, 1}, {51, 2, 2}, {500, 2, 2}, {501, 3, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(GameScene::interstitial_weight(c.score), c.interstitial) << c.score;
        auto state = Game::getInstance();
        // Zeroed for each case, so the counter read afterwards is the step of that one game.
        state->setGameover_count_for_ads(0);
        state->setGameover_count_for_vantorra_square(0);
        GameScene* game = startAndMiss(c.score);
        game->didSelect_continue_nothanks();
        EXPECT_EQ(state->getGameover_count_for_vantorra_square(), c.square) << c.score;
        EXPECT_EQ(state->getGameover_count_for_ads(), c.interstitial)
            << "no interstitial is available here: the counter is kept; " << c.score;
    }
    auto state = Game::getInstance();
    state->setGameover_count_for_ads(0);
    // No reset between these games: 20 points add 1 each time, giving 1, 2, 3, although each game
    // runs in a new scene.
    for (int games = 1; games <= 3; ++games) {
        startAndMiss(20)->didSelect_continue_nothanks();
        EXPECT_EQ(state->getGameover_count_for_ads(), games);
    }
}

// Equalling the best, 10 against 10, counts as a new best though the stored value does not change;
// 4 against 10 leaves 10 in place, and 30 against 3 replaces it.
TEST_F(EndOfRunTest, BestTieCountsAsNewAndALowerScoreKeepsTheBest) {
    const struct {
        int previous, score, best;
        bool newBest;
    } cases[] = {{10, 10, 10, true}, {10, 4, 10, false}, {3, 30, 30, true}};
    for (const auto& c : cases) {
        Game::setScore(c.previous, 0);
        GameScene* game = startAndMiss(c.score);
        game->didSelect_continue_nothanks();
        ASSERT_NE(game->getGameOverPopup(), nullptr);
        EXPECT_EQ(game->getGameOverPopup()->getInfo().bestScore, c.best) << c.score;
        EXPECT_EQ(game->getGameOverPopup()->getInfo().newBest, c.newBest) << c.score;
        EXPECT_EQ(Game::getScore(0), c.best) << c.score;
    }
}

TEST_F(EndOfRunTest, WhatsNewAndNotEnoughTokensOpenOnceAndCloseByButtonOrBackKey) {
    GameScene* game = start();
    // Raised only after start(), so it is the call below that opens the card. Opening clears the
    // flag, and a second call while the card is up must keep the same layer.
    Game::getInstance()->setShowWhatsNew(true);
    game->open_whats_new();
    WhatsNewLayer* whatsNew = game->getWhatsNewPopup();
    ASSERT_NE(whatsNew, nullptr);
    EXPECT_FALSE(Game::getInstance()->getShowWhatsNew());
    EXPECT_EQ(whatsNew->getLocalZOrder(), GameScene::Z_POPUP);
    game->open_whats_new();
    EXPECT_EQ(game->getWhatsNewPopup(), whatsNew);
    game->onKeyReleased(engine::KeyCode::KEY_BACK);
    EXPECT_EQ(game->getWhatsNewPopup(), nullptr);
    EXPECT_EQ(game->getExitLayer(), nullptr) << "the back key only closed the card";

    game->not_enought_tokens();
    ASSERT_NE(game->getNotEnoughTokensPopup(), nullptr);
    EXPECT_EQ(game->getNotEnoughTokensPopup()->getLocalZOrder(), GameScene::Z_POPUP);
    game->didSelect_not_enought_token_play_challenges();
    EXPECT_EQ(game->getNotEnoughTokensPopup(), nullptr);
    // Opened again because the button's handler has closed the first one; this time the back key
    // does it.
    game->not_enought_tokens();
    game->onKeyReleased(engine::KeyCode::KEY_BACK);
    EXPECT_EQ(game->getNotEnoughTokensPopup(), nullptr);
}

TEST_F(EndOfRunTest, LeaderboardsSignInFirstAndWaitForTheTutorial) {
    struct Answers : platform::GamesServiceListener {
        int count = 0;
        void onConnectionStatusChanged(int) override { ++count; }
    } answers;
    platform::GamesService& service = platform::GamesService::getInstance();
    // Signed out on purpose, so that the leaderboards button has to sign in and the listener gets
    // an answer to count.
    Game::set_gplay_connected(false);
    // start(false) only skips storing the tutorial as completed; it does not undo a stored
    // completion. This part must therefore come before the plain start() below.
    GameScene* tutorial = start(false);
    service.setListener(&answers);  // in place of the scene, which listens from its creation on
    tutorial->didSelect_menu_leaderboards();
    frames(2);
    EXPECT_EQ(answers.count, 0) << "before the tutorial is done the button does nothing";
    GameScene* game = start();
    // Set again because the scene just created has made itself the listener.
    service.setListener(&answers);
    game->didSelect_menu_leaderboards();
    frames(2);
    EXPECT_EQ(answers.count, 1) << "a signed-out player signs in";
    // The listener is a local object, so the service must let go of it before the test returns.
    service.removeListener(&answers);
}

}  // namespace
