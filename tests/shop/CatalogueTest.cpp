/*
 * Checks the shop's fixed tables and its stored progress against values written out by hand. The
 * plain tests ask Shop for lists, categories, prices and picture paths by item number alone. The
 * ShopCatalogueStore tests run on ShopTest, so each starts from a fresh store and manager, changes
 * ownership through ShopManager or video counts through Shop and ZQUserDefault, and then asks Shop
 * again. The first test pins down the single lists, and the second builds on them when it compares
 * the joined list with their sum.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "shop/Shop.h"
#include "zq/ZQUserDefault.h"

namespace {

using Items = std::vector<SHOP_ITEM>;

// Both ends are included, so seq(2054, 2059) holds six items; a first above last gives an empty
// list.
Items seq(SHOP_ITEM first, SHOP_ITEM last) {
    Items items;
    for (SHOP_ITEM i = first; i <= last; ++i) items.push_back(i);
    return items;
}

// Keeps the order of the parts and drops no repeats, because the expected lists are compared
// position by position.
Items join(std::initializer_list<Items> parts) {
    Items all;
    for (const Items& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The vectors are compared in order, so moving an item within its list fails just as removing it
// does: the end of category 0, for example, runs 2066 to 2071, then 2061 before 2060, then 2062 to
// 2065. The numbers -2, 7 and 100 have no list and must give an empty one.
TEST(ShopCatalogue, ListsHoldTheirItemsInShopOrder) {
    const struct {
        int category;
        Items items;
    } cases[] = {
        {0, join({{2000}, seq(2001, 2029), seq(2054, 2059),
                  {2066, 2067, 2068, 2069, 2070, 2071, 2061, 2060, 2062, 2063, 2064, 2065}})},
        {1, {3007, 3005, 3003, 3002, 3001, 3009, 3006, 3010, 3004, 3011, 3012, 3013, 3014, 3015, 3016, 3017, 3018, 3019}},
        {2, seq(4000, 4020)},
        {3, {7000, 7004, 7006, 7005, 7002, 7003, 7007, 7008, 7009, 7010}},
        {4, join({seq(5000, 5009), seq(5011, 5017), {5019, 5018, 5020, 5010}})},
        {5, {7001}},
        {6, {6005, 6006, 6008, 6007, 6003, 6004, 6000, 6001, 6002}},
        {-2, {}},
        {7, {}},
        {100, {}},
    };
    // Runs parallel to cases, so a new case needs its length here too. The lengths are counted
    // apart from seq and join, so a slip in those helpers cannot hide: category 0 is 1 + 29 + 6 +
    // 12 = 48.
    const size_t lengths[] = {48, 18, 21, 10, 21, 1, 9, 0, 0, 0};
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The cast lets the loop pass numbers that have no list of their own as well as the real
        // categories.
        const auto category = static_cast<SHOP_ITEMS_CATEGORY>(cases[i].category);
        SCOPED_TRACE(cases[i].category);
        EXPECT_EQ(Shop::getItems(category), cases[i].items);
        EXPECT_EQ(Shop::getItems(category).size(), lengths[i]);
        EXPECT_EQ(Shop::getItems(category, 12345), cases[i].items) << "the int argument changes nothing";
        for (SHOP_ITEM item : cases[i].items) {
            // Every listed item derives its own category, but the seasonal theme counts as a theme.
            EXPECT_EQ(Shop::getItemCategory(item), category == 5 ? SHOP_ITEMS_CATEGORY_THEMES : category) << item;
        }
    }
}

// The joined list has to equal the single lists laid end to end: 48 + 18 + 21 + 21 + 9 + 10 + 1 =
// 128 items.
TEST(ShopCatalogue, AllJoinsTheListsAndLeavesOutMissionBallsAnd3000And3008) {
    const Items all = Shop::getItems(SHOP_ITEMS_CATEGORY_ALL);
    Items expected;
    // Not numeric order: both theme lists come last, with the seasonal theme at the very end,
    // which is why the last item is 7001.
    for (int category : {0, 1, 2, 4, 6, 3, 5}) {
        const Items part = Shop::getItems(static_cast<SHOP_ITEMS_CATEGORY>(category));
        expected.insert(expected.end(), part.begin(), part.end());
    }
    EXPECT_EQ(all, expected);
    // An assertion that stops the test, since front() and back() below must not be called on an
    // empty list.
    ASSERT_EQ(all.size(), 128u);
    EXPECT_EQ(all.front(), 2000);
    EXPECT_EQ(all.back(), 7001);

    // With the 24 normal mission balls and 3000 and 3008 the list is the whole catalogue, once each.
    std::set<SHOP_ITEM> catalogue(all.begin(), all.end());
    EXPECT_EQ(catalogue.size(), all.size()) << "no item is listed twice";
    // insert() reports true only for an item that was not there yet, so this both proves that the
    // 26 items are absent from the joined list and adds them: 128 + 26 = 154.
    for (SHOP_ITEM absent : join({seq(2030, 2053), {3000, 3008}})) EXPECT_TRUE(catalogue.insert(absent).second) << absent;
    const Items ranges = join({seq(2000, 2071), seq(3000, 3019), seq(4000, 4020), seq(5000, 5020), seq(6000, 6008),
                               seq(7000, 7010)});
    // A set iterates in ascending order, so its contents can be compared directly with the ranges,
    // which are written in ascending order too.
    EXPECT_EQ(Items(catalogue.begin(), catalogue.end()), ranges);
    EXPECT_EQ(catalogue.size(), 154u) << "the catalogue holds 154 items";
}

// Three rules meet here. Numbered pictures count from the start of their range for 2000s and 3000s
// balls, so 3019 gives 19, while 5000s and 6000s balls subtract 2000, so 5007 gives 3007. The
// 4000s, the themes and 6003 to 6008 have names of their own. The INT_MIN row expects -2147485648,
// which lies below the range of a 32-bit int, so the subtraction has to be done in a wider type.
TEST(ShopCatalogue, PicturePathsByRange) {
    const struct {
        SHOP_ITEM item;
        const char* path;
    } cases[] = {
        {2000, "balls/ball_0.png"},
        {2071, "balls/ball_71.png"},
        {2030, "balls/ball_30.png"},
        {3000, "balls/challenges/ball_challenge_0.png"},
        {3019, "balls/challenges/ball_challenge_19.png"},
        {5000, "ball_3000.png"},
        {5007, "ball_3007.png"},
        {5020, "ball_3020.png"},
        {6000, "balls/video_balls/ball_4000.png"},
        {6002, "balls/video_balls/ball_4002.png"},
        // Outside the catalogue: the range's folder, "ball_<n - 2000>".
        {0, "ball_-2000.png"},
        {1999, "ball_-1.png"},
        {3020, "balls/challenges/ball_1020.png"},
        {4021, "balls/secret/ball_2021.png"},
        {6009, "balls/video_balls/ball_4009.png"},
        {7011, "theme_cells/ball_5011.png"},
        {INT_MIN, "ball_-2147485648.png"},
        // Fixed names, blanks included.
        {4000, "balls/secret/butterfly.png"},
        {4001, "balls/secret/sheep.png"},
        {4002, "balls/secret/day night.png"},
        {4003, "balls/secret/stalker.png"},
        {4004, "balls/secret/helli.png"},
        {4005, "balls/secret/flashing.png"},
        {4006, "balls/secret/flippin coin.png"},
        {4007, "balls/secret/chameleon.png"},
        {4008, "balls/secret/eagle.png"},
        {4009, "balls/secret/kriaukle.png"},
        {4010, "balls/secret/shy.png"},
        {4011, "balls/secret/ufo.png"},
        {4012, "balls/secret/puff.png"},
        {4013, "balls/secret/cloud.png"},
        {4014, "balls/secret/medievel.png"},
        {4015, "balls/secret/holyday.png"},
        {4016, "balls/secret/clown.png"},
        {4017, "balls/secret/super.png"},
        {4018, "balls/secret/pencil.png"},
        {4019, "balls/secret/dogyer.png"},
        {4020, "balls/secret/gold.png"},
        {6003, "balls/video_balls/3d_glasses.png"},
        {6004, "balls/video_balls/gamepad.png"},
        {6005, "balls/video_balls/ide_drink.png"},
        {6006, "balls/video_balls/old_tv.png"},
        {6007, "balls/video_balls/popcorn.png"},
        {6008, "balls/video_balls/video_c.png"},
        {7000, "theme_cells/classic.png"},
        {7001, "theme_cells/christmas.png"},
        {7002, "theme_cells/circle.png"},
        {7003, "theme_cells/neon.png"},
        {7004, "theme_cells/cloudy_sky.png"},
        {7005, "theme_cells/vikings.png"},
        {7006, "theme_cells/notebook.png"},
        {7007, "theme_cells/jungle.png"},
        {7008, "theme_cells/egypt.png"},
        {7009, "theme_cells/japan.png"},
        {7010, "theme_cells/lunch.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(Shop::getItemImgPath(c.item), c.path) << c.item;
}

// The rows sit on both sides of each category border: 1999 has no category (-1) and 2000 has
// category 0, 2999 is still 0 and 3000 is 1. The ranges go on past the catalogue's items, and the
// last one is open upwards, so INT_MAX is still a theme. Prices follow the category only in part:
// 2060 to 2065 cost 250 among balls at 100, and several themes have their own price.
TEST(ShopCatalogue, CategoriesAndPricesByRange) {
    const struct {
        SHOP_ITEM item;
        int category;
        int price;
    } cases[] = {
        {INT_MIN, -1, 100}, {0, -1, 100},    {1999, -1, 100}, {2000, 0, 100}, {2059, 0, 100}, {2060, 0, 250},
        {2065, 0, 250},     {2066, 0, 100},  {2999, 0, 100},  {3000, 1, 100}, {3999, 1, 100}, {4000, 2, 100},
        {4999, 2, 100},     {5000, 4, 100},  {5999, 4, 100},  {6000, 6, 100}, {6999, 6, 100}, {7000, 3, 500},
        {7001, 3, 500},     {7002, 3, 400},  {7003, 3, 500},  {7004, 3, 100}, {7005, 3, 300}, {7006, 3, 200},
        {7007, 3, 500},     {7010, 3, 500},  {INT_MAX, 3, 500},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Shop::getItemCategory(c.item), c.category) << c.item;
        EXPECT_EQ(Shop::getItemPrice(c.item), c.price) << c.item;
    }
}

using ShopCatalogueStore = ShopTest;

// Starts with nothing bought, so all 21 fortune balls are locked, then narrows the draw to one
// ball and to none.
TEST_F(ShopCatalogueStore, FortuneWheelDrawsOnlyBallsNotOwned) {
    const Items fortune = Shop::getItems(SHOP_ITEMS_CATEGORY_FORTUNE_BALLS);
    auto manager = ShopManager::getInstance();
    EXPECT_EQ(Shop::get_fortune_wheel_balls_locked_count(), 21);
    // The draw is random, so only membership of the list is checked, not which ball comes.
    for (int draw = 0; draw < 50; ++draw) {
        const SHOP_ITEM ball = Shop::get_fortune_wheel_ball_to_unlock();
        EXPECT_NE(std::find(fortune.begin(), fortune.end(), ball), fortune.end()) << ball;
    }

    for (SHOP_ITEM ball : fortune) {
        // 5013 is left as the single locked ball, which makes the random draw predictable.
        if (ball != 5013) manager->set_item_purchase(ball);
    }
    EXPECT_EQ(Shop::get_fortune_wheel_balls_locked_count(), 1);
    // Ten equal results also show that drawing does not itself mark the ball as owned.
    for (int draw = 0; draw < 10; ++draw) EXPECT_EQ(Shop::get_fortune_wheel_ball_to_unlock(), 5013);

    manager->set_item_purchase(5013);
    EXPECT_EQ(Shop::get_fortune_wheel_balls_locked_count(), 0);
    // With no ball left the draw answers -1, so a caller has to check for it before using the
    // result as an item.
    EXPECT_EQ(Shop::get_fortune_wheel_ball_to_unlock(), -1);
}

// Follows a count from nothing through a restart, past its requirement and to both ends of int.
TEST_F(ShopCatalogueStore, VideoBallCountersAreStoredAndNeverLeaveLessThanNothing) {
    const struct {
        SHOP_ITEM item;
        int required;
    } requirements[] = {{6000, 12}, {6001, 12}, {6002, 12}, {6003, 8}, {6004, 8}, {6005, 4},
                        {6006, 4},  {6007, 8},  {6008, 4},  {2000, 4}, {7000, 4}};
    // 2000 and 7000 are not video balls and still answer 4, the same number as the lowest video
    // requirement.
    for (const auto& r : requirements) {
        EXPECT_EQ(Shop::getBallUnlockVideoRequirement(r.item), r.required) << r.item;
        EXPECT_EQ(Shop::getBallUnlockVideoWatchedCount(r.item), 0) << r.item;
        EXPECT_EQ(Shop::getBallUnlockVideoWatchLeft(r.item), r.required) << r.item;
    }

    for (int i = 0; i < 3; ++i) Shop::setBallUnlockVideoDidwatchAdd(6003);
    restart();
    EXPECT_EQ(Shop::getBallUnlockVideoWatchedCount(6003), 3);
    EXPECT_EQ(Shop::getBallUnlockVideoWatchLeft(6003), 5);
    // The default of -1 tells a missing key from a stored number, so this pins the key's name as
    // well as its value.
    EXPECT_EQ(ZQUserDefault::getInstance()->getIntegerForKey("ball_vid_watch_6003", -1), 3);
    EXPECT_EQ(Shop::getBallUnlockVideoWatchedCount(6004), 0) << "each ball counts on its own";

    // 15 watches against a requirement of 12 would leave -3; the remainder stops at 0 while the
    // count itself goes on.
    for (int i = 0; i < 15; ++i) Shop::setBallUnlockVideoDidwatchAdd(6000);
    EXPECT_EQ(Shop::getBallUnlockVideoWatchedCount(6000), 15) << "no upper bound";
    EXPECT_EQ(Shop::getBallUnlockVideoWatchLeft(6000), 0);

    ZQUserDefault::getInstance()->setIntegerForKey("ball_vid_watch_6001", INT_MAX);
    Shop::setBallUnlockVideoDidwatchAdd(6001);
    EXPECT_EQ(Shop::getBallUnlockVideoWatchedCount(6001), INT_MAX) << "the count does not wrap";
    // Subtracting INT_MIN from 12 would overflow an int, so a negative count has to be treated as
    // 0 before the subtraction.
    ZQUserDefault::getInstance()->setIntegerForKey("ball_vid_watch_6002", INT_MIN);
    EXPECT_EQ(Shop::getBallUnlockVideoWatchLeft(6002), 12) << "a damaged count never asks for more than required";
}

}  // namespace
