/*
 * Shows the challenge families as a scrolling list, with the new-ball button above it, and passes
 * the player's choice to the delegate. Stored progress is turned into rows by reload_scroll; the
 * collection view then asks this layer for cell sizes and cells, and getCellItem copies a row into
 * each cell. Taps work from those copies, so rows and cells go stale until reload_scroll runs
 * again after progress changes. The new-ball family has no row and reads its progress and timer
 * when tapped.
 */
#include "challenges/ChallengeSelectLayer.h"

#include "app/PlatformManager.h"
#include "app/SoundDirector.h"
#include "challenges/ChallengeCell.h"
#include "challenges/Challenges.h"
#include "challenges/NewBallChallengeButton.h"
#include "engine/render/Create.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "screens/PopupLayout.h"
#include "widgets/ZQButton.h"
#include "widgets/ZQCollectionView.h"
#include "zq/ZQWorldTime.h"

namespace {

const engine::Color3B kOrange{237, 112, 46};
const engine::Color3B kBarGrey{170, 170, 170};
const engine::Color3B kWhite{255, 255, 255};
// The families of the list, top to bottom.
constexpr CHALLENGE_TYPE kListed[] = {CHALLENGE_FORTUNE, CHALLENGE_TIME, CHALLENGE_SCORE, CHALLENGE_BOUNCE,
                                      CHALLENGE_NO_AIM};

// A sprite without a picture has no size of its own; the texture rectangle gives it one, and the
// colour then fills it.
engine::Sprite* plainBar(float width, float height, const engine::Color3B& color) {
    engine::Sprite* bar = engine::Sprite::create();
    bar->setTextureRect({0, 0, width, height});
    bar->setColor(color);
    return bar;
}

}  // namespace

ChallengeSelectLayer* ChallengeSelectLayer::create() {
    return engine::createOrNull<ChallengeSelectLayer>([](ChallengeSelectLayer& l) { return l.init(); });
}

bool ChallengeSelectLayer::init() {
    if (!GameLayer::init()) return false;
    setTouchBlock(true);
    engine::Sprite* bg = getBg();
    bg->setColor({232, 232, 232});
    bg->setOpacity(255);
    refresh_dark_mode_bg_colorsprite();
    getTitleLabel()->setString(kTitle);
    titleLabel->setColor(kWhite);
    titleLabel->setLocalZOrder(Z_HEADER_TEXT);
    if (ZQButton* back = getBackButton()) {
        back->getContentSprite()->setColor(kWhite);
        back->setLocalZOrder(Z_HEADER_TEXT);
    }
    // The order matters: the bars set the header and bottom heights that the list is measured
    // with, and the list creates the top line that the new-ball button is placed from.
    buildBars();
    buildList();
    buildNewBallButton();
    return true;
}

void ChallengeSelectLayer::buildBars() {
    const engine::Size s = getContentSize();
    const engine::Size c = getContainer()->getContentSize();
    headerHeight = PlatformManager::isIphoneX() ? 0.1f * s.height : 0.07f * c.height;
    engine::Sprite* headerBar = plainBar(1, 1, kOrange);
    // The header starts as a 1 by 1 sprite, so its scale factors are directly its width and
    // height.
    headerBar->setScaleX(s.width);
    headerBar->setScaleY(headerHeight);
    headerBar->setPosition(0.5f * s.width, s.height - 0.5f * headerHeight);
    addChild(headerBar, Z_BARS);

    bottomBarHeight = 0.085f * s.height;
    engine::Sprite* bottomBar = plainBar(s.width, bottomBarHeight, kBarGrey);
    bottomBar->setPosition(0.5f * s.width, 0.5f * bottomBarHeight);
    addChild(bottomBar, Z_BARS);
}

void ChallengeSelectLayer::buildList() {
    const engine::Size s = getContentSize();
    const engine::Size c = getContainer()->getContentSize();
    // The space kept free above the list for the header and the new-ball button. In the plain case
    // with a layer 1000 high, the list gets 1000 - 270 - 85 + 2 = 647.
    const float above = PlatformManager::isIphoneX() ? headerHeight + 0.17f * s.height : 0.27f * s.height;
    const float height = s.height - above - bottomBarHeight + 2;
    collectionView = ZQCollectionView::createWithSize({kListWidth * c.width, height});
    collectionView->setOpacity(100);
    collectionView->setAnchorPoint({0.5f, 0.5f});
    collectionView->setPosition(0.5f * s.width, bottomBarHeight + 0.5f * height);
    collectionView->setCollectionViewDelegate(this);
    collectionView->setScaleCellonTouch(true);
    addChild(collectionView, Z_LIST);
    // Needs collectionView to be assigned already, or the rows would be built without the view
    // loading them.
    reload_scroll();
    collectionView->scrollToTop();

    topLine = engine::Sprite::create("shop/shop_line.png");
    popup_layout::scale_to_width(topLine, 1.05f * collectionView->getContentSize().width);
    topLine->setColor(kBarGrey);
    // The list is centred half its height above the bottom bar, so this is exactly its upper edge.
    // The line has a higher place in buildNewBallButton too, which measures from it.
    topLine->setPosition(0.5f * s.width, bottomBarHeight + height);
    addChild(topLine, Z_BARS);
}

void ChallengeSelectLayer::buildNewBallButton() {
    newBallButton = NewBallChallengeButton::createButton();
    if (!newBallButton) return;
    const engine::Size s = getContentSize();
    popup_layout::scale_to_width(newBallButton, kNewBallWidth * getContainer()->getContentSize().width);
    // The bounding box includes the scale, so the button has to be scaled before its height is
    // read here.
    newBallButton->setPosition(0.5f * s.width, topLine->getPositionY() + 0.85f * newBallButton->getBoundingBox().size.height);
    newBallButton->pressScale = 0.95f;
    newBallButton->setVoidTouchDownCallback([this] { didSelect_new_ball(); });
    newBallButton->decreaseTimerCallback = [this] { didSelect_video(); };
    addChild(newBallButton, Z_NEW_BALL);
}

// ---- the rows

void ChallengeSelectLayer::reload_scroll() {
    // The rows are rebuilt from stored progress and completed before the view reloads, because
    // getCellItem looks them up by position during the reload.
    items.clear();
    const int total = Challenges::get_challenges_completed_count();
    for (CHALLENGE_TYPE type : kListed) {
        CHALLENGE_SELECT_ITEM item;
        item.type = type;
        item.needed = Challenges::get_challenges_complete_more_count(type);
        // Every listed family has 25 or 10 challenges, so the divisor is never 0. Six of 25 gives
        // 24.
        item.percent = Challenges::get_current_challenge_index(type) * 100 / Challenges::get_challenges_count(type);
        item.unlocked = type == CHALLENGE_FORTUNE || total >= item.needed;
        // Replaces the value set just above: an unfinished fortune family is open only with the
        // key, while a finished one stays marked as unlocked. is_challenge_unlocked differs there
        // and answers false for a finished one.
        if (item.percent < 100 && type == CHALLENGE_FORTUNE) item.unlocked = Challenges::have_key_for_collect_challenge();
        items.push_back(item);
    }
    // The rows can be prepared before the list exists; the view is then simply not told.
    if (collectionView) collectionView->reloadData();
}

// Searches only the cells the view holds at the moment, so callers must be ready for null.
ChallengeCell* ChallengeSelectLayer::cellOf(CHALLENGE_TYPE type) const {
    if (!collectionView) return nullptr;
    for (ZQCollectionViewCell* cell : collectionView->getCells()) {
        auto* c = dynamic_cast<ChallengeCell*>(cell);
        if (c && c->type == type) return c;
    }
    return nullptr;
}

void ChallengeSelectLayer::scroll_to_cell_with_animate_all_cells(CHALLENGE_TYPE type) {
    if (!collectionView) return;
    // Neither value has a row in the list, so both go to the first cell.
    if (type == -1 || type == CHALLENGE_NEW_BALL) {
        collectionView->scrollToCellAt(0, 0, 0, false, nullptr);
    } else {
        ChallengeCell* cell = cellOf(type);
        if (!cell) return;
        collectionView->scrollToCellAt(cell->getSectionIndex(), cell->getItemIndex(), 0.5f * cell->getContentSize().height,
                                       false, nullptr);
    }
    // Runs after the jump in either case, so that the view works out its visible cells from the
    // new position.
    collectionView->visibilityUpdate(0);
}

// ---- taps

void ChallengeSelectLayer::didSelect_new_ball() {
    // Once the family is finished the timer no longer matters, and a tap only refreshes the video
    // button.
    if (Challenges::get_current_challenge_index(CHALLENGE_NEW_BALL) < Challenges::get_challenges_count(CHALLENGE_NEW_BALL)) {
        const int length = Challenges::get_challenges_timer_duration();
        // Without a trusted clock the validation starts a sync (or says why it cannot).
        if (!ZQWorldTime::passed_timer_validation(Challenges::kChallengesTimerKey, length, true)) return;
        // The delegate hears of the tap only when the cooldown is over; otherwise the tap falls
        // through to the refresh below.
        if (ZQWorldTime::get_timer_state(Challenges::kChallengesTimerKey, length) == TIMER_STATE_READY && delegate)
            delegate->didSelect_challenge(CHALLENGE_NEW_BALL);
    }
    if (newBallButton) newBallButton->refresh_video_button_sprite();
}

void ChallengeSelectLayer::didSelect_video() {
    if (delegate) delegate->didSelect_decrease_timer(CHALLENGE_NEW_BALL);
}

void ChallengeSelectLayer::didSelectCell(ZQCollectionView* view, ZQCollectionViewCell* cell) {
    auto* c = dynamic_cast<ChallengeCell*>(cell);
    // Finished rows ignore taps, even though their unlocked flag can be set.
    if (!c || c->percent >= 100) return;
    if (c->unlocked) {
        SoundDirector::getInstance()->playSound("ev_shop_select");
        if (delegate) delegate->didSelect_challenge(static_cast<CHALLENGE_TYPE>(c->type));
    } else if (c->type == CHALLENGE_FORTUNE) {
        // A locked fortune row lacks the key, not completed challenges, so the owner's callback
        // answers in place of the locked sound and animation.
        if (lockedFortuneCallback) lockedFortuneCallback();
    } else {
        SoundDirector::getInstance()->playSound("ev_shop_locked");
        c->animate_on_not_available();
    }
}

// ---- layout answers

void ChallengeSelectLayer::decodePicturesAtDrawnWidth() {
    // Uses the same fractions as the layout: a cell is kCellWidth of the list, which is kListWidth
    // of the container. A container width of 0 or less gives nothing to size for and is skipped.
    if (const float container = containerPixelsWide(); container > 0) {
        ChallengeCell::decodePicturesAtDrawnWidth(kCellWidth * kListWidth * container);
        NewBallChallengeButton::decodePicturesAtDrawnWidth(kNewBallWidth * container);
    }
}

// The height follows from the width, so rows keep their shape on every screen: 400 wide gives 130
// high.
engine::Size ChallengeSelectLayer::getCellSize(ZQCollectionView* view) {
    const float width = kCellWidth * view->getContentSize().width;
    return {width, 0.325f * width};
}

ZQCollectionViewCell* ChallengeSelectLayer::getCellItem(ZQCollectionView* view, int section, int item) {
    // Asks for a reusable cell first; only a newly created one is added to the view.
    auto* cell = dynamic_cast<ChallengeCell*>(view->dequeCellItem(section, item));
    if (!cell) {
        cell = ChallengeCell::create();
        if (!cell) return nullptr;
        view->addCell(cell);
    }
    if (item >= 0 && item < static_cast<int>(items.size())) {
        const CHALLENGE_SELECT_ITEM& row = items[item];
        // All four fields are written together, as a reused cell may still hold another family's
        // values. The section is ignored, since the rows form one list.
        cell->type = row.type;
        cell->percent = row.percent;
        cell->needed = row.needed;
        cell->unlocked = row.unlocked;
    }
    return cell;
}

float ChallengeSelectLayer::getSeperatorBefore(ZQCollectionView*, int) {
    return 0.02f * getContainer()->getContentSize().height;
}

float ChallengeSelectLayer::getSeperatorAfter(ZQCollectionView*, int) {
    return 0.05f * getContainer()->getContentSize().height;
}

// Only a cell that can be played shrinks under the finger. Finished and locked ones keep full
// size, as does a cell of another class.
float ChallengeSelectLayer::getSelectedCellScale(ZQCollectionView*, ZQCollectionViewCell* cell) {
    auto* c = dynamic_cast<ChallengeCell*>(cell);
    return c && c->percent < 100 && c->unlocked ? 0.95f : 1.0f;
}
