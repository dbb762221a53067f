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
//
// Optional features, all off by default:
// - Paging: once a touch is over, the cell nearest the view's centre glides there (each frame a
//   share of what is left), a fast swipe moves one cell on from the page current at touch-down, and
//   an animated scrollToCellAt glides to its cell. The delegate hears willPageStop when the glide is
//   almost over and didPageStop when it has stopped. Paging moves along the view's scroll axis.
// - Perspective: each visible cell is scaled by its distance from the view's centre, as a
//   perspective delegate says; without one every cell keeps scale 1.
// - Inteligent sprites: extra sprites (usually inside cells) that a touch tracks and taps through
//   their own delegate.
// - Animated delete: the cell shrinks away while the cells after it glide to their new places;
//   touches are off until every animation has ended (or was cleaned up), then the call-back runs.
//   Animated insert: a reload, then the new cell springs in, then the call-back.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "widgets/ZQCollectionViewCell.h"
#include "widgets/ZQCollectionViewDelegate.h"
#include "widgets/ZQInteligentSpritesDelegate.h"
#include "widgets/ZQPerspectiveDelegate.h"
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
    virtual ZQInteligentSpritesDelegate* getInteligentSpritesDelegate() const { return inteligentSpritesDelegate; }
    virtual void setInteligentSpritesDelegate(ZQInteligentSpritesDelegate* value) { inteligentSpritesDelegate = value; }
    virtual ZQPerspectiveDelegate* getPerspectiveDelegate() const { return perspectiveDelegate; }
    virtual void setPerspectiveDelegate(ZQPerspectiveDelegate* value) { perspectiveDelegate = value; }
    // The cells in the order they were added.
    virtual CellList getCells() const;
    virtual void setCells(const CellList& value);
    virtual std::vector<engine::Sprite*> getInteligentSprites() const;
    virtual void setInteligentSprites(const std::vector<engine::Sprite*>& value);
    // The section headers of the last reload.
    virtual std::vector<engine::Sprite*> getSectionsBefore() const;
    virtual void setSectionsBefore(const std::vector<engine::Sprite*>& value);
    // The cell and sprite the current touch tracks.
    virtual ZQCollectionViewCell* getInteligentTargetCell() const { return inteligentTargetCell.get(); }
    virtual void setInteligentTargetCell(ZQCollectionViewCell* value) { inteligentTargetCell = value; }
    virtual engine::Sprite* getInteligentTargetSprite() const { return inteligentTargetSprite.get(); }
    virtual void setInteligentTargetSprite(engine::Sprite* value) { inteligentTargetSprite = value; }
    virtual bool getPerspectiveEnabled() const { return perspectiveEnabled; }
    virtual void setPerspectiveEnabled(bool value) { perspectiveEnabled = value; }
    // Paging has settled on its page.
    virtual bool getPontainerPaged() const { return pontainerPaged; }
    virtual void setPontainerPaged(bool value) { pontainerPaged = value; }
    // The coming stop has been announced.
    virtual bool getPontainerPagedForDelegate() const { return pontainerPagedForDelegate; }
    virtual void setPontainerPagedForDelegate(bool value) { pontainerPagedForDelegate = value; }
    // Divisor of the glide: each frame the page comes 1/k of the way (at least 1).
    virtual float getPagingSpeedOffset() const { return pagingSpeedOffset; }
    virtual void setPagingSpeedOffset(float value) { pagingSpeedOffset = value; }
    virtual float getInertionOffsetDecreaser() const { return inertionOffsetDecreaser; }
    virtual void setInertionOffsetDecreaser(float value) { inertionOffsetDecreaser = value; }
    virtual bool getPaging() const { return paging; }
    virtual void setPaging(bool value) { paging = value; }
    virtual bool getCellsAutoVisibility() const { return cellsAutoVisibility; }
    virtual void setCellsAutoVisibility(bool value) { cellsAutoVisibility = value; }
    // The cell paging brings (or brought) to the centre.
    virtual ZQCollectionViewCell* getCurrentPage() const { return currentPage.get(); }
    virtual void setCurrentPage(ZQCollectionViewCell* value) { currentPage = value; }
    // The current page's item index when the last touch began.
    virtual int getCurrentTappedPage() const { return currentTappedPage; }
    virtual void setCurrentTappedPage(int value) { currentTappedPage = value; }
    // The cell paging must bring to the centre, however far it is.
    virtual ZQCollectionViewCell* getNextPage() const { return nextPage.get(); }
    virtual void setNextPage(ZQCollectionViewCell* value) { nextPage = value; }
    // The distance left at which the stop is announced (0.05 of the screen width).
    virtual float getPageWillStopedOffset() const { return pageWillStopedOffset; }
    virtual void setPageWillStopedOffset(float value) { pageWillStopedOffset = value; }
    virtual engine::Vec2 getSwipeSpeed() const { return swipeSpeed; }
    virtual void setSwipeSpeed(engine::Vec2 value) { swipeSpeed = value; }
    // Touching time: grows by the frame time while a touch is down; the swipe test reads it and
    // sets it back to 0.
    virtual float getSwipeTime() const { return swipeTime; }
    virtual void setSwipeTime(float value) { swipeTime = value; }
    // The finger's distance from the swipe start at the last move, and where the swipe started.
    virtual float getFinelDistance() const { return finelDistance; }
    virtual void setFinelDistance(float value) { finelDistance = value; }
    virtual engine::Vec2 getFinelDistanceStartLocation() const { return finelDistanceStartLocation; }
    virtual void setFinelDistanceStartLocation(engine::Vec2 value) { finelDistanceStartLocation = value; }
    // Runs once when the coming stop is announced, then is emptied.
    virtual std::function<void()> getPageDidStopBlock() const { return pageDidStopBlock; }
    virtual void setPageDidStopBlock(std::function<void()> value) { pageDidStopBlock = std::move(value); }
    virtual bool getScaleCellonTouch() const { return scaleCellonTouch; }
    virtual void setScaleCellonTouch(bool value) { scaleCellonTouch = value; }
    // The cell under the current touch while it may still become a tap.
    virtual ZQCollectionViewCell* getTouchedCell() const { return touchedCell.get(); }
    virtual void setTouchedCell(ZQCollectionViewCell* value) { touchedCell = value; }
    // An inteligent sprite counts only together with a cell under the touch.
    virtual bool getInteligentSpriteOnlyInCells() const { return inteligentSpriteOnlyInCells; }
    virtual void setInteligentSpriteOnlyInCells(bool value) { inteligentSpriteOnlyInCells = value; }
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
    // as the content allows, then runs the call-back. Animated with paging on, paging glides the
    // cell to the centre instead and runs the call-back when the stop is announced; animated
    // without paging it jumps like the plain form. Nothing (and no call-back) without a cell of that
    // index.
    void scrollToCellAt(int section, int item, float offset, bool animated, std::function<void()> callback);
    // Shows the cells that overlap the view and hides the others, telling the delegate of changes.
    void visibilityUpdate(float dt);
    // Whether a world point lies on the sprite as drawn.
    bool isTouchingSprite(const engine::Vec2& point, const engine::Node* sprite) const;
    void didSelectEffect(ZQCollectionViewCell* cell);
    void didUnSelectEffect(ZQCollectionViewCell* cell);

    // Inteligent sprites: appended unless already there, or the first occurrence removed. Neither
    // changes the sprite's parent; a full reload empties the list.
    void addInteligentSprite(engine::Sprite* sprite);
    void removeInteligentSprite(engine::Sprite* sprite);

    // Removes one cell; the delegate's counts must already leave it out. Plain: a full reload, then
    // the call-back. Animated: described at the top; when one of its animations is cleaned up
    // before it ends (its cell removed by someone else), touches come back and the call-back does
    // not run. Nothing (and no call-back) without a cell of that index.
    void deleteCellAtIndex(int section, int item, bool animated, std::function<void()> callback);
    // The container's height for the delegate's current counts (the headers of the last reload
    // included); the view's height without a delegate.
    float getContainerSizeByData();
    // Shows a cell the delegate's counts now include: a full reload, then (animated) the new cell
    // springs in from nothing, then the call-back.
    void addNewCellAtIndex(int section, int item, bool animated, std::function<void()> callback);

private:
    struct Section {
        int items = 0;
        float before = 0;  // the delegate's gap, plus the header's height
        float after = 0;
        engine::RefPtr<engine::Sprite> header;
    };

    struct DeleteJob;
    using SlotVisitor = std::function<void(int section, int item, engine::Vec2 centre)>;
    using HeaderVisitor = std::function<void(int section, engine::Sprite* header, engine::Vec2 at)>;

    std::vector<Section> askSections(int count);
    // The sections for the delegate's counts, with the headers the last layout placed.
    std::vector<Section> sectionsByData();
    engine::Size measure(const std::vector<Section>& sections, const engine::Size& cell) const;
    // Walks the grid down from the container's top: each index with the centre it gets, then each
    // shown header with its place.
    void walkGrid(const std::vector<Section>& sections, const engine::Size& cell, float top, const SlotVisitor& slot,
                  const HeaderVisitor& header) const;
    void layOut(const std::vector<Section>& sections, const engine::Size& cell, CellList& created);
    // The delegate's cell for that index, in the list; recorded in `created` when a keeping reload
    // had none.
    ZQCollectionViewCell* takeCell(int section, int item, CellList& created);
    void removeAllCells();
    void removeHeaders();
    void releaseTouchedCell();
    // How far from where it began a finger may go and still tap.
    static float tapTolerance();

    // Paging and perspective (ZQCollectionViewPaging.cpp).
    void perspectiveStep();
    void pagingStep();
    ZQCollectionViewCell* nearestPage() const;
    // Where the marker must stand along the scroll axis to centre the cell, within the content.
    float pagingGoal(const ZQCollectionViewCell* cell) const;
    // A node's position in the view's own space (origin at its lower-left corner).
    engine::Vec2 inView(const engine::Node* node) const;
    void swipeBegan(engine::Touch* touch);
    void swipeMoved(engine::Touch* touch);
    void swipeEnded(engine::Touch* touch);

    // Inteligent sprites (ZQCollectionViewSprites.cpp).
    void inteligentTouchBegan(engine::Touch* touch);
    void inteligentTouchMoved(engine::Touch* touch);
    void inteligentTouchEnded(engine::Touch* touch);
    bool trackedSpriteTakesPart() const;
    // The finger is on the tracked sprite and within the tap tolerance.
    bool onTrackedSprite(engine::Touch* touch) const;
    void clearInteligentTarget();

    // Animated delete (ZQCollectionViewEditing.cpp).
    // Fits the container to the new size when it shrinks and keeps the cells where they are on the
    // screen; answers the change along the scroll axis.
    float shrinkContainer(const engine::Size& size);
    // Sends the cells from `from` on to their new places; the first one left empty is `vacated`.
    void moveFollowers(size_t from, engine::Vec2 vacated, int section, const std::vector<Section>& sections,
                       const engine::Size& cell, const std::shared_ptr<DeleteJob>& job);
    void deleteAnimationsEnded(const std::shared_ptr<DeleteJob>& job);
    void deleteSettled(DeleteJob& job);
    void disarmDeletes();
    // A delete is still animating its cells or settling the container.
    bool isDeleting() const;
    static void warnNoDelegate();

    ZQCollectionViewDelegate* collectionViewDelegate = nullptr;
    ZQInteligentSpritesDelegate* inteligentSpritesDelegate = nullptr;
    ZQPerspectiveDelegate* perspectiveDelegate = nullptr;
    std::vector<engine::RefPtr<ZQCollectionViewCell>> cells;
    std::vector<engine::RefPtr<engine::Sprite>> inteligentSprites;
    std::vector<engine::RefPtr<engine::Sprite>> sectionsBefore;
    engine::RefPtr<ZQCollectionViewCell> inteligentTargetCell;
    engine::RefPtr<engine::Sprite> inteligentTargetSprite;
    bool perspectiveEnabled = false;
    bool pontainerPaged = false;
    bool pontainerPagedForDelegate = false;
    float pagingSpeedOffset = 7.5f;
    float inertionOffsetDecreaser = 0;
    bool paging = false;
    bool cellsAutoVisibility = true;
    engine::RefPtr<ZQCollectionViewCell> currentPage;
    int currentTappedPage = 0;
    engine::RefPtr<ZQCollectionViewCell> nextPage;
    float pageWillStopedOffset = 0;
    engine::Vec2 swipeSpeed;
    float swipeTime = 0;
    float finelDistance = 0;
    engine::Vec2 finelDistanceStartLocation;
    std::function<void()> pageDidStopBlock;
    bool scaleCellonTouch = false;
    engine::RefPtr<ZQCollectionViewCell> touchedCell;
    bool inteligentSpriteOnlyInCells = true;
    CELL_SELECT_EFFECT cellSelectEffect = CELL_SELECT_EFFECT_INSTANT;
    bool keepCells = false;
    std::function<void(CellList)> newCellsBlock;
    // The header each section showed at the last layout (none for most).
    std::vector<engine::RefPtr<engine::Sprite>> headerBySection;
    // Set while a cancelled touch runs through the release, which then taps nothing.
    bool touchCancelled = false;
    // Deletes still animating; the view tells them when it goes first.
    std::vector<std::weak_ptr<DeleteJob>> deletes;
};
