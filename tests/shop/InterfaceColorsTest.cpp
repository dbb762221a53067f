/*
 * Selects one theme after another through ShopManager, flips the night switch in Settings and
 * reads two interface colours from Shop each time. Selection and switch both outlast a turn of the
 * loop, so each turn sets them before it reads.
 */
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "app/Settings.h"
#include "shop/Shop.h"

namespace {

using engine::Color3B;
using InterfaceColors = ShopTest;

// Some themes keep one element colour by day and night, while 7003 differs by a single unit of
// red, 135 against 134. The numbers 7011 and 9000 come right after 7010, so their grey rows also
// show that 7010's colours do not linger.
TEST_F(InterfaceColors, FollowTheSelectedThemeByDayAndNight) {
    const struct {
        SHOP_ITEM theme;
        Color3B elementDay, elementNight, backDay, backNight;
    } cases[] = {
        {7000, {170, 170, 170}, {170, 170, 170}, {196, 196, 196}, {40, 40, 40}},
        {7001, {170, 170, 170}, {170, 170, 170}, {196, 196, 196}, {40, 40, 40}},
        {7002, {168, 118, 159}, {181, 156, 214}, {185, 174, 232}, {29, 20, 42}},
        {7003, {135, 72, 115}, {134, 72, 115}, {193, 108, 208}, {34, 28, 55}},
        {7004, {45, 102, 193}, {45, 102, 193}, {66, 128, 222}, {13, 14, 39}},
        {7005, {167, 88, 79}, {207, 170, 168}, {201, 121, 104}, {31, 13, 10}},
        {7006, {167, 88, 79}, {203, 140, 116}, {231, 161, 111}, {25, 23, 61}},
        {7007, {95, 202, 114}, {68, 152, 134}, {157, 211, 78}, {13, 31, 47}},
        {7008, {213, 139, 60}, {230, 115, 63}, {241, 157, 92}, {58, 19, 50}},
        {7009, {191, 71, 126}, {235, 207, 221}, {232, 123, 142}, {78, 44, 132}},
        {7010, {207, 115, 89}, {189, 84, 174}, {237, 146, 83}, {50, 8, 82}},
        {7011, {170, 170, 170}, {170, 170, 170}, {196, 196, 196}, {40, 40, 40}},  // never stored, default rows
        {9000, {170, 170, 170}, {170, 170, 170}, {196, 196, 196}, {40, 40, 40}},
    };
    auto manager = ShopManager::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.theme);
        manager->set_item_selected(c.theme);
        // Day has to be set explicitly, because the turn before ended at night.
        Settings::setStateOn(SETTINGS_NIGHT_MODE, false);
        EXPECT_EQ(Shop::get_ui_elements_color_by_state(), c.elementDay);
        EXPECT_EQ(Shop::get_ui_back_bg_color(), c.backDay);
        Settings::setStateOn(SETTINGS_NIGHT_MODE, true);
        EXPECT_EQ(Shop::get_ui_elements_color_by_state(), c.elementNight);
        EXPECT_EQ(Shop::get_ui_back_bg_color(), c.backNight);
    }
}

}  // namespace
