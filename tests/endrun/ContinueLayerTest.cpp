// The continue offer: layout, which buttons show, the late "NO THANKS", the ring that stays full.
#include <gtest/gtest.h>

#include "app/Game.h"
#include "endrun/EndRunFixture.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "screens/ContinueLayer.h"

// Opens the continue offer in a test scene and checks its layout, its buttons and its timing as
// the clock is run forward. Where they matter, the video and the extra lives are set before
// openOffer, because prepare settles which buttons show. After that, run moves time on, tap sends
// touches, and the offer's getters show the result. The extra lives are static state of Game and
// carry over from one offer to the next.
class ContinueLayerTest : public EndRunTest {
protected:
    ContinueLayer* openOffer() {
        auto* offer = open<ContinueLayer>(150);
        // The getters are read right after this, so the parts must have been built by now.
        offer->prepare();
        return offer;
    }
};

TEST_F(ContinueLayerTest, LaysOutEveryPartAsFractionsOfTheContainer) {
    setVideoAvailable(true);
    Game::addExtraLives(1);
    ContinueLayer* offer = openOffer();
    // The ring and the continue button grow from scale 0, so widths measured earlier would be too
    // small.
    run(1.0f);  // past the entrance

    const engine::Size c = offer->getContainer()->getContentSize();
    struct Case {
        const char* name;
        engine::Node* node;
        float width, x, y;
    };
    const Case cases[] = {
        {"continue", offer->getContinueButton(), 0.5f, 0.5f, 0.32f},
        {"extra life", offer->getExtraLifeButton(), 0.5f, 0.5f, 0.22f},
        {"ring", offer->getRing(), 0.415f, 0.5f, 0.5f},
    };
    for (const Case& k : cases) {
        // Stops here on a missing part, since the next lines use the node.
        ASSERT_NE(k.node, nullptr) << k.name;
        EXPECT_NEAR(drawnWidth(k.node), k.width * c.width, 0.5f) << k.name;
        EXPECT_NEAR(k.node->getPositionX(), k.x * c.width, 0.01f) << k.name;
        EXPECT_NEAR(k.node->getPositionY(), k.y * c.height, 0.01f) << k.name;
    }
    ZQButton* noThanks = offer->getNoThanksButton();
    EXPECT_EQ(noThanks->getLabel()->getString(), "NO THANKS");
    EXPECT_NEAR(noThanks->getPositionY(), 0.125f * c.height, 0.01f);

    // Ball and timer sit in the ring picture, sized by its own width.
    const float ringW = offer->getRing()->getContentSize().width;
    // Measured against the ring's own unscaled width: in a ring 200 wide the ball is 120 and the
    // timer 180.
    EXPECT_NEAR(drawnWidth(offer->getBall()), 0.6f * ringW, 0.5f);
    EXPECT_NEAR(drawnWidth(offer->getRingTimer()), 0.9f * ringW, 0.5f);
    EXPECT_EQ(offer->getBg()->getOpacity(), 229);
}

TEST_F(ContinueLayerTest, ButtonsShowByTheVideoAndExtraLivesAtOpening) {
    struct Case {
        bool video;
        int lives;
    };
    for (const Case k : {Case{false, 0}, Case{true, 0}, Case{false, 1}, Case{true, 3}}) {
        setVideoAvailable(k.video);
        // Lives can only be added to, so the difference is added: going from 1 to 3 adds 2, and
        // lives left from before are taken off.
        Game::addExtraLives(k.lives - Game::getExtraLives());
        ContinueLayer* offer = openOffer();
        EXPECT_EQ(offer->getContinueButton()->isVisible(), k.video) << k.video << k.lives;
        EXPECT_EQ(offer->getExtraLifeButton()->isVisible(), k.lives >= 1) << k.video << k.lives;
        // The extra-life button shows at full size at once; the others grow in.
        EXPECT_GT(offer->getExtraLifeButton()->getScale(), 0.0f);
        // No time has run since opening, so these are the scales the entrance starts from.
        EXPECT_EQ(offer->getContinueButton()->getScale(), 0.0f);
        EXPECT_EQ(offer->getRing()->getScale(), 0.0f);
        // Takes the old offer away, so that the next case has the scene to itself.
        scene->removeAllChildren();
    }
}

TEST_F(ContinueLayerTest, AVideoThatArrivesLaterDoesNotShowTheContinueButton) {
    setVideoAvailable(false);
    ContinueLayer* offer = openOffer();
    setVideoAvailable(true);
    // Long enough for the entrance to end, so a button that was merely late would be seen.
    run(2.0f);
    EXPECT_FALSE(offer->getContinueButton()->isVisible());
}

TEST_F(ContinueLayerTest, NoThanksTakesTapsOnlyAfterOneAndAHalfSeconds) {
    ContinueLayer* offer = openOffer();
    ZQButton* noThanks = offer->getNoThanksButton();
    int declines = 0;
    noThanks->setVoidTouchDownCallback([&] { ++declines; });

    // Just short of the 1.5 s; the next run brings the total to 2.0 s, past the delay and the
    // growing in.
    run(1.4f);
    EXPECT_FALSE(noThanks->isActive());
    EXPECT_EQ(noThanks->getScale(), 0.0f);
    // Taps the spot where the button will be: while inactive it must not call back.
    tap(worldCentre(noThanks));
    EXPECT_EQ(declines, 0);

    run(0.6f);
    EXPECT_TRUE(noThanks->isActive());
    EXPECT_NEAR(noThanks->getScale(), 1.0f, 0.01f);
    tap(worldCentre(noThanks));
    EXPECT_EQ(declines, 1);
}

TEST_F(ContinueLayerTest, NoThanksHitAreaIsTwiceItsBoxEachWay) {
    ContinueLayer* offer = openOffer();
    run(2.0f);
    ZQButton* noThanks = offer->getNoThanksButton();
    const engine::Size c = offer->getContainer()->getContentSize();
    const engine::Vec2 centre = worldCentre(noThanks);
    // The box is half the container's width and 0.0275 of its height. Doubled, it spans the full
    // width, so it reaches 0.5 of the width and 0.0275 of the height from the centre.
    const float halfW = 0.5f * c.width, halfH = 0.0275f * c.height;  // half of twice the box
    // Probes one unit inside opposite corners, then two units outside one side and the bottom.
    EXPECT_TRUE(noThanks->isTouchingButton(centre + engine::Vec2{halfW - 1, halfH - 1}));
    EXPECT_TRUE(noThanks->isTouchingButton(centre - engine::Vec2{halfW - 1, halfH - 1}));
    EXPECT_FALSE(noThanks->isTouchingButton(centre + engine::Vec2{halfW + 2, 0}));
    EXPECT_FALSE(noThanks->isTouchingButton(centre - engine::Vec2{0, halfH + 2}));
}

TEST_F(ContinueLayerTest, TheRingStaysFullAndTheTimeFinishedCallbackNeverFiresByItself) {
    ContinueLayer* offer = openOffer();
    int finished = 0;
    offer->progress_animation_did_finish();  // no call-back yet: nothing
    offer->timeFinishedCallback = [&] { ++finished; };
    // Longer than the eight-second countdown, so one started by prepare would have emptied the
    // ring and fired.
    run(10.0f);
    EXPECT_FLOAT_EQ(offer->getRingTimer()->getPercentage(), 100.0f);
    EXPECT_EQ(finished, 0);

    offer->progress_animation_did_finish();
    offer->progress_animation_did_finish();
    // Called directly, the method fires each time; running only once is a rule of start_countdown.
    EXPECT_EQ(finished, 2);
}

TEST_F(ContinueLayerTest, TheBuiltCountdownEmptiesTheRingInEightSecondsThenFiresOnce) {
    ContinueLayer* offer = openOffer();
    int finished = 0;
    offer->timeFinishedCallback = [&] { ++finished; };
    offer->start_countdown();
    offer->start_countdown();  // the countdown runs once
    run(4.0f);
    // Four of eight seconds leave half the ring; the tolerance allows for time moving in frame
    // steps.
    EXPECT_NEAR(offer->getRingTimer()->getPercentage(), 50.0f, 1.0f);
    EXPECT_EQ(finished, 0);
    // 8.2 s in all, a little past the end, so the last step is surely done.
    run(4.2f);
    EXPECT_FLOAT_EQ(offer->getRingTimer()->getPercentage(), 0.0f);
    EXPECT_EQ(finished, 1);
    // Another whole countdown's time, in which a repeat or the second start would show up.
    run(9.0f);
    EXPECT_EQ(finished, 1);
}

TEST_F(ContinueLayerTest, ExitAnimationNeverCallsBackAndStoppingSoundIdZeroIsHarmless) {
    ContinueLayer* offer = openOffer();
    int calls = 0;
    // The exit animation accepts a callback but does not call it, so a caller must not wait for it
    // to go on.
    offer->animateOnExit([&] { ++calls; });
    run(2.0f);
    EXPECT_EQ(calls, 0);
    // No sound was started, so the id is still 0 when stop_sound is called with it.
    EXPECT_EQ(offer->getSoundId(), 0u);
    offer->stop_sound();
    offer->removeFromParent();
    // Steps the clock after the removal, so anything still scheduled for the offer would run now.
    run(0.1f);
}

TEST_F(ContinueLayerTest, ASecondPrepareBuildsNothingMore) {
    ContinueLayer* offer = openOffer();
    const size_t parts = offer->getContainer()->getChildrenCount();
    ZQButton* noThanks = offer->getNoThanksButton();
    engine::ProgressTimer* timer = offer->getRingTimer();
    offer->prepare();
    // The same count and the same pointers together show that nothing was added or replaced, so
    // callbacks already set on the button stay in force.
    EXPECT_EQ(offer->getContainer()->getChildrenCount(), parts);
    EXPECT_EQ(offer->getNoThanksButton(), noThanks);
    EXPECT_EQ(offer->getRingTimer(), timer);
}
