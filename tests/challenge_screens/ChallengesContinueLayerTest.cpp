// The challenge continue offer: title, ball picture and colours by family, which buttons show,
// the late "NO THANKS", night colours and the ring that stays full.
#include <gtest/gtest.h>

#include "app/Game.h"
#include "app/Settings.h"
#include "challenge_screens/ChallengeScreensFixture.h"
#include "challenges/ChallengesContinueLayer.h"
#include "engine/render/ProgressTimer.h"

namespace {

// Checks the offer to continue a challenge after a lost ball: what it shows for each family, which
// buttons it offers and when they respond. The helper opens the layer, sets the family and calls
// prepare, which reads the video state, the extra lives and night mode; the tests therefore set
// these first. Buttons arrive over time, so some checks are made before time runs and others
// after. The ring has a countdown that opening does not start. Lives and night mode are kept
// outside the layer and carry over from one offer to the next.
class ChallengesContinueLayerTest : public ChallengeScreensTest {
protected:
    void TearDown() override {
        Settings::setStateOn(SETTINGS_NIGHT_MODE, false);
        ChallengeScreensTest::TearDown();
    }
    // The family goes in before prepare, since the title, the ball picture and the colours all
    // follow from it.
    ChallengesContinueLayer* openOffer(int type) {
        auto* offer = open<ChallengesContinueLayer>(150);
        offer->setChallengeType(static_cast<CHALLENGE_TYPE>(type));
        offer->prepare();
        return offer;
    }
};

TEST_F(ChallengesContinueLayerTest, TitleBallAndColoursByFamily) {
    setVideoAvailable(true);
    for (int type : {1, 2, 3, 4, 5, 6, 0}) {
        // Families 1 and 5 get the three-ball wording and picture. Type 0 is no family but takes
        // the same branch, which pins the fallback.
        const bool three = type == 1 || type == 5 || type == 0;
        const auto family = static_cast<CHALLENGE_TYPE>(type);
        ChallengesContinueLayer* offer = openOffer(type);
        EXPECT_EQ(offer->getTitle()->getString(), three ? "NO BALLS LEFT" : "CONTINUE?") << type;
        EXPECT_TRUE(
            shows(offer->getBallPicture(), three ? "Challenges/popups/3_balls.png" : "Challenges/popups/ball.png"))
            << type;
        EXPECT_EQ(offer->getBallPicture()->getColor(), Challenges::get_challenge_color(family)) << type;
        EXPECT_EQ(offer->getRingTimer()->getSprite()->getColor(), Challenges::get_challenge_color(family)) << type;
        EXPECT_TRUE(
            shows(offer->getVideoButton()->getContentSprite(), Challenges::get_challenge_continue_button(family)))
            << type;
        scene->removeAllChildren();
    }
}

TEST_F(ChallengesContinueLayerTest, LaysOutInTheContainerWithTheTitleOnTheLayer) {
    setVideoAvailable(true);
    Game::addExtraLives(1);
    ChallengesContinueLayer* offer = openOffer(3);
    // The video button starts at scale 0 and widths are measured as drawn, so its entrance has to
    // finish before the layout is checked.
    run(1.0f);
    const engine::Size c = offer->getContainer()->getContentSize();
    struct Case {
        const char* name;
        const engine::Node* node;
        float width, x, y;
    };
    for (const Case& k : {Case{"video", offer->getVideoButton(), 0.5f, 0.5f, 0.32f},
                          Case{"extra life", offer->getExtraLifeButton(), 0.5f, 0.5f, 0.22f},
                          Case{"ring", offer->getRingFrame(), 0.415f, 0.5f, 0.5f}}) {
        EXPECT_NEAR(widthIn(k.node), k.width, 1e-3f) << k.name;
        EXPECT_NEAR(placeIn(k.node).x, k.x, 1e-3f) << k.name;
        EXPECT_NEAR(placeIn(k.node).y, k.y, 1e-3f) << k.name;
    }
    EXPECT_NEAR(placeIn(offer->getNoThanksButton()).y, 0.125f, 1e-3f);
    EXPECT_NEAR(widthIn(offer->getBallPicture()), 0.6f, 1e-3f);
    EXPECT_NEAR(widthIn(offer->getRingTimer()), 0.9f, 1e-3f);
    // 229 is nine tenths of 255, 229.5, with the fraction dropped.
    EXPECT_EQ(offer->getBg()->getOpacity(), 229);

    const engine::Label* title = offer->getTitle();
    EXPECT_EQ(title->getParent(), offer);
    // The title hangs on the layer, but its offset and font size are taken from the container. If
    // both were 960 high, it would sit at 480 + 192 = 672 with a font of 38.4. Measuring from the
    // layer alone would go wrong where the two differ in height.
    EXPECT_NEAR(title->getPositionY(), 0.5f * offer->getContentSize().height + 0.2f * c.height, 0.01f);
    EXPECT_NEAR(title->getFontSize(), 0.04f * c.height, 0.01f);
    EXPECT_FLOAT_EQ(offer->getRingTimer()->getPercentage(), 100.0f);
}

TEST_F(ChallengesContinueLayerTest, GreysByNightAndDay) {
    for (bool night : {false, true}) {
        // The mode is set before the offer opens, because the greys are chosen in the opening.
        Settings::setStateOn(SETTINGS_NIGHT_MODE, night);
        ChallengesContinueLayer* offer = openOffer(2);
        const uint8_t title = night ? 170 : 111, noThanks = night ? 150 : 93;
        EXPECT_EQ(offer->getTitle()->getColor(), (engine::Color3B{title, title, title})) << night;
        EXPECT_EQ(offer->getNoThanksButton()->getLabel()->getColor(), (engine::Color3B{noThanks, noThanks, noThanks}))
            << night;
    }
}

TEST_F(ChallengesContinueLayerTest, ButtonsShowByVideoAndLivesAtOpeningOnly) {
    struct Case {
        bool video;
        int lives;
    };
    for (const Case k : {Case{false, 0}, Case{true, 0}, Case{false, 1}, Case{true, 2}}) {
        setVideoAvailable(k.video);
        // Lives are kept between rows, so the difference is added to reach the row's figure: going
        // from 0 to 1 adds 1, and a surplus would be taken off.
        Game::addExtraLives(k.lives - Game::getExtraLives());
        ChallengesContinueLayer* offer = openOffer(4);
        EXPECT_EQ(offer->getVideoButton()->isVisible(), k.video);
        EXPECT_EQ(offer->getExtraLifeButton()->isVisible(), k.lives >= 1);
        // Scales are read before time runs. The extra life button is there at once, while the
        // video button waits at scale 0 for its entrance, even in the rows where it is hidden.
        EXPECT_GT(offer->getExtraLifeButton()->getScale(), 0.0f) << "no entrance for the extra life";
        EXPECT_EQ(offer->getVideoButton()->getScale(), 0.0f);
        // A video that turns up after opening must not bring the button in; the rows opened
        // without one show this, as their button has to stay hidden for the whole second.
        setVideoAvailable(true);
        run(1.0f);
        EXPECT_EQ(offer->getVideoButton()->isVisible(), k.video) << "asked once, at opening";
        scene->removeAllChildren();
    }
}

TEST_F(ChallengesContinueLayerTest, NoThanksTakesTapsOnlyFromOneSecond) {
    ChallengesContinueLayer* offer = openOffer(6);
    ZQButton* noThanks = offer->getNoThanksButton();
    EXPECT_EQ(noThanks->getLabel()->getString(), "NO THANKS");
    int declines = 0;
    noThanks->setVoidTouchDownCallback([&] { ++declines; });
    // Just before the one second mark the button is both inactive and at scale 0, so an early tap
    // at its place is not taken as a refusal.
    run(0.95f);
    EXPECT_FALSE(noThanks->isActive());
    EXPECT_EQ(noThanks->getScale(), 0.0f);
    tap(worldCentre(noThanks));
    EXPECT_EQ(declines, 0);

    // This takes the clock to 1.5 seconds, past the delay and the grow-in, and the same tap now
    // counts once.
    run(0.55f);
    EXPECT_TRUE(noThanks->isActive());
    EXPECT_NEAR(noThanks->getScale(), 1.0f, 0.01f);
    tap(worldCentre(noThanks));
    EXPECT_EQ(declines, 1);
}

TEST_F(ChallengesContinueLayerTest, TheRingStaysFullUnlessItsCountdownIsStarted) {
    ChallengesContinueLayer* offer = openOffer(1);
    // The end of the countdown may arrive with no call-back set, and an empty function must not be
    // called then.
    offer->progress_animation_did_finish();  // no call-back yet: nothing
    int finished = 0;
    offer->timeFinishedCallback = [&] { ++finished; };
    // Ten seconds is longer than the whole countdown, so a countdown started by opening the offer
    // would have emptied the ring and reported by now.
    run(10.0f);
    EXPECT_FLOAT_EQ(offer->getRingTimer()->getPercentage(), 100.0f);
    EXPECT_EQ(finished, 0);

    offer->start_countdown();
    offer->start_countdown();  // runs once
    // Half the ring is gone after 4 seconds, so a full turn takes about 8; the next 4.2 seconds
    // carry it just past the end. A second start that restarted or doubled the countdown would
    // miss these figures.
    run(4.0f);
    EXPECT_NEAR(offer->getRingTimer()->getPercentage(), 50.0f, 1.0f);
    run(4.2f);
    EXPECT_EQ(finished, 1);
    // Longer than another full countdown, to show that it neither repeats nor reports again.
    run(9.0f);
    EXPECT_EQ(finished, 1);

    int exits = 0;
    // This exit does not report back, so an owner has to carry on without waiting for the
    // call-back.
    offer->animateOnExit([&] { ++exits; });
    EXPECT_EQ(offer->getSoundId(), 0u);
    offer->stop_sound();  // stops nothing: the screen plays no sound
    run(1.0f);
    EXPECT_EQ(exits, 0);
}

}  // namespace
