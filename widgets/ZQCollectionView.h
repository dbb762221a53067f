#pragma once
// The list widget: a scroll view whose container holds cells that a delegate supplies. Cells are
// laid out in sections, as a grid of rows (vertical) or columns (horizontal), with a gap before
// and after each section and an optional header above a section that has items. The view tells
// the delegate when a cell scrolls into or out of sight, shrinks a pressed cell, reports a tap,
// and can jump to a cell.
//
// A tap is a touch the view claimed that began on a cell and whose every move stayed on that cell
// and within 0.025 of the screen width of where it began; a cancelled touch only restores the
// cell's look. The view holds counted references to its cells and headers and stays alive until
// a delegate call returns, so a delegate may close the screen that holds the view from inside a
// tap. Every full reload removes all cells and asks the delegate for each one again.
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "widgets/ZQCollectionViewCell.h"
#include "widgets/ZQCollectionViewDelegate.h"
#include "widgets/ZQScrollView.h"

// How a pressed cell shrinks and comes back; any other value leaves its scale alone.
enum CELL_SELECT_EFFECT : int {
    CELL_SELECT_EFFECT_INSTANT = 0,  // both scales at once
    CELL_SELECT_EFFECT_ELASTIC = 1,  // pressed at once, back with an elastic spring
};

class ZQCollectionView : public ZQScrollView {
public:
    using CellList = std::vector<ZQCollectionViewCell*>;

    static ZQCollectionView* createWithSize(const engine::Size& size);

    ZQCollectionView();
    ~ZQCollectionView() override;

    void update(float dt) override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    virtual ZQCollectionViewDelegate* getCollectionViewDelegate() const { return collectionViewDelegate; }
    virtual void setCollectionViewDelegate(ZQCollectionViewDelegate* value) { collectionViewDelegate = value; }
    // The cells in the order they were added.
    virtual CellList getCells() const;
    virtual void setCells(const CellList& value);
    // The section headers of the last reload.
    virtual std::vector<engine::Sprite*> getSectionsBefore() const;
    virtual void setSectionsBefore(const std::vector<engine::Sprite*>& value);
    virtual float getInertionOffsetDecreaser() const { return inertionOffsetDecreaser; }
    virtual void setInertionOffsetDecreaser(float value) { inertionOffsetDecreaser = value; }
    virtual bool getCellsAutoVisibility() const { return cellsAutoVisibility; }
    virtual void setCellsAutoVisibility(bool value) { cellsAutoVisibility = value; }
    virtual engine::Vec2 getSwipeSpeed() const { return swipeSpeed; }
    virtual void setSwipeSpeed(engine::Vec2 value) { swipeSpeed = value; }
    // Touching time: grows by the frame time while a touch is down.
    virtual float getSwipeTime() const { return swipeTime; }
    virtual void setSwipeTime(float value) { swipeTime = value; }
    virtual bool getScaleCellonTouch() const { return scaleCellonTouch; }
    virtual void setScaleCellonTouch(bool value) { scaleCellonTouch = value; }
    // The cell under the current touch while it may still become a tap.
    virtual ZQCollectionViewCell* getTouchedCell() const { return touchedCell.get(); }
    virtual void setTouchedCell(ZQCollectionViewCell* value) { touchedCell = value; }
    virtual CELL_SELECT_EFFECT getCell_select_effect() const { return cellSelectEffect; }
    virtual void setCell_select_effect(CELL_SELECT_EFFECT value) { cellSelectEffect = value; }

    // Rebuilds the layout from the delegate.
    void reloadData();
    // keep: keeps the existing cells and hands `block` the cells it had to create; otherwise a full
    // reload, after which `block` gets all cells.
    void reloadData(bool keep, std::function<void(CellList)> block);
    // For the delegate's getCellItem: sizes the cell, puts it in the container and the list.
    void addCell(ZQCollectionViewCell* cell);
    // The first cell of that index, or none.
    ZQCollectionViewCell* dequeCellItem(int section, int item) const;
    ZQCollectionViewCell* getCellAt(int section, int item) const { return dequeCellItem(section, item); }
    // Asks the delegate for the cell again and refreshes its content; its place stays.
    void reloadCell(int section, int item);
    // Scrolls so that the cell's leading edge lands `offset` inside the view's leading edge, as far
    // as the content allows. Nothing (and no call-back) without a cell of that index.
    void scrollToCellAt(int section, int item, float offset, bool animated, std::function<void()> callback);
    // Shows the cells that overlap the view and hides the others, telling the delegate of changes.
    void visibilityUpdate(float dt);
    // Whether a world point lies on the sprite as drawn.
    bool isTouchingSprite(const engine::Vec2& point, const engine::Node* sprite) const;
    void didSelectEffect(ZQCollectionViewCell* cell);
    void didUnSelectEffect(ZQCollectionViewCell* cell);

private:
    struct Section {
        int items = 0;
        float before = 0;  // the delegate's gap, plus the header's height
        float after = 0;
        engine::RefPtr<engine::Sprite> header;
    };

    std::vector<Section> askSections(int count);
    engine::Size measure(const std::vector<Section>& sections, const engine::Size& cell) const;
    void layOut(const std::vector<Section>& sections, const engine::Size& cell, CellList& created);
    // The delegate's cell for that index, in the list; recorded in `created` when a keeping reload
    // had none.
    ZQCollectionViewCell* takeCell(int section, int item, CellList& created);
    void removeAllCells();
    void removeHeaders();
    void releaseTouchedCell();

    ZQCollectionViewDelegate* collectionViewDelegate = nullptr;
    std::vector<engine::RefPtr<ZQCollectionViewCell>> cells;
    std::vector<engine::RefPtr<engine::Sprite>> sectionsBefore;
    float inertionOffsetDecreaser = 0;
    bool cellsAutoVisibility = true;
    engine::Vec2 swipeSpeed;
    float swipeTime = 0;
    bool scaleCellonTouch = false;
    engine::RefPtr<ZQCollectionViewCell> touchedCell;
    CELL_SELECT_EFFECT cellSelectEffect = CELL_SELECT_EFFECT_INSTANT;
    bool keepCells = false;
    std::function<void(CellList)> newCellsBlock;
};
