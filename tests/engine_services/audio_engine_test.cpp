#include "engine/services/AudioEngine.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/AssetMisses.h"
#include "engine_services/TestSupport.h"
#include "engine_services/ToneMp3.h"

using engine::AudioEngine;
using namespace testing_support;

namespace {

// A mono 16-bit WAV file of a 440 Hz tone.
std::string toneWav(double seconds) {
    const uint32_t rate = 22050;
    const uint32_t samples = static_cast<uint32_t>(rate * seconds);
    std::string out;
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out += static_cast<char>(v >> (8 * i)); };
    auto u16 = [&](uint16_t v) { out += static_cast<char>(v & 0xff); out += static_cast<char>(v >> 8); };
    out += "RIFF";
    u32(36 + samples * 2);
    out += "WAVEfmt ";
    u32(16);
    u16(1);         // PCM
    u16(1);         // mono
    u32(rate);
    u32(rate * 2);  // bytes per second
    u16(2);         // block align
    u16(16);        // bits per sample
    out += "data";
    u32(samples * 2);
    for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.1254))));
    return out;
}

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        writeFile(folders.resource("MP3/tone.wav"), toneWav(0.5));
        writeFile(folders.resource("MP3/tone.mp3"), std::string(reinterpret_cast<const char*>(kToneMp3), sizeof kToneMp3));
        writeFile(folders.resource("MP3/broken.mp3"), "this is not a sound");
        ASSERT_TRUE(audio.init());
    }
    void TearDown() override { audio.end(); }

    ServiceFolders folders;
    AudioEngine& audio = AudioEngine::getInstance();
};

TEST_F(AudioEngineTest, PlaysAndStopsEffectsById) {
    const unsigned wav = audio.playEffect("MP3/tone.wav", true);
    const unsigned mp3 = audio.playEffect("MP3/tone.mp3", true, 1.0f, -0.5f, 0.8f);
    ASSERT_NE(wav, 0u);
    ASSERT_NE(mp3, 0u);
    EXPECT_NE(wav, mp3);
    EXPECT_TRUE(audio.isEffectPlaying(wav));
    EXPECT_TRUE(audio.isEffectPlaying(mp3));
    EXPECT_FALSE(audio.isEffectPlaying(0));

    audio.stopEffect(0);
    EXPECT_TRUE(audio.isEffectPlaying(wav)) << "id 0 names no sound";
    EXPECT_TRUE(audio.isEffectPlaying(mp3));

    audio.stopEffect(wav);
    EXPECT_FALSE(audio.isEffectPlaying(wav));
    EXPECT_TRUE(audio.isEffectPlaying(mp3));

    // A stopped id stays stopped even when its channel plays something new.
    const unsigned next = audio.playEffect("MP3/tone.wav", true);
    audio.stopEffect(wav);
    EXPECT_TRUE(audio.isEffectPlaying(next));

    audio.stopAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(mp3));
    EXPECT_FALSE(audio.isEffectPlaying(next));
}

TEST_F(AudioEngineTest, BurstsGetAChannelEach) {
    std::set<unsigned> ids;
    for (int i = 0; i < 40; ++i) ids.insert(audio.playEffect("MP3/tone.wav", true));
    EXPECT_EQ(ids.size(), 40u);
    EXPECT_EQ(ids.count(0), 0u);
    for (unsigned id : ids) EXPECT_TRUE(audio.isEffectPlaying(id)) << id;
}

TEST_F(AudioEngineTest, MissingOrUndecodableFilesAreSilent) {
    engine::AssetMisses::instance().clear();
    EXPECT_EQ(audio.playEffect("MP3/absent.mp3"), 0u);
    EXPECT_EQ(audio.playEffect("MP3/absent.mp3"), 0u);
    EXPECT_EQ(audio.playEffect("MP3/broken.mp3"), 0u);
    audio.preloadEffect("MP3/absent.mp3");
    EXPECT_EQ(engine::AssetMisses::instance().snapshot().count("sound: MP3/absent.mp3"), 1u);

    audio.playBackgroundMusic("MP3/absent.mp3", true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

// Preloads decode on the loader thread; a play right after a preload gets the sound, and an
// undecodable preload stays silent.
TEST_F(AudioEngineTest, PreloadsDecodeOffTheMainThreadAndPlaysWaitForThem) {
    for (const char* path : {"MP3/tone.wav", "MP3/tone.mp3", "MP3/broken.mp3", "MP3/absent.mp3"})
        audio.preloadEffect(path);
    const unsigned mp3 = audio.playEffect("MP3/tone.mp3", true);
    EXPECT_NE(mp3, 0u) << "waits for its decode";
    EXPECT_EQ(audio.playEffect("MP3/broken.mp3"), 0u);
    audio.waitForPreloads();
    EXPECT_NE(audio.playEffect("MP3/tone.wav", true), 0u);
    audio.preloadEffect("MP3/tone.wav");  // loaded already: nothing to do
    audio.preloadEffect("MP3/tone.wav");
    audio.unloadEffect("MP3/tone.mp3");
    EXPECT_FALSE(audio.isEffectPlaying(mp3));
    audio.preloadEffect("MP3/tone.mp3");
    audio.end();  // with a decode possibly still running
    ASSERT_TRUE(audio.init());
    EXPECT_NE(audio.playEffect("MP3/tone.mp3"), 0u);
}

TEST_F(AudioEngineTest, BackgroundMusicAndVolumes) {
    audio.playBackgroundMusic("MP3/tone.mp3", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());

    audio.setBackgroundMusicVolume(0.5f);
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 0.5f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    audio.setEffectsVolume(3.0f);
    EXPECT_EQ(audio.getEffectsVolume(), 1.0f);
    audio.setEffectsVolume(0.0f);
    const unsigned id = audio.playEffect("MP3/tone.wav", true);
    EXPECT_TRUE(audio.isEffectPlaying(id)) << "a muted effect still plays, silently";
    audio.setEffectsVolume(1.0f);

    EXPECT_TRUE(Mix_HasChunkDecoder("OGG")) << "OGG files are playable too";
    EXPECT_TRUE(Mix_HasChunkDecoder("MP3"));
}

}  // namespace
