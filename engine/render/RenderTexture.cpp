/*
 * Draws nodes into a renderer's target texture and carries the result back into a Texture2D, whose
 * surface holds the pixels between drawings. begin() uploads those pixels and pushes the target,
 * render() visits nodes into it, and end() reads it back and pops it. pause() pops it without
 * reading. target_ and kept_ are never both set: a kept copy either becomes the next target or is
 * destroyed.
 */
#include "engine/render/RenderTexture.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/Create.h"
#include "engine/render/SDLRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/services/FileUtils.h"

namespace engine {

namespace {
// Values outside 0..1 are clamped; 0.5 gives 127.5, which rounds to 128.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::max(0.0f, std::min(1.0f, v)) * 255.0f)); }
}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    return createOrNull<RenderTexture>([&](RenderTexture& rt) { return rt.initWithWidthAndHeight(width, height); });
}

RenderTexture::~RenderTexture() {
    // A paused drawing is dropped first, since end() would resume it and read it back for nothing.
    // An open one is ended so that its target leaves the renderer's stack; end() may keep that
    // target, so the kept copy goes after it.
    if (paused_) dropPausedTarget();
    if (target_) end();
    dropKeptTarget();
    if (sprite_) sprite_->release();
    if (texture_) texture_->release();
}

bool RenderTexture::initWithWidthAndHeight(int width, int height) {
    const float scale = Director::getInstance().getContentScaleFactor();
    pixelsWide_ = static_cast<int>(std::lround(width * scale));
    pixelsHigh_ = static_cast<int>(std::lround(height * scale));
    if (pixelsWide_ <= 0 || pixelsHigh_ <= 0 || pixelsWide_ > 16384 || pixelsHigh_ > 16384) {
        ENGINE_LOG_WARN("render texture: bad size %dx%d", width, height);
        return false;
    }
    Image blank(pixelsWide_, pixelsHigh_);
    texture_ = new Texture2D();
    if (!texture_->initWithSurface(blank.createSurface())) return false;
    sprite_ = new Sprite();
    sprite_->initWithTexture(texture_);
    setContentSize(texture_->getContentSize());
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);  // shown centred on its position
    sprite_->setPosition(contentSize_.width / 2, contentSize_.height / 2);
    return true;
}

void RenderTexture::startDrawing() {
    const float scale = Director::getInstance().getContentScaleFactor();
    if (target_ && paused_) {
        paused_ = false;
        // The serial is asked before the pointer is used, as a destroyed renderer's address may
        // belong to a new one.
        if (SDLRenderer::isLive(rendererSerial_) && renderer_ == &SDLRenderer::forOffscreenWork()) {
            // Rightmost first: world to texture points, then to pixels with y turned over. For 200
            // pixels at a scale of 2, y = 0 lands on row 200 and y = 100 on row 0.
            renderer_->pushTarget(target_, pixelsWide_, pixelsHigh_,
                                  SDLRenderer::pointsToPixels(pixelsHigh_, scale) * worldToTexture_);
            return;
        }
        // Another renderer draws now: what was drawn since the last end() is lost.
        dropPausedTarget();
    }
    // A second begin() changes nothing, so one end() closes both.
    if (target_) return;
    if (keptTargetHolds()) {
        target_ = kept_;
        kept_ = nullptr;
        renderer_->pushTarget(target_, pixelsWide_, pixelsHigh_,
                              SDLRenderer::pointsToPixels(pixelsHigh_, scale) * worldToTexture_);
        return;
    }
    // Before renderer_ and its serial are replaced: they decide whether the old copy can still be
    // destroyed.
    dropKeptTarget();
    renderer_ = &SDLRenderer::forOffscreenWork();
    rendererSerial_ = renderer_->serial();
    target_ = renderer_->createTargetTexture(pixelsWide_, pixelsHigh_);
    // target_ stays null, so render(), pause() and end() do nothing until a later begin()
    // succeeds.
    if (!target_) {
        ENGINE_LOG_WARN("render texture: no %dx%d target: %s", pixelsWide_, pixelsHigh_, SDL_GetError());
        return;
    }
    // A new target's content is undefined; the upload lets begin() go on with the earlier picture.
    SDL_Surface* pixels = texture_->getSurface();
    SDL_UpdateTexture(target_, nullptr, pixels->pixels, pixels->pitch);
    renderer_->pushTarget(target_, pixelsWide_, pixelsHigh_,
                          SDLRenderer::pointsToPixels(pixelsHigh_, scale) * worldToTexture_);
}

void RenderTexture::begin() { startDrawing(); }

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    startDrawing();
    if (target_) renderer_->clearTarget({toByte(r), toByte(g), toByte(b), toByte(a)});
}

void RenderTexture::render(Node* node) {
    if (!isDrawing() || !node) return;
    node->visit(renderer_, AffineTransform::IDENTITY, DisplayState{});
}

void RenderTexture::pause() {
    if (!target_ || paused_) return;
    renderer_->popTarget();
    paused_ = true;
}

void RenderTexture::dropPausedTarget() {
    // A renderer takes its textures with it as it goes.
    if (SDLRenderer::isLive(rendererSerial_)) SDL_DestroyTexture(target_);
    target_ = nullptr;
    paused_ = false;
}

void RenderTexture::setKeepsTarget(bool keep) {
    keepsTarget_ = keep;
    if (!keep) dropKeptTarget();
}

bool RenderTexture::keptTargetHolds() const {
    return kept_ && SDLRenderer::isLive(rendererSerial_) && renderer_ == &SDLRenderer::forOffscreenWork() &&
           keptVersion_ == texture_->getVersion();
}

void RenderTexture::dropKeptTarget() {
    if (kept_ && SDLRenderer::isLive(rendererSerial_)) SDL_DestroyTexture(kept_);
    kept_ = nullptr;
}

void RenderTexture::end() {
    // If another renderer draws by now, this starts afresh from the texture's own pixels, and
    // end() reads back the picture as it was before the lost drawing.
    if (paused_) startDrawing();
    if (!target_) return;
    // Read straight into the texture's pixels, in their own format.
    const bool read = renderer_->readInto(texture_->getSurface());
    if (read) texture_->markDirty();
    renderer_->popTarget();
    if (keepsTarget_ && read) {
        kept_ = target_;
        // Taken after markDirty(), so that it names the pixels just read.
        keptVersion_ = texture_->getVersion();
    } else {
        SDL_DestroyTexture(target_);
    }
    target_ = nullptr;
}

void RenderTexture::clear(float r, float g, float b, float a) {
    if (paused_) dropPausedTarget();  // all of it cleared
    const Color4B colour{toByte(r), toByte(g), toByte(b), toByte(a)};
    // While drawing, only the target is cleared; the texture follows at end().
    if (target_) {
        renderer_->clearTarget(colour);
        return;
    }
    SDL_Surface* pixels = texture_->getSurface();
    SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, colour.r, colour.g, colour.b, colour.a));
    // Asked before markDirty(), which would make the copy look out of date.
    const bool keep = keptTargetHolds();
    texture_->markDirty();
    if (!keep) return;
    // The kept copy cleared alike, so that the next drawing goes on in it.
    renderer_->pushTarget(kept_, pixelsWide_, pixelsHigh_, AffineTransform::IDENTITY);
    renderer_->clearTarget(colour);
    renderer_->popTarget();
    keptVersion_ = texture_->getVersion();
}

// While drawing or paused, this is still the picture from before begin().
Image RenderTexture::newImage() const { return texture_->toImage(); }

bool RenderTexture::saveToFile(const std::string& fileName,
                               const std::function<void(RenderTexture*, const std::string&)>& callback) {
    if (fileName.empty()) return false;
    const std::string path = fileName[0] == '/' ? fileName : FileUtils::getInstance().getWritablePath() + fileName;
    if (!newImage().saveToFile(path)) {
        ENGINE_LOG_WARN("render texture: cannot write '%s'", path.c_str());
        return false;
    }
    if (callback) callback(this, path);
    return true;
}

void RenderTexture::visit(Renderer* renderer, const AffineTransform& parentTransform, const DisplayState& parent) {
    if (!visible_) return;
    const AffineTransform world = parentTransform * getNodeToParentTransform();
    const DisplayState mine = displayFor(parent);
    sprite_->visit(renderer, world, mine);
    // Given the parent's transform, not world, which already holds the node's own. The sprite is
    // no child, so it is visited by hand above.
    Node::visit(renderer, parentTransform, parent);
}

}  // namespace engine
