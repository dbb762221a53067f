#pragma once
// The challenge list: the orange "CHALLENGES" header, the new-ball button and one cell per other
// family (fortune, time, score, bounce, no aim). A tap on an open family, or on the new-ball
// button once its cooldown is over, asks the delegate to start that family's next challenge.
//
// The game scene builds it, wires its back button and the locked-fortune call-back and sets
// itself as the delegate. The list keeps no progress: every row is rebuilt from Challenges at
// each reload_scroll. Main thread only.
#include <functional>
#include <vector>

#include "challenges/ChallengeTypes.h"
#include "scene/GameLayer.h"
#include "widgets/ZQCollectionViewDelegate.h"

class ChallengeCell;
class NewBallChallengeButton;
class ZQCollectionView;

// Receives the list's choices.
class ChallengeSelectLayerDelegate {
public:
    // Start the family's next challenge.
    virtual void didSelect_challenge(CHALLENGE_TYPE type) = 0;
    // Cut the new-ball cooldown with a rewarded video (always family 1).
    virtual void didSelect_decrease_timer(CHALLENGE_TYPE type) = 0;

protected:
    ~ChallengeSelectLayerDelegate() = default;
};

// One row of the list.
struct CHALLENGE_SELECT_ITEM {
    int type = -1;
    int percent = 0;  // completed × 100 / count, truncated
    int needed = 0;   // completed challenges over all families that open it
    bool unlocked = false;
};

class ChallengeSelectLayer : public GameLayer, public ZQCollectionViewDelegate {
public:
    static constexpr const char* kTitle = "CHALLENGES";
    static constexpr int Z_LIST = 2;
    static constexpr int Z_BARS = 3;
    static constexpr int Z_HEADER_TEXT = 4;
    static constexpr int Z_NEW_BALL = 5;
    static constexpr float kListWidth = 0.825f;  // of the container
    static constexpr float kCellWidth = 0.9f;    // of the list
    static constexpr float kNewBallWidth = 0.8f;  // the new-ball button, of the container

    static ChallengeSelectLayer* create();
    // Has the cards' pictures decoded no wider than this screen draws them, before any is loaded.
    static void decodePicturesAtDrawnWidth();
    bool init() override;

    // Rebuilds the rows from the stored progress and reloads the list.
    void reload_scroll();
    // Brings the family's cell into view (the top for the new-ball family); nothing for a family
    // without a cell.
    void scroll_to_cell_with_animate_all_cells(CHALLENGE_TYPE type);
    // What the new-ball button's tap and its video button do.
    void didSelect_new_ball();
    void didSelect_video();

    void setDelegate(ChallengeSelectLayerDelegate* value) { delegate = value; }
    ChallengeSelectLayerDelegate* getDelegate() const { return delegate; }
    // Run when the locked fortune cell is tapped.
    std::function<void()> lockedFortuneCallback;

    ZQCollectionView* getCollectionView() const { return collectionView; }
    NewBallChallengeButton* getNewBallButton() const { return newBallButton; }
    const std::vector<CHALLENGE_SELECT_ITEM>& getItems() const { return items; }
    // The list's cell of the family, or none.
    ChallengeCell* cellOf(CHALLENGE_TYPE type) const;

    // ZQCollectionViewDelegate
    int getNumberOfSections(ZQCollectionView* view) override { return 1; }
    int getNumberOfItems(ZQCollectionView* view, int section) override { return static_cast<int>(items.size()); }
    engine::Size getCellSize(ZQCollectionView* view) override;
    ZQCollectionViewCell* getCellItem(ZQCollectionView* view, int section, int item) override;
    void didSelectCell(ZQCollectionView* view, ZQCollectionViewCell* cell) override;
    float getSeperatorBefore(ZQCollectionView* view, int section) override;
    float getSeperatorAfter(ZQCollectionView* view, int section) override;
    float getSelectedCellScale(ZQCollectionView* view, ZQCollectionViewCell* cell) override;
    float getUnselectedCellScale(ZQCollectionView* view, ZQCollectionViewCell* cell) override { return 1.0f; }

private:
    void buildBars();
    void buildList();
    void buildNewBallButton();

    ZQCollectionView* collectionView = nullptr;
    NewBallChallengeButton* newBallButton = nullptr;
    ChallengeSelectLayerDelegate* delegate = nullptr;
    std::vector<CHALLENGE_SELECT_ITEM> items;
    engine::Sprite* topLine = nullptr;
    float bottomBarHeight = 0;
    float headerHeight = 0;
};
