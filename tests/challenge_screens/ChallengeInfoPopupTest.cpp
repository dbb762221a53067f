// The info card over a prepared challenge run: what it says by family, the late close cross, the
// pulsing play button and its modality.
#include <gtest/gtest.h>

#include "challenge_screens/ChallengeScreensFixture.h"
#include "challenges/ChallengeInfoPopup.h"

namespace {

class ChallengeInfoPopupTest : public ChallengeScreensTest {
protected:
    // The type is set before animateOnEnter, which fills the card from it. The hoop counts default
    // to 0 for the tests that do not care about them.
    ChallengeInfoPopup* openInfo(int type, int hoopsDone = 0, int hoopsTotal = 0) {
        auto* popup = open<ChallengeInfoPopup>(320);
        popup->setChallengeType(static_cast<CHALLENGE_TYPE>(type));
        popup->animateOnEnter(hoopsDone, hoopsTotal);
        return popup;
    }
};

TEST_F(ChallengeInfoPopupTest, TitleGoalAndRewardFollowTheFamilysStoredProgress) {
    struct Case {
        int type, done;
        const char* title;
        const char* goal;
        const char* reward;
        const char* field;
    };
    // Done counts completed challenges and the card shows the next one, so 24 done reads CHALLENGE
    // 25. The goal text is that of the same challenge.
    const Case cases[] = {
        {1, 0, "CHALLENGE 1", "Score 10 hoops", "Challenges/popups/ball_locked.png", "Challenges/popups/orange_4.png"},
        {2, 24, "CHALLENGE 25", "Complete in 6 seconds", "Challenges/popups/tokens.png",
         "Challenges/popups/blue_4.png"},
        {3, 4, "CHALLENGE 5", "Complete with score 10", "Challenges/popups/tokens.png",
         "Challenges/popups/green_4.png"},
        {4, 2, "CHALLENGE 3", "Complete with 5 bounces", "Challenges/popups/tokens.png",
         "Challenges/popups/violet_4.png"},
        {5, 7, "CHALLENGE 8", "Complete with no aim", "Challenges/popups/tokens.png", "Challenges/popups/red_4.png"},
        {6, 9, "CHALLENGE 10", "Collect all tokens", "Challenges/popups/tokens.png",
         "Challenges/popups/turquoise_4.png"},
    };
    for (const Case& k : cases) {
        completed(k.type, k.done);
        // The hoop counts the scene passes change nothing.
        for (int hoops : {0, 7}) {
            // Opened with 0 and then 7 hoops of 12, expecting the same card both times: the
            // content comes from the stored progress.
            ChallengeInfoPopup* popup = openInfo(k.type, hoops, 12);
            EXPECT_EQ(popup->getTitleLabel()->getString(), k.title) << k.type;
            EXPECT_EQ(popup->getGoalLabel()->getString(), k.goal) << k.type;
            EXPECT_TRUE(shows(popup->getRewardPicture(), k.reward)) << k.type;
            EXPECT_TRUE(shows(popup->getRewardField(), k.field)) << k.type;
            // The goal text of type 1 is set larger than that of the other families.
            EXPECT_NEAR(sizeIn(popup->getGoalLabel()), k.type == 1 ? 0.095f : 0.0725f, 1e-4f) << k.type;
            EXPECT_TRUE(shows(popup->getPlayButton()->getContentSprite(),
                              Challenges::get_challenge_button(static_cast<CHALLENGE_TYPE>(k.type))));
        }
    }
}

TEST_F(ChallengeInfoPopupTest, LaysOutTheCardInFractionsOfItsSize) {
    ChallengeInfoPopup* popup = openInfo(3);
    // Lets the card and the cross finish growing, since a width read during the growth would be
    // too small.
    run(2.0f);
    EXPECT_NEAR(widthIn(popup->getCard()), 0.8f, 1e-3f);
    struct Case {
        const char* name;
        const engine::Node* node;
        float x, y;
    };
    // Places are fractions from the lower left corner, so x = 0.5 is the middle and the cross at
    // (0.96, 0.975) sits near the upper right corner.
    const Case cases[] = {
        {"title", popup->getTitleLabel(), 0.5f, 0.9f},     {"goal", popup->getGoalLabel(), 0.325f, 0.63f},
        {"field", popup->getRewardField(), 0.5f, 0.62f},   {"reward", popup->getRewardPicture(), 0.855f, 0.395f},
        {"close", popup->getCloseButton(), 0.96f, 0.975f}, {"play", popup->getPlayButton(), 0.5f, 0.225f},
    };
    for (const Case& k : cases) {
        EXPECT_NEAR(placeIn(k.node).x, k.x, 1e-3f) << k.name;
        EXPECT_NEAR(placeIn(k.node).y, k.y, 1e-3f) << k.name;
    }
    EXPECT_NEAR(widthIn(popup->getRewardField()), 1.0f, 1e-3f);
    const engine::Sprite* field = popup->getRewardField();
    // The content size ignores the scale, so the two are multiplied to get the height. A picture
    // 100 high against a field 200 high needs a scale of 1.24 to reach 124.
    EXPECT_NEAR(popup->getRewardPicture()->getContentSize().height * popup->getRewardPicture()->getScale(),
                0.62f * field->getContentSize().height, 0.01f);
    EXPECT_EQ(popup->getPlayLabel()->getString(), "PLAY");
    EXPECT_NEAR(sizeIn(popup->getTitleLabel()), 0.1f, 1e-4f);
}

TEST_F(ChallengeInfoPopupTest, CardGrowsAtFourTenthsAndCloseTakesTapsOnlyFromOnePointFourSeconds) {
    ChallengeInfoPopup* popup = openInfo(2);
    ZQButton* close = popup->getCloseButton();
    int closes = 0;
    close->setVoidTouchDownCallback([&] { ++closes; });
    // Both start values are read before any time runs: the background is clear and the card has no
    // size.
    EXPECT_EQ(popup->getBg()->getOpacity(), 0);
    EXPECT_EQ(popup->getCard()->getScale(), 0.0f);

    // Just short of the 0.4 s delay, so the card must not have begun to grow.
    run(0.38f);
    EXPECT_EQ(popup->getCard()->getScale(), 0.0f);
    run(0.42f);  // 0.8 s: grown and darkened
    EXPECT_NEAR(widthIn(popup->getCard()), 0.8f, 1e-3f);
    EXPECT_EQ(popup->getBg()->getOpacity(), 204);

    // Just short of 1.4 s. The tap below goes to the place of the cross, which is there but cannot
    // be hit while its scale is 0.
    run(0.58f);  // 1.38 s: the cross has no size yet
    EXPECT_EQ(close->getScale(), 0.0f);
    tap(worldCentre(close));
    EXPECT_EQ(closes, 0);

    run(0.5f);  // 1.88 s
    EXPECT_NEAR(widthIn(close), 0.135f, 1e-3f);
    // The same tap now counts, and the total of 1 also shows that the early one was dropped rather
    // than delayed.
    tap(worldCentre(close));
    EXPECT_EQ(closes, 1);
}

TEST_F(ChallengeInfoPopupTest, PlayPulsesAndRunsItsCallbackOnlyWhenSet) {
    ChallengeInfoPopup* popup = openInfo(5);
    ZQButton* play = popup->getPlayButton();
    // Counted before a repeated getPlayButton call: asking again must return the same button and
    // add no second one to the card.
    const size_t children = popup->getCard()->getChildren().size();
    EXPECT_EQ(popup->getPlayButton(), play);
    EXPECT_EQ(popup->getCard()->getChildren().size(), children);
    const float scale = play->getScale();

    run(1.2f);               // the card has grown; the pulse is back at its start
    // An empty std::function throws when called, so the button has to test playCallback before
    // running it.
    tap(worldCentre(play));  // no call-back yet: nothing happens
    int plays = 0;
    popup->playCallback = [&] { ++plays; };
    tap(worldCentre(play));
    EXPECT_EQ(plays, 1);

    // Starting values lie outside the range a pulse can reach, so the first sample replaces both.
    float smallest = 10, largest = 0;
    // 80 frames of 1/60 s make about 1.33 s, longer than the 1.2 s after which the pulse is back
    // at its start, so both ends of the swing are sampled.
    for (int i = 0; i < 80; ++i) {
        run(1.0f / 60);
        smallest = std::min(smallest, play->getScale());
        largest = std::max(largest, play->getScale());
    }
    EXPECT_NEAR(smallest, scale, 0.01f * scale);
    // One percent of slack, because a frame need not fall exactly on the peak.
    EXPECT_NEAR(largest, 1.05f * scale, 0.01f * scale);
}

TEST_F(ChallengeInfoPopupTest, SwallowsTouchesFromTheMomentItIsInTheScene) {
    // Stands behind the popup and counts the touches that get through to it.
    auto* behind = TouchCatcher::create();
    scene->addChild(behind, -1);
    auto* popup = open<ChallengeInfoPopup>(320);
    // The popup has neither a type nor a card yet, and the touch must already be held back.
    tap({270, 100});
    EXPECT_EQ(behind->began, 0);

    popup->setChallengeType(CHALLENGE_SCORE);
    popup->animateOnEnter(0, 0);
    EXPECT_TRUE(popup->getTouchBlock());
    tap({270, 100});
    EXPECT_EQ(behind->began, 0);
    popup->removeFromParent();
    tap({270, 100});
    // With the popup gone the same tap arrives, which shows that the zero counts above came from
    // the popup and not from a catcher that hears nothing.
    EXPECT_EQ(behind->began, 1);
}

TEST_F(ChallengeInfoPopupTest, BuildsOnceAndStopsItsRefreshWhenItLeaves) {
    ChallengeInfoPopup* popup = openInfo(1);
    const size_t children = popup->getCard()->getChildren().size();
    // A second call with other hoop counts must add nothing, neither another card in the container
    // nor more children on the card.
    popup->animateOnEnter(3, 9);
    EXPECT_EQ(popup->getContainer()->getChildren().size(), 1u);
    EXPECT_EQ(popup->getCard()->getChildren().size(), children);
    EXPECT_TRUE(popup->isScheduled("time_missions_update"));
    // Removal may drop the last reference to the popup. The extra one keeps it alive so that its
    // schedule can still be asked for afterwards.
    popup->retain();
    popup->removeFromParent();
    EXPECT_FALSE(popup->isScheduled("time_missions_update"));
    // Balances the retain above. The popup may be destroyed here, so the pointer must not be used
    // after this.
    popup->release();
}

}  // namespace
