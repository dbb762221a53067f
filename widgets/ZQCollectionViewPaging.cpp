// The collection view's paging (glide to the centre, swipe to the neighbour) and perspective.
#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/Event.h"
#include "widgets/ZQCollectionView.h"

namespace {

// A swipe is at least this many screen diagonals per second.
constexpr float kSwipeDiagonalsPerSecond = 0.35f;
// The full-size zone without a perspective delegate, as a fraction of the view's length.
constexpr float kDefaultCenterZone = 0.2f;
// Below this distance left the glide stops.
constexpr float kStopDistance = 1.0f;

// The scale of a cell at `p` along a view of length `length`: full inside the centre zone, falling
// toward `lo` at the view's ends, never below `lo`.
float perspectiveScale(float p, float length, float zone, float lo, float hi) {
    const float centre = length / 2;
    const float zoneStart = centre - zone * length / 2;
    const float zoneEnd = centre + zone * length / 2;
    if (zoneStart <= p && p <= zoneEnd) return std::min(hi, 1.0f);
    float scale = 1.0f;
    if (p < centre) scale = zoneStart > 0 ? lo + p * (hi - lo) / zoneStart : lo;
    else if (p > centre) scale = length - zoneEnd > 0 ? lo + (length - p) * (hi - lo) / (length - zoneEnd) : lo;
    return std::max(scale, lo);
}

}  // namespace

engine::Vec2 ZQCollectionView::inView(const engine::Node* node) const {
    const engine::Node* parent = node->getParent();
    return parent ? convertToNodeSpace(parent->convertToWorldSpace(node->getPosition())) : node->getPosition();
}

// ---- perspective ------------------------------------------------------------------------------

void ZQCollectionView::perspectiveStep() {
    const bool vertical = isDirectionVertical();
    const float length = vertical ? getContentSize().height : getContentSize().width;
    const auto snapshot = cells;  // the delegate may reload from here
    for (const auto& cell : snapshot) {
        if (!cell->isVisible() || cell->getParent() != getContainer()) continue;
        const int s = cell->getSectionIndex(), i = cell->getItemIndex();
        float zone = kDefaultCenterZone, lo = 1.0f, hi = 1.0f;
        if (perspectiveDelegate) {
            zone = perspectiveDelegate->getCenterZone(this, s, i);
            lo = perspectiveDelegate->getMinCellScale(this, s, i);
            hi = perspectiveDelegate->getMaxCellScale(this, s, i);
        }
        const engine::Vec2 at = inView(cell.get());
        const float scale = perspectiveScale(vertical ? at.y : at.x, length, zone, lo, hi);
        cell->setScale(scale);
        if (perspectiveDelegate) perspectiveDelegate->didScaleCell(this, cell.get(), scale);
    }
}

// ---- paging -----------------------------------------------------------------------------------

ZQCollectionViewCell* ZQCollectionView::nearestPage() const {
    const engine::Size view = getContentSize();
    const engine::Vec2 centre{view.width / 2, view.height / 2};
    float best = isDirectionVertical() ? view.height : view.width;  // only nearer cells qualify
    ZQCollectionViewCell* nearest = nullptr;
    for (const auto& cell : cells) {
        if (!cell->isVisible() || cell->getParent() != getContainer()) continue;
        const float d = inView(cell.get()).distance(centre);
        if (d < best) {
            best = d;
            nearest = cell.get();
        }
    }
    return nearest;
}

float ZQCollectionView::pagingGoal(const ZQCollectionViewCell* cell) const {
    // From where the container stands (the rubber band included) to where it centres the cell.
    const engine::Vec2 at = inView(cell);
    const engine::Vec2 box = getContainer()->getPosition();
    if (isDirectionVertical()) return std::clamp(box.y + getContentSize().height / 2 - at.y, getMaxTop(), getMaxBottom());
    return std::clamp(box.x + getContentSize().width / 2 - at.x, getMaxRight(), getMaxLeft());
}

void ZQCollectionView::pagingStep() {
    setInertionPoint({});
    if (nextPage && nextPage->getParent() != getContainer()) nextPage.reset();
    if ((getIsTouching() || pontainerPaged) && !nextPage) return;

    const engine::RefPtr<ZQCollectionViewCell> target = nextPage ? nextPage.get() : nearestPage();
    if (!target) return;
    currentPage = target;

    const bool vertical = isDirectionVertical();
    const float from = vertical ? getMarkerPosition().y : getMarkerPosition().x;
    const float goal = pagingGoal(target.get());
    const float k = std::max(pagingSpeedOffset, 1.0f);
    const float distance = std::fabs(goal - from);
    const float left = distance - distance / k;
    const float sense = goal < from ? -1.0f : 1.0f;

    if (left <= pageWillStopedOffset && !pontainerPagedForDelegate) {
        pontainerPagedForDelegate = true;
        if (collectionViewDelegate) collectionViewDelegate->willPageStop(this, target.get(), target->getItemIndex());
        if (pageDidStopBlock) {
            const std::function<void()> block = std::move(pageDidStopBlock);
            pageDidStopBlock = nullptr;
            block();
        }
    }
    float step = left;
    if (left > kStopDistance) {
        step = left / k;
    } else {
        nextPage.reset();
        pontainerPaged = true;
        if (collectionViewDelegate) collectionViewDelegate->didPageStop(this, target.get(), target->getItemIndex());
    }
    engine::Vec2 marker = getMarkerPosition();
    (vertical ? marker.y : marker.x) = from + sense * step;
    positionMarker->setPosition(marker);
    setContainerPosition(marker);
}

// ---- swipes -----------------------------------------------------------------------------------

void ZQCollectionView::swipeBegan(engine::Touch* touch) {
    if (currentPage) currentTappedPage = currentPage->getItemIndex();
    finelDistanceStartLocation = touch->getStartLocation();
    finelDistance = 0;
    pontainerPaged = false;
    pontainerPagedForDelegate = false;
    nextPage.reset();
}

void ZQCollectionView::swipeMoved(engine::Touch* touch) {
    const float distance = touch->getLocation().distance(finelDistanceStartLocation);
    // The finger turned back: the swipe starts again from here.
    if (distance < finelDistance) finelDistanceStartLocation = touch->getLocation();
    finelDistance = distance;
}

void ZQCollectionView::swipeEnded(engine::Touch* touch) {
    const engine::Vec2 at = touch->getLocation();
    const float distance = at.distance(finelDistanceStartLocation);
    const engine::Size screen = engine::Director::getInstance().getVisibleSize();
    const float diagonal = std::hypot(screen.width, screen.height);
    // Compared without dividing, so a swipe within one frame counts too.
    const bool fast = distance > 0 && distance >= kSwipeDiagonalsPerSecond * diagonal * swipeTime;
    if (fast && currentPage) {
        // Content dragged toward the start of the list brings the page before.
        const bool back = isDirectionVertical() ? at.y < finelDistanceStartLocation.y : at.x > finelDistanceStartLocation.x;
        nextPage = dequeCellItem(0, currentTappedPage + (back ? -1 : 1));
    }
    swipeTime = 0;
}
