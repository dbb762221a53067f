// The catalogue: kinds by range, pictures, prices, the shop's ordered lists, the fortune-wheel pick
// and the video-ball counters.
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "shop/MissionBallsHook.h"
#include "shop/Shop.h"
#include "shop/ShopManager.h"
#include "zq/ZQUserDefault.h"

namespace {

// A row of the picture table: the item number and its file name, without folder or ".png".
struct FixedName {
    SHOP_ITEM item;
    const char* name;
};

// Pictures whose file name is not "ball_<n - 2000>"; every name is the asset's file name exactly.
constexpr FixedName kFixedNames[] = {
    {4000, "butterfly"},  {4001, "sheep"},        {4002, "day night"}, {4003, "stalker"},
    {4004, "helli"},      {4005, "flashing"},     {4006, "flippin coin"}, {4007, "chameleon"},
    {4008, "eagle"},      {4009, "kriaukle"},     {4010, "shy"},       {4011, "ufo"},
    {4012, "puff"},       {4013, "cloud"},        {4014, "medievel"},  {4015, "holyday"},
    {4016, "clown"},      {4017, "super"},        {4018, "pencil"},    {4019, "dogyer"},
    {4020, "gold"},       {6003, "3d_glasses"},   {6004, "gamepad"},   {6005, "ide_drink"},
    {6006, "old_tv"},     {6007, "popcorn"},      {6008, "video_c"},   {7000, "classic"},
    {7001, "christmas"},  {7002, "circle"},       {7003, "neon"},      {7004, "cloudy_sky"},
    {7005, "vikings"},    {7006, "notebook"},     {7007, "jungle"},    {7008, "egypt"},
    {7009, "japan"},      {7010, "lunch"},
};

// The tests run from the highest range down, so each needs only its lower bound: 6003 fails the
// first and stops at the second, giving "balls/video_balls/". In another order a theme would match
// a ball range.
const char* folderOf(SHOP_ITEM item) {
    if (item >= 7000) return "theme_cells/";
    if (item >= 6000) return "balls/video_balls/";
    if (item >= 5000) return "";  // the fortune-wheel balls lie at the root
    if (item >= 4000) return "balls/secret/";
    if (item >= 3000) return "balls/challenges/";
    if (item >= 2000) return "balls/";
    return "";
}

// The challenge range is tried first, then the table, then the numbered form: 3007 gives
// "ball_challenge_7", 4002 "day night", 2066 "ball_66". Balls of higher ranges without a row count
// from 2000 too, so 5000 is "ball_3000" and 6000 is "ball_4000".
std::string nameOf(SHOP_ITEM item) {
    if (item >= 3000 && item <= 3019) return "ball_challenge_" + std::to_string(item - 3000);
    for (const FixedName& fixed : kFixedNames) {
        if (fixed.item == item) return fixed.name;
    }
    // Widened before subtracting, as an int near INT_MIN would overflow.
    return "ball_" + std::to_string(static_cast<long long>(item) - 2000);
}

// The order here is the order shown. 2000 heads the list without a question to the mission hook;
// 2001 to 2059 are left out when the hook claims them.
std::vector<SHOP_ITEM> regularBalls() {
    std::vector<SHOP_ITEM> list{2000};
    for (SHOP_ITEM ball = 2001; ball <= 2059; ++ball) {
        if (!shop_hook_is_ball_from_mission(ball)) list.push_back(ball);
    }
    // These twelve are added without asking the hook, and not in number order: 2066 to 2071 stand
    // before 2060 to 2065.
    list.insert(list.end(), {2066, 2067, 2068, 2069, 2070, 2071, 2061, 2060, 2062, 2063, 2064, 2065});
    return list;
}

// Both ends are included: range(4000, 4020) gives 21 items.
std::vector<SHOP_ITEM> range(SHOP_ITEM first, SHOP_ITEM last) {
    std::vector<SHOP_ITEM> list;
    for (SHOP_ITEM item = first; item <= last; ++item) list.push_back(item);
    return list;
}

// Holds each number from 5000 to 5020 once; 5019 stands before 5018, and 5010 comes last.
std::vector<SHOP_ITEM> fortuneBalls() {
    std::vector<SHOP_ITEM> list = range(5000, 5009);
    list.insert(list.end(), {5011, 5012, 5013, 5014, 5015, 5016, 5017, 5019, 5018, 5020, 5010});
    return list;
}

void append(std::vector<SHOP_ITEM>& to, const std::vector<SHOP_ITEM>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

// Starts from the full wheel list and drops what the manager reports as purchased, keeping the
// order. It is worked out anew on each call, so a ball just bought is gone from the next result.
std::vector<SHOP_ITEM> lockedFortuneBalls() {
    std::vector<SHOP_ITEM> locked = fortuneBalls();
    auto manager = ShopManager::getInstance();
    locked.erase(std::remove_if(locked.begin(), locked.end(),
                                [&](SHOP_ITEM ball) { return manager->is_item_purchased(ball); }),
                 locked.end());
    return locked;
}

// Part of the stored data: with another prefix, the counts already saved would no longer be found.
std::string videoKey(SHOP_ITEM item) { return "ball_vid_watch_" + std::to_string(item); }

}  // namespace

// For example 6003 gives "balls/video_balls/3d_glasses.png" and 5000 gives "ball_3000.png". The
// file is not checked for existence.
std::string Shop::getItemImgPath(SHOP_ITEM item) {
    return std::string(folderOf(item)) + nameOf(item) + ".png";
}

std::vector<SHOP_ITEM> Shop::getItems(SHOP_ITEMS_CATEGORY category, int) {
    // Limited-time themes would stand before the themes; this version has none.
    switch (category) {
        case SHOP_ITEMS_CATEGORY_BALLS: return regularBalls();
        // Written out by hand because the order is not numeric; 3000 and 3008 are not listed,
        // though both have a picture path and a price.
        case SHOP_ITEMS_CATEGORY_CHALLENGE_BALLS:
            return {3007, 3005, 3003, 3002, 3001, 3009, 3006, 3010, 3004,
                    3011, 3012, 3013, 3014, 3015, 3016, 3017, 3018, 3019};
        case SHOP_ITEMS_CATEGORY_SECRET_BALLS: return range(4000, 4020);
        case SHOP_ITEMS_CATEGORY_THEMES: return {7000, 7004, 7006, 7005, 7002, 7003, 7007, 7008, 7009, 7010};
        case SHOP_ITEMS_CATEGORY_FORTUNE_BALLS: return fortuneBalls();
        // 7001 stands only here and not among the themes, so the full list below holds it once.
        case SHOP_ITEMS_CATEGORY_SEASON_THEMES: return {7001};
        case SHOP_ITEMS_CATEGORY_VIDEO_BALLS: return {6005, 6006, 6008, 6007, 6003, 6004, 6000, 6001, 6002};
        case SHOP_ITEMS_CATEGORY_ALL: {
            std::vector<SHOP_ITEM> all;
            // Calls getItems() again for each part. ALL must stay out of this list, or the
            // recursion would not end; a new category has to be added here to appear in the full
            // list.
            for (SHOP_ITEMS_CATEGORY part :
                 {SHOP_ITEMS_CATEGORY_BALLS, SHOP_ITEMS_CATEGORY_CHALLENGE_BALLS, SHOP_ITEMS_CATEGORY_SECRET_BALLS,
                  SHOP_ITEMS_CATEGORY_FORTUNE_BALLS, SHOP_ITEMS_CATEGORY_VIDEO_BALLS, SHOP_ITEMS_CATEGORY_THEMES,
                  SHOP_ITEMS_CATEGORY_SEASON_THEMES}) {
                append(all, getItems(part));
            }
            return all;
        }
    }
    // Reached only by a value that is none of the enumerators, such as a number cast to the type.
    return {};
}

// Goes by lower bounds alone, so gaps count too: 2500 is a regular ball and 7500 a theme, though
// neither is in a list.
SHOP_ITEMS_CATEGORY Shop::getItemCategory(SHOP_ITEM item) {
    if (item >= 7000) return SHOP_ITEMS_CATEGORY_THEMES;
    if (item >= 6000) return SHOP_ITEMS_CATEGORY_VIDEO_BALLS;
    if (item >= 5000) return SHOP_ITEMS_CATEGORY_FORTUNE_BALLS;
    if (item >= 4000) return SHOP_ITEMS_CATEGORY_SECRET_BALLS;
    if (item >= 3000) return SHOP_ITEMS_CATEGORY_CHALLENGE_BALLS;
    if (item >= 2000) return SHOP_ITEMS_CATEGORY_BALLS;
    return SHOP_ITEMS_CATEGORY_ALL;
}

int Shop::getItemPrice(SHOP_ITEM item) {
    // Must come before the next test, which would price these at 100: 2062 costs 250, 2059 costs
    // 100.
    if (item >= 2060 && item <= 2065) return 250;
    if (item < 7000) return 100;
    switch (item) {
        case 7002: return 400;
        case 7003: return 500;
        case 7004: return 100;
        case 7005: return 300;
        case 7006: return 200;
        // Covers 7000, 7001, 7007 to 7010 and every number above.
        default: return 500;
    }
}

SHOP_ITEM Shop::get_fortune_wheel_ball_to_unlock() {
    const std::vector<SHOP_ITEM> locked = lockedFortuneBalls();
    if (locked.empty()) return -1;
    // The last index is size - 1, which would be -1 for an empty list; hence the return before it.
    return locked[engine::random::randomInt(0, static_cast<int>(locked.size()) - 1)];
}

int Shop::get_fortune_wheel_balls_locked_count() { return static_cast<int>(lockedFortuneBalls().size()); }

// A ball with no stored counter reads as 0.
int Shop::getBallUnlockVideoWatchedCount(SHOP_ITEM item) {
    return ZQUserDefault::getInstance()->getIntegerForKey(videoKey(item).c_str(), 0);
}

void Shop::setBallUnlockVideoDidwatchAdd(SHOP_ITEM item) {
    const int watched = getBallUnlockVideoWatchedCount(item);
    // One more would overflow, so a full counter stays where it is.
    if (watched == INT_MAX) return;
    ZQUserDefault::getInstance()->setIntegerForKey(videoKey(item).c_str(), watched + 1);
}

int Shop::getBallUnlockVideoRequirement(SHOP_ITEM item) {
    switch (item) {
        case 6000:
        case 6001:
        case 6002: return 12;
        case 6003:
        case 6004:
        case 6007: return 8;
        default: return 4;  // 6005, 6006, 6008 and every other number
    }
}

// Subtracts in 64 bits, then clamps to 0 and the requirement. For 6003, which needs 8: 5 watched
// leaves 3, 10 watched gives -2 and so 0, and a stored -3 gives 11 and so 8.
int Shop::getBallUnlockVideoWatchLeft(SHOP_ITEM item) {
    const long long left = static_cast<long long>(getBallUnlockVideoRequirement(item)) - getBallUnlockVideoWatchedCount(item);
    return static_cast<int>(std::clamp<long long>(left, 0, getBallUnlockVideoRequirement(item)));
}
