/*
 * Checks one collection cell on its own: its defaults, its place in a section, its label and
 * background, and its three animations. GoogleTest builds the fixture anew for each test, so each
 * starts from a fresh 120 x 60 cell. The cell is added to the scene so that its animations advance
 * as frames() runs the game.
 */
#include <vector>

#include "CollectionFixture.h"
#include "engine/render/Label.h"

namespace {

class CellTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        cell = TestCell::create();
        cell->setTextureRect({0, 0, 120, 60});
        scene->addChild(cell);
    }
    TestCell* cell = nullptr;
};

TEST_F(CellTest, FreshCellHasNoPlaceAndNoChildren) {
    EXPECT_EQ(cell->getItemIndex(), -1);
    EXPECT_EQ(cell->getSectionIndex(), -1);
    EXPECT_EQ(cell->getRowIndex(), -1);
    EXPECT_EQ(cell->getItemsInSection(), 0);
    EXPECT_EQ(cell->getRowsInSection(), 0);
    // The getters differ by constness: through a const reference they just report, while the
    // non-const ones create the part on first use. Asking through cell here would add children and
    // break the count below.
    const ZQCollectionViewCell& plain = *cell;
    EXPECT_EQ(plain.getTitleLabel(), nullptr);
    EXPECT_EQ(plain.getSelectBackground(), nullptr);
    EXPECT_FALSE(cell->getForceDisableScaleOnTouch());
    cell->updateContent();
    EXPECT_EQ(cell->getChildrenCount(), 0u) << "updateContent creates nothing";
    EXPECT_EQ(cell->getOpacity(), 0);
}

TEST_F(CellTest, FirstAndLastInSection) {
    struct Case {
        int item, items;
        bool first, last;
    };
    // A cell without a place, -1 of 0, counts as last because -1 equals 0 - 1, but not as first.
    for (const Case& c : {Case{-1, 0, false, true}, Case{0, 1, true, true}, Case{0, 3, true, false},
                          Case{1, 3, false, false}, Case{2, 3, false, true}}) {
        cell->setItemIndex(c.item);
        cell->setItemsInSection(c.items);
        EXPECT_EQ(cell->isFirstInSection(), c.first) << c.item << " of " << c.items;
        EXPECT_EQ(cell->isLastInSection(), c.last) << c.item << " of " << c.items;
    }
}

TEST_F(CellTest, TitleAndSelectBackgroundAreMadeOnceAndCentredByUpdateContent) {
    engine::Label* title = cell->getTitleLabel();
    EXPECT_EQ(cell->getTitleLabel(), title);
    EXPECT_EQ(title->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
    engine::Sprite* background = cell->getSelectBackground();
    EXPECT_EQ(cell->getSelectBackground(), background);
    EXPECT_EQ(cell->getChildrenCount(), 2u);
    EXPECT_EQ(background->getOpacity(), 0);
    EXPECT_EQ(background->getContentSize(), (engine::Size{120, 60}));

    // Resizing after both parts exist shows that updateContent lays them out again: half of 200 x
    // 80 is (100, 40).
    cell->setTextureRect({0, 0, 200, 80});
    cell->updateContent();
    EXPECT_EQ(title->getPosition(), (engine::Vec2{100, 40}));
    EXPECT_EQ(background->getPosition(), (engine::Vec2{100, 40}));
    EXPECT_EQ(background->getContentSize(), (engine::Size{200, 80}));
}

TEST_F(CellTest, AnimationsEndWhereTheySayAndCallBackOnce) {
    int calls = 0;
    cell->animationAppearCell([&] { ++calls; });
    EXPECT_FLOAT_EQ(cell->getScale(), 0);
    frames(30);  // 0.5 s
    EXPECT_EQ(calls, 0);
    frames(4);
    EXPECT_FLOAT_EQ(cell->getScale(), 1);
    EXPECT_EQ(calls, 1);
    // Another half second proves that the callback is not repeated.
    frames(30);
    EXPECT_EQ(calls, 1);

    cell->animateMoveCell({300, 200}, [&] { ++calls; });
    frames(43);  // 0.717 s
    EXPECT_EQ(cell->getPosition(), (engine::Vec2{300, 200}));
    EXPECT_EQ(calls, 2);

    cell->animateDeleteCell([&] { ++calls; });
    frames(16);
    EXPECT_FLOAT_EQ(cell->getScale(), 0);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(cell->getParent(), scene) << "removing the cell is the caller's job";
}

TEST_F(CellTest, EmptyCallbacksAreAccepted) {
    cell->animationAppearCell(nullptr);
    cell->animateMoveCell({10, 10}, {});
    cell->animateDeleteCell(nullptr);
    // One second outlasts all three animations; the longest ends within 43 frames above.
    frames(60);
    EXPECT_EQ(cell->getNumberOfRunningActions(), 0u);
}

}  // namespace
