/*
 * Tests how SoundDirector ties the saved sound switches to the audio engine's volumes, when it
 * plays or refuses a sound, and how it builds sound names and paths. SoundDirector, UserDefault
 * and AudioEngine are reached as shared instances, so a test brings them to a known state through
 * preload and the setters before it checks them. The fixture supplies a resource folder into which
 * the playback test writes small MP3 files.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "ShellFixture.h"
#include "app/SoundDirector.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/UserDefault.h"
#include "engine_services/ToneMp3.h"

namespace {

class SoundDirectorTest : public ShellTest {
protected:
    void SetUp() override {
        // The dummy driver lets playback run on a machine without a sound device. It has to be
        // chosen before audio is opened, and the last argument 0 keeps a driver already set in the
        // environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ShellTest::SetUp();
    }
    // Reads the stored switch itself, bypassing SoundDirector; a key that was never written reads
    // false.
    static bool plain(const char* key) { return engine::UserDefault::getInstance().getBoolForKey(key, false); }
    static float effectsVolume() { return engine::AudioEngine::getInstance().getEffectsVolume(); }
    static float musicVolume() { return engine::AudioEngine::getInstance().getBackgroundMusicVolume(); }
};

}  // namespace

TEST_F(SoundDirectorTest, FirstLaunchTurnsBothSwitchesOnAndLaterLaunchesKeepThePlayersChoice) {
    auto sound = SoundDirector::getInstance();
    EXPECT_FALSE(sound->is_sound_effects_enabled()) << "a missing switch reads off";
    // Set to true so that the false seen after preloading can only come from the preload clearing
    // it.
    sound->setCollideSoundMute(true);

    SoundDirector::preload_sounds();
    EXPECT_FALSE(sound->getCollideSoundMute());
    EXPECT_TRUE(plain("gamesoundEffects"));
    EXPECT_TRUE(plain("gamemusic"));
    EXPECT_TRUE(plain("sound_first_launch"));
    EXPECT_FLOAT_EQ(effectsVolume(), 1.0f);
    // Music switched on means half volume, while effects play at full volume.
    EXPECT_FLOAT_EQ(musicVolume(), 0.5f);

    sound->setSoundEffectsOn(false);
    EXPECT_FLOAT_EQ(effectsVolume(), 0.0f) << "the volume follows the switch at once";
    restart();
    // Puts the engine volume out of step with the saved switch: the 0 expected below then proves
    // that preload applies the stored choice.
    engine::AudioEngine::getInstance().setEffectsVolume(1.0f);
    sound->preload();
    EXPECT_FALSE(sound->is_sound_effects_enabled());
    EXPECT_TRUE(sound->is_music_enabled());
    // One switch off is enough for the combined answer to be false, although music is still on.
    EXPECT_FALSE(sound->is_sound_enabled());
    EXPECT_FLOAT_EQ(effectsVolume(), 0.0f);
    EXPECT_FLOAT_EQ(musicVolume(), 0.5f);

    sound->setBackgroundMusicOn(false);
    EXPECT_FLOAT_EQ(musicVolume(), 0.0f);
    // Turns both switches back on at once, and the effects volume goes up with them.
    sound->setSound(true);
    EXPECT_TRUE(sound->is_sound_enabled());
    EXPECT_FLOAT_EQ(effectsVolume(), 1.0f);
}

TEST_F(SoundDirectorTest, SoundOffPlaysNothing) {
    // The length is passed explicitly because MP3 data may contain zero bytes, at which a plain C
    // string would end.
    const std::string tone(reinterpret_cast<const char*>(testing_support::kToneMp3), sizeof testing_support::kToneMp3);
    writeResource("MP3/ev_coin.mp3", tone);
    writeResource("MP3/button_click.mp3", tone);
    auto sound = SoundDirector::getInstance();
    sound->preload();

    // A started sound has a nonzero id; 0 stands for nothing played, whether the cause is the
    // empty choice, a missing file or the switch.
    EXPECT_NE(sound->playSound("ev_coin"), 0u);
    EXPECT_NE(sound->playSound(gSound_button_click), 0u);
    EXPECT_EQ(sound->playSound(gSound_none), 0u) << "no sound, even with effects on";
    EXPECT_EQ(sound->playSound("not_there"), 0u);

    sound->setSoundEffectsOn(false);
    // The same names that played above must now be refused, so the switch is the cause and not the
    // files.
    EXPECT_EQ(sound->playSound("ev_coin"), 0u);
    EXPECT_EQ(sound->playSound("ev_coin", true), 0u);
    EXPECT_EQ(sound->playSound(gSound_button_click), 0u);
    // The two sounds started before the switch went off may still be active, so they are stopped
    // before the test ends.
    sound->stopSounds();
}

TEST_F(SoundDirectorTest, SoundNamesAndPaths) {
    EXPECT_EQ(SoundDirector::fullSoundPath("ev_coin"), "MP3/ev_coin.mp3");
    EXPECT_EQ(SoundDirector::fullSoundPath("theme_sounds/neon/ev_score_perfect_3"),
              "MP3/theme_sounds/neon/ev_score_perfect_3.mp3");
    auto sound = SoundDirector::getInstance();
    EXPECT_EQ(sound->getSoundPath(gSound_button_click), "MP3/button_click.mp3");
    EXPECT_EQ(sound->getSoundPath(gSound_none), "");

    struct Case {
        int ball;
        gSound_ball_hit_type type;
        const char* name;
    };
    // The thousands choose the folder and the rest chooses the name: 3005 gives challenge_balls
    // and 5. Ids 2000, 2004 and 2006 share sound 0, while 2007 has its own. Just past the end of a
    // group the name falls back to the plain form with the id minus 2000, as in 3020 to 1020 and
    // 6009 to 4009.
    const Case cases[] = {
        {2000, gSound_ball_hit_hoop, "ev_hoop_ball_0"},
        {2004, gSound_ball_hit_border, "ev_border_ball_0"},
        {2006, gSound_ball_hit_hoop, "ev_hoop_ball_0"},
        {2007, gSound_ball_hit_hoop, "ev_hoop_ball_7"},
        {2010, gSound_ball_hit_hoop, "ev_hoop_ball_10"},
        {3000, gSound_ball_hit_hoop, "challenge_balls/ev_hoop_ball_0"},
        {3005, gSound_ball_hit_border, "challenge_balls/ev_border_ball_5"},
        {3019, gSound_ball_hit_hoop, "challenge_balls/ev_hoop_ball_19"},
        {3020, gSound_ball_hit_hoop, "ev_hoop_ball_1020"},
        {4000, gSound_ball_hit_border, "secret_balls/ev_border_ball_double_bounce"},
        {4008, gSound_ball_hit_hoop, "secret_balls/ev_hoop_ball_pefrect_eagle"},
        {4020, gSound_ball_hit_hoop, "secret_balls/ev_hoop_ball_gold"},
        {4021, gSound_ball_hit_hoop, "ev_hoop_ball_2021"},
        {5000, gSound_ball_hit_hoop, "fortune_balls/ev_hoop_ball_cage"},
        {5010, gSound_ball_hit_hoop, "fortune_balls/ev_hoop_ball_"},
        {5020, gSound_ball_hit_border, "fortune_balls/ev_border_ball_timer"},
        {6003, gSound_ball_hit_hoop, "video_balls/ev_hoop_ball_3d_glasses"},
        {6008, gSound_ball_hit_border, "video_balls/ev_border_ball_video_c"},
        {6009, gSound_ball_hit_hoop, "ev_hoop_ball_4009"},
    };
    for (const Case& c : cases) EXPECT_EQ(SoundDirector::get_ball_hit_sound(c.ball, c.type), c.name) << c.ball;
}
