// The heads-up display: counter layout, best-score labels, the challenge header of every family.
#include <gtest/gtest.h>

#include <string>

#include "app/Game.h"
#include "challenges/ChallengeHeaderTimer.h"
#include "challenges/Challenges.h"
#include "engine/render/Label.h"
#include "scene/HudLayer.h"
#include "screens/CoinsAmmountSprite.h"
#include "widgets/WidgetFixture.h"
#include "widgets/ZQButton.h"

namespace {

// Fixture for the display tests. Each test gets a HudLayer from hud(), which puts it in the scene
// and adds the challenge header when the type calls for one. Tests of the coin total also call
// counter(), because the layer updates whatever sprite its coinsSprite points to. Assertions then
// read labels, icons and positions back through the layer's getters, running frames where a change
// is delayed or animated.
class HudTest : public WidgetTest {
protected:
    // The default of -1 lies outside the family range, so a plain hud() has no challenge header.
    // The type is stored before the header is added, so the header is built with it already set.
    HudLayer* hud(CHALLENGE_TYPE type = static_cast<CHALLENGE_TYPE>(-1)) {
        HudLayer* h = HudLayer::create();
        EXPECT_NE(h, nullptr);
        h->challenge_type = type;
        scene->addChild(h, 61);
        // This range test relies on the enum order: CHALLENGE_NEW_BALL must stay the first family
        // and CHALLENGE_FORTUNE the last.
        if (type >= CHALLENGE_NEW_BALL && type <= CHALLENGE_FORTUNE) h->add_challenges_header();
        return h;
    }
    CoinsAmmountSprite* counter(HudLayer* h) {
        CoinsAmmountSprite* c = CoinsAmmountSprite::createWithHeight(30);
        c->setPositionY(700);
        scene->addChild(c, 75);
        h->coinsSprite = c;
        return c;
    }
    // Half the width is added to x, which takes the sprite to be anchored at its centre.
    static float rightEdge(const CoinsAmmountSprite* c) { return c->getPositionX() + 0.5f * c->getContentSize().width; }
};

TEST_F(HudTest, CounterShowsStoredTotalBelowOneAndPinsToTheRight) {
    Game::addCoins(250);
    HudLayer* h = hud();
    CoinsAmmountSprite* c = counter(h);
    // A value below one stands for "show the stored total", so 0 and -4 both give the 250 added
    // above, while 7 and 1234 are shown as they are.
    const struct {
        int value;
        std::string shown;
    } cases[] = {{0, "250"}, {-4, "250"}, {7, "7"}, {1234, "1234"}};
    for (const auto& k : cases) {
        h->refresh_coins(0, k.value);
        EXPECT_EQ(c->getCoinsLabel()->getString(), k.shown) << "value " << k.value;
        // The right edge stays at 0.95 * 540 = 513 however many digits are shown, so x has to be
        // worked out again after each change of text.
        EXPECT_FLOAT_EQ(rightEdge(c), 0.95f * 540) << "value " << k.value;
        EXPECT_FLOAT_EQ(c->getPositionY(), 700) << "y is the scene's";
    }
}

TEST_F(HudTest, DelayedRefreshReadsTheTotalAtTheEndOfTheDelay) {
    HudLayer* h = hud();
    CoinsAmmountSprite* c = counter(h);
    h->refresh_coins(0, 5);
    h->refresh_coins(0.5f, 0);
    // Added after the refresh was scheduled: the 40 seen below proves the total is read when the
    // delay ends, not when it is requested.
    Game::addCoins(40);
    frames(20);
    EXPECT_EQ(c->getCoinsLabel()->getString(), "5");
    frames(15);
    EXPECT_EQ(c->getCoinsLabel()->getString(), "40");
    EXPECT_FLOAT_EQ(rightEdge(c), 0.95f * 540);
}

TEST_F(HudTest, BestScoreLabelsStayHiddenUntilShown) {
    Game::setScore(31, 0);
    HudLayer* h = hud();
    EXPECT_EQ(h->getBestScoreLabel(), nullptr);
    h->animate_onGameStart();
    EXPECT_FALSE(h->getLeaderboardsButton()->isActive());
    EXPECT_FALSE(h->getDarkModeButton()->isActive());
    h->animate_onGameEnd(false);  // the argument is ignored: still animated
    ASSERT_NE(h->getBestScoreLabel(), nullptr);
    EXPECT_EQ(h->getBestScoreLabel()->getString(), "31");
    EXPECT_EQ(h->getBestScoreTitleLabel()->getString(), "BEST SCORE");
    // The label starts transparent and fades in, so opacity is checked before any frame runs and
    // again 15 frames later.
    EXPECT_EQ(h->getBestScoreLabel()->getOpacity(), 0);
    frames(15);
    EXPECT_EQ(h->getBestScoreLabel()->getOpacity(), 255);
    h->top_labels_hide();
    EXPECT_EQ(h->getBestScoreTitleLabel()->getOpacity(), 0);
    // With false the titles are opaque at once; no frames are run before the check.
    h->top_labels_show(false);
    EXPECT_EQ(h->getBestScoreTitleLabel()->getOpacity(), 255);
}

TEST_F(HudTest, HudNeverClaimsATouch) {
    HudLayer* h = hud();
    EXPECT_FALSE(h->onTouchBegan(nullptr, nullptr));
}

// What one family's header must contain: the number of life icons, and whether it has a countdown
// or a value readout.
struct HeaderCase {
    CHALLENGE_TYPE type;
    size_t lifeIcons;
    bool timer;
    bool readout;
};

// TEST_P needs a parameter source; adding the interface here keeps the helpers of HudTest
// available.
class ChallengeHeaderTest : public HudTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(ChallengeHeaderTest, BuildsTheFamilysContent) {
    const HeaderCase c = GetParam();
    HudLayer* h = hud(c.type);
    ASSERT_NE(h->getChallengeHeaderBar(), nullptr);
    EXPECT_EQ(h->getChallengeHeaderBar()->getColor(), Challenges::get_challenge_color(c.type));
    // The stored index counts from zero and the title from one, so index 0 reads "CHALLENGE 1".
    EXPECT_EQ(h->getChallengeTitleLabel()->getString(),
              "CHALLENGE " + std::to_string(Challenges::get_current_challenge_index(c.type) + 1));
    EXPECT_EQ(h->getChallengeProgressLabel()->getString(), "0/10 HOOPS");
    EXPECT_NE(h->getChallengePauseButton(), nullptr);
    EXPECT_EQ(h->getLifeIcons().size(), c.lifeIcons);
    EXPECT_EQ(h->getChallengeTimer() != nullptr, c.timer);
    EXPECT_EQ(h->getChallengeValueLabel() != nullptr, c.readout);
    const int goal = Challenges::get_challenge_requarement_by_id(Challenges::get_current_challenge_index(c.type), c.type);
    if (c.timer) {
        char shown[8];
        // The countdown is padded to two digits: a goal of 5 would read "05".
        std::snprintf(shown, sizeof shown, "%02d", goal);
        EXPECT_EQ(h->getChallengeTimer()->getSecondsLabel()->getString(), shown);
        EXPECT_FALSE(h->getChallengeTimer()->isRunning());
    }
    if (c.readout) {
        // The goal reaches the readout only with the first refresh; until then both numbers are 0.
        EXPECT_EQ(h->getChallengeValueLabel()->getString(), "0/0");
        h->refreshChallengeHeader(2);
        EXPECT_EQ(h->getChallengeValueLabel()->getString(), "2/" + std::to_string(goal));
        EXPECT_LT(h->getChallengeValueIcon()->getPositionX(), h->getChallengeValueLabel()->getPositionX());
    }
    // Both numbers come from the arguments, so the 10 shown at first gives way to 7.
    h->refreshChallengeProgress(3, 7);
    EXPECT_EQ(h->getChallengeProgressLabel()->getString(), "3/7 HOOPS");
    const size_t children = h->getLivesRow() ? h->getLivesRow()->getChildrenCount() : 0;
    h->refreshChallengeLives(1);  // no lives row: nothing
    if (!h->getLivesRow()) { EXPECT_EQ(children, 0u); }
}

std::string familyName(const ::testing::TestParamInfo<HeaderCase>& info) {
    // Indexed by the enum value, so the order must follow CHALLENGE_TYPE; the empty entry fills
    // index 0. Test names must be unique and without spaces.
    static const char* const names[] = {"", "NewBall", "Time", "Score", "Bounce", "NoAim", "Tokens"};
    return names[info.param.type];
}

// Each family shows exactly one of three things: three lives, a countdown or a readout.
INSTANTIATE_TEST_SUITE_P(Families, ChallengeHeaderTest,
                         ::testing::Values(HeaderCase{CHALLENGE_NEW_BALL, 3, false, false},
                                           HeaderCase{CHALLENGE_TIME, 0, true, false},
                                           HeaderCase{CHALLENGE_SCORE, 0, false, true},
                                           HeaderCase{CHALLENGE_BOUNCE, 0, false, true},
                                           HeaderCase{CHALLENGE_NO_AIM, 3, false, false},
                                           HeaderCase{CHALLENGE_FORTUNE, 0, false, true}),
                         familyName);

TEST_F(HudTest, LivesTurnOffFromTheRightAndBurstAtTheFirstLostOne) {
    HudLayer* h = hud(CHALLENGE_NEW_BALL);
    const auto& icons = h->getLifeIcons();
    ASSERT_EQ(icons.size(), 3u);
    h->refreshChallengeLives(1);
    EXPECT_TRUE(shows(icons[0], "attempt_active.png"));
    EXPECT_TRUE(shows(icons[1], "attempt_inactive.png"));
    EXPECT_TRUE(shows(icons[2], "attempt_inactive.png"));
    // The burst is the newest child of the row, and must be read before the frames below let it
    // remove itself.
    engine::Node* burst = h->getLivesRow()->getChildren().back();
    // With one life left, icon 0 stays lit and the burst marks icon 1, the first one that is off.
    EXPECT_EQ(burst->getPosition(), icons[1]->getPosition());
    frames(40);
    EXPECT_EQ(h->getLivesRow()->getChildrenCount(), 3u) << "the burst removes itself";

    h->refreshChallengeLives(5);  // every icon on: the burst plays at the row's origin
    for (auto* icon : icons) EXPECT_TRUE(shows(icon, "attempt_active.png"));
    EXPECT_EQ(h->getLivesRow()->getChildren().back()->getPosition(), engine::Vec2());

    // All icons go dark first, so the lit ones below can only come from the continue.
    h->refreshChallengeLives(0);
    h->refreshChallengeLivesAfterContinue();
    for (auto* icon : icons) EXPECT_TRUE(shows(icon, "attempt_active.png"));
}

TEST_F(HudTest, PauseAndResumeReachTheCountdown) {
    HudLayer* h = hud(CHALLENGE_TIME);
    ChallengeHeaderTimer* t = h->getChallengeTimer();
    t->startTimer([] {}, 5);
    frames(30);
    h->pause_hud();
    const int left = t->getRemaining();
    // The 30 frames before the pause and 30 after it are enough to lower the count, so 60 frames
    // without a change show that the countdown really stood still.
    frames(60);
    EXPECT_EQ(t->getRemaining(), left);
    h->resume_hud();
    frames(30);
    EXPECT_LT(t->getRemaining(), left);
}

}  // namespace
