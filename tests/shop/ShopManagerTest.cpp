/*
 * Runs the shop manager through first launch, purchases, selections, restarts and lost or damaged
 * data, checking both its answers and what it leaves behind. State lives in two places: the owned
 * items and seen marks in an encrypted JSON file, and the selected ball and theme as integers in
 * the user defaults. Writes of the file may still be pending after a change, so the tests flush
 * before they read its contents. restartShop() plays a new launch: afterwards the manager is
 * fetched again with getInstance() and has to answer from what was stored.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "app/PlatformManager.h"
#include "engine/core/Log.h"
#include "platform/DesktopHost.h"
#include "shop/Shop.h"
#include "zq/ZQUserDefault.h"
#include "zq/ZQWorldTime.h"

namespace {

using Items = std::vector<SHOP_ITEM>;

// The fallback of -1 keeps a key that was never written apart from a stored 0, which has a meaning
// of its own for the selection.
int stored(const char* key) { return ZQUserDefault::getInstance()->getIntegerForKey(key, -1); }

// Records each selection together with what the manager and the store said at that moment.
class RecordingDelegate : public ShopManagerDelegate {
public:
    // A snapshot taken inside the callback. Reading the same values after set_item_selected()
    // returned would look alike whether the delegate was told before or after the store was
    // updated.
    struct Call {
        SHOP_ITEM item, ball, theme;
        int storedBall, storedTheme;
    };
    void shop_item_selected_didchange(SHOP_ITEM item) override {
        auto manager = ShopManager::getInstance();
        calls.push_back({item, manager->get_item_selected(SHOP_ITEMS_CATEGORY_BALLS),
                         manager->get_item_selected(SHOP_ITEMS_CATEGORY_THEMES), stored("pball"), stored("ptheme")});
    }
    // Counted only so that a test can show that plain selections never arrive through this second
    // callback.
    void shop_did_select_automaticaly_limmited_time_item(SHOP_ITEM) override { ++limitedCalls; }

    std::vector<Call> calls;
    int limitedCalls = 0;
};

using ShopManagerTest = ShopTest;

TEST_F(ShopManagerTest, FirstLaunchGrantsTheStartingItemsQuietly) {
    // Attached to the manager that the restart replaces, so any call it gets after that would mean
    // the new manager had inherited the delegate.
    RecordingDelegate earlier;
    ShopManager::getInstance()->setDelegate(&earlier);
    ASSERT_TRUE(ShopManager::flush());  // no write of this manager may bring the file back
    std::filesystem::remove(shopPath());
    // File and user defaults both have to be empty for a first launch; a selection left in the
    // defaults would be taken over as it stands.
    engine::UserDefault::getInstance().clearAll();
    restartShop();

    // The watch starts before getInstance(), because building the manager is what causes the
    // writes to be counted.
    auto writes = watchShopFile();
    auto manager = ShopManager::getInstance();
    // Without this flush a pending write could land after take() and be missed in the count.
    ASSERT_TRUE(ShopManager::flush());
    // The new file, then the starting items in one go; the writer may fold the two into one.
    const int saves = writes.take();
    EXPECT_GE(saves, 1);
    EXPECT_LE(saves, 2);
    EXPECT_EQ(manager->getDelegate(), nullptr);
    EXPECT_TRUE(earlier.calls.empty()) << "a new manager tells no delegate of its grants";
    EXPECT_EQ(manager->get_items_purchased(SHOP_ITEMS_CATEGORY_ALL), (Items{2000, 7000, 7001}));
    EXPECT_TRUE(manager->is_item_not_new(2000));
    EXPECT_TRUE(manager->is_item_not_new(7000));
    // Three items are granted but two are marked as seen: 7001 is owned from the start and still
    // shows as new.
    EXPECT_FALSE(manager->is_item_not_new(7001));
    // Compared as text, so the key names, their order and the empty lists are fixed along with the
    // item numbers.
    EXPECT_EQ(readShopJson(), R"({"puritems":[2000,7000,7001],"purisnotnew":[2000,7000],"itemskills":[],"itemmodes":[]})");
    EXPECT_EQ(manager->get_item_selected(SHOP_ITEMS_CATEGORY_BALLS), 2000);
    EXPECT_EQ(manager->get_item_selected(SHOP_ITEMS_CATEGORY_THEMES), 7000);
    EXPECT_EQ(stored("pball"), 2000);
    EXPECT_EQ(stored("ptheme"), 7000);
    EXPECT_EQ(manager->get_items_locked(SHOP_ITEMS_CATEGORY_CHALLENGE_BALLS),
              Shop::getItems(SHOP_ITEMS_CATEGORY_CHALLENGE_BALLS));
}

TEST_F(ShopManagerTest, FlushPutsEveryChangeOnDiskAndLoadsNothing) {
    // No manager exists yet at this point. The flush has to succeed with nothing to write and must
    // not create a manager, as that would grant the starting items and write the file.
    EXPECT_TRUE(ShopManager::flush());
    EXPECT_FALSE(std::filesystem::exists(shopPath())) << "no collection was loaded for it";

    auto manager = ShopManager::getInstance();
    manager->set_item_purchase(2005);
    manager->set_item_not_new(2005);
    ASSERT_TRUE(ShopManager::flush());
    // Reads and decrypts the bytes on disk directly, so the result cannot come from the collection
    // in memory. The new item follows the three granted ones, in order of purchase.
    EXPECT_EQ(ZQEncryption::decryptString(readRaw(shopPath())),
              R"({"puritems":[2000,7000,7001,2005],"purisnotnew":[2000,7000,2005],"itemskills":[],"itemmodes":[]})");
}

// Erasing the player's data leaves no collection behind: a write still on its way lands before the
// erase, and the collection in memory is not written back.
TEST_F(ShopManagerTest, ErasingThePlayersDataLeavesNoCollectionBehind) {
    platform::DesktopHost host;
    platform::HostActivity::setCurrent(&host);
    // Deliberately not flushed, so its write may still be pending when the erase begins.
    ShopManager::getInstance()->set_item_purchase(2005);
    PlatformManager::cleanAppData();
    EXPECT_FALSE(std::filesystem::exists(shopPath()));
    // This getInstance() starts over with the granted items, which is why 2005 is gone here and
    // the flush below writes a file again.
    EXPECT_FALSE(ShopManager::getInstance()->is_item_purchased(2005));
    ASSERT_TRUE(ShopManager::flush());
    EXPECT_EQ(readShopJson(), R"({"puritems":[2000,7000,7001],"purisnotnew":[2000,7000],"itemskills":[],"itemmodes":[]})");
    // The host is a local object, so it is unset as the current one before it goes out of scope.
    platform::HostActivity::setCurrent(nullptr);
}

TEST_F(ShopManagerTest, PurchasesSeenMarksAndSelectionsSurviveARestart) {
    {
        // The inner block ends the life of this pointer, since the restart below replaces the
        // manager it refers to.
        auto manager = ShopManager::getInstance();
        manager->set_item_purchase(2005);
        manager->set_item_selected(2005);
        manager->set_item_purchase(7003);
        manager->set_item_selected(7003);
        // Marked as seen without being bought. Seen marks do not depend on owning: after the
        // restart 3001 is still marked but is not in the list of purchases.
        manager->set_item_not_new(3001);
    }
    restartShop();
    auto manager = ShopManager::getInstance();
    EXPECT_EQ(manager->get_items_purchased(SHOP_ITEMS_CATEGORY_ALL), (Items{2000, 7000, 7001, 2005, 7003}));
    EXPECT_TRUE(manager->is_item_not_new(3001));
    // Balls share one selection across their categories, so the video ball category answers 2005
    // although that number is not a video ball.
    EXPECT_EQ(manager->get_item_selected(SHOP_ITEMS_CATEGORY_VIDEO_BALLS), 2005);
    EXPECT_EQ(manager->get_item_selected(SHOP_ITEMS_CATEGORY_THEMES), 7003);
}

TEST_F(ShopManagerTest, SelectionIsStoredBeforeTheDelegateHearsOfIt) {
    // The rows build on each other, as the manager is not reset between them: after 3001 the ball
    // stays 3001 to the end while the theme moves on. Numbers from 2000 to 6999 set the ball and
    // those from 7000 up set the theme, so 6999 and 7000 are the two sides of the border. 1999 and
    // 1500 change neither, yet the delegate still hears of them.
    const struct {
        SHOP_ITEM item;
        SHOP_ITEM ball, theme;
    } cases[] = {
        {2005, 2005, 7000}, {6999, 6999, 7000}, {3001, 3001, 7000}, {7001, 3001, 7001},
        {7000, 3001, 7000}, {9000, 3001, 9000}, {1999, 3001, 9000}, {1500, 3001, 9000},
    };
    auto manager = ShopManager::getInstance();
    RecordingDelegate delegate;
    manager->setDelegate(&delegate);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // Emptied for each row, so that a size of 1 means one call for this selection.
        delegate.calls.clear();
        manager->set_item_selected(c.item);
        ASSERT_EQ(delegate.calls.size(), 1u) << "told once, even of a number below 2000";
        const RecordingDelegate::Call& call = delegate.calls.front();
        EXPECT_EQ(call.item, c.item);
        EXPECT_EQ(call.ball, c.ball);
        EXPECT_EQ(call.theme, c.theme);
        EXPECT_EQ(call.storedBall, c.ball);
        EXPECT_EQ(call.storedTheme, c.theme);
    }
    EXPECT_EQ(delegate.limitedCalls, 0);
}

TEST_F(ShopManagerTest, SelectedItemByCategory) {
    auto manager = ShopManager::getInstance();
    manager->set_item_selected(4003);
    manager->set_item_selected(7005);
    // Plain integers, so that values outside the known categories can be tried too. 3 answers with
    // the theme, the ball categories 0, 1, 2, 4 and 6 with the ball, and the rest with 0.
    const struct {
        int category;
        SHOP_ITEM selected;
    } cases[] = {{-1, 0}, {0, 4003}, {1, 4003}, {2, 4003}, {3, 7005}, {4, 4003}, {5, 0}, {6, 4003}, {7, 0}, {-2, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(manager->get_item_selected(static_cast<SHOP_ITEMS_CATEGORY>(c.category)), c.selected) << c.category;
    }
}

TEST_F(ShopManagerTest, AStoredSelectionIsUsedEvenWhenNotOwned) {
    // Gets the first launch over with, so the restart below meets an existing collection and finds
    // the two values planted here.
    ShopManager::getInstance();
    ZQUserDefault::getInstance()->setIntegerForKey("pball", 2005);
    ZQUserDefault::getInstance()->setIntegerForKey("ptheme", 7500);
    restartShop();
    auto manager = ShopManager::getInstance();
    EXPECT_EQ(manager->get_item_selected(SHOP_ITEMS_CATEGORY_BALLS), 2005);
    EXPECT_FALSE(manager->is_item_purchased(2005));
    EXPECT_EQ(manager->get_item_selected(SHOP_ITEMS_CATEGORY_THEMES), 7500);
    EXPECT_EQ(Shop::get_ui_back_bg_color(), engine::Color3B(196, 196, 196)) << "an unknown theme has the default look";
    // The picture number is the item number less 2000, here 7500 - 2000 = 5500, so even a theme
    // that the shop does not list gets a path.
    EXPECT_EQ(manager->get_item(7500)->getImgPath(), "theme_cells/ball_5500.png");

    // A selection of 0 is no selection: the default ball is granted and selected again.
    ZQUserDefault::getInstance()->setIntegerForKey("pball", 0);
    restartShop();
    EXPECT_EQ(ShopManager::getInstance()->get_item_selected(SHOP_ITEMS_CATEGORY_BALLS), 2000);
    EXPECT_EQ(stored("pball"), 2000);
    // Falling back to the default ball leaves the stored theme alone; the two selections are
    // repaired independently.
    EXPECT_EQ(stored("ptheme"), 7500);
}

TEST_F(ShopManagerTest, ADamagedShopFileIsKeptAndTheStartingItemsAreGrantedAgain) {
    ShopManager::getInstance()->set_item_purchase(2005);
    ASSERT_TRUE(ShopManager::flush());
    // The first 20 characters of the encrypted text, like a file whose writing broke off, cannot
    // yield the full JSON.
    const std::string damaged = readRaw(shopPath()).substr(0, 20);
    writeRaw(shopPath(), damaged);
    const engine::LogLevel level = engine::logLevel();
    // Loading the damaged file is expected to log, so logging is off until getInstance() has
    // returned, and the earlier level is then put back for the tests that follow.
    engine::setLogLevel(engine::LogLevel::Silent);
    restartShop();
    auto manager = ShopManager::getInstance();
    engine::setLogLevel(level);
    // The copy must match byte for byte: the starting items take the place of the original file,
    // so this is all that remains of the player's data.
    EXPECT_EQ(readRaw(shopPath() + ".bad"), damaged);
    EXPECT_EQ(manager->get_items_purchased(SHOP_ITEMS_CATEGORY_ALL), (Items{2000, 7000, 7001}));
    EXPECT_EQ(manager->get_item_selected(SHOP_ITEMS_CATEGORY_BALLS), 2000);
}

TEST_F(ShopManagerTest, OwnedListsKeepTheOrderOfOwningAndFilterByRange) {
    auto manager = ShopManager::getInstance();
    // 2005 comes twice and must be listed once, at its first place. 1500 belongs to no category
    // but is still recorded, so it appears in the full list and in none of the others.
    for (SHOP_ITEM item : {3001, 2005, 7003, 6000, 5002, 4001, 1500, 2005}) manager->set_item_purchase(item);
    const Items owned = {2000, 7000, 7001, 3001, 2005, 7003, 6000, 5002, 4001, 1500};
    const struct {
        int category;
        Items items;
    } cases[] = {
        {-1, owned},   {0, {2000, 2005}}, {1, {3001}}, {2, {4001}}, {3, {7000, 7001, 7003}},
        {4, {5002}},   {5, {}},           {6, {6000}}, {7, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(manager->get_items_purchased(static_cast<SHOP_ITEMS_CATEGORY>(c.category), 99), c.items) << c.category;
    }

    // The expected list is the shop's own theme list with the owned 7000 and 7003 taken out, so
    // the order of the shop is checked as well.
    Items locked = Shop::getItems(SHOP_ITEMS_CATEGORY_THEMES);
    locked.erase(std::remove(locked.begin(), locked.end(), 7000), locked.end());
    locked.erase(std::remove(locked.begin(), locked.end(), 7003), locked.end());
    EXPECT_EQ(manager->get_items_locked(SHOP_ITEMS_CATEGORY_THEMES), locked);
    EXPECT_TRUE(manager->get_items_locked(SHOP_ITEMS_CATEGORY_SEASON_THEMES).empty());
}

TEST_F(ShopManagerTest, ItemsHandedOutAreOwnedByTheCaller) {
    engine::RefPtr<ShopItem> item = ShopManager::getInstance()->get_item(6003);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->getId(), 6003);
    EXPECT_EQ(item->getImgPath(), Shop::getItemImgPath(6003));
    // A count of 1 is the reference held by this RefPtr: the manager keeps none, and the item goes
    // when the caller drops it.
    EXPECT_EQ(item->getReferenceCount(), 1u);
}

TEST_F(ShopManagerTest, RandomPicksStayInsideTheirListsAndAnswerMinusOneWhenNoneIsLeft) {
    auto manager = ShopManager::getInstance();
    // The pick is random, so it is drawn repeatedly. With 2000 excluded, only 7000 and 7001 are
    // left of the starting items.
    for (int draw = 0; draw < 30; ++draw) {
        const SHOP_ITEM pick = manager->get_item_purchased_random({2000});
        EXPECT_TRUE(pick == 7000 || pick == 7001) << pick;
    }
    // A number excluded twice does no harm, and with a single candidate left the answer is no
    // longer random.
    EXPECT_EQ(manager->get_item_purchased_random({7000, 2000, 7000}), 7001);
    EXPECT_EQ(manager->get_item_purchased_random({2000, 7000, 7001}), -1);

    for (int draw = 0; draw < 30; ++draw) EXPECT_FALSE(manager->is_item_purchased(manager->get_item_new_random()));
    // Once everything is owned there is nothing new to pick. Unlike the purchased pick, this one
    // then does not answer -1 but falls back to some item of the full list.
    for (SHOP_ITEM item : Shop::getItems(SHOP_ITEMS_CATEGORY_ALL)) manager->set_item_purchase(item);
    const Items all = Shop::getItems(SHOP_ITEMS_CATEGORY_ALL);
    const SHOP_ITEM any = manager->get_item_new_random();
    EXPECT_NE(std::find(all.begin(), all.end(), any), all.end()) << any;
}

TEST_F(ShopManagerTest, LimitedTimeItemsAreInert) {
    auto manager = ShopManager::getInstance();
    WORLDTIME_INFO date;
    // Marked as valid so that the empty list below cannot be put down to a missing date.
    date.valid = true;
    manager->reload_limmited_time_items(date);
    EXPECT_TRUE(manager->get_limmited_time_items().empty());
    for (SHOP_ITEM item : {2000, 7001, 7010}) EXPECT_FALSE(manager->is_limmited_time_item(item));

    EXPECT_FALSE(manager->is_limmited_time_item_over(7002));
    // The mark is stored for each item by itself: it survives the restart for 7002 and does not
    // spill over to 7003.
    manager->set_limmited_time_item_over(7002);
    restartShop();
    EXPECT_TRUE(ShopManager::getInstance()->is_limmited_time_item_over(7002));
    EXPECT_FALSE(ShopManager::getInstance()->is_limmited_time_item_over(7003));
}

// Months count from 0, as in the C library's calendar time.
TEST(ShopDays, DifferenceInWholeDays) {
    // 1 February to 1 March gives 29 days in the leap year 2020 and 28 in 2021. Month 12 runs over
    // into January of the next year, so 1/12/2019 and 1/0/2020 are the same day. A year that the
    // calendar functions cannot represent, such as INT_MIN, gives 0.
    const struct {
        int d1, m1, y1, d2, m2, y2, days;
    } cases[] = {
        {1, 0, 2020, 2, 0, 2020, 1},     {2, 0, 2020, 1, 0, 2020, -1},   {1, 0, 2020, 1, 1, 2020, 31},
        {1, 1, 2020, 1, 2, 2020, 29},    {1, 1, 2021, 1, 2, 2021, 28},   {10, 2, 2021, 20, 2, 2021, 10},
        {1, 12, 2019, 1, 0, 2020, 0},    {1, 0, 2019, 1, 0, 2020, 365},  {5, 5, 2024, 5, 5, 2024, 0},
        {1, 0, 2020, 1, 0, INT_MIN, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShopManager::getDaysDifferenceBetween(c.d1, c.m1, c.y1, c.d2, c.m2, c.y2), c.days)
            << c.d1 << "/" << c.m1 << "/" << c.y1 << " to " << c.d2 << "/" << c.m2 << "/" << c.y2;
    }
}

}  // namespace
