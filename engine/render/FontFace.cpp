#include "engine/render/FontFace.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <set>
#include <sys/stat.h>

#include "engine/core/AssetMisses.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/render/Image.h"
#include "engine/render/SDLRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/services/FileUtils.h"

namespace engine {

namespace {

constexpr int kPadding = 1;

// Glyph pages are shared by every face, so a label at a new size adds its glyphs to a page that
// exists (the first is made when a font file is preloaded) instead of clearing one of its own.
// Each page is cut into shelves, one per glyph height (a face renders every glyph at its own
// line height), filled left to right.
constexpr int kPageSide = 1024;

// A page's pixels are held once, by the renderer: once it has its copy they go, a new glyph is
// written into that copy, and they are made again from the glyphs placed on the page whenever
// they are asked for (a renderer without a copy, a read-back).
//
// Making a page and the renderer's copy of it takes milliseconds (8 MB of fresh memory): once the
// last page is half full the next one is made and handed to the renderer about a second later, so
// that the label whose glyphs would not fit finds it ready (a page fills over many screens) and
// the frames that filled it (those that build a screen and first draw it) do not pay for it too.
constexpr float kPageAheadSeconds = 1.0f;
constexpr const char* kPageAheadKey = "glyph page ahead";
struct GlyphAtlas {
    struct Shelf {
        int y = 0, h = 0, x = 0;
    };
    struct Placed {
        FontFile* file;
        int pixelSize;
        char32_t cp;
        int x, y;
    };
    struct Page {
        Texture2D* texture = nullptr;  // retained for the process
        std::vector<Shelf> shelves;
        int nextY = 0;  // where the next shelf starts
        std::vector<Placed> glyphs;
    };
    std::vector<Page> pages;

    static SDL_Surface* blank(int w, int h) {
        // Zeroed by the system as its rows are first written, not cleared at once as SDL clears a
        // new surface: a glyph touches only the rows it lies on. The surface frees its pixels.
        void* pixels = SDL_calloc(static_cast<size_t>(h), static_cast<size_t>(w) * 4);
        SDL_Surface* page = pixels ? SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, w * 4, renderPixelFormat()) : nullptr;
        if (!page) {
            SDL_free(pixels);
            return nullptr;
        }
        page->flags &= ~SDL_PREALLOC;
        return page;
    }

    bool addPage(int w, int h) {
        auto* texture = new Texture2D();
        if (!texture->initWithSurface(blank(std::max(kPageSide, w), std::max(kPageSide, h)))) {
            texture->release();
            return false;
        }
        texture->setRemake([this, index = pages.size()] { return remake(index); });
        pages.push_back({texture, {}, 0, {}});
        return true;
    }
    SDL_Surface* remake(size_t index) const;

    // A free w x h box: its page and corner; false when no page can be made.
    bool place(int w, int h, int& pageIndex, int& x, int& y) {
        for (size_t i = 0; i < pages.size(); ++i) {
            Page& p = pages[i];
            const int pw = p.texture->getPixelsWide(), ph = p.texture->getPixelsHigh();
            Shelf* shelf = nullptr;
            for (Shelf& s : p.shelves)
                if (h <= s.h && s.h <= h + h / 4 && s.x + w <= pw) {
                    shelf = &s;
                    break;
                }
            if (!shelf && w <= pw && p.nextY + h <= ph) {
                p.shelves.push_back({p.nextY, h, 0});
                p.nextY += h + kPadding;
                shelf = &p.shelves.back();
            }
            if (!shelf) continue;
            pageIndex = static_cast<int>(i);
            x = shelf->x;
            y = shelf->y;
            shelf->x += w + kPadding;
            if (i + 1 == pages.size() && 2 * p.nextY > ph) addPageSoon();
            return true;
        }
        return addPage(w, h) && place(w, h, pageIndex, x, y);
    }

    void addPageSoon() {
        Scheduler& scheduler = Director::getInstance().getScheduler();
        if (scheduler.isScheduled(kPageAheadKey, this)) return;
        scheduler.scheduleOnce([this](float) { addPageAhead(); }, this, kPageAheadSeconds, kPageAheadKey);
    }

    void addPageAhead() {
        const Page& last = pages.back();
        if (2 * last.nextY <= last.texture->getPixelsHigh() || !addPage(0, 0)) return;
        SDLRenderer* renderer = SDLRenderer::from(Director::getInstance().getRenderer());
        if (renderer) pages.back().texture->textureFor(renderer->getSDLRenderer());
    }
};

bool fileExists(const std::string& path) {
    struct stat st{};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string resolve(const std::string& fontFile) {
    if (fontFile.empty()) return {};
    if (fontFile[0] == '/') return fileExists(fontFile) ? fontFile : std::string();
    return FileUtils::getInstance().fullPathForFilename(fontFile);
}

bool ttfReady() {
    static const bool ready = TTF_WasInit() || TTF_Init() == 0;
    return ready;
}

}  // namespace

// An open font file, shared by the faces of every size; set to one size at a time. Its bytes are
// read once and kept, so rendering a glyph never goes back to the disk.
struct FontFile {
    struct Free {
        void operator()(void* bytes) const { SDL_free(bytes); }
    };
    std::unique_ptr<void, Free> bytes;
    TTF_Font* font = nullptr;
    int size = 0;
};

namespace {

TTF_Font* sized(FontFile& file, int pixelSize) {
    if (file.size != pixelSize && TTF_SetFontSize(file.font, pixelSize) == 0) file.size = pixelSize;
    return file.font;
}

// The glyph's bitmap in the renderer's pixel format; nullptr for one without pixels.
SDL_Surface* renderGlyph(TTF_Font* font, char32_t cp) {
    SDL_Surface* bitmap = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
    SDL_Surface* argb = bitmap && bitmap->w > 0 && bitmap->h > 0
                            ? SDL_ConvertSurfaceFormat(bitmap, renderPixelFormat(), 0)
                            : nullptr;
    if (bitmap) SDL_FreeSurface(bitmap);
    return argb;
}

SDL_Surface* GlyphAtlas::remake(size_t index) const {
    const Texture2D* texture = pages[index].texture;
    SDL_Surface* page = blank(texture->getPixelsWide(), texture->getPixelsHigh());
    for (const Placed& g : pages[index].glyphs) {
        SDL_Surface* bitmap = page ? renderGlyph(sized(*g.file, g.pixelSize), g.cp) : nullptr;
        if (!bitmap) continue;
        SDL_Rect at{g.x, g.y, bitmap->w, bitmap->h};
        SDL_SetSurfaceBlendMode(bitmap, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(bitmap, nullptr, page, &at);
        SDL_FreeSurface(bitmap);
    }
    return page;
}

// Faces by (resolved path or name asked for, pixel size); a miss names the default face.
struct FaceCache {
    std::map<std::pair<std::string, int>, FontFace*> byKey;
    std::vector<std::unique_ptr<FontFace>> owned;
    std::map<std::string, FontFile> files;  // by resolved path
    GlyphAtlas atlas;
};
FaceCache& faces() {
    static auto* cache = new FaceCache();  // kept to the process's end
    return *cache;
}

}  // namespace

std::string FontFace::defaultFontPath() {
    std::string bundled = FileUtils::getInstance().fullPathForFilename("fonts/NotoSans-Regular.ttf");
    if (!bundled.empty()) return bundled;
    for (const char* system : {"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
                               "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
        if (fileExists(system)) return system;
    }
    return {};
}

FontFile* FontFace::openFile(const std::string& path, int pixelSize) {
    if (path.empty()) return nullptr;
    FaceCache& cache = faces();
    auto file = cache.files.find(path);
    if (file != cache.files.end()) return &file->second;
    size_t size = 0;
    std::unique_ptr<void, FontFile::Free> bytes(SDL_LoadFile(path.c_str(), &size));
    SDL_RWops* in = bytes && size > 0 ? SDL_RWFromConstMem(bytes.get(), static_cast<int>(size)) : nullptr;
    TTF_Font* font = in ? TTF_OpenFontRW(in, 1, pixelSize) : nullptr;
    if (!font) return nullptr;  // not remembered: a file that appears later still opens
    return &cache.files.emplace(path, FontFile{std::move(bytes), font, pixelSize}).first->second;
}

FontFace* FontFace::open(const std::string& path, int pixelSize) {
    FontFile* file = openFile(path, pixelSize);
    if (!file) return nullptr;
    std::unique_ptr<FontFace> face(new FontFace());
    face->file_ = file;
    face->pixelSize_ = pixelSize;
    TTF_Font* font = face->font();
    face->lineSkip_ = TTF_FontLineSkip(font);
    face->height_ = TTF_FontHeight(font);
    face->ascent_ = TTF_FontAscent(font);
    face->kerning_ = TTF_GetFontKerning(font) != 0;
    FaceCache& cache = faces();
    cache.owned.push_back(std::move(face));
    cache.byKey[{path, pixelSize}] = cache.owned.back().get();
    return cache.owned.back().get();
}

bool FontFace::preload(const std::string& fontFile) {
    constexpr int kAnySize = 16;  // each face sets its own size
    if (!ttfReady() || !openFile(resolve(fontFile), kAnySize)) return false;
    GlyphAtlas& atlas = faces().atlas;
    if (atlas.pages.empty()) atlas.addPage(0, 0);  // the first label's glyphs find a page ready
    return true;
}

FontFace* FontFace::get(const std::string& fontFile, int pixelSize) {
    if (!ttfReady()) return nullptr;
    pixelSize = std::max(1, std::min(pixelSize, 2048));
    const std::string path = resolve(fontFile);
    const std::string key = path.empty() ? fontFile : path;
    FaceCache& cache = faces();
    if (auto it = cache.byKey.find({key, pixelSize}); it != cache.byKey.end()) return it->second;
    FontFace* face = open(path, pixelSize);
    if (!face) {
        static std::set<std::string> warned;
        if (warned.insert(fontFile).second) {
            ENGINE_LOG_WARN("font: cannot open '%s'; using the default face", fontFile.c_str());
            AssetMisses::instance().record("font", fontFile);
        }
        const std::string fallback = defaultFontPath();
        auto it = cache.byKey.find({fallback, pixelSize});
        face = it != cache.byKey.end() ? it->second : open(fallback, pixelSize);
        if (!face) return nullptr;
    }
    cache.byKey[{key, pixelSize}] = face;
    return face;
}

TTF_Font* FontFace::font() const { return sized(*file_, pixelSize_); }

Texture2D* FontFace::page(int index) {
    const auto& pages = faces().atlas.pages;
    return index >= 0 && static_cast<size_t>(index) < pages.size() ? pages[static_cast<size_t>(index)].texture : nullptr;
}

const Glyph& FontFace::glyph(char32_t cp) {
    auto it = glyphs_.find(cp);
    if (it != glyphs_.end()) return it->second;
    Glyph g;
    TTF_Font* font = this->font();
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance) == 0)
        g.advance = advance;
    SDL_Surface* argb = maxx > minx ? renderGlyph(font, cp) : nullptr;
    GlyphAtlas& atlas = faces().atlas;
    int page = -1, x = 0, y = 0;
    if (argb && atlas.place(argb->w, argb->h, page, x, y)) {
        GlyphAtlas::Page& p = atlas.pages[static_cast<size_t>(page)];
        p.texture->writePart(argb, x, y);
        p.glyphs.push_back({file_, pixelSize_, cp, x, y});
        g.page = page;
        g.x = x;
        g.y = y;
        g.w = argb->w;
        g.h = argb->h;
        g.offsetX = std::min(0, minx);
    }
    if (argb) SDL_FreeSurface(argb);
    return glyphs_.emplace(cp, g).first->second;
}

int FontFace::kerning(char32_t left, char32_t right) const {
    if (!kerning_ || left == 0) return 0;
    return TTF_GetFontKerningSizeGlyphs32(font(), static_cast<Uint32>(left), static_cast<Uint32>(right));
}

}  // namespace engine
