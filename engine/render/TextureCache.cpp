/*
 * Keeps one shared texture for each key and fills it at once on the calling thread or through a
 * queue that a loader thread decodes. A queued load goes from jobs_ to done_ under mutex_;
 * processCompletedLoads then puts its surface into the texture and runs the call-backs waiting in
 * pending_. The texture map and its bookkeeping are used without the lock and belong to the main
 * thread, while jobs_, done_, busy_ and decoding_ are shared and need it. Batches gather requests
 * to be decoded or queued together, and textures nothing else holds can be released over several
 * frames.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include "engine/core/AssetMisses.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/render/Image.h"
#include "engine/render/SDLRenderer.h"
#include "engine/services/FileUtils.h"

namespace engine {

namespace {
// The threads that decode a batch side by side, this one included: enough for a screen's
// pictures, each holding one picture as it decodes.
constexpr size_t kBatchThreads = 4;
}  // namespace

TextureCache& TextureCache::getInstance() {
    static auto* cache = new TextureCache();  // lives to the process's end, like the nodes using it
    return *cache;
}

void TextureCache::shutdown() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    // Joined without the lock: the loader needs it to hand over the decode it is in before it sees
    // quit_.
    if (loader_.joinable()) loader_.join();
    std::lock_guard<std::mutex> lock(mutex_);
    // These surfaces have no texture yet to own them.
    for (Done& d : done_)
        if (d.surface) SDL_FreeSurface(d.surface);
    done_.clear();
    // Call-backs still waiting are dropped without being called.
    pending_.clear();
    uploadOnArrival_.clear();
    quit_ = false;  // a later asynchronous load starts a new loader
}

// Two spellings of one file share its full path as their key. A file that is not found keeps the
// path as asked, so its empty texture is cached under that.
std::string TextureCache::keyFor(const std::string& path, std::string* fullPath) const {
    std::string full = path.empty() ? std::string() : FileUtils::getInstance().fullPathForFilename(path);
    if (fullPath) *fullPath = full;
    return full.empty() ? path : full;
}

namespace {
// The size of a PNG picture from its header; false for anything else.
bool readPictureSize(const std::string& fullPath, int* width, int* height) {
    if (fullPath.empty()) return false;
    std::ifstream in(fullPath, std::ios::binary);
    // Up to the end of the height: 8 bytes of signature, 4 of chunk length, 4 of chunk name, then
    // width and height of 4 bytes each.
    unsigned char head[24];
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(head, kSignature, sizeof kSignature) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
    // Most significant byte first: 0, 0, 1, 44 is 256 + 44 = 300.
    const auto big = [&](int at) {
        return (uint32_t{head[at]} << 24) | (uint32_t{head[at + 1]} << 16) | (uint32_t{head[at + 2]} << 8) | head[at + 3];
    };
    const uint32_t w = big(16), h = big(20);
    // A size out of this range counts as unreadable: the picture is then neither shrunk nor given
    // a size before its pixels come.
    if (w == 0 || h == 0 || w > 16384 || h > 16384) return false;
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    return true;
}
}  // namespace

// The texture takes the surface over. A failed load leaves it empty but still cached, so the next
// request gets the empty one without another try.
void TextureCache::fill(Texture2D* texture, SDL_Surface* surface, const std::string& requested) {
    if (texture->initWithSurface(surface)) return;
    ENGINE_LOG_WARN("texture: cannot load '%s'", requested.c_str());
    AssetMisses::instance().record("texture", requested);
}

void TextureCache::decodeAtDrawnWidth(const std::string& path, int pixelsWide) {
    // Read when a load is queued or decoded here, so a texture already loaded keeps its size. A
    // width of zero or less changes nothing.
    if (pixelsWide > 0) drawnWidths_[keyFor(path, nullptr)] = pixelsWide;
}

TextureCache::Shrink TextureCache::shrinkFor(const std::string& key) const {
    auto it = drawnWidths_.find(key);
    Shrink shrink;
    // Pictures are only made smaller, never larger. A file of 1000 by 500 drawn 300 wide gives 300
    // by 150, and one of 1000 by 1 keeps a height of 1 where rounding gives 0.
    if (it == drawnWidths_.end() || !readPictureSize(key, &shrink.fileWide, &shrink.fileHigh) ||
        shrink.fileWide <= it->second)
        return {};
    shrink.wide = it->second;
    shrink.high = static_cast<int>(std::max(1L, std::lround(static_cast<double>(shrink.fileHigh) * it->second / shrink.fileWide)));
    return shrink;
}

Texture2D* TextureCache::newTexture(const std::string& key, const Shrink& shrink) {
    // Not autoreleased: this first reference becomes the cache's once the texture is in textures_.
    auto* tex = new Texture2D();
    tex->setPath(key);
    // Set before any pixels come, so that the content size is the file's from the first
    // setPixelSize on.
    if (shrink.wide > 0) tex->setDecodedSmaller(shrink.fileWide, shrink.fileHigh);
    return tex;
}

SDL_Surface* TextureCache::decode(const std::string& key, const std::string& fullPath) const {
    const Shrink shrink = shrinkFor(key);
    return decodeFileToSurface(fullPath, shrink.wide, shrink.high);
}

Texture2D* TextureCache::insertLoaded(const std::string& key, SDL_Surface* surface, const std::string& requested) {
    // The key must not be in textures_ yet: an older texture would be overwritten below without
    // its release.
    Texture2D* tex = newTexture(key, shrinkFor(key));
    fill(tex, surface, requested);
    textures_[key] = tex;  // the creator's reference is the cache's
    return tex;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    std::string full;
    const std::string key = keyFor(path, &full);
    // Before the completed loads are taken in: it clears a mark that would have this very picture
    // removed as it arrives.
    askedFor(key);
    processCompletedLoads();
    auto it = textures_.find(key);
    if (it != textures_.end()) {
        // One on its way shows when it comes, or as the batch ends.
        if (batchDepth_ > 0 && it->second->isArriving()) batch_.push_back(key);
        return it->second;
    }
    if (batchDepth_ > 0) {
        // In a batch the caller gets a texture with its size and no pixels yet. When the header
        // gives no size, the picture is decoded here as outside a batch.
        if (Texture2D* tex = addArriving(key, full, true)) {
            batch_.push_back(key);
            return tex;
        }
    }
    // An asynchronous load has no texture until it is handed over; finishing it here saves a
    // second decode and runs its call-backs.
    if (pending_.count(key) && finishLoadHere(key)) return textures_.at(key);
    return insertLoaded(key, decode(key, full), path);
}

Texture2D* TextureCache::addImageSoon(const std::string& path) {
    std::string full;
    const std::string key = keyFor(path, &full);
    askedFor(key);
    processCompletedLoads();
    auto it = textures_.find(key);
    Texture2D* tex = it != textures_.end() ? it->second : addArriving(key, full, false);
    // Without a size from the header there is nothing to lay out with, so this call waits for the
    // decode after all.
    if (!tex) return insertLoaded(key, decode(key, full), path);
    if (loadBatchDepth_ > 0 && tex->isArriving()) soonInBatch_.push_back(key);  // after the batch's own
    return tex;
}

Texture2D* TextureCache::addArriving(const std::string& key, const std::string& full, bool first) {
    int width = 0, height = 0;
    if (!readPictureSize(full, &width, &height)) return nullptr;
    const Shrink shrink = shrinkFor(key);
    Texture2D* tex = newTexture(key, shrink);
    if (shrink.wide > 0) tex->initArriving(shrink.wide, shrink.high);
    else tex->initArriving(width, height);
    // In the map before its load is queued, so that the hand-over finds it arriving and fills it
    // in place of making another.
    textures_[key] = tex;
    queueLoad(key, full, {}, first);  // a load already on its way fills it
    return tex;
}

TextureCache::DecodeBatch::DecodeBatch() { ++getInstance().batchDepth_; }

TextureCache::DecodeBatch::~DecodeBatch() { getInstance().endBatch(true); }

TextureCache::LoadBatch::LoadBatch() {
    ++getInstance().batchDepth_;
    ++getInstance().loadBatchDepth_;
}

TextureCache::LoadBatch::~LoadBatch() {
    // The load depth goes down after this: a task run as the batch ends may still call
    // addImageSoon and have its picture noted in soonInBatch_.
    getInstance().endBatch(false);
    --getInstance().loadBatchDepth_;
}

void TextureCache::endBatch(bool decode) {
    // Only the outermost batch does the work, and its kind decides whether the pictures are
    // decoded now or queued.
    if (batchDepth_ > 1) {
        --batchDepth_;
        return;
    }
    // What a task asks for joins the batch: it is still open while they run.
    while (!batchTasks_.empty()) {
        std::vector<std::function<void()>> tasks;
        // Swapped out because a running task may add others; the outer loop goes round until none
        // are left.
        tasks.swap(batchTasks_);
        for (auto& task : tasks) task();
    }
    // Closed before the pictures are handed over: a call-back that asks for a picture from here on
    // is served as outside a batch.
    batchDepth_ = 0;
    if (decode) {
        decodeBatch();
        return;
    }
    std::vector<std::string> keys;
    keys.swap(batch_);
    keys.insert(keys.end(), soonInBatch_.begin(), soonInBatch_.end());
    soonInBatch_.clear();
    // Each goes to the front: the last first, so that they are decoded in their order.
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) addImageAsyncFirst(*it);
}

void TextureCache::beforeBatchDecodes(std::function<void()> task) {
    if (batchDepth_ > 0) batchTasks_.push_back(std::move(task));
    else task();
}

void TextureCache::decodeBatch() {
    std::vector<std::string> keys;
    keys.swap(batch_);
    // A picture nothing shows any more (a sprite given another one since) is left to the loader
    // thread, behind the rest.
    std::vector<std::string> unseen;
    keys.erase(std::remove_if(keys.begin(), keys.end(),
                              [&](const std::string& key) {
                                  auto it = textures_.find(key);
                                  // The cache holds one reference itself, so a second one means
                                  // something else uses the texture.
                                  const bool seen = it != textures_.end() && it->second->getReferenceCount() > 1;
                                  if (!seen) unseen.push_back(key);
                                  return !seen;
                              }),
               keys.end());
    const auto inBatch = [&keys](const std::string& key) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    };
    // This thread and a few helpers take the batch's pictures off the loader's queue (the loader
    // may take some too): each is decoded once.
    const auto takeAll = [this, &inBatch] {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            // Searched from the front each time, as the queue may have changed while the lock was
            // off during the decode.
            auto job = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return inBatch(j.key); });
            if (job == jobs_.end()) return;
            // Taken out under the lock, so no other thread can decode the same picture.
            Job mine = std::move(*job);
            jobs_.erase(job);
            lock.unlock();
            SDL_Surface* surface = decodeFileToSurface(mine.fullPath, mine.wide, mine.high);
            lock.lock();
            done_.push_back({mine.key, surface});
        }
    };
    size_t waiting = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const std::string& key : unseen) {
            auto job = std::find_if(jobs_.begin(), jobs_.end(), [&key](const Job& j) { return j.key == key; });
            // Already being decoded or done: there is nothing left to put back.
            if (job == jobs_.end()) continue;
            Job later = std::move(*job);
            jobs_.erase(job);
            jobs_.push_back(std::move(later));
        }
        waiting = static_cast<size_t>(
            std::count_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return inBatch(j.key); }));
    }
    std::vector<std::thread> helpers;
    // This thread counts as one: 3 pictures waiting start 2 helpers, 10 start 3, and 1 or none
    // start no helper.
    for (size_t i = 1; i < std::min(waiting, kBatchThreads); ++i) helpers.emplace_back(takeAll);
    takeAll();
    for (std::thread& helper : helpers) helper.join();
    {
        // The rest is on the loader thread.
        std::unique_lock<std::mutex> lock(mutex_);
        // The queue holds no picture of the batch by now and the helpers' results are in done_, so
        // at most the one the loader is decoding is left. A decode from outside the batch is not
        // waited for.
        idle_.wait(lock, [&] { return !busy_ || !inBatch(decoding_); });
    }
    processCompletedLoads();
}

void TextureCache::addImageAsync(const std::string& path, std::function<void(Texture2D*)> callback) {
    std::string full;
    const std::string key = keyFor(path, &full);
    askedFor(key);
    processCompletedLoads();
    auto it = textures_.find(key);
    // A loaded picture calls back before this returns; callers must be ready for that. One on its
    // way joins those waiting below.
    if (it != textures_.end() && !it->second->isArriving()) {
        if (callback) callback(it->second);
        return;
    }
    queueLoad(key, full, std::move(callback));
}

void TextureCache::addImageAsyncFirst(const std::string& path) {
    std::string full;
    const std::string key = keyFor(path, &full);
    askedFor(key);
    processCompletedLoads();
    auto it = textures_.find(key);
    if (it != textures_.end() && !it->second->isArriving()) return;
    // Marked even when its decode has already begun, so the upload follows in that case too.
    uploadOnArrival_.insert(key);
    if (!pending_.count(key)) {
        queueLoad(key, full, {}, true);
        return;
    }
    // Queued before: only its place changes, and the call-backs waiting for it stay.
    std::lock_guard<std::mutex> lock(mutex_);
    auto job = std::find_if(jobs_.begin(), jobs_.end(), [&key](const Job& j) { return j.key == key; });
    if (job == jobs_.end()) return;  // being decoded (or in a batch's hands)
    Job moved = std::move(*job);
    jobs_.erase(job);
    jobs_.push_front(std::move(moved));
}

void TextureCache::queueLoad(const std::string& key, const std::string& full,
                             std::function<void(Texture2D*)> callback, bool first) {
    auto& waiting = pending_[key];
    // A key's list tells whether its load is under way, so it must never be left empty: a request
    // without a call-back puts in one that does nothing.
    const bool queued = !waiting.empty();
    waiting.push_back(callback ? std::move(callback) : [](Texture2D*) {});
    // One decode serves all who wait. The job keeps its place and its decode size, even when this
    // request asked to be first.
    if (queued) return;
    // Worked out here and carried in the job, so the loader thread never reads drawnWidths_, and
    // the file is read without the lock held.
    const Shrink shrink = shrinkFor(key);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (first) jobs_.push_front({key, full, shrink.wide, shrink.high});
        else jobs_.push_back({key, full, shrink.wide, shrink.high});
        // Started by the first load, and again by the first one after shutdown has joined it.
        if (!loader_.joinable()) loader_ = std::thread([this] { loaderLoop(); });
    }
    wake_.notify_one();
}

void TextureCache::loaderLoop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        // A held loader finishes the decode it is in but takes no new one; quitting ends it even
        // while held.
        wake_.wait(lock, [this] { return quit_ || (!held_ && !jobs_.empty()); });
        if (quit_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Set before the lock is let go: whoever looks for a key finds it in jobs_, in decoding_
        // or in done_, with no gap between.
        busy_ = true;
        decoding_ = job.key;
        lock.unlock();
        SDL_Surface* surface = decodeFileToSurface(job.fullPath, job.wide, job.high);
        lock.lock();
        // A failed decode is handed over too, as nullptr, so those waiting still get their call.
        done_.push_back({job.key, surface});
        // The hand-over is on the frame's queue before the loader says it is idle: the frame after
        // waitForLoader has every picture decoded by then.
        MainThreadQueue::instance().post([] { TextureCache::getInstance().processCompletedLoads(); });
        busy_ = false;
        idle_.notify_all();
    }
}

void TextureCache::processCompletedLoads() {
    std::vector<Done> done;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Taken out at once, since the call-backs below may enter the cache again and lock mutex_,
        // which cannot be locked twice by one thread.
        done.swap(done_);
    }
    for (Done& d : done) {
        Texture2D* tex = nullptr;
        auto it = textures_.find(d.key);
        if (it != textures_.end() && it->second->isArriving()) {
            tex = it->second;
            fill(tex, d.surface, d.key);
        } else if (it != textures_.end()) {
            tex = it->second;  // loaded synchronously meanwhile
            if (d.surface) SDL_FreeSurface(d.surface);
        } else {
            tex = insertLoaded(d.key, d.surface, d.key);
        }
        auto p = pending_.find(d.key);
        if (p == pending_.end()) continue;
        // Off the map before any call: a call-back may ask for the same key, which must then count
        // as a new load.
        auto callbacks = std::move(p->second);
        pending_.erase(p);
        tex->retain();  // a call-back may remove the key
        for (auto& cb : callbacks) cb(tex);
        tex->release();
        const bool upload = uploadOnArrival_.erase(d.key) > 0;
        // Let go of while on its way, and taken by nothing since: it goes as it arrives.
        if (letGoOnArrival_.erase(d.key) && tex->getReferenceCount() == 1) removeTextureForKey(d.key);
        else if (upload) uploadOnArrival(tex);
    }
}

void TextureCache::uploadOnArrival(Texture2D* texture) {
    SDLRenderer* renderer = SDLRenderer::from(Director::getInstance().getRenderer());
    if (!renderer || !texture->hasPixels()) return;
    const MainThreadQueue& queue = MainThreadQueue::instance();
    // The queue's count of drains stands for the frame; a new one starts with nothing uploaded.
    if (queue.drains() != uploadFrame_) {
        uploadFrame_ = queue.drains();
        uploadedInFrame_ = 0;
    }
    // Several arriving in one frame: past a few milliseconds of copying the frame that first shows
    // one copies it, as ever.
    const int64_t pixels = int64_t{texture->getPixelsWide()} * texture->getPixelsHigh();
    // The first picture of a frame goes whatever its size. With a limit of 100, one of 150 is
    // uploaded and one of 10 after it is left.
    if (uploadedInFrame_ > 0 && uploadedInFrame_ + pixels > kUploadedPixelsPerFrame) return;
    uploadedInFrame_ += pixels;
    texture->textureFor(renderer->getSDLRenderer());
}

bool TextureCache::loadWaitingHere(const std::string& path, long maxPixels) {
    std::string full;
    const std::string key = keyFor(path, &full);
    if (pending_.count(key) == 0) return false;
    int width = 0, height = 0;
    // The limit is held against the file's own size, even when the job decodes it smaller.
    if (!readPictureSize(full, &width, &height) || static_cast<long>(width) * height > maxPixels) return false;
    if (!decodeWaitingHere(key)) return false;  // begun, or decoded and not yet handed over
    processCompletedLoads();
    return true;
}

// Takes the job from the loader and leaves its result in done_; the caller must run
// processCompletedLoads for the texture to get it. False when the key is not in the queue.
bool TextureCache::decodeWaitingHere(const std::string& key) {
    Job job;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = std::find_if(jobs_.begin(), jobs_.end(), [&key](const Job& j) { return j.key == key; });
        if (it == jobs_.end()) return false;
        job = std::move(*it);
        jobs_.erase(it);
    }
    SDL_Surface* surface = decodeFileToSurface(job.fullPath, job.wide, job.high);
    std::lock_guard<std::mutex> lock(mutex_);
    done_.push_back({job.key, surface});
    // Taking the job may have emptied the queue, which waitForLoader waits for.
    idle_.notify_all();
    return true;
}

bool TextureCache::finishLoadHere(const std::string& key) {
    if (!decodeWaitingHere(key)) {
        // Begun on the loader: its decode is the one the picture gets.
        std::unique_lock<std::mutex> lock(mutex_);
        // The loader puts its result in done_ before it stops being busy, so the call below finds
        // it.
        idle_.wait(lock, [&] { return !busy_ || decoding_ != key; });
    }
    processCompletedLoads();
    // Looked up again, as a call-back may have removed the key.
    return textures_.count(key) > 0;
}

void TextureCache::holdLoader(bool held) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        held_ = held;
    }
    // Needed when the hold ends: jobs queued meanwhile do not wake the loader again by themselves.
    wake_.notify_one();
}

void TextureCache::waitForLoader() {
    std::unique_lock<std::mutex> lock(mutex_);
    // A held loader keeps this waiting while jobs are queued. On return the surfaces may still be
    // in done_, not yet in their textures.
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

// True from the request until the hand-over, so longer than the key is among waitingLoads, which
// leaves out a decode that has begun.
bool TextureCache::isLoading(const std::string& path) const { return pending_.count(keyFor(path, nullptr)) > 0; }

std::vector<std::string> TextureCache::waitingLoads() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> keys;
    for (const Job& job : jobs_) keys.push_back(job.key);
    return keys;
}

void TextureCache::addTexture(Texture2D* texture, const std::string& key) {
    if (!texture || key.empty()) return;
    askedFor(key);
    // Retained before the old one is released: the same texture added again under its key would
    // otherwise be destroyed in between.
    texture->retain();
    auto it = textures_.find(key);
    if (it != textures_.end()) it->second->release();
    textures_[key] = texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& path) const {
    // The key as given comes first, so textures added under names that are not files are found
    // without a search for one.
    auto it = textures_.find(path);
    if (it == textures_.end()) it = textures_.find(keyFor(path, nullptr));
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTextureForKey(const std::string& path) {
    auto it = textures_.find(path);
    if (it == textures_.end()) it = textures_.find(keyFor(path, nullptr));
    if (it == textures_.end()) return;
    // Before the entry goes, since it owns the key used here.
    askedAt_.erase(it->first);
    it->second->release();
    textures_.erase(it);
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second != texture) continue;
        askedAt_.erase(it->first);
        texture->release();
        textures_.erase(it);
        return;
    }
}

void TextureCache::preload(const std::string& path, std::function<void(Texture2D*)> callback) {
    // Counted: each preload needs its own letGoOfPreload, and until the last one the removals of
    // unused textures pass the picture by.
    ++preloaded_[keyFor(path, nullptr)];
    addImageAsync(path, std::move(callback));
}

Texture2D* TextureCache::preloadSoon(const std::string& path) {
    ++preloaded_[keyFor(path, nullptr)];
    return addImageSoon(path);
}

void TextureCache::letGoOfPreload(const std::string& path) {
    const std::string key = keyFor(path, nullptr);
    auto it = preloaded_.find(key);
    // After two preloads the first call leaves 1 and returns, and the second goes on. A key never
    // preloaded is left alone.
    if (it == preloaded_.end() || --it->second > 0) return;
    preloaded_.erase(it);
    // A picture already loaded stays cached and merely becomes open to removal; one on its way is
    // marked to go as it arrives, unless asked for again.
    if (pending_.count(key)) letGoOnArrival_.insert(key);
}

void TextureCache::askedFor(const std::string& key) {
    letGoOnArrival_.erase(key);
    // A running number, not a time: a removal spares what was asked for after the removal itself
    // was.
    askedAt_[key] = ++requests_;
}

void TextureCache::uploadAhead(const std::string& path) {
    const std::string key = keyFor(path, nullptr);
    auto it = textures_.find(key);
    // Loaded pictures are copied now, within the frame's limit; those on their way are marked, and
    // an unknown key does nothing.
    if (it != textures_.end() && !it->second->isArriving()) uploadOnArrival(it->second);
    else if (it != textures_.end() || pending_.count(key)) uploadOnArrival_.insert(key);
}

void TextureCache::removeUnusedTexturesSoon() {
    // A task posted while the queue drains runs in the next frame's drain: two hops put the
    // removal after this frame's autorelease pool, whenever in the frame the request came.
    const uint64_t upTo = requests_;
    MainThreadQueue::instance().post([upTo] {
        MainThreadQueue::instance().post([upTo] { TextureCache::getInstance().removeSomeUnusedTextures(upTo); });
    });
}

void TextureCache::removeSomeUnusedTextures(uint64_t upTo) {
    // The follow-up step passes 0 and so keeps the limit reached; of two requests the later one
    // counts.
    removalUpTo_ = std::max(removalUpTo_, upTo);
    MainThreadQueue& queue = MainThreadQueue::instance();
    if (queue.drains() != removalFrame_) {
        removalFrame_ = queue.drains();
        freedInFrame_ = 0;
    }
    bool more = false;
    for (auto it = textures_.begin(); it != textures_.end();) {
        Texture2D* texture = it->second;
        const auto asked = askedAt_.find(it->first);
        // Kept when something besides the cache holds it, when it is preloaded, or when it was
        // asked for after the removal was.
        if (texture->getReferenceCount() != 1 || preloaded_.count(it->first) != 0 ||
            (asked != askedAt_.end() && asked->second > removalUpTo_)) {
            ++it;
            continue;
        }
        const int64_t bytes = int64_t{4} * texture->getPixelsWide() * texture->getPixelsHigh();
        // The first texture of a frame goes whatever its size, so each new frame gets further. One
        // too large for the rest is passed over, and smaller ones behind it may still fit.
        if (freedInFrame_ > 0 && freedInFrame_ + bytes > kBytesFreedPerFrame) {
            more = true;
            ++it;
            continue;
        }
        freedInFrame_ += bytes;
        it = dropUnused(it);
    }
    // One step a frame goes on (a cleared queue drops it; the next request starts again).
    if (!more || removalPostedFor_ == removalFrame_ + 1) return;
    removalPostedFor_ = removalFrame_ + 1;
    queue.post([] { TextureCache::getInstance().removeSomeUnusedTextures(0); });
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // No limit for the frame and no look at when it was asked for: a texture just returned and
        // not yet retained goes too.
        if (it->second->getReferenceCount() == 1 && preloaded_.count(it->first) == 0) it = dropUnused(it);
        else ++it;
    }
}

std::map<std::string, Texture2D*>::iterator TextureCache::dropUnused(std::map<std::string, Texture2D*>::iterator it) {
    if (it->second->isArriving()) letGoOnArrival_.insert(it->first);  // its decode is let go too
    askedAt_.erase(it->first);
    it->second->release();
    return textures_.erase(it);
}

void TextureCache::removeAllTextures() {
    // Those held elsewhere live on outside the cache. Loads under way are not stopped, and each
    // puts a new texture under its key when it is handed over.
    for (auto& [key, tex] : textures_) tex->release();
    textures_.clear();
    preloaded_.clear();
    letGoOnArrival_.clear();
    askedAt_.clear();
}

}  // namespace engine
