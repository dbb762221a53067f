/*
 * Draws one theme card from layered sprites that are built on demand and sized as fractions of the
 * cell. updateContent is the drawing pass: it builds the missing pieces, then applies the
 * ownership and selection flags. The cell needs its content size before the first pass, because a
 * piece is measured only when it is built. The theme picture can be dropped and rebuilt through
 * setPictureWanted, and the days-left label, being the picture's child, goes with it. Prices and
 * picture paths come from Shop and the held item, limited-time data from ShopManager.
 */
#include "shop/ShopLayerThemeCell.h"

#include <cmath>
#include <string>

#include "app/Game.h"
#include "app/GameFonts.h"
#include "engine/render/Create.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "screens/PopupLayout.h"
#include "shop/Shop.h"
#include "shop/ShopManager.h"

namespace {

constexpr const char* kFramePicture = "themes_select/not_selected_theme.png";
const engine::Color3B kBlack{0, 0, 0};
const engine::Color3B kWhite{255, 255, 255};
const engine::Color3B kSelectedOrange{240, 144, 53};
// kDaysLeftZ orders the label among the picture's children, not the cell's, so the lock overlay
// still covers the label.
constexpr int kSelectionFrameZ = 1, kFrameZ = 5, kPictureZ = 6, kDaysLeftZ = 7, kLockZ = 8;
// Of the card's width: the white frame, the orange one behind the selected card (the same
// picture), and the theme's picture and the lock overlay over them.
constexpr float kFrameWidth = 0.825f, kSelectionWidth = 0.86f, kPictureWidth = 0.8f;

// The frame picture, scaled uniformly to that part of the cell's width and then stretched to that
// part of its height, centred.
engine::Sprite* addFramePicture(engine::Node* cell, float width, float height, int z) {
    const engine::Size s = cell->getContentSize();
    engine::Sprite* sprite = engine::Sprite::create(kFramePicture);
    popup_layout::scale_to_width(sprite, width * s.width);
    // Has to follow the uniform scaling, which sets the vertical scale too. In a cell 300 high, a
    // part of 0.85 and a picture 100 high give a scale of 2.55, so 255 drawn. A picture without
    // height keeps its uniform scale, which avoids a division by zero.
    if (const float h = sprite->getContentSize().height; h > 0) sprite->setScaleY(height * s.height / h);
    sprite->setPosition(0.5f * s.width, 0.5f * s.height);
    cell->addChild(sprite, z);
    return sprite;
}

}  // namespace

void ShopLayerThemeCell::decodePicturesAtDrawnWidth(float cellPixelsWide) {
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    // The frame picture as wide as the card: the selected card's frame stretches it taller than
    // its own proportions.
    cache.decodeAtDrawnWidth(kFramePicture, static_cast<int>(std::ceil(cellPixelsWide)));
    // Uses the same kPictureWidth as addPicture, so decoding and drawing stay in step. Rounding up
    // keeps the decoded width from falling below the drawn one: a cell of 301 pixels gives 240.8,
    // decoded at 241.
    for (SHOP_ITEMS_CATEGORY category : {SHOP_ITEMS_CATEGORY_THEMES, SHOP_ITEMS_CATEGORY_SEASON_THEMES})
        for (SHOP_ITEM theme : Shop::getItems(category))
            cache.decodeAtDrawnWidth(Shop::getItemImgPath(theme), static_cast<int>(std::ceil(kPictureWidth * cellPixelsWide)));
}

ShopLayerThemeCell* ShopLayerThemeCell::create() {
    // The qualified call runs exactly Sprite's init, bypassing virtual dispatch.
    return engine::createOrNull<ShopLayerThemeCell>([](ShopLayerThemeCell& cell) { return cell.engine::Sprite::init(); });
}

ShopLayerThemeCell::~ShopLayerThemeCell() = default;

// showDaysLeft hangs its label on the picture, so addPicture comes first. frame and lockOverlay
// are used unchecked below because their add methods have filled them by then. An owned card still
// has its overlay, only hidden.
void ShopLayerThemeCell::updateContent() {
    ZQCollectionViewCell::updateContent();
    addFrame();
    addPicture();
    showDaysLeft();
    addLockOverlay();
    frame->setColor(kWhite);
    lockOverlay->setVisible(!owned);
    updateSelectionFrame();
    setOpacity(0);
}

void ShopLayerThemeCell::setPictureWanted(bool value) {
    if (value == pictureWanted) return;
    pictureWanted = value;
    if (value) {
        // frame is set by the first updateContent. Before that only the flag is stored, and the
        // first pass makes the picture.
        if (frame) updateContent();  // drawn before: the picture comes back
        return;
    }
    if (!picture) return;
    forgetPicture();
    picture->removeFromParent();
    // Both pointers must be cleared: addPicture and showDaysLeft take a non-null pointer as a
    // piece already built.
    picture = nullptr;
    daysLeftLabel = nullptr;  // went with the picture
}

void ShopLayerThemeCell::addFrame() {
    if (!frame) frame = addFramePicture(this, kFrameWidth, 0.85f, kFrameZ);
}

void ShopLayerThemeCell::addPicture() {
    // An existing picture is kept, so a different item shows its own only after the old picture
    // has been dropped.
    if (picture || !pictureWanted) return;
    const engine::Size s = getContentSize();
    // Decoded on the loader thread: the list opens without waiting for its pictures.
    picture = item ? engine::Sprite::createWithTexture(engine::TextureCache::getInstance().addImageSoon(item->getImgPath()))
                   : engine::Sprite::create(std::string());
    popup_layout::scale_to_width(picture, kPictureWidth * s.width);
    picture->setPosition(0.5f * s.width, 0.5f * s.height);
    addChild(picture, kPictureZ);
}

void ShopLayerThemeCell::showDaysLeft() {
    const auto manager = ShopManager::getInstance();
    const SHOP_ITEM theme = item ? item->getId() : -1;
    // Set before the picture check, so isLimitedTime is up to date even on a card that holds no
    // picture.
    limitedTime = manager->is_limmited_time_item(theme);
    if (!picture) return;
    if (!daysLeftLabel) {
        const engine::Size p = picture->getContentSize();
        daysLeftLabel = engine::Label::createWithTTF("", game_fonts::kBold, 0.115f * p.height);
        daysLeftLabel->setPosition(0.775f * p.width, 0.885f * p.height);
        picture->addChild(daysLeftLabel, kDaysLeftZ);
    }
    // Hidden first, so text from an earlier pass cannot linger when no entry matches or no days
    // are left.
    daysLeftLabel->setVisible(false);
    if (!limitedTime) return;
    for (const ShopLimitedTimeItem& entry : manager->get_limmited_time_items()) {
        if (entry.item != theme || entry.days_left <= 0) continue;
        daysLeftLabel->setString(entry.days_left == 1 ? "1 DAY LEFT"
                                                      : std::to_string(entry.days_left) + " DAYS LEFT");
        daysLeftLabel->setVisible(true);
    }
}

void ShopLayerThemeCell::addLockOverlay() {
    if (lockOverlay) return;
    const engine::Size s = getContentSize();
    lockOverlay = engine::Sprite::create(kFramePicture);
    popup_layout::scale_to_width(lockOverlay, kPictureWidth * s.width);
    lockOverlay->setPosition(0.5f * s.width, 0.5f * s.height);
    lockOverlay->setColor(kBlack);
    lockOverlay->setOpacity(165);
    addChild(lockOverlay, kLockZ);

    // The overlay's children are laid out in its unscaled size; the overlay's own scale then
    // applies to them as well.
    const engine::Size o = lockOverlay->getContentSize();
    engine::Sprite* lock = engine::Sprite::create("themes_select/lock_icon.png");
    popup_layout::scale_to_height(lock, 0.4f * o.height);
    lock->setPosition(0.5f * o.width, 0.5f * o.height);
    lockOverlay->addChild(lock);

    engine::Sprite* badge = engine::Sprite::create("themes_select/buy_button.png");
    popup_layout::scale_to_height(badge, 0.3f * o.height);
    // Height 0 centres the badge on the overlay's bottom edge, so half of it hangs below.
    badge->setPosition(0.5f * o.width, 0);
    lockOverlay->addChild(badge);

    const engine::Size b = badge->getContentSize();
    engine::Sprite* token = engine::Sprite::create("token.png");
    popup_layout::scale_to_height(token, 0.6f * b.height);
    token->setPositionY(0.5f * b.height);
    badge->addChild(token);
    priceLabel = engine::Label::createWithTTF(std::to_string(Shop::getItemPrice(item ? item->getId() : -1)),
                                              game_fonts::kBold, 0.5f * b.height);
    priceLabel->setPositionY(0.5f * b.height);
    badge->addChild(priceLabel);
    // Comes last because placing the two side by side needs their final sizes. On a badge 50 high
    // the token is 30, the text size 25 and the value passed here 6.
    Game::align_x_side_by_side(token, priceLabel, 0.2f * token->getBoundingBox().size.height);
}

void ShopLayerThemeCell::updateSelectionFrame() {
    if (selected) {
        if (!selectionFrame) {
            // Larger than the white frame and beneath it, so only a rim shows: 0.0175 of the
            // cell's width on each side and 0.045 of its height above and below.
            selectionFrame = addFramePicture(this, kSelectionWidth, 0.94f, kSelectionFrameZ);
            selectionFrame->setColor(kSelectedOrange);
        }
    } else if (selectionFrame) {
        selectionFrame->removeFromParent();
        selectionFrame = nullptr;
    }
}
