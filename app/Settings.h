#pragma once
// The player's on/off switches. The sound switches belong to the sound director; vibration and
// night mode are enciphered entries "settings_<n>". Night mode changes the colours of every screen.
#include <string>
#include <vector>

enum settings_type : int {
    SETTINGS_SOUNDS = 1,
    SETTINGS_MUSIC = 2,
    SETTINGS_VIBRATION = 4,
    SETTINGS_NIGHT_MODE = 5,
};

class Settings {
public:
    Settings() = delete;

    // "SOUNDS", "MUSIC", "VIBRATION", "NIGHT MODE"; "" for any other value.
    static std::string getName(settings_type type);
    // Off for an unknown switch.
    static bool getStateOn(settings_type type);
    // Night mode plays its day or night sound once the tutorial is done. Unknown switches are ignored.
    static void setStateOn(settings_type type, bool on);
    // Once per installation ("settings_first_<n>"): switches `type` on. Later calls change nothing.
    static void set_first_state_as_enabled(settings_type type);
    // The switches the settings screen lists, in order.
    static std::vector<settings_type> getItems();
};
