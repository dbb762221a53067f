// The services the game scene answers (registration, world-time sync, shop selection, settings,
// games service), snapshot sharing, and the ball-mission check with the popups it opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/AdManager.h"
#include "app/Settings.h"
#include "engine/core/EventDispatcher.h"
#include "engine/render/Label.h"
#include "platform/HostActivity.h"
#include "platform/NativeCallbacks.h"
#include "rewards/BallMissionPopup.h"
#include "rewards/BallMissions.h"
#include "scene/GameSceneFixture.h"
#include "screens/CoinsAmmountSprite.h"
#include "screens/GameOverLayer.h"
#include "screens/ShareSquare.h"
#include "widgets/ZQButton.h"

namespace {

// A share sheet that stays open until the test reports its end.
class ShareSheetHost : public platform::HostActivity {
public:
    // Only records the request and returns, never reporting an end, so the test decides when the
    // sheet closes by calling the native callback itself.
    void showShareImageWithText(const std::string& text, const std::string& imagePath) override {
        shares.push_back({text, imagePath});
    }
    // Text and image path of each request, in call order; an empty list shows that no sheet was
    // asked for.
    std::vector<std::pair<std::string, std::string>> shares;
};

// Fixture for the services that outlive a scene. Mission and world-time singletons are dropped
// before and after each test, so counts, records and delegates from one test do not reach the
// next.
class ServicesTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        BallMissions::destroyInstance();
        ZQWorldTime::destroyInstance();
        platform::GamesService::getInstance().initialise();
    }
    void TearDown() override {
        // The tests that install a host keep it as a local variable, so its address must not stay
        // registered once their body has ended.
        platform::HostActivity::setCurrent(nullptr);
        BallMissions::destroyInstance();
        ZQWorldTime::destroyInstance();
        GameSceneTest::TearDown();
    }
    // The event dispatcher belongs to the director, not to a scene, so input left off would stay
    // off for whatever scene runs next.
    static bool inputOn() { return engine::Director::getInstance().getEventDispatcher().isEnabled(); }
    static std::string counterText(CoinsAmmountSprite* counter) { return counter->getCoinsLabel()->getString(); }
    // A mission whose stored progress has reached its target, its unlock not seen.
    static void complete(BALL_MISSION mission) {
        // Writes the mission's own target as its progress, so callers need no target numbers. The
        // seen flag and the ball's ownership stay as they were; the mission check is what changes
        // those.
        BallMissions::set_mission_target_completion(mission, BallMissions::getMissionState(mission).target);
    }
    static bool seen(BALL_MISSION mission) { return BallMissions::get_did_see_ball_unlocked(mission); }
    static bool owned(SHOP_ITEM item) { return ShopManager::getInstance()->is_item_purchased(item); }
    // Gives -1 when no popup is open, so a missing popup fails the comparison instead of
    // dereferencing null.
    static SHOP_ITEM popupItem(GameScene* game) {
        return game->getBallMissionPopup() ? game->getBallMissionPopup()->getItem() : -1;
    }
    // Whether each service reports to `game`.
    static void expectRegistered(GameScene* game, bool registered) {
        // Addresses are compared as plain pointers, so the expected side must first be cast to the
        // interface the service holds: with several base classes, each base part of a scene can
        // have its own address. When not registered, the receiver has to be null, and the scene
        // passed in plays no part.
        auto is = [registered](const void* receiver, const void* expected) {
            return registered ? receiver == expected : receiver == nullptr;
        };
        EXPECT_TRUE(is(AdManager::getInstance()->getDelegate(), static_cast<AdManagerDelegate*>(game)));
        EXPECT_TRUE(is(platform::GamesService::getInstance().listener(),
                       static_cast<platform::GamesServiceListener*>(game)));
        EXPECT_TRUE(is(ShopManager::getInstance()->getDelegate(), static_cast<ShopManagerDelegate*>(game)));
        EXPECT_TRUE(is(ZQWorldTime::getInstance()->getDelegate(), static_cast<ZQWorldTimeSyncDelegate*>(game)));
        EXPECT_TRUE(is(Game::getInstance()->getMissionNotificationDelegate(),
                       static_cast<MissionCompletedNotificationDelegate*>(game)));
    }
};

TEST_F(ServicesTest, EachNewSceneTakesTheServicesOverAndTheLastOneLetsGo) {
    GameScene* first = start();
    expectRegistered(first, true);

    // The replacement is created while the first scene still runs, and the first goes only
    // afterwards. Finding the second registered after that shows that a departing scene does not
    // clear registrations its successor holds.
    engine::Director::getInstance().replaceScene(GameScene::createScene());
    frames(2);  // the first scene is gone
    GameScene* second = GameScene::running();
    ASSERT_NE(second, first);
    expectRegistered(second, true);

    // A plain scene takes no service over, so here the departing game scene has to clear its own
    // registrations.
    engine::Director::getInstance().replaceScene(engine::Scene::create());
    frames(2);
    expectRegistered(nullptr, false);  // nothing is left pointing at a scene that is gone
}

TEST_F(ServicesTest, OnlyAValidWorldTimeRecordReloadsTheShopsLimitedTimeItems) {
    GameScene* game = start();
    auto clock = ZQWorldTime::getInstance();
    clock->set_lastSyncDate({"26", "11", "2026"});  // a part missing: not valid
    // Called through the clock's delegate, so the call also depends on the scene being registered
    // there. The record has three parts instead of four, and the shop's day stays 0.
    clock->getDelegate()->didSyncTimeSuccessfully();
    EXPECT_EQ(ShopManager::getInstance()->get_limmited_time_items_day(), 0);

    clock->set_lastSyncDate({"26", "11", "2026", "10"});
    game->didSyncTimeSuccessfully();
    // The day number is year * 10000 + month * 100 + day: 20260000 + 1100 + 26 = 20261126. The
    // fourth part is needed for a valid record but does not enter the number.
    EXPECT_EQ(ShopManager::getInstance()->get_limmited_time_items_day(), 20261126);
}

TEST_F(ServicesTest, ABallRefreshesTheCoinsAndTheBallAThemeTheTokensAndColours) {
    GameScene* game = start();
    auto shop = ShopManager::getInstance();
    // Both balances change without a selection being made, so the counter text that catches up
    // afterwards shows which of the two a selection refreshes.
    Game::addCoins(40);
    Game::addTokens(7);
    const std::string tokensBefore = counterText(game->getTokensCounter());
    const engine::Color3B labelBefore = game->getScoreLabel()->getColor();

    shop->set_item_selected(6005);  // the shop tells its delegate, the scene
    EXPECT_EQ(counterText(game->getCoinsCounter()), std::to_string(Game::getCoins()));
    EXPECT_EQ(counterText(game->getTokensCounter()), tokensBefore);
    EXPECT_EQ(game->getWorld()->ball->skin, 6005);
    EXPECT_EQ(game->getScoreLabel()->getColor(), labelBefore);

    Game::addCoins(5);
    const std::string coinsBefore = counterText(game->getCoinsCounter());
    // With the delegate detached, selecting 7003 does not notify the scene. The scene is then told
    // 7000 by hand, so the label matching 7003's colour proves that the colours come from the
    // stored selection and not from the number passed in.
    shop->setDelegate(nullptr);
    shop->set_item_selected(7003);
    shop->setDelegate(game);
    game->shop_item_selected_didchange(7000);  // a theme number: the colours follow the selection
    EXPECT_EQ(counterText(game->getTokensCounter()), std::to_string(Game::getTokens()));
    EXPECT_EQ(counterText(game->getCoinsCounter()), coinsBefore);
    EXPECT_EQ(game->getScoreLabel()->getColor(), GameScene::score_label_color(7003, false));
}

TEST_F(ServicesTest, TheTenthNightSwitchOfAGameAndEachLaterOneAddTenToMissionFlash) {
    GameScene* game = start();
    // The starting state is read rather than assumed: odd flips must give its opposite, and even
    // flips must bring it back.
    const bool night = Settings::getStateOn(SETTINGS_NIGHT_MODE);
    for (int flip = 1; flip <= 12; ++flip) {
        // The HUD's night-mode button goes through the same switch.
        if (flip % 2) game->settings_did_change(SETTINGS_NIGHT_MODE); else game->didSelect_menu_darkmode();
        EXPECT_EQ(Settings::getStateOn(SETTINGS_NIGHT_MODE), flip % 2 ? !night : night) << flip;
        // Nothing is added up to flip 9; flip 10 gives 10 * (10 - 9) = 10, flip 11 gives 20 and
        // flip 12 gives 30. Flip 10 comes from the HUD button and flip 9 from the settings, so
        // both routes must share one count.
        EXPECT_EQ(BallMissions::get_mission_target_completion(27), flip < 10 ? 0 : 10 * (flip - 9)) << flip;
    }
    // Twelve flips are an even number, so the label is back in the colours of the starting mode.
    EXPECT_EQ(game->getScoreLabel()->getColor(), GameScene::score_label_color(GameScene::selected_theme(), night));

    engine::Director::getInstance().replaceScene(GameScene::createScene());
    frames(2);
    GameScene::running()->settings_did_change(SETTINGS_NIGHT_MODE);
    EXPECT_EQ(BallMissions::getInstance()->getFlashSwitchCount(), 1) << "a new game counts from 0";
    // The stored progress survives the new scene while the switch count restarts, so this first
    // switch leaves the 30 from the previous game unchanged.
    EXPECT_EQ(BallMissions::get_mission_target_completion(27), 30);
}

TEST_F(ServicesTest, OtherSwitchesOnlyFlip) {
    GameScene* game = start();
    for (settings_type type : {SETTINGS_SOUNDS, SETTINGS_MUSIC, SETTINGS_VIBRATION}) {
        const bool before = Settings::getStateOn(type);
        game->settings_did_change(type);
        EXPECT_EQ(Settings::getStateOn(type), !before) << type;
    }
    // Sounds, music and vibration are not counted towards the mission, unlike the night-mode
    // switch.
    EXPECT_EQ(BallMissions::getInstance()->getFlashSwitchCount(), 0);
    EXPECT_EQ(BallMissions::get_mission_target_completion(27), 0);
}

TEST_F(ServicesTest, OnlyStatus1000SignsThePlayerInAndNoStatusSignsOut) {
    GameScene* game = start();
    struct Case {
        bool before;
        int status;
        bool after;
    };
    // The first three start signed out, and just 1000 changes that; the last two start signed in
    // and must stay so even for a negative status.
    for (const Case& c : {Case{false, 999, false}, Case{false, 0, false}, Case{false, 1000, true},
                          Case{true, 1001, true}, Case{true, -1, true}}) {
        Game::set_gplay_connected(c.before);
        game->onConnectionStatusChanged(c.status);
        EXPECT_EQ(Game::is_gplay_connected(), c.after) << c.status;
    }
}

TEST_F(ServicesTest, SharingKeepsInputOffUntilTheSheetReportsItsEndAndWritesTheSnapshot) {
    ShareSheetHost host;
    platform::HostActivity::setCurrent(&host);
    Game::setScore(321, 0);
    GameScene* game = start();
    game->share(SHARE_TYPE_SCORE_CARD);
    // Checked before a single frame has run: input goes off within the call itself, so no touch
    // can get in ahead of the capture.
    EXPECT_FALSE(inputOn());
    frames(60);  // the flash is over: the card was captured and handed to the sheet
    const std::string snapshot = writable() + "/" + GameScene::kSnapshotFile;
    EXPECT_TRUE(std::filesystem::exists(snapshot));
    ASSERT_EQ(host.shares.size(), 1u);
    EXPECT_EQ(host.shares[0].first, Game::getShareText());
    // Compares the files themselves and not the path strings, so a different spelling of the same
    // path still passes.
    EXPECT_TRUE(std::filesystem::equivalent(host.shares[0].second, snapshot));
    // The card put up for the capture must not stay behind among the scene's direct children.
    for (engine::Node* child : game->getChildren()) EXPECT_EQ(dynamic_cast<ShareSquare*>(child), nullptr);
    // Two more seconds at 60 frames a second, to show that no timer gives the input back while the
    // sheet is open.
    frames(120);
    EXPECT_FALSE(inputOn()) << "the sheet is still open";

    platform::native::onShareDidFinish(false);  // cancelled or done: input comes back either way
    frames(1);
    EXPECT_TRUE(inputOn());
}

TEST_F(ServicesTest, ASnapshotWithNothingToCaptureGivesTheInputBack) {
    ShareSheetHost host;
    platform::HostActivity::setCurrent(&host);
    GameScene* game = start();
    // A share type for which the scene captures nothing. Input must come back without a host
    // callback, because that callback follows only from an opened sheet.
    game->share(static_cast<share_type>(1));
    frames(60);
    EXPECT_TRUE(host.shares.empty());
    EXPECT_TRUE(inputOn()) << "no sheet opens, so no end would ever be reported";
}

// ---- the ball-mission check

TEST_F(ServicesTest, TheCheckOpensNormalMissionsInListOrderThenSecretOnesOneAtATime) {
    // Listed order starts 0, 9, 10: mission 9 comes before 10 although 25 and 10 are also done.
    for (BALL_MISSION m : {25, 10, 9}) complete(m);
    GameScene* game = start();  // a new game runs the check
    EXPECT_EQ(popupItem(game), 2035) << "mission 9's ball";
    EXPECT_EQ(game->getBallMissionPopup()->getLocalZOrder(), GameScene::Z_BALL_MISSION_POPUP);
    EXPECT_TRUE(seen(9));
    EXPECT_TRUE(owned(2035));
    // Mission 10 is complete as well, but its ball is not even granted yet: the check ends at the
    // popup it opened.
    EXPECT_FALSE(seen(10)) << "the first popup stops the check";
    EXPECT_FALSE(owned(2043));

    // A check that meets the open popup owns the ball but keeps the unlock for later.
    EXPECT_FALSE(game->game_check_ball_mission_popup_will_show(10));
    // The false return means that no popup was opened, not that nothing happened. Ownership is
    // granted at once, while the seen flag waits for a popup that really shows the ball.
    EXPECT_TRUE(owned(2043));
    EXPECT_FALSE(seen(10));

    // Closing runs the check again. Ball 2043 is already owned by now, so it is the unseen flag,
    // not ownership, that brings its popup up.
    game->didSelect_popup_ball_mission_new_ball_unlocked_close();  // and the next one opens
    EXPECT_EQ(popupItem(game), 2043);
    EXPECT_TRUE(seen(10));

    // Equipping selects the ball, updates the one in the world and closes the popup, and then
    // continues the check just as closing does.
    game->didSelect_popup_ball_mission_equip();
    EXPECT_EQ(ShopManager::getInstance()->get_item_selected(SHOP_ITEMS_CATEGORY_BALLS), 2043);
    EXPECT_EQ(game->getWorld()->ball->skin, 2043);
    EXPECT_EQ(popupItem(game), 4000) << "then the secret mission 25";
    EXPECT_TRUE(game->getBallMissionPopup()->isSecretOwned());

    game->didSelect_popup_ball_mission_new_ball_unlocked_close();
    EXPECT_EQ(game->getBallMissionPopup(), nullptr);
    // All three missions are now marked as seen, so another check finds nothing to open.
    EXPECT_FALSE(game->game_check_ball_mission_complete());
}

TEST_F(ServicesTest, TheGameOverScreenRunsTheCheckAndThePopupSitsBelowItsCounters) {
    GameScene* game = start();
    game->onTouchBegan(touch(0, 0.5f), nullptr);
    // Completed only after the scene has started, so the check made at the start cannot find it
    // and the one at game over does.
    complete(17);
    // With the continues used up, the end of the run leads straight to the game-over screen.
    game->getWorld()->continue_count = GameScene::kMaxContinues;
    game->getWorld()->score = 4;
    game->getWorld()->is_game_over = true;
    game->gameplay_gameover();
    ASSERT_NE(game->getGameOverPopup(), nullptr);
    EXPECT_EQ(BallMissions::get_mission_target_completion(13), 1);
    EXPECT_EQ(popupItem(game), 2049);
    // Over the menu the same popup gets Z_BALL_MISSION_POPUP; the layer depends on whether the
    // game-over screen is open.
    EXPECT_EQ(game->getBallMissionPopup()->getLocalZOrder(), GameScene::Z_POPUP);
}

TEST_F(ServicesTest, TheItemPicksThePopupVariantAndItsButtons) {
    GameScene* game = start();
    // Both 4002 and 4007 are secret balls, and ownership alone separates their variants: 4007 is
    // bought here, 4002 is not.
    ShopManager::getInstance()->set_item_purchase(4007);
    complete(34);  // 4007's mission, its unlock seen: closing opens nothing new
    BallMissions::set_did_see_ball_unlocked(34);
    struct Case {
        SHOP_ITEM item;
        std::string headline;  // empty: the variant has none
        bool secretOwned;
        bool orangeButton;  // the fortune variants' first button runs the fortune call-back
    };
    for (const Case& c : {Case{2035, "TO UNLOCK", false, false}, Case{3005, "TO UNLOCK", false, false},
                          Case{4002, "", false, false}, Case{4007, "SECRET BALL UNLOCKED!", true, false},
                          Case{5003, "FORTUNE BALL\nUNLOCKED!", false, true},
                          Case{COLLECT_CHALLENGE_KEY_ITEM, "COLLECT CHALLENGE\nUNLOCKED!", false, true}}) {
        game->open_popup_ballmission(c.item);
        BallMissionPopup* popup = game->getBallMissionPopup();
        ASSERT_NE(popup, nullptr) << c.item;
        // A variant without a headline has no label at all, which reads here as empty text.
        EXPECT_EQ(popup->getHeadline() ? popup->getHeadline()->getString() : "", c.headline) << c.item;
        EXPECT_EQ(popup->isSecretOwned(), c.secretOwned) << c.item;
        // The second exit button exists for the fortune variants and the owned secret ball; the
        // others close with their first button.
        EXPECT_EQ(popup->getSecondExitButton() != nullptr, c.orangeButton || c.secretOwned) << c.item;
        game->open_popup_ballmission(2000);  // a second request is dropped
        EXPECT_EQ(game->getBallMissionPopup(), popup);
        // Every variant can be closed with its own button.
        ZQButton* close = c.orangeButton || c.secretOwned ? popup->getSecondExitButton() : popup->getFirstButton();
        ASSERT_NE(close, nullptr) << c.item;
        frames(90);  // the fortune variants' exit button has popped in
        // A button's position is relative to its parent, so the parent does the conversion to
        // world space.
        const engine::Vec2 at = close->getParent()->convertToWorldSpace(close->getPosition());
        engine::Touch* t = touch(9, 0);
        t->setTouchInfo(9, at);
        // The touch goes straight to the button, past the dispatcher, so this checks the button's
        // own hit area and active state, not what may lie above it.
        ASSERT_TRUE(close->onTouchBegan(t, nullptr)) << c.item;
        close->onTouchEnded(t, nullptr);
        EXPECT_EQ(game->getBallMissionPopup(), nullptr) << c.item;
    }
}

// The back key closes an open ball-mission popup before it would pause or quit.
TEST_F(ServicesTest, TheBackKeyClosesTheBallMissionPopupFirst) {
    GameScene* game = start();
    game->open_popup_ballmission(2035);
    ASSERT_NE(game->getBallMissionPopup(), nullptr);
    game->onKeyReleased(engine::KeyCode::KEY_BACK);
    EXPECT_EQ(game->getBallMissionPopup(), nullptr);
    EXPECT_EQ(game->getExitLayer(), nullptr) << "one key, one step";
    // With the popup gone, the same key reaches the menu's handling, and since no run is under way
    // it opens the exit layer.
    game->onKeyReleased(engine::KeyCode::KEY_BACK);
    EXPECT_NE(game->getExitLayer(), nullptr);
}

TEST_F(ServicesTest, FortuneEquipSelectsTheWonBallAndTheKeysPlayStartsTheCollectChallenge) {
    GameScene* game = start();
    game->open_popup_ballmission(5003);
    game->didSelect_popup_ball_fortune_equip();
    EXPECT_EQ(game->getBallMissionPopup(), nullptr);
    EXPECT_EQ(ShopManager::getInstance()->get_item_selected(SHOP_ITEMS_CATEGORY_BALLS), 5003);

    game->open_popup_ballmission(COLLECT_CHALLENGE_KEY_ITEM);
    // The key item is not a ball, so the selection must still be 5003 from the first popup.
    game->didSelect_popup_ball_fortune_equip();  // no ball shown: only closes
    EXPECT_EQ(game->getBallMissionPopup(), nullptr);
    EXPECT_EQ(ShopManager::getInstance()->get_item_selected(SHOP_ITEMS_CATEGORY_BALLS), 5003);

    game->open_popup_ballmission(COLLECT_CHALLENGE_KEY_ITEM);
    game->didSelect_popup_ball_fortune_play();
    frames(30);
    // The running scene is fetched anew because the play button replaced the old one; from here on
    // the old pointer serves only for comparing addresses.
    GameScene* run = GameScene::running();
    ASSERT_NE(run, nullptr);
    EXPECT_NE(run, game);
    EXPECT_TRUE(run->isChallengeRun());
    EXPECT_EQ(run->getWorld()->challenge_type, CHALLENGE_FORTUNE);
}

}  // namespace
