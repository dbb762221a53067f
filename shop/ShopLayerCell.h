#pragma once
// One ball of the customize screen's ball list. The cell draws what the screen tells it (the
// ball, whether it is owned, whether it is selected, and what kind of ball it is) and decides
// nothing: taps are the screen's.
//
// Looks: a regular ball not owned sits under a lock with its price tag (100 coins, 250 on the
// premium tag); a challenge ball not owned shows only the locked-challenge picture; a mission ball
// not owned is dimmed under a dark disc with an orange progress badge; a secret ball shows the
// secret picture and its place in the secret list; a fortune ball the locked-fortune picture; a
// video ball the video picture and a purple badge with the number of videos still to watch. An
// owned ball is shown plain, and the selected one pulses inside its ring.
//
// The pieces are made by the first updateContent that needs them and only shown, hidden or
// recoloured after that; the ball itself only while its picture is wanted (the screen lets the
// balls of cells far out of sight go). The cell holds the only reference to its item. Main
// thread only.
#include <functional>

#include "engine/core/Ref.h"
#include "shop/ShopItem.h"
#include "widgets/ZQCollectionViewCell.h"

namespace engine {
class Label;
class Node;
class ProgressTimer;
class Sprite;
}  // namespace engine
class Ball;

class ShopLayerCell : public ZQCollectionViewCell {
public:
    static ShopLayerCell* create();
    ~ShopLayerCell() override;

    // Builds the missing pieces and sets every look from the item and the flags.
    void updateContent() override;

    // Each only stores; nothing changes on screen until updateContent.
    void setSelected(bool value) { selected = value; }
    void setIsPurchased(bool value) { owned = value; }
    void setItem(ShopItem* value) { item = value; }
    // Stores the flag and sets the selection look at once: the ring pops in and the ball pulses
    // while selected. The look is always the same; `animated` and `callback` are not used.
    void setSelected(bool value, bool animated, std::function<void()> callback);

    // While not wanted the cell holds no ball (nor the ball's picture); wanted again, it makes
    // the ball anew once it has been drawn. A new cell wants its picture.
    void setPictureWanted(bool value);
    bool isPictureWanted() const { return pictureWanted; }

    ShopItem* getItem() const { return item.get(); }
    bool isSelected() const { return selected; }
    bool isPurchased() const { return owned; }

    // The pieces, none until the first updateContent that needs them (the ball none while its
    // picture is not wanted).
    engine::Sprite* getOverlay() const { return overlay; }
    Ball* getBallPreview() const { return ballPreview; }
    engine::Sprite* getPriceTag() const { return priceTag; }
    engine::Sprite* getSelectionRing() const { return selectionRing; }
    engine::Sprite* getInfoIcon() const { return infoIcon; }
    engine::Sprite* getInfoBackground() const { return infoBackground; }
    engine::ProgressTimer* getProgressRing() const { return progressRing; }
    engine::Sprite* getSecretCircle() const { return secretCircle; }
    engine::Label* getSecretNumber() const { return secretNumber; }
    engine::Label* getVideosLeftLabel() const { return videosLeftLabel; }

    // The kind of ball, written by the screen before each updateContent.
    bool missionBall = false;    // listed in the mission-ball section
    bool challengeBall = false;  // 3000-3999
    bool premiumPrice = false;   // 2060-2065, the 250-coin balls
    bool secretBall = false;     // 4000-4999
    bool fortuneBall = false;    // 5000-5999
    bool videoBall = false;      // 6000-6999

private:
    // Mission, secret, fortune and video balls are won rather than bought.
    bool isWonBall() const { return missionBall || secretBall || fortuneBall || videoBall; }
    SHOP_ITEM number() const;
    void addSelectionRing();
    void addBallPreview();
    void addSecretCircle();
    void addProgressBadge();
    void updateWonBall();
    void updateRegular();
    void addPriceTag();
    // The unlock progress of a won ball, 0-100.
    int progressPercent() const;

    engine::RefPtr<ShopItem> item;
    engine::Sprite* overlay = nullptr;
    engine::Node* pulseNode = nullptr;
    Ball* ballPreview = nullptr;
    engine::Sprite* priceTag = nullptr;
    engine::Sprite* selectionRing = nullptr;
    engine::Sprite* infoIcon = nullptr;
    engine::Sprite* infoBackground = nullptr;
    engine::ProgressTimer* progressRing = nullptr;
    engine::Sprite* secretCircle = nullptr;
    engine::Label* secretNumber = nullptr;
    engine::Label* videosLeftLabel = nullptr;
    bool selected = false;
    bool owned = false;
    bool pictureWanted = true;
};
