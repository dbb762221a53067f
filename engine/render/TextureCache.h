#pragma once
// Textures by file, loaded once and shared.
//
// Keys are full paths through the file utilities' search paths, so "balls/a.png" and its full
// path name one texture. The cache holds one reference; sprites hold their own, so removing a key
// never frees a texture that is still shown. A missing or undecodable file gives a zero-size
// texture (logged once, recorded as an asset miss), never nullptr from addImage.
//
// Asynchronous loads decode on one loader thread and are handed over on the main thread, in the
// frame's main-thread queue. A synchronous request for a path that is still loading takes it from
// the loader's queue and decodes it at once, or waits for the loader's decode when it has begun:
// either way the picture is decoded once, and the pending load completes with that same texture.
//
// While a DecodeBatch is alive, addImage hands out each picture it has to decode (or one still on
// its way) with its size at once and decodes nothing; when the batch ends, the main thread, a few
// helper threads and the loader decode all of them side by side and hand them over before it
// returns. A screen built in one go inside a batch is whole when the batch ends, in about the time
// of its largest picture, not of all its pictures one after another. Nothing may draw or read the
// pixels of a batch's picture before the batch ends.
#include <condition_variable>
#include <deque>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/Texture2D.h"

namespace engine {

class TextureCache {
public:
    static TextureCache& getInstance();

    // Main thread; batches nest, the outermost one decodes.
    class DecodeBatch {
    public:
        DecodeBatch();
        ~DecodeBatch();
        DecodeBatch(const DecodeBatch&) = delete;
        DecodeBatch& operator=(const DecodeBatch&) = delete;
    };
    // The same on the loader thread: while one is alive addImage hands out each picture it has to
    // decode with its size at once, as a DecodeBatch does; when it ends they wait at the front of
    // the loader's queue in their order, followed by those asked for with addImageSoon meanwhile,
    // rather than being decoded here. For a screen built ahead
    // of its showing (while a finger is down on the button that opens it): a DecodeBatch around
    // its showing decodes what has not come by then, when it asks for those pictures again.
    class LoadBatch {
    public:
        LoadBatch();
        ~LoadBatch();
        LoadBatch(const LoadBatch&) = delete;
        LoadBatch& operator=(const LoadBatch&) = delete;
    };
    bool isBatching() const { return batchDepth_ > 0; }
    // Runs the task as the batch ends, before its pictures decode (at once when none is open):
    // for what picks its pictures once the screen is set up.
    void beforeBatchDecodes(std::function<void()> task);

    Texture2D* addImage(const std::string& path);
    // A texture at once, with its size, whose pixels decode on the loader thread and reach it in a
    // later frame (what shows it draws nothing until then): for the pictures a screen shows as it
    // opens, so that opening it decodes nothing. addImage hands out the same texture meanwhile. A
    // picture whose size cannot be read from its file without decoding it (not a PNG) is decoded
    // at once, as addImage does.
    Texture2D* addImageSoon(const std::string& path);
    // Main thread. The call-back (optional) runs on the main thread with the texture.
    void addImageAsync(const std::string& path, std::function<void(Texture2D*)> callback = {});
    // The same ahead of every load waiting (one already waiting moves to the front): for a
    // picture about to be shown. It is handed to the renderer as it arrives, so that the frame
    // that first shows it does not copy it (a million pixels take about a millisecond).
    void addImageAsyncFirst(const std::string& path);
    // A large picture never drawn wider than that many pixels on this screen is decoded at that
    // width, its height in proportion, keeping its content size (Texture2D::setDecodedSmaller):
    // it holds a share of its file's pixels, shrunk with an area filter on whichever thread
    // decodes it. Applies to the loads that follow; a PNG file only, and only when it is wider.
    void decodeAtDrawnWidth(const std::string& path, int pixelsWide);
    // Adds a texture made elsewhere under a key (retained by the cache).
    void addTexture(Texture2D* texture, const std::string& key);

    // nullptr when the key is not cached.
    Texture2D* getTextureForKey(const std::string& path) const;
    void removeTextureForKey(const std::string& path);
    void removeTexture(Texture2D* texture);
    // Loads a picture on the loader thread, as addImageAsync does, and keeps it through
    // removeUnusedTextures: a picture the game wants ready before anything shows it. Counted:
    // it is kept until as many letGoOfPreload calls as preloads.
    void preload(const std::string& path, std::function<void(Texture2D*)> callback = {});
    // The same with the texture at once, as addImageSoon gives it: for the pictures of a screen that
    // opens now, some of which it shows only later (a tab, a state of a button).
    Texture2D* preloadSoon(const std::string& path);
    // A picture let go of while still on its way is dropped as it arrives, unless it was asked for
    // again meanwhile or something else holds it.
    void letGoOfPreload(const std::string& path);
    // A picture asked for (decoded or on its way) is handed to the renderer now or as it arrives, as
    // one asked for first is: for a screen that opens without a tap to start it, whose first frame
    // would otherwise copy it. Nothing for a picture not asked for.
    void uploadAhead(const std::string& path);
    // Drops every texture that nothing but the cache holds, but the preloaded ones; one still on its
    // way goes as it arrives, unless it was asked for again meanwhile.
    void removeUnusedTextures();
    // The same from early in the frame after next, once the nodes of a screen closed now (and the
    // frame's autoreleased objects) are gone, a few megabytes a frame: handing a closed screen's
    // pictures back to the system at once took 10 ms of one frame at 1080 x 1920. A picture asked
    // for after this call (a finger down readying the next popup) is not one of them and stays.
    void removeUnusedTexturesSoon();
    static constexpr int64_t kBytesFreedPerFrame = 6 << 20;
    void removeAllTextures();
    size_t getTextureCount() const { return textures_.size(); }

    // Hands over finished asynchronous loads now (the frame does this by itself).
    void processCompletedLoads();
    // Decodes here (main thread) a picture still waiting in the loader's queue, not yet begun, of
    // at most `maxPixels` by its header, and hands it over at once with its call-backs, as the
    // loader's would be. False, and nothing done, for a picture waiting for nothing (loaded, never
    // asked for, being decoded) or a larger one: the loader keeps it.
    bool loadWaitingHere(const std::string& path, long maxPixels);
    // Blocks until the loader thread has nothing left to decode (never while it is held).
    void waitForLoader();
    // Holds the loader thread before its next picture, or lets it go on: for tests of what the
    // main thread (and a batch) does on its own.
    void holdLoader(bool held);
    // Stops the loader thread (pending loads are dropped); call before the process ends.
    void shutdown();
    bool isLoading(const std::string& path) const;
    // The keys of the pictures waiting for the loader thread, in the order it takes them.
    std::vector<std::string> waitingLoads() const;

private:
    TextureCache() = default;
    struct Job {
        std::string key, fullPath;
        int wide = 0, high = 0;  // the size to decode at; 0: the file's
    };
    // A picture decoded smaller than its file: the file's size and the one it is decoded at (all
    // 0 for a picture decoded at its file's size).
    struct Shrink {
        int fileWide = 0, fileHigh = 0, wide = 0, high = 0;
    };
    Shrink shrinkFor(const std::string& key) const;
    // A new texture for the key (the creator's reference), told when it is decoded smaller.
    static Texture2D* newTexture(const std::string& key, const Shrink& shrink);
    SDL_Surface* decode(const std::string& key, const std::string& fullPath) const;
    struct Done {
        std::string key;
        SDL_Surface* surface;  // nullptr: undecodable
    };
    std::string keyFor(const std::string& path, std::string* fullPath) const;
    Texture2D* insertLoaded(const std::string& key, SDL_Surface* surface, const std::string& requested);
    static void fill(Texture2D* texture, SDL_Surface* surface, const std::string& requested);
    // `first`: ahead of the loads already waiting.
    void queueLoad(const std::string& key, const std::string& fullPath, std::function<void(Texture2D*)> callback,
                   bool first = false);
    // A texture of the picture's size at once, its pixels from a load queued for it (nullptr, and
    // nothing done, when its size cannot be read from its file).
    Texture2D* addArriving(const std::string& key, const std::string& fullPath, bool first);
    // Decodes here a picture waiting in the loader's queue, not yet begun; false when it is not there.
    bool decodeWaitingHere(const std::string& key);
    // Hands over a pending load now: decoded here, or the loader's decode waited for. False when the
    // picture still is not in the cache.
    bool finishLoadHere(const std::string& key);
    void loaderLoop();
    // Drops unused textures of at most kBytesFreedPerFrame together in a frame (one at least), and
    // goes on in the next frame while any is left: those last asked for by request `upTo` at the
    // latest (or by a later removal's).
    void removeSomeUnusedTextures(uint64_t upTo);
    // A request for a picture: one let go of on its way is wanted again, and removals asked for
    // before it spare it.
    void askedFor(const std::string& key);
    // Lets an unused texture go (one still on its way goes as it arrives); the entry after it.
    std::map<std::string, Texture2D*>::iterator dropUnused(std::map<std::string, Texture2D*>::iterator it);
    uint64_t removalFrame_ = 0;      // the queue's drain of the last removal step, main thread
    int64_t freedInFrame_ = 0;       // bytes freed in that drain
    uint64_t removalPostedFor_ = 0;  // the drain a next step was posted for
    uint64_t requests_ = 0;          // requests for pictures so far, main thread
    uint64_t removalUpTo_ = 0;       // removal steps drop what was last asked for by this request
    std::map<std::string, uint64_t> askedAt_;  // the request that last asked for each key
    // Decodes the batch's pictures here, on helper threads and on the loader, and hands them over.
    void decodeBatch();
    // Ends the outermost batch: its tasks run, then its pictures are decoded now or left, first,
    // to the loader.
    void endBatch(bool decode);
    // Copies a picture asked for first into the renderer's texture as it is handed over, at most
    // about a millisecond's worth a frame (one picture at least).
    void uploadOnArrival(Texture2D* texture);
    static constexpr int64_t kUploadedPixelsPerFrame = 1'500'000;
    uint64_t uploadFrame_ = 0;     // the queue's drain of the last upload on arrival, main thread
    int64_t uploadedInFrame_ = 0;  // pixels uploaded on arrival in that drain

    std::map<std::string, Texture2D*> textures_;  // retained
    std::map<std::string, int> preloaded_;          // keys kept through removeUnusedTextures
    std::map<std::string, int> drawnWidths_;        // keys decoded at most that wide
    std::set<std::string> letGoOnArrival_;           // loads let go of before they arrived
    std::set<std::string> uploadOnArrival_;          // loads asked for first, main thread
    std::map<std::string, std::vector<std::function<void(Texture2D*)>>> pending_;  // main thread
    int batchDepth_ = 0;                             // main thread
    int loadBatchDepth_ = 0;                         // of them load batches, main thread
    std::vector<std::string> batch_;                 // keys of the open batch, main thread
    std::vector<std::string> soonInBatch_;           // asked for soon in an open load batch
    std::vector<std::function<void()>> batchTasks_;  // main thread

    mutable std::mutex mutex_;  // guards jobs_, done_, busy_, decoding_, held_, quit_
    std::condition_variable wake_, idle_;  // idle_: a decode ended
    std::deque<Job> jobs_;
    std::vector<Done> done_;
    bool busy_ = false;
    std::string decoding_;  // while busy_: the key the loader is decoding
    bool held_ = false;
    bool quit_ = false;
    std::thread loader_;
};

}  // namespace engine
