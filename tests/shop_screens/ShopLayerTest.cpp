// The customize screen: its two lists, buying and selecting by tap, the tab switch, the jump to
// the selected item, the video button, a tap that closes the screen, and pictures of both tabs.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/Game.h"
#include "app/Settings.h"
#include "engine/render/SDLRenderer.h"
#include "engine/render/TextureCache.h"
#include "gameplay/Ball.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/UserDefault.h"
#include "rewards/BallMissions.h"
#include "screens/CoinsAmmountSprite.h"
#include "shop/Shop.h"
#include "shop/ShopLayer.h"
#include "shop/ShopLayerCell.h"
#include "shop/ShopLayerThemeCell.h"
#include "shop/ShopTabSprite.h"
#include "shop_screens/ShopScreensFixture.h"
#include "widgets/ZQCollectionView.h"

namespace {

// Drives a real shop screen inside a running scene by simulated taps, then checks the cells, the
// shop manager, the balances and the call-backs the screen made. The usual path is to set balances
// and owned items, open the shop, scroll an item into sight, tap its centre and compare. The
// fixture keeps the open screen and a log of requests, and its back button removes the screen and
// clears the pointer, so a test must not use the shop after a tap that closes it. Small helpers
// read id and selection from either kind of cell. The last tests add a renderer and look at drawn
// pixels or save pictures.
bool selectedFlag(ZQCollectionViewCell* cell) {
    if (auto* ball = dynamic_cast<ShopLayerCell*>(cell)) return ball->isSelected();
    if (auto* theme = dynamic_cast<ShopLayerThemeCell*>(cell)) return theme->isSelected();
    return false;
}

// Gives -1 for a cell without an item or of neither kind, so a search for a real id passes over it
// instead of failing.
SHOP_ITEM itemOf(ZQCollectionViewCell* cell) {
    if (auto* ball = dynamic_cast<ShopLayerCell*>(cell)) return ball->getItem() ? ball->getItem()->getId() : -1;
    if (auto* theme = dynamic_cast<ShopLayerThemeCell*>(cell)) return theme->getItem() ? theme->getItem()->getId() : -1;
    return -1;
}

// Keeps the order of the view's cells. Comparing the result with a one-element vector checks two
// things at once: the right item is marked and no other cell still is.
std::vector<SHOP_ITEM> selectedItems(ZQCollectionView* view) {
    std::vector<SHOP_ITEM> items;
    for (ZQCollectionViewCell* cell : view->getCells())
        if (selectedFlag(cell)) items.push_back(itemOf(cell));
    return items;
}

}  // namespace

class ShopLayerTest : public ShopScreensTest {
protected:
    void SetUp() override {
        ShopScreensTest::SetUp();
        coins = addToScene(CoinsAmmountSprite::createWithHeight(30));
        tokens = addToScene(CoinsAmmountSprite::createWithHeight(30));
    }

    // Built and wired the way the game scene opens the shop; every call-back is recorded.
    ShopLayer* openShop() {
        shop = ShopLayer::create();
        scene->addChild(shop, 69);
        // The counters belong to the scene, not to the shop. Switching tabs shows one and hides
        // the other, so both are handed over before the first category is selected below.
        shop->coinsCounter = coins;
        shop->tokensCounter = tokens;
        // These call-backs append to one log in the order they fire, so a test that compares the
        // whole vector also catches a call that is extra, doubled or out of order.
        shop->missionBallCallback = [this](SHOP_ITEM id) { asked.push_back("mission " + std::to_string(id)); };
        shop->videoBallCallback = [this](SHOP_ITEM id) { asked.push_back("video " + std::to_string(id)); };
        shop->notEnoughCoinsCallback = [this] { asked.push_back("coins"); };
        shop->notEnoughTokensCallback = [this] { asked.push_back("tokens"); };
        shop->fortuneBallCallback = [this] { asked.push_back("fortune"); };
        // Captures the fixture, not the screen. Clearing the pointer lets a test tell by a null
        // check that the screen was closed from within the tap.
        shop->getBackButton()->setVoidTouchDownCallback([this] {
            asked.push_back("back");
            shop->removeFromParent();  // the scene forgets the screen inside the tap
            shop = nullptr;
        });
        // The balls tab comes first in every test; a test about themes switches afterwards. The
        // short run lets the first frames pass before anything is tapped or measured.
        shop->didSelectCategory(SHOP_ITEMS_CATEGORY_BALLS);
        shop->scroll_to_cell_with_animate_all_cells(SHOP_ITEMS_CATEGORY_BALLS);
        run(0.1f);
        return shop;
    }
    // Finds a list by its tag, which holds the category value, so the tests do not depend on the
    // order of the lists. Gives null when no list has the tag.
    ZQCollectionView* view(SHOP_ITEMS_CATEGORY category) const {
        for (ZQCollectionView* v : shop->getCollectionViews())
            if (v->getTag() == category) return v;
        return nullptr;
    }
    ZQCollectionView* balls() const { return view(SHOP_ITEMS_CATEGORY_BALLS); }
    ZQCollectionView* themes() const { return view(SHOP_ITEMS_CATEGORY_THEMES); }
    // Searches cells that are scrolled out of sight as well, which is what lets a test ask whether
    // a far item is hidden.
    static ZQCollectionViewCell* cellOf(ZQCollectionView* v, SHOP_ITEM id) {
        for (ZQCollectionViewCell* cell : v->getCells())
            if (itemOf(cell) == id) return cell;
        return nullptr;
    }
    // Scrolls the item into sight; the cell's centre on the screen.
    engine::Vec2 showItem(ZQCollectionView* v, SHOP_ITEM id) {
        ZQCollectionViewCell* cell = cellOf(v, id);
        // EXPECT is used because ASSERT needs a function that returns void. The point returned for
        // a missing cell lies outside the scene, so the tap that follows meets no item.
        EXPECT_TRUE(cell) << id;
        if (!cell) return {-1, -1};
        v->scrollToCellAt(cell->getSectionIndex(), cell->getItemIndex(), 0.5f * cell->getContentSize().height, false,
                          nullptr);
        // No frame runs between the scroll and the reading of the box, so the list is brought up
        // to date by hand here.
        v->visibilityUpdate(0);
        // The box is in the coordinates of the cell's parent, hence the parent does the
        // conversion. A box at (180, 360) of 180 x 180 has its centre at (270, 450) before it is
        // turned into a world point.
        const engine::Rect box = cell->getBoundingBox();
        return cell->getParent()->convertToWorldSpace({box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
    }
    // A real tap on the item.
    void tapItem(ZQCollectionView* v, SHOP_ITEM id) { tap(showItem(v, id)); }
    // Grants the item without touching a balance. Tests call it before the shop opens, so the
    // cells are built with the item already owned.
    static void own(SHOP_ITEM id) { ShopManager::getInstance()->set_item_purchase(id); }

    CoinsAmmountSprite* coins = nullptr;
    CoinsAmmountSprite* tokens = nullptr;
    ShopLayer* shop = nullptr;
    // Not emptied by openShop: a test that opens the shop again and compares the log has to clear
    // it first.
    std::vector<std::string> asked;
};

TEST_F(ShopLayerTest, ListsHoldTheirSectionsInOrder) {
    ShopLayer* s = openShop();
    // With nothing chosen beforehand, ball 2000 is the selected one.
    EXPECT_EQ(s->getBallAtOpening(), 2000);
    ASSERT_EQ(s->getCollectionViews().size(), 2u);
    EXPECT_EQ(s->getNumberOfSections(balls()), 6);
    EXPECT_EQ(s->getNumberOfSections(themes()), 2);

    const auto manager = ShopManager::getInstance();
    // The expected order of the ball sections. Indexes used elsewhere in these tests, such as
    // section 1 for video balls and 3 for challenge balls, rest on it.
    const std::vector<std::vector<SHOP_ITEM>> ballSections = {
        manager->get_items(SHOP_ITEMS_CATEGORY_BALLS),           manager->get_items(SHOP_ITEMS_CATEGORY_VIDEO_BALLS),
        BallMissions::get_mission_balls_sorted(),                manager->get_items(SHOP_ITEMS_CATEGORY_CHALLENGE_BALLS),
        BallMissions::get_secret_mission_balls_sorted(),         manager->get_items(SHOP_ITEMS_CATEGORY_FORTUNE_BALLS)};
    size_t total = 0;
    for (int section = 0; section < 6; ++section) {
        EXPECT_EQ(s->get_items(SHOP_ITEMS_CATEGORY_BALLS, section), ballSections[section]) << section;
        total += ballSections[section].size();
    }
    // The list must hold exactly one cell for every listed item; a section left out or built twice
    // would change the sum.
    EXPECT_EQ(balls()->getCells().size(), total);
    EXPECT_EQ(s->get_items(SHOP_ITEMS_CATEGORY_THEMES, 1), std::vector<SHOP_ITEM>{7001});
    // A section index past the last one, and a category that has no list of its own, both give an
    // empty result instead of an error.
    EXPECT_TRUE(s->get_items(SHOP_ITEMS_CATEGORY_THEMES, 2).empty());
    EXPECT_TRUE(s->get_items(SHOP_ITEMS_CATEGORY_FORTUNE_BALLS, 0).empty());

    // Headers: every ball section but the first; only SEASONS among the themes.
    EXPECT_EQ(balls()->getSectionsBefore().size(), 5u);
    EXPECT_EQ(themes()->getSectionsBefore().size(), 1u);
    // Sizes follow the list's width. In a list 540 wide, a ball cell is 180 x 180, three to a row,
    // and a theme card is about 226 high.
    const float w = balls()->getContentSize().width;
    EXPECT_FLOAT_EQ(s->getCellSize(balls()).width, w / 3);
    EXPECT_FLOAT_EQ(s->getCellSize(balls()).height, w / 3);
    EXPECT_FLOAT_EQ(s->getCellSize(themes()).height, 0.4192f * themes()->getContentSize().width);

    // Kind flags as the cells need them.
    auto* mission = dynamic_cast<ShopLayerCell*>(cellOf(balls(), ballSections[2].front()));
    ASSERT_TRUE(mission);
    EXPECT_TRUE(mission->missionBall);
    // Ball 2061 carries the premium flag while its mission flag stays off, so the two flags are
    // shown to be independent of each other.
    auto* premium = dynamic_cast<ShopLayerCell*>(cellOf(balls(), 2061));
    ASSERT_TRUE(premium);
    EXPECT_TRUE(premium->premiumPrice);
    EXPECT_FALSE(premium->missionBall);
}

// One purchase attempt. The balance is in tokens for ids from 7000 up and in coins below that;
// left is the amount expected afterwards, which equals the balance when nothing is bought.
struct BuyCase {
    const char* name;
    SHOP_ITEM item;
    int balance;
    bool bought;
    int left;
};

class ShopBuyTest : public ShopLayerTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(ShopBuyTest, BuysWhenTheBalanceCoversThePrice) {
    const BuyCase c = GetParam();
    const bool theme = c.item >= 7000;
    // The money is added, not set, so the expected amounts rely on the fixture starting with no
    // coins and no tokens. It is in place before the shop opens.
    if (theme) {
        Game::addTokens(c.balance);
    } else {
        Game::addCoins(c.balance);
    }
    openShop();
    ZQCollectionView* v = theme ? themes() : balls();
    if (theme) shop->didSelectCategory(SHOP_ITEMS_CATEGORY_THEMES);
    // The items selected at the start. They must still be selected after a purchase that fails.
    const SHOP_ITEM before = theme ? 7000 : 2000;
    tapItem(v, c.item);

    const auto manager = ShopManager::getInstance();
    EXPECT_EQ(theme ? Game::getTokens() : Game::getCoins(), c.left);
    EXPECT_EQ(manager->is_item_purchased(c.item), c.bought);
    // A bought item is selected by the same tap, with no second one needed. The cells and the
    // manager are checked separately, since either could be updated without the other.
    EXPECT_EQ(selectedItems(v), std::vector<SHOP_ITEM>{c.bought ? c.item : before});
    EXPECT_EQ(manager->get_item_selected(theme ? SHOP_ITEMS_CATEGORY_THEMES : SHOP_ITEMS_CATEGORY_BALLS),
              c.bought ? c.item : before);
    // A purchase makes no request to the scene; a refusal makes exactly one, for the currency that
    // was short.
    const std::vector<std::string> expected = c.bought ? std::vector<std::string>{}
                                                       : std::vector<std::string>{theme ? "tokens" : "coins"};
    EXPECT_EQ(asked, expected);
    if (c.bought) {
        EXPECT_FALSE(cellOf(v, c.item)->getChildren().empty());
        // Asks the existing cell, not the manager: the purchase has to update the cell in place
        // while the shop stays open.
        EXPECT_TRUE(theme ? dynamic_cast<ShopLayerThemeCell*>(cellOf(v, c.item))->isPurchased()
                          : dynamic_cast<ShopLayerCell*>(cellOf(v, c.item))->isPurchased());
    }
}

// The pairs around a price fix the comparison: ball 2005 costs 100, so 100 buys it and leaves 0,
// while 99 is refused and kept. Ball 2061 goes from 300 to 50, a price of 250, and 249 is one
// short. The names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    ByBalance, ShopBuyTest,
    ::testing::Values(BuyCase{"BallExactPrice", 2005, 100, true, 0}, BuyCase{"BallOneCoinShort", 2005, 99, false, 99},
                      BuyCase{"PremiumBall", 2061, 300, true, 50}, BuyCase{"PremiumBallShort", 2061, 249, false, 249},
                      BuyCase{"ThemeExactPrice", 7004, 100, true, 0}, BuyCase{"ThemeShort", 7002, 399, false, 399},
                      BuyCase{"DearTheme", 7008, 600, true, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopLayerTest, ABallBoughtWhileTheFolderTakesNoFilesIsSavedOnceItDoes) {
    Game::addCoins(100);
    openShop();
    // Both stores are written out first, so that the bytes read below are the settled state before
    // the purchase and any later difference comes from it.
    ASSERT_TRUE(ShopManager::flush());
    ASSERT_TRUE(engine::UserDefault::getInstance().flush());
    const std::string shopFile = writable() + "kavopin0";
    std::vector<uint8_t> before;
    ASSERT_EQ(engine::readWholeFile(shopFile, before), engine::ReadResult::Ok);

    // A file in place of the writable folder: nothing can be written there, whoever runs the test.
    const std::string folder = dir_ + "/data";
    // The folder is moved, not deleted, so its files can be put back unchanged later.
    std::filesystem::rename(folder, dir_ + "/away");
    { std::ofstream(folder) << "not a folder"; }
    tapItem(balls(), 2005);
    run(0.1f);
    // The purchase holds in memory even though it can't be saved; the two flushes below must
    // report the failure instead of hiding it.
    EXPECT_EQ(Game::getCoins(), 0);
    EXPECT_TRUE(ShopManager::getInstance()->is_item_purchased(2005));
    EXPECT_FALSE(ShopManager::flush());
    EXPECT_FALSE(engine::UserDefault::getInstance().flush());

    // The folder takes files again; play goes on and the shop file is written without a new save.
    std::filesystem::remove(folder);
    std::filesystem::rename(dir_ + "/away", folder);
    // Waits in real time, at most ten seconds, and stops as soon as the file's bytes differ. The
    // copy starts equal to the old bytes so that the loop is entered.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::vector<uint8_t> now = before;
    while (now == before && std::chrono::steady_clock::now() < deadline) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        engine::readWholeFile(shopFile, now);
    }
    EXPECT_NE(now, before) << "the failed save was never tried again";

    // Quit and start again: the coins are spent and the ball is owned.
    EXPECT_TRUE(engine::UserDefault::getInstance().flush());
    EXPECT_TRUE(ShopManager::flush());
    // Dropping the manager after the flush means the checks after the restart read what was saved,
    // not what was still in memory.
    ShopManager::destroyInstance();
    restart();
    EXPECT_EQ(Game::getCoins(), 0);
    EXPECT_TRUE(ShopManager::getInstance()->is_item_purchased(2005));
}

TEST_F(ShopLayerTest, ATouchTheSystemCancelsBuysNothing) {
    // More than enough for the ball's price of 100, so a purchase that does not happen can only be
    // due to the cancelled touch.
    Game::addCoins(500);
    openShop();
    const engine::Vec2 p = showItem(balls(), 2005);
    input().handleTouchBegan(0, p);
    input().handleTouchCancelled(0, p);
    EXPECT_EQ(Game::getCoins(), 500);
    EXPECT_FALSE(ShopManager::getInstance()->is_item_purchased(2005));
    EXPECT_EQ(cellOf(balls(), 2005)->getScale(), 1.0f) << "the pressed look is undone";
}

TEST_F(ShopLayerTest, TappingAnOwnedItemSelectsItAlone) {
    // Owned items take the selecting path of the tap. No money is added, so an attempt to buy them
    // would show up in the log as a request.
    own(2007);
    own(7005);
    openShop();
    tapItem(balls(), 2007);
    EXPECT_EQ(selectedItems(balls()), std::vector<SHOP_ITEM>{2007});
    EXPECT_EQ(ShopManager::getInstance()->get_item_selected(SHOP_ITEMS_CATEGORY_BALLS), 2007);
    // The two kinds of cell drop their mark differently: a ball cell keeps its ring and hides it,
    // while a theme card that is not selected has no frame at all and returns null.
    EXPECT_FALSE(dynamic_cast<ShopLayerCell*>(cellOf(balls(), 2000))->getSelectionRing()->isVisible());

    shop->didSelectCategory(SHOP_ITEMS_CATEGORY_THEMES);
    tapItem(themes(), 7005);
    EXPECT_EQ(selectedItems(themes()), std::vector<SHOP_ITEM>{7005});
    EXPECT_EQ(dynamic_cast<ShopLayerThemeCell*>(cellOf(themes(), 7000))->getSelectionFrame(), nullptr);
    EXPECT_TRUE(asked.empty());
}

TEST_F(ShopLayerTest, LockedWonBallsGoToTheSceneAndSpendNothing) {
    Game::addCoins(1000);
    openShop();
    const SHOP_ITEM missionBall = BallMissions::get_mission_balls_sorted().front();
    const SHOP_ITEM secretBall = BallMissions::get_secret_mission_balls_sorted().front();
    // The balance would cover an ordinary ball, so the unchanged coins show that locked balls of
    // these kinds are not for sale. The secret ball and 3002 share the mission call-back with the
    // mission ball; the fortune call-back passes no id.
    for (SHOP_ITEM id : {missionBall, secretBall, SHOP_ITEM{3002}, SHOP_ITEM{5003}, SHOP_ITEM{6004}}) tapItem(balls(), id);
    EXPECT_EQ(asked, (std::vector<std::string>{"mission " + std::to_string(missionBall),
                                                "mission " + std::to_string(secretBall), "mission 3002", "fortune",
                                                "video 6004"}));
    EXPECT_EQ(Game::getCoins(), 1000);
    EXPECT_EQ(selectedItems(balls()), std::vector<SHOP_ITEM>{2000});
}

TEST_F(ShopLayerTest, BallsBoughtInOneVisitFeedTheBigSpenderMission) {
    Game::addCoins(10000);
    openShop();
    // The mission's progress is compared with this starting value, so the test does not depend on
    // what it held before.
    const int start = BallMissions::get_mission_target_completion(30);
    tapItem(balls(), 2001);
    tapItem(balls(), 2002);
    // Two balls in one visit add nothing. The third adds 3 for all of them together, and from then
    // on every further ball adds 3 more.
    EXPECT_EQ(BallMissions::get_mission_target_completion(30), start);
    tapItem(balls(), 2003);
    EXPECT_EQ(BallMissions::get_mission_target_completion(30), start + 3) << "the third ball";
    tapItem(balls(), 2004);
    EXPECT_EQ(BallMissions::get_mission_target_completion(30), start + 6) << "and every one after";

    // A new visit counts again; the last locked regular ball adds 3 on its own.
    shop->removeFromParent();
    // Leaves 2010 as the one locked regular ball. It is also the first purchase of the new visit,
    // so its 3 can't come from the count of balls bought: 3 + 3 + 3 makes the 9 expected below.
    for (SHOP_ITEM id : ShopManager::getInstance()->get_items_locked(SHOP_ITEMS_CATEGORY_BALLS))
        if (id != 2010) own(id);
    openShop();
    tapItem(balls(), 2010);
    EXPECT_TRUE(ShopManager::getInstance()->is_item_purchased(2010));
    EXPECT_EQ(BallMissions::get_mission_target_completion(30), start + 9);
}

TEST_F(ShopLayerTest, TabsSwitchListsButtonsAndCounters) {
    openShop();
    auto visible = [](const engine::Node* n) { return n->isVisible(); };
    EXPECT_TRUE(visible(balls()));
    EXPECT_FALSE(visible(themes()));
    EXPECT_TRUE(visible(coins) && visible(shop->getVideoButton()));
    // Joined with "or" inside EXPECT_FALSE, so both have to be hidden; the checks for shown parts
    // use "and" for the same reason.
    EXPECT_FALSE(visible(tokens) || visible(shop->getFortuneWheelButton()));

    const std::vector<ZQButton*>& tabs = shop->getTabBar()->getTabButtons();
    ASSERT_EQ(tabs.size(), 2u);
    tapOn(tabs[1]);
    EXPECT_FALSE(visible(balls()));
    EXPECT_TRUE(visible(themes()));
    EXPECT_FALSE(visible(coins) || visible(shop->getVideoButton()));
    EXPECT_TRUE(visible(tokens) && visible(shop->getFortuneWheelButton()));
    // The colours must swap along with the lists: the chosen tab takes the "true" colour and the
    // other one the "false" colour.
    EXPECT_EQ(tabs[1]->getContentSprite()->getColor(), ShopTabSprite::getTabColor(true));
    EXPECT_EQ(tabs[0]->getContentSprite()->getColor(), ShopTabSprite::getTabColor(false));

    tapOn(tabs[0]);
    EXPECT_TRUE(visible(balls()) && visible(coins) && visible(shop->getVideoButton()));
    EXPECT_FALSE(visible(themes()) || visible(tokens));
}

TEST_F(ShopLayerTest, TappingTheSelectedItemClosesTheShopInsideTheTap) {
    for (SHOP_ITEMS_CATEGORY tab : {SHOP_ITEMS_CATEGORY_BALLS, SHOP_ITEMS_CATEGORY_THEMES}) {
        // The log still holds the "back" of the first round, which would make the second
        // comparison fail.
        asked.clear();
        openShop();
        shop->didSelectCategory(tab);
        tapItem(view(tab), tab == SHOP_ITEMS_CATEGORY_BALLS ? 2000 : 7000);  // freed inside; ASan watches
        EXPECT_EQ(asked, std::vector<std::string>{"back"}) << tab;
        EXPECT_EQ(shop, nullptr);
        run(0.2f);  // frames after the close touch nothing of it
    }
}

TEST_F(ShopLayerTest, ListsOpenAtTheSelectedItem) {
    const SHOP_ITEM deep = 5004;  // in the last section
    own(deep);
    own(7009);
    // The manager keeps one selection per category, so picking the theme does not undo the ball
    // picked just before.
    ShopManager::getInstance()->set_item_selected(deep);
    ShopManager::getInstance()->set_item_selected(7009);
    openShop();
    EXPECT_EQ(shop->getBallAtOpening(), deep);
    EXPECT_TRUE(cellOf(balls(), deep)->isVisible());
    EXPECT_FALSE(cellOf(balls(), 2000)->isVisible()) << "scrolled away from the top";
    // No scroll is asked for here: switching to the tab has to bring the selected theme into sight
    // by itself.
    shop->didSelectCategory(SHOP_ITEMS_CATEGORY_THEMES);
    EXPECT_TRUE(cellOf(themes(), 7009)->isVisible());
    EXPECT_FALSE(cellOf(themes(), 7000)->isVisible());
}

TEST_F(ShopLayerTest, VideoButtonGreysOnTapAndComesBackWithAVideo) {
    setVideoAvailable(true);
    openShop();
    EXPECT_TRUE(shop->isVideoButtonActive());
    int clicks = 0;
    // Replaces the button's handler. Mode 0 turns the button grey whatever the ad service says,
    // and here a video is still available.
    shop->getVideoButton()->setVoidTouchDownCallback([&] {
        ++clicks;
        shop->refresh_video_reward_button(0);  // what the scene's handler does first
    });
    tapOn(shop->getVideoButton());
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(shop->isVideoButtonActive());
    EXPECT_FALSE(shop->getVideoButton()->isActive());
    EXPECT_TRUE(shows(shop->getBonusCounter()->getCoinSprite(), "star_45_blacknwhite.png"));
    // Just over a second, enough for the repeated look for a video to run once and wake the
    // button.
    run(1.05f);
    EXPECT_TRUE(shop->isVideoButtonActive());
    EXPECT_TRUE(shows(shop->getBonusCounter()->getCoinSprite(), "star_45.png"));
}

class ShopLooksTest : public ShopLayerTest {
protected:
    void SetUp() override {
        ShopLayerTest::SetUp();
        renderer = useScreenOfThisRun();
    }
    void TearDown() override {
        // The director must let go of the renderer before the fixture that owns it is destroyed.
        // Night mode is a global setting, so it is put back for the tests that follow.
        director().setRenderer(nullptr);
        Settings::setStateOn(SETTINGS_NIGHT_MODE, false);
        ShopLayerTest::TearDown();
    }
    void shoot(const std::string& name) {
        // Gives animations time to end, so the picture shows the screen at rest.
        run(1.0f);
        saveScreenshot(*renderer, "shop_screens", name);
    }
    std::unique_ptr<engine::SDLRenderer> renderer;
};

TEST_F(ShopLooksTest, BallsAndThemesTabs) {
    setVideoAvailable(true);
    for (SHOP_ITEM id : {2003, 2061, 6000, 5002, 7003}) own(id);
    ShopManager::getInstance()->set_item_selected(2003);
    // Ball 6001 is not owned, so the picture includes a locked video ball that already has some
    // videos counted.
    for (int i = 0; i < 3; ++i) Shop::setBallUnlockVideoDidwatchAdd(6001);
    openShop();
    // The shop opens at the selected ball, so the picture of the top needs an explicit scroll.
    balls()->scrollToTop();
    balls()->visibilityUpdate(0);
    shoot("customize-balls");
    balls()->scrollToCellAt(1, 0, 0, false, nullptr);
    balls()->visibilityUpdate(0);
    shoot("customize-balls-won");
    balls()->scrollToCellAt(3, 15, 0, false, nullptr);
    balls()->visibilityUpdate(0);
    shoot("customize-balls-mission-secret");
    shop->didSelectCategory(SHOP_ITEMS_CATEGORY_THEMES);
    shoot("customize-themes");
}

TEST_F(ShopLooksTest, ThemesByNight) {
    // Set before the shop is built, so the screen is made in night colours from the start.
    Settings::setStateOn(SETTINGS_NIGHT_MODE, true);
    openShop();
    shop->didSelectCategory(SHOP_ITEMS_CATEGORY_THEMES);
    shoot("customize-themes-night");
}

// The lists' cells and the header's parts are drawn from pictures of themselves while they hold
// still, and still show each change of their look on the next frame: a ball whose picture comes
// from the loader after its cell was first drawn, the video button turning from grey to green as
// a video becomes ready, and the theme card that loses its orange frame when another theme is
// picked.
TEST_F(ShopLooksTest, PartsDrawnFromPicturesShowWhatChanges) {
    // Turns the node's own rectangle into an upright box in the world, then into screen pixels,
    // and reads back what was really drawn there.
    const auto pixelsOf = [&](engine::Node* node) {
        const engine::Size s = node->getContentSize();
        const engine::Rect box = engine::SDLRenderer::worldBox(node->getNodeToWorldTransform(), {0, 0, s.width, s.height});
        return renderer->readPixels(renderer->pixelRectOf(box));
    };
    // Pixels near the colour.
    const auto count = [](const engine::Image& image, engine::Color3B colour) {
        int n = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x) {
                const engine::Color4B c = image.getPixel(x, y);
                // The three channel differences are added up. Against the grey of 222, the pixel
                // (231, 231, 231) is 27 away and counts, while (232, 232, 232) is exactly 30 away
                // and does not.
                if (std::abs(c.r - colour.r) + std::abs(c.g - colour.g) + std::abs(c.b - colour.b) < 30) ++n;
            }
        return n;
    };
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    const SHOP_ITEM late = 2005;
    own(late);
    own(7004);
    // Has to come before the shop opens, or the ball's picture could already be there when its
    // cell is first drawn.
    cache.holdLoader(true);  // the balls' pictures wait on the loader
    openShop();
    balls()->scrollToTop();
    balls()->visibilityUpdate(0);
    run(0.2f);
    auto* lateCell = dynamic_cast<ShopLayerCell*>(cellOf(balls(), late));
    ASSERT_TRUE(lateCell && lateCell->getBallPreview());
    const engine::Color3B grey{222, 222, 222};
    const int bare = count(pixelsOf(lateCell->getBallPreview()), grey);
    cache.holdLoader(false);
    cache.waitForLoader();
    run(0.2f);
    // Comparing with half of the earlier count also guards the test itself: if no grey had been
    // found before, the limit would be 0 and this check would fail.
    EXPECT_LT(count(pixelsOf(lateCell->getBallPreview()), grey), bare / 2) << "the ball shows once it comes";

    // The active video button's green (its picture's own colour, whatever its shade) in its box.
    const auto greenIn = [&](const engine::Image& image) {
        int n = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x) {
                const engine::Color4B c = image.getPixel(x, y);
                // Green has to lead both other channels by more than 40: (60, 180, 90) counts, and
                // a grey pixel, with its channels equal, never does.
                if (c.g > c.r + 40 && c.g > c.b + 40) ++n;
            }
        return n;
    };
    EXPECT_EQ(greenIn(pixelsOf(shop->getVideoButton())), 0) << "no video yet: grey";
    setVideoAvailable(true);
    run(1.1f);  // the once-a-second look for a video
    EXPECT_GT(greenIn(pixelsOf(shop->getVideoButton())), 1000);

    tapOn(shop->getTabBar()->getTabButtons().back());  // THEMES
    themes()->scrollToTop();
    themes()->visibilityUpdate(0);
    run(1.0f);
    auto* before = dynamic_cast<ShopLayerThemeCell*>(cellOf(themes(), 7000));
    ZQCollectionViewCell* next = cellOf(themes(), 7004);
    // Both cards must be on the screen together, because the pixels of the old one are read again
    // after the new one is tapped.
    ASSERT_TRUE(before && before->getSelectionFrame() && next && before->isVisible() && next->isVisible());
    const engine::Color3B orange{240, 144, 53};
    EXPECT_GT(count(pixelsOf(before), orange), 1000);
    // Taps the card where it stands. The usual helper would scroll the list first and could move
    // the old card out of sight.
    tap(next->convertToWorldSpace({next->getContentSize().width / 2, next->getContentSize().height / 2}));
    run(1.0f);
    ASSERT_TRUE(before->isVisible());
    EXPECT_EQ(ShopManager::getInstance()->get_item_selected(SHOP_ITEMS_CATEGORY_THEMES), 7004);
    EXPECT_EQ(count(pixelsOf(before), orange), 0) << "the card left behind has no orange frame";
    EXPECT_GT(count(pixelsOf(cellOf(themes(), 7004)), orange), 1000);
}
