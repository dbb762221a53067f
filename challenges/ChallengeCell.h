#pragma once
// One family of the challenge list. Four looks, picked by updateContent from the family's
// progress and whether it can be chosen:
// - open: the family's emblem and skeleton, its progress bar, name and a play mark;
// - finished: "ALL CHALLENGES\nCOMPLETED!" on the completed frame;
// - locked: a lock and "COMPLETE n MORE CHALLENGES";
// - locked fortune: "NEEDS A KEY" and the wheel that hands the key out.
// Every part is made by its getter on first use and kept; W and H are the cell's content size,
// set by the collection view before updateContent runs. Main thread only.
#include <functional>

#include "challenges/ChallengeTypes.h"
#include "widgets/ZQCollectionViewCell.h"

namespace engine {
class Label;
class SkeletonAnimation;
class Sprite;
}  // namespace engine

class ChallengeCell : public ZQCollectionViewCell {
public:
    static constexpr const char* kFinishedText = "ALL CHALLENGES\nCOMPLETED!";
    static constexpr const char* kNeedsKeyText = "NEEDS A KEY";

    static ChallengeCell* create();
    // Has the cards' frame, backgrounds and family pictures decoded no wider than a card that many
    // pixels wide draws them (at 1080 x 1920 their files are about twice as wide), before any is
    // loaded.
    static void decodePicturesAtDrawnWidth(float cellPixelsWide);

    void updateContent() override;
    // The locked blink: the title (and the lock) tinted away and back, twice.
    void animate_on_not_available();

    int type = -1;
    int percent = 0;
    int needed = 0;
    bool unlocked = false;

    // Kept for the owner; nothing reads them.
    void setSelected(bool value) { selected = value; }
    void setSelected(bool value, bool animated, std::function<void()> done) { selected = value; }
    void setIsUnlocked(bool value) { isUnlocked = value; }

    engine::Sprite* getBg();
    engine::Sprite* getIcon();
    engine::Sprite* getPlay();
    engine::Sprite* getLogo();
    engine::Label* getTitle();
    engine::Sprite* getProgress();
    engine::Sprite* getLock();
    engine::SkeletonAnimation* getSpineAnimation();

    // The parts made so far (null until their getter ran).
    engine::Label* title() const { return titleLabel_; }
    engine::Sprite* lock() const { return lock_; }
    engine::Sprite* icon() const { return icon_; }
    engine::Sprite* progress() const { return progress_; }
    engine::Sprite* logo() const { return logo_; }
    engine::Sprite* bg() const { return bg_; }
    engine::SkeletonAnimation* spine() const { return spine_; }

private:
    void showOpen();
    void showFinished();
    void showLocked();
    void showLockedFortune();
    // The skeleton centred and as wide as `width`, its tracks cleared.
    void fitSpine(float width);
    void placeProgress();
    engine::Sprite* add(engine::Sprite* part, int z = 0);

    bool selected = false;
    bool isUnlocked = false;
    engine::Sprite* bg_ = nullptr;
    engine::Sprite* icon_ = nullptr;
    engine::Sprite* play_ = nullptr;
    engine::Sprite* logo_ = nullptr;
    engine::Label* titleLabel_ = nullptr;
    engine::Sprite* progress_ = nullptr;
    engine::Sprite* lock_ = nullptr;
    engine::SkeletonAnimation* spine_ = nullptr;
};
