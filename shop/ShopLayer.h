#pragma once
// The "CUSTOMIZE" screen, where the player picks and buys the look of the game: regular balls
// with coins, themes with tokens. Two tabs (BALLS, THEMES) switch between two lists. The ball list
// has six sections: regular, video, mission, challenge, secret and fortune-wheel balls; a tap on a
// locked ball of the won kinds is handed to the game scene, which opens the matching popup. Above
// the tabs a video button earns 25 coins; on the THEMES tab a "GET TOKENS!" button takes its place.
//
// The screen keeps no item state: ownership and selection live in ShopManager, balances in Game.
// It is modal. The game scene builds one each time the shop opens, wires its call-backs and
// buttons (the back button's click closes the shop), hands it its header counters, and removes it
// when the shop closes — which may happen inside a tap on a cell. Main thread only.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "scene/GameLayer.h"
#include "shop/ShopItem.h"
#include "widgets/ZQCollectionViewDelegate.h"

class CoinsAmmountSprite;
class ShopLayerCell;
class ShopLayerThemeCell;
class ShopTabSprite;
class ZQButton;
class ZQCollectionView;

class ShopLayer : public GameLayer, public ZQCollectionViewDelegate {
public:
    static ShopLayer* create();
    // Has the theme cards' pictures decoded no wider than this screen draws them, before any is
    // loaded.
    static void decodePicturesAtDrawnWidth();
    static constexpr const char* kOrnamentPicture = "shop/top_ornament_white.png";
    static constexpr const char* kLinePicture = "shop/shop_line.png";
    // The pictures of the header and the line under its tabs, which the screen shows on its first
    // frame, the largest first (the video button's in both its looks).
    static std::vector<std::string> headerPictures();
    ~ShopLayer() override;
    bool init() override;
    // Hidden (under the fortune wheel), its lists and header let their pictures of themselves go;
    // the cells near the shown list's sight keep their items' pictures.
    void setVisible(bool visible) override;
    // Hidden, it makes ready to show again, for a finger going down on what uncovers it: the
    // screen is drawn ahead a part a frame while the finger may stay down, so that the frame it
    // shows in finds the pictures of its parts made.
    void showAhead();

    // Shows one tab: its list, and the coin counter and video button (balls) or the token counter
    // and fortune-wheel button (themes).
    void didSelectCategory(SHOP_ITEMS_CATEGORY category);
    // Draws ahead what showing that tab would show (its hidden list and header parts), so that the
    // tab's first frame finds the pictures of their parts made; as a finger goes down on the tab.
    void drawTabAhead(SHOP_ITEMS_CATEGORY category);
    // Scrolls the list of that category to its selected cell; nothing when none is selected.
    void scroll_to_cell_with_animate_all_cells(SHOP_ITEMS_CATEGORY category);
    // Rebuilds the ball list from the current ownership and selection.
    void refresh_balls();
    // 1 active, 0 inactive, -1 by the ad service's answer now; any other mode changes nothing.
    void refresh_video_reward_button(int mode);
    // The once-a-second look for a video while the video button is inactive.
    void update_video_button(float dt);
    // The items of a section of the ball list (category 0) or the theme list (3); empty otherwise.
    std::vector<SHOP_ITEM> get_items(SHOP_ITEMS_CATEGORY category, int section) const;

    // ---- the lists' data source
    int getNumberOfSections(ZQCollectionView* view) override;
    int getNumberOfItems(ZQCollectionView* view, int section) override;
    engine::Size getCellSize(ZQCollectionView* view) override;
    ZQCollectionViewCell* getCellItem(ZQCollectionView* view, int section, int item) override;
    // A finger on a locked ball whose tap opens a popup starts the loader on the popup's panel.
    void didPressCell(ZQCollectionView* view, ZQCollectionViewCell* cell) override;
    void didSelectCell(ZQCollectionView* view, ZQCollectionViewCell* cell) override;
    float getSeperatorAfter(ZQCollectionView* view, int section) override;
    float getSeperatorBefore(ZQCollectionView* view, int section) override;
    engine::Sprite* getSectionBefore(ZQCollectionView* view, int section) override;
    // Once after each pass that moved cells into or out of sight, not for each cell: it looks at
    // every cell of both lists.
    void didChangeVisibility(ZQCollectionView* view) override { updatePictures(); }
    using ZQCollectionViewDelegate::getCellSize;

    // ---- read by the game scene
    ZQButton* getVideoButton() const { return videoButton; }
    ZQButton* getFortuneWheelButton() const { return fortuneWheelButton; }
    // The selected ball when the screen was built.
    SHOP_ITEM getBallAtOpening() const { return ballAtOpening; }
    bool isVideoButtonActive() const { return videoButtonActive; }
    // One list per tab, in tab order: the balls (tag 0), then the themes (tag 3).
    const std::vector<ZQCollectionView*>& getCollectionViews() const { return collectionViews; }
    ShopTabSprite* getTabBar() const { return tabBar; }
    CoinsAmmountSprite* getBonusCounter() const { return bonusCounter; }

    // ---- written by the game scene; a call-back not set makes its tap do nothing
    // A locked mission, secret or challenge ball was tapped.
    std::function<void(SHOP_ITEM)> missionBallCallback;
    // A locked video ball was tapped.
    std::function<void(SHOP_ITEM)> videoBallCallback;
    // A regular ball costs more coins than the player has.
    std::function<void()> notEnoughCoinsCallback;
    // A theme costs more tokens than the player has.
    std::function<void()> notEnoughTokensCallback;
    // A locked fortune-wheel ball was tapped.
    std::function<void()> fortuneBallCallback;
    // The scene's header counters, shown and hidden with the tabs; not owned.
    CoinsAmmountSprite* coinsCounter = nullptr;
    CoinsAmmountSprite* tokensCounter = nullptr;

private:
    void addOrnament();
    void addVideoButton();
    void addFortuneWheelButton();
    void addTabBar();
    void addBars();  // the line under the tabs, the bar at the bottom
    void addLists();
    void buyTheme(ZQCollectionView* view, ShopLayerThemeCell* cell, SHOP_ITEM id);
    // Mission, secret, challenge, fortune and video balls go to the scene; regular ones are bought.
    void didSelectLockedBall(ZQCollectionView* view, ShopLayerCell* cell, SHOP_ITEM id);
    void buyBall(ZQCollectionView* view, ShopLayerCell* cell, SHOP_ITEM id);
    // As if the back button were tapped: its click handler closes the shop.
    void clickBack();
    // The cells of the shown list near its sight get their pictures; those far from it, and every
    // cell of the hidden list, let theirs go. Run as cells scroll in and out and as a list shows;
    // `showing` is a hidden list taken as shown (about to show).
    void updatePictures(const ZQCollectionView* showing = nullptr);
    // A frame of showAhead: drawn ahead, or, after its last frame or once shown, over.
    void stepShowAhead();
    // The header's parts that hold still, each drawn from a picture of itself.
    std::array<engine::Sprite*, 3> headerParts() const;
    // The screen's flat background colour under its lists and header, when it is one.
    std::optional<engine::Color3B> flatBackdrop();

    unsigned showAheadFramesLeft = 0;  // of showAhead's, while it goes on
    ZQButton* videoButton = nullptr;
    ZQButton* fortuneWheelButton = nullptr;
    bool videoButtonActive = false;
    SHOP_ITEM ballAtOpening = -1;
    std::vector<ZQCollectionView*> collectionViews;
    ShopTabSprite* tabBar = nullptr;
    CoinsAmmountSprite* bonusCounter = nullptr;
    engine::Sprite* ornament = nullptr;
    engine::Sprite* line = nullptr;
    engine::Sprite* bottomBar = nullptr;
};
