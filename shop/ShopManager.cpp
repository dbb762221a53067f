/*
 * Keeps what the player owns, has seen and has selected, and answers the shop's list and
 * random-pick queries. Ownership and seen marks go through the data model, while selections and
 * limited-time flags go to the key-value store; the selected ball and theme are also cached in
 * fields. getInstance creates the manager and runs preload, which loads the model, grants the
 * starting items and reads the stored selection. Without a model, ownership queries answer false
 * and purchases are dropped, but selection still works.
 */
#include "shop/ShopManager.h"

#include <algorithm>
#include <climits>
#include <ctime>
#include <new>
#include <string>

#include "engine/core/Random.h"
#include "shop/Shop.h"
#include "shop/ShopDataModel.h"
#include "zq/ZQUserDefault.h"
#include "zq/ZQWorldTime.h"

namespace {

std::shared_ptr<ShopManager>& instanceSlot() {
    // Never deleted, so the teardown of statics at exit does not destroy the manager;
    // destroyInstance empties the slot.
    static auto* slot = new std::shared_ptr<ShopManager>();  // lives to the end of the process
    return *slot;
}

ZQUserDefault& store() { return *ZQUserDefault::getInstance(); }

// The key is part of the saved data, spelling included: item 7003 uses "limmited_time_item_7003".
// Changing the prefix would lose the flags already stored.
std::string limitedTimeOverKey(SHOP_ITEM item) { return "limmited_time_item_" + std::to_string(item); }

bool isBallCategory(SHOP_ITEMS_CATEGORY category) {
    switch (category) {
        case SHOP_ITEMS_CATEGORY_BALLS:
        case SHOP_ITEMS_CATEGORY_CHALLENGE_BALLS:
        case SHOP_ITEMS_CATEGORY_SECRET_BALLS:
        case SHOP_ITEMS_CATEGORY_FORTUNE_BALLS:
        case SHOP_ITEMS_CATEGORY_VIDEO_BALLS: return true;
        default: return false;
    }
}

SHOP_ITEM pickUniformly(const std::vector<SHOP_ITEM>& items) {
    // Without this check an empty list would ask for a number between 0 and -1.
    if (items.empty()) return -1;
    return items[engine::random::randomInt(0, static_cast<int>(items.size()) - 1)];
}

// Seconds since the epoch of a UTC calendar date; false when it has none.
bool utcSeconds(int day, int month, int year, long long& seconds) {
    // Keeps the subtraction of 1900 below from overflowing int.
    if (year < INT_MIN + 1900) return false;
    std::tm date{};
    date.tm_mday = day;
    date.tm_mon = month;
    date.tm_year = year - 1900;
    const time_t t = timegm(&date);
    // -1 is also the second before the epoch, but a date at midnight UTC is a multiple of 86400
    // seconds, so here it can only mean failure.
    if (t == static_cast<time_t>(-1)) return false;
    seconds = static_cast<long long>(t);
    return true;
}

}  // namespace

std::shared_ptr<ShopManager> ShopManager::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        // The slot is filled before preload runs, so a getInstance call made during loading finds
        // this object instead of creating another.
        slot.reset(new ShopManager());
        slot->preload();
    }
    return slot;
}

// Drops only the slot's reference. Whoever still holds a returned pointer keeps the old manager
// alive beside the next one.
void ShopManager::destroyInstance() { instanceSlot().reset(); }

bool ShopManager::flush() {
    const auto& slot = instanceSlot();
    return !slot || !slot->dataModel || slot->dataModel->flush();
}

ShopManager::ShopManager() = default;

ShopManager::~ShopManager() = default;

void ShopManager::grant(SHOP_ITEM item) {
    set_item_purchase(item);
    set_item_selected(item);
    set_item_not_new(item);
}

void ShopManager::preload() {
    auto* model = new (std::nothrow) ShopDataModel(ShopDataModel::kFileName);
    // The model must be stored before the release below; releasing the sole reference first would
    // destroy it.
    dataModel = model;
    if (model) model->release();  // dataModel holds the only reference

    ShopDataModel::SaveBatch batch(model);  // the starting items are written in one go
    // These grants come before the reads because grant also stores the selection: on a first run
    // it writes 2000 under "pball", and the read then returns 2000. It likewise replaces a stored
    // selection whenever the starting item is not owned.
    if (!is_item_purchased(2000)) grant(2000);
    if (!is_item_purchased(7000)) grant(7000);
    selectedBall = store().getIntegerForKey(kSelectedBallKey, 0);
    selectedTheme = store().getIntegerForKey(kSelectedThemeKey, 0);
    // 0 means that nothing was stored although the item is owned, so granting again restores a
    // selection.
    if (selectedBall == 0) grant(2000);
    if (selectedTheme == 0) grant(7000);
    // Only made owned: it is neither selected nor marked as seen.
    if (!is_item_purchased(7001)) set_item_purchase(7001);
}

void ShopManager::set_item_selected(SHOP_ITEM item) {
    // Themes are tested first, since 7001 would also pass the ball test. Ownership is not checked
    // here.
    if (item >= 7000) {
        selectedTheme = item;
        store().setIntegerForKey(kSelectedThemeKey, item);
    } else if (item >= 2000) {
        selectedBall = item;
        store().setIntegerForKey(kSelectedBallKey, item);
    }
    if (delegate) delegate->shop_item_selected_didchange(item);
}

SHOP_ITEM ShopManager::get_item_selected(SHOP_ITEMS_CATEGORY category) const {
    if (category == SHOP_ITEMS_CATEGORY_THEMES) return selectedTheme;
    return isBallCategory(category) ? selectedBall : 0;
}

void ShopManager::set_item_purchase(SHOP_ITEM item) {
    if (dataModel) dataModel->purchase(item);
}

bool ShopManager::is_item_purchased(SHOP_ITEM item) const { return dataModel && dataModel->isPurchased(item); }

void ShopManager::set_item_not_new(SHOP_ITEM item) {
    if (dataModel) dataModel->set_as_not_new(item);
}

bool ShopManager::is_item_not_new(SHOP_ITEM item) const { return dataModel && dataModel->is_not_new(item); }

std::vector<SHOP_ITEM> ShopManager::get_items(SHOP_ITEMS_CATEGORY category, int unused) const {
    return Shop::getItems(category, unused);
}

std::vector<SHOP_ITEM> ShopManager::get_items_locked(SHOP_ITEMS_CATEGORY category, int unused) const {
    std::vector<SHOP_ITEM> items = get_items(category, unused);
    // With no data model nothing counts as purchased, so the whole list comes back as locked.
    items.erase(std::remove_if(items.begin(), items.end(), [this](SHOP_ITEM item) { return is_item_purchased(item); }),
                items.end());
    return items;
}

std::vector<SHOP_ITEM> ShopManager::get_items_purchased(SHOP_ITEMS_CATEGORY category, int) const {
    // A local list, so the filtering below leaves the model's own list untouched.
    std::vector<SHOP_ITEM> owned = dataModel ? dataModel->get_items() : std::vector<SHOP_ITEM>{};
    if (category == SHOP_ITEMS_CATEGORY_ALL) return owned;
    owned.erase(std::remove_if(owned.begin(), owned.end(),
                               [category](SHOP_ITEM item) { return Shop::getItemCategory(item) != category; }),
                owned.end());
    return owned;
}

engine::RefPtr<ShopItem> ShopManager::get_item(SHOP_ITEM item) const {
    // Gives an empty pointer when memory runs out, so callers need to check the result.
    auto* raw = new (std::nothrow) ShopItem();
    if (!raw) return {};
    engine::RefPtr<ShopItem> shopItem(raw);
    raw->release();  // the pointer holds the only reference
    shopItem->setId(item);
    shopItem->setImgPath(Shop::getItemImgPath(item));
    return shopItem;
}

SHOP_ITEM ShopManager::get_item_purchased_random(const std::vector<SHOP_ITEM>& excluded) const {
    std::vector<SHOP_ITEM> owned = get_items_purchased(SHOP_ITEMS_CATEGORY_ALL);
    owned.erase(std::remove_if(owned.begin(), owned.end(),
                               [&](SHOP_ITEM item) {
                                   return std::find(excluded.begin(), excluded.end(), item) != excluded.end();
                               }),
                owned.end());
    return pickUniformly(owned);
}

SHOP_ITEM ShopManager::get_item_new_random() const {
    const std::vector<SHOP_ITEM> locked = get_items_locked(SHOP_ITEMS_CATEGORY_ALL);
    // Returns -1 only when the catalogue's whole list is empty.
    return pickUniformly(locked.empty() ? get_items(SHOP_ITEMS_CATEGORY_ALL) : locked);
}

void ShopManager::reload_limmited_time_items(const WORLDTIME_INFO& date) {
    limitedTimeItems.clear();
    // Year 2024, month 5, day 7 gives 20240507, so later days compare greater.
    limitedTimeItemsDay = date.year * 10000 + date.month * 100 + date.day;
}

bool ShopManager::is_limmited_time_item_over(SHOP_ITEM item) const {
    return store().getBoolForKey(limitedTimeOverKey(item).c_str(), false);
}

void ShopManager::set_limmited_time_item_over(SHOP_ITEM item) {
    store().setBoolForKey(limitedTimeOverKey(item).c_str(), true);
}

int ShopManager::getDaysDifferenceBetween(int day1, int month1, int year1, int day2, int month2, int year2) {
    long long first = 0;
    long long second = 0;
    if (!utcSeconds(day1, month1, year1, first) || !utcSeconds(day2, month2, year2, second)) return 0;
    // UTC has no daylight saving shifts, so each day is 86400 seconds. From 31 January (month 0)
    // to 1 March (month 2) 2024 gives 30. Extreme years can exceed the int range, hence the clamp.
    const long long days = (second - first) / 86400;
    return static_cast<int>(std::clamp<long long>(days, INT_MIN, INT_MAX));
}
