/*
 * Checks how a collection view moves: paging after a drag or an animated scroll, scaling by
 * distance from the centre, touches on registered sprites, and animated delete and insert. Tests
 * change the delegate's data or send touches, step the frames, then read marker, cells and
 * recorded calls, so the frame counts are part of what is checked. Paging tests swap in a delegate
 * that also logs the stops. Before a delete or an insert of a cell the data has to change, as the
 * view works from the new numbers.
 */
#include <algorithm>
#include <cmath>
#include <ostream>
#include <functional>
#include <string>
#include <vector>

#include "CollectionFixture.h"

namespace {

using engine::Vec2;

// A case's name as a test name: its blanks and commas as underscores.
template <class Case>
std::string testName(const ::testing::TestParamInfo<Case>& info) {
    // googletest takes only letters, digits and underscores here, and no name twice: "alone
    // declined, then with its cell" becomes alone_declined__then_with_its_cell. Other punctuation
    // in a case's name would pass through unchanged and be refused.
    std::string name = info.param.name;
    for (char& ch : name)
        if (ch == ' ' || ch == ',') ch = '_';
    return name;
}

// Records the paging announcements besides what the list delegate records.
struct PagingList : ListDelegate {
    std::vector<std::string> log;
    void willPageStop(ZQCollectionView*, ZQCollectionViewCell*, int item) override {
        log.push_back("will " + std::to_string(item));
    }
    void didPageStop(ZQCollectionView*, ZQCollectionViewCell*, int item) override {
        log.push_back("did " + std::to_string(item));
    }
};

class PagingTest : public CollectionTest {
protected:
    void SetUp() override {
        CollectionTest::SetUp();
        // From here on the view asks pages, so changes to the inherited list have no effect in
        // these tests.
        view->setCollectionViewDelegate(&pages);
    }

    // Eight pages, each as long as a third of the view, with gaps that let the end ones centre:
    // page i is centred with the marker at -100 i (horizontal) or 400 + 100 i (vertical).
    void pagedRow(bool vertical) {
        // Horizontally the gap puts page 0 at 100 to 200, its centre at 150, half of the view's
        // 300. Vertically its centre is at 150 + 50 = 200, half of 400. Eight pages and both gaps
        // are 1100 high, so page 7 is centred with the marker at 1100, the very end.
        pages.items = {8};
        pages.cell = vertical ? engine::Size{300, 100} : engine::Size{100, 400};
        pages.before = {vertical ? 150.0f : 100.0f};
        pages.after = pages.before;
        view->setDirection(vertical ? ZQSCROLLVIEW::DIRECTION_VERTICAL : ZQSCROLLVIEW::DIRECTION_HORIZONTAL);
        view->setPaging(true);
        view->reloadData();
        frames(3);
    }
    float along() const {
        return view->isDirectionVertical() ? view->getMarkerPosition().y : view->getMarkerPosition().x;
    }
    float pageMarker(int page) const { return view->isDirectionVertical() ? 400.0f + 100 * page : -100.0f * page; }

    // A finger from the view's centre, `moves` steps to `by`, `gap` frames apart, then lifted.
    void drag(Vec2 by, int moves, int gap) {
        const Vec2 start{270, 480};
        input().handleTouchBegan(0, start);
        for (int k = 1; k <= moves; ++k) {
            // The frames between moves set the speed: 60 points in 30 moves is 2 points a frame,
            // 30 points in 2 moves is 15. No frame passes between the last move and the lift, so
            // the finger never comes to rest.
            frames(gap);
            input().handleTouchMoved(0, start + by * (static_cast<float>(k) / moves));
        }
        input().handleTouchEnded(0, start + by);
    }

    PagingList pages;
};

// ---- paging -----------------------------------------------------------------------------------

TEST_F(PagingTest, AnimatedScrollGlidesAndAnnouncesOnce) {
    pagedRow(false);
    EXPECT_EQ(pages.log, (std::vector<std::string>{"will 0", "did 0"})) << "a page already centred stops at once";
    pages.log.clear();

    std::vector<float> announcedAt;
    view->scrollToCellAt(0, 1, 0, true, [&] {
        // Position and word are noted inside the call-back, so the log proves its place between
        // will and did.
        announcedAt.push_back(along());
        pages.log.push_back("callback");
    });
    EXPECT_FLOAT_EQ(along(), 0) << "an animated scroll only starts the glide";
    frames(1);
    // r = 100 - 100 / 7.5, and the marker moves r / 7.5.
    EXPECT_NEAR(along(), -(100 - 100 / 7.5f) / 7.5f, 1e-3);
    frames(120);
    EXPECT_NEAR(along(), -100, 0.2f);
    EXPECT_EQ(pages.log, (std::vector<std::string>{"will 1", "callback", "did 1"}));
    // Announced once less than 0.05 of the screen width (27) would be left after the frame.
    ASSERT_EQ(announcedAt.size(), 1u);
    // The call-back sees the marker before that frame's step, which leaves 1 - 1 / 7.5 of the way,
    // so a little over 31 points may still be left when it runs.
    EXPECT_LT(std::fabs(-100 - announcedAt[0]) * (1 - 1 / 7.5f), 27.0f);
    EXPECT_TRUE(view->getPontainerPaged());
    EXPECT_EQ(view->getCurrentPage(), cellAt(0, 1));
    EXPECT_EQ(view->getNextPage(), nullptr);
}

// A tap restarts paging; the delete it asks for moves the next cell into the centre, and paging
// waits for that instead of gliding to a neighbour meanwhile.
TEST_F(PagingTest, PagingWaitsForADeleteToMoveTheCells) {
    pagedRow(false);
    view->scrollToCellAt(0, 1, 0, true, nullptr);
    frames(120);
    ZQCollectionViewCell* follower = cellAt(0, 2);
    // The data shrinks before the delete is asked for. Cell 2 then becomes cell 1 and slides into
    // the centre with the marker still at -100, which is why the marker must not move.
    pages.onSelect = [&](ZQCollectionView* v, ZQCollectionViewCell* c) {
        pages.items = {7};
        v->deleteCellAtIndex(0, c->getItemIndex(), true, nullptr);
    };
    input().handleTouchBegan(0, {270, 480});
    input().handleTouchEnded(0, {270, 480});
    ASSERT_EQ(pages.selected, (std::vector<Index>{{0, 1}}));
    frames(60);
    EXPECT_NEAR(along(), -100, 0.2f);
    EXPECT_EQ(view->getCurrentPage(), follower);
    EXPECT_EQ(follower->getItemIndex(), 1);
}

struct SwipeCase {
    const char* name;
    bool vertical;
    int fromPage;
    Vec2 by;
    int moves, gap;  // steps of the finger and frames between them
    int page;        // where paging settles
};

void PrintTo(const SwipeCase& c, std::ostream* os) { *os << c.name; }

class PagingSwipeTest : public PagingTest, public ::testing::WithParamInterface<SwipeCase> {};

// The slow rows settle by distance: 60 of a 100-point page is past the half and goes on, 40 falls
// back. The fast rows move only 30, too little by distance, and still turn one page, except
// outwards from pages 0 and 7, where there is none to turn to.
TEST_P(PagingSwipeTest, SettlesOnPage) {
    const SwipeCase& c = GetParam();
    pagedRow(c.vertical);
    view->scrollToCellAt(0, c.fromPage, 0, true, nullptr);
    frames(120);
    ASSERT_NEAR(along(), pageMarker(c.fromPage), 0.2f);

    drag(c.by, c.moves, c.gap);
    frames(120);
    EXPECT_NEAR(along(), pageMarker(c.page), 0.2f);
    ASSERT_NE(view->getCurrentPage(), nullptr);
    EXPECT_EQ(view->getCurrentPage()->getItemIndex(), c.page);
    EXPECT_TRUE(view->getPontainerPaged());
    EXPECT_FLOAT_EQ(view->getSwipeTime(), 0);
}

// A swipe is 0.35 of the 540 x 960 screen's diagonal (385 points) per second or more.
INSTANTIATE_TEST_SUITE_P(
    Pages, PagingSwipeTest,
    ::testing::Values(SwipeCase{"slow drag to the nearer page", false, 0, {-60, 0}, 30, 1, 1},
                      SwipeCase{"slow drag short of half a page", false, 3, {40, 0}, 30, 1, 3},
                      SwipeCase{"fast short swipe to the next page", false, 0, {-30, 0}, 2, 1, 1},
                      SwipeCase{"fast swipe back from page 2", false, 2, {30, 0}, 2, 1, 1},
                      SwipeCase{"fast swipe before the first page", false, 0, {30, 0}, 2, 1, 0},
                      SwipeCase{"fast swipe past the last page", false, 7, {-30, 0}, 2, 1, 7},
                      SwipeCase{"vertical fast swipe up to the next page", true, 0, {0, 30}, 2, 1, 1},
                      SwipeCase{"vertical fast swipe down from page 2", true, 2, {0, -30}, 2, 1, 1}),
    testName<SwipeCase>);

// ---- perspective ------------------------------------------------------------------------------

struct Perspective : ZQPerspectiveDelegate {
    std::vector<std::pair<int, float>> told;  // item, scale
    float getMinCellScale(ZQCollectionView*, int, int) override { return 0.5f; }
    float getMaxCellScale(ZQCollectionView*, int, int) override { return 1.0f; }
    // A fifth of the 300-point view is 60, so 30 on each side of the centre at 150.
    float getCenterZone(ZQCollectionView*, int, int) override { return 0.2f; }
    void didScaleCell(ZQCollectionView*, ZQCollectionViewCell* cell, float scale) override {
        told.emplace_back(cell->getItemIndex(), scale);
    }
};

TEST_F(PagingTest, PerspectiveScalesCellsByTheirDistanceFromTheCentre) {
    pagedRow(false);
    // Paging would pull the marker away from -140 to the nearest page.
    view->setPaging(false);
    view->setPerspectiveEnabled(true);
    // A local, so the view has to let go of it before the test body ends, as it does below.
    Perspective perspective;
    view->setPerspectiveDelegate(&perspective);
    // Marker at -140: cells 0 to 3 centred at 10, 110, 210 and 310 in the 300-point view, whose
    // full-size zone runs from 120 to 180.
    view->scrollToCellAt(0, 0, 40, false, nullptr);
    frames(3);
    // The scale rises evenly from 0.5 at the view's edge to 1 at the zone, 120 points in: 10 gives
    // 0.542 and 110 gives 0.958. Cell 2 counts from the far edge, 300 - 210 = 90, so 0.875. Cell
    // 3's centre is past the edge and gets the minimum, though its left part, from 260, still
    // shows.
    const float expected[] = {0.5f + 10 * 0.5f / 120, 0.5f + 110 * 0.5f / 120, 0.5f + 90 * 0.5f / 120, 0.5f};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(cellAt(0, i)->getScale(), expected[i], 1e-4) << i;
    EXPECT_FALSE(cellAt(0, 4)->isVisible());
    EXPECT_FLOAT_EQ(cellAt(0, 4)->getScale(), 1.0f) << "hidden cells are left alone";

    perspective.told.clear();
    // The offset counts from the cell's near edge, not its centre: cell 1 starts at 200, so the
    // marker goes to -(200 - 100) = -100. In the scroll before, cell 0 starts at 100 and 40 more
    // gives -140.
    view->scrollToCellAt(0, 1, -100, false, nullptr);  // cell 1 at the centre
    frames(1);
    EXPECT_FLOAT_EQ(cellAt(0, 1)->getScale(), 1.0f);
    EXPECT_NE(std::find(perspective.told.begin(), perspective.told.end(), std::pair<int, float>{1, 1.0f}),
              perspective.told.end());

    // Without a delegate nothing is scaled.
    view->setPerspectiveDelegate(nullptr);
    view->scrollToCellAt(0, 0, 40, false, nullptr);
    frames(1);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(cellAt(0, i)->getScale(), 1.0f) << i;
}

// ---- inteligent sprites -----------------------------------------------------------------------

struct SpriteLog : ZQInteligentSpritesDelegate {
    bool agree = true, agreeAlone = true;
    std::string log;
    std::string who(ZQCollectionViewCell* cell) const { return cell ? std::to_string(cell->getItemIndex()) : "none"; }
    bool canSelectInteligentSprite(ZQCollectionView*, engine::Sprite*, ZQCollectionViewCell* cell) override {
        log += "can(" + who(cell) + ") ";
        return cell ? agree : agreeAlone;
    }
    void didTouchInteligentSprite(ZQCollectionView*, engine::Sprite*, ZQCollectionViewCell* cell) override {
        log += "touch(" + who(cell) + ") ";
    }
    void didUntouchInteligentSprite(ZQCollectionView*, engine::Sprite*, ZQCollectionViewCell* cell) override {
        log += "untouch(" + who(cell) + ") ";
    }
    void didSelectInteligentSprite(ZQCollectionView*, engine::Sprite*, ZQCollectionViewCell* cell) override {
        log += "select(" + who(cell) + ") ";
    }
};

struct SpriteCase {
    const char* name;
    std::function<void(ZQCollectionView&, SpriteLog&, engine::Sprite&)> setup;
    Vec2 moveBy;  // from the sprite's centre before the release there; none when 0
    bool cancel;
    std::string log;
};

void PrintTo(const SpriteCase& c, std::ostream* os) { *os << c.name; }

class InteligentSpriteTest : public CollectionTest, public ::testing::WithParamInterface<SpriteCase> {};

TEST_P(InteligentSpriteTest, TracksAndTaps) {
    const SpriteCase& c = GetParam();
    list.items = {9};
    view->reloadData();
    frames(2);
    engine::Sprite* badge = engine::Sprite::create();
    badge->setTextureRect({0, 0, 20, 20});
    badge->setPosition(50, 25);  // the middle of cell 4
    // The badge is made a child of the cell by hand, as registering it with the view only puts it
    // on a list. The case's setup comes last, so that it can hide or remove a badge already
    // registered.
    cellAt(0, 4)->addChild(badge);
    SpriteLog sprites;
    view->setInteligentSpritesDelegate(&sprites);
    view->addInteligentSprite(badge);
    c.setup(*view, sprites, *badge);

    const Vec2 at = onScreen(0, 4);
    input().handleTouchBegan(0, at);
    // The badge reaches 10 points from its centre: a slide of 5 stays on it and repeats the touch
    // call, while a slide of 12 leaves it and ends without a select, although 12 is still under
    // 13.5.
    if (c.moveBy != Vec2{}) input().handleTouchMoved(0, at + c.moveBy);
    if (c.cancel) input().handleTouchCancelled(0, at + c.moveBy);
    else input().handleTouchEnded(0, at + c.moveBy);
    EXPECT_EQ(sprites.log, c.log);
    EXPECT_EQ(view->getInteligentTargetSprite(), nullptr);
    EXPECT_EQ(view->getInteligentTargetCell(), nullptr);
}

const auto asIs = [](ZQCollectionView&, SpriteLog&, engine::Sprite&) {};

INSTANTIATE_TEST_SUITE_P(
    Touches, InteligentSpriteTest,
    ::testing::Values(
        SpriteCase{"tap inside its cell", asIs, {}, false, "can(4) touch(4) untouch(4) select(4) "},
        SpriteCase{"small slide still taps", asIs, {5, 0}, false, "can(4) touch(4) touch(4) untouch(4) select(4) "},
        // 0.025 of the 540-point screen is 13.5; the sprite is 20 wide.
        SpriteCase{"slide off the sprite", asIs, {12, 0}, false, "can(4) touch(4) untouch(4) "},
        SpriteCase{"cancelled", asIs, {}, true, "can(4) touch(4) untouch(4) "},
        SpriteCase{"declined", [](ZQCollectionView&, SpriteLog& s, engine::Sprite&) { s.agree = false; }, {}, false,
                   "can(4) "},
        SpriteCase{"hidden", [](ZQCollectionView&, SpriteLog&, engine::Sprite& b) { b.setVisible(false); }, {}, false, ""},
        SpriteCase{"alone when cells are not needed",
                   [](ZQCollectionView& v, SpriteLog&, engine::Sprite&) { v.setInteligentSpriteOnlyInCells(false); }, {},
                   false, "can(none) touch(none) untouch(none) select(none) "},
        SpriteCase{"alone declined, then with its cell",
                   [](ZQCollectionView& v, SpriteLog& s, engine::Sprite&) {
                       // Now the view asks first without a cell; when that is declined it asks
                       // again with the cell the badge is in.
                       v.setInteligentSpriteOnlyInCells(false);
                       s.agreeAlone = false;
                   },
                   {}, false, "can(none) can(4) touch(4) untouch(4) select(4) "},
        SpriteCase{"removed from the list", [](ZQCollectionView& v, SpriteLog&, engine::Sprite& b) { v.removeInteligentSprite(&b); },
                   {}, false, ""}),
    testName<SpriteCase>);

TEST_F(CollectionTest, InteligentSpriteListHoldsEachOnceUntilAFullReload) {
    list.items = {3};
    view->reloadData();
    engine::Sprite* a = engine::Sprite::create();
    engine::Sprite* b = engine::Sprite::create();
    view->addInteligentSprite(a);
    view->addInteligentSprite(b);
    view->addInteligentSprite(a);
    EXPECT_EQ(view->getInteligentSprites(), (std::vector<engine::Sprite*>{a, b}));
    EXPECT_EQ(a->getParent(), nullptr);
    view->reloadData(true, nullptr);
    EXPECT_EQ(view->getInteligentSprites().size(), 2u) << "a keeping reload keeps them";
    view->reloadData();
    EXPECT_TRUE(view->getInteligentSprites().empty());
}

// ---- animated delete and insert ---------------------------------------------------------------

// The place a reload gives item i of a one-section grid of 100 x 50 cells, three per row.
Vec2 gridPlace(int i, float containerHeight) {
    // Row 0 is at the top, so y falls from row to row: with a height of 400, cell 4 is in column 1
    // of row 1, at (150, 325). The division i / 3 must stay one of whole numbers, or cells of one
    // row would differ in height.
    return {50.0f + 100 * (i % 3), containerHeight - 25 - 50.0f * (i / 3)};
}

TEST_F(CollectionTest, DeleteMovesTheFollowersUpAndGivesTouchesBack) {
    list.items = {7};
    view->reloadData();
    // Holds the deleted cell, so that its parent can still be asked for once the view has dropped
    // it.
    const engine::RefPtr<ZQCollectionViewCell> gone(cellAt(0, 1));
    ZQCollectionViewCell* last = cellAt(0, 6);
    list.items = {6};
    int calls = 0;
    view->deleteCellAtIndex(0, 1, true, [&] { ++calls; });
    EXPECT_EQ(list.deleted, 1);
    EXPECT_FALSE(view->getTouchEnabled());
    EXPECT_EQ(view->getCells().size(), 6u);
    // The indices change at once, while the cells have yet to move: old cell 6 is number 5 before
    // a frame has run.
    EXPECT_EQ(last->getItemIndex(), 5);
    EXPECT_EQ(cellAt(0, 0)->getItemIndex(), 0);

    frames(20);  // the shrink is over, the moves are not
    EXPECT_EQ(gone->getParent(), nullptr);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(view->getTouchEnabled());
    frames(25);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(view->getTouchEnabled());
    for (int i = 0; i < 6; ++i) EXPECT_EQ(cellAt(0, i)->getPosition(), gridPlace(i, 400)) << i;
}

// No cell follows the last one, so the call-back comes right after the 0.25 s shrink: not yet
// after 10 frames, but by 16.
TEST_F(CollectionTest, DeletingTheLastCellOnlyShrinksIt) {
    list.items = {3};
    view->reloadData();
    const Vec2 kept = cellAt(0, 1)->getPosition();
    list.items = {2};
    int calls = 0;
    view->deleteCellAtIndex(0, 2, true, [&] { ++calls; });
    frames(10);
    EXPECT_EQ(calls, 0);
    frames(6);  // past 0.25 s
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(view->getTouchEnabled());
    EXPECT_EQ(cellAt(0, 1)->getPosition(), kept);
    EXPECT_EQ(containerHeight(), 400);
}

TEST_F(CollectionTest, DeleteUnderAScrolledListSettlesTheShorterContainer) {
    list.items = {58};  // 20 rows: 1000 high
    view->reloadData();
    view->scrollToCellAt(0, 57, 0, false, nullptr);
    ASSERT_FLOAT_EQ(view->getMarkerPosition().y, 1000);
    list.items = {57};  // 19 rows
    EXPECT_FLOAT_EQ(view->getContainerSizeByData(), 950);
    int calls = 0;
    view->deleteCellAtIndex(0, 0, true, [&] { ++calls; });
    // 58 cells fill 20 rows and 57 fill 19, so the bottom row goes. Old cell 57 is now cell 56 and
    // still at its old place on the screen, 25 above the view's bottom at 280. The content update
    // stays off until the container has settled too.
    EXPECT_FLOAT_EQ(containerHeight(), 950);
    EXPECT_TRUE(view->getDisableContentUpdate());
    EXPECT_FLOAT_EQ(onScreen(0, 56).y, 280 + 25) << "the container shrank under the cells without moving them";

    frames(45);  // the cells are in place; the container settles
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(view->getTouchEnabled());
    EXPECT_FLOAT_EQ(view->getMarkerPosition().y, 950);
    frames(45);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(view->getTouchEnabled());
    EXPECT_FALSE(view->getDisableContentUpdate());
    EXPECT_FLOAT_EQ(view->getContainer()->getPositionY(), 950);
    EXPECT_NEAR(onScreen(0, 56).y, 280 + 25, 1e-3) << "the new last row sits on the view's bottom edge";
}

TEST_F(CollectionTest, DeleteWithoutSuchCellOrAnimation) {
    list.items = {3};
    view->reloadData();
    int calls = 0;
    // A cell or section that does not exist gives neither a call-back nor a reload, so the count
    // stays at the 1 of the first reload. A real delete without animation reloads and calls back
    // before it returns.
    view->deleteCellAtIndex(0, 3, true, [&] { ++calls; });
    view->deleteCellAtIndex(1, 0, false, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(list.reloads, 1);
    list.items = {2};
    view->deleteCellAtIndex(0, 0, false, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(list.reloads, 2);
    EXPECT_EQ(view->getCells().size(), 2u);
    EXPECT_TRUE(view->getTouchEnabled());
}

// Someone else removes a cell while its delete animation runs, or closes the screen: touches come
// back, nobody is told, and nothing is used after it is gone (run under the address sanitizer).
TEST_F(CollectionTest, DeleteCutShortStillGivesTouchesBack) {
    list.items = {5};
    view->reloadData();
    list.items = {4};
    int calls = 0;
    view->deleteCellAtIndex(0, 2, true, [&] { ++calls; });
    // Cell 3 by the new numbering is the old cell 4, a follower, taken away in the middle of the
    // delete.
    cellAt(0, 3)->removeFromParentAndCleanup(true);
    frames(60);
    EXPECT_TRUE(view->getTouchEnabled());
    EXPECT_EQ(calls, 0);

    rebuild();
    list.items = {5};
    view->reloadData();
    list.items = {4};
    view->deleteCellAtIndex(0, 0, true, [&] { ++calls; });
    screen->removeFromParentAndCleanup(true);
    // Empties the pool, so that objects it alone still held are gone before the next frames run.
    // From here on screen and view may dangle; only the local count is read.
    engine::AutoreleasePool::instance().drain();
    frames(60);
    EXPECT_EQ(calls, 0);
}

TEST_F(CollectionTest, InsertReloadsThenTheNewCellSpringsIn) {
    list.items = {3};
    view->reloadData();
    list.items = {4};
    int calls = 0;
    // Unlike an animated delete, an insert reloads at once and leaves touches on; only the growth
    // of the new cell from 0 takes time.
    view->addNewCellAtIndex(0, 1, true, [&] { ++calls; });
    EXPECT_EQ(list.reloads, 2);
    EXPECT_EQ(view->getCells().size(), 4u);
    EXPECT_FLOAT_EQ(cellAt(0, 1)->getScale(), 0);
    EXPECT_TRUE(view->getTouchEnabled());
    frames(30);
    EXPECT_EQ(calls, 0);
    frames(5);  // past 0.55 s
    EXPECT_FLOAT_EQ(cellAt(0, 1)->getScale(), 1);
    EXPECT_EQ(calls, 1);

    // Here a missing cell still gets the call-back, where a delete gives none.
    view->addNewCellAtIndex(0, 9, true, [&] { ++calls; });  // no such cell: at once
    view->addNewCellAtIndex(0, 0, false, [&] { ++calls; });
    EXPECT_EQ(calls, 3);
    EXPECT_FLOAT_EQ(cellAt(0, 0)->getScale(), 1);
}

TEST_F(CollectionTest, ContainerSizeByDataCountsHeadersLikeTheLayout) {
    list.items = {7, 2};
    // Three 80-point cells take 240 of the 300, and a fourth would not fit. Section 0 is 10 + 30 +
    // 150 + 20 = 210 high and section 1 is 5 + 50 = 55; 265 is under 400, so the view's height is
    // the answer.
    list.cell = {80, 50};  // three per row
    list.before = {10, 5};
    list.after = {20, 0};
    list.headerHeight = {30, 0};
    view->reloadData();
    EXPECT_FLOAT_EQ(view->getContainerSizeByData(), kViewH) << "never below the view's height";
    // No reload follows, so the 415 must come from the delegate's data and not from the cells laid
    // out.
    list.items = {7, 12};
    EXPECT_FLOAT_EQ(view->getContainerSizeByData(), 10 + 30 + 3 * 50 + 20 + 5 + 4 * 50);

    view->setCollectionViewDelegate(nullptr);
    testing::internal::CaptureStderr();
    EXPECT_FLOAT_EQ(view->getContainerSizeByData(), kViewH);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Could not load collectionview"), std::string::npos);
}

}  // namespace
