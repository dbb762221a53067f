// The collection view's animated delete and insert.
//
// A delete shrinks its cell away while the cells after it glide to the places a reload would now
// give them; touches stay off until the last animation is over, then, when the container had to
// shrink under a scrolled list, the container settles with an elastic move before the call-back.
// Each animation holds a share of the delete: the share counts down when the animation ends, or
// when its node is cleaned up before that, so touches always come back.
#include <algorithm>
#include <map>
#include <utility>

#include "engine/core/Actions.h"
#include "engine/core/Easing.h"
#include "widgets/ZQCollectionView.h"

namespace {

constexpr float kGlideSeconds = 0.7f;    // headers glide with the cells
constexpr float kGlidePeriod = 1.4f;
constexpr float kSettleSeconds = 0.7f;
constexpr float kSettlePeriod = 1.4f;

// A call-back that runs `done(true)` when called, or `done(false)` when its last copy goes away
// uncalled (the action holding it was stopped).
std::function<void()> onceOrDropped(std::function<void(bool)> done) {
    struct Guard {
        std::function<void(bool)> done;
        ~Guard() {
            if (done) done(false);
        }
    };
    auto guard = std::make_shared<Guard>();
    guard->done = std::move(done);
    return [guard] {
        if (!guard->done) return;
        const std::function<void(bool)> run = std::move(guard->done);
        guard->done = nullptr;
        run(true);
    };
}

}  // namespace

struct ZQCollectionView::DeleteJob {
    ZQCollectionView* view = nullptr;  // cleared when the view goes first
    int left = 0;                      // animations still running
    bool cut = false;                  // one was cleaned up before it ended: nobody is told
    bool settling = false;             // the container's own move is running
    float delta = 0;                   // the container's change of height
    std::function<void()> callback;

    // One animation's share; `onEnd` runs when that animation ends.
    static std::function<void()> share(const std::shared_ptr<DeleteJob>& job, std::function<void()> onEnd = nullptr) {
        return onceOrDropped([job, onEnd = std::move(onEnd)](bool ended) {
            if (ended && onEnd) onEnd();
            job->cut = job->cut || !ended;
            if (--job->left > 0 || !job->view) return;
            if (job->settling) job->view->deleteSettled(*job);
            else job->view->deleteAnimationsEnded(job);
        });
    }
};

void ZQCollectionView::disarmDeletes() {
    for (const auto& weak : deletes)
        if (const auto job = weak.lock()) job->view = nullptr;
    deletes.clear();
}

bool ZQCollectionView::isDeleting() const {
    return std::any_of(deletes.begin(), deletes.end(), [](const auto& weak) {
        const auto job = weak.lock();
        return job && job->left > 0;
    });
}

std::vector<ZQCollectionView::Section> ZQCollectionView::sectionsByData() {
    std::vector<Section> sections(static_cast<size_t>(std::max(collectionViewDelegate->getNumberOfSections(this), 0)));
    for (size_t s = 0; s < sections.size(); ++s) {
        const int index = static_cast<int>(s);
        Section& section = sections[s];
        section.items = std::max(collectionViewDelegate->getNumberOfItems(this, index), 0);
        section.before = collectionViewDelegate->getSeperatorBefore(this, index);
        section.after = collectionViewDelegate->getSeperatorAfter(this, index);
        if (section.items > 0 && s < headerBySection.size()) section.header = headerBySection[s];
        if (section.header) section.before += section.header->getBoundingBox().size.height;
    }
    return sections;
}

float ZQCollectionView::getContainerSizeByData() {
    if (!collectionViewDelegate) {
        warnNoDelegate();
        return getContentSize().height;
    }
    return measure(sectionsByData(), collectionViewDelegate->getCellSize(this)).height;
}

float ZQCollectionView::shrinkContainer(const engine::Size& size) {
    const engine::Size view = getContentSize();
    engine::Sprite* box = getContainer();
    const engine::Size old = box->getContentSize();
    if (isDirectionHorizontal()) {
        const float delta = size.width - old.width;
        if (delta < 0 && old.width > view.width) {
            setContainerSize({size.width, view.height});
            if (getMarkerPosition().x < getMaxRight()) setDisableContentUpdate(true);
        }
        return delta;
    }
    const float delta = size.height - old.height;
    if (delta < 0 && old.height > view.height) {
        // The container keeps its top edge: what it holds moves down with its bottom edge.
        setContainerSize({view.width, size.height});
        for (const auto& cell : cells) cell->setPositionY(cell->getPositionY() + delta);
        for (const auto& header : sectionsBefore) header->setPositionY(header->getPositionY() + delta);
        if (size.height > view.height || box->getPositionY() > view.height) setDisableContentUpdate(true);
    }
    return delta;
}

void ZQCollectionView::moveFollowers(size_t from, engine::Vec2 vacated, int section,
                                     const std::vector<Section>& sections, const engine::Size& cell,
                                     const std::shared_ptr<DeleteJob>& job) {
    std::map<std::pair<int, int>, engine::Vec2> places;
    std::vector<std::pair<engine::Sprite*, engine::Vec2>> headers;
    walkGrid(
        sections, cell, getContainer()->getContentSize().height,
        [&](int s, int i, engine::Vec2 at) { places[{s, i}] = at; },
        [&](int, engine::Sprite* header, engine::Vec2 at) { headers.emplace_back(header, at); });

    engine::Vec2 previous = vacated;
    for (size_t k = from; k < cells.size(); ++k) {
        ZQCollectionViewCell* follower = cells[k].get();
        const engine::Vec2 own = follower->getPosition();
        if (follower->getSectionIndex() == section) follower->setItemIndex(follower->getItemIndex() - 1);
        // A cell the counts do not place takes the place of the cell before it.
        const auto place = places.find({follower->getSectionIndex(), follower->getItemIndex()});
        follower->animateMoveCell(place != places.end() ? place->second : previous, DeleteJob::share(job));
        previous = own;
    }
    for (const auto& [header, at] : headers)
        if (header->getPosition() != at)
            header->runAction(engine::EaseElasticInOut::create(engine::MoveTo::create(kGlideSeconds, at), kGlidePeriod));
}

void ZQCollectionView::deleteCellAtIndex(int section, int item, bool animated, std::function<void()> callback) {
    const engine::RefPtr<ZQCollectionViewCell> cell(getCellAt(section, item));
    if (!cell) return;
    if (!animated || !collectionViewDelegate) {
        reloadData();
        if (callback) callback();
        return;
    }

    setTouchEnabled(false);
    collectionViewDelegate->willDeleteCell(this, cell.get());
    // Nothing may go on pointing at the cell that goes.
    if (touchedCell.get() == cell.get()) releaseTouchedCell();
    if (inteligentTargetCell.get() == cell.get()) clearInteligentTarget();
    if (currentPage.get() == cell.get()) currentPage.reset();
    if (nextPage.get() == cell.get()) nextPage.reset();

    const engine::Size cellSize = collectionViewDelegate->getCellSize(this);
    const std::vector<Section> sections = sectionsByData();
    auto job = std::make_shared<DeleteJob>();
    job->view = this;
    job->callback = std::move(callback);
    job->delta = shrinkContainer(measure(sections, cellSize));
    deletes.erase(std::remove_if(deletes.begin(), deletes.end(), [](const auto& weak) { return weak.expired(); }),
                  deletes.end());
    deletes.push_back(job);

    const auto at = std::find_if(cells.begin(), cells.end(), [&](const auto& c) { return c.get() == cell.get(); });
    const size_t index = static_cast<size_t>(at - cells.begin());
    job->left = static_cast<int>(cells.size() - index);
    const engine::Vec2 vacated = cell->getPosition();
    cells.erase(at);
    moveFollowers(index, vacated, section, sections, cellSize, job);
    cell->animateDeleteCell(DeleteJob::share(job, [gone = cell.get()] { gone->removeFromParentAndCleanup(true); }));
}

void ZQCollectionView::deleteAnimationsEnded(const std::shared_ptr<DeleteJob>& job) {
    setTouchEnabled(true);
    if (job->cut || !getDisableContentUpdate()) {
        deleteSettled(*job);
        return;
    }
    // The container shrank under a scrolled list: it settles before touches come back.
    setTouchEnabled(false);
    const engine::Vec2 from = getMarkerPosition();
    engine::Vec2 to = from;
    if (isDirectionHorizontal()) to.x = std::clamp(from.x, getMaxRight(), getMaxLeft());
    else if (getContainer()->getPositionY() > getContentSize().height)
        to.y = std::clamp(from.y + job->delta, getMaxTop(), getMaxBottom());
    if (to == from) {
        deleteSettled(*job);
        return;
    }
    positionMarker->setPosition(to);
    job->settling = true;
    job->left = 1;
    getContainer()->runAction(engine::Sequence::create(
        engine::EaseElasticOut::create(engine::MoveTo::create(kSettleSeconds, to), kSettlePeriod),
        engine::CallFunc::create(DeleteJob::share(job))));
}

void ZQCollectionView::deleteSettled(DeleteJob& job) {
    setTouchEnabled(true);
    setDisableContentUpdate(false);
    if (job.cut || !job.callback) return;
    const std::function<void()> callback = std::move(job.callback);
    job.callback = nullptr;
    callback();
}

void ZQCollectionView::addNewCellAtIndex(int section, int item, bool animated, std::function<void()> callback) {
    reloadData();
    ZQCollectionViewCell* cell = animated ? getCellAt(section, item) : nullptr;
    if (cell) cell->animationAppearCell(std::move(callback));
    else if (callback) callback();
}
