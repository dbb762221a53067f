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
constexpr int kSelectEffectTag = 10;
constexpr float kSpringBackSeconds = 0.5f;
constexpr float kSpringBackPeriod = 0.95f;

// Cells that fit side by side in `room`: at least one, so a too-large cell still gets a line.
int cellsPerLine(float room, float pitch) {
    if (!(pitch > 0)) return 1;
    return static_cast<int>(std::clamp(std::floor(room / pitch), 1.0f, 1e6f));
}

int linesFor(int items, int perLine) { return (items + perLine - 1) / perLine; }

}  // namespace

ZQCollectionView* ZQCollectionView::createWithSize(const engine::Size& size) {
    return engine::createOrNull<ZQCollectionView>([&](ZQCollectionView& view) { return view.initWithSize(size); });
}

ZQCollectionView::ZQCollectionView() = default;

ZQCollectionView::~ZQCollectionView() = default;

// ---- properties -------------------------------------------------------------------------------

ZQCollectionView::CellList ZQCollectionView::getCells() const {
    CellList list;
    list.reserve(cells.size());
    for (const auto& cell : cells) list.push_back(cell.get());
    return list;
}

void ZQCollectionView::setCells(const CellList& value) { cells.assign(value.begin(), value.end()); }

std::vector<engine::Sprite*> ZQCollectionView::getSectionsBefore() const {
    std::vector<engine::Sprite*> list;
    for (const auto& header : sectionsBefore) list.push_back(header.get());
    return list;
}

void ZQCollectionView::setSectionsBefore(const std::vector<engine::Sprite*>& value) {
    sectionsBefore.assign(value.begin(), value.end());
}

// ---- cells ------------------------------------------------------------------------------------

void ZQCollectionView::addCell(ZQCollectionViewCell* cell) {
    if (!cell) return;
    if (collectionViewDelegate) cell->setContentSize(collectionViewDelegate->getCellSize(this));
    if (!cell->getParent()) getContainer()->addChild(cell);
    cells.emplace_back(cell);
}

ZQCollectionViewCell* ZQCollectionView::dequeCellItem(int section, int item) const {
    for (const auto& cell : cells)
        if (cell->getSectionIndex() == section && cell->getItemIndex() == item) return cell.get();
    return nullptr;
}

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
}

// ---- reload and layout ------------------------------------------------------------------------

void ZQCollectionView::reloadData(bool keep, std::function<void(CellList)> block) {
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
        ENGINE_LOG_WARN("%s", kNoDelegate);
        return;
    }
    if (!keepCells) removeAllCells();
    removeHeaders();

    const int sectionCount = collectionViewDelegate->getNumberOfSections(this);
    const engine::Size cell = collectionViewDelegate->getCellSize(this);
    const std::vector<Section> sections = askSections(sectionCount);
    setContainerSize(measure(sections, cell));
    CellList created;
    layOut(sections, cell, created);

    if (keepCells) {
        if (!created.empty() && newCellsBlock) newCellsBlock(created);
        keepCells = false;
        newCellsBlock = nullptr;
    }
    if (cellsAutoVisibility) {
        unschedule(kVisibilityKey);
        schedule([this](float dt) { visibilityUpdate(dt); }, kVisibilityInterval, kVisibilityKey);
    } else {
        for (const auto& c : std::vector<engine::RefPtr<ZQCollectionViewCell>>(cells)) {
            c->setVisible(true);
            collectionViewDelegate->didBecomeVisible(this, c->getSectionIndex(), c->getItemIndex());
        }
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
        if (section.header) section.before += section.header->getBoundingBox().size.height;
    }
    return sections;
}

engine::Size ZQCollectionView::measure(const std::vector<Section>& sections, const engine::Size& cell) const {
    const engine::Size view = getContentSize();
    const bool vertical = isDirectionVertical();
    const int perLine = vertical ? cellsPerLine(view.width, cell.width) : cellsPerLine(view.height, cell.height);
    float length = 0;
    for (const Section& s : sections)
        length += s.before + linesFor(s.items, perLine) * (vertical ? cell.height : cell.width) + s.after;
    if (vertical) return {view.width, std::max(length, view.height)};
    return {std::max(length, view.width), view.height};
}

ZQCollectionViewCell* ZQCollectionView::takeCell(int section, int item, CellList& created) {
    const bool existed = keepCells && dequeCellItem(section, item);
    ZQCollectionViewCell* cell = collectionViewDelegate->getCellItem(this, section, item);
    if (!cell) return nullptr;
    // A delegate that skipped addCell still gets its cell shown.
    if (cell->getParent() != getContainer() && dequeCellItem(section, item) != cell) addCell(cell);
    if (keepCells && !existed) created.push_back(cell);
    return cell;
}

void ZQCollectionView::layOut(const std::vector<Section>& sections, const engine::Size& cell, CellList& created) {
    const engine::Size view = getContentSize();
    engine::Sprite* box = getContainer();
    const float top = box->getContentSize().height;
    const bool vertical = isDirectionVertical();
    const int perLine = vertical ? cellsPerLine(view.width, cell.width) : cellsPerLine(view.height, cell.height);

    float x = 0, y = top;
    for (size_t s = 0; s < sections.size(); ++s) {
        const Section& section = sections[s];
        const int sectionIndex = static_cast<int>(s);
        if (vertical) {
            y -= section.before;
            if (section.header) {
                const engine::Size h = section.header->getBoundingBox().size;
                section.header->setPosition(h.width / 2, y + h.height / 2);
            }
        } else {
            x += section.before;
        }

        int k = 0;
        for (int i = 0; i < section.items; ++i) {
            const engine::Vec2 at = vertical
                ? engine::Vec2{perLine == 1 ? view.width / 2 : x + cell.width / 2, y - cell.height / 2}
                : engine::Vec2{x + cell.width / 2, perLine == 1 ? view.height / 2 : y - cell.height / 2};
            if (ZQCollectionViewCell* c = takeCell(sectionIndex, i, created)) {
                c->setSectionIndex(sectionIndex);
                c->setItemIndex(i);
                c->setItemsInSection(section.items);
                c->updateContent();
                c->setLocalZOrder(i);
                c->setPosition(at);
            }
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

        if (section.header) {
            box->addChild(section.header.get());
            sectionsBefore.push_back(section.header);
        }
        if (vertical) {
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

// ---- visibility and looks ---------------------------------------------------------------------

void ZQCollectionView::visibilityUpdate(float) {
    if (!collectionViewDelegate) return;
    // Cells that something else took out of the container leave the list here.
    cells.erase(std::remove_if(cells.begin(), cells.end(), [](const auto& c) { return !c->getParent(); }),
                cells.end());
    const engine::Rect view = worldRect();
    const auto snapshot = cells;  // a delegate may reload from here
    for (const auto& cell : snapshot) {
        const bool overlaps = worldRectOf(cell.get()).intersectsRect(view);
        if (overlaps && !cell->isVisible()) {
            cell->setVisible(true);
            collectionViewDelegate->didBecomeVisible(this, cell->getSectionIndex(), cell->getItemIndex());
        } else if (!overlaps && cell->isVisible()) {
            cell->setVisible(false);
            collectionViewDelegate->didBecomeUnVisible(this, cell->getSectionIndex(), cell->getItemIndex());
        }
    }
}

bool ZQCollectionView::isTouchingSprite(const engine::Vec2& point, const engine::Node* sprite) const {
    return sprite && sprite->getParent() && worldRectOf(sprite).containsPoint(point);
}

void ZQCollectionView::didSelectEffect(ZQCollectionViewCell* cell) {
    if (!cell) return;
    const float pressed = collectionViewDelegate ? collectionViewDelegate->getSelectedCellScale(this, cell) : 0.95f;
    switch (cellSelectEffect) {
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
        const float x = size.width / 2 - cell->getPositionX() - offset;
        target = {std::clamp(x, std::min(view.width - content.width, 0.0f), 0.0f), content.height};
    } else {
        const float y = content.height - cell->getPositionY() - size.height / 2 + view.height - offset;
        target = {0, std::clamp(y, view.height, std::max(content.height, view.height))};
    }
    setScrollSpeed({});
    setInertionPoint({});
    // Without paging there is no glide: an animated jump lands at once too, call-back included.
    positionMarker->setPosition(target);
    setContainerPosition(target);
    if (callback) callback();
}

// ---- frames and touches -----------------------------------------------------------------------

void ZQCollectionView::update(float dt) {
    ZQScrollView::update(dt);
    if (getIsTouching()) swipeTime += dt;
}

void ZQCollectionView::releaseTouchedCell() {
    if (!touchedCell) return;
    if (scaleCellonTouch) didUnSelectEffect(touchedCell.get());
    touchedCell.reset();
}

bool ZQCollectionView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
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
    return true;
}

void ZQCollectionView::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    ZQScrollView::onTouchMoved(touch, event);
    if (!touchedCell) return;
    const float tolerance = kTapTolerance * engine::Director::getInstance().getVisibleSize().width;
    const engine::Vec2 at = touch->getLocation();
    if (!isTouchingSprite(at, touchedCell.get()) || at.distance(touch->getStartLocation()) > tolerance)
        releaseTouchedCell();
}

void ZQCollectionView::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    // The delegate may remove the view, and with it this object's last owner, from inside the tap.
    const engine::RefPtr<ZQCollectionView> keepAlive(this);
    ZQScrollView::onTouchEnded(touch, event);
    if (!touchedCell) return;
    const engine::RefPtr<ZQCollectionViewCell> tapped = std::move(touchedCell);
    if (scaleCellonTouch) didUnSelectEffect(tapped.get());
    setInertionPoint({});
    if (collectionViewDelegate) collectionViewDelegate->didSelectCell(this, tapped.get());
}

void ZQCollectionView::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    // The system took the touch back: the cell's look returns, and no tap is reported.
    releaseTouchedCell();
    ZQScrollView::onTouchCancelled(touch, event);
}
