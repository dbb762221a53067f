// The ball cells and theme cards of the customize screen: each look by kind and state, the
// selection pulse, and who holds the cell's item.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "gameplay/Ball.h"
#include "rewards/BallMissions.h"
#include "screens/CoinsAmmountSprite.h"
#include "shop/Shop.h"
#include "shop/ShopLayerCell.h"
#include "shop/ShopLayerThemeCell.h"
#include "shop_screens/ShopScreensFixture.h"

namespace {

constexpr float kCell = 180;  // three balls to a 540-point row

// The kind flags as the screen sets them from the number (and the section for missions).
void setKind(ShopLayerCell* cell, SHOP_ITEM id, bool mission) {
    // Passed in because a mission ball cannot be told by its number. The other flags follow from
    // ranges of a thousand that do not overlap, except the premium price, which covers 2060 to
    // 2065 with both ends included.
    cell->missionBall = mission;
    cell->challengeBall = id >= 3000 && id < 4000;
    cell->secretBall = id >= 4000 && id < 5000;
    cell->fortuneBall = id >= 5000 && id < 6000;
    cell->videoBall = id >= 6000 && id < 7000;
    cell->premiumPrice = id >= 2060 && id <= 2065;
}

// The number on the price tag; empty without a tag.
std::string priceShown(const ShopLayerCell* cell) {
    if (!cell->getPriceTag()) return "";
    // The tag may have other children, so the counter is found by its type.
    for (engine::Node* child : cell->getPriceTag()->getChildren())
        if (auto* counter = dynamic_cast<CoinsAmmountSprite*>(child)) return counter->getCoinsLabel()->getString();
    return "";
}

// A normal mission whose progress is stored (not derived from the score or the clock).
BALL_MISSION storedMission() {
    // A target of at least 4 makes half of it a real part of the way, neither none nor all: 4 / 2
    // = 2, or 50 percent.
    for (BALL_MISSION m : BallMissions::getBallMissions())
        if (m != 0 && m != 1 && m != 2 && m != 11 && m != 12 && m != 15 && m != 19 && m != 20 &&
            BallMissions::getMissionState(m).target >= 4)
            return m;
    // No item or mission has this number; the caller asserts on it before it uses the result.
    return -1;
}

}  // namespace

// Builds cells the way the screen does: size, item and state first, then into the scene, and
// updateContent() last. The setters only store their values, so a test that changes a cell has to
// call updateContent() again before it looks.
class ShopCellTest : public ShopScreensTest {
protected:
    ShopLayerCell* ballCell(SHOP_ITEM id, bool owned, bool selected = false, bool mission = false) {
        ShopLayerCell* cell = ShopLayerCell::create();
        cell->setContentSize({kCell, kCell});
        // get() hands over a plain pointer whose RefPtr ends with this statement, so the cell has
        // to take its own reference in setItem().
        cell->setItem(ShopManager::getInstance()->get_item(id).get());
        cell->setIsPurchased(owned);
        cell->setSelected(selected);
        // Has to come before updateContent(), which chooses the overlay, price and badge by these
        // flags.
        setKind(cell, id, mission);
        scene->addChild(cell);
        cell->updateContent();
        return cell;
    }
    ShopLayerThemeCell* themeCell(SHOP_ITEM id, bool owned, bool selected) {
        ShopLayerThemeCell* cell = ShopLayerThemeCell::create();
        // A theme card fills the row: 540 points wide and 0.4192 of that, about 226, high.
        cell->setContentSize({540, 0.4192f * 540});
        cell->setItem(ShopManager::getInstance()->get_item(id).get());
        cell->setIsPurchased(owned);
        cell->setSelected(selected);
        scene->addChild(cell);
        cell->updateContent();
        return cell;
    }
    // A piece that was never created counts as hidden. The flag is the node's own, so a visible
    // child of a hidden parent still answers true.
    static bool visible(const engine::Node* node) { return node && node->isVisible(); }
};

// One ball in one state and the pieces that must show for it; `ball` stands for the preview and
// `badge` for the info background.
struct LookCase {
    const char* name;
    SHOP_ITEM id;
    bool owned;
    bool mission;
    const char* overlay;  // nullptr: no overlay shows
    bool ball;
    const char* price;    // "" : no tag shows
    bool badge;
};

class ShopCellLookTest : public ShopCellTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(ShopCellLookTest, ShowsWhatItsKindAndStateCallFor) {
    const LookCase c = GetParam();
    ShopLayerCell* cell = ballCell(c.id, c.owned, false, c.mission);
    EXPECT_EQ(cell->getOpacity(), 0) << "only the pieces show";
    // The overlay exists even for an owned ball and is merely hidden, so a missing one is an error
    // in each case.
    ASSERT_TRUE(cell->getOverlay());
    EXPECT_EQ(visible(cell->getOverlay()), c.overlay != nullptr);
    if (c.overlay) {
        EXPECT_TRUE(shows(cell->getOverlay(), c.overlay));
    }
    EXPECT_EQ(visible(cell->getBallPreview()), c.ball);
    const bool tag = *c.price != '\0';
    // The tag keeps its own visible flag when the overlay is hidden, so both are needed before it
    // counts as shown.
    EXPECT_EQ(visible(cell->getPriceTag()) && visible(cell->getOverlay()), tag);
    if (tag) {
        EXPECT_EQ(priceShown(cell), c.price);
    }
    EXPECT_EQ(visible(cell->getInfoBackground()), c.badge);
    EXPECT_FALSE(visible(cell->getSelectionRing()));
    // Checked for hidden previews too: the ball measures 0.8 of the cell, 144 of 180 points,
    // whatever the size of its picture.
    EXPECT_NEAR(cell->getBallPreview()->getContentSize().width * cell->getBallPreview()->getScale(), 0.8f * kCell, 0.01f);
}

// Only regular balls carry a price, 100 or 250 in the premium range. The other locked kinds hide
// the ball behind a picture of their own, and of these the video ball alone has a badge. Mission
// balls have a test of their own, since they need stored progress.
INSTANTIATE_TEST_SUITE_P(
    ByKind, ShopCellLookTest,
    ::testing::Values(LookCase{"RegularLocked", 2005, false, false, "shop/locked_and_question_together.png", true, "100", false},
                      LookCase{"PremiumLocked", 2061, false, false, "shop/locked_and_question_together.png", true, "250", false},
                      LookCase{"RegularOwned", 2005, true, false, nullptr, true, "", false},
                      LookCase{"ChallengeLocked", 3001, false, false, "shop/locked_ball_challenge.png", false, "", false},
                      LookCase{"ChallengeOwned", 3001, true, false, nullptr, true, "", false},
                      LookCase{"SecretLocked", 4003, false, false, "secretballs_ui/secret.png", false, "", false},
                      LookCase{"FortuneLocked", 5002, false, false, "fortune_wheel/locked_fortune.png", false, "", false},
                      LookCase{"FortuneOwned", 5002, true, false, nullptr, true, "", false},
                      LookCase{"VideoLocked", 6001, false, false, "shop/video_ball.png", false, "", true},
                      LookCase{"VideoOwned", 6001, true, false, nullptr, true, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopCellTest, MissionBallIsDimmedUnderADiscWithItsProgressUntilOwned) {
    const BALL_MISSION mission = storedMission();
    ASSERT_GE(mission, 0);
    const BallMissionState before = BallMissions::getMissionState(mission);
    // Half way, so that the ring shows something other than empty or full.
    BallMissions::set_mission_target_completion(mission, before.target / 2);
    const SHOP_ITEM ball = before.ball;

    ShopLayerCell* locked = ballCell(ball, false, false, true);
    EXPECT_TRUE(shows(locked->getOverlay(), "circle_big.png"));
    EXPECT_EQ(locked->getOverlay()->getColor(), (engine::Color3B{0, 0, 0}));
    EXPECT_EQ(locked->getOverlay()->getOpacity(), 150);
    EXPECT_EQ(locked->getBallPreview()->getOpacity(), 125);
    EXPECT_TRUE(visible(locked->getBallPreview()));
    EXPECT_TRUE(visible(locked->getInfoBackground()));
    EXPECT_EQ(locked->getProgressRing()->getSprite()->getColor(), (engine::Color3B{251, 139, 37}));
    // Whole-number arithmetic, like the value expected of the cell: a target of 5 gives 5 / 2 = 2
    // and then 200 / 5 = 40 percent, not 50.
    EXPECT_FLOAT_EQ(locked->getProgressRing()->getPercentage(),
                    static_cast<float>(before.target / 2 * 100 / before.target));

    // The same cell is used again, as a cell may change state while on screen: the dimming of the
    // ball has to be undone, not just left out for a new cell.
    locked->setIsPurchased(true);
    locked->updateContent();
    EXPECT_EQ(locked->getBallPreview()->getOpacity(), 255);
    EXPECT_FALSE(visible(locked->getOverlay()));
    EXPECT_FALSE(visible(locked->getInfoBackground()));
}

TEST_F(ShopCellTest, VideoBallCountsTheVideosStillToWatch) {
    const int required = Shop::getBallUnlockVideoRequirement(6000);
    // The numbers below rest on this: 3 of 12 videos watched fill the ring to 25 percent and leave
    // 9 to watch.
    ASSERT_EQ(required, 12);
    for (int i = 0; i < 3; ++i) Shop::setBallUnlockVideoDidwatchAdd(6000);
    ShopLayerCell* cell = ballCell(6000, false);
    EXPECT_FLOAT_EQ(cell->getProgressRing()->getPercentage(), 25.0f);
    EXPECT_EQ(cell->getProgressRing()->getSprite()->getColor(), (engine::Color3B{199, 127, 247}));
    ASSERT_TRUE(cell->getVideosLeftLabel());
    EXPECT_EQ(cell->getVideosLeftLabel()->getString(), "9");
    EXPECT_TRUE(shows(cell->getInfoIcon(), "missionballs/bg_without_i.png"));
}

TEST_F(ShopCellTest, SecretBallShowsItsPlaceInTheSecretListAndNoBadge) {
    const std::vector<SHOP_ITEM> secret = BallMissions::get_secret_mission_balls_sorted();
    // The test uses the entry at index 4, whose place, counted from 1, is 5.
    ASSERT_GE(secret.size(), 5u);
    ShopLayerCell* fifth = ballCell(secret[4], false);
    ASSERT_TRUE(fifth->getSecretNumber());
    EXPECT_EQ(fifth->getSecretNumber()->getString(), "5");
    EXPECT_TRUE(visible(fifth->getSecretCircle()));
    EXPECT_FALSE(visible(fifth->getInfoBackground()));

    // Climbs from the first secret number to one that the sorted list lacks. Such a ball has no
    // place of its own and shows "1".
    SHOP_ITEM unlisted = 4000;
    while (std::find(secret.begin(), secret.end(), unlisted) != secret.end()) ++unlisted;
    EXPECT_EQ(ballCell(unlisted, false)->getSecretNumber()->getString(), "1") << unlisted;

    ShopLayerCell* owned = ballCell(secret[4], true);
    EXPECT_FALSE(visible(owned->getSecretCircle()));
    EXPECT_TRUE(visible(owned->getBallPreview()));
}

TEST_F(ShopCellTest, SelectedBallPopsItsRingAndPulses) {
    ShopLayerCell* cell = ballCell(2000, true, true);
    engine::Sprite* ring = cell->getSelectionRing();
    Ball* ball = cell->getBallPreview();
    // The resting scales: r makes the ball 0.8 * 180 = 144 points wide and q makes the ring 0.95 *
    // 180 = 171, so the ring stands out around the ball.
    const float r = 0.8f * kCell / ball->getContentSize().width;
    const float q = 0.95f * kCell / ring->getContentSize().width;
    EXPECT_TRUE(visible(ring));
    EXPECT_FLOAT_EQ(ring->getScale(), 0.0f) << "the ring pops in";
    EXPECT_FLOAT_EQ(ball->getScale(), r);

    run(0.35f);
    // After 0.35 seconds the ball is at the low point of its pulse, 95 percent of its resting
    // size, and as long again brings it back. The ring has finished its pop-in by then.
    EXPECT_NEAR(ball->getScale(), 0.95f * r, 0.01f * r);
    EXPECT_NEAR(ring->getScale(), q, 0.001f);
    run(0.35f);
    EXPECT_NEAR(ball->getScale(), r, 0.01f * r);

    cell->setSelected(false, true, nullptr);
    cell->updateContent();
    EXPECT_FALSE(visible(ring));
    // Frames have to pass here: a pulse that was still running would move the ball away from r.
    run(0.2f);
    EXPECT_FLOAT_EQ(ball->getScale(), r) << "an unselected ball rests";
}

TEST_F(ShopCellTest, CellHoldsTheOnlyReferenceToItsItem) {
    ShopLayerCell* cell = ShopLayerCell::create();
    ShopItem* first = nullptr;
    {
        // The inner block drops this RefPtr, so the count falls to the cell's own reference. The
        // plain pointer kept in `first` is valid afterwards only because the cell holds the item.
        auto item = ShopManager::getInstance()->get_item(2003);
        first = item.get();
        cell->setItem(first);
    }
    EXPECT_EQ(first->getReferenceCount(), 1u);
    EXPECT_EQ(cell->getItem()->getId(), 2003);
    // The replaced item loses its last reference here, so `first` must not be used from this point
    // on.
    cell->setItem(ShopManager::getInstance()->get_item(2004).get());  // the first is freed (ASan)
    EXPECT_EQ(cell->getItem()->getReferenceCount(), 1u);
    EXPECT_EQ(cell->getItem()->getId(), 2004);
}

struct ThemePriceCase {
    SHOP_ITEM theme;
    const char* price;
};

class ThemeCellPriceTest : public ShopCellTest, public ::testing::WithParamInterface<ThemePriceCase> {};

TEST_P(ThemeCellPriceTest, LockedThemeShowsItsTokenPrice) {
    const ThemePriceCase c = GetParam();
    // Ownership comes from the flag given to the cell, not from the manager. That is why 7000,
    // which each player owns from the start, can be shown locked with a price.
    ShopLayerThemeCell* cell = themeCell(c.theme, false, false);
    EXPECT_TRUE(visible(cell->getLockOverlay()));
    EXPECT_EQ(cell->getPriceLabel()->getString(), c.price);
}

INSTANTIATE_TEST_SUITE_P(ByTheme, ThemeCellPriceTest,
                         ::testing::Values(ThemePriceCase{7000, "500"}, ThemePriceCase{7001, "500"},
                                           ThemePriceCase{7002, "400"}, ThemePriceCase{7003, "500"},
                                           ThemePriceCase{7004, "100"}, ThemePriceCase{7005, "300"},
                                           ThemePriceCase{7006, "200"}, ThemePriceCase{7007, "500"},
                                           ThemePriceCase{7010, "500"}),
                         [](const ::testing::TestParamInfo<ThemePriceCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so the theme number is joined on without a separator.
                             return "theme" + std::to_string(info.param.theme);
                         });

TEST_F(ShopCellTest, ThemeCardFramesTheSelectedThemeOnly) {
    ShopLayerThemeCell* cell = themeCell(7003, true, true);
    EXPECT_FALSE(visible(cell->getLockOverlay()));
    EXPECT_TRUE(shows(cell->getPicture(), Shop::getItemImgPath(7003)));
    ASSERT_TRUE(cell->getSelectionFrame());
    EXPECT_EQ(cell->getSelectionFrame()->getColor(), (engine::Color3B{240, 144, 53}));
    EXPECT_LT(cell->getSelectionFrame()->getLocalZOrder(), cell->getFrame()->getLocalZOrder()) << "behind the frame";
    EXPECT_FALSE(visible(cell->getDaysLeftLabel())) << "no theme is sold for a limited time";
    EXPECT_FALSE(cell->isLimitedTime());

    cell->setSelected(false, true, nullptr);
    EXPECT_TRUE(cell->getSelectionFrame()) << "nothing changes before updateContent";
    cell->updateContent();
    // Unlike a ball's ring, which is hidden, the selection frame of a card is taken away
    // altogether.
    EXPECT_EQ(cell->getSelectionFrame(), nullptr);
    // The theme is owned, so its lock overlay is hidden, but it is still a child of the card and
    // is counted along with the frame.
    EXPECT_EQ(childrenShowing(cell, "themes_select/not_selected_theme.png"), 2) << "frame and lock overlay only";
}
