// Leaving the free gift: the hand-over after the burst, the one-more offer's outcomes, the back
// key, the services taken over and handed back, and the menu's gift button.
#include "engine/render/ProgressTimer.h"
#include "free_gift/FreeGiftFixture.h"
#include "rewards/FreeGiftContinue.h"
#include "screens/GiftButton.h"
#include "screens/MenuLayer.h"
#include "shop/ShopManager.h"

namespace {

// Adds the waits that the offer tests share, counted in frames because the game advances only when
// a test steps it. Each wait is a little longer than the time it covers, so a check does not fall
// on the very frame of a change.
class FreeGiftOfferTest : public FreeGiftTest {
protected:
    // A scene whose pinata has just burst, run up to the hand-over 2.5 s later.
    FreeGiftScene* burstAndWait(PINATA_TYPE type = PINATA_DUCK) {
        FreeGiftScene* gift = openGift(type);
        hits(gift, FreeGiftScene::kHitsToBurst);
        // At 60 frames a second 2.5 s is 150 frames; two more leave room for the hand-over itself.
        frames(152);
        return gift;
    }
    // Lets the 0.25 s fade finish.
    static void fade() { frames(30); }
    // Lets the offer's buttons grow in from nothing (a button of no size takes no tap).
    static void grownIn() { frames(36); }
    static engine::Scene* runningScene() { return engine::Director::getInstance().getRunningScene(); }
};

// With no video to show there is nothing to offer, so the burst leads straight on. The flag stays
// unset because it records that an offer was made, and none was.
TEST_F(FreeGiftOfferTest, WithoutAVideoTheBurstLeadsToANewGameScene) {
    setVideoAvailable(false);
    burstAndWait();
    fade();
    EXPECT_NE(GameScene::running(), nullptr);
    EXPECT_FALSE(Game::getInstance()->getFree_gift_continue_watched());
}

// The flag is set as soon as the offer appears, before the player answers. It lives in Game and
// not in the scene, so it outlasts the change to the next free-gift scene and holds back a second
// offer.
TEST_F(FreeGiftOfferTest, TheOfferIsMadeOncePerVisit) {
    setVideoAvailable(true);
    FreeGiftScene* gift = burstAndWait();
    ASSERT_NE(gift->getOfferPopup(), nullptr);
    EXPECT_TRUE(Game::getInstance()->getFree_gift_continue_watched());
    EXPECT_EQ(FreeGiftScene::running(), gift) << "the offer waits for the player";
    photograph("offer", 60);

    // The second pinata of the visit goes straight back to the game.
    FreeGiftScene* second = openGift(gift->getOfferPopup()->getOfferedPinata());
    // The video is still available here and the scene was opened directly, so the flag alone can
    // be the reason that no popup follows.
    hits(second, FreeGiftScene::kHitsToBurst);
    frames(152);
    EXPECT_EQ(second->getOfferPopup(), nullptr);
    fade();
    EXPECT_NE(GameScene::running(), nullptr);
}

TEST_F(FreeGiftOfferTest, AnEarnedVideoOpensTheOfferedPinata) {
    setVideoAvailable(true);
    FreeGiftScene* gift = burstAndWait();
    FreeGiftContinue* offer = gift->getOfferPopup();
    ASSERT_NE(offer, nullptr);
    // Taken out now because the offer belongs to the scene that is about to be replaced, and the
    // value is needed after that.
    const PINATA_TYPE offered = offer->getOfferedPinata();
    grownIn();
    // The tap hands the decision to the video: the popup hides and its button goes inactive, so
    // neither can start anything more while the outcome is open.
    click(offer->getContinueButton());
    EXPECT_EQ(AdManager::getInstance()->getVideoType(), WATCH_VIDEO_TYPE_ONE_MORE_PINATA);
    EXPECT_FALSE(offer->isVisible());
    EXPECT_FALSE(offer->getContinueButton()->isActive());

    // The ring runs out and Back is pressed while the video plays: the outcome still decides.
    frames(8 * 60 + 10);
    // By now 490 frames have passed, more than the 8 s that end the offer when no video is
    // playing. Both this key and the ring would otherwise lead to a game scene.
    gift->onKeyReleased(engine::KeyCode::KEY_BACK, nullptr);
    EXPECT_EQ(FreeGiftScene::running(), gift);

    answerVideo(WATCH_VIDEO_STATE_REWARDED);
    // The answer is not acted on within the call, so some frames must run before the fade can
    // begin.
    frames(16);
    fade();
    FreeGiftScene* next = FreeGiftScene::running();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, gift);
    EXPECT_EQ(next->getPinataType(), offered);
    EXPECT_EQ(AdManager::getInstance()->getDelegate(), next);
}

// Five ways to end the offer without a reward share one expected result. Each act takes the scene
// just up to the point where the change begins, and the common wait after it finishes the fade.
TEST_F(FreeGiftOfferTest, EveryOtherOutcomeLeadsToANewGameScene) {
    struct Case {
        const char* what;
        std::function<void(FreeGiftScene*)> act;
    };
    const Case cases[] = {
        {"no thanks",
         [this](FreeGiftScene* g) {
             grownIn();
             click(g->getOfferPopup()->getNoThanksButton());
         }},
        {"back key", [](FreeGiftScene* g) { g->onKeyReleased(engine::KeyCode::KEY_BACK, nullptr); }},
        {"ring ran out", [](FreeGiftScene*) { frames(8 * 60 + 5); }},
        {"video not finished",
         [this](FreeGiftScene* g) {
             grownIn();
             click(g->getOfferPopup()->getContinueButton());
             answerVideo(WATCH_VIDEO_STATE_NOT_FINISHED);
             frames(16);
         }},
        {"video failed",
         [this](FreeGiftScene* g) {
             grownIn();
             click(g->getOfferPopup()->getContinueButton());
             answerVideo(WATCH_VIDEO_STATE_FAILED);
             frames(16);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setVideoAvailable(true);
        // Needed in every round: the offer of the round before has set the flag, and with it still
        // set no popup would appear and the assertion below would stop the test.
        Game::getInstance()->setFree_gift_continue_watched(false);
        FreeGiftScene* gift = burstAndWait();
        ASSERT_NE(gift->getOfferPopup(), nullptr);
        c.act(gift);
        fade();
        EXPECT_NE(GameScene::running(), nullptr);
    }
}

// Covers two separate moments: the pinata still whole, and the 2.5 s between the burst and the
// offer. A press in either must not be remembered.
TEST_F(FreeGiftOfferTest, TheBackKeyDoesNothingBeforeTheOffer) {
    FreeGiftScene* gift = openGift();
    gift->onKeyReleased(engine::KeyCode::KEY_BACK, nullptr);
    hits(gift, FreeGiftScene::kHitsToBurst);
    gift->onKeyReleased(engine::KeyCode::KEY_BACK, nullptr);
    // Gives a wrongly started scene change time to complete, as right after the key press the old
    // scene would still be the running one.
    fade();
    EXPECT_EQ(FreeGiftScene::running(), gift);
}

// Follows who receives the service callbacks through three changes of scene: game to free gift,
// free gift back to game, and free gift to a plain scene.
TEST_F(FreeGiftOfferTest, TheSceneHoldsTheServicesUntilAGameSceneTakesThemBack) {
    // A game scene runs first so that it holds the services and the free-gift scene really has
    // something to take over.
    GameScene* game = start();
    ASSERT_NE(game, nullptr);
    FreeGiftScene* gift = openGift();
    EXPECT_EQ(AdManager::getInstance()->getDelegate(), gift);
    EXPECT_EQ(platform::GamesService::getInstance().listener(), gift);
    // This scene takes over the ads and the games service; the world clock, the mission notices
    // and the shop are left with no receiver, so none of them can still call the game scene that
    // was replaced.
    EXPECT_EQ(ZQWorldTime::getInstance()->getDelegate(), nullptr);
    EXPECT_EQ(Game::getInstance()->getMissionNotificationDelegate(), nullptr);
    EXPECT_EQ(ShopManager::getInstance()->getDelegate(), nullptr);

    gift->onConnectionStatusChanged(platform::GamesService::kConnected);
    EXPECT_TRUE(Game::is_gplay_connected());

    setVideoAvailable(false);
    hits(gift, FreeGiftScene::kHitsToBurst);
    frames(152);
    fade();
    GameScene* back = GameScene::running();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(AdManager::getInstance()->getDelegate(), back);
    EXPECT_EQ(platform::GamesService::getInstance().listener(), back);
    EXPECT_EQ(ZQWorldTime::getInstance()->getDelegate(), back);

    // A free-gift scene that goes with no one to take over leaves no receiver behind.
    openGift();
    // A plain scene claims no services, so the null receivers below must be the work of the
    // departing scene itself.
    engine::Director::getInstance().replaceScene(engine::Scene::create());
    frames(2);
    EXPECT_EQ(AdManager::getInstance()->getDelegate(), nullptr);
    EXPECT_EQ(platform::GamesService::getInstance().listener(), nullptr);
}

// Three attempts differ in one condition at a time: no confirmed time, time confirmed but too
// early, and time confirmed and late enough. The failed ones must leave the same game scene
// running.
TEST_F(FreeGiftOfferTest, TheMenuOpensTheGiftOnlyOnceItsCooldownIsOver) {
    GameScene* game = start();
    ASSERT_NE(game, nullptr);
    auto clock = ZQWorldTime::getInstance();
    setGiftIndex(1);  // 1800 s between gifts

    // Switching the internet off as well keeps the clock from confirming the time during the
    // attempt.
    clock->setDidSyncAfterBackground(false);
    host.config().internet = false;
    game->didSelect_menu_gift();
    fade();
    EXPECT_EQ(GameScene::running(), game) << "no confirmed world time, no gift";

    clock->setDidSyncAfterBackground(true);
    // The stored time is that of the last gift, so 100 s of the 1800 have gone by and 1700 remain.
    ZQUserDefault::getInstance()->setIntegerForKey(Gift::kTimerKey, ZQTimers::getWorldTime() - 100);
    game->didSelect_menu_gift();
    fade();
    EXPECT_EQ(GameScene::running(), game) << "still cooling down";

    // One second past the 1800, so the gift is due without resting on how the exact limit is
    // treated.
    ZQUserDefault::getInstance()->setIntegerForKey(Gift::kTimerKey, ZQTimers::getWorldTime() - 1801);
    ASSERT_NE(game->getMenu(), nullptr);
    // The earlier attempts call the handler directly; this one goes through the button and so also
    // proves that the button is wired to it.
    click(game->getMenu()->getGiftButton());  // the menu's own button
    fade();
    FreeGiftScene* gift = FreeGiftScene::running();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->getPinataType(), PINATA_HORSE) << "the second gift in gift order";
}

}  // namespace
