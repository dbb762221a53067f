/*
 * Checks the names and list of the switches, where each one is stored, the first-launch default
 * and the sounds of night mode. Sounds and music are kept in engine::UserDefault under
 * SoundDirector's keys, vibration and night mode in ZQUserDefault under "settings_" and the type's
 * number. The tests therefore read raw keys as well as Settings' own getters, with restart() in
 * between where a value has to last.
 */
#include "app/Settings.h"

#include "app/Game.h"
#include "app/SoundDirector.h"
#include "app_bridge/BridgeFixture.h"
#include "engine/core/AssetMisses.h"
#include "engine/services/UserDefault.h"
#include "zq/ZQUserDefault.h"

namespace bridge_test {
namespace {

using SettingsTest = BridgeTest;

TEST_F(SettingsTest, NamesAndListedSwitches) {
    // The cast from int lets the table try 0, 3 and 6, which have no name and must give an empty
    // string.
    const std::pair<int, const char*> names[] = {{0, ""},          {1, "SOUNDS"}, {2, "MUSIC"},
                                                 {3, ""},          {4, "VIBRATION"},
                                                 {5, "NIGHT MODE"}, {6, ""}};
    for (auto [type, name] : names) EXPECT_EQ(Settings::getName(static_cast<settings_type>(type)), name) << type;
    // Music has a name but is not listed. The vectors are compared in order, so the order of the
    // list is fixed too.
    EXPECT_EQ(Settings::getItems(),
              (std::vector<settings_type>{SETTINGS_SOUNDS, SETTINGS_VIBRATION, SETTINGS_NIGHT_MODE}));
}

TEST_F(SettingsTest, SwitchesLiveWhereTheGameLooksForThem) {
    // Read before anything is stored, so these are the defaults.
    EXPECT_FALSE(Settings::getStateOn(SETTINGS_VIBRATION));
    EXPECT_FALSE(Settings::getStateOn(SETTINGS_NIGHT_MODE));

    Settings::setStateOn(SETTINGS_SOUNDS, true);
    Settings::setStateOn(SETTINGS_MUSIC, false);
    Settings::setStateOn(SETTINGS_VIBRATION, true);
    Settings::setStateOn(SETTINGS_NIGHT_MODE, true);
    Settings::setStateOn(static_cast<settings_type>(3), true);  // no such switch
    restart();

    auto& plain = engine::UserDefault::getInstance();
    EXPECT_TRUE(plain.getBoolForKey(SoundDirector::kEffectsKey));
    // The fallback is the opposite of the stored value, so a missing key would fail here; the
    // false fallbacks below do the same for true.
    EXPECT_FALSE(plain.getBoolForKey(SoundDirector::kMusicKey, true));
    EXPECT_TRUE(ZQUserDefault::getInstance()->getBoolForKey("settings_4", false));
    EXPECT_TRUE(ZQUserDefault::getInstance()->getBoolForKey("settings_5", false));
    EXPECT_TRUE(Settings::getStateOn(SETTINGS_SOUNDS));
    EXPECT_FALSE(Settings::getStateOn(SETTINGS_MUSIC));
    EXPECT_TRUE(Settings::getStateOn(SETTINGS_VIBRATION));
    EXPECT_TRUE(Settings::getStateOn(SETTINGS_NIGHT_MODE));
    // true was set for this number above, yet it reads false, as nothing is kept for it.
    EXPECT_FALSE(Settings::getStateOn(static_cast<settings_type>(3)));

    Settings::setStateOn(SETTINGS_NIGHT_MODE, !Settings::getStateOn(SETTINGS_NIGHT_MODE));
    EXPECT_FALSE(Settings::getStateOn(SETTINGS_NIGHT_MODE));
}

// The first-launch default applies once per installation, whatever the player chose since.
TEST_F(SettingsTest, FirstLaunchDefaultAppliesOnce) {
    Settings::set_first_state_as_enabled(SETTINGS_VIBRATION);
    EXPECT_TRUE(Settings::getStateOn(SETTINGS_VIBRATION));
    Settings::setStateOn(SETTINGS_VIBRATION, false);
    restart();
    // The marker "settings_first_4" is kept apart from the value in "settings_4". The first call
    // set both, the player then turned the value off, and this call finds the marker and leaves it
    // off.
    Settings::set_first_state_as_enabled(SETTINGS_VIBRATION);
    EXPECT_FALSE(Settings::getStateOn(SETTINGS_VIBRATION));
    EXPECT_TRUE(ZQUserDefault::getInstance()->getBoolForKey("settings_first_4", false));
    EXPECT_FALSE(Settings::getStateOn(SETTINGS_NIGHT_MODE)) << "only the switch asked for";
}

// Night mode sounds its change only once the tutorial is done. The sounds are not installed, so
// each one asked for shows up once among the missing assets.
TEST_F(SettingsTest, NightModeSoundsOnlyAfterTheTutorial) {
    startAudio({});
    // Sounds have to be on, or the silence before the tutorial would prove nothing.
    Settings::setStateOn(SETTINGS_SOUNDS, true);
    auto& misses = engine::AssetMisses::instance();
    // Drops anything the setup itself missed, so that the counts below start from zero.
    misses.clear();
    auto asked = [&](const char* sound) { return misses.snapshot().count(std::string("sound: MP3/") + sound + ".mp3"); };

    Settings::setStateOn(SETTINGS_NIGHT_MODE, true);
    EXPECT_TRUE(misses.snapshot().empty());
    EXPECT_TRUE(Settings::getStateOn(SETTINGS_NIGHT_MODE)) << "stored silently";

    Game::set_tutorials_as_completed();
    // Each direction has its own sound: turning night mode off asks for day, turning it on asks
    // for night.
    Settings::setStateOn(SETTINGS_NIGHT_MODE, false);
    EXPECT_EQ(asked("darkmode/day"), 1u);
    EXPECT_EQ(asked("darkmode/night"), 0u);
    Settings::setStateOn(SETTINGS_NIGHT_MODE, true);
    EXPECT_EQ(asked("darkmode/night"), 1u);
    Settings::setStateOn(SETTINGS_VIBRATION, true);
    // The two are day and night, so vibration added no third name.
    EXPECT_EQ(misses.snapshot().size(), 2u) << "vibration is silent";
}

}  // namespace
}  // namespace bridge_test
