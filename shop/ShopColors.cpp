// The interface colours of the selected theme, by day and by night. Read anew on every call, so a
// change of theme or of night mode shows at the next call.
#include "app/Settings.h"
#include "shop/Shop.h"
#include "shop/ShopManager.h"

namespace {

using engine::Color3B;

struct ThemeColors {
    SHOP_ITEM theme;
    Color3B day;
    Color3B night;
};

constexpr ThemeColors kElementColors[] = {
    {7002, {168, 118, 159}, {181, 156, 214}},
    {7003, {135, 72, 115}, {134, 72, 115}},
    {7004, {45, 102, 193}, {45, 102, 193}},
    {7005, {167, 88, 79}, {207, 170, 168}},
    {7006, {167, 88, 79}, {203, 140, 116}},
    {7007, {95, 202, 114}, {68, 152, 134}},
    {7008, {213, 139, 60}, {230, 115, 63}},
    {7009, {191, 71, 126}, {235, 207, 221}},
    {7010, {207, 115, 89}, {189, 84, 174}},
};
constexpr ThemeColors kElementDefault = {0, {170, 170, 170}, {170, 170, 170}};

constexpr ThemeColors kBackgroundColors[] = {
    {7002, {185, 174, 232}, {29, 20, 42}},
    {7003, {193, 108, 208}, {34, 28, 55}},
    {7004, {66, 128, 222}, {13, 14, 39}},
    {7005, {201, 121, 104}, {31, 13, 10}},
    {7006, {231, 161, 111}, {25, 23, 61}},
    {7007, {157, 211, 78}, {13, 31, 47}},
    {7008, {241, 157, 92}, {58, 19, 50}},
    {7009, {232, 123, 142}, {78, 44, 132}},
    {7010, {237, 146, 83}, {50, 8, 82}},
};
constexpr ThemeColors kBackgroundDefault = {0, {196, 196, 196}, {40, 40, 40}};

// The row of the selected theme (the default row for 7000, 7001 and any other number), in the
// column of the night-mode switch.
template <size_t N>
Color3B colorOfSelectedTheme(const ThemeColors (&table)[N], const ThemeColors& fallback) {
    const SHOP_ITEM theme = ShopManager::getInstance()->get_item_selected(SHOP_ITEMS_CATEGORY_THEMES);
    const bool night = Settings::getStateOn(SETTINGS_NIGHT_MODE);
    const ThemeColors* row = &fallback;
    for (const ThemeColors& entry : table) {
        if (entry.theme == theme) row = &entry;
    }
    return night ? row->night : row->day;
}

}  // namespace

Color3B Shop::get_ui_elements_color_by_state() { return colorOfSelectedTheme(kElementColors, kElementDefault); }

Color3B Shop::get_ui_back_bg_color() { return colorOfSelectedTheme(kBackgroundColors, kBackgroundDefault); }
