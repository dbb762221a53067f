#include "engine/render/BackdropPatch.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Director.h"
#include "engine/render/Create.h"

namespace engine {

BackdropPatch* BackdropPatch::create(Node& node, const Color3B& backdrop) {
    return createOrNull<BackdropPatch>([&](BackdropPatch& p) { return p.make(node, backdrop); });
}

bool BackdropPatch::make(Node& node, const Color3B& backdrop) {
    SDLRenderer* sdl = SDLRenderer::from(Director::getInstance().getRenderer());
    if (!sdl || !node.getParent() || !node.isVisible()) return false;
    // The node's box on the frame, in whole pixels.
    const AffineTransform parent = node.getParent()->getNodeToWorldTransform();
    const Size own = node.getContentSize();
    const Rect world = SDLRenderer::worldBox(parent * node.getNodeToParentTransform(), {0, 0, own.width, own.height});
    const AffineTransform& toFrame = sdl->worldToPixels();
    const Rect px = toFrame.applyToRect(world);
    const PixelRect frame = sdl->targetBounds();
    const int x0 = std::max(frame.x, static_cast<int>(std::floor(px.origin.x)));
    const int y0 = std::max(frame.y, static_cast<int>(std::floor(px.origin.y)));
    const int x1 = std::min(frame.x + frame.w, static_cast<int>(std::ceil(px.origin.x + px.size.width)));
    const int y1 = std::min(frame.y + frame.h, static_cast<int>(std::ceil(px.origin.y + px.size.height)));
    if (x1 <= x0 || y1 <= y0) return false;
    at_ = {x0, y0, x1 - x0, y1 - y0};
    frameMapping_ = toFrame;

    // Drawn as on the frame onto the backdrop's colour, into a target of the box alone: the
    // frame's mapping moved by whole pixels rounds the same way, edges and all.
    target_ = sdl->createTargetTexture(at_.w, at_.h);
    if (!target_) return false;
    rendererSerial_ = sdl->serial();
    AffineTransform toBox = toFrame;
    toBox.tx -= static_cast<float>(x0);
    toBox.ty -= static_cast<float>(y0);
    sdl->pushTarget(target_, at_.w, at_.h, toBox);
    sdl->drawSolidRect(AffineTransform::IDENTITY, worldRect(toFrame), {backdrop.r, backdrop.g, backdrop.b, 255},
                       BlendFunc::DISABLE);
    const DisplayState look = node.getParent()->childDisplay(node.getParent()->displayFor(DisplayState{}));
    node.visit(sdl, parent, look);
    sdl->popTarget();
    return true;
}

BackdropPatch::~BackdropPatch() { dropTarget(); }

void BackdropPatch::dropTarget() {
    // A renderer takes its textures with it as it goes.
    if (target_ && SDLRenderer::isLive(rendererSerial_)) SDL_DestroyTexture(target_);
    target_ = nullptr;
}

bool BackdropPatch::finish() {
    if (picture_) return true;
    SDLRenderer* sdl = SDLRenderer::from(Director::getInstance().getRenderer());
    if (!target_ || !sdl || sdl->serial() != rendererSerial_) {
        dropTarget();
        return false;
    }
    sdl->pushTarget(target_, at_.w, at_.h, AffineTransform::IDENTITY);
    SDL_Surface* pixels = sdl->readSurface({0, 0, at_.w, at_.h});
    sdl->popTarget();
    dropTarget();
    picture_ = Texture2D::createWithSurface(pixels);
    if (picture_ && picture_->getPixelsWide() == at_.w && picture_->getPixelsHigh() == at_.h) return true;
    picture_ = nullptr;
    return false;
}

// The box back in world points; the renderer puts an upright rectangle on the nearest whole pixels.
Rect BackdropPatch::worldRect(const AffineTransform& toFrame) const {
    return toFrame.inverse().applyToRect(
        {static_cast<float>(at_.x), static_cast<float>(at_.y), static_cast<float>(at_.w), static_cast<float>(at_.h)});
}

void BackdropPatch::draw(Renderer* renderer, const AffineTransform&, const DisplayState&) {
    SDLRenderer* sdl = SDLRenderer::from(renderer);
    if (!sdl || !picture_) return;
    const AffineTransform& m = sdl->worldToPixels();
    if (m.a != frameMapping_.a || m.b != frameMapping_.b || m.c != frameMapping_.c || m.d != frameMapping_.d ||
        m.tx != frameMapping_.tx || m.ty != frameMapping_.ty)
        return;  // not the frame it was made for
    sdl->drawQuad(AffineTransform::IDENTITY, picture_.get(), worldRect(m), {0, 0, 1, 1}, {255, 255, 255, 255},
                  BlendFunc::DISABLE);
}

}  // namespace engine
