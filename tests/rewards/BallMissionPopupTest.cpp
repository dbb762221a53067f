// The ball-mission popup's five variants over the generated pictures: what each shows, the
// progress bar and the calendar missions' time text, and pictures of each written under the
// build folder (screenshots/rewards/) for looking at by eye.
#include <gtest/gtest.h>

#include <functional>

#include "endrun/EndRunFixture.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/SDLRenderer.h"
#include "gameplay/Ball.h"
#include "rewards/BallMissionPopup.h"
#include "rewards/BallMissions.h"
#include "scene/GameLayer.h"

namespace {

// BallMissions is one shared instance, so it is destroyed before and after each test; otherwise
// progress set in one would decide whether the next shows a ball as locked.
class BallMissionPopupTest : public EndRunTest {
protected:
    void SetUp() override {
        EndRunTest::SetUp();
        BallMissions::destroyInstance();
    }
    void TearDown() override {
        // The director must let go of the renderer here, as the fixture's unique_ptr destroys it
        // after TearDown.
        director().setRenderer(nullptr);
        BallMissions::destroyInstance();
        EndRunTest::TearDown();
    }
    BallMissionPopup* popup() { return open<BallMissionPopup>(400); }
    // Where a child of the frame sits, in fractions of the frame's size.
    static engine::Vec2 placeIn(const BallMissionPopup* p, const engine::Node* node) {
        // Fractions make the expected places independent of the size of the frame picture.
        const engine::Size f = p->getFrame()->getContentSize();
        return {node->getPositionX() / f.width, node->getPositionY() / f.height};
    }
    // Two children of the frame, one wholly above the other.
    static void expectAbove(const engine::Node* upper, const engine::Node* lower) {
        // The y axis points up, so the lower edge of the upper node is compared with the top edge
        // of the lower one. Touching edges pass.
        EXPECT_GE(upper->getBoundingBox().getMinY(), lower->getBoundingBox().getMaxY())
            << upper->getBoundingBox().getMinY() << " over " << lower->getBoundingBox().getMaxY();
    }
    void shoot(const std::string& name) {
        // Two seconds let the entry animation finish before the picture is taken.
        run(2.0f);
        saveScreenshot(*renderer, "rewards", name);
    }
    void drawOffscreen() {
        // Only tests that take pictures call this. The renderer stays null in the others, so
        // shoot() needs this call first.
        renderer = useScreenOfThisRun();
        open<GameLayer>(0)->refresh_dark_mode_bg_img();
    }
    std::unique_ptr<engine::SDLRenderer> renderer;
};

TEST_F(BallMissionPopupTest, ALockedMissionShowsItsProgressAndTryAnUnlockedOneEquipAndDone) {
    BallMissions::set_mission_target_completion(9, 4);  // ball 2035: 4 of 10 perfects in a row
    BallMissionPopup* locked = popup();
    locked->animateOnEnter(2035);
    EXPECT_EQ(locked->getItem(), 2035);
    EXPECT_TRUE(locked->getTouchBlock());
    EXPECT_EQ(locked->getHeadline()->getString(), "TO UNLOCK");
    EXPECT_EQ(locked->getDescriptionLabel()->getString(), "Score 10 perfects in a row");
    EXPECT_EQ(locked->getProgressLabel()->getString(), "4/10");
    // 4 of 10 is 40 percent.
    EXPECT_FLOAT_EQ(locked->getProgressFill()->getPercentage(), 40);
    EXPECT_TRUE(locked->getProgressBar()->isVisible());
    ASSERT_NE(locked->getTryButton(), nullptr);
    ASSERT_NE(locked->getFirstButton(), nullptr);
    // The buttons of the other variant are not created at all, so code that uses these getters has
    // to expect null.
    EXPECT_EQ(locked->getEquipButton(), nullptr);
    EXPECT_EQ(locked->getSecondExitButton(), nullptr);
    EXPECT_EQ(locked->getFrame()->getScaleX(), 0) << "the frame grows in from nothing";
    // The goal takes two lines and grows downward, clear of the heading and of the count.
    ASSERT_EQ(locked->getDescriptionLabel()->getStringNumLines(), 2);
    expectAbove(locked->getHeadline(), locked->getDescriptionLabel());
    expectAbove(locked->getDescriptionLabel(), locked->getProgressLabel());
    expectAbove(locked->getProgressLabel(), locked->getProgressBar());
    // After a second the frame has grown to its final scale. The bounding box includes that scale,
    // which makes the width comparable with 0.7 of the container.
    run(1.0f);
    const float containerWidth = locked->getContainer()->getContentSize().width;
    EXPECT_NEAR(locked->getFrame()->getBoundingBox().size.width, 0.7f * containerWidth, 1);

    BallMissions::set_mission_target_completion(9, 25);  // past the target: a full bar, never more
    BallMissionPopup* unlocked = popup();
    unlocked->animateOnEnter(2035);
    EXPECT_EQ(unlocked->getHeadline()->getString(), "UNLOCKED!");
    // 25 of 10 would be 250 percent; the bar stops at 100.
    EXPECT_FLOAT_EQ(unlocked->getProgressFill()->getPercentage(), 100);
    // Unlike the buttons, the count and bar exist in this variant too and are merely hidden, with
    // the done mark shown in their stead.
    EXPECT_FALSE(unlocked->getProgressLabel()->isVisible());
    EXPECT_FALSE(unlocked->getProgressBar()->isVisible());
    ASSERT_NE(unlocked->getDoneMark(), nullptr);
    EXPECT_TRUE(unlocked->getDoneMark()->isVisible());
    ASSERT_NE(unlocked->getEquipButton(), nullptr);
    expectAbove(unlocked->getHeadline(), unlocked->getDescriptionLabel());
    expectAbove(unlocked->getDescriptionLabel(), unlocked->getDoneMark());
    expectAbove(unlocked->getDoneMark(), unlocked->getEquipButton());
    EXPECT_NE(unlocked->getSecondExitButton(), nullptr);
    EXPECT_EQ(unlocked->getTryButton(), nullptr);
    EXPECT_EQ(unlocked->getFirstButton(), nullptr);
}

TEST_F(BallMissionPopupTest, AnOwnedSecretBallShowsTheLiveBallTitleAndDescriptionALockedOneOnlyItsTitle) {
    BallMissions::set_mission_target_completion(25, 1);  // ball 4000
    BallMissionPopup* owned = popup();
    // Ownership has to be set before the popup is entered, because entering builds the content
    // that depends on it.
    owned->setSecretOwned(true);
    owned->animateOnEnter(4000);
    EXPECT_EQ(owned->getHeadline()->getString(), "SECRET BALL UNLOCKED!");
    ASSERT_NE(owned->getBallPreview(), nullptr);
    EXPECT_EQ(owned->getBallPreview()->skin, 4000);
    // The still picture is created even here, but gives way to the live ball.
    EXPECT_FALSE(owned->getBallPicture()->isVisible());
    EXPECT_EQ(owned->getMissionTitleLabel()->getString(), "CLEAN BOUNCES");
    EXPECT_EQ(owned->getDescriptionLabel()->getString(), "Perfect double-bounce");
    EXPECT_NEAR(placeIn(owned, owned->getDescriptionLabel()).y, 0.365f, 1e-4);
    EXPECT_FALSE(owned->getDoneMark()->isVisible());

    BallMissionPopup* locked = popup();
    locked->animateSecretBallOnEnter(4001);
    EXPECT_EQ(locked->getMissionTitleLabel()->getString(), "BOUNCE STREAK");
    // The label is missing altogether, so a locked secret ball does not give away how it is
    // earned.
    EXPECT_EQ(locked->getDescriptionLabel(), nullptr) << "never the description";
    EXPECT_EQ(locked->getHeadline(), nullptr);
    EXPECT_NE(locked->getFirstButton(), nullptr);
}

TEST_F(BallMissionPopupTest, FortuneVariantsPopTheirExitInLateAndTheOrangeButtonRunsTheCallBack) {
    int called = 0;
    BallMissionPopup* ball = popup();
    ball->setFortuneCallback([&] { ++called; });
    ball->animateFortuneWheelBallOnEnter(5003);
    EXPECT_EQ(ball->getHeadline()->getString(), "FORTUNE BALL\nUNLOCKED!");
    ASSERT_NE(ball->getBallPreview(), nullptr);
    ASSERT_NE(ball->getSecondExitButton(), nullptr);
    run(0.8f);
    // At 0.8 s the exit button exists with scale 0; the further 0.7 s brings the total to 1.5 s,
    // well past its start.
    EXPECT_EQ(ball->getSecondExitButton()->getScaleX(), 0) << "still hidden before 0.85 s";
    run(0.7f);
    EXPECT_GT(ball->getSecondExitButton()->getScaleX(), 0);
    // The tap goes to the button's place at this moment, so it comes after the animation has run.
    tap(worldCentre(ball->getFirstButton()));
    EXPECT_EQ(called, 1);

    BallMissionPopup* key = popup();
    key->animateFortuneWheelChallengeOnEnter();
    // This variant is about a challenge and receives no ball number, hence -1.
    EXPECT_EQ(key->getItem(), -1);
    EXPECT_EQ(key->getHeadline()->getString(), "COLLECT CHALLENGE\nUNLOCKED!");
    EXPECT_EQ(key->getFirstButton()->getLocalZOrder(), 10);
    run(1.0f);
    // The call-back belongs to a single popup: the one set on the first must not run for this one.
    tap(worldCentre(key->getFirstButton()));  // no call-back set: nothing runs
    EXPECT_EQ(called, 1);
}

TEST_F(BallMissionPopupTest, CalendarMissionsShowDaysThenAClock) {
    struct Case {
        BALL_MISSION mission;
        int remaining;
        const char* text;
    };
    // From one day upward the text is the mission's length less the whole days left: 6 days and 17
    // hours of 7 give 7 - 6 = 1, so "1/7". Exactly 86400 s still counts as a day and gives
    // "29/30". Below that a clock appears: 18729 s is 5 h, 12 min and 9 s. Hours are dropped under
    // 3600 s, and a negative remainder shows as zero.
    for (const Case& c : {Case{12, 6 * 86400 + 17 * 3600, "1/7"}, Case{15, 2592000, "0/30"}, Case{15, 86400, "29/30"},
                          Case{12, 18729, "05:12:09"}, Case{11, 3600, "01:00:00"}, Case{11, 3599, "59:59"},
                          Case{15, -40, "00:00"}})
        EXPECT_EQ(BallMissionPopup::time_text(c.mission, c.remaining), c.text) << c.mission << " " << c.remaining;

    BallMissionPopup* p = popup();  // without a world time the mission clock shows its whole span
    p->animateOnEnter(2033);  // mission 11's ball
    // The whole span is 20 hours, less than a day, so it takes the clock form.
    EXPECT_EQ(p->getProgressLabel()->getString(), "20:00:00");
}

TEST_F(BallMissionPopupTest, PicturesOfEachVariant) {
    drawOffscreen();
    // Ball 2035 stays locked at 6 of 10 for its picture, while missions 17 and 25 are filled for
    // the unlocked ones.
    BallMissions::set_mission_target_completion(9, 6);
    BallMissions::set_mission_target_completion(17, 20);
    BallMissions::set_mission_target_completion(25, 1);
    // The name is handed on to the saved screenshot, and build chooses the variant by the entry
    // method it calls.
    struct Shot {
        const char* name;
        std::function<void(BallMissionPopup*)> build;
    };
    for (const Shot& s : {Shot{"mission-locked", [](BallMissionPopup* p) { p->animateOnEnter(2035); }},
                          Shot{"mission-unlocked", [](BallMissionPopup* p) { p->animateOnEnter(2049); }},
                          Shot{"secret-unlocked",
                               [](BallMissionPopup* p) {
                                   p->setSecretOwned(true);
                                   p->animateOnEnter(4000);
                               }},
                          Shot{"challenge-ball", [](BallMissionPopup* p) { p->animateChallengeBallOnEnter(3002); }},
                          Shot{"secret-locked", [](BallMissionPopup* p) { p->animateSecretBallOnEnter(4003); }},
                          Shot{"fortune-ball", [](BallMissionPopup* p) { p->animateFortuneWheelBallOnEnter(5003); }},
                          Shot{"fortune-key", [](BallMissionPopup* p) { p->animateFortuneWheelChallengeOnEnter(); }}}) {
        BallMissionPopup* p = popup();
        s.build(p);
        shoot(s.name);
        // Without this the next picture would be taken with the earlier popup still in the scene.
        p->removeFromParent();
    }
}

}  // namespace
