// The settings screen: its rows, what a tap on a row does, the privacy, promo and follow buttons,
// and the follow-reward flags.
#include <gtest/gtest.h>
#include <SDL_mixer.h>

#include <set>
#include <vector>

#include "app/PlatformManager.h"
#include "app/SoundDirector.h"
#include "engine/core/Random.h"
#include "engine/render/Label.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/Device.h"
#include "settings_screen/SettingsFixture.h"

namespace {

using engine::Vec2;

// The tests open the screen with openSettings(), send it taps, and read the result from the stored
// switches, the delegate's list of tapped types and the animations of the cells. The screen does
// not flip a switch itself: the delegate does, and the cell then animates whatever state is
// stored. Vibration and the opening of store pages are caught by Device handlers, which the test
// that installs them clears at its end.
TEST_F(SettingsScreenTest, ListsTheSwitchesInOrderAndLaysOutTheScreen) {
    SettingsLayer* screen = openSettings();
    ASSERT_NE(screen, nullptr);
    const engine::Size layer = screen->getContentSize();

    struct Row {
        settings_type type;
        const char* name;
        bool keepsScale;
    };
    const std::vector<Row> rows{{SETTINGS_SOUNDS, "SOUNDS", true},
                                {SETTINGS_VIBRATION, "VIBRATION", true},
                                {SETTINGS_NIGHT_MODE, "NIGHT MODE", false}};
    // This stops the test on a wrong count, so the loop below never asks for a row that is not
    // there.
    ASSERT_EQ(screen->getListView()->getCells().size(), rows.size());
    // World y grows upwards, so starting from the layer's height also requires the first row to
    // lie below the top edge.
    float previousY = layer.height;
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        SettingsCell* cell = row(screen, static_cast<int>(i));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getType(), rows[i].type);
        EXPECT_EQ(cell->getNameLabel()->getString(), rows[i].name);
        EXPECT_EQ(cell->getOffLabel()->getString(), "OFF");
        EXPECT_EQ(cell->getForceDisableScaleOnTouch(), rows[i].keepsScale);
        ASSERT_NE(cell->getSwitchSkeleton(), nullptr);
        const float y = centreOf(cell).y;
        EXPECT_LT(y, previousY) << "rows run top to bottom";
        previousY = y;
    }

    EXPECT_EQ(screen->getTitleLabel()->getString(), "SETTINGS");
    EXPECT_NE(screen->getBackButton(), nullptr);
    EXPECT_TRUE(screen->getTouchBlock());
    EXPECT_EQ(screen->getBg()->getOpacity(), 251);
    EXPECT_FALSE(screen->getListView()->getScrollEnabled());
    EXPECT_FALSE(screen->getListView()->clippingFlag);
    EXPECT_FLOAT_EQ(screen->getListView()->getPositionY(), 0.65f * layer.height);
    EXPECT_FLOAT_EQ(screen->getPrivacyButton()->getPositionY(), 0.4f * layer.height);
}

TEST_F(SettingsScreenTest, EachSwitchRestsInItsStoredState) {
    allSwitchesOff();
    // Only the middle switch is on, so a state read for the wrong row would show up.
    Settings::setStateOn(SETTINGS_VIBRATION, true);
    SettingsLayer* screen = openSettings();
    EXPECT_EQ(switchAnimation(row(screen, 0)), "idle_off");
    EXPECT_EQ(switchAnimation(row(screen, 1)), "idle_on");
    EXPECT_EQ(switchAnimation(row(screen, 2)), "idle_off");
}

TEST_F(SettingsScreenTest, ATapTellsTheDelegateAndAnimatesTheNewState) {
    allSwitchesOff();
    SettingsLayer* screen = openSettings();
    for (int i = 0; i < 3; ++i) {
        SettingsCell* cell = row(screen, i);
        const settings_type type = cell->getType();
        SCOPED_TRACE(Settings::getName(type));

        // The order matters here: the delegate flips the stored state first, and the cell then
        // picks its animation from the new value. From off, the first tap gives "turn_on" and the
        // second "turn_off".
        tap(centreOf(cell));
        ASSERT_FALSE(delegate.told.empty());
        EXPECT_EQ(delegate.told.back(), type);
        EXPECT_TRUE(Settings::getStateOn(type));
        EXPECT_EQ(switchAnimation(cell), "turn_on");

        tap(centreOf(cell));
        EXPECT_FALSE(Settings::getStateOn(type));
        EXPECT_EQ(switchAnimation(cell), "turn_off");
    }
    EXPECT_EQ(delegate.told.size(), 6u);
}

TEST_F(SettingsScreenTest, WithoutADelegateATapChangesNothing) {
    allSwitchesOff();
    SettingsLayer* screen = openSettings(false);
    SettingsCell* night = row(screen, 2);
    tap(centreOf(night));
    EXPECT_FALSE(Settings::getStateOn(SETTINGS_NIGHT_MODE));
    // The cell animates even with nobody to flip the switch. The state is still off, so it plays
    // "turn_off" and not the resting "idle_off".
    EXPECT_EQ(switchAnimation(night), "turn_off");
}

TEST_F(SettingsScreenTest, VibratesOnceWhenVibrationIsTurnedOnOnly) {
    allSwitchesOff();
    int vibrations = 0;
    // The handler refers to a local counter, so it has to be cleared before the test returns.
    engine::Device::setVibrateHandler([&](float) { ++vibrations; });
    SettingsLayer* screen = openSettings();
    tap(centreOf(row(screen, 1)));
    EXPECT_EQ(vibrations, 1);
    // This tap turns vibration off again, and the two after it turn on sounds and night mode; none
    // of the three may add to the count.
    tap(centreOf(row(screen, 1)));
    tap(centreOf(row(screen, 0)));
    tap(centreOf(row(screen, 2)));
    EXPECT_EQ(vibrations, 1);
    engine::Device::setVibrateHandler(nullptr);
}

TEST_F(SettingsScreenTest, TheClickIsHeardOnlyWhenSoundsAreOnAfterTheTap) {
    ASSERT_TRUE(engine::AudioEngine::getInstance().init());
    allSwitchesOff();
    SettingsLayer* screen = openSettings();
    auto tapAndListen = [&] {
        tap(centreOf(row(screen, 0)));
        // Passing -1 makes SDL_mixer return the number of channels now playing. Stopping the
        // effects afterwards lets the next tap start from silence.
        const int playing = Mix_Playing(-1);
        engine::AudioEngine::getInstance().stopAllEffects();
        return playing;
    };
    // The state after the flip decides: off to on is heard, on to off is silent.
    EXPECT_GT(tapAndListen(), 0) << "turning sounds on";
    EXPECT_EQ(tapAndListen(), 0) << "turning sounds off";
    engine::AudioEngine::getInstance().end();
}

TEST_F(SettingsScreenTest, OnlyTheNightModeRowShrinksAndItRecoloursTheScreen) {
    allSwitchesOff();
    SettingsLayer* screen = openSettings();
    const std::vector<std::pair<int, float>> pressedScale{{0, 1.0f}, {1, 1.0f}, {2, 0.95f}};
    for (const auto& [item, scale] : pressedScale) {
        SettingsCell* cell = row(screen, item);
        const Vec2 at = centreOf(cell);
        input().handleTouchBegan(0, at);
        EXPECT_FLOAT_EQ(cell->getScale(), scale) << "row " << item;
        // Cancelling instead of ending the touch keeps the press from counting as a tap, so night
        // mode is still off for the taps below.
        input().handleTouchCancelled(0, at);
    }

    // The delegate calls the recolouring on the open screen after it flips the switch: dark grey
    // 40 when on, light grey 222 when off.
    tap(centreOf(row(screen, 2)));
    EXPECT_EQ(screen->getBg()->getColor(), (engine::Color3B{40, 40, 40}));
    tap(centreOf(row(screen, 2)));
    EXPECT_EQ(screen->getBg()->getColor(), (engine::Color3B{222, 222, 222}));
}

TEST_F(SettingsScreenTest, TheListNeverScrolls) {
    SettingsLayer* screen = openSettings();
    ZQCollectionView* list = screen->getListView();
    const Vec2 rest = list->getContainer()->getPosition();
    const Vec2 start = centreOf(row(screen, 2));
    input().handleTouchBegan(0, start);
    // Ten steps of 30 drag the finger 300 units upwards, with a frame after each so that a
    // scrolling list would have time to follow.
    for (int i = 1; i <= 10; ++i) {
        input().handleTouchMoved(0, start + Vec2{0, 30.0f * i});
        frames(1);
    }
    input().handleTouchEnded(0, start + Vec2{0, 300});
    // Frames go on after the release, so any leftover movement of the list would show in the final
    // position.
    run(1.0f);
    EXPECT_EQ(list->getContainer()->getPosition(), rest);
    EXPECT_TRUE(delegate.told.empty()) << "a drag is no tap";
}

TEST_F(SettingsScreenTest, ThePrivacyButtonIsTheOwnersToWire) {
    SettingsLayer* screen = openSettings();
    ZQButton* privacy = screen->getPrivacyButton();
    ASSERT_NE(privacy, nullptr);
    EXPECT_TRUE(shows(privacy->getContentSprite(), SettingsLayer::kPrivacyPicture));
    EXPECT_NEAR(drawnWidth(privacy), 0.4f * screen->getContainer()->getContentSize().width, 0.01f);
    int opened = 0;
    // The screen leaves this callback to its owner, so the test plays the owner and counts the
    // calls.
    privacy->setVoidTouchDownCallback([&] { ++opened; });
    tap(worldCentre(privacy));
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(delegate.told.empty());
}

TEST(SettingsPromoTable, DrawsGiveHalfFiveAndAQuarterEachFourAndThree) {
    // Both ends of each range are checked: 1 to 50 gives entry 5, 51 to 75 entry 4, and 76 to 100
    // entry 3.
    const std::vector<std::pair<int, int>> draws{{1, 5}, {50, 5}, {51, 4}, {75, 4}, {76, 3}, {100, 3}};
    for (const auto& [u, entry] : draws) EXPECT_EQ(SettingsLayer::promo_entry_for_draw(u), entry) << "draw " << u;

    std::set<promo_type> games;
    // Entries 1 and 2 need a picture and a game as well, although none of the draws above leads to
    // them.
    for (int entry = 1; entry <= SettingsLayer::kPromoEntries; ++entry) {
        EXPECT_FALSE(SettingsLayer::promo_picture(entry).empty());
        EXPECT_FALSE(PlatformManager::get_game_url(SettingsLayer::promo_game(entry)).empty()) << entry;
        games.insert(SettingsLayer::promo_game(entry));
    }
    EXPECT_EQ(games.size(), 5u) << "each entry promotes its own game";
    // Entries count from 1, so 0 and 6 are the nearest values out of range; they give an empty
    // picture name and the game -1.
    for (int entry : {-1, 0, 6}) {
        EXPECT_EQ(SettingsLayer::promo_picture(entry), "");
        EXPECT_EQ(SettingsLayer::promo_game(entry), -1);
    }
}

TEST_F(SettingsScreenTest, ThePromoEntryIsDrawnFromTheSharedRandomEngine) {
    std::set<int> seen;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        // Seeding twice with the same value replays the sequence: the first pass predicts the
        // draw, the second lets the screen make it. This holds only while the promo draw is the
        // first number the screen takes from the engine.
        engine::random::seed(seed);
        const int expected = SettingsLayer::promo_entry_for_draw(engine::random::randomInt(1, 100));
        engine::random::seed(seed);
        SettingsLayer* screen = openSettings();
        EXPECT_EQ(screen->getPromoEntry(), expected) << "seed " << seed;
        EXPECT_TRUE(shows(screen->getPromoButton()->getContentSprite(), SettingsLayer::promo_picture(expected)));
        seen.insert(screen->getPromoEntry());
        screen->removeFromParent();
    }
    // Forty seeds must between them reach all three entries that can be drawn.
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
}

TEST_F(SettingsScreenTest, ThePromoButtonOpensTheDrawnGamesStorePage) {
    std::vector<std::string> opened;
    // The spawner stands in for launching a program: it records the last argument, which is the
    // page's address, and reports success.
    engine::Device::setSpawner([&](const std::vector<std::string>& argv) {
        opened.push_back(argv.empty() ? "" : argv.back());
        return true;
    });
    SettingsLayer* screen = openSettings();
    tap(worldCentre(screen->getPromoButton()));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], PlatformManager::get_game_url(SettingsLayer::promo_game(screen->getPromoEntry())));

    // Without the banner no entry is drawn and no button exists, so the handler is called directly
    // to show that it copes with entry -1.
    SettingsLayer* bare = openSettings(true, false);
    EXPECT_EQ(bare->getPromoEntry(), -1);
    EXPECT_EQ(bare->getPromoButton(), nullptr);
    bare->did_select_pellwick_promo();
    EXPECT_EQ(opened.size(), 1u) << "no entry drawn, nothing opened";
    engine::Device::setSpawner(nullptr);
}

TEST_F(SettingsScreenTest, FollowButtonsOnlyOpenThePagesAsBothRewardsAreMarkedGiven) {
    EXPECT_FALSE(SettingsLayer::get_apples_given(1));
    EXPECT_FALSE(SettingsLayer::get_apples_given(2));
    SettingsLayer* screen = openSettings();
    int rewards = 0;
    screen->setFollowRewardCallback([&](int, Vec2, float) { ++rewards; });
    // Opening the screen is enough to set both flags; no follow button has been tapped yet.
    EXPECT_TRUE(SettingsLayer::get_apples_given(1));
    EXPECT_TRUE(SettingsLayer::get_apples_given(2));

    ASSERT_NE(screen->getFacebookButton(), nullptr);
    ASSERT_NE(screen->getInstagramButton(), nullptr);
    EXPECT_LT(screen->getFacebookButton()->getPositionX(), screen->getInstagramButton()->getPositionX());
    tap(worldCentre(screen->getFacebookButton()));
    tap(worldCentre(screen->getInstagramButton()));
    // The second tap on the same button opens its page again, hence the count of two below. The
    // reward callback stays silent because both flags were set before the first tap.
    tap(worldCentre(screen->getFacebookButton()));
    EXPECT_EQ(host.callLog().count("open_facebook_pellwick"), 2u);
    EXPECT_EQ(host.callLog().count("open_instagram_pellwick"), 1u);
    EXPECT_EQ(rewards, 0);

    // Opening the screen a second time must leave the flags set.
    screen->removeFromParent();
    openSettings();
    EXPECT_TRUE(SettingsLayer::get_apples_given(1));
    EXPECT_TRUE(SettingsLayer::get_apples_given(2));
}

}  // namespace
