// The pause and failed cards of a challenge run: their family line from the stored goal, their
// layout, the failed card's late grow-in and the pause card's fade out.
#include <gtest/gtest.h>

#include "challenge_screens/ChallengeScreensFixture.h"
#include "challenge_screens/RunParams.h"
#include "challenges/ChallengeFailedPopup.h"
#include "challenges/ChallengePause.h"

namespace {

// Opens the pause and failed cards in a running scene and checks their wording, layout, timing and
// taps. The helpers create a card, give it its family and then start it with the figures of a run,
// while the goal and the challenge number come from stored progress. Time moves only through
// run(seconds), so the animation tests stop just before and just after a moment of interest. The
// two cards share a layout but differ in motion: pause is there at once and reports the end of its
// exit, whereas failed grows in late and reports nothing.
class ChallengeRunPopupsTest : public ChallengeScreensTest {
protected:
    // The family has to be set before animateOnEnter, because that call receives only the run and
    // the card's line, colours and pictures depend on the family.
    template <class Popup>
    Popup* openCard(int type, const CHALLENGE_POPUPS_PARAMS& run, int z) {
        auto* popup = open<Popup>(z);
        popup->setChallengeType(static_cast<CHALLENGE_TYPE>(type));
        popup->animateOnEnter(run);
        return popup;
    }
    ChallengePause* openPause(int type, const CHALLENGE_POPUPS_PARAMS& run = {}) {
        return openCard<ChallengePause>(type, run, 999);
    }
    ChallengeFailedPopup* openFailed(int type, const CHALLENGE_POPUPS_PARAMS& run = {}) {
        return openCard<ChallengeFailedPopup>(type, run, 321);
    }
};

TEST_F(ChallengeRunPopupsTest, BothCardsReadTheGoalOfTheFamilysCurrentChallenge) {
    completed(4, 9);  // bounce challenge 9: 10 bounces
    const CHALLENGE_POPUPS_PARAMS run = run_params(8, 3, 0, 3);
    EXPECT_EQ(openPause(4, run)->getLineLabel()->getString(), "3/10 bounces, 5 hoops left");
    ChallengeFailedPopup* failed = openFailed(4, run);
    EXPECT_EQ(failed->getLineLabel()->getString(), "3/10 bounces, 5 hoops left");
    // The title counts from 1 while the stored index counts from 0, so index 9 reads "CHALLENGE
    // 10". The 10 in the bounce line is a separate number, the goal of that challenge.
    EXPECT_EQ(failed->getTitleLabel()->getString(), "CHALLENGE 10 FAILED");

    // A fresh family counts from 1; a new-ball pause shows hoops of the goal (10 for challenge 0).
    const CHALLENGE_POPUPS_PARAMS hoops = run_params(12, 4);
    EXPECT_EQ(openFailed(1, hoops)->getTitleLabel()->getString(), "CHALLENGE 1 FAILED");
    EXPECT_EQ(openPause(1, hoops)->getLineLabel()->getString(), "Hoops completed 4/10");
}

TEST_F(ChallengeRunPopupsTest, CardsLayOutTheSameByFamily) {
    for (int type : {1, 3, 6}) {
        // Both cards are opened before the loop body runs, so they stand in the scene together.
        // The casts give the list one element type, as the two popup classes differ.
        for (ChallengeRunPopup* popup :
             {static_cast<ChallengeRunPopup*>(openPause(type)), static_cast<ChallengeRunPopup*>(openFailed(type))}) {
            // The failed card starts at scale 0 and would measure as zero wide; one second covers
            // its delay and its growth.
            run(1.0f);
            const auto family = static_cast<CHALLENGE_TYPE>(type);
            EXPECT_TRUE(shows(popup->getCard(), "Challenges/popup_2.png"));
            EXPECT_NEAR(widthIn(popup->getCard()), 0.8f, 1e-3f);
            EXPECT_EQ(popup->getLineLabel()->getColor(), Challenges::get_challenge_color(family)) << type;
            EXPECT_TRUE(shows(popup->getLogo(), Challenges::get_challenge_failed_popup_logo(family))) << type;
            EXPECT_TRUE(shows(popup->getRestartButton()->getContentSprite(), Challenges::get_challenge_button(family)));
            EXPECT_TRUE(shows(popup->getGiveUpButton()->getContentSprite(), "Challenges/give_up.png"));
            EXPECT_EQ(popup->getRestartLabel()->getString(), "RESTART");
            struct Place {
                // Positions and widths are fractions of the node's own parent. A width of 0 marks
                // the two labels, whose drawn width depends on their text and is not checked.
                const engine::Node* node;
                float x, y, width;
            };
            for (const Place& k :
                 {Place{popup->getTitleLabel(), 0.5f, 0.9f, 0}, Place{popup->getLineLabel(), 0.5f, 0.8f, 0},
                  Place{popup->getGiveUpButton(), 0.315f, 0.19f, 0.325f},
                  Place{popup->getRestartButton(), 0.685f, 0.19f, 0.325f},
                  Place{popup->getLogo(), 0.5f, 0.55f, 0.286f}}) {
                EXPECT_NEAR(placeIn(k.node).x, k.x, 1e-3f) << type;
                EXPECT_NEAR(placeIn(k.node).y, k.y, 1e-3f) << type;
                if (k.width > 0) {
                    EXPECT_NEAR(widthIn(k.node), k.width, 1e-3f) << type;
                }
            }
        }
    }
}

TEST_F(ChallengeRunPopupsTest, PauseShowsAtOnceWithItsCloseCross) {
    ChallengePause* pause = openPause(3);
    EXPECT_EQ(pause->getTitleLabel()->getString(), "PAUSED");
    // 204 is 0.8 of the full opacity of 255. No time has been run yet, so this also shows that the
    // pause backdrop does not fade in.
    EXPECT_EQ(pause->getBg()->getOpacity(), 204);
    EXPECT_NEAR(widthIn(pause->getCard()), 0.8f, 1e-3f);
    ZQButton* close = pause->getCloseButton();
    EXPECT_NEAR(widthIn(close), 0.135f, 1e-3f);
    EXPECT_NEAR(placeIn(close).x, 0.965f, 1e-3f);
    EXPECT_NEAR(placeIn(close).y, 0.985f, 1e-3f);
    EXPECT_NEAR(sizeIn(pause->getLineLabel()), 0.05f, 1e-4f);
    int resumes = 0;
    close->setVoidTouchDownCallback([&] { ++resumes; });
    tap(worldCentre(close));
    EXPECT_EQ(resumes, 1);
}

TEST_F(ChallengeRunPopupsTest, PauseExitKillsTheButtonsAtOnceAndCallsBackOnceAfterThreeQuarters) {
    ChallengePause* pause = openPause(2);
    int clicks = 0;
    for (ZQButton* b : {pause->getCloseButton(), pause->getRestartButton(), pause->getGiveUpButton()})
        b->setVoidTouchDownCallback([&] { ++clicks; });
    int done = 0;
    pause->animateOnExit([&] { ++done; });
    // If this second call were taken up, done would gain 10, so the later check for exactly 1
    // would tell which call-back ran as well as how often.
    pause->animateOnExit([&] { done += 10; });  // already fading: ignored
    for (ZQButton* b : {pause->getCloseButton(), pause->getRestartButton(), pause->getGiveUpButton()}) {
        // The flag and a real tap are both checked, and before time moves: a tap during the fade
        // must not restart or give up the run.
        EXPECT_FALSE(b->isActive());
        tap(worldCentre(b));
    }
    EXPECT_EQ(clicks, 0);

    // 0.73 seconds is just short of the three quarters at which the call-back is due, and the next
    // 0.05 takes the clock to 0.78. By the first stop everything is already transparent, so the
    // owner is told only after the card can no longer be seen.
    run(0.73f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(pause->getCard()->getOpacity(), 0);
    EXPECT_EQ(pause->getLineLabel()->getOpacity(), 0);
    EXPECT_EQ(pause->getBg()->getOpacity(), 0);
    run(0.05f);
    EXPECT_EQ(done, 1);
    run(2.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(pause->getParent(), scene) << "the owner removes it";
}

TEST_F(ChallengeRunPopupsTest, FailedCardGrowsInAfterThreeTenthsAndNeverCallsBackOnExit) {
    ChallengeFailedPopup* failed = openFailed(6);
    // These values are read before time runs: the card is in the scene from the start but hidden
    // by its zero scale, and the backdrop by its zero opacity.
    EXPECT_EQ(failed->getCard()->getScale(), 0.0f);
    EXPECT_EQ(failed->getBg()->getOpacity(), 0);
    // The failed line is set larger than the pause line, 0.0625 of the parent's height against
    // 0.05.
    EXPECT_NEAR(sizeIn(failed->getLineLabel()), 0.0625f, 1e-4f);
    run(0.28f);
    EXPECT_EQ(failed->getCard()->getScale(), 0.0f);
    // This brings the total to 0.78 seconds, enough for the 0.3 second wait and the whole grow-in.
    run(0.5f);
    EXPECT_NEAR(widthIn(failed->getCard()), 0.8f, 1e-3f);
    EXPECT_EQ(failed->getBg()->getOpacity(), 204);

    int done = 0;
    // Two seconds is well past the pause card's exit time, so the call-back is dropped rather than
    // late. An owner must not wait for it before moving on from a failed card.
    failed->animateOnExit([&] { ++done; });
    run(2.0f);
    EXPECT_EQ(done, 0);
}

TEST_F(ChallengeRunPopupsTest, ASecondBuildAddsNothing) {
    ChallengeFailedPopup* failed = openFailed(3);
    ChallengePause* pause = openPause(3);
    // The counts are taken after the first build, so the checks hold whatever number of parts a
    // card has. A repeated build would stack a second set of labels and buttons over the first.
    const size_t failedParts = failed->getCard()->getChildren().size();
    const size_t pauseParts = pause->getCard()->getChildren().size();
    failed->animateOnEnter({});
    pause->animateOnEnter({});
    EXPECT_EQ(failed->getContainer()->getChildren().size(), 1u);
    EXPECT_EQ(pause->getContainer()->getChildren().size(), 1u);
    EXPECT_EQ(failed->getCard()->getChildren().size(), failedParts);
    EXPECT_EQ(pause->getCard()->getChildren().size(), pauseParts);
}

}  // namespace
