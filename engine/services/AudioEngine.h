#pragma once
// Sound effects and background music on SDL2_mixer (MP3, OGG and WAV).
//
// Paths resolve through FileUtils. Each playEffect answers a new id; 0 never names a sound, so
// stopEffect(0) does nothing. A file that is missing or cannot be decoded stays silent, with one
// warning. Without a sound device (headless, CI) the dummy audio driver is used.
// Main thread only; preloads decode on a loader thread of the engine's own.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class AudioEngine {
public:
    static AudioEngine& getInstance();
    static constexpr int kMinChannels = 32;

    // Opens the audio device; called by the first use when not called before. False when no
    // audio is available at all (every call then does nothing).
    bool init();
    void end();  // closes the device and frees every sound

    // Decodes the sound on the loader thread; a play of it before the decode is done waits for it.
    void preloadEffect(const std::string& path);
    // Blocks until the loader thread has nothing left to decode.
    void waitForPreloads();
    void unloadEffect(const std::string& path);
    // pitch is accepted for the call's shape; the mixer plays every sound at its own pitch.
    // pan from -1 (left) to 1 (right); gain from 0 to 1.
    unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    void stopEffect(unsigned soundId);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    bool isEffectPlaying(unsigned soundId) const;
    void setEffectsVolume(float volume);  // 0..1
    float getEffectsVolume() const { return effectsVolume_; }

    void preloadBackgroundMusic(const std::string& path);
    void playBackgroundMusic(const std::string& path, bool loop = true);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    void setBackgroundMusicVolume(float volume);  // 0..1
    float getBackgroundMusicVolume() const { return musicVolume_; }

    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

private:
    AudioEngine() = default;
    ~AudioEngine();
    bool ready();  // opens on first use
    std::string resolve(const std::string& path, const char* kind);
    Mix_Chunk* chunkFor(const std::string& path);
    // Main thread: files the sounds the loader thread has decoded.
    void collectPreloads();
    void waitForDecode(const std::string& fullPath);
    void loaderLoop();
    void stopLoader();
    int freeChannel();
    int channelOf(unsigned soundId) const;
    void applyVolume(int channel);

    bool open_ = false;
    bool failed_ = false;
    unsigned nextId_ = 1;
    float effectsVolume_ = 1.0f;
    float musicVolume_ = 1.0f;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // by full path
    std::unordered_set<std::string> missing_;              // warned once
    std::vector<unsigned> channelIds_;                     // the sound each channel last played
    std::vector<float> channelGains_;
    Mix_Music* music_ = nullptr;
    std::string musicPath_;

    struct Decode {
        std::string fullPath, path;
        Mix_Chunk* chunk = nullptr;  // nullptr: undecodable
        std::string error;
    };
    std::unordered_set<std::string> decoding_;  // full paths queued or on the loader (main thread)
    std::mutex mutex_;                          // guards jobs_, decoded_, busy_, quit_
    std::condition_variable wake_, progress_;
    std::deque<Decode> jobs_;
    std::vector<Decode> decoded_;
    bool busy_ = false;
    bool quit_ = false;
    std::thread loader_;
};

}  // namespace engine
