/*
 * Plays effects and music through SDL_mixer, opening the device on first use and falling back to
 * the dummy driver. An effect's name is resolved to a full path, then to a decoded chunk, then to
 * a mixer channel that carries the id handed to the caller. Preloads travel from jobs_ through the
 * loader thread to decoded_, and the main thread moves them into chunks_ in collectPreloads.
 * mutex_ covers just that exchange; the maps, channels and music belong to the main thread. The
 * loader must be joined before chunks are freed and the device closed.
 */
#include "engine/services/AudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/core/AssetMisses.h"
#include "engine/core/Log.h"
#include "engine/services/FileUtils.h"

namespace engine {

namespace {

// Upper bound for the doubling in freeChannel: 32, 64, 128, 256, after which a further sound is
// dropped.
constexpr int kMaxChannels = 256;

int mixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
    // Undoes the init above, so that the next attempt starts the subsystem afresh and picks up a
    // changed driver hint.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

AudioEngine& AudioEngine::getInstance() {
    static AudioEngine instance;
    return instance;
}

AudioEngine::~AudioEngine() { end(); }

// Calling it again while open changes nothing. After a failure ready() stops trying, but a direct
// call to init() makes a new attempt.
bool AudioEngine::init() {
    if (open_) return true;
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (!openDevice()) {
        ENGINE_LOG_WARN("no audio device (%s); using the silent driver", SDL_GetError());
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (!openDevice()) {
            ENGINE_LOG_ERROR("audio unavailable: %s", SDL_GetError());
            failed_ = true;
            return false;
        }
    }
    // The two vectors are indexed by channel number and must stay as long as the mixer's channel
    // count; freeChannel grows them together.
    int channels = Mix_AllocateChannels(kMinChannels);
    channelIds_.assign(static_cast<size_t>(channels), 0);
    channelGains_.assign(static_cast<size_t>(channels), 1.0f);
    Mix_VolumeMusic(mixVolume(musicVolume_));
    // SDL_mixer keeps a channel's pause time as its paused flag: a pause in the first
    // millisecond after SDL started (tick 0) would not pause anything.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    open_ = true;
    failed_ = false;
    return true;
}

bool AudioEngine::ready() { return open_ || (!failed_ && init()); }

void AudioEngine::end() {
    if (!open_) return;
    // The order matters: the loader may be inside Mix_LoadWAV, which needs the open device, and
    // channels must be silent before the chunks they play are freed.
    stopLoader();
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
    chunks_.clear();
    // Forgetting the failures lets a file that was missing or undecodable be tried again after the
    // device is reopened.
    missing_.clear();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    musicPath_.clear();
    channelIds_.clear();
    channelGains_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

std::string AudioEngine::resolve(const std::string& path, const char* kind) {
    std::string full = FileUtils::getInstance().fullPathForFilename(path);
    if (full.empty()) {
        // Every failed lookup that gets here is recorded, while the insert into missing_ limits
        // the log to one warning per path.
        AssetMisses::instance().record(kind, path);
        if (missing_.insert(path).second) ENGINE_LOG_WARN("%s file missing: %s", kind, path.c_str());
    }
    return full;
}

// Returns a chunk owned by chunks_, or nullptr for silence. missing_ is keyed by the name the
// caller gave and chunks_ by full path, so two names for one file share a chunk.
Mix_Chunk* AudioEngine::chunkFor(const std::string& path) {
    if (!ready() || missing_.count(path)) return nullptr;
    std::string full = resolve(path, "sound");
    if (full.empty()) return nullptr;
    if (decoding_.count(full)) waitForDecode(full);
    collectPreloads();
    // Checked a second time because the decode just collected may have failed for this very path;
    // without it the file would be decoded again in vain.
    if (missing_.count(path)) return nullptr;
    auto it = chunks_.find(full);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(full.c_str());
    if (!chunk) {
        missing_.insert(path);
        ENGINE_LOG_WARN("cannot decode sound %s: %s", path.c_str(), Mix_GetError());
        return nullptr;
    }
    chunks_.emplace(full, chunk);
    return chunk;
}

void AudioEngine::preloadEffect(const std::string& path) {
    if (!ready() || missing_.count(path)) return;
    std::string full = resolve(path, "sound");
    // The insert doubles as the duplicate test: a path stays in decoding_ from here until
    // collectPreloads takes its result, so it is queued once.
    if (full.empty() || chunks_.count(full) || !decoding_.insert(full).second) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back({full, path, nullptr, {}});
        // The thread starts with the first job. After stopLoader has joined it, it is no longer
        // joinable and a later preload starts a new one.
        if (!loader_.joinable()) loader_ = std::thread([this] { loaderLoop(); });
    }
    wake_.notify_one();
}

void AudioEngine::loaderLoop() {
    // SDL keeps its error text per thread; a thread it did not start must free that itself.
    struct ThreadStorage {
        ~ThreadStorage() { SDL_TLSCleanup(); }
    } storage;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quit_ || !jobs_.empty(); });
        // Tested before the queue, so a stop does not work through the remaining jobs.
        if (quit_) return;
        Decode job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        // The lock is released while decoding, so the main thread can queue and collect meanwhile;
        // busy_ stands for the job that is then in neither list.
        lock.unlock();
        job.chunk = Mix_LoadWAV(job.fullPath.c_str());  // loading chunks is safe off the main thread
        if (!job.chunk) job.error = Mix_GetError();
        lock.lock();
        decoded_.push_back(std::move(job));
        busy_ = false;
        progress_.notify_all();
    }
}

void AudioEngine::collectPreloads() {
    std::vector<Decode> decoded;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Taking the whole list in one swap keeps the lock short; the maps below need none, being
        // used on the main thread alone.
        decoded.swap(decoded_);
    }
    for (Decode& d : decoded) {
        decoding_.erase(d.fullPath);
        if (!d.chunk) {
            if (missing_.insert(d.path).second)
                ENGINE_LOG_WARN("cannot decode sound %s: %s", d.path.c_str(), d.error.c_str());
            continue;
        }
        // If the path already has a chunk, that one stays, since channels may be playing it, and
        // the new copy is freed.
        if (!chunks_.emplace(d.fullPath, d.chunk).second) Mix_FreeChunk(d.chunk);
    }
}

// The path must be in decoding_, which means its job is queued, in work or already in decoded_;
// otherwise the wait might never end. Jobs run first in, first out, so earlier ones are waited for
// too.
void AudioEngine::waitForDecode(const std::string& fullPath) {
    std::unique_lock<std::mutex> lock(mutex_);
    progress_.wait(lock, [&] {
        return std::any_of(decoded_.begin(), decoded_.end(), [&](const Decode& d) { return d.fullPath == fullPath; });
    });
}

void AudioEngine::waitForPreloads() {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        progress_.wait(lock, [this] { return jobs_.empty() && !busy_; });
    }
    collectPreloads();
}

void AudioEngine::stopLoader() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    if (loader_.joinable()) loader_.join();
    // The thread has been joined, so decoded_ can be read without the lock. It may hold a chunk
    // finished after quit_ was set.
    for (Decode& d : decoded_)
        if (d.chunk) Mix_FreeChunk(d.chunk);
    decoded_.clear();
    decoding_.clear();
    quit_ = false;
}

void AudioEngine::unloadEffect(const std::string& path) {
    std::string full = FileUtils::getInstance().fullPathForFilename(path);
    // A decode still under way is awaited and collected first, or its chunk would turn up in
    // chunks_ after the unload.
    if (decoding_.count(full)) waitForDecode(full);
    collectPreloads();
    auto it = chunks_.find(full);
    if (it == chunks_.end()) return;
    for (size_t ch = 0; ch < channelIds_.size(); ++ch)
        if (Mix_GetChunk(static_cast<int>(ch)) == it->second) Mix_HaltChannel(static_cast<int>(ch));
    Mix_FreeChunk(it->second);
    chunks_.erase(it);
}

// Returns an idle channel, or -1 when none can be had. A paused channel still counts as playing,
// so its sound is not overwritten.
int AudioEngine::freeChannel() {
    for (size_t ch = 0; ch < channelIds_.size(); ++ch)
        if (!Mix_Playing(static_cast<int>(ch))) return static_cast<int>(ch);
    // A burst filled every channel: make room for more.
    const int have = static_cast<int>(channelIds_.size());
    if (have >= kMaxChannels) return -1;
    const int now = Mix_AllocateChannels(std::min(have * 2, kMaxChannels));
    channelIds_.resize(static_cast<size_t>(now), 0);
    channelGains_.resize(static_cast<size_t>(now), 1.0f);
    // The first new index equals the old count: growing from 32 to 64 returns channel 32.
    return now > have ? have : -1;
}

unsigned AudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    Mix_Chunk* chunk = chunkFor(path);
    if (!chunk) return 0;
    int ch = freeChannel();
    if (ch < 0) return 0;
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
        ENGINE_LOG_WARN("cannot play %s: %s", path.c_str(), Mix_GetError());
        return 0;
    }
    const unsigned id = nextId_++;
    // When the unsigned counter wraps, 0 is skipped because it means "no sound".
    if (nextId_ == 0) nextId_ = 1;
    channelIds_[ch] = id;
    channelGains_[ch] = gain;
    // A channel keeps its last volume and is reused, so volume and panning are set on each play.
    applyVolume(ch);
    pan = std::clamp(pan, -1.0f, 1.0f);
    // Panning lowers the far side and leaves the near one full: pan 0.5 gives left 127 and right
    // 255, pan 0 gives 255 on both.
    const auto left = static_cast<Uint8>(255 * std::min(1.0f, 1.0f - pan));
    const auto right = static_cast<Uint8>(255 * std::min(1.0f, 1.0f + pan));
    Mix_SetPanning(ch, left, right);
    return id;
}

// An id stays on its channel after the sound ends, until that channel is reused or stopped, so a
// match alone does not mean it is audible; isEffectPlaying also asks the mixer.
int AudioEngine::channelOf(unsigned soundId) const {
    if (soundId == 0) return -1;
    auto it = std::find(channelIds_.begin(), channelIds_.end(), soundId);
    return it == channelIds_.end() ? -1 : static_cast<int>(it - channelIds_.begin());
}

void AudioEngine::applyVolume(int ch) { Mix_Volume(ch, mixVolume(channelGains_[ch] * effectsVolume_)); }

void AudioEngine::stopEffect(unsigned soundId) {
    int ch = channelOf(soundId);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    channelIds_[ch] = 0;
}

void AudioEngine::stopAllEffects() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    std::fill(channelIds_.begin(), channelIds_.end(), 0);
}

void AudioEngine::pauseAllEffects() {
    if (open_) Mix_Pause(-1);
}

void AudioEngine::resumeAllEffects() {
    if (open_) Mix_Resume(-1);
}

bool AudioEngine::isEffectPlaying(unsigned soundId) const {
    int ch = channelOf(soundId);
    return ch >= 0 && Mix_Playing(ch) != 0;
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    // Rescales sounds already playing by their own gain. Before the device is open there are no
    // channels, and the stored volume takes effect at the first play.
    for (size_t ch = 0; ch < channelIds_.size(); ++ch) applyVolume(static_cast<int>(ch));
}

void AudioEngine::preloadBackgroundMusic(const std::string& path) {
    if (!ready()) return;
    std::string full = resolve(path, "music");
    // A track already loaded is left alone, even while playing; a different one halts and replaces
    // it, as a single track is held.
    if (full.empty() || full == musicPath_) return;
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = Mix_LoadMUS(full.c_str());
    musicPath_ = music_ ? full : std::string();
    if (!music_) ENGINE_LOG_WARN("cannot decode music %s: %s", path.c_str(), Mix_GetError());
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    preloadBackgroundMusic(path);
    // The preload returns early for a missing file and leaves the former track loaded; comparing
    // paths keeps that one from being started instead.
    if (!music_ || musicPath_ != FileUtils::getInstance().fullPathForFilename(path)) return;
    // Music counts plays, so 1 means once, whereas playEffect passes 0 extra repeats for the same
    // thing.
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) ENGINE_LOG_WARN("cannot play music %s: %s", path.c_str(), Mix_GetError());
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    if (!open_) return;
    Mix_HaltMusic();
    if (releaseData && music_) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
        musicPath_.clear();
    }
}

void AudioEngine::pauseBackgroundMusic() {
    if (open_) Mix_PauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    if (open_) Mix_ResumeMusic();
}

// The mixer reports paused music as playing, hence the second test.
bool AudioEngine::isBackgroundMusicPlaying() const { return open_ && Mix_PlayingMusic() && !Mix_PausedMusic(); }

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (open_) Mix_VolumeMusic(mixVolume(musicVolume_));
}

}  // namespace engine
