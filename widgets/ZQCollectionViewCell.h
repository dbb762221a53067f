#pragma once
// The base of every cell a collection view lays out: the cell's place in its list, an optional
// centred title, an optional select background, a switch that keeps it from shrinking while pressed,
// and three one-shot animations (appear, move, delete) that end in a call-back.
//
// Subclasses build themselves in their own factory, override updateContent and call the base one
// first. The cell's own sprite is transparent: only its children show.
// A cell drawn from a picture of itself (Sprite::drawFromPicture) has it made again at each
// updateContent. Main thread only.
#include <functional>

#include "engine/render/Sprite.h"

namespace engine {
class FiniteTimeAction;
class Label;
}  // namespace engine

class ZQCollectionViewCell : public engine::Sprite {
public:
    ZQCollectionViewCell();
    ~ZQCollectionViewCell() override;

    // The base layout: transparent, title and select background centred. The view runs it at every
    // reload after setting the cell's indexes.
    virtual void updateContent();
    virtual bool isFirstInSection() const { return itemIndex == 0; }
    virtual bool isLastInSection() const { return itemsInSection == itemIndex + 1; }

    virtual int getItemIndex() const { return itemIndex; }
    virtual void setItemIndex(int value) { itemIndex = value; }
    virtual int getItemsInSection() const { return itemsInSection; }
    virtual void setItemsInSection(int value) { itemsInSection = value; }
    virtual engine::Label* getTitleLabel() const { return titleLabel; }
    virtual void setTitleLabel(engine::Label* value) { titleLabel = value; }
    virtual int getRowIndex() const { return rowIndex; }
    virtual void setRowIndex(int value) { rowIndex = value; }
    virtual int getSectionIndex() const { return sectionIndex; }
    virtual void setSectionIndex(int value) { sectionIndex = value; }
    virtual int getRowsInSection() const { return rowsInSection; }
    virtual void setRowsInSection(int value) { rowsInSection = value; }
    virtual engine::Sprite* getSelectBackground() const { return selectBackground; }
    virtual void setSelectBackground(engine::Sprite* value) { selectBackground = value; }
    virtual bool getForceDisableScaleOnTouch() const { return forceDisableScaleOnTouch; }
    virtual void setForceDisableScaleOnTouch(bool value) { forceDisableScaleOnTouch = value; }

    // The title, made (empty, system font, centred) and added on first use.
    engine::Label* getTitleLabel();
    // A transparent sprite the size of the cell, made and added on first use.
    engine::Sprite* getSelectBackground();

    // Each runs once and then the call-back (when set); none stops what the cell already runs.
    // From scale 0 to 1 with an elastic spring.
    void animationAppearCell(std::function<void()> callback);
    // To a point in the parent's space.
    void animateMoveCell(const engine::Vec2& point, std::function<void()> callback);
    // Down to scale 0; removing the cell is the caller's job.
    void animateDeleteCell(std::function<void()> callback);

private:
    void runThen(engine::FiniteTimeAction* action, std::function<void()> callback);

    int itemIndex = -1;
    int itemsInSection = 0;
    engine::Label* titleLabel = nullptr;
    int rowIndex = -1;
    int sectionIndex = -1;
    int rowsInSection = 0;
    engine::Sprite* selectBackground = nullptr;
    bool forceDisableScaleOnTouch = false;
};
