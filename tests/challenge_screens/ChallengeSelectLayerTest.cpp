// The challenge list: the four looks of its cells, the locked blink, what a tap on each kind of
// cell and on the new-ball button asks for, and scrolling to a family. Plus pictures of the list.
#include <gtest/gtest.h>

#include <vector>

#include "app/Settings.h"
#include "challenge_screens/ChallengeScreensFixture.h"
#include "challenges/ChallengeCell.h"
#include "challenges/ChallengeSelectLayer.h"
#include "challenges/NewBallChallengeButton.h"
#include "engine/render/SDLRenderer.h"
#include "engine/services/UserDefault.h"
#include "zq/ZQUserDefault.h"
#include "widgets/ZQCollectionView.h"

namespace {

// Exercises the challenge list through what it shows and what it asks of its delegate. Stored
// progress and the key decide the look of a cell, and that look goes with what a tap does: choose
// the family, blink, open the wheel or nothing. The delegate here records the requests in two
// lists, one for chosen families and one for timer videos, which the tests compare and clear.
// Progress is stored outside the list, so it is set before opening, or followed by a reload. The
// new-ball challenge has its own button, which also depends on the world clock.
class Chooser : public ChallengeSelectLayerDelegate {
public:
    void didSelect_challenge(CHALLENGE_TYPE type) override { chosen.push_back(type); }
    void didSelect_decrease_timer(CHALLENGE_TYPE type) override { videos.push_back(type); }
    std::vector<int> chosen, videos;
};

class ChallengeSelectLayerTest : public ChallengeScreensTest {
protected:
    // The list is handed the address of a fixture member, which lives until the test is over, so
    // the delegate stays valid while the list is used.
    ChallengeSelectLayer* openList() {
        auto* list = ChallengeSelectLayer::create();
        scene->addChild(list, 310);
        list->setDelegate(&chooser);
        return list;
    }
    // Calls the list's selection handler directly, so a cell that is scrolled out of view can be
    // chosen too and no touch or press animation is involved.
    static void tapCell(ChallengeSelectLayer* list, CHALLENGE_TYPE type) {
        list->didSelectCell(list->getCollectionView(), list->cellOf(type));
    }
    // Progress outlives a list, so a table that opens several lists has to clear the store before
    // each row or inherit the progress of the row before.
    static void resetStore() { engine::UserDefault::getInstance().clearAll(); }
    static float containerY(ChallengeSelectLayer* list) {
        return list->getCollectionView()->getContainer()->getPositionY();
    }
    Chooser chooser;
};

TEST_F(ChallengeSelectLayerTest, EachCellShowsItsFamilysLook) {
    struct Case {
        int type;
        int done;      // completed in the family
        int elsewhere; // completed new-ball challenges, which count toward every threshold
        bool key;
        const char* title;
        bool open;     // chosen by a tap
    };
    // The locked rows give the thresholds: family 5 with 7 done elsewhere lacks 3, so it opens at
    // 10, as the last row confirms. Family 4 with 1 done lacks 4, so it opens at 5. Family 6 goes
    // by the key instead. Having finished the family comes before both kinds of lock.
    const Case cases[] = {
        {2, 0, 0, false, "COMPLETE 1 MORE CHALLENGES", false},
        {3, 0, 0, false, "COMPLETE 3 MORE CHALLENGES", false},
        {4, 0, 1, false, "COMPLETE 4 MORE CHALLENGES", false},
        {5, 0, 7, false, "COMPLETE 3 MORE CHALLENGES", false},
        {6, 0, 0, false, "NEEDS A KEY", false},
        {6, 3, 0, true, "COLLECT", true},
        {2, 24, 0, false, "TIME", true},  // 96 %: still open
        {2, 25, 0, false, "ALL CHALLENGES\nCOMPLETED!", false},
        {6, 10, 0, false, "ALL CHALLENGES\nCOMPLETED!", false},  // finished needs no key
        {5, 0, 10, false, "NO AIM", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(familyName(c.type) + " done " + std::to_string(c.done));
        resetStore();
        completed(c.type, c.done);
        completed(1, c.elsewhere);
        Challenges::set_have_key_for_collect_challenge(c.key);
        auto* list = openList();
        ChallengeCell* cell = list->cellOf(static_cast<CHALLENGE_TYPE>(c.type));
        ASSERT_NE(cell, nullptr);
        ASSERT_NE(cell->title(), nullptr);
        EXPECT_EQ(cell->title()->getString(), c.title);
        // The division is in whole numbers and drops the remainder; 24 of 25 gives 2400 / 25 = 96.
        EXPECT_EQ(cell->percent, c.done * 100 / Challenges::get_challenges_count(static_cast<CHALLENGE_TYPE>(c.type)));
        // The 0.95 shrink is the answer to a press, and only a cell that can be chosen gives it;
        // locked and finished cells keep their full size.
        EXPECT_FLOAT_EQ(list->getSelectedCellScale(list->getCollectionView(), cell), c.open ? 0.95f : 1.0f);
        tapCell(list, static_cast<CHALLENGE_TYPE>(c.type));
        EXPECT_EQ(chooser.chosen, c.open ? std::vector<int>{c.type} : std::vector<int>{});
        // The chooser is shared by all rows, so a choice left here would show up in the next row's
        // comparison.
        chooser.chosen.clear();
        list->removeFromParent();
    }
}

TEST_F(ChallengeSelectLayerTest, ListsTheFamiliesInOrderAndFollowsTheKey) {
    auto* list = openList();
    std::vector<int> order;
    for (const CHALLENGE_SELECT_ITEM& item : list->getItems()) order.push_back(item.type);
    // Family 1 is missing because it is started from its own button, not from a cell. Family 6
    // comes first although its number is the highest.
    EXPECT_EQ(order, (std::vector<int>{6, 2, 3, 4, 5}));
    EXPECT_EQ(list->cellOf(CHALLENGE_FORTUNE)->title()->getString(), "NEEDS A KEY");

    Challenges::set_have_key_for_collect_challenge(true);
    // The key is stored outside the list, so the open list is reloaded to take it up. The cell is
    // then looked up again rather than kept from before the reload.
    list->reload_scroll();
    ChallengeCell* fortune = list->cellOf(CHALLENGE_FORTUNE);
    EXPECT_TRUE(fortune->unlocked);
    EXPECT_EQ(fortune->title()->getString(), "COLLECT");
}

TEST_F(ChallengeSelectLayerTest, LockedCellsBlinkOrOpenTheWheel) {
    auto* list = openList();
    int wheel = 0;
    list->lockedFortuneCallback = [&wheel] { ++wheel; };

    ChallengeCell* time = list->cellOf(CHALLENGE_TIME);
    tapCell(list, CHALLENGE_TIME);
    // The count of exactly one shows that the title and the lock each got a single blink action
    // from the tap.
    EXPECT_EQ(time->title()->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(time->lock()->getNumberOfRunningActions(), 1u);
    run(0.3f);
    EXPECT_LT(time->title()->getColor().r, 255);  // mid-blink
    // Together with the 0.3 seconds above this makes 0.7, by which time the blink is over. The
    // title must end fully white with no action left running, or it would keep a tint.
    run(0.4f);
    EXPECT_EQ(time->title()->getColor().r, 255);  // back to white after two blinks
    EXPECT_EQ(time->title()->getNumberOfRunningActions(), 0u);

    // The locked family 6 cell has something to offer, the wheel, so it calls back instead of
    // blinking.
    tapCell(list, CHALLENGE_FORTUNE);
    EXPECT_EQ(wheel, 1);
    EXPECT_EQ(list->cellOf(CHALLENGE_FORTUNE)->title()->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(chooser.chosen.empty());

    list->lockedFortuneCallback = nullptr;
    tapCell(list, CHALLENGE_FORTUNE);  // no call-back: nothing
    EXPECT_EQ(wheel, 1);
}

TEST_F(ChallengeSelectLayerTest, NewBallTapNeedsATrustedClockAndTheCooldownOver) {
    // Without internet the world clock gets no time on its own, so the first tap meets an unsynced
    // clock and the test decides when the sync happens.
    host.config().internet = false;
    auto* list = openList();
    list->didSelect_new_ball();
    EXPECT_TRUE(chooser.chosen.empty()) << "no sync yet";

    auto clock = ZQWorldTime::getInstance();
    // A time and the synced flag are both supplied, standing for a completed sync. The same tap
    // that was refused above now goes through.
    clock->setTime(100'000);
    clock->setDidSyncAfterBackground(true);
    list->didSelect_new_ball();
    EXPECT_EQ(chooser.chosen, std::vector<int>{1});

    // A cooldown running: the button is inert and the tap asks for nothing.
    Challenges::set_reset_challenges_timer();
    chooser.chosen.clear();
    list->didSelect_new_ball();
    EXPECT_TRUE(chooser.chosen.empty());

    // All done: nothing, whatever the clock.
    completed(1, 18);
    list->didSelect_new_ball();
    EXPECT_TRUE(chooser.chosen.empty());

    // The button's call-back is run by hand. It must reach the delegate as a video request,
    // recorded apart from choices, so asking to shorten the wait never starts a challenge.
    list->getNewBallButton()->decreaseTimerCallback();
    EXPECT_EQ(chooser.videos, std::vector<int>{1});
}

TEST_F(ChallengeSelectLayerTest, ScrollsToAFamilysCell) {
    auto* list = openList();
    const float top = containerY(list);
    list->scroll_to_cell_with_animate_all_cells(CHALLENGE_NO_AIM);
    const float atNoAim = containerY(list);
    EXPECT_NE(atNoAim, top);
    // A family number without a cell leaves the list where it is rather than sending it to an end.
    list->scroll_to_cell_with_animate_all_cells(static_cast<CHALLENGE_TYPE>(7));  // no such cell
    EXPECT_EQ(containerY(list), atNoAim);
    // Back to the first cell, whose top edge meets the list's.
    list->scroll_to_cell_with_animate_all_cells(CHALLENGE_NEW_BALL);
    EXPECT_NE(containerY(list), atNoAim);
    // The return need not match the opening position exactly; a difference below 5 % of the list's
    // height is accepted.
    EXPECT_NEAR(containerY(list), top, 0.05f * list->getCollectionView()->getContentSize().height);
    EXPECT_TRUE(list->cellOf(CHALLENGE_FORTUNE)->isVisible());
}

TEST_F(ChallengeSelectLayerTest, PicturesOfTheList) {
    auto renderer = useScreenOfThisRun();
    struct Case {
        const char* name;
        int newBall, time, score;
        bool key, night;
    };
    // The rows mix the looks: nothing done, then the time family finished at 25 with the key held,
    // then new-ball finished at 18 by night.
    for (const Case& c : {Case{"list-fresh", 0, 0, 0, false, false}, Case{"list-progress", 5, 25, 7, true, false},
                          Case{"list-night", 18, 3, 0, false, true}}) {
        resetStore();
        completed(1, c.newBall);
        completed(2, c.time);
        completed(3, c.score);
        Challenges::set_have_key_for_collect_challenge(c.key);
        Settings::setStateOn(SETTINGS_NIGHT_MODE, c.night);
        auto* list = openList();
        run(1.0f);
        saveScreenshot(*renderer, "challenge_screens", c.name);
        list->removeFromParent();
    }
    Settings::setStateOn(SETTINGS_NIGHT_MODE, false);
    // The renderer is a local here, so the director has to drop it before the function ends and
    // destroys it.
    director().setRenderer(nullptr);
}

}  // namespace
