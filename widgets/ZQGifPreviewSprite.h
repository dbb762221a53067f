#pragma once
// Flip-books of the frame recorder's film: a preview sprite that shows one frame every 0.1 s,
// looping, and the same shown through a rectangular mask.
#include "engine/core/Types.h"
#include "engine/render/Sprite.h"
#include "widgets/ZQGifRecord.h"

class ZQGifPreviewSprite : public engine::Sprite {
public:
    // An invisible black sprite of that size; the frames show scaled to its width, centred.
    static ZQGifPreviewSprite* createWithSize(const engine::Size& size);

    // Follow the recorder's frames while playing (off by default).
    virtual bool getAutoUpdateFrames() const { return autoUpdateFrames; }
    virtual void setAutoUpdateFrames(bool value) { autoUpdateFrames = value; }

    // Plays these frames from the first; each is kept alive while listed.
    void setFrames(const ZQGifFrames& list);
    // One step of the flip-book: shows the current frame and moves on.
    void preview(float dt);
    void stop_preview();

    const ZQGifFrames& getFrameList() const { return frames; }
    int getCurrentIndex() const { return currentIndex; }
    engine::Sprite* getDisplaySprite() const { return displaySprite; }

private:
    bool autoUpdateFrames = false;
    ZQGifFrames frames;
    int currentIndex = 0;
    engine::Sprite* displaySprite = nullptr;  // a child
};

// The recorder's film through a clipping mask. The mask's origin is its centre, in the masked
// preview's own space measured from its centre. Make it when the recorder has frames; without
// any it stays empty.
class ZQGifMaskedPreview : public engine::Sprite {
public:
    static ZQGifMaskedPreview* createWithSize(const engine::Size& size, const engine::Rect& mask);

    virtual ZQGifPreviewSprite* getPreview() const { return preview; }
    virtual void setPreview(ZQGifPreviewSprite* value) { preview = value; }

private:
    void prepare();

    ZQGifPreviewSprite* preview = nullptr;  // inside the clipping node, a child of this sprite
    engine::Rect maskRect;
};
