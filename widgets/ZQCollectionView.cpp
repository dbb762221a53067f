/*
 * Lays out the cells and section headers a delegate supplies as a grid in a scrolling container,
 * and reports presses, taps and visibility changes back to it. reloadData drives the layout: it
 * clears what is shown, asks about the sections, measures the container, then places everything
 * through walkGrid. Visibility passes, touches and lookups by index all search the one list of
 * counted cells. A touch the scroll view accepts is matched to a cell, which touchedCell holds
 * until it is tapped, dropped by too long a move, or removed. With paging on, the scroll view's
 * inertia is kept at zero and a paging step moves the content.
 */
#include "widgets/ZQCollectionView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Easing.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/render/Create.h"

namespace {

constexpr const char* kNoDelegate =
    "Could not load collectionview, delegate [_collectionViewDelegate == NULL] not assigned to controller";
constexpr const char* kVisibilityKey = "ZQCollectionView.visibility";
constexpr float kVisibilityInterval = 0.025f;
// A finger farther than this fraction of the screen width from where it began is no longer a tap.
constexpr float kTapTolerance = 0.025f;
// Lets a new press stop the spring-back alone, leaving other actions on the cell running.
constexpr int kSelectEffectTag = 10;
constexpr float kSpringBackSeconds = 0.5f;
constexpr float kSpringBackPeriod = 0.95f;

// Cells that fit side by side in `room`: at least one, so a too-large cell still gets a line.
int cellsPerLine(float room, float pitch) {
    if (!(pitch > 0)) return 1;
    // Room 320 with pitch 100 gives 3; pitch 500 gives floor(0.64) = 0, raised to 1. The upper
    // limit keeps the cast to int in range.
    return static_cast<int>(std::clamp(std::floor(room / pitch), 1.0f, 1e6f));
}

// Rounds up: 7 items at 3 per line give (7 + 2) / 3 = 3 lines, and 0 items give 0. perLine must be
// at least 1, which cellsPerLine guarantees.
int linesFor(int items, int perLine) { return (items + perLine - 1) / perLine; }

// A list of counted references as plain pointers.
template <class T>
std::vector<T*> plain(const std::vector<engine::RefPtr<T>>& list) {
    std::vector<T*> out;
    out.reserve(list.size());
    for (const auto& item : list) out.push_back(item.get());
    return out;
}

}  // namespace

ZQCollectionView* ZQCollectionView::createWithSize(const engine::Size& size) {
    return engine::createOrNull<ZQCollectionView>([&](ZQCollectionView& view) { return view.initWithSize(size); });
}

void ZQCollectionView::warnNoDelegate() { ENGINE_LOG_WARN("%s", kNoDelegate); }

ZQCollectionView::ZQCollectionView()
    : pageWillStopedOffset(0.05f * engine::Director::getInstance().getVisibleSize().width) {}

ZQCollectionView::~ZQCollectionView() { disarmDeletes(); }

// ---- properties -------------------------------------------------------------------------------

ZQCollectionView::CellList ZQCollectionView::getCells() const { return plain(cells); }

void ZQCollectionView::setCells(const CellList& value) { cells.assign(value.begin(), value.end()); }

std::vector<engine::Sprite*> ZQCollectionView::getInteligentSprites() const { return plain(inteligentSprites); }

void ZQCollectionView::setInteligentSprites(const std::vector<engine::Sprite*>& value) {
    inteligentSprites.assign(value.begin(), value.end());
}

std::vector<engine::Sprite*> ZQCollectionView::getSectionsBefore() const { return plain(sectionsBefore); }

void ZQCollectionView::setSectionsBefore(const std::vector<engine::Sprite*>& value) {
    sectionsBefore.assign(value.begin(), value.end());
}

// ---- cells ------------------------------------------------------------------------------------

void ZQCollectionView::addCell(ZQCollectionViewCell* cell) {
    if (!cell) return;
    // The cell takes the delegate's grid size whatever size it came with. The list is not searched
    // for duplicates; takeCell does that before it calls.
    if (collectionViewDelegate) cell->setContentSize(collectionViewDelegate->getCellSize(this));
    if (!cell->getParent()) getContainer()->addChild(cell);
    cells.emplace_back(cell);
}

ZQCollectionViewCell* ZQCollectionView::dequeCellItem(int section, int item) const {
    for (const auto& cell : cells)
        if (cell->getSectionIndex() == section && cell->getItemIndex() == item) return cell.get();
    return nullptr;
}

// Refreshes a cell in place. Position and container size stay as they were, so this suits changed
// content and not a changed number or order of items.
void ZQCollectionView::reloadCell(int section, int item) {
    if (!collectionViewDelegate) return;
    ZQCollectionViewCell* cell = collectionViewDelegate->getCellItem(this, section, item);
    if (!cell) return;
    cell->setSectionIndex(section);
    cell->updateContent();
    cell->setLocalZOrder(cell->getItemIndex());
}

void ZQCollectionView::removeAllCells() {
    releaseTouchedCell();
    // Nothing may point at the cells that go.
    inteligentSprites.clear();
    clearInteligentTarget();
    currentPage.reset();
    nextPage.reset();
    // Moved aside first, so a delegate that adds cells from willDeleteCell does not disturb the
    // loop, while the old references keep each cell alive until it is detached.
    const auto old = std::move(cells);
    cells.clear();
    for (const auto& cell : old) {
        collectionViewDelegate->willDeleteCell(this, cell.get());
        cell->removeFromParentAndCleanup(true);
    }
}

void ZQCollectionView::removeHeaders() {
    for (const auto& header : sectionsBefore) header->removeFromParentAndCleanup(true);
    sectionsBefore.clear();
    headerBySection.clear();
}

// ---- reload and layout ------------------------------------------------------------------------

void ZQCollectionView::reloadData(bool keep, std::function<void(CellList)> block) {
    // The flag and the block travel through members because reloadData() reads them during the
    // layout and then resets them. With keep, the block gets just the newly made cells and is not
    // called when there are none; without it, the whole list.
    if (keep) {
        newCellsBlock = std::move(block);
        keepCells = true;
        reloadData();
    } else {
        reloadData();
        if (block) block(getCells());
    }
}

void ZQCollectionView::reloadData() {
    if (!collectionViewDelegate) {
        warnNoDelegate();
        return;
    }
    // Must come before the delegate is asked for cells, otherwise dequeCellItem would still find
    // the old ones. Headers are rebuilt either way.
    if (!keepCells) removeAllCells();
    removeHeaders();

    const int sectionCount = collectionViewDelegate->getNumberOfSections(this);
    const engine::Size cell = collectionViewDelegate->getCellSize(this);
    const std::vector<Section> sections = askSections(sectionCount);
    // The container needs its final height first, since layOut counts down from its top edge.
    setContainerSize(measure(sections, cell));
    CellList created;
    layOut(sections, cell, created);

    if (keepCells) {
        if (!created.empty() && newCellsBlock) newCellsBlock(created);
        keepCells = false;
        newCellsBlock = nullptr;
    }
    if (cellsAutoVisibility) {
        // Removing the old timer keeps a reload from leaving two. Visibility is settled at the
        // timer's ticks, not inside this call.
        unschedule(kVisibilityKey);
        schedule([this](float dt) { visibilityUpdate(dt); }, kVisibilityInterval, kVisibilityKey);
    } else {
        const std::vector<engine::RefPtr<ZQCollectionViewCell>> shown = cells;
        for (const auto& c : shown) {
            c->setVisible(true);
            collectionViewDelegate->didBecomeVisible(this, c->getSectionIndex(), c->getItemIndex());
        }
        if (!shown.empty()) collectionViewDelegate->didChangeVisibility(this);
    }
    collectionViewDelegate->doAfterRealoadData();
}

std::vector<ZQCollectionView::Section> ZQCollectionView::askSections(int count) {
    std::vector<Section> sections(static_cast<size_t>(std::max(count, 0)));
    for (int s = 0; s < count; ++s) {
        Section& section = sections[static_cast<size_t>(s)];
        section.items = std::max(collectionViewDelegate->getNumberOfItems(this, s), 0);
        section.before = collectionViewDelegate->getSeperatorBefore(this, s);
        section.after = collectionViewDelegate->getSeperatorAfter(this, s);
        // A section without items shows no header.
        if (section.items > 0) section.header = collectionViewDelegate->getSectionBefore(this, s);
        // The header's height joins the gap, so measure needs no case for headers: in a vertical
        // view a gap of 10 and a header of 40 give 50.
        if (section.header) section.before += section.header->getBoundingBox().size.height;
    }
    return sections;
}

engine::Size ZQCollectionView::measure(const std::vector<Section>& sections, const engine::Size& cell) const {
    const engine::Size view = getContentSize();
    const bool vertical = isDirectionVertical();
    const int perLine = vertical ? cellsPerLine(view.width, cell.width) : cellsPerLine(view.height, cell.height);
    float length = 0;
    // Must agree with the steps walkGrid takes. Vertical example: 50 before, 7 items at 3 per line
    // of height 100 and 20 after give 50 + 300 + 20 = 370, which a view 480 high then raises to
    // 480.
    for (const Section& s : sections)
        length += s.before + linesFor(s.items, perLine) * (vertical ? cell.height : cell.width) + s.after;
    if (vertical) return {view.width, std::max(length, view.height)};
    return {std::max(length, view.width), view.height};
}

ZQCollectionViewCell* ZQCollectionView::takeCell(int section, int item, CellList& created) {
    // Asked before getCellItem, because the delegate may add the new cell during that call and it
    // would then look like an old one.
    const bool existed = keepCells && dequeCellItem(section, item);
    ZQCollectionViewCell* cell = collectionViewDelegate->getCellItem(this, section, item);
    if (!cell) return nullptr;
    // A delegate that skipped addCell still gets its cell shown.
    if (cell->getParent() != getContainer() && dequeCellItem(section, item) != cell) addCell(cell);
    if (keepCells && !existed) created.push_back(cell);
    return cell;
}

// Only works out positions; the visitors do the placing. y grows upwards: a vertical view fills a
// line from the left and then steps down, a horizontal one fills a column from the top and then
// steps right.
void ZQCollectionView::walkGrid(const std::vector<Section>& sections, const engine::Size& cell, float top,
                                const SlotVisitor& slot, const HeaderVisitor& header) const {
    const engine::Size view = getContentSize();
    const bool vertical = isDirectionVertical();
    const int perLine = vertical ? cellsPerLine(view.width, cell.width) : cellsPerLine(view.height, cell.height);

    float x = 0, y = top;
    for (size_t s = 0; s < sections.size(); ++s) {
        const Section& section = sections[s];
        const int sectionIndex = static_cast<int>(s);
        engine::Vec2 headerAt;
        if (vertical) {
            y -= section.before;
            if (section.header) {
                const engine::Size h = section.header->getBoundingBox().size;
                // y is already below the header's space: from a top of 500 with before = 50, y is
                // 450, and a header 40 high is centred at 470, leaving the gap of 10 above it.
                headerAt = {h.width / 2, y + h.height / 2};
            }
        } else {
            x += section.before;
            if (section.header) headerAt = section.header->getPosition();
        }

        int k = 0;
        for (int i = 0; i < section.items; ++i) {
            // A lone column or row is centred in the view: width 320 gives x = 160 whatever the
            // cell's width. With three columns of 100 the centres are 50, 150 and 250, and the
            // spare 20 stays on the right.
            slot(sectionIndex, i,
                 vertical ? engine::Vec2{perLine == 1 ? view.width / 2 : x + cell.width / 2, y - cell.height / 2}
                          : engine::Vec2{x + cell.width / 2, perLine == 1 ? view.height / 2 : y - cell.height / 2});
            // The grid advances by the one cell size, whatever the delegate handed back.
            if (++k < perLine) {
                if (vertical) x += cell.width;
                else y -= cell.height;
            } else {
                k = 0;
                if (vertical) {
                    x = 0;
                    y -= cell.height;
                } else {
                    y = top;
                    x += cell.width;
                }
            }
        }

        if (section.header && header) header(sectionIndex, section.header.get(), headerAt);
        if (vertical) {
            // k > 0 means the last line was not filled, so the loop has not stepped past it. With
            // 3 per line, 7 items end at k = 1 and need this step; 6 end at k = 0 and have had it.
            if (k > 0) y -= cell.height;
            y -= section.after;
            x = 0;
        } else {
            if (k > 0) x += cell.width;
            x += section.after;
            y = top;
        }
    }
}

void ZQCollectionView::layOut(const std::vector<Section>& sections, const engine::Size& cell, CellList& created) {
    engine::Sprite* box = getContainer();
    headerBySection.assign(sections.size(), nullptr);
    walkGrid(
        sections, cell, box->getContentSize().height,
        [&](int s, int i, engine::Vec2 at) {
            ZQCollectionViewCell* c = takeCell(s, i, created);
            // A null cell leaves a hole: the walk still advances past its slot.
            if (!c) return;
            // The indices are written before updateContent so the cell can read them there, and
            // later dequeCellItem calls find the cell by them.
            c->setSectionIndex(s);
            c->setItemIndex(i);
            c->setItemsInSection(sections[static_cast<size_t>(s)].items);
            c->updateContent();
            c->setLocalZOrder(i);
            c->setPosition(at);
        },
        [&](int s, engine::Sprite* header, engine::Vec2 at) {
            header->setPosition(at);
            box->addChild(header);
            sectionsBefore.emplace_back(header);
            headerBySection[static_cast<size_t>(s)] = header;
        });
}

// ---- visibility and looks ---------------------------------------------------------------------

void ZQCollectionView::visibilityUpdate(float) {
    if (!collectionViewDelegate) return;
    // Cells that something else took out of the container leave the list here.
    cells.erase(std::remove_if(cells.begin(), cells.end(), [](const auto& c) { return !c->getParent(); }),
                cells.end());
    const engine::Rect view = worldRect();
    const auto snapshot = cells;  // a delegate may reload from here
    bool changed = false;
    for (const auto& cell : snapshot) {
        const bool overlaps = worldRectOf(cell.get()).intersectsRect(view);
        // The visible flag doubles as the memory of the last pass, so the delegate hears of
        // changes and not of every cell every 0.025 seconds.
        if (overlaps == cell->isVisible()) continue;
        changed = true;
        cell->setVisible(overlaps);
        if (overlaps) collectionViewDelegate->didBecomeVisible(this, cell->getSectionIndex(), cell->getItemIndex());
        else collectionViewDelegate->didBecomeUnVisible(this, cell->getSectionIndex(), cell->getItemIndex());
    }
    if (changed && collectionViewDelegate) collectionViewDelegate->didChangeVisibility(this);
}

bool ZQCollectionView::isTouchingSprite(const engine::Vec2& point, const engine::Node* sprite) const {
    return sprite && sprite->getParent() && worldRectOf(sprite).containsPoint(point);
}

void ZQCollectionView::didSelectEffect(ZQCollectionViewCell* cell) {
    if (!cell) return;
    const float pressed = collectionViewDelegate ? collectionViewDelegate->getSelectedCellScale(this, cell) : 0.95f;
    switch (cellSelectEffect) {
        // A spring-back still running would overwrite the pressed scale on its next step, so it is
        // stopped before falling through.
        case CELL_SELECT_EFFECT_ELASTIC: cell->stopActionByTag(kSelectEffectTag); [[fallthrough]];
        case CELL_SELECT_EFFECT_INSTANT: cell->setScale(pressed); break;
        default: break;
    }
}

void ZQCollectionView::didUnSelectEffect(ZQCollectionViewCell* cell) {
    if (!cell) return;
    const float released = collectionViewDelegate ? collectionViewDelegate->getUnselectedCellScale(this, cell) : 1.0f;
    switch (cellSelectEffect) {
        case CELL_SELECT_EFFECT_INSTANT: cell->setScale(released); break;
        case CELL_SELECT_EFFECT_ELASTIC: {
            cell->stopActionByTag(kSelectEffectTag);
            engine::Action* back =
                engine::EaseElasticOut::create(engine::ScaleTo::create(kSpringBackSeconds, released), kSpringBackPeriod);
            back->setTag(kSelectEffectTag);
            cell->runAction(back);
            break;
        }
        default: break;
    }
}

// ---- scrolling to a cell ----------------------------------------------------------------------

void ZQCollectionView::scrollToCellAt(int section, int item, float offset, bool animated,
                                      std::function<void()> callback) {
    ZQCollectionViewCell* cell = getCellAt(section, item);
    if (!cell) return;
    const engine::Size view = getContentSize();
    const engine::Size content = getContainer()->getContentSize();
    const engine::Size size = cell->getContentSize();
    engine::Vec2 target;
    if (isDirectionHorizontal()) {
        // Brings the cell's left edge to the view's left edge: a cell 100 wide at x = 350 with
        // offset 0 gives 50 - 350 = -300. The lower limit shows the content's end, and is 0 when
        // the content is narrower than the view.
        const float x = size.width / 2 - cell->getPositionX() - offset;
        target = {std::clamp(x, std::min(view.width - content.width, 0.0f), 0.0f), content.height};
    } else {
        // The container is placed by its top edge. With content 1000, view 480 and a cell 100 high
        // at y = 650, the cell's top lies 300 below the content's top, so that top goes to 780; an
        // offset of 20 makes it 760 and leaves 20 above the cell.
        const float y = content.height - cell->getPositionY() - size.height / 2 + view.height - offset;
        target = {0, std::clamp(y, view.height, std::max(content.height, view.height))};
    }
    setScrollSpeed({});
    setInertionPoint({});
    // The paging step does the moving here: nextPage names the goal, the clamped target is not
    // used, and the callback waits in pageDidStopBlock.
    if (animated && paging) {
        pontainerPagedForDelegate = false;
        pageDidStopBlock = std::move(callback);
        nextPage = cell;
        return;
    }
    // Without paging there is no glide: an animated scroll lands at once, call-back included.
    positionMarker->setPosition(target);
    setContainerPosition(target);
    if (callback) callback();
}

// ---- frames and touches -----------------------------------------------------------------------

void ZQCollectionView::update(float dt) {
    // A delegate told from paging may close the screen that holds the view.
    const engine::RefPtr<ZQCollectionView> keepAlive(this);
    // Paging places the content itself: the scroll view's fling never runs.
    if (paging) setInertionPoint({});
    ZQScrollView::update(dt);
    if (getIsTouching()) swipeTime += dt;
    if (perspectiveEnabled) perspectiveStep();
    // While a delete moves the cells (and maybe the content), paging waits for the new places.
    if (paging && !getDisableContentUpdate() && !isDeleting()) pagingStep();
}

float ZQCollectionView::tapTolerance() {
    return kTapTolerance * engine::Director::getInstance().getVisibleSize().width;
}

// A cell dropped here can no longer become a tap, since onTouchEnded reports what touchedCell
// still holds.
void ZQCollectionView::releaseTouchedCell() {
    if (!touchedCell) return;
    if (scaleCellonTouch) didUnSelectEffect(touchedCell.get());
    touchedCell.reset();
}

bool ZQCollectionView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // Every touch the listener sees restarts paging, also one the view then refuses.
    if (paging) swipeBegan(touch);
    if (!ZQScrollView::onTouchBegan(touch, event)) return false;
    releaseTouchedCell();
    const engine::Vec2 at = touch->getLocation();
    for (const auto& cell : cells) {
        if (cell->isVisible() && isTouchingSprite(at, cell.get())) {
            touchedCell = cell;
            break;
        }
    }
    if (touchedCell && scaleCellonTouch && !touchedCell->getForceDisableScaleOnTouch()) didSelectEffect(touchedCell.get());
    if (touchedCell && collectionViewDelegate) collectionViewDelegate->didPressCell(this, touchedCell.get());
    if (inteligentSpritesDelegate) inteligentTouchBegan(touch);
    return true;
}

void ZQCollectionView::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    const engine::RefPtr<ZQCollectionView> keepAlive(this);
    ZQScrollView::onTouchMoved(touch, event);
    if (paging) swipeMoved(touch);
    inteligentTouchMoved(touch);
    if (!touchedCell) return;
    const engine::Vec2 at = touch->getLocation();
    // The distance test matters while scrolling: the cell travels with the finger and stays under
    // it, so the first test alone would let a drag end as a tap. On a screen 1000 wide the limit
    // is 25.
    if (!isTouchingSprite(at, touchedCell.get()) || at.distance(touch->getStartLocation()) > tapTolerance())
        releaseTouchedCell();
}

void ZQCollectionView::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    // The delegate may remove the view, and with it this object's last owner, from inside the tap.
    const engine::RefPtr<ZQCollectionView> keepAlive(this);
    ZQScrollView::onTouchEnded(touch, event);
    inteligentTouchEnded(touch);
    if (paging) swipeEnded(touch);
    if (touchedCell) {
        // Taken out of the member before the delegate is told, so a reload from didSelectCell
        // finds no touched cell, while the local reference keeps this one alive for the call.
        const engine::RefPtr<ZQCollectionViewCell> tapped = std::move(touchedCell);
        if (scaleCellonTouch) didUnSelectEffect(tapped.get());
        // A tap also ends any glide the scroll view still has in it.
        setInertionPoint({});
        if (collectionViewDelegate) collectionViewDelegate->didSelectCell(this, tapped.get());
    }
    clearInteligentTarget();
}

void ZQCollectionView::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    // The system took the touch back: the cell's look returns, and no tap is reported (on a cell
    // or on an inteligent sprite).
    releaseTouchedCell();
    // Raised around the base handler so that code reached from it can tell a cancelled touch from
    // a lifted finger.
    touchCancelled = true;
    ZQScrollView::onTouchCancelled(touch, event);
    touchCancelled = false;
}
