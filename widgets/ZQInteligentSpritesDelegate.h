#pragma once
// Receives the touches on a collection view's inteligent sprites: extra sprites, usually inside
// cells, that a touch can track and tap. Each operation gets the view, the sprite and the cell the
// sprite was tracked with (none when it counts alone).
namespace engine {
class Sprite;
}
class ZQCollectionView;
class ZQCollectionViewCell;

class ZQInteligentSpritesDelegate {
public:
    // May the touch track this sprite, alone (no cell) or inside that cell?
    virtual bool canSelectInteligentSprite(ZQCollectionView* view, engine::Sprite* sprite, ZQCollectionViewCell* cell) = 0;
    // The touch tracks the sprite and is still on it.
    virtual void didTouchInteligentSprite(ZQCollectionView* view, engine::Sprite* sprite, ZQCollectionViewCell* cell) = 0;
    // The touch left the sprite or ended.
    virtual void didUntouchInteligentSprite(ZQCollectionView* view, engine::Sprite* sprite, ZQCollectionViewCell* cell) = 0;
    // A tap on the sprite.
    virtual void didSelectInteligentSprite(ZQCollectionView* view, engine::Sprite* sprite, ZQCollectionViewCell* cell) = 0;

protected:
    ~ZQInteligentSpritesDelegate() = default;
};
