// The collection view's inteligent sprites: extra sprites a touch tracks and taps through their own
// delegate, alone or together with the cell under the touch.
#include <algorithm>

#include "engine/core/Event.h"
#include "widgets/ZQCollectionView.h"

// Null and a sprite already listed are ignored. The order of adding is the order in which
// inteligentTouchBegan tries the sprites, so where two overlap the earlier one is offered to the
// delegate first.
void ZQCollectionView::addInteligentSprite(engine::Sprite* sprite) {
    if (!sprite) return;
    const auto same = [sprite](const auto& s) { return s.get() == sprite; };
    if (std::none_of(inteligentSprites.begin(), inteligentSprites.end(), same)) inteligentSprites.emplace_back(sprite);
}

// Affects later touches only: a sprite that is being tracked stays the target until
// clearInteligentTarget runs.
void ZQCollectionView::removeInteligentSprite(engine::Sprite* sprite) {
    const auto it = std::find_if(inteligentSprites.begin(), inteligentSprites.end(),
                                 [sprite](const auto& s) { return s.get() == sprite; });
    if (it != inteligentSprites.end()) inteligentSprites.erase(it);
}

void ZQCollectionView::clearInteligentTarget() {
    inteligentTargetCell.reset();
    inteligentTargetSprite.reset();
}

// Picks at most one target per touch, the first sprite the delegate accepts. The delegate is used
// without a test once a sprite is hit, so it must be set beforehand.
void ZQCollectionView::inteligentTouchBegan(engine::Touch* touch) {
    clearInteligentTarget();
    const engine::Vec2 at = touch->getLocation();
    const auto sprites = inteligentSprites;  // the delegate may change the list
    const auto snapshot = cells;
    for (const auto& sprite : sprites) {
        if (!sprite->isVisible() || !isTouchingSprite(at, sprite.get())) continue;
        // A null cell offers the sprite on its own; only if that is refused, or not allowed, is it
        // offered with each visible cell under the finger.
        if (!inteligentSpriteOnlyInCells &&
            inteligentSpritesDelegate->canSelectInteligentSprite(this, sprite.get(), nullptr)) {
            inteligentTargetSprite = sprite;
            inteligentSpritesDelegate->didTouchInteligentSprite(this, sprite.get(), nullptr);
            return;
        }
        for (const auto& cell : snapshot) {
            if (!cell->isVisible() || !isTouchingSprite(at, cell.get())) continue;
            // A touch on a sprite inside a cell is not a plain tap on the view.
            setTapDetected(false);
            if (inteligentSpritesDelegate->canSelectInteligentSprite(this, sprite.get(), cell.get())) {
                // Stored before the delegate is told, so that a call-back which deletes this cell
                // finds the target and clears it.
                inteligentTargetCell = cell;
                inteligentTargetSprite = sprite;
                inteligentSpritesDelegate->didTouchInteligentSprite(this, sprite.get(), cell.get());
                return;
            }
        }
        // The delegate declined this sprite everywhere: it is not tracked, the next one is tried.
    }
}

// A sprite accepted without a cell drops out if inteligentSpriteOnlyInCells is switched on during
// the touch.
bool ZQCollectionView::trackedSpriteTakesPart() const {
    return inteligentSpritesDelegate && inteligentTargetSprite && (!inteligentSpriteOnlyInCells || inteligentTargetCell);
}

// Needs a target, so callers ask trackedSpriteTakesPart first. A finger still on the sprite fails
// too once it is further than tapTolerance from its start.
bool ZQCollectionView::onTrackedSprite(engine::Touch* touch) const {
    const engine::Vec2 at = touch->getLocation();
    return inteligentTargetSprite->isVisible() && isTouchingSprite(at, inteligentTargetSprite.get()) &&
           at.distance(touch->getStartLocation()) <= tapTolerance();
}

void ZQCollectionView::inteligentTouchMoved(engine::Touch* touch) {
    if (!trackedSpriteTakesPart()) return;
    const engine::RefPtr<engine::Sprite> sprite = inteligentTargetSprite;
    const engine::RefPtr<ZQCollectionViewCell> cell = inteligentTargetCell;
    if (onTrackedSprite(touch)) {
        inteligentSpritesDelegate->didTouchInteligentSprite(this, sprite.get(), cell.get());
    } else {
        // Cleared before the call, so later moves and the release return early and the delegate
        // hears one untouch. Coming back onto the sprite does not resume tracking; the local
        // references above keep both objects alive for the call.
        clearInteligentTarget();
        inteligentSpritesDelegate->didUntouchInteligentSprite(this, sprite.get(), cell.get());
    }
}

void ZQCollectionView::inteligentTouchEnded(engine::Touch* touch) {
    if (!trackedSpriteTakesPart()) return;
    const engine::RefPtr<engine::Sprite> sprite = inteligentTargetSprite;
    const engine::RefPtr<ZQCollectionViewCell> cell = inteligentTargetCell;
    // Decided before the untouch call, which may clear the target that onTrackedSprite reads.
    const bool tapped = !touchCancelled && onTrackedSprite(touch);
    inteligentSpritesDelegate->didUntouchInteligentSprite(this, sprite.get(), cell.get());
    // The delegate is tested again because the untouch call may have unset it.
    if (tapped && inteligentSpritesDelegate) inteligentSpritesDelegate->didSelectInteligentSprite(this, sprite.get(), cell.get());
}
