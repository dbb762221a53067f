#pragma once
// One theme card of the customize screen's theme list: the theme's picture in a white frame, a
// dark overlay with a lock and the token price while the theme is not owned, and an orange frame
// behind the selected theme. Like the ball cell it draws what the screen tells it and holds the
// only reference to its item. Main thread only.
#include <functional>

#include "engine/core/Ref.h"
#include "shop/ShopItem.h"
#include "widgets/ZQCollectionViewCell.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class ShopLayerThemeCell : public ZQCollectionViewCell {
public:
    static ShopLayerThemeCell* create();
    // Has the cards' frame and theme pictures decoded no wider than a card that many pixels wide
    // draws them (at 1080 x 1920 their files are twice as wide), before any is loaded.
    static void decodePicturesAtDrawnWidth(float cellPixelsWide);
    ~ShopLayerThemeCell() override;

    // Builds the missing pieces and sets every look from the item and the flags.
    void updateContent() override;

    // Each only stores; nothing changes on screen until updateContent.
    void setSelected(bool value) { selected = value; }
    void setSelected(bool value, bool animated, std::function<void()> callback) { selected = value; }
    void setIsPurchased(bool value) { owned = value; }
    void setItem(ShopItem* value) { item = value; }

    // While not wanted the card holds no theme picture; wanted again, it makes the picture anew
    // once the card has been drawn. A new card wants its picture.
    void setPictureWanted(bool value);
    bool isPictureWanted() const { return pictureWanted; }

    ShopItem* getItem() const { return item.get(); }
    bool isSelected() const { return selected; }
    bool isPurchased() const { return owned; }
    bool isLimitedTime() const { return limitedTime; }

    engine::Sprite* getFrame() const { return frame; }
    engine::Sprite* getSelectionFrame() const { return selectionFrame; }
    // None while the picture is not wanted; the days-left label is the picture's.
    engine::Sprite* getPicture() const { return picture; }
    engine::Sprite* getLockOverlay() const { return lockOverlay; }
    engine::Label* getDaysLeftLabel() const { return daysLeftLabel; }
    // The price on the lock overlay's badge.
    engine::Label* getPriceLabel() const { return priceLabel; }

private:
    void addFrame();
    void addPicture();
    void showDaysLeft();
    void addLockOverlay();
    void updateSelectionFrame();

    engine::RefPtr<ShopItem> item;
    bool limitedTime = false;
    engine::Sprite* frame = nullptr;
    engine::Sprite* selectionFrame = nullptr;
    engine::Sprite* picture = nullptr;
    engine::Sprite* lockOverlay = nullptr;
    engine::Label* daysLeftLabel = nullptr;
    engine::Label* priceLabel = nullptr;
    bool selected = false;
    bool owned = false;
    bool pictureWanted = true;
};
