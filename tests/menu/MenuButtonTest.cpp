// The CHALLENGES and CUSTOMIZE tiles and the show and hide shared by the menu's buttons.
#include <gtest/gtest.h>

#include "challenges/Challenges.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "menu/MenuFixture.h"
#include "screens/GiftButton.h"
#include "screens/MenuButton.h"
#include "screens/MenuShopButton.h"

namespace {

// Completes challenges one at a time, round the six families, each up to its own size.
void completeChallenges(int n) {
    // The count is read again on every turn instead of counting the calls, so a call that
    // completes nothing only costs a turn. The guard ends the loop after 1000 turns even if n is
    // out of reach; a test that needs the exact number has to compare the count afterwards.
    for (int guard = 0; guard < 1000 && Challenges::get_challenges_completed_count() < n; ++guard) {
        // Relies on the six families having consecutive values from CHALLENGE_NEW_BALL on: guard 0
        // gives the first, guard 5 the last, and guard 6 the first again.
        const auto type = static_cast<CHALLENGE_TYPE>(CHALLENGE_NEW_BALL + guard % 6);
        Challenges::add_current_challenge_index(1, type);
    }
}

// Looks at direct children only, and skips those that are not sprites or have no texture yet. The
// path is matched as a part of the texture's path, so a folder in front of it does not matter.
bool hasChildShowing(const engine::Node* parent, const std::string& path) {
    for (const engine::Node* child : parent->getChildren()) {
        auto* sprite = dynamic_cast<const engine::Sprite*>(child);
        if (sprite && sprite->getTexture() && sprite->getTexture()->getPath().find(path) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

// One row of the table: how many challenges are completed, and the whole percent and title the
// tile must then show.
struct ChallengesFill {
    int completed;
    float fill;
    const char* title;
};

class ChallengesTileTest : public MenuTest, public ::testing::WithParamInterface<ChallengesFill> {};

TEST_P(ChallengesTileTest, FillIsCompletedOutOf128InWholePercent) {
    const ChallengesFill c = GetParam();
    completeChallenges(c.completed);
    ASSERT_EQ(Challenges::get_challenges_completed_count(), c.completed);
    ASSERT_EQ(Challenges::get_challenges_all_count(), 128);

    // Created after the challenges are completed and not refreshed afterwards, so the checks below
    // are on what create() alone sets up.
    MenuButton* tile = MenuButton::create(MENU_BUTTON_TYPE_CHALLENGES);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->getType(), MENU_BUTTON_TYPE_CHALLENGES);
    EXPECT_FLOAT_EQ(tile->getProgressFill()->getPercentage(), c.fill);
    EXPECT_EQ(tile->getTitle()->getString(), c.title);
    EXPECT_TRUE(hasChildShowing(tile->getContentSprite(), "menubuttons/challenges.png"));
}

// The rows sit where cutting off the fraction shows: 1 * 100 / 128 is 0 and 127 * 100 / 128 is 99,
// so neither the full fill nor the other title may appear before the 128th.
INSTANTIATE_TEST_SUITE_P(Progress, ChallengesTileTest,
                         ::testing::Values(ChallengesFill{0, 0, "CHALLENGES"}, ChallengesFill{1, 0, "CHALLENGES"},
                                           ChallengesFill{64, 50, "CHALLENGES"}, ChallengesFill{127, 99, "CHALLENGES"},
                                           ChallengesFill{128, 100, "ALL DONE!"}),
                         [](const ::testing::TestParamInfo<ChallengesFill>& info) {
                             // Test names must be unique within the suite, so two rows with the
                             // same count would clash here.
                             return "completed" + std::to_string(info.param.completed);
                         });

TEST_F(MenuTest, FillPercentIsWholeAndZeroWithNothingToDo) {
    EXPECT_EQ(MenuButton::fill_percent(0, 0), 0);
    // A total of 0 must give 0 and not reach a division.
    EXPECT_EQ(MenuButton::fill_percent(5, 0), 0);
    // 200 / 3 is 66.67: the fraction is dropped, not rounded up to 67.
    EXPECT_EQ(MenuButton::fill_percent(2, 3), 66);
    EXPECT_EQ(MenuButton::fill_percent(3, 3), 100);
}

TEST_F(MenuTest, AnUnknownKindShowsTheDefaultTile) {
    // 64 of 128 would fill a CHALLENGES tile to 50, so the 0 expected below shows that an unknown
    // kind does not pick up the challenge progress.
    completeChallenges(64);
    MenuButton* tile = MenuButton::create(7);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->getTitle()->getString(), "NAME X");
    EXPECT_FLOAT_EQ(tile->getProgressFill()->getPercentage(), 0);
    EXPECT_TRUE(hasChildShowing(tile->getContentSprite(), "menubuttons/challenges.png"));
    tile->icon_progression_upgrade();  // only the CUSTOMIZE tile follows what is owned
    EXPECT_FLOAT_EQ(tile->getProgressFill()->getPercentage(), 0);
}

TEST_F(MenuTest, CustomizeFillFollowsOwnedItemsOverShopAndMissionBalls) {
    auto shop = ShopManager::getInstance();
    // 48 regular, 18 challenge, 21 fortune and 9 video balls, 10 themes and the seasonal one, and
    // the balls of the 24 listed and the 21 secret missions.
    constexpr int total = 48 + 18 + 21 + 9 + 10 + 1 + 24 + 21;

    MenuButton* tile = MenuButton::create(MENU_BUTTON_TYPE_CUSTOMIZE);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->getTitle()->getString(), "CUSTOMIZE");
    EXPECT_TRUE(hasChildShowing(tile->getContentSprite(), "menubuttons/customize.png"));
    // Read from the shop, not assumed to be 0. The division below is between integers, like the
    // tile's own: 21 owned of 152 gives 2100 / 152 = 13.
    const int ownedAtStart = static_cast<int>(shop->get_items_purchased(SHOP_ITEMS_CATEGORY_ALL).size());
    EXPECT_FLOAT_EQ(tile->getProgressFill()->getPercentage(), ownedAtStart * 100 / total);

    // The fill does not move on its own; the game scene asks for it again.
    int bought = 0;
    for (SHOP_ITEM item : shop->get_items(SHOP_ITEMS_CATEGORY_BALLS)) {
        // An item already owned would not raise the owned count, and the expected fill after the
        // purchases would be too high.
        if (shop->is_item_purchased(item)) continue;
        shop->set_item_purchase(item);
        // One item is worth less than one percent (100 / 152) and could leave the whole number
        // unchanged. Twenty raise it by at least 13, whatever was owned at the start.
        if (++bought == 20) break;
    }
    ASSERT_EQ(bought, 20);
    EXPECT_FLOAT_EQ(tile->getProgressFill()->getPercentage(), ownedAtStart * 100 / total);
    tile->icon_progression_upgrade();
    EXPECT_FLOAT_EQ(tile->getProgressFill()->getPercentage(), (ownedAtStart + 20) * 100 / total);
}

// The five classes share one show and hide; the tiles, gift and shop buttons are checked alike.
template <class Button>
class ShowHideTest : public MenuTest {
protected:
    // Has no general definition because the factories differ, MenuButton's also needing a kind. A
    // class added to MenuButtons needs its own specialization, or the test program does not link.
    Button* make();
};
template <>
MenuButton* ShowHideTest<MenuButton>::make() { return MenuButton::create(MENU_BUTTON_TYPE_CUSTOMIZE); }
template <>
GiftButton* ShowHideTest<GiftButton>::make() { return GiftButton::createButton(); }
template <>
MenuShopButton* ShowHideTest<MenuShopButton>::make() { return MenuShopButton::createButton(); }

using MenuButtons = ::testing::Types<MenuButton, GiftButton, MenuShopButton>;
TYPED_TEST_SUITE(ShowHideTest, MenuButtons);

TYPED_TEST(ShowHideTest, AnimatedHideThenShowEndsFullyVisibleAtBaseScale) {
    // The fixture is a template base here, so its members are found only through this->.
    TypeParam* button = this->addToScene(this->make());
    ASSERT_NE(button, nullptr);
    // Scale and base scale are set alike, and away from 1, so that a hide that touched the scale
    // or a show that returned to 1 would be noticed.
    button->setScale(0.4f);
    button->setBaseScale(0.4f);

    button->action_hide(true, 5);  // the delay has no effect: the fade starts at once
    EXPECT_FALSE(button->isActive());
    this->run(0.1f);
    EXPECT_LT(button->getContentSprite()->getOpacity(), 255);
    this->run(0.2f);
    EXPECT_EQ(button->getContentSprite()->getOpacity(), 0);
    EXPECT_FLOAT_EQ(button->getScale(), 0.4f);  // an animated hide keeps the scale

    // Active state and opacity are checked before any frame runs: they come back with the call
    // itself, in spite of the delay. The scale is checked only after a second.
    button->action_show(true, 0.2f);
    EXPECT_TRUE(button->isActive());
    EXPECT_EQ(button->getContentSprite()->getOpacity(), 255);
    this->run(1.0f);
    EXPECT_NEAR(button->getScale(), 0.4f, 1e-4);
    EXPECT_EQ(button->getOpacity(), 0);  // the button's own sprite stays transparent
}

TYPED_TEST(ShowHideTest, ShowInTheMiddleOfAHideFadeStopsTheFade) {
    TypeParam* button = this->addToScene(this->make());
    button->setBaseScale(1.0f);
    button->action_hide(true, 0);
    this->run(0.1f);
    button->action_show(false, 0);
    // Longer than the whole fade, which the test above sees finished within 0.3 s. A fade still
    // running would have taken the opacity back to 0 by now.
    this->run(0.5f);
    EXPECT_EQ(button->getContentSprite()->getOpacity(), 255);
}

TYPED_TEST(ShowHideTest, PlainHideAndShowAreImmediate) {
    TypeParam* button = this->addToScene(this->make());
    button->setBaseScale(0.7f);
    button->action_hide(false, 0);
    EXPECT_FALSE(button->isActive());
    // A plain hide works through the scale, unlike the animated one, which fades and keeps it.
    EXPECT_FLOAT_EQ(button->getScale(), 0);
    // No frame runs before the checks, so the delay of 3 must have no effect without animation.
    button->action_show(false, 3);
    EXPECT_TRUE(button->isActive());
    EXPECT_FLOAT_EQ(button->getScale(), 0.7f);
}
