/*
 * Keeps a first-in, first-out queue of retained textures and empties it from a scheduler update
 * that is registered only while something waits. The retain in add() is paired with one release,
 * in uploadSome() after the copy or in clear().
 */
#include "app/UploadsAhead.h"

#include "engine/core/Director.h"
#include "engine/render/SDLRenderer.h"
#include "engine/render/Texture2D.h"

namespace {

engine::Scheduler& scheduler() { return engine::Director::getInstance().getScheduler(); }

}  // namespace

UploadsAhead::~UploadsAhead() { clear(); }

void UploadsAhead::add(engine::Texture2D* texture) {
    if (!texture || !texture->hasPixels()) return;
    texture->retain();
    waiting_.push_back(texture);
    scheduler().scheduleUpdate(this, [this](float) { uploadSome(); }, false);  // nothing when it is already
}

void UploadsAhead::uploadSome() {
    engine::SDLRenderer* renderer = engine::SDLRenderer::from(engine::Director::getInstance().getRenderer());
    if (!renderer) {
        clear();
        return;
    }
    long pixels = 0;
    // The budget is checked before a picture, not after, so the last one may overshoot: a 1080 x
    // 1920 picture (2,073,600 pixels) goes alone when first, while three of 600 x 800 go together
    // (1,440,000).
    while (!waiting_.empty() && pixels < kPixelsPerFrame) {
        engine::Texture2D* texture = waiting_.front();
        waiting_.pop_front();
        texture->textureFor(renderer->getSDLRenderer());
        pixels += static_cast<long>(texture->getPixelsWide()) * texture->getPixelsHigh();
        // Only after the copy, as this may be the last reference.
        texture->release();
    }
    if (waiting_.empty()) scheduler().unscheduleUpdate(this);
}

void UploadsAhead::clear() {
    for (engine::Texture2D* texture : waiting_) texture->release();
    waiting_.clear();
    scheduler().unscheduleUpdate(this);
}
