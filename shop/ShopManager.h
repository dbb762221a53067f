#pragma once
// The player's collection: owned and seen items (kept in the shop file), the selected ball and
// theme (kept in the enciphered store as "pball" and "ptheme"), and the shop's lists by category.
// The one writer of ownership and selection. A process-long singleton; the first getInstance()
// loads the file and grants the starting items (ball 2000, themes 7000 and 7001).
//
// A stored selection is used as stored, even when it names an item not owned or not in the
// catalogue: the catalogue gives every number a picture path and default colours.
//
// get_item_selected is a field read, cheap enough for every frame. Main thread only.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "shop/ShopItem.h"

class ShopDataModel;
struct WORLDTIME_INFO;

// Told of every selection, synchronously, after the selection and its stored value are written.
class ShopManagerDelegate {
public:
    virtual void shop_item_selected_didchange(SHOP_ITEM item) = 0;
    // For items sold for a limited time; this version has none, so it is never called.
    virtual void shop_did_select_automaticaly_limmited_time_item(SHOP_ITEM item) = 0;

protected:
    ~ShopManagerDelegate() = default;
};

// An item sold for a limited time and the days it has left.
struct ShopLimitedTimeItem {
    SHOP_ITEM item = 0;
    int days_left = 0;
};

class ShopManager {
public:
    static constexpr const char* kSelectedBallKey = "pball";
    static constexpr const char* kSelectedThemeKey = "ptheme";

    static std::shared_ptr<ShopManager> getInstance();
    // Forgets the singleton, as a new process would start; the next getInstance() loads again.
    // Changes still being written reach the file first.
    static void destroyInstance();
    // Waits until the shop file holds every change made so far; false when it could not be
    // written. Loads nothing: true when no collection is loaded.
    static bool flush();

    virtual ~ShopManager();

    // Not owned; the running game scene sets itself.
    virtual ShopManagerDelegate* getDelegate() const { return delegate; }
    virtual void setDelegate(ShopManagerDelegate* value) { delegate = value; }

    // ---- selection
    // 7000 and above: the theme; 2000-6999: the ball; each stored at once. Below 2000 nothing is
    // selected. The delegate is told in every case.
    void set_item_selected(SHOP_ITEM item);
    // The ball for the ball categories (0, 1, 2, 4, 6), the theme for 3, otherwise 0.
    SHOP_ITEM get_item_selected(SHOP_ITEMS_CATEGORY category) const;

    // ---- ownership and the seen mark (handed to the shop file's writer at once)
    void set_item_purchase(SHOP_ITEM item);
    bool is_item_purchased(SHOP_ITEM item) const;
    void set_item_not_new(SHOP_ITEM item);
    bool is_item_not_new(SHOP_ITEM item) const;

    // ---- lists; the int is not used
    std::vector<SHOP_ITEM> get_items(SHOP_ITEMS_CATEGORY category, int unused = -1) const;
    // The catalogue's list without the owned items, order kept.
    std::vector<SHOP_ITEM> get_items_locked(SHOP_ITEMS_CATEGORY category, int unused = -1) const;
    // Owned items in the order they became owned: all of them for -1, else those whose range
    // gives the category (so none for the seasonal category 5).
    std::vector<SHOP_ITEM> get_items_purchased(SHOP_ITEMS_CATEGORY category, int unused = -1) const;
    // A new item of that number and its picture; the caller holds the only reference.
    engine::RefPtr<ShopItem> get_item(SHOP_ITEM item) const;

    // ---- random picks
    // An owned item not among `excluded`; -1 when none is left.
    SHOP_ITEM get_item_purchased_random(const std::vector<SHOP_ITEM>& excluded) const;
    // A locked item of the whole list; any item of it once everything is owned.
    SHOP_ITEM get_item_new_random() const;

    // ---- items sold for a limited time: none in this version
    void reload_limmited_time_items(const WORLDTIME_INFO& date);
    // The day the list was last built for, as year × 10000 + month × 100 + day; 0 before the first.
    int get_limmited_time_items_day() const { return limitedTimeItemsDay; }
    std::vector<ShopLimitedTimeItem> get_limmited_time_items() const { return {}; }
    bool is_limmited_time_item(SHOP_ITEM item) const { return false; }
    bool is_limmited_time_item_over(SHOP_ITEM item) const;
    void set_limmited_time_item_over(SHOP_ITEM item);
    // Whole days from the first date to the second (negative when the second is earlier),
    // truncated toward zero; months count from 0 as in the C library's calendar time, in UTC.
    // 0 when a date cannot be converted.
    static int getDaysDifferenceBetween(int day1, int month1, int year1, int day2, int month2, int year2);

private:
    ShopManager();
    // Loads the shop file and grants the starting items.
    void preload();
    // Owns, selects and marks seen.
    void grant(SHOP_ITEM item);

    std::vector<ShopLimitedTimeItem> limitedTimeItems;
    int limitedTimeItemsDay = 0;
    engine::RefPtr<ShopDataModel> dataModel;
    SHOP_ITEM selectedBall = 2000;
    SHOP_ITEM selectedTheme = 7000;
    ShopManagerDelegate* delegate = nullptr;
};
