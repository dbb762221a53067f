/*
 * Turns sound names and ball ids into asset paths and plays them through the audio engine. The
 * settings store is the only record of the two switches: setters write it, then a refresh reads it
 * back and sets the volume. Effects are refused while their switch is off, whereas music starts
 * regardless and is merely silent at volume 0. preload() belongs at launch, because both switches
 * read as off until the first-launch defaults are stored.
 */
#include "app/SoundDirector.h"

#include <algorithm>
#include <iterator>

#include "engine/services/AudioEngine.h"
#include "engine/services/UserDefault.h"

namespace {

// The sound words of the named balls, by id from the first of their range.
constexpr const char* kSecretWords[] = {
    "double_bounce", "bounce_streak", "dawn_dusk", "pinata", "back_and_forth", "flash", "big_spender",
    "chameleon", "pefrect_eagle", "efficient_earner", "epic_fail", "all_for_nothing", "puff", "thundercloud",
    "viking_axe", "christmas_bell", "clown", "super", "pencil", "dog", "gold",
};
// A word's position is its ball id minus 5000: 5000 is "cage" and 5011 is "smile". New words
// belong at the end, or the later balls change their sounds.
constexpr const char* kFortuneWords[] = {
    "cage", "can", "chips", "clock", "cola", "cower", "dice", "drum", "flatearth", "limb", "",
    "smile", "tesla", "vinyl", "wafell", "button", "valve", "charger", "ghost", "bubbleman", "timer",
};
constexpr const char* kVideoWords[] = {
    "apple", "knife", "log", "3d_glasses", "gamepad", "cold_drink", "old_tv", "popcorn", "video_c",
};

// A run of ball ids sharing a folder, from first up to but not including first + count. With 3000
// and 20 it covers 3000 to 3019.
struct BallFolder {
    int first;
    const char* folder;
    const char* const* words;  // null: the ball's word is its number
    int count;
};

// Takes the count from the array itself, so adding a word widens the id range without a second
// edit.
template <size_t N>
constexpr BallFolder named(int first, const char* folder, const char* const (&words)[N]) {
    return {first, folder, words, static_cast<int>(N)};
}

// The search takes the first range that holds the id, so ranges must not overlap. Challenge balls
// have no word list, which is why their count is written by hand.
constexpr BallFolder kFolders[] = {
    {3000, "challenge_balls/", nullptr, 20},
    named(4000, "secret_balls/", kSecretWords),
    named(5000, "fortune_balls/", kFortuneWords),
    named(6000, "video_balls/", kVideoWords),
};

engine::UserDefault& store() { return engine::UserDefault::getInstance(); }
engine::AudioEngine& audio() { return engine::AudioEngine::getInstance(); }

}  // namespace

std::shared_ptr<SoundDirector> SoundDirector::getInstance() {
    // The deleter gives up the reference with release() instead of delete, because a Ref is
    // reference counted.
    static const std::shared_ptr<SoundDirector> instance(new SoundDirector, [](SoundDirector* d) { d->release(); });
    return instance;
}

void SoundDirector::preload_sounds() { getInstance()->preload(); }

const char* SoundDirector::themeSoundFolder(int theme) {
    switch (theme) {
        case 7001: return "theme_sounds/christmas/";
        case 7002: return "theme_sounds/circus_theme/";
        case 7003: return "theme_sounds/neon_theme/";
        case 7004: return "theme_sounds/sky_theme/";
        case 7005: return "theme_sounds/viking_theme/";
        case 7006: return "theme_sounds/notebook_theme/";
        case 7007: return "theme_sounds/jungle_theme/";
        case 7008: return "theme_sounds/egypt_theme/";
        case 7009: return "theme_sounds/japan_theme/";
        case 7010: return "theme_sounds/lunch_theme/";
        default: return "";
    }
}

std::string SoundDirector::fullSoundPath(const std::string& name) { return "MP3/" + name + ".mp3"; }

void SoundDirector::preload() {
    setCollideSoundMute(false);
    // The marker is stored after the defaults, and from then on the player's own choice is left
    // alone.
    if (!store().getBoolForKey(kFirstLaunchKey, false)) {
        setBackgroundMusicOn(true);
        setSoundEffectsOn(true);
        store().setBoolForKey(kFirstLaunchKey, true);
    }
    // On later launches the block above is skipped, so these two calls are what bring the engine's
    // volumes in line with the stored switches.
    refresh_sound_effects();
    refresh_music();
}

void SoundDirector::preloadSoundByPath(const std::string& name) { audio().preloadEffect(fullSoundPath(name)); }

unsigned SoundDirector::playSound(const std::string& name, bool loop) {
    if (!is_sound_effects_enabled()) return 0;
    return audio().playEffect(fullSoundPath(name), loop, 1.0f, 0.0f, 1.0f);
}

// Sounds without a name stop here; otherwise the path would become "MP3/.mp3".
unsigned SoundDirector::playSound(gSound sound, bool loop) {
    const std::string name = soundName(sound);
    return name.empty() ? 0 : playSound(name, loop);
}

// The single place where a fixed sound gets its name. An empty result means "no sound" to the
// callers, so a new gSound value stays silent until it is named here.
std::string SoundDirector::soundName(gSound sound) { return sound == gSound_button_click ? "button_click" : ""; }

std::string SoundDirector::getSoundPath(gSound sound) const {
    const std::string name = soundName(sound);
    return name.empty() ? "" : fullSoundPath(name);
}

bool SoundDirector::is_sound_effects_enabled() const { return store().getBoolForKey(kEffectsKey, false); }
bool SoundDirector::is_music_enabled() const { return store().getBoolForKey(kMusicKey, false); }
bool SoundDirector::is_sound_enabled() const { return is_sound_effects_enabled() && is_music_enabled(); }

void SoundDirector::setSoundEffectsOn(bool on) {
    // Written before the refresh, which reads the switch back from the store.
    store().setBoolForKey(kEffectsKey, on);
    refresh_sound_effects();
}

void SoundDirector::setBackgroundMusicOn(bool on) {
    store().setBoolForKey(kMusicKey, on);
    refresh_music();
}

void SoundDirector::setSound(bool on) {
    setSoundEffectsOn(on);
    setBackgroundMusicOn(on);
}

void SoundDirector::refresh_sound_effects() {
    audio().setEffectsVolume(is_sound_effects_enabled() ? kEffectsVolumeOn : 0.0f);
}

void SoundDirector::refresh_music() { audio().setBackgroundMusicVolume(is_music_enabled() ? kMusicVolumeOn : 0.0f); }

void SoundDirector::playBgMusic(const std::string& name, bool loop) {
    audio().playBackgroundMusic(fullSoundPath(name), loop);
}

void SoundDirector::playBgMusic(gSound sound, bool loop) {
    const std::string name = soundName(sound);
    if (!name.empty()) playBgMusic(name, loop);
}

void SoundDirector::stopBgMusic() { audio().stopBackgroundMusic(false); }
void SoundDirector::stopSounds() { audio().stopAllEffects(); }
bool SoundDirector::is_music_playing() const { return audio().isBackgroundMusicPlaying(); }

// Joins folder, kind of hit and word. Ball 4019 hitting the border lies 19 into the secret range
// and gives "secret_balls/ev_border_ball_dog"; ball 3007 on the hoop has no word list and gives
// "challenge_balls/ev_hoop_ball_7". The result is a sound name for playSound, without "MP3/" or
// the extension.
std::string SoundDirector::get_ball_hit_sound(int ball, gSound_ball_hit_type type) {
    std::string name;
    std::string word;
    const auto range = std::find_if(std::begin(kFolders), std::end(kFolders), [ball](const BallFolder& f) {
        return ball >= f.first && ball < f.first + f.count;
    });
    if (range != std::end(kFolders)) {
        name = range->folder;
        word = range->words ? range->words[ball - range->first] : std::to_string(ball - range->first);
    } else {
        // Balls in no range count as plain and have no folder. 2000 to 2006 share the sound of
        // number 0, while 2007 gives "7" and 2012 gives "12".
        word = std::to_string(ball >= 2000 && ball <= 2006 ? 0 : ball - 2000);
    }
    name += type == gSound_ball_hit_border ? "ev_border_ball_" : "ev_hoop_ball_";
    return name + word;
}
