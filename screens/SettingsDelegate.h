#pragma once
// Told by the settings screen which switch the player tapped. The receiver (the game scene) flips
// the stored switch itself; the screen then reads the new state back.
#include "app/Settings.h"

class SettingsDelegate {
public:
    virtual void settings_did_change(settings_type type) = 0;

protected:
    ~SettingsDelegate() = default;
};
