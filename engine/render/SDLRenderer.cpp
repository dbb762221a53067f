#include "engine/render/SDLRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/PixelStretch.h"
#include "engine/render/PixelTurn.h"
#include "engine/render/Texture2D.h"

namespace engine {

struct SDLRenderer::KeptPicture {
    SDL_Texture* source = nullptr;
    uint64_t version = 0;  // the source's pixels when it was drawn
    SDL_Rect src{};
    int w = 0, h = 0;     // the part's size on screen, whole pixels
    int tenths = 0;       // the angle in tenths of a degree
    int flip = 0;
    SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;
    SDL_Color color{};
    bool zoomed = false;  // made by the processor for a zooming part (a streaming texture)
    SDL_Texture* picture = nullptr;
    int access = 0;  // the picture's, and its modes as it was made
    SDL_BlendMode madeBlend = SDL_BLENDMODE_NONE;
    SDL_ScaleMode madeScale = SDL_ScaleModeNearest;
    uint64_t content = 0;  // names the picture's pixels
    int pw = 0, ph = 0;
    unsigned lastFrame = 0;
    std::vector<uint32_t> pixels;  // an upright picture's, read back once it is turned by the processor
    // Zooming: drawn from a zoom scratch (the picture above is made once the part holds its size).
    bool zooming = false;
    SDL_Texture* scratch = nullptr;
    int held = 0;  // frames it has been drawn zoomed at this size after the first
};

struct SDLRenderer::ZoomScratch {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    uint64_t content = 0;  // names the pixels it holds
    unsigned lastFrame = 0;
};

struct SDLRenderer::SourcePixels {
    SDL_Texture* source = nullptr;
    uint64_t version = 0;
    SDL_Rect src{};
    std::vector<uint32_t> pixels;
    unsigned lastFrame = 0;
};

struct SDLRenderer::SourceRuns {
    SDL_Texture* source = nullptr;
    uint64_t version = 0;
    SDL_Rect src{};
    std::shared_ptr<const ShownRuns> runs;
    unsigned lastFrame = 0;
};

struct SDLRenderer::Scratch {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<Vertex> quad;
    std::vector<int> quadIndices;
    std::vector<int> leftover;
};

namespace {

// Copies w x h pixels from rows `pitch` bytes apart (a locked texture's) into rows of their own.
void copyRows(const void* from, int pitch, int w, int h, uint32_t* to) {
    for (int y = 0; y < h; ++y)
        std::memcpy(to + static_cast<size_t>(y) * w, static_cast<const uint8_t*>(from) + static_cast<size_t>(y) * pitch,
                    static_cast<size_t>(w) * 4);
}

SDL_BlendFactor toSDL(BlendFactor f) {
    switch (f) {
        case BlendFactor::Zero: return SDL_BLENDFACTOR_ZERO;
        case BlendFactor::One: return SDL_BLENDFACTOR_ONE;
        case BlendFactor::SrcAlpha: return SDL_BLENDFACTOR_SRC_ALPHA;
        case BlendFactor::OneMinusSrcAlpha: return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DstColor: return SDL_BLENDFACTOR_DST_COLOR;
        case BlendFactor::OneMinusDstColor: return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
        case BlendFactor::SrcColor: return SDL_BLENDFACTOR_SRC_COLOR;
    }
    return SDL_BLENDFACTOR_ONE;
}

// The built-in modes every SDL renderer has (the software one has no others).
bool builtInMode(const BlendFunc& b, SDL_BlendMode& mode) {
    if (b == BlendFunc::ALPHA_NON_PREMULTIPLIED) mode = SDL_BLENDMODE_BLEND;
    else if (b == BlendFunc::ADDITIVE) mode = SDL_BLENDMODE_ADD;
    else if (b == BlendFunc::DISABLE) mode = SDL_BLENDMODE_NONE;
    else if (b.src == BlendFactor::DstColor && b.dst == BlendFactor::Zero) mode = SDL_BLENDMODE_MOD;
    else return false;
    return true;
}

SDL_Rect toSDL(const PixelRect& r) { return {r.x, r.y, r.w, r.h}; }

// The box a picture of w x h pixels needs turned by angle degrees, with a pixel spare each side.
void turnedBox(int w, int h, double angle, int& bw, int& bh) {
    const double radians = angle * 3.14159265358979323846 / 180.0;
    const double cs = std::fabs(std::cos(radians)), sn = std::fabs(std::sin(radians));
    bw = static_cast<int>(std::ceil(w * cs + h * sn)) + 2;
    bh = static_cast<int>(std::ceil(w * sn + h * cs)) + 2;
}

// A pixel as SDL's colour and alpha mods take it.
struct Modded {
    SDL_Color color;
    uint32_t operator()(uint32_t p) const {
        const uint32_t r = color.r, g = color.g, b = color.b, a = color.a;
        return ((p >> 24) * a / 255) << 24 | ((p >> 16 & 255) * r / 255) << 16 | ((p >> 8 & 255) * g / 255) << 8 |
               (p & 255) * b / 255;
    }
};

// A part of a picture scaled to w x h as SDL's scaled copy has it (its edge pixels going on).
PixelScale scaledFrom(const SDL_Rect& src, int w, int h) {
    return {static_cast<double>(src.w) / w, static_cast<double>(src.h) / h, true};
}

PixelRect intersect(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

// ---- creation --------------------------------------------------------------------------------

std::unique_ptr<SDLRenderer> SDLRenderer::createOffscreen(const Size& points, float pixelsPerPoint) {
    std::unique_ptr<SDLRenderer> r(new SDLRenderer());
    const float ppp = pixelsPerPoint > 0 ? pixelsPerPoint : 1.0f;
    const int w = std::max(1, static_cast<int>(std::lround(points.width * ppp)));
    const int h = std::max(1, static_cast<int>(std::lround(points.height * ppp)));
    if (!r->drawIntoOwnFrame(w, h)) {
        ENGINE_LOG_ERROR("renderer: no software renderer: %s", SDL_GetError());
        return nullptr;
    }
    r->software_ = true;
    if (!r->initFrame(points, w, h)) return nullptr;
    return r;
}

std::unique_ptr<SDLRenderer> SDLRenderer::createForWindow(SDL_Window* window, const Size& points, bool vsync) {
    if (!window) return nullptr;
    std::unique_ptr<SDLRenderer> r(new SDLRenderer());
    r->window_ = window;
    const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    r->sdl_ = SDL_CreateRenderer(window, -1, flags);
    int ow = 0, oh = 0, ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    if (r->sdl_) {
        SDL_GetRendererOutputSize(r->sdl_, &ow, &oh);
    } else {
        // Without a GPU the frame is drawn as offscreen, into a surface of its own that the
        // processor may draw on too, and copied onto the window's surface as it is shown.
        SDL_GetWindowSizeInPixels(window, &ow, &oh);
    }
    const float ratio = ww > 0 ? static_cast<float>(ow) / ww : 1.0f;
    const int w = std::max(1, static_cast<int>(std::lround(points.width * ratio)));
    const int h = std::max(1, static_cast<int>(std::lround(points.height * ratio)));
    if (!r->sdl_ && !r->drawIntoOwnFrame(w, h)) {
        ENGINE_LOG_ERROR("renderer: cannot draw into the window: %s", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r->sdl_, &info);
    r->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (!r->initFrame(points, w, h)) return nullptr;
    ENGINE_LOG_DEBUG("renderer: %s, frame %dx%d pixels", info.name, w, h);
    return r;
}

namespace {
// Every renderer alive, so that a texture's change reaches the renderer that draws it.
std::vector<SDLRenderer*>& liveRenderers() {
    static auto* all = new std::vector<SDLRenderer*>();
    return *all;
}

int64_t nowMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

bool SDLRenderer::drawIntoOwnFrame(int pixelsWide, int pixelsHigh) {
    if (pixelsWide > 16384 || pixelsHigh > 16384) return false;
    frameSurface_ = SDL_CreateRGBSurfaceWithFormat(0, pixelsWide, pixelsHigh, 32, renderPixelFormat());
    if (!frameSurface_) return false;
    SDL_SetSurfaceBlendMode(frameSurface_, SDL_BLENDMODE_NONE);  // shown as it is
    sdl_ = SDL_CreateSoftwareRenderer(frameSurface_);
    return sdl_ != nullptr;
}

bool SDLRenderer::initFrame(const Size& points, int pixelsWide, int pixelsHigh) {
    scratch_ = std::make_unique<Scratch>();
    damage_ = std::make_unique<FrameDamage>();
    static uint64_t lastSerial = 0;
    serial_ = ++lastSerial;
    liveRenderers().push_back(this);
    points_ = points;
    frameW_ = pixelsWide;
    frameH_ = pixelsHigh;
    if (!frameSurface_) frame_ = createTargetTexture(frameW_, frameH_);
    if (!frame_ && !frameSurface_) {
        ENGINE_LOG_ERROR("renderer: no %dx%d frame texture: %s", frameW_, frameH_, SDL_GetError());
        return false;
    }
    const float sx = points.width > 0 ? frameW_ / points.width : 1.0f;
    const float sy = points.height > 0 ? frameH_ / points.height : 1.0f;
    Target t;
    t.texture = frame_;
    t.w = frameW_;
    t.h = frameH_;
    t.worldToPixels = {sx, 0, 0, -sy, 0, static_cast<float>(frameH_)};
    targets_.push_back(t);
    bindTarget(targets_.back());
    clearTarget({0, 0, 0, 255});
    return true;
}

SDLRenderer& SDLRenderer::forOffscreenWork() {
    if (SDLRenderer* r = from(Director::getInstance().getRenderer())) return *r;
    static SDLRenderer* shared = createOffscreen({1, 1}).release();  // kept to the process's end
    return *shared;
}

SDLRenderer* SDLRenderer::from(Renderer* renderer) { return dynamic_cast<SDLRenderer*>(renderer); }

bool SDLRenderer::isLive(uint64_t serial) {
    const auto& all = liveRenderers();
    return std::any_of(all.begin(), all.end(), [serial](const SDLRenderer* r) { return r->serial_ == serial; });
}

SDLRenderer::~SDLRenderer() {
    auto& all = liveRenderers();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    if (sdl_) {
        for (const KeptPicture& k : kept_)
            if (k.picture) SDL_DestroyTexture(k.picture);
        for (const SparePicture& s : spares_) SDL_DestroyTexture(s.texture);
        for (const FillPicture& f : fills_) SDL_DestroyTexture(f.picture);
        for (const ZoomScratch& z : zoomScratches_) SDL_DestroyTexture(z.texture);
        if (turnScratch_) SDL_DestroyTexture(turnScratch_);
        if (readScratch_) SDL_DestroyTexture(readScratch_);
        if (clearYardstick_) SDL_DestroyTexture(clearYardstick_);
        Texture2D::forgetRenderer(sdl_);
        if (frame_) SDL_DestroyTexture(frame_);
        SDL_DestroyRenderer(sdl_);
    }
    if (frameSurface_) SDL_FreeSurface(frameSurface_);
}

SDL_Texture* SDLRenderer::createTargetTexture(int pixelsWide, int pixelsHigh) {
    if (!sdl_ || pixelsWide <= 0 || pixelsHigh <= 0 || pixelsWide > 16384 || pixelsHigh > 16384) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(sdl_, renderPixelFormat(), SDL_TEXTUREACCESS_TARGET, pixelsWide, pixelsHigh);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// ---- frames ----------------------------------------------------------------------------------

void SDLRenderer::beginFrame(const Color4B& clearColor) {
    ++frameNumber_;
    stats_ = {};
    painters_.clear();
    frameStart_ = nowMicros();
    targets_.resize(1);
    targets_[0].scissors.clear();
    bindTarget(targets_[0]);
    // Recorded and held back to the frame's end, where what changed is drawn (everything, the
    // first time). Without damage redraw everything is drawn as it comes.
    frameSpoiled_ = false;
    if (damageRedraw_ && software_) {
        damage_->begin(frameW_, frameH_);
        drawing_ = Drawing::HeldBack;
    } else {
        drawing_ = Drawing::AsItComes;
    }
    // Cleared before the first thing drawn, unless that is an opaque backdrop over the whole frame.
    opening_.pending = true;
    opening_.clearColor = clearColor;
    opening_.fills.clear();
}

bool SDLRenderer::holdOpeningFill(const SDL_FRect& box, const SDL_Color& c) {
    if (!opening_.pending || targets_.size() != 1 || !targets_[0].scissors.empty() || maskMode_ != MaskMode::None ||
        c.a != 255 || opening_.fills.size() == 4)
        return false;
    if (!opening_.fills.empty()) {
        const Color4B& first = opening_.fills.front().color;
        if (first.r != c.r || first.g != c.g || first.b != c.b) return false;
    }
    // Whole pixels, clipped to the frame.
    const int x0 = std::max(0, static_cast<int>(box.x)), y0 = std::max(0, static_cast<int>(box.y));
    const int x1 = std::min(frameW_, static_cast<int>(box.x + box.w));
    const int y1 = std::min(frameH_, static_cast<int>(box.y + box.h));
    opening_.fills.push_back({{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)}, {c.r, c.g, c.b, c.a}});
    if (!openingFillsCoverFrame()) return true;
    // The frame cleared to the backdrop's colour: the same pixels as the clear and the fills.
    clearFrame({c.r, c.g, c.b, 255});
    return true;
}

bool SDLRenderer::openingFillsCoverFrame() const {
    // Band by band between the fills' top and bottom edges, the fills spanning a band must
    // together span the frame's width.
    std::vector<int> edges{0, frameH_};
    for (const OpeningFill& f : opening_.fills) edges.insert(edges.end(), {f.rect.y, f.rect.y + f.rect.h});
    std::sort(edges.begin(), edges.end());
    std::vector<std::pair<int, int>> spans;
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        const int top = edges[i], bottom = edges[i + 1];
        if (top >= bottom || top < 0 || bottom > frameH_) continue;
        spans.clear();
        for (const OpeningFill& f : opening_.fills)
            if (f.rect.y <= top && f.rect.y + f.rect.h >= bottom) spans.emplace_back(f.rect.x, f.rect.x + f.rect.w);
        std::sort(spans.begin(), spans.end());
        int reach = 0;
        for (const auto& [from, to] : spans) {
            if (from > reach) break;
            reach = std::max(reach, to);
        }
        if (reach < frameW_) return false;
    }
    return true;
}

void SDLRenderer::clearFrame(const Color4B& color) {
    opening_.pending = false;
    opening_.fills.clear();
    fillFrame({0, 0, frameW_, frameH_}, color);
}

void SDLRenderer::fillFrame(const PixelRect& rect, const Color4B& color) {
    // Unclipped and without blending, as SDL's clear. The opening is settled before any other
    // target is pushed, so the frame is the target here.
    DrawCommand c;
    c.kind = DrawCommand::Kind::Fill;
    c.blend = SDL_BLENDMODE_NONE;
    c.color = {color.r, color.g, color.b, color.a};
    c.dst = {static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.w),
             static_cast<float>(rect.h)};
    submit(c);
}

void SDLRenderer::settleOpening() {
    if (!opening_.pending) return;
    const std::vector<OpeningFill> fills = opening_.fills;
    clearFrame(opening_.clearColor);
    // The fills held back, drawn as they would have been: opaque, so without blending.
    for (const OpeningFill& f : fills) fillFrame(f.rect, f.color);
}

void SDLRenderer::fillScreen(const Color4B& color) {
    if (color.a == 0) return;
    drawSolidRect(AffineTransform::IDENTITY, {0, 0, points_.width, points_.height}, color);
}

void SDLRenderer::windowPixels(int& wide, int& high) const {
    wide = frameW_;
    high = frameH_;
    if (!window_) return;
    if (frameSurface_) SDL_GetWindowSizeInPixels(window_, &wide, &high);
    else SDL_GetRendererOutputSize(sdl_, &wide, &high);
}

PixelRect SDLRenderer::presentRect() const {
    int ow = 0, oh = 0;
    windowPixels(ow, oh);
    const float scale = std::min(static_cast<float>(ow) / frameW_, static_cast<float>(oh) / frameH_);
    const int w = static_cast<int>(std::lround(frameW_ * scale));
    const int h = static_cast<int>(std::lround(frameH_ * scale));
    return {(ow - w) / 2, (oh - h) / 2, w, h};
}

bool SDLRenderer::windowToWorld(int windowX, int windowY, Vec2& out) const {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    if (window_) {
        SDL_GetWindowSize(window_, &ww, &wh);
        windowPixels(ow, oh);
    }
    const float ratio = ww > 0 ? static_cast<float>(ow) / ww : 1.0f;
    const PixelRect r = presentRect();
    if (r.empty()) return false;
    const float fx = (windowX * ratio - r.x) / r.w;
    const float fy = (windowY * ratio - r.y) / r.h;
    out = {fx * points_.width, (1.0f - fy) * points_.height};
    return fx >= 0 && fx <= 1 && fy >= 0 && fy <= 1;
}

void SDLRenderer::endFrame() {
    targets_.resize(1);
    targets_[0].scissors.clear();
    bindTarget(targets_[0]);
    settleOpening();
    if (drawing_ == Drawing::HeldBack) redrawDamage();
    else stats_.redrawnPixels = static_cast<int64_t>(frameW_) * frameH_;
    if (damageRedraw_ && software_) damage_->finish(!frameSpoiled_);
    drawing_ = Drawing::BetweenFrames;
    bindTarget(targets_[0]);
    SDL_RenderFlush(sdl_);
    dropStaleKeptPictures();
    stats_.drawMicros = nowMicros() - frameStart_;
    measureClear();
    lastStats_ = stats_;
    if (!window_) return;
    if (frameSurface_) showOnWindowSurface();
    else showFrameTexture();
    lastStats_.presentMicros = nowMicros() - frameStart_ - stats_.drawMicros - stats_.yardstickMicros;
}

void SDLRenderer::showFrameTexture() {
    SDL_SetRenderTarget(sdl_, nullptr);
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    const SDL_Rect dst = toSDL(presentRect());
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(sdl_, frame_, nullptr, &dst);
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_BLEND);
    SDL_RenderPresent(sdl_);
    bindTarget(targets_[0]);
}

void SDLRenderer::showOnWindowSurface() {
    SDL_Surface* shown = SDL_GetWindowSurface(window_);
    if (!shown) {
        ENGINE_LOG_WARN("renderer: no window surface to show the frame on: %s", SDL_GetError());
        return;
    }
    SDL_Rect dst = toSDL(presentRect());  // the blits clip it
    if (dst.x > 0 || dst.y > 0 || dst.w < shown->w || dst.h < shown->h)
        SDL_FillRect(shown, nullptr, SDL_MapRGB(shown->format, 0, 0, 0));  // the margins black
    if (dst.w == frameW_ && dst.h == frameH_) SDL_BlitSurface(frameSurface_, nullptr, shown, &dst);
    else SDL_BlitScaled(frameSurface_, nullptr, shown, &dst);
    SDL_UpdateWindowSurface(window_);
}

void SDLRenderer::setDamageRedraw(bool on) {
    damageRedraw_ = on;
    damage_->forget();
}

void SDLRenderer::textureChanging(SDL_Renderer* renderer, SDL_Texture* texture) {
    for (SDLRenderer* r : liveRenderers())
        if (r->sdl_ == renderer && r->drawing_ == Drawing::HeldBack && r->damage_->uses(texture)) r->drawHeldBack();
}

bool SDLRenderer::recording() const { return damageRedraw_ && software_ && drawing_ != Drawing::BetweenFrames; }

void SDLRenderer::submit(const DrawCommand& c, const SDL_Vertex* vertices, const int* indices,
                         const PixelRect* covers) {
    if (ahead_ && targets_.size() == 1) return;
    if (targets_.size() > 1) {  // a render texture or a picture: drawn now
        run(c, nullptr, vertices, indices);
        return;
    }
    if (recording()) {
        if (!damage_->add(c, vertices, indices, covers)) return;  // draws nothing
        if (drawing_ == Drawing::HeldBack) return;
    } else if (drawing_ == Drawing::BetweenFrames) {
        damage_->forget();  // drawn on the frame outside a frame: the next one is drawn whole
    }
    run(c, nullptr, vertices, indices);
}

void SDLRenderer::run(const DrawCommand& c, const PixelRect* area, const SDL_Vertex* vertices, const int* indices,
                      const std::vector<PixelRect>* hidden) {
    if (c.clipped || area) {
        PixelRect clip = c.clipped ? c.clip : *area;
        if (c.clipped && area) clip = intersect(clip, *area);
        if (clip.empty()) return;
        const SDL_Rect r = toSDL(clip);
        SDL_RenderSetClipRect(sdl_, &r);
    } else {
        SDL_RenderSetClipRect(sdl_, nullptr);
    }
    switch (c.kind) {
        case DrawCommand::Kind::Fill:
            SDL_SetRenderDrawBlendMode(sdl_, c.blend);
            SDL_SetRenderDrawColor(sdl_, c.color.r, c.color.g, c.color.b, c.color.a);
            SDL_RenderFillRectF(sdl_, &c.dst);
            break;
        case DrawCommand::Kind::Copy:
            SDL_SetTextureBlendMode(c.texture, c.blend);
            SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(c.texture, c.color.a);
            if (c.angle == 0.0 && c.flip == 0) SDL_RenderCopyF(sdl_, c.texture, &c.src, &c.dst);
            else
                SDL_RenderCopyExF(sdl_, c.texture, &c.src, &c.dst, c.angle, nullptr,
                                  static_cast<SDL_RendererFlip>(c.flip));
            break;
        case DrawCommand::Kind::Triangles:
            if (c.texture) {
                SDL_SetTextureBlendMode(c.texture, c.blend);
                SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(c.texture, 255);
            } else {
                SDL_SetRenderDrawBlendMode(sdl_, c.blend);
            }
            SDL_RenderGeometry(sdl_, c.texture, vertices, static_cast<int>(c.vertexCount), indices,
                               static_cast<int>(c.indexCount));
            break;
        case DrawCommand::Kind::Pixels: {
            const int x = static_cast<int>(c.dst.x), y = static_cast<int>(c.dst.y);
            PixelRect drawn = intersect({x, y, c.src.w, c.src.h}, {0, 0, frameW_, frameH_});
            if (c.clipped) drawn = intersect(drawn, c.clip);
            if (area) drawn = intersect(drawn, *area);
            if (drawn.empty() || !frameSurface_ || c.painter >= painters_.size()) break;
            SDL_RenderFlush(sdl_);  // onto what SDL has drawn so far
            const PixelBox frame{static_cast<uint8_t*>(frameSurface_->pixels), frameSurface_->pitch, frameW_, frameH_};
            // The widest hidden span of each of the box's rows, in its own pixels.
            std::vector<int> rows;
            if (hidden && !hidden->empty()) {
                rows.assign(2 * static_cast<size_t>(c.src.h), 0);
                for (const PixelRect& r : *hidden) {
                    const PixelRect in = intersect(r, drawn);
                    for (int row = in.y - y; row < in.y + in.h - y; ++row) {
                        int* span = &rows[2 * static_cast<size_t>(row)];
                        if (in.w > span[1] - span[0]) {
                            span[0] = in.x - x;
                            span[1] = in.x + in.w - x;
                        }
                    }
                }
                for (size_t row = 0; row < rows.size(); row += 2) stats_.hiddenPixels += rows[row + 1] - rows[row];
            }
            painters_[c.painter]({frame, x, y, c.src.w, c.src.h,
                                  {drawn.x - x, drawn.y - y, drawn.x + drawn.w - x, drawn.y + drawn.h - y},
                                  rows.empty() ? nullptr : rows.data()});
            break;
        }
    }
}

void SDLRenderer::drawHeldBack() {
    if (drawing_ != Drawing::HeldBack) return;
    drawing_ = Drawing::AsItComes;
    SDL_SetRenderTarget(sdl_, frame_);
    SDL_RenderSetViewport(sdl_, nullptr);
    for (const DrawCommand& c : damage_->commands()) run(c, nullptr, damage_->vertices(c), damage_->indices(c));
    bindTarget(targets_.back());
}

void SDLRenderer::spoilFrame() {
    if (drawing_ == Drawing::BetweenFrames) {
        damage_->forget();
        return;
    }
    drawHeldBack();
    frameSpoiled_ = true;
}

void SDLRenderer::redrawDamage() {
    // Each piece of the damage on its own: the frame's commands that touch it, clipped to it, in order.
    const std::vector<PixelRect> pieces = damage_->damage();
    SDL_SetRenderTarget(sdl_, frame_);
    SDL_RenderSetViewport(sdl_, nullptr);
    // Where an opaque part lies over them, what is drawn before it is left out.
    const std::vector<DrawCommand>& commands = damage_->commands();
    for (const PixelRect& piece : pieces) {
        stats_.redrawnPixels += static_cast<int64_t>(piece.w) * piece.h;
        for (size_t i = 0; i < commands.size(); ++i) {
            const DrawCommand& c = commands[i];
            if (intersect(c.box, piece).empty()) continue;
            const std::vector<PixelRect> hidden = damage_->hiddenOf(i, piece);
            if (hidden.empty() || c.kind == DrawCommand::Kind::Pixels) {
                run(c, &piece, damage_->vertices(c), damage_->indices(c), &hidden);  // a painter leaves them out itself
            } else {
                const PixelRect touched = intersect(piece, c.box);
                stats_.hiddenPixels += static_cast<int64_t>(touched.w) * touched.h;
                for (const PixelRect& shown : outside(touched, hidden)) {
                    stats_.hiddenPixels -= static_cast<int64_t>(shown.w) * shown.h;
                    run(c, &shown, damage_->vertices(c), damage_->indices(c));
                }
            }
        }
    }
    bindTarget(targets_.back());
}

void SDLRenderer::measureClear() {
    // The yardstick: a whole frame-sized picture cleared, every few frames, kept out of the frame's
    // drawing time. Its first clear brings its memory in and is not measured.
    constexpr unsigned kEvery = 10;
    if (!clearYardstickOn_) return;
    const int64_t start = nowMicros();
    if (!clearYardstick_) {
        clearYardstick_ = createTargetTexture(frameW_, frameH_);
        if (!clearYardstick_) return;
        SDL_SetRenderTarget(sdl_, clearYardstick_);
        SDL_RenderClear(sdl_);
        SDL_RenderFlush(sdl_);
    } else if (frameNumber_ % kEvery != 0) {
        stats_.clearMicros = clearMicros_;
        return;
    }
    SDL_SetRenderTarget(sdl_, clearYardstick_);
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    const int64_t clearStart = nowMicros();
    SDL_RenderClear(sdl_);
    SDL_RenderFlush(sdl_);
    clearMicros_ = nowMicros() - clearStart;
    bindTarget(targets_[0]);
    stats_.clearMicros = clearMicros_;
    stats_.yardstickMicros = nowMicros() - start;
}

// ---- drawing ahead ----------------------------------------------------------------------------

void SDLRenderer::drawAhead(Node& node) {
    if (!software_ || ahead_ || drawing_ != Drawing::BetweenFrames || targets_.size() != 1) return;
    // What the frame's visit hands the node: its parents' transforms and display, from the top.
    std::vector<const Node*> above;
    for (const Node* n = node.getParent(); n; n = n->getParent()) above.push_back(n);
    AffineTransform parent = AffineTransform::IDENTITY;
    DisplayState display;
    for (auto n = above.rbegin(); n != above.rend(); ++n) {
        parent = parent * (*n)->getNodeToParentTransform();
        display = (*n)->childDisplay((*n)->displayFor(display));
    }
    if (aheadFrame_ != frameNumber_) {
        aheadFrame_ = frameNumber_;
        aheadPixelsLeft_ = static_cast<int64_t>(frameW_) * frameH_ / 4;
    }
    const bool shown = node.isVisible();
    node.Node::setVisible(true);  // as shown, without what showing it does
    ahead_ = true;
    node.visit(this, parent, display);
    ahead_ = false;
    node.Node::setVisible(shown);
    targets_[0].scissors.clear();
    bindTarget(targets_[0]);
}

bool SDLRenderer::takeStillPictureTurn() {
    if (ahead_ || stillPictureFrame_ == frameNumber_) return false;
    stillPictureFrame_ = frameNumber_;
    return true;
}

// ---- targets ---------------------------------------------------------------------------------

void SDLRenderer::bindTarget(const Target& t) {
    SDL_SetRenderTarget(sdl_, t.texture);
    SDL_RenderSetViewport(sdl_, nullptr);
    applyScissor(t);
}

void SDLRenderer::applyScissor(const Target& t) const {
    if (t.scissors.empty() || t.scissors.back().empty()) {
        SDL_RenderSetClipRect(sdl_, nullptr);
        return;
    }
    const SDL_Rect r = toSDL(t.scissors.back());
    SDL_RenderSetClipRect(sdl_, &r);
}

bool SDLRenderer::scissoredAway() const {
    const Target& t = targets_.back();
    return !t.scissors.empty() && t.scissors.back().empty();
}

void SDLRenderer::pushTarget(SDL_Texture* texture, int pixelsWide, int pixelsHigh,
                             const AffineTransform& worldToPixels) {
    settleOpening();
    if (texture && texture == frame_) spoilFrame();  // drawn into by another way than the frame's commands
    Target t;
    t.texture = texture;
    t.w = pixelsWide;
    t.h = pixelsHigh;
    t.worldToPixels = worldToPixels;
    targets_.push_back(t);
    bindTarget(targets_.back());
}

PixelRect SDLRenderer::targetBounds() const { return {0, 0, targets_.back().w, targets_.back().h}; }
const AffineTransform& SDLRenderer::worldToPixels() const { return targets_.back().worldToPixels; }

AffineTransform SDLRenderer::pointsToPixels(int pixelsHigh, float pixelsPerPoint) {
    const float s = pixelsPerPoint > 0 ? pixelsPerPoint : 1.0f;
    return {s, 0, 0, -s, 0, static_cast<float>(pixelsHigh)};
}

void SDLRenderer::popTarget() {
    if (targets_.size() <= 1) return;
    targets_.pop_back();
    bindTarget(targets_.back());
}

void SDLRenderer::clearTarget(const Color4B& c) {
    settleOpening();
    if (targets_.size() == 1) {
        fillFrame({0, 0, frameW_, frameH_}, c);
        return;
    }
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(sdl_);
}

// ---- scissor ---------------------------------------------------------------------------------

Rect SDLRenderer::worldBox(const AffineTransform& t, const Rect& r) { return t.applyToRect(r); }

PixelRect SDLRenderer::pixelRectOf(const Rect& worldRect) const {
    const Target& t = targets_.back();
    const Rect px = t.worldToPixels.applyToRect(worldRect);
    const int x0 = static_cast<int>(std::lround(px.getMinX())), x1 = static_cast<int>(std::lround(px.getMaxX()));
    const int y0 = static_cast<int>(std::lround(px.getMinY())), y1 = static_cast<int>(std::lround(px.getMaxY()));
    return intersect({x0, y0, x1 - x0, y1 - y0}, {0, 0, t.w, t.h});
}

void SDLRenderer::pushScissor(const Rect& worldRect) {
    Target& t = targets_.back();
    PixelRect r = pixelRectOf(worldRect);
    if (!t.scissors.empty()) r = intersect(r, t.scissors.back());
    t.scissors.push_back(r);
    applyScissor(t);
}

void SDLRenderer::popScissor() {
    Target& t = targets_.back();
    if (t.scissors.empty()) return;
    t.scissors.pop_back();
    applyScissor(t);
}

// ---- drawing ---------------------------------------------------------------------------------

int SDLRenderer::blendModeFor(SDL_Texture* texture, const BlendFunc& blend) {
    SDL_BlendMode mode;
    if (builtInMode(blend, mode)) return mode;
    mode = SDL_ComposeCustomBlendMode(toSDL(blend.src), toSDL(blend.dst), SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // Whether SDL takes it; the software renderer knows only the built-in modes: the nearest of them.
    const int rc = texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(sdl_, mode);
    if (rc == 0) return mode;
    return blend.dst == BlendFactor::One ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

void SDLRenderer::drawTriangles(const AffineTransform& transform, Texture2D* texture, const Vertex* vertices,
                                size_t count, const int* indices, size_t indexCount, const BlendFunc& blend) {
    if (!vertices || count == 0 || scissoredAway()) return;
    SDL_Texture* tex = nullptr;
    uint64_t version = 0;
    if (texture && maskMode_ != MaskMode::Coverage) {
        tex = texture->textureFor(sdl_);
        if (!tex) return;  // a texture without pixels draws nothing
        version = texture->getVersion();
    }
    const bool mask = maskMode_ != MaskMode::None;
    const AffineTransform m = targets_.back().worldToPixels * transform;
    auto& out = scratch_->vertices;
    out.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const Vertex& v = vertices[i];
        const Vec2 p = m.apply(v.position);
        out[i].position = {p.x, p.y};
        out[i].color = mask ? SDL_Color{255, 255, 255, 255} : SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a};
        out[i].tex_coord = {v.texCoord.x, v.texCoord.y};
    }
    const int mode = blendModeFor(tex, mask ? BlendFunc::ALPHA_NON_PREMULTIPLIED : blend);
    if (tex) settleOpening();  // plain fills may stand in for the frame's clear (holdOpeningFill)
    ++stats_.drawCalls;
    stats_.vertices += static_cast<unsigned>(count);

    // Upright rectangles (most sprites, glyphs and fills) go to SDL's rectangle copy: in software
    // it is many times faster than filling triangles. The rest are drawn as triangles.
    auto& rest = scratch_->leftover;
    rest.clear();
    if (indices && indexCount % 6 == 0) {
        for (size_t q = 0; q < indexCount; q += 6) {
            const int* k = indices + q;
            const int b = k[0];
            const bool quadShape = b >= 0 && static_cast<size_t>(b) + 3 < count && k[1] == b + 1 && k[2] == b + 2 &&
                                   k[3] == b + 2 && k[4] == b + 3 && k[5] == b;
            if (!quadShape || !drawUprightQuad(tex, version, &out[static_cast<size_t>(b)], mode))
                rest.insert(rest.end(), k, k + 6);
        }
        if (rest.empty()) return;
        indices = rest.data();
        indexCount = rest.size();
    }
    settleOpening();
    DrawCommand c = command(static_cast<int>(DrawCommand::Kind::Triangles), tex, version, mode);
    c.vertexCount = static_cast<uint32_t>(count);
    c.indexCount = static_cast<uint32_t>(indexCount);
    submit(c, out.data(), indices);
}

DrawCommand SDLRenderer::command(int kind, SDL_Texture* texture, uint64_t content, int blendMode) const {
    DrawCommand c;
    c.kind = static_cast<DrawCommand::Kind>(kind);
    c.blend = static_cast<SDL_BlendMode>(blendMode);
    c.texture = texture;
    c.content = content;
    if (texture) SDL_GetTextureScaleMode(texture, &c.scaleMode);
    const Target& t = targets_.back();
    c.clipped = !t.scissors.empty();
    if (c.clipped) c.clip = t.scissors.back();
    return c;
}

void SDLRenderer::fill(const SDL_FRect& dst, const SDL_Color& color, int blendMode) {
    DrawCommand c = command(static_cast<int>(DrawCommand::Kind::Fill), nullptr, 0, blendMode);
    c.color = color;
    c.dst = dst;
    submit(c);
}

void SDLRenderer::copyPicture(SDL_Texture* texture, uint64_t content, const SDL_Rect& src, const SDL_FRect& dst,
                              double angle, int flip, const SDL_Color& color, int blendMode) {
    DrawCommand c = command(static_cast<int>(DrawCommand::Kind::Copy), texture, content, blendMode);
    c.color = color;
    c.src = src;
    c.dst = dst;
    c.angle = angle;
    c.flip = flip;
    submit(c);
}

bool SDLRenderer::paintOnFrame(const Vec2& topLeft, int w, int h, uint64_t content, Painter paint,
                               const std::vector<PixelRect>& opaque) {
    if (!frameSurface_ || targets_.size() != 1) return false;
    // On whole pixels, as an upright copy is placed.
    const Vec2 at = targets_[0].worldToPixels.apply(topLeft);
    return paintAt({std::round(at.x), std::round(at.y), static_cast<float>(w), static_cast<float>(h)}, nullptr, content,
                   std::move(paint), opaque);
}

bool SDLRenderer::paintAt(const SDL_FRect& dst, SDL_Texture* source, uint64_t content, Painter paint,
                          const std::vector<PixelRect>& opaque) {
    if (!frameSurface_ || !paintsOnFrame_ || targets_.size() != 1 || maskMode_ != MaskMode::None || content == 0 || !(dst.w > 0) ||
        !(dst.h > 0) || !paint)
        return false;
    if (scissoredAway() || outsideTarget(dst, 0.0)) return true;
    settleOpening();
    ++stats_.drawCalls;
    DrawCommand c = command(static_cast<int>(DrawCommand::Kind::Pixels), source, content, SDL_BLENDMODE_BLEND);
    c.src = {0, 0, static_cast<int>(dst.w), static_cast<int>(dst.h)};
    c.dst = dst;
    c.painter = static_cast<uint32_t>(painters_.size());
    painters_.push_back(std::move(paint));
    // The opaque boxes on the frame.
    std::vector<PixelRect> covers;
    covers.reserve(opaque.size());
    for (const PixelRect& r : opaque)
        covers.push_back({r.x + static_cast<int>(dst.x), r.y + static_cast<int>(dst.y), r.w, r.h});
    c.coverCount = static_cast<uint32_t>(covers.size());
    submit(c, nullptr, nullptr, covers.data());
    return true;
}

bool SDLRenderer::drawUprightQuad(SDL_Texture* tex, uint64_t version, const SDL_Vertex* v, int blendMode) {
    // Corners in appendQuad's order: bottom-left, bottom-right, top-right, top-left.
    constexpr float eps = 1e-3f;
    auto same = [](float a, float b) { return std::fabs(a - b) < eps; };
    auto sameColor = [](const SDL_Color& a, const SDL_Color& b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    if (!sameColor(v[0].color, v[1].color) || !sameColor(v[0].color, v[2].color) || !sameColor(v[0].color, v[3].color))
        return false;
    const SDL_FPoint e1{v[1].position.x - v[0].position.x, v[1].position.y - v[0].position.y};  // along the bottom
    const SDL_FPoint e2{v[3].position.x - v[0].position.x, v[3].position.y - v[0].position.y};  // up the left side
    // A parallelogram only (the fourth corner where the other three say).
    if (!same(v[2].position.x, v[1].position.x + e2.x) || !same(v[2].position.y, v[1].position.y + e2.y)) return false;
    // A turn that moves no corner by half a pixel is drawn upright: it would look the same.
    const bool upright = std::fabs(e1.y) < 0.5f && std::fabs(e2.x) < 0.5f;
    const float w = std::sqrt(e1.x * e1.x + e1.y * e1.y), h = std::sqrt(e2.x * e2.x + e2.y * e2.y);
    if (w < eps || h < eps) return true;  // nothing to see
    // Turned rectangles are worth copying only in software (there triangles are slow), and only
    // when the sides are square to each other.
    if (!upright && (!software_ || !tex || std::fabs(e1.x * e2.x + e1.y * e2.y) > 1e-3f * w * h)) return false;
    const SDL_Color c = v[0].color;
    if (c.a == 0) return true;

    SDL_Rect src{0, 0, 0, 0};
    bool flipX = false, flipY = false;
    if (tex) {
        if (!same(v[0].tex_coord.x, v[3].tex_coord.x) || !same(v[1].tex_coord.x, v[2].tex_coord.x) ||
            !same(v[0].tex_coord.y, v[1].tex_coord.y) || !same(v[2].tex_coord.y, v[3].tex_coord.y))
            return false;
        int tw = 0, th = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        const float u0 = v[0].tex_coord.x, u1 = v[1].tex_coord.x;  // left and right of the quad in node space
        const float vb = v[0].tex_coord.y, vt = v[3].tex_coord.y;  // its bottom and top
        const int sx0 = static_cast<int>(std::lround(std::min(u0, u1) * tw));
        const int sx1 = static_cast<int>(std::lround(std::max(u0, u1) * tw));
        const int sy0 = static_cast<int>(std::lround(std::min(vb, vt) * th));
        const int sy1 = static_cast<int>(std::lround(std::max(vb, vt) * th));
        if (sx1 <= sx0 || sy1 <= sy0) return true;
        src = {sx0, sy0, sx1 - sx0, sy1 - sy0};
        flipX = u1 < u0;
        flipY = vt > vb;
    }

    if (upright) {
        // Whole pixels on both edges, so neighbouring pieces (tiles, nine-slice parts) meet exactly.
        const float x0 = std::round(std::min(v[0].position.x, v[1].position.x));
        const float x1 = std::round(std::max(v[0].position.x, v[1].position.x));
        const float y0 = std::round(std::min(v[0].position.y, v[3].position.y));
        const float y1 = std::round(std::max(v[0].position.y, v[3].position.y));
        if (x1 <= x0 || y1 <= y0) return true;
        const SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
        if (!tex) {
            const bool opaque = blendMode == SDL_BLENDMODE_NONE || (blendMode == SDL_BLENDMODE_BLEND && c.a == 255);
            if (opaque && holdOpeningFill(dst, c)) return true;
            settleOpening();
            // An opaque colour blended over anything is that colour: filled without blending
            // (in software several times faster), the very same pixels.
            const bool plain = c.a == 255 && blendMode == SDL_BLENDMODE_BLEND;
            if (!plain && blendMode == SDL_BLENDMODE_BLEND && fillThroughPicture(dst, c)) return true;
            fill(dst, c, plain ? SDL_BLENDMODE_NONE : blendMode);
            return true;
        }
        // Mirrored on screen: the picture's left or bottom edge lies on the other side.
        flipX ^= e1.x < 0;
        flipY ^= e2.y > 0;
        copy(tex, version, src, dst, 0.0, flipX, flipY, c, blendMode);
        return true;
    }
    // A turned rectangle: SDL turns the picture about the centre, clockwise on screen.
    const double angle = std::atan2(e1.y, e1.x) * 180.0 / 3.14159265358979323846;
    flipY ^= e1.x * e2.y - e1.y * e2.x > 0;  // "up" points the way SDL's rows run: mirrored
    const float cx = (v[0].position.x + v[2].position.x) / 2, cy = (v[0].position.y + v[2].position.y) / 2;
    copy(tex, version, src, {cx - w / 2, cy - h / 2, w, h}, angle, flipX, flipY, c, blendMode);
    return true;
}

void SDLRenderer::copy(SDL_Texture* tex, uint64_t version, const SDL_Rect& src, const SDL_FRect& dst, double angle,
                       bool flipX, bool flipY, const SDL_Color& c, int blendMode) {
    if (outsideTarget(dst, angle)) return;
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    // A blended part's opacity needs no picture of its own (see copyKept).
    const bool plain = flip == 0 && angle == 0.0 && c.r == 255 && c.g == 255 && c.b == 255 &&
                       (c.a == 255 || blendMode != SDL_BLENDMODE_NONE) && src.w == std::lround(dst.w) &&
                       src.h == std::lround(dst.h);
    if (!plain && copyKept(tex, version, src, dst, angle, flip, c, blendMode)) return;
    copyPicture(tex, version, src, dst, angle, flip, c, blendMode);
}

bool SDLRenderer::outsideTarget(const SDL_FRect& dst, double angle) const {
    const Target& t = targets_.back();
    PixelRect bounds{0, 0, t.w, t.h};
    if (!t.scissors.empty()) bounds = t.scissors.back();
    // The box of the part turned about its centre.
    const double radians = angle * 3.14159265358979323846 / 180.0;
    const double cs = std::fabs(std::cos(radians)), sn = std::fabs(std::sin(radians));
    const double halfW = (dst.w * cs + dst.h * sn) / 2 + 1, halfH = (dst.w * sn + dst.h * cs) / 2 + 1;
    const double cx = dst.x + dst.w / 2.0, cy = dst.y + dst.h / 2.0;
    return cx + halfW <= bounds.x || cx - halfW >= bounds.x + bounds.w || cy + halfH <= bounds.y ||
           cy - halfH >= bounds.y + bounds.h;
}

SDLRenderer::KeptPicture* SDLRenderer::findKept(const KeptPicture& key) {
    auto it = std::find_if(kept_.begin(), kept_.end(), [&](const KeptPicture& k) {
        return k.source == key.source && k.version == key.version && k.w == key.w && k.h == key.h &&
               k.tenths == key.tenths && k.flip == key.flip && k.scaleMode == key.scaleMode &&
               k.color.r == key.color.r && k.color.g == key.color.g && k.color.b == key.color.b &&
               k.color.a == key.color.a && k.zoomed == key.zoomed && SDL_RectEquals(&k.src, &key.src);
    });
    return it == kept_.end() ? nullptr : &*it;
}

bool SDLRenderer::copyKept(SDL_Texture* tex, uint64_t version, const SDL_Rect& src, const SDL_FRect& dst,
                           double angle, int flip, const SDL_Color& c, int mode) {
    if (!software_ || version == 0) return false;
    // Without blending a turned box would wipe what lies under its empty corners.
    if (angle != 0.0 && mode == SDL_BLENDMODE_NONE) return false;
    KeptPicture key;
    key.source = tex;
    key.version = version;
    key.src = src;
    key.w = static_cast<int>(std::lround(dst.w));
    key.h = static_cast<int>(std::lround(dst.h));
    key.flip = flip;
    // Blended, the part's opacity is laid on as its kept picture is drawn: a fade draws one
    // picture at each step rather than making a picture for each.
    const bool blended = mode != SDL_BLENDMODE_NONE;
    key.color = c;
    if (blended) key.color.a = 255;
    key.lastFrame = keptUntil();
    SDL_GetTextureScaleMode(tex, &key.scaleMode);
    if (key.w <= 0 || key.h <= 0) return true;  // nothing to see

    // The part upright: scaled, mirrored and tinted.
    KeptPicture* upright = findKept(key);
    if (zoomFromScratch(tex, key, upright, dst, angle, c, mode)) return true;
    // Drawn the frame before at another size and never at this one: the part is zooming.
    auto drawnAt = [&](bool thisSize) {
        return std::any_of(kept_.begin(), kept_.end(), [&](const KeptPicture& k) {
            return k.source == tex && SDL_RectEquals(&k.src, &src) && (k.w == key.w && k.h == key.h) == thisSize;
        });
    };
    const bool resizing = !upright && drawnAt(false) && !drawnAt(true);
    // A smooth one drawn upright, or a tinted one, is made by the processor, at several times
    // the speed of SDL's tinted scaled copy (a turned one is turned from SDL's).
    const bool tinted = c.r != 255 || c.g != 255 || c.b != 255;
    key.zoomed = angle == 0.0 && flip == 0 && key.scaleMode != SDL_ScaleModeNearest && (resizing || tinted);
    // A zooming part makes a new picture each frame anyway, and the processor makes one faster
    // than SDL blends a copy that fades it: its opacity goes into the picture, which is drawn as
    // it is.
    if ((resizing || key.zoomed) && blended) key.color.a = c.a;
    if (!upright && (key.color.a != 255 || key.zoomed)) upright = findKept(key);
    const bool fadeOnCopy = blended && key.color.a == 255;
    const SDL_Color faded{255, 255, 255, fadeOnCopy ? c.a : Uint8{255}};
    // Drawing ahead into the frame, past what it may make before the next frame: left to then.
    const bool aheadSpent = ahead_ && targets_.size() == 1 && aheadPixelsLeft_ <= 0;
    if (!upright && aheadSpent) return true;
    if (!upright) {
        kept_.push_back(key);
        upright = &kept_.back();
        // Zooming this frame and upright: scaled, tinted and blended onto the frame in one pass; its
        // entry, without a picture, marks the size it was drawn at.
        if (key.zoomed && resizing && angle == 0.0 && mode == SDL_BLENDMODE_BLEND && paintZoom(tex, *upright, dst)) {
            upright->lastFrame = keptUntil();
            return true;
        }
        if (!(key.zoomed && zoomOnProcessor(tex, *upright)) && !makeUpright(tex, *upright)) return false;
    } else if (!upright->picture && upright->zoomed && !upright->zooming) {
        // Drawn onto the frame at this size before: it holds its size, so its picture is made.
        zoomOnProcessor(tex, *upright);
    }
    upright->lastFrame = std::max(upright->lastFrame, keptUntil());
    if (!upright->picture) return false;
    if (angle == 0.0) {
        copyPicture(upright->picture, upright->content, {0, 0, upright->pw, upright->ph}, dst, 0.0, 0, faded, mode);
        return true;
    }

    // Turned. A part is likely to hold its angle (a pose held under a tolerance, a part at rest):
    // its turn is kept at once, so a new angle costs one turn. A part that changes size each frame
    // (a zoom) is turned for this frame alone.
    ++stats_.turnedCopies;
    key.tenths = static_cast<int>(std::lround(angle * 10.0));
    KeptPicture* turned = findKept(key);
    if ((!turned || !turned->picture) && ahead_ && targets_.size() == 1 && (resizing || aheadPixelsLeft_ <= 0))
        return true;
    if (!turned && !resizing) {
        const size_t uprightIndex = static_cast<size_t>(upright - kept_.data());
        kept_.push_back(key);  // may move the entries
        upright = &kept_[uprightIndex];
        turned = &kept_.back();
    }
    if (turned) turned->lastFrame = std::max(turned->lastFrame, keptUntil());
    if (!turned || (!turned->picture && !keepTurn(*upright, *turned))) {
        ++stats_.softwareTurns;
        if (turnOnProcessor(*upright, dst, angle, faded.a, mode)) return true;
        copyPicture(upright->picture, upright->content, {0, 0, upright->pw, upright->ph}, dst, angle, 0, faded, mode);
        return true;
    }
    const float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2;
    const SDL_FRect at{std::round(cx - turned->pw / 2.0f), std::round(cy - turned->ph / 2.0f),
                       static_cast<float>(turned->pw), static_cast<float>(turned->ph)};
    copyPicture(turned->picture, turned->content, {0, 0, turned->pw, turned->ph}, at, 0.0, 0, faded, mode);
    return true;
}

bool SDLRenderer::stretchable(SDL_Texture* tex, const KeptPicture& k) {
    // As SDL would stretch it (makeUpright): filtered, neither mirrored nor tinted, from pixels
    // the processor can read. A source picture of the software renderer that streams locks onto
    // its own pixels (Texture2D uploads so); others are left to SDL.
    if (k.scaleMode != SDL_ScaleModeLinear || k.flip != 0 || k.src.w < 2 || k.src.h < 2) return false;
    if (k.color.r != 255 || k.color.g != 255 || k.color.b != 255 || k.color.a != 255) return false;
    return streams(tex);
}

bool SDLRenderer::streams(SDL_Texture* tex) {
    Uint32 format = 0;
    int access = 0;
    return SDL_QueryTexture(tex, &format, &access, nullptr, nullptr) == 0 && access == SDL_TEXTUREACCESS_STREAMING &&
           format == SDL_PIXELFORMAT_ARGB8888;
}

bool SDLRenderer::stretch(SDL_Texture* tex, const KeptPicture& k, const PixelBox& out) {
    void* in = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(tex, &k.src, &in, &pitch) != 0) return false;
    stretchPicture({static_cast<const uint8_t*>(in), pitch, k.src.w, k.src.h}, out);
    SDL_UnlockTexture(tex);
    return true;
}

bool SDLRenderer::zoomFromScratch(SDL_Texture* tex, const KeptPicture& key, KeptPicture*& upright,
                                  const SDL_FRect& dst, double angle, const SDL_Color& c, int mode) {
    const SDL_Color faded{255, 255, 255, mode != SDL_BLENDMODE_NONE ? c.a : Uint8{255}};
    if (upright && upright->zooming) {
        // Zoomed to this size in this frame already (the same part twice), or a frame or two
        // before (a bounce turning, a zoom slowing down): its scratch, while it still holds the
        // part, shows it again. A part that holds its size longer gets its kept picture.
        constexpr int kHeldFrames = 3;
        const bool again = upright->lastFrame == frameNumber_;
        auto own = std::find_if(zoomScratches_.begin(), zoomScratches_.end(), [&](const ZoomScratch& z) {
            return z.texture == upright->scratch && z.content == upright->content;
        });
        if (angle == 0.0 && own != zoomScratches_.end() && (again || upright->held < kHeldFrames)) {
            if (!again) ++upright->held;
            upright->lastFrame = own->lastFrame = frameNumber_;
            copyPicture(upright->scratch, upright->content, {0, 0, upright->w, upright->h}, dst, 0.0, 0, faded, mode);
            return true;
        }
        upright->zooming = false;
        upright->scratch = nullptr;
        upright->pixels.clear();
        makeUpright(tex, *upright);
        return false;
    }
    if (upright || !stretchable(tex, key)) return false;
    // Drawn at other sizes and never at this one: zooming. Zoomed so in the frame before, its
    // scratch or pixels go on. One whose pictures the processor made otherwise goes on so.
    bool resizing = false;
    KeptPicture* zoomedIn = nullptr;
    for (KeptPicture& k : kept_) {
        if (k.source != tex || !SDL_RectEquals(&k.src, &key.src)) continue;
        if ((k.w == key.w && k.h == key.h) || k.zoomed) return false;
        resizing = true;
        if (k.zooming && k.lastFrame + 1 == frameNumber_) zoomedIn = &k;
    }
    if (!resizing) return false;
    SDL_Texture* scratch = zoomedIn ? zoomedIn->scratch : nullptr;
    std::vector<uint32_t> pixels = zoomedIn ? std::move(zoomedIn->pixels) : std::vector<uint32_t>{};
    kept_.push_back(key);  // may move the entries
    KeptPicture& k = kept_.back();
    if (angle == 0.0 && zoomIntoScratch(tex, k, scratch)) {
        copyPicture(k.scratch, k.content, {0, 0, k.w, k.h}, dst, 0.0, 0, faded, mode);
        return true;
    }
    if (angle != 0.0 && zoomAndTurn(tex, k, std::move(pixels), dst, angle, faded.a, mode)) {
        ++stats_.turnedCopies;
        ++stats_.softwareTurns;
        return true;
    }
    kept_.pop_back();
    return false;
}

bool SDLRenderer::zoomIntoScratch(SDL_Texture* tex, KeptPicture& k, SDL_Texture* zoomedIn) {
    ZoomScratch* scratch = zoomScratch(k.w, k.h, zoomedIn);
    if (!scratch) return false;
    void* out = nullptr;
    int pitch = 0;
    const SDL_Rect box{0, 0, k.w, k.h};
    if (SDL_LockTexture(scratch->texture, &box, &out, &pitch) != 0) return false;
    const bool done = stretch(tex, k, {static_cast<uint8_t*>(out), pitch, k.w, k.h});
    SDL_UnlockTexture(scratch->texture);
    if (!done) return false;
    k.zooming = true;
    k.scratch = scratch->texture;
    k.content = scratch->content = Texture2D::nextVersion();
    scratch->lastFrame = frameNumber_;
    return true;
}

bool SDLRenderer::zoomAndTurn(SDL_Texture* tex, KeptPicture& k, std::vector<uint32_t>&& zoomedIn, const SDL_FRect& dst,
                              double angle, Uint8 alpha, int blendMode) {
    // Stretched into the pixels the processor turns from (those of the frame before, reused).
    k.pixels = std::move(zoomedIn);
    k.pixels.resize(static_cast<size_t>(k.w) * k.h);
    k.pw = k.w;
    k.ph = k.h;
    k.zooming = true;
    return stretch(tex, k, {reinterpret_cast<uint8_t*>(k.pixels.data()), k.w * 4, k.w, k.h}) &&
           turnOnProcessor(k, dst, angle, alpha, blendMode);
}

SDLRenderer::ZoomScratch* SDLRenderer::zoomScratch(int w, int h, SDL_Texture* zoomedIn) {
    // The part's own of the frame before, grown when it must be (with room for a zoom that keeps
    // growing); else the smallest one free in this frame that holds it; else a new one.
    ZoomScratch* best = nullptr;
    ZoomScratch* free = nullptr;
    auto fits = [w, h](const ZoomScratch& z) { return z.w >= w && z.h >= h; };
    for (ZoomScratch& z : zoomScratches_) {
        if (z.lastFrame == frameNumber_) continue;
        if (z.texture == zoomedIn) {
            if (fits(z)) return &z;
            free = &z;
            best = nullptr;
            break;
        }
        if (fits(z) && (!best || static_cast<int64_t>(z.w) * z.h < static_cast<int64_t>(best->w) * best->h)) best = &z;
    }
    if (best) return best;
    // A part outgrowing its scratch is growing: room for it to go on.
    const int gw = free ? std::max(w, free->w) + w / 4 : w, gh = free ? std::max(h, free->h) + h / 4 : h;
    const int64_t before = free ? static_cast<int64_t>(free->w) * free->h : 0;
    const int64_t pixels = static_cast<int64_t>(gw) * gh;
    if (keptPixels_ - before + pixels > 2 * static_cast<int64_t>(frameW_) * frameH_) return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, gw, gh);
    if (!texture) return nullptr;
    if (free) {
        SDL_DestroyTexture(free->texture);
    } else {
        zoomScratches_.emplace_back();
        free = &zoomScratches_.back();
    }
    keptPixels_ += pixels - before;
    ++stats_.keptPictures;
    stats_.picturePixels += pixels;
    *free = {texture, gw, gh, 0, 0};
    return free;
}

bool SDLRenderer::keepTurn(KeptPicture& upright, KeptPicture& k) {
    if (upright.scaleMode == SDL_ScaleModeNearest) return makeTurned(upright.picture, k);
    turnedBox(k.w, k.h, k.tenths / 10.0, k.pw, k.ph);
    if (!reserveKept(k, SDL_TEXTUREACCESS_STREAMING)) return false;
    if (turnPixels(upright, k.tenths / 10.0, k.picture, {0, 0, k.pw, k.ph})) {
        ++stats_.softwareTurns;
        return true;
    }
    keptPixels_ -= static_cast<int64_t>(k.pw) * k.ph;
    SDL_DestroyTexture(k.picture);
    k.picture = nullptr;
    return false;
}

bool SDLRenderer::turnOnProcessor(KeptPicture& upright, const SDL_FRect& dst, double angle, Uint8 alpha,
                                  int blendMode) {
    if (upright.scaleMode == SDL_ScaleModeNearest) return false;
    int bw = 0, bh = 0;
    turnedBox(upright.pw, upright.ph, angle, bw, bh);
    // Its last use drawn before it is written again (or goes).
    if (turnScratch_) textureChanging(sdl_, turnScratch_);
    if (bw > turnScratchW_ || bh > turnScratchH_) {
        if (turnScratch_) SDL_DestroyTexture(turnScratch_);
        turnScratchW_ = std::max(bw, turnScratchW_);
        turnScratchH_ = std::max(bh, turnScratchH_);
        turnScratch_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, turnScratchW_,
                                         turnScratchH_);
        if (!turnScratch_) {
            turnScratchW_ = turnScratchH_ = 0;
            return false;
        }
    }
    const SDL_Rect box{0, 0, bw, bh};
    SDL_RenderFlush(sdl_);  // the scratch's last use drawn before it is written again
    if (!turnPixels(upright, angle, turnScratch_, box)) return false;
    const float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2;
    const SDL_FRect place{std::round(cx - bw / 2.0f), std::round(cy - bh / 2.0f), static_cast<float>(bw),
                          static_cast<float>(bh)};
    copyPicture(turnScratch_, Texture2D::nextVersion(), box, place, 0.0, 0, {255, 255, 255, alpha}, blendMode);
    return true;
}

bool SDLRenderer::turnPixels(KeptPicture& upright, double angle, SDL_Texture* into, const SDL_Rect& box) {
    // SDL's filtered turn costs five times its unfiltered one; this one filters as it does (each
    // channel between the four nearest pixels) at about the unfiltered cost.
    const int w = upright.pw, h = upright.ph;
    if (upright.pixels.empty()) {
        upright.pixels.resize(static_cast<size_t>(w) * h);
        bool read = false;
        void* in = nullptr;
        int pitch = 0;
        if (streams(upright.picture)) {
            // Stretched by the processor (makeUpright): its own pixels.
            read = SDL_LockTexture(upright.picture, nullptr, &in, &pitch) == 0;
            if (read) {
                copyRows(in, pitch, w, h, upright.pixels.data());
                SDL_UnlockTexture(upright.picture);
            }
        } else {
            SDL_SetRenderTarget(sdl_, upright.picture);
            read = SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, upright.pixels.data(), w * 4) == 0;
            bindTarget(targets_.back());
        }
        if (!read) {
            upright.pixels.clear();
            return false;
        }
    }
    void* out = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(into, &box, &out, &pitch) != 0) return false;
    turnPicture({upright.pixels.data(), w, h}, angle, true, false, {static_cast<uint8_t*>(out), pitch, box.w, box.h},
                [](uint32_t p) { return p; });
    SDL_UnlockTexture(into);
    return true;
}

const std::vector<uint32_t>* SDLRenderer::sourcePixels(SDL_Texture* tex, uint64_t version, const SDL_Rect& src) {
    auto it = std::find_if(sources_.begin(), sources_.end(), [&](const SourcePixels& s) {
        return s.source == tex && s.version == version && SDL_RectEquals(&s.src, &src);
    });
    if (it == sources_.end()) {
        // Copied as they are into a scratch picture, and read back.
        if (src.w > readScratchW_ || src.h > readScratchH_) {
            if (readScratch_) SDL_DestroyTexture(readScratch_);
            readScratchW_ = std::max(src.w, readScratchW_);
            readScratchH_ = std::max(src.h, readScratchH_);
            readScratch_ = createTargetTexture(readScratchW_, readScratchH_);
            if (!readScratch_) {
                readScratchW_ = readScratchH_ = 0;
                return nullptr;
            }
        }
        SourcePixels read{tex, version, src, std::vector<uint32_t>(static_cast<size_t>(src.w) * src.h), 0};
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(tex, &mode);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        SDL_SetRenderTarget(sdl_, readScratch_);
        SDL_RenderSetViewport(sdl_, nullptr);
        SDL_RenderSetClipRect(sdl_, nullptr);
        const SDL_Rect corner{0, 0, src.w, src.h};
        SDL_RenderCopy(sdl_, tex, &src, &corner);
        const bool done =
            SDL_RenderReadPixels(sdl_, &corner, SDL_PIXELFORMAT_ARGB8888, read.pixels.data(), src.w * 4) == 0;
        SDL_SetTextureBlendMode(tex, mode);
        bindTarget(targets_.back());
        if (!done) return nullptr;
        // Within the frame's pixels together: the longest unused go first.
        const int64_t limit = static_cast<int64_t>(frameW_) * frameH_;
        int64_t held = static_cast<int64_t>(src.w) * src.h;
        for (const SourcePixels& s : sources_) held += static_cast<int64_t>(s.src.w) * s.src.h;
        std::sort(sources_.begin(), sources_.end(),
                  [](const SourcePixels& a, const SourcePixels& b) { return a.lastFrame > b.lastFrame; });
        while (!sources_.empty() && held > limit) {
            held -= static_cast<int64_t>(sources_.back().src.w) * sources_.back().src.h;
            sources_.pop_back();
        }
        sources_.push_back(std::move(read));
        it = sources_.end() - 1;
    }
    it->lastFrame = frameNumber_;
    return &it->pixels;
}

bool SDLRenderer::zoomOnProcessor(SDL_Texture* tex, KeptPicture& k) {
    // A source that streams (a picture from a file on this renderer) is read where it lies, when
    // its rows are the part's, or its part's rows copied out (a glyph of a font's page); any other
    // is read back once and held a while.
    const uint32_t* own = nullptr;
    bool inPlace = false;
    std::vector<uint32_t> rows;
    void* locked = nullptr;
    int lockedPitch = 0;
    if (streams(tex) && SDL_LockTexture(tex, &k.src, &locked, &lockedPitch) == 0) {
        inPlace = lockedPitch == k.src.w * 4;
        if (!inPlace) {
            rows.resize(static_cast<size_t>(k.src.w) * k.src.h);
            copyRows(locked, lockedPitch, k.src.w, k.src.h, rows.data());
            SDL_UnlockTexture(tex);
        }
        own = inPlace ? static_cast<const uint32_t*>(locked) : rows.data();
    }
    if (!own) {
        const std::vector<uint32_t>* read = sourcePixels(tex, k.version, k.src);
        if (!read) return false;
        own = read->data();
    }
    const auto done = [&](bool made) {
        if (inPlace) SDL_UnlockTexture(tex);
        return made;
    };
    k.pw = k.w;
    k.ph = k.h;
    if (!reserveKept(k, SDL_TEXTUREACCESS_STREAMING)) return done(false);
    void* out = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(k.picture, nullptr, &out, &pitch) != 0) {
        keptPixels_ -= static_cast<int64_t>(k.pw) * k.ph;
        SDL_DestroyTexture(k.picture);
        k.picture = nullptr;
        return done(false);
    }
    turnPicture({own, k.src.w, k.src.h}, 0.0, k.scaleMode != SDL_ScaleModeNearest, false,
                {static_cast<uint8_t*>(out), pitch, k.w, k.h}, Modded{k.color}, scaledFrom(k.src, k.w, k.h));
    SDL_UnlockTexture(k.picture);
    return done(true);
}

bool SDLRenderer::paintZoom(SDL_Texture* tex, KeptPicture& k, const SDL_FRect& dst) {
    // Read where its pixels lie as the frame's drawing reaches it: a source that streams, whose
    // rows are the part's. The frame draws what it holds back before the source changes or goes.
    if (!frameSurface_ || !streams(tex)) return false;
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(tex, &k.src, &locked, &pitch) != 0) return false;
    // Where it is clear is passed over, known for pixels that have a name.
    const std::shared_ptr<const ShownRuns> shown = pitch == k.src.w * 4 && k.version != 0
                                                       ? shownRunsOf(tex, k.version, k.src, static_cast<const uint32_t*>(locked))
                                                       : nullptr;
    SDL_UnlockTexture(tex);
    if (pitch != k.src.w * 4) return false;
    const SDL_Rect src = k.src;
    const bool smooth = k.scaleMode != SDL_ScaleModeNearest;
    const Modded modded{k.color};
    const PixelScale per = scaledFrom(k.src, k.w, k.h);
    const SDL_FRect at{std::round(dst.x), std::round(dst.y), static_cast<float>(k.w), static_cast<float>(k.h)};
    return paintAt(at, tex, Texture2D::nextVersion(), [tex, src, smooth, modded, per, shown](const PlacedBox& box) {
        void* in = nullptr;
        int rowBytes = 0;
        if (SDL_LockTexture(tex, &src, &in, &rowBytes) != 0) return;
        turnPictureOnto({static_cast<const uint32_t*>(in), src.w, src.h, shown.get()}, 0.0, smooth, false, box, modded,
                        per);
        SDL_UnlockTexture(tex);
    });
}

std::shared_ptr<const ShownRuns> SDLRenderer::shownRunsOf(SDL_Texture* tex, uint64_t version, const SDL_Rect& src,
                                                          const uint32_t* pixels) {
    auto it = std::find_if(sourceRuns_.begin(), sourceRuns_.end(), [&](const SourceRuns& r) {
        return r.source == tex && r.version == version && SDL_RectEquals(&r.src, &src);
    });
    if (it == sourceRuns_.end()) {
        sourceRuns_.push_back({tex, version, src, std::make_shared<const ShownRuns>(shownRuns(pixels, src.w, src.h)), 0});
        it = sourceRuns_.end() - 1;
    }
    it->lastFrame = frameNumber_;
    return it->runs;
}

bool SDLRenderer::reserveKept(KeptPicture& k, int access) {
    // The kept pictures together hold at most twice the frame's pixels; past that parts are drawn
    // directly (a part zoomed far beyond the frame, a screen of many large scaled pictures).
    const int64_t pixels = static_cast<int64_t>(k.pw) * k.ph;
    if (keptPixels_ + pixels > 2 * static_cast<int64_t>(frameW_) * frameH_) return false;
    k.picture = takeSpare(k.pw, k.ph, access, k);
    if (!k.picture) {
        k.picture = access == SDL_TEXTUREACCESS_TARGET
                        ? createTargetTexture(k.pw, k.ph)
                        : SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, access, k.pw, k.ph);
        if (!k.picture) return false;
        k.access = access;
        SDL_GetTextureBlendMode(k.picture, &k.madeBlend);
        SDL_GetTextureScaleMode(k.picture, &k.madeScale);
    }
    k.content = Texture2D::nextVersion();
    keptPixels_ += pixels;
    if (ahead_) aheadPixelsLeft_ -= pixels;
    ++stats_.keptPictures;
    stats_.picturePixels += pixels;
    return true;
}

SDL_Texture* SDLRenderer::takeSpare(int w, int h, int access, KeptPicture& k) {
    auto it = std::find_if(spares_.begin(), spares_.end(),
                           [&](const SparePicture& s) { return s.w == w && s.h == h && s.access == access; });
    if (it == spares_.end()) return nullptr;
    SDL_Texture* t = it->texture;
    k.access = access;
    k.madeBlend = static_cast<SDL_BlendMode>(it->blendMode);
    k.madeScale = static_cast<SDL_ScaleMode>(it->scaleMode);
    sparePixels_ -= static_cast<int64_t>(w) * h;
    spares_.erase(it);
    textureChanging(sdl_, t);
    SDL_SetTextureBlendMode(t, k.madeBlend);
    SDL_SetTextureScaleMode(t, k.madeScale);
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    return t;
}

void SDLRenderer::drawIntoPicture(KeptPicture& k) {
    if (!reserveKept(k, SDL_TEXTUREACCESS_TARGET)) return;
    SDL_SetTextureScaleMode(k.picture, k.scaleMode);  // turned later as the source would be
    SDL_SetRenderTarget(sdl_, k.picture);
    SDL_RenderSetViewport(sdl_, nullptr);
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 0);
    SDL_RenderClear(sdl_);
}

bool SDLRenderer::makeUpright(SDL_Texture* tex, KeptPicture& k) {
    k.pw = k.w;
    k.ph = k.h;
    // Stretched by the processor as SDL stretches it, rows shared with the helpers: several
    // times quicker than SDL's copy for a large picture.
    if (stretchable(tex, k)) {
        if (!reserveKept(k, SDL_TEXTUREACCESS_STREAMING)) return false;
        SDL_SetTextureScaleMode(k.picture, k.scaleMode);  // turned later as the source would be
        void* out = nullptr;
        int pitch = 0;
        bool made = SDL_LockTexture(k.picture, nullptr, &out, &pitch) == 0;
        if (made) {
            made = stretch(tex, k, {static_cast<uint8_t*>(out), pitch, k.w, k.h});
            SDL_UnlockTexture(k.picture);
        }
        if (made) return true;
        keptPixels_ -= static_cast<int64_t>(k.pw) * k.ph;
        SDL_DestroyTexture(k.picture);
        k.picture = nullptr;
    }
    drawIntoPicture(k);
    if (!k.picture) return false;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(tex, &mode);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(tex, k.color.r, k.color.g, k.color.b);
    SDL_SetTextureAlphaMod(tex, k.color.a);
    if (k.flip == 0) SDL_RenderCopy(sdl_, tex, &k.src, nullptr);
    else SDL_RenderCopyEx(sdl_, tex, &k.src, nullptr, 0.0, nullptr, static_cast<SDL_RendererFlip>(k.flip));
    SDL_RenderFlush(sdl_);
    SDL_SetTextureBlendMode(tex, mode);
    bindTarget(targets_.back());
    return true;
}

bool SDLRenderer::makeTurned(SDL_Texture* upright, KeptPicture& k) {
    // A transparent picture of the turned box, the upright picture turned into it unblended.
    turnedBox(k.w, k.h, k.tenths / 10.0, k.pw, k.ph);
    drawIntoPicture(k);
    if (!k.picture) return false;
    SDL_SetTextureBlendMode(upright, SDL_BLENDMODE_NONE);
    const SDL_FRect inside{(k.pw - k.w) / 2.0f, (k.ph - k.h) / 2.0f, static_cast<float>(k.w),
                           static_cast<float>(k.h)};
    SDL_RenderCopyExF(sdl_, upright, nullptr, &inside, k.tenths / 10.0, nullptr, SDL_FLIP_NONE);
    SDL_RenderFlush(sdl_);
    bindTarget(targets_.back());
    ++stats_.softwareTurns;
    return true;
}

bool SDLRenderer::fillThroughPicture(const SDL_FRect& dst, const SDL_Color& c) {
    // Only on the frame, which is opaque: the copy leaves its pixels opaque, as blending would.
    const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
    if (!software_ || targets_.size() != 1 || static_cast<int64_t>(w) * h < kFillPictureArea) return false;
    // A band of the fill's width, copied down the fill band by band: a copy of a picture of one
    // colour gives the same pixels however it is cut, and a band is made at once where a picture
    // of the whole fill (a screen's worth) cost a long first frame.
    const int rows = std::min(h, kFillBandRows);
    auto it = std::find_if(fills_.begin(), fills_.end(), [&](const FillPicture& f) {
        return f.w == w && f.h == rows && f.r == c.r && f.g == c.g && f.b == c.b;
    });
    if (it == fills_.end()) {
        SDL_Texture* picture = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, w, rows);
        if (!picture) return false;
        const std::vector<uint32_t> band(static_cast<size_t>(w) * rows,
                                         (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | uint32_t{c.b});
        SDL_UpdateTexture(picture, nullptr, band.data(), w * 4);
        fills_.push_back({w, rows, c.r, c.g, c.b, picture, Texture2D::nextVersion(), keptUntil()});
        it = fills_.end() - 1;
        stats_.picturePixels += static_cast<int64_t>(w) * rows;
    }
    it->lastFrame = std::max(it->lastFrame, keptUntil());
    for (int y = 0; y < h; y += rows) {
        const int part = std::min(rows, h - y);
        copyPicture(it->picture, it->content, {0, 0, w, part},
                    {dst.x, dst.y + static_cast<float>(y), static_cast<float>(w), static_cast<float>(part)}, 0.0, 0,
                    {255, 255, 255, c.a}, SDL_BLENDMODE_BLEND);
    }
    return true;
}

void SDLRenderer::dropStaleKeptPictures() {
    // Kept while drawn in each frame; a sighting waits one frame for its second use.
    auto stale = [this](const KeptPicture& k) { return k.lastFrame + 1 < frameNumber_; };
    // Spares last a while, the longest unused going first.
    const int64_t spareLimit = 2 * static_cast<int64_t>(frameW_) * frameH_;
    auto dropSpare = [this](const SparePicture& s) {
        SDL_DestroyTexture(s.texture);
        sparePixels_ -= static_cast<int64_t>(s.w) * s.h;
    };
    for (const KeptPicture& k : kept_)
        if (stale(k) && k.picture) {
            const int64_t pixels = static_cast<int64_t>(k.pw) * k.ph;
            keptPixels_ -= pixels;
            if (pixels < kSparePixels || pixels > spareLimit) {
                SDL_DestroyTexture(k.picture);
                continue;
            }
            while (sparePixels_ + pixels > spareLimit) {
                dropSpare(spares_.front());
                spares_.erase(spares_.begin());
            }
            spares_.push_back({k.picture, k.pw, k.ph, k.access, k.madeBlend, k.madeScale, frameNumber_});
            sparePixels_ += pixels;
        }
    kept_.erase(std::remove_if(kept_.begin(), kept_.end(), stale), kept_.end());
    auto staleSpare = [this](const SparePicture& s) { return s.lastFrame + kSourceFrames < frameNumber_; };
    for (const SparePicture& s : spares_)
        if (staleSpare(s)) dropSpare(s);
    spares_.erase(std::remove_if(spares_.begin(), spares_.end(), staleSpare), spares_.end());
    // A zoom comes back now and then (a pulse, each hit of a target): its source's pixels stay a
    // few seconds.
    sources_.erase(std::remove_if(sources_.begin(), sources_.end(),
                                  [this](const SourcePixels& p) { return p.lastFrame + kSourceFrames < frameNumber_; }),
                   sources_.end());
    sourceRuns_.erase(std::remove_if(sourceRuns_.begin(), sourceRuns_.end(),
                                     [this](const SourceRuns& r) { return r.lastFrame + kSourceFrames < frameNumber_; }),
                      sourceRuns_.end());
    auto staleScratch = [this](const ZoomScratch& z) { return z.lastFrame + 1 < frameNumber_; };
    for (const ZoomScratch& z : zoomScratches_)
        if (staleScratch(z)) {
            SDL_DestroyTexture(z.texture);
            keptPixels_ -= static_cast<int64_t>(z.w) * z.h;
        }
    zoomScratches_.erase(std::remove_if(zoomScratches_.begin(), zoomScratches_.end(), staleScratch),
                         zoomScratches_.end());
    auto staleFill = [this](const FillPicture& f) { return f.lastFrame + 1 < frameNumber_; };
    for (const FillPicture& f : fills_)
        if (staleFill(f)) SDL_DestroyTexture(f.picture);
    fills_.erase(std::remove_if(fills_.begin(), fills_.end(), staleFill), fills_.end());
}

void SDLRenderer::drawTriangleStrip(const AffineTransform& transform, Texture2D* texture, const Vertex* vertices,
                                    size_t count, const BlendFunc& blend) {
    if (count < 3) return;
    auto& idx = scratch_->indices;
    idx.clear();
    for (size_t i = 0; i + 2 < count; ++i) {
        const int a = static_cast<int>(i), b = a + 1, c = a + 2;
        if (i % 2 == 0) idx.insert(idx.end(), {a, b, c});
        else idx.insert(idx.end(), {b, a, c});
    }
    drawTriangles(transform, texture, vertices, count, idx.data(), idx.size(), blend);
}

void SDLRenderer::appendQuad(std::vector<Vertex>& vertices, std::vector<int>& indices, const Rect& rect,
                             const Rect& uv, const Color4B& color) {
    // Corners: bottom-left, bottom-right, top-right, top-left (texture rows run downwards).
    const float u0 = uv.getMinX(), u1 = uv.getMaxX(), v0 = uv.getMinY(), v1 = uv.getMaxY();
    const int base = static_cast<int>(vertices.size());
    vertices.push_back({{rect.getMinX(), rect.getMinY()}, color, {u0, v1}});
    vertices.push_back({{rect.getMaxX(), rect.getMinY()}, color, {u1, v1}});
    vertices.push_back({{rect.getMaxX(), rect.getMaxY()}, color, {u1, v0}});
    vertices.push_back({{rect.getMinX(), rect.getMaxY()}, color, {u0, v0}});
    indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
}

void SDLRenderer::drawQuad(const AffineTransform& transform, Texture2D* texture, const Rect& rect, const Rect& uv,
                           const Color4B& color, const BlendFunc& blend) {
    if (color.a == 0 && blend.dst != BlendFactor::Zero && maskMode_ == MaskMode::None) return;
    auto& quad = scratch_->quad;
    auto& idx = scratch_->quadIndices;
    quad.clear();
    idx.clear();
    appendQuad(quad, idx, rect, uv, color);
    drawTriangles(transform, texture, quad.data(), quad.size(), idx.data(), idx.size(), blend);
}

void SDLRenderer::drawSolidRect(const AffineTransform& transform, const Rect& rect, const Color4B& color,
                                const BlendFunc& blend) {
    drawQuad(transform, nullptr, rect, {0, 0, 1, 1}, color, blend);
}

// ---- read-back -------------------------------------------------------------------------------

Image SDLRenderer::readPixels() {
    const Target& t = targets_.back();
    return readPixels({0, 0, t.w, t.h});
}

PixelRect SDLRenderer::readableRect(const PixelRect& rect) {
    settleOpening();
    if (targets_.size() == 1) drawHeldBack();  // the frame so far, all of it
    const Target& t = targets_.back();
    return intersect(rect, {0, 0, t.w, t.h});
}

bool SDLRenderer::readInto(const PixelRect& r, uint32_t format, void* pixels, int pitch) {
    const SDL_Rect sr = toSDL(r);
    SDL_RenderSetClipRect(sdl_, nullptr);
    const bool read = SDL_RenderReadPixels(sdl_, &sr, format, pixels, pitch) == 0;
    if (!read) ENGINE_LOG_WARN("renderer: cannot read pixels: %s", SDL_GetError());
    applyScissor(targets_.back());
    return read;
}

Image SDLRenderer::readPixels(const PixelRect& rect) {
    const PixelRect r = readableRect(rect);
    if (r.empty()) return {};
    Image img(r.w, r.h);
    if (!readInto(r, SDL_PIXELFORMAT_ABGR8888, img.getData().data(), r.w * 4)) img = Image();
    return img;
}

SDL_Surface* SDLRenderer::readSurface(const PixelRect& rect) {
    const PixelRect r = readableRect(rect);
    if (r.empty()) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, r.w, r.h, 32, renderPixelFormat());
    if (s && !readInto(r, s->format->format, s->pixels, s->pitch)) {
        SDL_FreeSurface(s);
        s = nullptr;
    }
    return s;
}

bool SDLRenderer::readInto(SDL_Surface* surface) {
    const Target& t = targets_.back();
    if (!surface || surface->w != t.w || surface->h != t.h) return false;
    const PixelRect r = readableRect({0, 0, t.w, t.h});
    return !r.empty() && readInto(r, surface->format->format, surface->pixels, surface->pitch);
}

bool SDLRenderer::writePixels(const Image& image, int x, int y) {
    const Target& t = targets_.back();
    if (image.empty() || !(t.texture || (targets_.size() == 1 && frameSurface_))) return false;
    const PixelRect r = intersect({x, y, image.getWidth(), image.getHeight()}, {0, 0, t.w, t.h});
    if (r.empty() || (ahead_ && targets_.size() == 1)) return false;
    settleOpening();
    if (targets_.size() == 1) spoilFrame();
    SDL_RenderFlush(sdl_);
    std::vector<uint8_t> native(static_cast<size_t>(r.w) * r.h * 4);
    const uint8_t* src = image.getData().data() + (static_cast<size_t>(r.y - y) * image.getWidth() + (r.x - x)) * 4;
    SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_ABGR8888, src, image.getWidth() * 4, renderPixelFormat(),
                      native.data(), r.w * 4);
    const SDL_Rect dst = toSDL(r);
    if (!t.texture) {  // the frame's own pixels
        auto* row = static_cast<uint8_t*>(frameSurface_->pixels) + static_cast<ptrdiff_t>(r.y) * frameSurface_->pitch;
        for (int i = 0; i < r.h; ++i)
            std::copy_n(native.data() + static_cast<size_t>(i) * r.w * 4, static_cast<size_t>(r.w) * 4,
                        row + static_cast<ptrdiff_t>(i) * frameSurface_->pitch + static_cast<ptrdiff_t>(r.x) * 4);
        return true;
    }
    return SDL_UpdateTexture(t.texture, &dst, native.data(), r.w * 4) == 0;
}

bool SDLRenderer::saveFrame(const std::string& path) {
    const Image img = readPixels();
    return img.saveToFile(path);
}

}  // namespace engine
