#pragma once
// The game's one way to sound: a sound name ("ev_coin", "secret_balls/ev_hoop_ball_dog") becomes
// the asset "MP3/<name>.mp3", played through the engine's audio engine when sound effects are on.
// The effects and music switches are plain entries of the settings store; the volumes follow them.
// Effect id 0 means "nothing played". Main thread only.
#include <memory>
#include <string>

#include "engine/core/Ref.h"

// Fixed interface sounds.
enum gSound {
    gSound_none = -1,
    gSound_button_click = 0,
};

enum gSound_ball_hit_type {
    gSound_ball_hit_hoop = 0,
    gSound_ball_hit_border = 1,
};

class SoundDirector : public engine::Ref {
public:
    // Plain settings entries.
    static constexpr const char* kEffectsKey = "gamesoundEffects";
    static constexpr const char* kMusicKey = "gamemusic";
    static constexpr const char* kFirstLaunchKey = "sound_first_launch";
    static constexpr float kEffectsVolumeOn = 1.0f;
    static constexpr float kMusicVolumeOn = 0.5f;

    static std::shared_ptr<SoundDirector> getInstance();
    SoundDirector() = default;
    // Runs preload() on the singleton; once at launch.
    static void preload_sounds();

    static std::string fullSoundPath(const std::string& name);  // "MP3/" + name + ".mp3"
    // The folder of a theme's own sounds under "MP3/" ("theme_sounds/christmas/" ...); "" for none.
    static const char* themeSoundFolder(int theme);

    virtual bool getCollideSoundMute() const { return collideSoundMute_; }
    virtual void setCollideSoundMute(bool mute) { collideSoundMute_ = mute; }

    // Applies the first-launch defaults (both switches on) once per installation, then sets the
    // volumes from the switches.
    void preload();
    void preloadSoundByPath(const std::string& name);

    // The id of the effect that started, 0 when sound effects are off or nothing could play.
    unsigned playSound(const std::string& name, bool loop = false);
    unsigned playSound(gSound sound, bool loop = false);
    // The asset path of a fixed sound; "" for gSound_none.
    std::string getSoundPath(gSound sound) const;

    bool is_sound_effects_enabled() const;
    bool is_music_enabled() const;
    bool is_sound_enabled() const;
    void setSoundEffectsOn(bool on);
    void setBackgroundMusicOn(bool on);
    void setSound(bool on);
    void refresh_sound_effects();
    void refresh_music();

    // Music does not consult the switch: its volume already follows it.
    void playBgMusic(const std::string& name, bool loop);
    void playBgMusic(gSound sound, bool loop);
    void stopBgMusic();
    void stopSounds();
    bool is_music_playing() const;

    // The hit sound of a ball: a folder by id range, "ev_hoop_ball_" or "ev_border_ball_", and the
    // ball's word (a number for plain and challenge balls).
    static std::string get_ball_hit_sound(int ball, gSound_ball_hit_type type);

private:
    static std::string soundName(gSound sound);

    bool collideSoundMute_ = false;
};
