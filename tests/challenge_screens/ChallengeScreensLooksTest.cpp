// Pictures of the challenge popups over the game's backdrop for a few families, written under the
// build folder (screenshots/challenge_screens/) for looking at by eye. Each must show more than a
// flat colour.
#include <gtest/gtest.h>

#include "app/Game.h"
#include "app/Settings.h"
#include "challenge_screens/ChallengeScreensFixture.h"
#include "challenge_screens/RunParams.h"
#include "challenges/ChallengeCompletePopup.h"
#include "challenges/ChallengeFailedPopup.h"
#include "challenges/ChallengeInfoPopup.h"
#include "challenges/ChallengePause.h"
#include "challenges/ChallengesContinueLayer.h"
#include "engine/render/SDLRenderer.h"

namespace {

// Takes pictures of the challenge popups for a few families by day and by night. Each picture
// follows the same path: set the stored progress, open the game layer and a popup above it, start
// the popup, let time run until its entrance has played, then save what the renderer drew. The
// scene is emptied between pictures of one test so that cards do not pile up. Night mode is global
// and the renderer is registered with the director, so both are put back at the end.
class ChallengeScreensLooksTest : public ChallengeScreensTest {
protected:
    void SetUp() override {
        ChallengeScreensTest::SetUp();
        renderer = useScreenOfThisRun();
    }
    // The director must let go of the renderer while it still exists: the member is destroyed with
    // the fixture, after TearDown. Night mode is switched off so that it does not carry over into
    // the next test.
    void TearDown() override {
        director().setRenderer(nullptr);
        Settings::setStateOn(SETTINGS_NIGHT_MODE, false);
        ChallengeScreensTest::TearDown();
    }
    // Night mode is set first because the backdrop picks its picture when it is refreshed. It is
    // written on each call, so a day picture after a night one needs no reset. The popup is
    // returned unstarted, since the classes start through different calls, animateOnEnter or
    // prepare.
    template <class Popup>
    Popup* openOver(int type, int z, bool night = false) {
        Settings::setStateOn(SETTINGS_NIGHT_MODE, night);
        open<GameLayer>(0)->refresh_dark_mode_bg_img();
        auto* popup = open<Popup>(z);
        popup->setChallengeType(static_cast<CHALLENGE_TYPE>(type));
        return popup;
    }
    void shoot(const std::string& name, float seconds = 2.0f) {
        run(seconds);
        saveScreenshot(*renderer, "challenge_screens", name);
    }
    std::unique_ptr<engine::SDLRenderer> renderer;
};

TEST_F(ChallengeScreensLooksTest, InfoByFamily) {
    struct Case {
        int type, done;
        bool night;
        const char* name;
    };
    for (const Case& k :
         {Case{1, 2, false, "info-new-ball"}, Case{3, 4, false, "info-score"}, Case{6, 0, true, "info-tokens-night"}}) {
        completed(k.type, k.done);
        openOver<ChallengeInfoPopup>(k.type, 320, k.night)->animateOnEnter(0, 0);
        shoot(k.name);
        // This removes the backdrop along with the popup; the next openOver adds a new one.
        scene->removeAllChildren();
    }
}

TEST_F(ChallengeScreensLooksTest, PauseAndFailed) {
    completed(4, 9);
    openOver<ChallengePause>(4, 999)->animateOnEnter(run_params(8, 3, 0, 3));
    shoot("pause-bounce");
    scene->removeAllChildren();
    // This run lost to the clock: 5 of 8 hoops are passed and the last flag is set, which gives
    // the "Time is up" line with 3 hoops left.
    openOver<ChallengeFailedPopup>(2, 321)->animateOnEnter(run_params(8, 5, 0, 0, 0, false, true));
    shoot("failed-time");
    scene->removeAllChildren();
    openOver<ChallengeFailedPopup>(1, 321, true)->animateOnEnter(run_params(10, 6));
    shoot("failed-new-ball-night");
}

TEST_F(ChallengeScreensLooksTest, ContinueOffer) {
    setVideoAvailable(true);
    Game::addExtraLives(1);
    openOver<ChallengesContinueLayer>(3, 150)->prepare();
    shoot("continue-score");
    scene->removeAllChildren();
    // Only the video changes between the two offers. Nothing here takes back the extra life added
    // above.
    setVideoAvailable(false);
    openOver<ChallengesContinueLayer>(5, 150, true)->prepare();
    shoot("continue-no-aim-night");
}

TEST_F(ChallengeScreensLooksTest, CompleteByFamily) {
    struct Case {
        int type, done, tokensBefore;
        bool night;
        const char* name;
    };
    for (const Case& k : {Case{1, 0, 0, false, "complete-new-ball"}, Case{3, 5, 200, false, "complete-score-theme"},
                          Case{6, 2, 0, true, "complete-tokens-night"}}) {
        completed(k.type, k.done);
        // Adding the difference brings the balance to an exact figure whatever it was: with 50
        // held and 200 wanted it adds 150, and with more held the amount is negative.
        Game::addTokens(k.tokensBefore - Game::getTokens());
        openOver<ChallengeCompletePopup>(k.type, 321, k.night)->animateOnEnter();
        shoot(k.name, 3.5f);
        scene->removeAllChildren();
    }
}

}  // namespace
