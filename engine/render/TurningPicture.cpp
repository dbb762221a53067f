#include "engine/render/TurningPicture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/render/Image.h"
#include "engine/render/PixelMix.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SDLRenderer.h"

namespace engine {

TurningPicture::TurningPicture(Texture2D* premultiplied) {
    SDL_Surface* s = premultiplied ? premultiplied->getSurface() : nullptr;
    if (!s || s->w != s->h || s->w < 2 || s->format->BytesPerPixel != 4 || s->format->Amask == 0) return;
    side_ = s->w;
    alphaShift_ = s->format->Ashift;
    source_.resize(static_cast<size_t>(side_) * side_);
    for (int y = 0; y < side_; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        std::copy(row, row + side_, source_.begin() + static_cast<long>(y) * side_);
    }
    turned_ = Texture2D::createWithImage(Image(side_, side_));
    if (!turned_ || !turned_->getSurface()) {
        turned_.reset();
        side_ = 0;
    }
}

Texture2D* TurningPicture::turnedBy(float degrees, bool smooth) {
    if (!turned_) return nullptr;
    if (fresh_ && degrees == degrees_ && (smooth_ || !smooth)) return turned_.get();
    degrees_ = degrees;
    smooth_ = smooth;
    fresh_ = true;

    SDL_Surface* out = turned_->getSurface();
    const int n = side_;
    const float c = n / 2.0f, radius = c - 0.5f;
    const double radians = degrees * 3.14159265358979323846 / 180.0;
    const float cs = static_cast<float>(std::cos(radians)), sn = static_cast<float>(std::sin(radians));
    constexpr float kOne = 65536.0f;  // 16.16 fixed point
    const int32_t du = static_cast<int32_t>(std::lround(cs * kOne)), dv = static_cast<int32_t>(std::lround(-sn * kOne));
    // In tiles, so that the source pixels a tile reads (a turned tile) stay in the cache.
    constexpr int kTile = 32;
    for (int ty = 0; ty < n; ty += kTile) {
        for (int tx = 0; tx < n; tx += kTile) {
            for (int y = ty; y < std::min(n, ty + kTile); ++y) {
                const float dy = y + 0.5f - c;
                if (std::fabs(dy) > radius) continue;
                const float half = std::sqrt(radius * radius - dy * dy);
                const int x0 = std::max(tx, static_cast<int>(std::floor(c - half)));
                const int x1 = std::min(std::min(n, tx + kTile), static_cast<int>(std::ceil(c + half)));
                if (x0 >= x1) continue;
                // The source point of pixel x0's centre: the screen turned back by the angle.
                const float dx = x0 + 0.5f - c;
                int32_t u = static_cast<int32_t>(std::lround((c + cs * dx + sn * dy - 0.5f) * kOne));
                int32_t v = static_cast<int32_t>(std::lround((c - sn * dx + cs * dy - 0.5f) * kOne));
                auto* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
                for (int x = x0; x < x1; ++x, u += du, v += dv) {
                    const int ix = u >> 16, iy = v >> 16;
                    if (ix < 0 || iy < 0 || ix >= n - 1 || iy >= n - 1) {
                        dst[x] = 0;
                        continue;
                    }
                    const uint32_t* p = source_.data() + static_cast<size_t>(iy) * n + ix;
                    // Smooth: the nearest pixel's centre is half a pixel on, where the filter is even.
                    const uint32_t mixed =
                        smooth ? mixPixels(p[0], p[1], p[n], p[n + 1], static_cast<uint32_t>(u >> 8 & 255),
                                           static_cast<uint32_t>(v >> 8 & 255))
                               : p[(u & 0x8000 ? 1 : 0) + (v & 0x8000 ? n : 0)];
                    dst[x] = (mixed >> alphaShift_ & 255) == 255 ? mixed : unpremultiply(mixed, alphaShift_);
                }
            }
        }
    }
    turned_->markDirty();
    return turned_.get();
}

void TurningSnapshot::make(Node& node, float scale) {
    picture_.reset();
    const Size own = node.getContentSize();
    const float csf = Director::getInstance().getContentScaleFactor();
    // The node at its size on the screen in a square of whole pixels, with a clear border of a
    // few pixels all round. A render texture is sized in points of `csf` pixels.
    const float reach = round_ ? std::max(own.width, own.height) : std::hypot(own.width, own.height);
    const float side = std::ceil(reach * scale) + 4;
    const int points = static_cast<int>(std::ceil(side / csf));
    RenderTexture* target = RenderTexture::create(points, points);
    if (!target || target->getPixelsWide() != target->getPixelsHigh()) return;
    // Drawn as a child of nothing, the node has its own transform: undone, it stands upright in
    // the middle of the picture.
    const float pixels = static_cast<float>(target->getPixelsWide());
    const AffineTransform toPicture{scale / csf, 0, 0, scale / csf, (pixels - own.width * scale) / 2 / csf,
                                    (pixels - own.height * scale) / 2 / csf};
    target->setWorldToTexture(toPicture * node.getNodeToParentTransform().inverse());
    making_ = true;
    target->beginWithClear(0, 0, 0, 0);
    target->render(&node);
    target->end();
    making_ = false;
    // A render target blends onto its transparent clear, which leaves its colours multiplied by
    // their alpha: the turning picture takes them so.
    picture_ = std::make_unique<TurningPicture>(target->getTexture());
    if (picture_->side() == 0) picture_.reset();
    pictureScale_ = scale;
}

bool TurningSnapshot::draw(Node& node, Renderer* renderer, const AffineTransform& parentTransform,
                           const DisplayState& parent) {
    SDLRenderer* sdl = SDLRenderer::from(renderer);
    if (!sdl || making_) return false;
    if (!node.isVisible()) return true;
    const AffineTransform world = parentTransform * node.getNodeToParentTransform();
    const Size points = sdl->getSizeInPoints();
    const float pixelsPerPoint = points.width > 0 ? sdl->getFramePixelsWide() / points.width : 1.0f;
    const float scale = std::hypot(world.a, world.b) * pixelsPerPoint;
    if (!(scale > 0)) return true;
    const bool settled = std::fabs(scale - lastScale_) <= 1e-4f * scale;
    lastScale_ = scale;
    if (!picture_ || (settled && std::fabs(scale - pictureScale_) > 1e-3f * scale)) make(node, scale);
    // World points have y up: a turn the other way round is clockwise on the screen.
    const float degrees = -std::atan2(world.b, world.a) * 180.0f / 3.14159265f;
    // Turning, a quick turn (unless asked smooth in motion); once the angle holds, a smooth one.
    const bool smooth = smoothInMotion_ || degrees == lastDegrees_;
    lastDegrees_ = degrees;
    Texture2D* turned = picture_ ? picture_->turnedBy(degrees, smooth) : nullptr;
    if (!turned) return false;
    // Upright and at the size it was made at: the renderer copies it as it is.
    const Size own = node.getContentSize();
    const Vec2 centre = world.apply({own.width / 2, own.height / 2});
    const float half = picture_->side() / pixelsPerPoint / 2 * scale / pictureScale_;
    const Color4B tint{parent.color.r, parent.color.g, parent.color.b, parent.opacity};
    sdl->drawQuad(AffineTransform::IDENTITY, turned, {centre.x - half, centre.y - half, 2 * half, 2 * half},
                  {0, 0, 1, 1}, tint, BlendFunc::ALPHA_NON_PREMULTIPLIED);
    return true;
}

}  // namespace engine
