/*
 * Lays out a cell's optional children and runs its one-shot animations. The title and select
 * background are made on first request and reused afterwards, so cells that never ask for them
 * carry no extra nodes. updateContent places whichever exist and must run again after the cell's
 * size changes. The three animations differ only in the eased action they pass to runThen, which
 * adds the call-back.
 */
#include "widgets/ZQCollectionViewCell.h"

#include <utility>

#include "engine/core/Actions.h"
#include "engine/core/Easing.h"
#include "engine/render/Label.h"

namespace {

constexpr float kTitleFontSize = 100.0f;

constexpr float kAppearSeconds = 0.55f;
constexpr float kAppearPeriod = 1.0f;
constexpr float kMoveSeconds = 0.7f;
constexpr float kMovePeriod = 1.4f;
constexpr float kDeleteSeconds = 0.25f;
constexpr float kDeleteRate = 1.5f;

}  // namespace

ZQCollectionViewCell::ZQCollectionViewCell() = default;

ZQCollectionViewCell::~ZQCollectionViewCell() = default;

void ZQCollectionViewCell::updateContent() {
    forgetPicture();
    setOpacity(0);
    const engine::Size& size = getContentSize();
    const engine::Vec2 centre{size.width / 2, size.height / 2};
    // Children are placed from the cell's lower-left corner, so a 200 by 100 cell centres them at
    // (100, 50).
    if (titleLabel) titleLabel->setPosition(centre);
    if (selectBackground) {
        // The background's opacity is left alone here, so a refresh keeps a shown selection
        // visible.
        selectBackground->setTextureRect({0, 0, size.width, size.height});
        selectBackground->setPosition(centre);
    }
}

engine::Label* ZQCollectionViewCell::getTitleLabel() {
    if (!titleLabel) {
        // No position is set here; updateContent centres the title.
        titleLabel = engine::Label::createWithSystemFont("", "", kTitleFontSize);
        titleLabel->setHorizontalAlignment(engine::TextHAlignment::CENTER);
        addChild(titleLabel);
    }
    return titleLabel;
}

engine::Sprite* ZQCollectionViewCell::getSelectBackground() {
    if (!selectBackground) {
        const engine::Size& size = getContentSize();
        selectBackground = engine::Sprite::create();
        selectBackground->setOpacity(0);
        selectBackground->setTextureRect({0, 0, size.width, size.height});
        selectBackground->setPosition(size.width / 2, size.height / 2);
        addChild(selectBackground);
    }
    return selectBackground;
}

void ZQCollectionViewCell::runThen(engine::FiniteTimeAction* action, std::function<void()> callback) {
    // The call-back is a step of the sequence, so stopping the action early means it never runs.
    runAction(engine::Sequence::create(action, engine::CallFunc::create([callback = std::move(callback)] {
        if (callback) callback();
    })));
}

void ZQCollectionViewCell::animationAppearCell(std::function<void()> callback) {
    // Starting from 0 makes the spring cover the full range whatever scale the cell had.
    setScale(0);
    runThen(engine::EaseElasticOut::create(engine::ScaleTo::create(kAppearSeconds, 1.0f), kAppearPeriod),
            std::move(callback));
}

void ZQCollectionViewCell::animateMoveCell(const engine::Vec2& point, std::function<void()> callback) {
    runThen(engine::EaseElasticInOut::create(engine::MoveTo::create(kMoveSeconds, point), kMovePeriod),
            std::move(callback));
}

void ZQCollectionViewCell::animateDeleteCell(std::function<void()> callback) {
    runThen(engine::EaseIn::create(engine::ScaleTo::create(kDeleteSeconds, 0.0f), kDeleteRate), std::move(callback));
}
