#pragma once
// A picture the renderer can draw: its pixels are uploaded to each renderer the first time that
// renderer draws it (and again after the pixels change).
//
// A picture from a file (one with a path) is held once: its decoded pixels go as soon as a
// renderer has its own copy, and are read from the file again when asked for (getSurface, toImage,
// a renderer that has no copy yet). So are those of a picture its maker can make again (setRemake).
// Other textures keep their pixels, which their makers write to.
//
// Content size in points = pixels ÷ the director's content scale factor at creation (of a picture
// decoded smaller than its file, the file's pixels). A texture without pixels (a missing or
// undecodable file) has size zero and draws nothing.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

class Image;

class Texture2D : public Ref {
public:
    struct TexParams {
        bool linearFilter = true;
        bool repeatX = false;  // repeat: a texture rect larger than the picture tiles it
        bool repeatY = false;
    };

    // Takes ownership of the surface (nullptr gives an empty texture). Autoreleased.
    static Texture2D* createWithSurface(SDL_Surface* surface);
    static Texture2D* createWithImage(const Image& image);
    Texture2D();
    ~Texture2D() override;
    bool init() { return true; }
    bool initWithSurface(SDL_Surface* surface);
    // A picture of that size whose pixels are on their way (initWithSurface brings them): it has
    // its size at once and draws nothing until they come.
    void initArriving(int pixelsWide, int pixelsHigh);
    // A picture made anew on the processor frame after frame: its pixels are written straight into
    // each renderer's copy (a streaming texture, transparent when made) and nowhere else.
    // Autoreleased.
    static Texture2D* createWrittenInPlace(int pixelsWide, int pixelsHigh);
    bool isWrittenInPlace() const { return inPlace_; }
    // Has `write` fill the rect (x, y, w, h) of the renderer's copy of a picture written in place,
    // given the rect's top-left pixel and the bytes from one row to the next; every pixel of the
    // rect must be written. False when the copy cannot be made or locked.
    bool writeInPlace(SDL_Renderer* renderer, int x, int y, int w, int h,
                      const std::function<void(uint8_t* pixels, int pitch)>& write);
    bool isArriving() const { return arriving_; }

    int getPixelsWide() const { return pixelsWide_; }
    int getPixelsHigh() const { return pixelsHigh_; }
    const Size& getContentSize() const { return contentSize_; }
    bool hasPixels() const { return pixelsWide_ > 0 && pixelsHigh_ > 0 && !arriving_; }
    // Whether the decoded pixels are in memory now (besides any renderer's copy).
    bool holdsDecodedPixels() const { return surface_ != nullptr; }

    void setTexParameters(const TexParams& params);
    const TexParams& getTexParameters() const { return params_; }
    void setAntiAliasTexParameters();  // linear filtering
    void setAliasTexParameters();      // nearest pixel

    // The cache key (full path) of a texture from a file; "" otherwise. A texture with a path reads
    // its pixels from that file again after letting them go.
    const std::string& getPath() const { return path_; }
    void setPath(std::string path) { path_ = std::move(path); }
    // Makes this a picture held once, as one from a file is: `remake` gives its pixels again (a new
    // surface of its size, or nullptr) whenever they are asked for after they went.
    void setRemake(std::function<SDL_Surface*()> remake) { remake_ = std::move(remake); }
    // Makes this a picture from a file of that size decoded smaller (as its pixels come): its
    // content size stays the file's while it has fewer pixels, and what shows it draws the same
    // box, since sprites map through normalised texture coordinates. Its pixels read again are
    // decoded at the size they had.
    void setDecodedSmaller(int fileWide, int fileHigh);
    bool isDecodedSmaller() const { return fileWide_ > 0; }
    // Copies `part` (renderer pixel format) into the picture with its top-left pixel at (x, y):
    // into the pixels while they are held, else straight into every renderer's copy.
    void writePart(SDL_Surface* part, int x, int y);

    // The pixels (renderer pixel format). After writing to them call markDirty(), or markDirty(rect)
    // when only that rectangle changed: the next upload then copies only the rectangles changed
    // since the renderer's copy was made.
    SDL_Surface* getSurface();
    void markDirty() {
        version_ = nextVersion();
        dirtySince_.reset();
    }
    void markDirty(int x, int y, int w, int h);
    Image toImage() const;

    // Names the pixels as they are now, uniquely among all textures of the process: it changes with
    // every markDirty, and no two textures ever share one (what a renderer made from these pixels
    // stays valid while the version holds).
    uint64_t getVersion() const { return version_; }
    // A fresh version, never given before: also names pixels a renderer makes of its own.
    static uint64_t nextVersion();

    // The renderer's copy of the pixels, uploaded on first use; nullptr without pixels.
    SDL_Texture* textureFor(SDL_Renderer* renderer);
    // Whether the renderer has its copy of the pixels as they are now (drawing copies nothing).
    bool isUploadedTo(SDL_Renderer* renderer) const;
    // Drops every upload made for a renderer that goes away.
    static void forgetRenderer(SDL_Renderer* renderer);

private:
    struct Upload {
        SDL_Renderer* renderer;
        SDL_Texture* texture;
        uint64_t version;
    };
    void setPixelSize(int pixelsWide, int pixelsHigh);
    void applyParams(SDL_Texture* texture) const;
    void dropUploads();
    SDL_Texture* inPlaceTextureFor(SDL_Renderer* renderer);
    // The renderer's own copy of the pixels held now.
    SDL_Texture* copyOfPixels(SDL_Renderer* renderer) const;
    Image inPlaceImage() const;
    void upload(Upload& u);
    // Reads the pixels of a picture from a file (or makes them) again; false when there are none
    // to be had.
    bool restorePixels();
    // Frees the pixels of a picture from a file (or made again) once every renderer's copy is current.
    void letPixelsGo();
    bool canRestorePixels() const { return !path_.empty() || remake_; }
    SDL_Surface* pixelsAgain() const;

    SDL_Surface* surface_ = nullptr;
    int pixelsWide_ = 0, pixelsHigh_ = 0;
    int fileWide_ = 0, fileHigh_ = 0;  // of a picture decoded smaller
    Size contentSize_;
    TexParams params_;
    std::string path_;
    std::function<SDL_Surface*()> remake_;
    uint64_t version_ = 0;
    bool arriving_ = false;
    bool inPlace_ = false;
    // Set while the pixels changed only inside the dirty box (pixels, ends excluded) since version
    // *dirtySince_.
    std::optional<uint64_t> dirtySince_;
    int dirtyX0_ = 0, dirtyY0_ = 0, dirtyX1_ = 0, dirtyY1_ = 0;
    std::vector<Upload> uploads_;
};

}  // namespace engine
