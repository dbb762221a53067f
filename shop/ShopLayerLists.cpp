// The customize screen's two lists: what each section holds, how cells and headers look, what a
// tap on a cell buys or selects, and the jump to the selected cell.
#include <algorithm>
#include <cmath>

#include "app/Game.h"
#include "app/GameFonts.h"
#include "app/SoundDirector.h"
#include "engine/core/Director.h"
#include "engine/core/Ref.h"
#include "engine/render/Label.h"
#include "engine/render/SDLRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "rewards/BallMissionPopup.h"
#include "rewards/BallMissionReports.h"
#include "rewards/BallMissions.h"
#include "screens/PopupLayout.h"
#include "shop/Shop.h"
#include "shop/ShopLayer.h"
#include "shop/ShopLayerCell.h"
#include "shop/ShopLayerThemeCell.h"
#include "shop/ShopManager.h"
#include "widgets/ZQCollectionView.h"

namespace {

constexpr const char* kSoundSelect = "ev_shop_select";
constexpr const char* kSoundBuy = "ev_shop_buy";
constexpr const char* kSoundLocked = "ev_shop_locked";
constexpr int kBallSections = 6, kThemeSections = 2;
// How far from a list's sight, in heights of the list, a cell gets its picture and lets it go.
constexpr float kPictureNear = 0.5f, kPictureFar = 1.0f;
constexpr const char* kShowAheadKey = "shop_show_ahead";
constexpr unsigned kShowAheadFrames = 20;  // a long press at most

bool isBallList(const ZQCollectionView* view) { return view && view->getTag() == SHOP_ITEMS_CATEGORY_BALLS; }
bool isThemeList(const ZQCollectionView* view) { return view && view->getTag() == SHOP_ITEMS_CATEGORY_THEMES; }
bool inRange(SHOP_ITEM id, SHOP_ITEM from, SHOP_ITEM to) { return id >= from && id <= to; }

void playSound(const char* name) { SoundDirector::getInstance()->playSound(name); }

const char* sectionTitle(const ZQCollectionView* view, int section) {
    static const char* const kBalls[kBallSections] = {nullptr,          "VIDEO BALLS",  "MISSION BALLS",
                                                      "CHALLENGE BALLS", "SECRET BALLS", "FORTUNE BALLS"};
    if (isBallList(view) && section >= 0 && section < kBallSections) return kBalls[section];
    if (isThemeList(view) && section == 1) return "SEASONS";
    return nullptr;
}

// The selected flag of either kind of cell.
bool isSelectedCell(ZQCollectionViewCell* cell) {
    if (auto* ball = dynamic_cast<ShopLayerCell*>(cell)) return ball->isSelected();
    if (auto* theme = dynamic_cast<ShopLayerThemeCell*>(cell)) return theme->isSelected();
    return false;
}

// The item of either kind of cell; -1 for a cell without one (or of another kind).
SHOP_ITEM itemOf(ZQCollectionViewCell* cell) {
    ShopItem* item = nullptr;
    if (auto* ball = dynamic_cast<ShopLayerCell*>(cell)) item = ball->getItem();
    if (auto* theme = dynamic_cast<ShopLayerThemeCell*>(cell)) item = theme->getItem();
    return item ? item->getId() : -1;
}

// Every selected cell of the view loses its flag and is drawn again.
template <class Cell>
void clearSelection(ZQCollectionView* view) {
    for (ZQCollectionViewCell* each : view->getCells()) {
        auto* cell = dynamic_cast<Cell*>(each);
        if (!cell || !cell->isSelected()) continue;
        cell->setSelected(false);
        cell->updateContent();
    }
}

// The cell becomes the one selected item of its view; `bought` marks it owned too.
template <class Cell>
void selectCell(ZQCollectionView* view, Cell* cell, SHOP_ITEM id, bool bought) {
    clearSelection<Cell>(view);
    ShopManager::getInstance()->set_item_selected(id);
    if (bought) cell->setIsPurchased(true);
    cell->setSelected(true);
    cell->updateContent();
    cell->setSelected(true, true, nullptr);
}

// Pays `price` with the balance when it is enough; false (and nothing spent) otherwise.
bool pay(int price, int (*balance)(), void (*add)(int)) {
    if (balance() < price) return false;
    add(-price);
    return true;
}

template <class Cell>
Cell* cellFor(ZQCollectionView* view, int section, int item) {
    if (auto* cell = dynamic_cast<Cell*>(view->dequeCellItem(section, item))) return cell;
    Cell* cell = Cell::create();
    if (!cell) return nullptr;
    cell->setPictureWanted(false);  // until it comes near the list's sight
    view->addCell(cell);
    return cell;
}

// Whether the cell of either kind changed its mind.
bool wantPicture(ZQCollectionViewCell* cell, bool wanted) {
    if (auto* ball = dynamic_cast<ShopLayerCell*>(cell); ball && ball->isPictureWanted() != wanted) {
        ball->setPictureWanted(wanted);
        return true;
    }
    if (auto* theme = dynamic_cast<ShopLayerThemeCell*>(cell); theme && theme->isPictureWanted() != wanted) {
        theme->setPictureWanted(wanted);
        return true;
    }
    return false;
}

engine::Rect worldBox(const engine::Node* node) {
    const engine::Rect box = node->getBoundingBox();
    const engine::Node* parent = node->getParent();
    if (!parent) return box;
    const engine::Vec2 a = parent->convertToWorldSpace(box.origin);
    const engine::Vec2 b = parent->convertToWorldSpace({box.getMaxX(), box.getMaxY()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// How far the cell lies above or below the list's sight, in points (0: in sight).
float gapToSight(const engine::Rect& sight, ZQCollectionViewCell* cell) {
    const engine::Rect box = worldBox(cell);
    return std::max({sight.getMinY() - box.getMaxY(), box.getMinY() - sight.getMaxY(), 0.0f});
}

}  // namespace

std::vector<SHOP_ITEM> ShopLayer::get_items(SHOP_ITEMS_CATEGORY category, int section) const {
    const auto shop = ShopManager::getInstance();
    if (category == SHOP_ITEMS_CATEGORY_BALLS) {
        switch (section) {
            case 0: return shop->get_items(SHOP_ITEMS_CATEGORY_BALLS);
            case 1: return shop->get_items(SHOP_ITEMS_CATEGORY_VIDEO_BALLS);
            case 2: return BallMissions::get_mission_balls_sorted();
            case 3: return shop->get_items(SHOP_ITEMS_CATEGORY_CHALLENGE_BALLS);
            case 4: return BallMissions::get_secret_mission_balls_sorted();
            case 5: return shop->get_items(SHOP_ITEMS_CATEGORY_FORTUNE_BALLS);
            default: return {};
        }
    }
    if (category == SHOP_ITEMS_CATEGORY_THEMES) {
        if (section == 0) return shop->get_items(SHOP_ITEMS_CATEGORY_THEMES);
        if (section == 1) return shop->get_items(SHOP_ITEMS_CATEGORY_SEASON_THEMES);
    }
    return {};
}

int ShopLayer::getNumberOfSections(ZQCollectionView* view) { return isBallList(view) ? kBallSections : kThemeSections; }

int ShopLayer::getNumberOfItems(ZQCollectionView* view, int section) {
    if (!isBallList(view) && !isThemeList(view)) return 0;
    return static_cast<int>(get_items(static_cast<SHOP_ITEMS_CATEGORY>(view->getTag()), section).size());
}

engine::Size ShopLayer::getCellSize(ZQCollectionView* view) {
    const float w = view->getContentSize().width;
    if (isThemeList(view)) return {w, 0.4192f * w};  // one card a row
    return {w / 3, w / 3};                          // three balls a row
}

float ShopLayer::getSeperatorBefore(ZQCollectionView* view, int section) {
    return isBallList(view) || isThemeList(view) ? 0.025f * getContainer()->getContentSize().height : 0;
}

float ShopLayer::getSeperatorAfter(ZQCollectionView* view, int section) {
    const float H = getContentSize().height;
    if (!isBallList(view) && !isThemeList(view)) return 0;
    const int last = getNumberOfSections(view) - 1;
    return section == last ? 0.05f * H : 0.03f * H;
}

engine::Sprite* ShopLayer::getSectionBefore(ZQCollectionView* view, int section) {
    const char* title = sectionTitle(view, section);
    if (!title) return nullptr;
    engine::Sprite* header = engine::Sprite::create("missionballs/separator_no_line.png");
    popup_layout::scale_to_width(header, view->getContentSize().width);
    header->setAnchorPoint({0.5f, 0.05f});
    const engine::Size h = header->getContentSize();
    engine::Label* label = engine::Label::createWithTTF(title, game_fonts::kRegular, 0.4f * h.height);
    label->setPosition(0.5f * h.width, 0.5f * h.height);
    header->addChild(label);
    return header;
}

ZQCollectionViewCell* ShopLayer::getCellItem(ZQCollectionView* view, int section, int item) {
    if (!isBallList(view) && !isThemeList(view)) return nullptr;
    const std::vector<SHOP_ITEM> items = get_items(static_cast<SHOP_ITEMS_CATEGORY>(view->getTag()), section);
    if (item < 0 || item >= static_cast<int>(items.size())) return nullptr;
    const SHOP_ITEM id = items[item];
    const auto shop = ShopManager::getInstance();

    if (isThemeList(view)) {
        auto* cell = cellFor<ShopLayerThemeCell>(view, section, item);
        if (!cell) return nullptr;
        cell->drawFromPicture(flatBackdrop());
        cell->setItem(shop->get_item(id).get());
        cell->setSelected(id == shop->get_item_selected(SHOP_ITEMS_CATEGORY_THEMES));
        cell->setIsPurchased(shop->is_item_purchased(id));
        return cell;
    }
    auto* cell = cellFor<ShopLayerCell>(view, section, item);
    if (!cell) return nullptr;
    cell->drawFromPicture(flatBackdrop());
    cell->setItem(shop->get_item(id).get());
    cell->setSelected(id == shop->get_item_selected(SHOP_ITEMS_CATEGORY_BALLS));
    cell->setIsPurchased(shop->is_item_purchased(id));
    cell->missionBall = section == 2;
    cell->challengeBall = inRange(id, 3000, 3999);
    cell->secretBall = inRange(id, 4000, 4999);
    cell->fortuneBall = inRange(id, 5000, 5999);
    cell->videoBall = inRange(id, 6000, 6999);
    cell->premiumPrice = inRange(id, 2060, 2065);
    return cell;
}

std::optional<engine::Color3B> ShopLayer::flatBackdrop() {
    // The cells lie on the screen's flat background; what a card draws beyond its box (its price
    // badge, below it) lies where the next card, drawn later, draws nothing.
    engine::Sprite* bg = getBg();
    if (!bg || !bg->isVisible() || bg->getOpacity() != 255) return std::nullopt;
    return bg->getColor();
}

void ShopLayer::didSelectCell(ZQCollectionView* view, ZQCollectionViewCell* cell) {
    // The back button's handler may remove this screen from the scene: stay alive until done.
    const engine::RefPtr<ShopLayer> keepAlive(this);
    auto* themeCell = isThemeList(view) ? dynamic_cast<ShopLayerThemeCell*>(cell) : nullptr;
    auto* ballCell = isBallList(view) ? dynamic_cast<ShopLayerCell*>(cell) : nullptr;
    const SHOP_ITEM id = itemOf(cell);
    if (id < 0 || (!themeCell && !ballCell)) return;
    if (!ShopManager::getInstance()->is_item_purchased(id)) {
        if (themeCell)
            buyTheme(view, themeCell, id);
        else
            didSelectLockedBall(view, ballCell, id);
        return;
    }
    if (isSelectedCell(cell)) {
        playSound(kSoundSelect);
        clickBack();  // closes the shop, as the back button does
        return;
    }
    if (themeCell)
        selectCell(view, themeCell, id, false);
    else
        selectCell(view, ballCell, id, false);
    playSound(kSoundSelect);
    if (themeCell) engine::TextureCache::getInstance().removeUnusedTextures();  // the pictures of the theme left behind
}

// The popup, built as the finger lifts, finds its panel decoded or on its way: none of the shop's
// popups is kept ready while the screen is open.
void ShopLayer::didPressCell(ZQCollectionView*, ZQCollectionViewCell* c) {
    auto* cell = dynamic_cast<ShopLayerCell*>(c);
    const SHOP_ITEM id = itemOf(c);
    if (!cell || id < 0 || ShopManager::getInstance()->is_item_purchased(id)) return;
    std::vector<const char*> pictures;
    if (cell->challengeBall || cell->secretBall)
        pictures = {BallMissionPopup::kToDoPanelPicture};
    else if (cell->missionBall || cell->videoBall)
        pictures = {BallMissionPopup::kPanelPicture, BallMissionPopup::kProgressPicture};
    // Each goes to the front: the last first, so that they are decoded in their order.
    for (auto it = pictures.rbegin(); it != pictures.rend(); ++it) engine::TextureCache::getInstance().addImageAsyncFirst(*it);
}

void ShopLayer::buyTheme(ZQCollectionView* view, ShopLayerThemeCell* cell, SHOP_ITEM id) {
    if (!pay(Shop::getItemPrice(id), &Game::getTokens, &Game::addTokens)) {
        if (notEnoughTokensCallback) notEnoughTokensCallback();
        playSound(kSoundLocked);
        return;
    }
    ShopManager::getInstance()->set_item_purchase(id);
    selectCell(view, cell, id, true);
    playSound(kSoundBuy);
}

void ShopLayer::didSelectLockedBall(ZQCollectionView* view, ShopLayerCell* cell, SHOP_ITEM id) {
    if (cell->missionBall || cell->secretBall || cell->challengeBall) {
        if (missionBallCallback) missionBallCallback(id);
    } else if (cell->fortuneBall) {
        if (fortuneBallCallback) fortuneBallCallback();
    } else if (cell->videoBall) {
        if (videoBallCallback) videoBallCallback(id);
    } else {
        buyBall(view, cell, id);
    }
}

void ShopLayer::buyBall(ZQCollectionView* view, ShopLayerCell* cell, SHOP_ITEM id) {
    if (!pay(Shop::getItemPrice(id), &Game::getCoins, &Game::addCoins)) {
        if (notEnoughCoinsCallback) notEnoughCoinsCallback();
        playSound(kSoundLocked);
        return;
    }
    // Paid first, then owned (the shop file is written at once), then selected.
    const auto shop = ShopManager::getInstance();
    shop->set_item_purchase(id);
    selectCell(view, cell, id, true);

    BallMissionReports::ball_bought_with_coins(shop->get_items_locked(SHOP_ITEMS_CATEGORY_BALLS).empty());
    playSound(kSoundBuy);
}

void ShopLayer::updatePictures(const ZQCollectionView* showing) {
    bool letGo = false;
    for (ZQCollectionView* view : collectionViews) {
        // Hidden under the fortune wheel, the screen keeps what its shown list has near its sight
        // (each picture decoded at the width it is drawn): the back arrow shows it again at once.
        const bool shown = view->isVisible() || view == showing;
        const engine::Rect sight = worldBox(view);
        const float near = kPictureNear * sight.size.height, far = kPictureFar * sight.size.height;
        for (ZQCollectionViewCell* cell : view->getCells()) {
            const float gap = gapToSight(sight, cell);
            if (shown && gap <= near)
                wantPicture(cell, true);
            else if (!shown || gap > far)
                letGo = wantPicture(cell, false) || letGo;
        }
    }
    if (letGo) engine::TextureCache::getInstance().removeUnusedTexturesSoon();
}

void ShopLayer::showAhead() {
    if (isVisible()) return;
    showAheadFramesLeft = kShowAheadFrames;
    stepShowAhead();
    schedule([this](float) { stepShowAhead(); }, 0, kShowAheadKey);
}

void ShopLayer::stepShowAhead() {
    if (showAheadFramesLeft == 0 || isVisible()) {
        unschedule(kShowAheadKey);
        showAheadFramesLeft = 0;
        return;
    }
    --showAheadFramesLeft;
    if (auto* renderer = engine::SDLRenderer::from(engine::Director::getInstance().getRenderer()))
        renderer->drawAhead(*this);
}

void ShopLayer::scroll_to_cell_with_animate_all_cells(SHOP_ITEMS_CATEGORY category) {
    for (ZQCollectionView* view : collectionViews) {
        if (view->getTag() != category) continue;
        const ZQCollectionView::CellList cells = view->getCells();
        const auto selected = std::find_if(cells.begin(), cells.end(), isSelectedCell);
        if (selected == cells.end()) continue;
        ZQCollectionViewCell* cell = *selected;
        view->scrollToCellAt(cell->getSectionIndex(), cell->getItemIndex(), 0.5f * cell->getContentSize().height, false,
                             nullptr);
        view->visibilityUpdate(0);
    }
    updatePictures();
}
