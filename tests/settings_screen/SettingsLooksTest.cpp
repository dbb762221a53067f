// Pictures of the settings screen by day and by night over the game's backdrop, written under the
// build folder (screenshots/settings_screen/) for looking at by eye.
#include <gtest/gtest.h>

#include "engine/render/SDLRenderer.h"
#include "settings_screen/SettingsFixture.h"

namespace {

class SettingsLooksTest : public SettingsScreenTest {
protected:
    void SetUp() override {
        SettingsScreenTest::SetUp();
        renderer = useScreenOfThisRun();
    }
    void TearDown() override {
        director().setRenderer(nullptr);
        SettingsScreenTest::TearDown();
    }
    void shoot(const std::string& name) {
        open<GameLayer>(0)->refresh_dark_mode_bg_img();
        openSettings();
        run(1.0f);
        saveScreenshot(*renderer, "settings_screen", name);
    }
    std::unique_ptr<engine::SDLRenderer> renderer;
};

TEST_F(SettingsLooksTest, ByDayWithVibrationOn) {
    allSwitchesOff();
    Settings::setStateOn(SETTINGS_SOUNDS, true);
    Settings::setStateOn(SETTINGS_VIBRATION, true);
    shoot("settings-day");
}

TEST_F(SettingsLooksTest, ByNight) {
    allSwitchesOff();
    Settings::setStateOn(SETTINGS_NIGHT_MODE, true);
    shoot("settings-night");
}

}  // namespace
