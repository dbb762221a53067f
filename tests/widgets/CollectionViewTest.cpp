/*
 * Drives a collection view through its delegate and through raw touches, then reads back cell
 * positions, reports and scales. Tests that lay out cells fill the list delegate first and then
 * call reloadData, which is when the view takes its counts, gaps and cells from it. Visibility
 * reports and the spring effect need frames() to pass time, whereas layout, jumps and tap reports
 * are checked at once. The view is 300 x 400 points with its top edge at world height 680, so
 * expected heights are worked out downwards from the top.
 */
#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "CollectionFixture.h"

namespace {

using engine::Vec2;

// A case's name as a test name: letters and digits, the rest as underscores.
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name = info.param.name;
    // GoogleTest accepts only letters, digits and underscores in a parameter's name and wants
    // names unique within a suite, so two cases must not differ by punctuation alone: "delegate's
    // pressed scale" becomes delegate_s_pressed_scale. The cast is needed because isalnum is
    // undefined for a negative char.
    std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
    return name;
}

// ---- layout -----------------------------------------------------------------------------------

struct Placed {
    int section, item;
    Vec2 at;  // centre in the container
};

// One row of the layout table. The vectors before, after and headers hold one value per section,
// and an empty headers means that no section has a header. The expected list is just a sample of
// cells; the total is checked separately against the sum of items.
struct LayoutCase {
    const char* name;
    std::vector<int> items;
    engine::Size cell;
    std::vector<float> before, after, headers;
    float containerHeight;
    std::vector<Placed> expected;
    int headersShown;
};

class CollectionLayoutTest : public CollectionTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(CollectionLayoutTest, PlacesCellsAndHeaders) {
    const LayoutCase& c = GetParam();
    list.items = c.items;
    list.cell = c.cell;
    list.before = c.before;
    list.after = c.after;
    list.headerHeight = c.headers;
    view->reloadData();

    EXPECT_FLOAT_EQ(containerHeight(), c.containerHeight);
    EXPECT_FLOAT_EQ(view->getContainer()->getContentSize().width, kViewW);
    for (const Placed& p : c.expected) {
        ZQCollectionViewCell* cell = cellAt(p.section, p.item);
        ASSERT_NE(cell, nullptr) << p.section << "/" << p.item;
        EXPECT_EQ(cell->getPosition(), p.at) << p.section << "/" << p.item;
        EXPECT_EQ(cell->getContentSize(), c.cell);
        // The z order follows the index within the section, so a later cell is drawn over an
        // earlier one where they overlap.
        EXPECT_EQ(cell->getLocalZOrder(), p.item);
        EXPECT_EQ(cell->getItemsInSection(), c.items[static_cast<size_t>(p.section)]);
    }
    int total = 0;
    for (int n : c.items) total += n;
    EXPECT_EQ(view->getCells().size(), static_cast<size_t>(total));
    const auto headers = view->getSectionsBefore();
    ASSERT_EQ(static_cast<int>(headers.size()), c.headersShown);
    for (engine::Sprite* header : headers) EXPECT_EQ(header->getParent(), view->getContainer());
}

// In the grid case the heights add up to 10 + 3 x 150 + 20 + 5 + 150 + 0 = 635, more than the
// view's 400, so the container grows. The first centre is 635 - 10 - 75 = 550, and the second
// section's cell is at 635 - 10 - 450 - 20 - 5 - 75 = 75. A 200-point cell fits once across 300
// points and is centred at 150; a 400-point cell does not fit at all, yet still gets one place per
// row.
INSTANTIATE_TEST_SUITE_P(
    Vertical, CollectionLayoutTest,
    ::testing::Values(
        // A short settings-like list: the container keeps the view's height.
        LayoutCase{"settings", {3}, {300, 80}, {5.2f}, {8}, {}, 400,
                   {{0, 0, {150, 400 - 5.2f - 40}}, {0, 2, {150, 400 - 5.2f - 200}}}, 0},
        // Three per row, 7 items: rows of 3, 3, 1 from x = 0; the next section starts one row
        // below the partial row and after the trailing gap.
        LayoutCase{"grid", {7, 1}, {100, 150}, {10, 5}, {20, 0}, {}, 635,
                   {{0, 0, {50, 550}}, {0, 2, {250, 550}}, {0, 3, {50, 400}}, {0, 6, {50, 250}}, {1, 0, {50, 75}}},
                   0},
        LayoutCase{"one per row is centred", {2}, {200, 100}, {0}, {0}, {}, 400,
                   {{0, 0, {150, 350}}, {0, 1, {150, 250}}}, 0},
        LayoutCase{"cell wider than the view", {2}, {400, 100}, {0}, {0}, {}, 400,
                   {{0, 0, {150, 350}}, {0, 1, {150, 250}}}, 0},
        // The empty section's header is neither counted, placed nor added.
        LayoutCase{"empty section with a header", {0, 2}, {100, 50}, {7, 3}, {11, 4}, {30, 20}, 400,
                   {{1, 0, {50, 334}}, {1, 1, {150, 334}}}, 1}),
    caseName<LayoutCase>);

TEST_F(CollectionTest, HeaderSitsAgainstTheLeftEdgeAboveItsSection) {
    list.items = {0, 2};
    list.before = {7, 3};
    list.after = {11, 4};
    list.headerHeight = {30, 20};
    view->reloadData();
    // The delegate is not asked for the header of the section without items, although that
    // section's gaps still take up room.
    EXPECT_EQ(list.headersAsked, 1);
    ASSERT_EQ(view->getSectionsBefore().size(), 1u);
    // After both gaps of the empty section (18) and the header's own gap (3 + 20).
    EXPECT_EQ(view->getSectionsBefore()[0]->getPosition(), (Vec2{100, 400 - 18 - 23 + 10}));
}

TEST_F(CollectionTest, HorizontalLayoutFillsColumns) {
    view->setDirection(ZQSCROLLVIEW::DIRECTION_HORIZONTAL);
    list.items = {5};
    list.cell = {100, 150};  // two per column
    list.before = {10};
    list.after = {20};
    view->reloadData();
    // Two 150-point cells fit into the height of 400, so 5 items need three columns: 10 + 3 x 100
    // + 20 = 330. Items run down a column before moving right, which is why item 2 is at the top
    // again, at x = 10 + 100 + 50.
    EXPECT_EQ(view->getContainer()->getContentSize(), (engine::Size{330, 400}));
    EXPECT_EQ(cellAt(0, 0)->getPosition(), (Vec2{60, 325}));
    EXPECT_EQ(cellAt(0, 1)->getPosition(), (Vec2{60, 175}));
    EXPECT_EQ(cellAt(0, 2)->getPosition(), (Vec2{160, 325}));
    EXPECT_EQ(cellAt(0, 4)->getPosition(), (Vec2{260, 325}));
}

// ---- reloads ----------------------------------------------------------------------------------

TEST_F(CollectionTest, FullReloadRecreatesEveryCell) {
    list.items = {5};
    view->reloadData();
    const auto first = view->getCells();
    view->reloadData();
    // The counters cover both reloads: 5 cells asked for twice make 10, and only the second reload
    // had anything to delete.
    EXPECT_EQ(list.deleted, 5);
    EXPECT_EQ(list.asked, 10);
    EXPECT_EQ(list.made, 10);
    EXPECT_EQ(list.reloads, 2);
    const auto second = view->getCells();
    ASSERT_EQ(second.size(), 5u);
    for (ZQCollectionViewCell* old : first) {
        EXPECT_EQ(old->getParent(), nullptr);
        // Comparing addresses shows that no old cell was put back into the view.
        EXPECT_EQ(std::count(second.begin(), second.end(), old), 0);
    }
}

TEST_F(CollectionTest, KeepingReloadAddsOnlyTheMissingCells) {
    list.items = {5};
    view->reloadData();
    const auto kept = view->getCells();
    list.items = {7};
    std::vector<ZQCollectionViewCell*> created;
    // With true the five existing cells stay, and the block receives just the ones made by this
    // call, items 5 and 6.
    view->reloadData(true, [&](ZQCollectionView::CellList cells) { created = cells; });
    EXPECT_EQ(list.deleted, 0);
    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(created[0]->getItemIndex(), 5);
    EXPECT_EQ(created[1]->getItemIndex(), 6);
    const auto all = view->getCells();
    // Kept cells hold their places at the front of the list, as the same objects in the same
    // order.
    EXPECT_TRUE(std::equal(kept.begin(), kept.end(), all.begin()));

    // The next plain reload is a full one again, and the block sees every new cell.
    size_t handed = 0;
    view->reloadData(false, [&](ZQCollectionView::CellList cells) { handed = cells.size(); });
    EXPECT_EQ(list.deleted, 7);
    EXPECT_EQ(handed, 7u);
}

TEST_F(CollectionTest, WithoutDelegateReloadLogsAndTouchesStillScroll) {
    view->setCollectionViewDelegate(nullptr);
    // Without a delegate there is no layout to size the container, so it is done by hand: 800 high
    // in a view of 400 leaves room to scroll.
    view->setContainerSize({kViewW, 800});
    testing::internal::CaptureStderr();
    view->reloadData();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Could not load collectionview, delegate [_collectionViewDelegate == NULL] not assigned to "
                       "controller"),
              std::string::npos);
    EXPECT_TRUE(view->getCells().empty());
    input().handleTouchBegan(0, {270, 480});
    input().handleTouchMoved(0, {270, 530});
    input().handleTouchEnded(0, {270, 530});
    // The marker is at 400 while the top of the content is in view, and dragging up by 50 adds 50.
    EXPECT_FLOAT_EQ(view->getMarkerPosition().y, 450);
}

// ---- visibility -------------------------------------------------------------------------------

TEST_F(CollectionTest, VisibilityTimerReportsOnlyChanges) {
    list.items = {60};  // 20 rows of 50: the view shows rows 0 to 8 (row 8 touches its bottom edge)
    view->reloadData();
    frames(2);
    EXPECT_TRUE(list.shown.empty());
    // Rows 0 to 8 hold 9 x 3 = 27 cells, which leaves 33 to hide. New cells are visible already,
    // so none is reported as shown.
    EXPECT_EQ(list.hidden.size(), 33u);
    EXPECT_FALSE(cellAt(0, 27)->isVisible());
    EXPECT_TRUE(cellAt(0, 26)->isVisible());

    list.hidden.clear();
    list.passes.clear();
    // The jump ends at the bottom of the content with rows 11 to 19 in view, row 11 just touching
    // the top edge. Those are items 33 to 59, none of them visible before, so 27 cells appear
    // while items 0 to 26 disappear.
    view->scrollToCellAt(0, 59, 0, false, nullptr);
    frames(2);
    EXPECT_EQ(list.shown.size(), 27u);
    EXPECT_EQ(list.hidden.size(), 27u);
    // The jump is one pass, reported once after its 54 cells.
    EXPECT_EQ(list.passes, std::vector<size_t>{54});
    // Further frames find no change and must add neither cell reports nor an empty pass.
    frames(10);
    EXPECT_EQ(list.shown.size(), 27u);
    EXPECT_EQ(list.hidden.size(), 27u);
    EXPECT_EQ(list.passes.size(), 1u);
}

TEST_F(CollectionTest, WithoutAutoVisibilityEveryCellIsShownAndReported) {
    list.items = {60};
    view->setCellsAutoVisibility(false);
    view->reloadData();
    frames(5);
    EXPECT_EQ(list.shown.size(), 60u);
    EXPECT_TRUE(list.hidden.empty());
    // All 60 cells arrive in one pass, including those outside the view, and the remaining frames
    // do not repeat it.
    EXPECT_EQ(list.passes, std::vector<size_t>{60});
}

// ---- scrolling to a cell ----------------------------------------------------------------------

TEST_F(CollectionTest, ScrollToCellClampsToTheContent) {
    list.items = {60};  // container 1000 high
    view->reloadData();
    int calls = 0;
    view->scrollToCellAt(0, 15, 25, false, [&] { ++calls; });
    // Item 15 opens row 5, whose top is 250 below the top of the content. From the starting 400
    // the marker goes to 400 + 250 - 25 = 625.
    EXPECT_FLOAT_EQ(view->getMarkerPosition().y, 625);
    // The cell's top edge lands the offset below the view's top edge (world 680).
    EXPECT_FLOAT_EQ(onScreen(0, 15).y + 25, 680 - 25);
    EXPECT_EQ(calls, 1);

    view->scrollToCellAt(0, 59, 25, false, nullptr);
    // Row 19 would need 400 + 950 - 25 = 1325, past the end of the content, so the marker stops at
    // 1000.
    EXPECT_FLOAT_EQ(view->getMarkerPosition().y, 1000);
    // Item 1 would need 400 + 0 - 25 = 375, before the start, and is held at 400. No frame runs in
    // this test: the marker and the callback are due at once even with true as the fourth
    // argument.
    view->scrollToCellAt(0, 1, 25, true, [&] { ++calls; });
    EXPECT_FLOAT_EQ(view->getMarkerPosition().y, 400);
    EXPECT_EQ(calls, 2);

    // Neither target exists, as the list has just items 0 to 59 in section 0. Such a call must not
    // move the content or run its callback.
    view->scrollToCellAt(0, 60, 0, false, [&] { ++calls; });
    view->scrollToCellAt(1, 0, 0, false, [&] { ++calls; });
    EXPECT_FLOAT_EQ(view->getMarkerPosition().y, 400);
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(view->getContainer()->getPositionY(), 400);
}

// ---- taps and the pressed look ----------------------------------------------------------------

struct Step {
    enum Kind { Down, Move, Up, Cancel, Wait } kind;
    Vec2 by{};  // from the cell's centre
    int frames = 0;
};

struct TapCase {
    const char* name;
    std::function<void(ZQCollectionView&, ListDelegate&, ZQCollectionViewCell&)> setup;
    std::vector<Step> steps;
    int taps;
    float pressedScale;  // right after the touch-down
};

class CollectionTapTest : public CollectionTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(CollectionTapTest, TapRules) {
    const TapCase& c = GetParam();
    list.items = {9};  // three rows of three 100 x 50 cells
    view->setScaleCellonTouch(true);
    view->reloadData();
    frames(2);
    ZQCollectionViewCell* cell = cellAt(0, 4);
    // Setup comes after the shared settings and the reload, so a case can override the scaling or
    // change the cell itself.
    c.setup(*view, list, *cell);
    const Vec2 centre = onScreen(0, 4);
    for (const Step& s : c.steps) {
        switch (s.kind) {
            case Step::Down:
                input().handleTouchBegan(0, centre + s.by);
                // Checked before any frame runs, because the pressed look is applied within the
                // touch handler itself.
                EXPECT_FLOAT_EQ(cell->getScale(), c.pressedScale);
                break;
            case Step::Move: input().handleTouchMoved(0, centre + s.by); break;
            case Step::Up: input().handleTouchEnded(0, centre + s.by); break;
            case Step::Cancel: input().handleTouchCancelled(0, centre + s.by); break;
            case Step::Wait: frames(s.frames); break;
        }
    }
    EXPECT_EQ(static_cast<int>(list.selected.size()), c.taps);
    if (c.taps) {
        EXPECT_EQ(list.selected[0], (Index{0, 4}));
        EXPECT_EQ(view->getInertionPoint(), Vec2{}) << "a tap stops the content";
    }
    // No frame follows the last step, so without the elastic effect the scale has to return within
    // the handler too.
    EXPECT_FLOAT_EQ(cell->getScale(), 1.0f) << "the look is restored at the end";
    EXPECT_EQ(view->getTouchedCell(), nullptr);
}

const auto noSetup = [](ZQCollectionView&, ListDelegate&, ZQCollectionViewCell&) {};

// A slide of 12 points stays under the tolerance of 13.5 and one of 14 exceeds it; coming back to
// the start does not revive the tap. The touch off any cell is still inside the view: the cell's
// centre is at height 605, the third row ends at 530, and the touch lands at 605 - 120 = 485.
INSTANTIATE_TEST_SUITE_P(
    Touches, CollectionTapTest,
    ::testing::Values(
        TapCase{"tap", noSetup, {{Step::Down}, {Step::Up}}, 1, 0.95f},
        TapCase{"long press", noSetup, {{Step::Down}, {Step::Wait, {}, 120}, {Step::Up}}, 1, 0.95f},
        TapCase{"slide within tolerance", noSetup, {{Step::Down}, {Step::Move, {12, 0}}, {Step::Up, {12, 0}}}, 1,
                0.95f},
        // 0.025 of the 540-point screen is 13.5.
        TapCase{"slide beyond tolerance and back", noSetup,
                {{Step::Down}, {Step::Move, {14, 0}}, {Step::Move, {0, 0}}, {Step::Up}}, 0, 0.95f},
        TapCase{"cancelled", noSetup, {{Step::Down}, {Step::Cancel}}, 0, 0.95f},
        TapCase{"touch off any cell", noSetup, {{Step::Down, {0, -120}}, {Step::Up, {0, -120}}}, 0, 1.0f},
        TapCase{"forced not to shrink",
                [](ZQCollectionView&, ListDelegate&, ZQCollectionViewCell& c) { c.setForceDisableScaleOnTouch(true); },
                {{Step::Down}, {Step::Up}}, 1, 1.0f},
        TapCase{"scaling off", [](ZQCollectionView& v, ListDelegate&, ZQCollectionViewCell&) { v.setScaleCellonTouch(false); },
                {{Step::Down}, {Step::Up}}, 1, 1.0f},
        TapCase{"delegate's pressed scale", [](ZQCollectionView&, ListDelegate& l, ZQCollectionViewCell&) { l.pressedScale = 0.8f; },
                {{Step::Down}, {Step::Up}}, 1, 0.8f}),
    caseName<TapCase>);

TEST_F(CollectionTest, ElasticEffectSpringsBackOverHalfASecond) {
    list.items = {9};
    view->setScaleCellonTouch(true);
    view->setCell_select_effect(CELL_SELECT_EFFECT_ELASTIC);
    view->reloadData();
    ZQCollectionViewCell* cell = cellAt(0, 0);
    const Vec2 at = onScreen(0, 0);
    input().handleTouchBegan(0, at);
    EXPECT_FLOAT_EQ(cell->getScale(), 0.95f);
    input().handleTouchEnded(0, at);
    // The tap is reported on release, before the spring has played. The spring is the action with
    // tag 10, and it starts from the pressed scale.
    EXPECT_EQ(list.selected.size(), 1u);
    EXPECT_NE(cell->getActionByTag(10), nullptr);
    EXPECT_FLOAT_EQ(cell->getScale(), 0.95f);
    frames(15);
    EXPECT_NE(cell->getScale(), 0.95f);
    // Together 15 + 16 frames are 0.517 s, just past the half second, so the action must be
    // finished and gone.
    frames(16);
    EXPECT_FLOAT_EQ(cell->getScale(), 1.0f);
    EXPECT_EQ(cell->getActionByTag(10), nullptr);
}

// A tap that closes the screen holding the view: nothing the view or its cells owned may be used
// after the screen is gone (run under the address sanitizer).
TEST_F(CollectionTest, TapThatClosesTheScreenLeavesNothingDangling) {
    for (bool releaseAtOnce : {false, true}) {
        SCOPED_TRACE(releaseAtOnce ? "released inside the tap" : "released at the end of the frame");
        list.selected.clear();
        list.items = {9};
        view->setScaleCellonTouch(true);
        view->setCell_select_effect(CELL_SELECT_EFFECT_ELASTIC);
        view->reloadData();
        list.onSelect = [&](ZQCollectionView*, ZQCollectionViewCell*) {
            screen->removeFromParent();
            // Draining the pool here releases the removed screen while the view is still inside
            // its touch handler. Otherwise the release waits until the frame ends.
            if (releaseAtOnce) engine::AutoreleasePool::instance().drain();
        };
        const Vec2 at = onScreen(0, 4);
        input().handleTouchBegan(0, at);
        input().handleTouchEnded(0, at);
        EXPECT_EQ(list.selected.size(), 1u);
        // These 40 frames last 0.667 s, longer than the half-second spring, so an action left
        // running on a released cell would be stepped here.
        frames(40);
        // Touching the same spot again shows that the removed view no longer receives touches.
        input().handleTouchBegan(0, at);
        input().handleTouchEnded(0, at);
        EXPECT_EQ(list.selected.size(), 1u);
        // The lambda refers to releaseAtOnce, which ends with this pass, so it is cleared first.
        // The next pass uses screen and view again and therefore needs the rebuild.
        list.onSelect = nullptr;
        rebuild();
    }
}

}  // namespace
