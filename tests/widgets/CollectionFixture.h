/*
 * Lets a test describe a list with plain vectors and see what a real collection view makes of it.
 * The test changes the vectors, then asks the view for a reload, a delete or an insert; the view
 * reads counts and sizes back through the delegate and gets its cells from getCellItem. What the
 * view reports is added to the delegate's records, which rebuild does not clear.
 */
#pragma once
// A collection view of 300 x 400 centred on the 540 x 960 screen (world 120..420 x 280..680), fed
// by a delegate whose sections, sizes, gaps and headers a test sets, and which records what the
// view tells it.
#include <functional>
#include <utility>
#include <vector>

#include "WidgetFixture.h"
#include "widgets/ZQCollectionView.h"

class TestCell : public ZQCollectionViewCell {
public:
    static TestCell* create() { return engine::createAutoreleased<TestCell>(); }
};

using Index = std::pair<int, int>;  // section, item

struct ListDelegate : ZQCollectionViewDelegate {
    std::vector<int> items{3};
    engine::Size cell{100, 50};
    std::vector<float> before{0}, after{0};
    std::vector<float> headerHeight;  // per section; none when missing or 0
    float pressedScale = 0.95f;
    std::function<void(ZQCollectionView*, ZQCollectionViewCell*)> onSelect;

    int made = 0, asked = 0, deleted = 0, headersAsked = 0, reloads = 0;
    std::vector<Index> selected, shown, hidden;
    std::vector<size_t> passes;  // for each pass reported, the cells shown and hidden by then

    int getNumberOfSections(ZQCollectionView*) override { return static_cast<int>(items.size()); }
    int getNumberOfItems(ZQCollectionView*, int s) override { return items[static_cast<size_t>(s)]; }
    engine::Size getCellSize(ZQCollectionView*) override { return cell; }
    ZQCollectionViewCell* getCellItem(ZQCollectionView* view, int s, int i) override {
        ++asked;
        // Reuse comes first: a cell is made and added only when the view has none to give back, so
        // asked minus made is the number of cells reused.
        ZQCollectionViewCell* c = view->dequeCellItem(s, i);
        if (!c) {
            c = TestCell::create();
            view->addCell(c);
            ++made;
        }
        return c;
    }
    void willDeleteCell(ZQCollectionView*, ZQCollectionViewCell*) override { ++deleted; }
    float getSeperatorBefore(ZQCollectionView*, int s) override { return at(before, s); }
    float getSeperatorAfter(ZQCollectionView*, int s) override { return at(after, s); }
    void didBecomeVisible(ZQCollectionView*, int s, int i) override { shown.emplace_back(s, i); }
    void didBecomeUnVisible(ZQCollectionView*, int s, int i) override { hidden.emplace_back(s, i); }
    // A running total, not the pass's own: 6 cells shown, then a pass that shows 2 and hides 2,
    // gives 6 and 10.
    void didChangeVisibility(ZQCollectionView*) override { passes.push_back(shown.size() + hidden.size()); }
    void didSelectCell(ZQCollectionView* view, ZQCollectionViewCell* c) override {
        // Noted before onSelect runs, since a test may delete the cell there and the indices then
        // move.
        selected.emplace_back(c->getSectionIndex(), c->getItemIndex());
        if (onSelect) onSelect(view, c);
    }
    engine::Sprite* getSectionBefore(ZQCollectionView*, int s) override {
        ++headersAsked;
        const float h = at(headerHeight, s);
        if (h <= 0) return nullptr;
        engine::Sprite* header = engine::Sprite::create();
        header->setTextureRect({0, 0, 200, h});
        return header;
    }
    void doAfterRealoadData() override { ++reloads; }
    float getSelectedCellScale(ZQCollectionView*, ZQCollectionViewCell*) override { return pressedScale; }

    // A section beyond the vector has 0, and so has a negative index, which becomes a huge size_t.
    static float at(const std::vector<float>& v, int s) {
        return static_cast<size_t>(s) < v.size() ? v[static_cast<size_t>(s)] : 0.0f;
    }
};

class CollectionTest : public WidgetTest {
protected:
    static constexpr float kViewW = 300, kViewH = 400;

    void SetUp() override {
        WidgetTest::SetUp();
        rebuild();
    }

    // A new screen holding a new view; the old one stays where it is.
    void rebuild() {
        // Nothing is reloaded here, so a test fills the list first and reloads itself. Old and new
        // view share that list; screen and view now point at the new pair only.
        screen = engine::Node::create();
        scene->addChild(screen, 1);
        view = ZQCollectionView::createWithSize({kViewW, kViewH});
        view->setPosition(270, 480);
        view->setCollectionViewDelegate(&list);
        screen->addChild(view, 2);
    }

    ZQCollectionViewCell* cellAt(int s, int i) const { return view->getCellAt(s, i); }
    // The cell's centre on the screen.
    engine::Vec2 onScreen(int s, int i) const {
        // The cell must exist. Its position is its centre in its parent's space, so the parent
        // converts it.
        ZQCollectionViewCell* c = cellAt(s, i);
        return c->getParent()->convertToWorldSpace(c->getPosition());
    }
    float containerHeight() const { return view->getContainer()->getContentSize().height; }

    ListDelegate list;
    engine::Node* screen = nullptr;
    ZQCollectionView* view = nullptr;
};
