#pragma once
// The data source and delegate of a collection view: sections, items, the one cell size, gaps
// around each section, the cells themselves, an optional header per section, and what happens to
// the cells (shown, hidden, tapped, about to be deleted). A screen implements the operations
// without a default and may override the others. Every operation but doAfterRealoadData gets the
// asking view first.
#include "engine/core/Types.h"

namespace engine {
class Sprite;
}

class ZQCollectionView;
class ZQCollectionViewCell;

class ZQCollectionViewDelegate {
public:
    virtual int getNumberOfSections(ZQCollectionView* view) = 0;
    virtual int getNumberOfItems(ZQCollectionView* view, int section) = 0;
    // The size of every cell: the grid's pitch and each cell's content size.
    virtual engine::Size getCellSize(ZQCollectionView* view) = 0;
    virtual engine::Size getCellSize(ZQCollectionView* view, int section, int item) { return getCellSize(view); }
    // The cell of that index, taken from dequeCellItem or made and handed to addCell.
    virtual ZQCollectionViewCell* getCellItem(ZQCollectionView* view, int section, int item) = 0;
    // Before the cell leaves the view.
    virtual void willDeleteCell(ZQCollectionView* view, ZQCollectionViewCell* cell) {}
    virtual float getSeperatorBefore(ZQCollectionView* view, int section) = 0;
    virtual float getSeperatorAfter(ZQCollectionView* view, int section) = 0;
    virtual void didBecomeVisible(ZQCollectionView* view, int section, int item) {}
    virtual void didBecomeUnVisible(ZQCollectionView* view, int section, int item) {}
    // Once after a pass that showed or hid cells, after each of their calls above: for what looks
    // at the cells together.
    virtual void didChangeVisibility(ZQCollectionView* view) {}
    // A finger went down on the cell: a tap on it may follow.
    virtual void didPressCell(ZQCollectionView* view, ZQCollectionViewCell* cell) {}
    // A tap on the cell. The delegate may close the screen that holds the view from here.
    virtual void didSelectCell(ZQCollectionView* view, ZQCollectionViewCell* cell) = 0;
    virtual void didPageStop(ZQCollectionView* view, ZQCollectionViewCell* cell, int item) {}
    virtual void willPageStop(ZQCollectionView* view, ZQCollectionViewCell* cell, int item) {}
    // A header shown above the section's cells (a new sprite the view then owns), or none.
    virtual engine::Sprite* getSectionBefore(ZQCollectionView* view, int section) { return nullptr; }
    virtual void doAfterRealoadData() {}
    // The scale of a pressed cell, and of a cell after the press.
    virtual float getSelectedCellScale(ZQCollectionView* view, ZQCollectionViewCell* cell) { return 0.95f; }
    virtual float getUnselectedCellScale(ZQCollectionView* view, ZQCollectionViewCell* cell) { return 1.0f; }

protected:
    ~ZQCollectionViewDelegate() = default;
};
