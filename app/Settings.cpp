/*
 * Routes each switch to its owner: sounds and music to the sound director, vibration and night
 * mode to the enciphered store. Reading and writing follow the same split, so a new stored switch
 * needs its case in getName and getStateOn and a place in isStoredSwitch.
 */
#include "app/Settings.h"

#include <string>

#include "app/Game.h"
#include "app/PlatformManager.h"
#include "app/SoundDirector.h"
#include "zq/ZQUserDefault.h"

namespace {

// The enum's number is part of the saved key, night mode being "settings_5", so renumbering the
// enum would lose players' choices.
std::string stateKey(settings_type type) { return "settings_" + std::to_string(static_cast<int>(type)); }
std::string firstKey(settings_type type) { return "settings_first_" + std::to_string(static_cast<int>(type)); }

// Guards the write in setStateOn, so that an unknown value such as 3 creates no entry.
bool isStoredSwitch(settings_type type) { return type == SETTINGS_VIBRATION || type == SETTINGS_NIGHT_MODE; }

ZQUserDefault& store() { return *ZQUserDefault::getInstance(); }

}  // namespace

std::string Settings::getName(settings_type type) {
    switch (type) {
        case SETTINGS_SOUNDS: return "SOUNDS";
        case SETTINGS_MUSIC: return "MUSIC";
        case SETTINGS_VIBRATION: return "VIBRATION";
        case SETTINGS_NIGHT_MODE: return "NIGHT MODE";
    }
    return "";
}

bool Settings::getStateOn(settings_type type) {
    switch (type) {
        case SETTINGS_SOUNDS: return SoundDirector::getInstance()->is_sound_effects_enabled();
        case SETTINGS_MUSIC: return SoundDirector::getInstance()->is_music_enabled();
        case SETTINGS_VIBRATION:
        case SETTINGS_NIGHT_MODE: return store().getBoolForKey(stateKey(type).c_str(), false);
    }
    return false;
}

void Settings::setStateOn(settings_type type, bool on) {
    switch (type) {
        case SETTINGS_SOUNDS: SoundDirector::getInstance()->setSoundEffectsOn(on); return;
        case SETTINGS_MUSIC: SoundDirector::getInstance()->setBackgroundMusicOn(on); return;
        case SETTINGS_NIGHT_MODE:
            // Plays on each call, even when the state does not change; playSound itself stays
            // silent while effects are off.
            if (Game::is_tutorial_completed())
                SoundDirector::getInstance()->playSound(on ? "darkmode/night" : "darkmode/day", false);
            break;
        case SETTINGS_VIBRATION: break;
    }
    if (isStoredSwitch(type)) store().setBoolForKey(stateKey(type).c_str(), on);
}

void Settings::set_first_state_as_enabled(settings_type type) {
    const std::string key = firstKey(type);
    // The marker is separate from the state, so a player who later switches `type` off is not
    // overruled at the next call.
    if (store().getBoolForKey(key.c_str(), false)) return;
    store().setBoolForKey(key.c_str(), true);
    setStateOn(type, true);
}

std::vector<settings_type> Settings::getItems() {
    std::vector<settings_type> items{SETTINGS_SOUNDS};
    if (!PlatformManager::isIpad()) items.push_back(SETTINGS_VIBRATION);
    items.push_back(SETTINGS_NIGHT_MODE);
    return items;
}
