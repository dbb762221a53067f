/*
 * Plays a list of recorded frames as a flip-book by swapping the texture of a single child sprite.
 * setFrames() stores the list, rewinds and schedules preview() under a fixed key; each step then
 * shows one frame and advances the index. The masked variant asks the recorder for a ready-made
 * film and hangs it inside a clipping node.
 */
#include "widgets/ZQGifPreviewSprite.h"

#include "engine/render/ClippingNode.h"
#include "engine/render/Create.h"
#include "engine/render/RenderTexture.h"

namespace {

constexpr const char* kPreviewKey = "gif_preview_step";
constexpr float kMaskAlphaThreshold = 0.05f;

}  // namespace

ZQGifPreviewSprite* ZQGifPreviewSprite::createWithSize(const engine::Size& size) {
    return engine::createOrNull<ZQGifPreviewSprite>([&](ZQGifPreviewSprite& sprite) {
        if (!sprite.init()) return false;
        sprite.setTextureRect({0, 0, size.width, size.height});
        sprite.setOpacity(0);
        sprite.setColor(engine::Color3B::BLACK);
        return true;
    });
}

void ZQGifPreviewSprite::setFrames(const ZQGifFrames& list) {
    frames = list;
    // The child's scale is worked out only when it is created, so the old one is dropped here and
    // the next step builds one that fits the new frames.
    if (displaySprite) {
        displaySprite->removeFromParent();
        displaySprite = nullptr;
    }
    currentIndex = 0;
    unschedule(kPreviewKey);
    schedule([this](float dt) { preview(dt); }, ZQGifRecordInstance::getRecordInterval(), kPreviewKey);
}

void ZQGifPreviewSprite::preview(float) {
    if (autoUpdateFrames) {
        const ZQGifFrames& latest = ZQGifRecordInstance::getInstance()->frames();
        // An empty recorder is ignored, so clearing it leaves the old film playing. Otherwise the
        // frame count decides whether the list is loaded again.
        if (!latest.empty() && latest.size() != frames.size()) {
            // setFrames re-schedules this step; the copy keeps the list steady meanwhile.
            const ZQGifFrames copy = latest;
            // This also resets the index and the child, so the rest of this same step already
            // shows the new list's first frame.
            setFrames(copy);
        }
    }
    if (frames.empty()) return;
    if (currentIndex >= static_cast<int>(frames.size())) currentIndex = 0;
    engine::Texture2D* texture = frames[currentIndex]->getTexture();
    if (displaySprite) {
        displaySprite->setTexture(texture);
    } else {
        displaySprite = engine::Sprite::createWithTexture(texture);
        addChild(displaySprite);
        const float frameWidth = displaySprite->getContentSize().width;
        // One factor for both axes keeps the frame's proportions: a 96-wide frame in a 240-wide
        // sprite is scaled by 2.5, whatever its height.
        if (frameWidth > 0) displaySprite->setScale(getContentSize().width / frameWidth);
        displaySprite->setPosition(getContentSize().width / 2, getContentSize().height / 2);
        // Render textures here hold upright pictures, so no flip is needed.
    }
    // Wraps to the start: with 30 frames, index 29 is followed by 0. The empty check above keeps
    // the divisor from being zero.
    currentIndex = (currentIndex + 1) % static_cast<int>(frames.size());
}

// The picture, list and index stay as they are; setFrames() is what schedules the steps again,
// from the first frame.
void ZQGifPreviewSprite::stop_preview() { unschedule(kPreviewKey); }

ZQGifMaskedPreview* ZQGifMaskedPreview::createWithSize(const engine::Size& size, const engine::Rect& mask) {
    return engine::createOrNull<ZQGifMaskedPreview>([&](ZQGifMaskedPreview& masked) {
        if (!masked.init()) return false;
        masked.setContentSize(size);
        masked.setOpacity(0);  // only the film shows
        masked.maskRect = mask;
        // Needs the content size and maskRect set above, because the film's scale, the clip's
        // position and the stencil are computed from them once.
        masked.prepare();
        return true;
    });
}

void ZQGifMaskedPreview::prepare() {
    ZQGifPreviewSprite* film = ZQGifRecordInstance::getInstance()->getPreviewSprite();
    if (!film) return;
    auto* stencil = engine::Sprite::create();
    stencil->setTextureRect({0, 0, maskRect.size.width, maskRect.size.height});
    stencil->setOpacity(0);
    stencil->setPosition(maskRect.origin);
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    clip->setAlphaThreshold(kMaskAlphaThreshold);
    // Kept with this sprite, so the film goes when the masked preview does.
    clip->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(clip);
    const float filmWidth = film->getContentSize().width;
    if (filmWidth > 0) film->setScale(getContentSize().width / filmWidth);
    clip->addChild(film);
    preview = film;
}
