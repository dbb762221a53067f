// The complete popup: the won ball or the credited tokens, the delayed token flight, the late
// close cross of a new-ball popup and the one-time theme offer.
#include <gtest/gtest.h>

#include <vector>

#include "app/Game.h"
#include "challenge_screens/ChallengeScreensFixture.h"
#include "challenges/ChallengeCompletePopup.h"
#include "engine/anim/SkeletonAnimation.h"
#include "gameplay/Ball.h"
#include "shop/ShopManager.h"

namespace {

class ChallengeCompletePopupTest : public ChallengeScreensTest {
protected:
    // The type has to be set before animateOnEnter, which builds the popup from it. Tests attach
    // their callbacks after this returns, so they see just what happens later, such as the token
    // flight; the payment itself is already made.
    ChallengeCompletePopup* openComplete(int type) {
        ChallengeCompletePopup* popup = ChallengeCompletePopup::create();
        scene->addChild(popup, 321);
        popup->setChallengeType(static_cast<CHALLENGE_TYPE>(type));
        popup->animateOnEnter();
        return popup;
    }
    // Adds the difference to the current balance, which may be negative: going from 30 to 0 adds
    // -30.
    static void setTokens(int n) { Game::addTokens(n - Game::getTokens()); }
    // Owns every theme but those given.
    static void lockOnly(std::initializer_list<SHOP_ITEM> locked) {
        // Only marks purchases and never takes one back, so a theme meant to stay locked must not
        // be owned beforehand.
        for (SHOP_ITEM theme = 7000; theme <= 7010; ++theme)
            if (std::find(locked.begin(), locked.end(), theme) == locked.end())
                ShopManager::getInstance()->set_item_purchase(theme);
    }
    // A ball without a skeleton gives an empty name, which endsWith then rejects as not active.
    static std::string animation(Ball* ball) {
        engine::SkeletonAnimation* skeleton = ball->getBallSpineAnimation();
        return skeleton ? skeleton->getCurrentAnimationName() : "";
    }
    static bool endsWith(const std::string& s, const std::string& tail) {
        // The length test must come first: with a shorter string the unsigned subtraction would
        // wrap round and compare would throw.
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    }
};

TEST_F(ChallengeCompletePopupTest, ANewBallPopupShowsTheWonBallEquipAndALateCloseCross) {
    // The second argument is how many challenges of the type are done, so 0 puts the popup on the
    // first one and the title reads CHALLENGE 1.
    completed(1, 0);
    setTokens(30);
    ChallengeCompletePopup* popup = openComplete(1);
    int flights = 0, equips = 0, closes = 0;
    popup->tokenCallback = [&](int, engine::Vec2) { ++flights; };
    popup->equipCallback = [&] { ++equips; };
    popup->getCloseButton()->setVoidTouchDownCallback([&] { ++closes; });

    EXPECT_EQ(popup->getRewardBall(), 3007);
    EXPECT_EQ(popup->getTokenReward(), 0);
    // A ball reward leaves the balance as it was, and no tokens label is made.
    EXPECT_EQ(Game::getTokens(), 30);
    EXPECT_EQ(popup->getTitleLabel()->getString(), "CHALLENGE 1 COMPLETED!");
    EXPECT_EQ(popup->getSubtitleLabel()->getString(), "CHALLENGE BALL UNLOCKED!");
    EXPECT_EQ(popup->getSubtitleLabel()->getColor(), Challenges::get_challenge_color(CHALLENGE_NEW_BALL));
    EXPECT_EQ(popup->getMainLabel()->getString(), "EQUIP");
    EXPECT_EQ(popup->getTokensLabel(), nullptr);
    ASSERT_NE(popup->getBall(), nullptr);
    EXPECT_NEAR(widthIn(popup->getBall()), 0.285f, 1e-3f);
    EXPECT_EQ(popup->getCard()->getScale(), 0.0f);

    // Together with the next step this brackets the change of animation: still idle at 1.8 s,
    // active by 1.9 s.
    run(1.8f);
    EXPECT_FALSE(endsWith(animation(popup->getBall()), "_active"));
    run(0.1f);  // 1.9 s
    EXPECT_TRUE(endsWith(animation(popup->getBall()), "_active")) << animation(popup->getBall());
    EXPECT_NEAR(widthIn(popup->getCard()), 0.8f, 1e-3f);

    run(0.9f);  // 2.8 s: the cross has not started growing
    EXPECT_EQ(popup->getCloseButton()->getScale(), 0.0f);
    // The button is already at its place but has no size, and a tap there must not reach its
    // callback.
    tap(worldCentre(popup->getCloseButton()));
    EXPECT_EQ(closes, 0);
    run(0.6f);  // 3.4 s
    EXPECT_NEAR(widthIn(popup->getCloseButton()), 0.135f, 1e-3f);
    tap(worldCentre(popup->getCloseButton()));
    tap(worldCentre(popup->getMainButton()));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(equips, 1);
    // Checked after the whole sequence, well past the moment when a token popup asks for its
    // flight.
    EXPECT_EQ(flights, 0);
}

TEST_F(ChallengeCompletePopupTest, SomeWonBallsStayIdle) {
    completed(1, 3);  // challenge 3 wins ball 3002
    ChallengeCompletePopup* popup = openComplete(1);
    EXPECT_EQ(popup->getRewardBall(), 3002);
    // Well beyond the 1.9 s by which ball 3007 has turned active, so idle here means it stays idle
    // rather than being late.
    run(3.0f);
    EXPECT_FALSE(endsWith(animation(popup->getBall()), "_active"));
}

TEST_F(ChallengeCompletePopupTest, TokenFamiliesPayAtOnceAndAskForTheFlightAtOnePointSevenFive) {
    struct Case {
        int type, done, reward;
    };
    // Type 3 with 25 done pays 0 and covers the empty reward: the label still reads +0, but no
    // flight is asked for.
    for (const Case& k : {Case{2, 0, 10}, Case{5, 24, 25}, Case{6, 9, 50}, Case{3, 25, 0}}) {
        completed(k.type, k.done);
        setTokens(0);
        ChallengeCompletePopup* popup = openComplete(k.type);
        std::vector<std::pair<int, engine::Vec2>> flights;
        popup->tokenCallback = [&](int n, engine::Vec2 from) { flights.push_back({n, from}); };
        int oks = 0;
        popup->okCallback = [&] { ++oks; };

        // No time has run yet, so the tokens must be credited while the popup is built and do not
        // wait for the flight.
        EXPECT_EQ(Game::getTokens(), k.reward) << k.type;
        EXPECT_EQ(popup->getTokenReward(), k.reward);
        EXPECT_EQ(popup->getTokensLabel()->getString(), "+" + std::to_string(k.reward));
        EXPECT_EQ(popup->getSubtitleLabel()->getString(), "THEME TOKENS RECEIVED!");
        EXPECT_EQ(popup->getMainLabel()->getString(), "OK");
        EXPECT_TRUE(shows(popup->getRewardPicture(), "Challenges/popups/tokens.png"));
        EXPECT_EQ(popup->getRewardBall(), -1);

        // 1.73 s and then 1.78 s bracket the flight at 1.75 s.
        run(1.73f);
        EXPECT_TRUE(flights.empty()) << k.type;
        run(0.05f);
        // Fatal because flights[0] is read below. The expected count is 0 for a zero reward and 1
        // otherwise.
        ASSERT_EQ(flights.size(), k.reward > 0 ? 1u : 0u) << k.type;
        if (!flights.empty()) {
            EXPECT_EQ(flights[0].first, k.reward);
            const engine::Sprite* picture = popup->getRewardPicture();
            // A position is relative to the parent, so it is the parent that converts it to the
            // world coordinates the callback receives.
            const engine::Vec2 centre = picture->getParent()->convertToWorldSpace(picture->getPosition());
            EXPECT_NEAR(flights[0].second.x, centre.x, 0.5f);
            EXPECT_NEAR(flights[0].second.y, centre.y, 0.5f);
        }
        // Now at 3.78 s, past the time a new-ball popup has its cross, so a hidden cross here is
        // not just a late one.
        run(2.0f);
        EXPECT_FALSE(popup->getCloseButton()->isVisible());
        EXPECT_FALSE(popup->getCloseButton()->isActive());
        tap(worldCentre(popup->getMainButton()));
        EXPECT_EQ(oks, 1) << k.type;
        EXPECT_LE(flights.size(), 1u);
        // The callbacks hold references to this pass's local variables, so the popup has to leave
        // the scene before they go out of scope.
        scene->removeAllChildren();
    }
}

TEST_F(ChallengeCompletePopupTest, OffersEachLockedThemeOnceInShopOrderWhenTheBalancePays) {
    lockOnly({7002, 7004});  // 400 and 100 tokens
    struct Case {
        int balanceBefore;  // the reward of time challenge 0 adds 10
        SHOP_ITEM offered;
    };
    // The cases depend on their order. 440 + 10 = 450 pays for either theme: 7004 comes first
    // although its number is higher, then 7002, and the third popup finds both already offered.
    for (const Case& k : {Case{440, 7004}, Case{440, 7002}, Case{440, -1}}) {
        setTokens(k.balanceBefore);
        ChallengeCompletePopup* popup = openComplete(2);
        int unlocks = 0, oks = 0;
        popup->unlockThemeCallback = [&] { ++unlocks; };
        popup->okCallback = [&] { ++oks; };
        EXPECT_EQ(popup->getOfferedTheme(), k.offered);
        EXPECT_EQ(popup->getMainLabel()->getString(), k.offered == -1 ? "OK" : "UNLOCK\nTHEME");
        run(2.0f);
        tap(worldCentre(popup->getMainButton()));
        // The main button has one job at a time: with an offer it runs the unlock callback,
        // without one the OK callback.
        EXPECT_EQ(unlocks, k.offered == -1 ? 0 : 1);
        EXPECT_EQ(oks, k.offered == -1 ? 1 : 0);
        scene->removeAllChildren();
    }
    // The mark is kept by Challenges, not by the popup, so it outlives the popups removed above.
    EXPECT_TRUE(Challenges::get_challenge_theme_force_shown(7002));
    EXPECT_TRUE(Challenges::get_challenge_theme_force_shown(7004));
}

TEST_F(ChallengeCompletePopupTest, AThemeQualifiesFromItsPriceExactly) {
    lockOnly({7003, 7004});  // 500 and 100 tokens
    struct Case {
        int balanceBefore;
        SHOP_ITEM offered;
    };
    // The reward of 10 counts towards the price: 89 gives 99 and no offer, 90 gives exactly 100
    // and theme 7004. At 499 theme 7003 is still too dear and 7004 was offered before, so nothing
    // is left; 500 brings 7003.
    for (const Case& k : {Case{89, -1}, Case{90, 7004}, Case{489, -1}, Case{490, 7003}}) {
        setTokens(k.balanceBefore);
        // No time is run: the offer is settled by the time animateOnEnter returns.
        EXPECT_EQ(openComplete(2)->getOfferedTheme(), k.offered) << k.balanceBefore;
    }
}

TEST_F(ChallengeCompletePopupTest, ASecondBuildPaysNothingMore) {
    completed(4, 20);  // reward 25
    setTokens(0);
    ChallengeCompletePopup* popup = openComplete(4);
    int flights = 0;
    popup->tokenCallback = [&](int, engine::Vec2) { ++flights; };
    // The second call comes before the flight is due, so a repeated build would show up as 50
    // tokens, two flights or four children.
    popup->animateOnEnter();
    run(3.0f);
    EXPECT_EQ(Game::getTokens(), 25);
    EXPECT_EQ(flights, 1);
    EXPECT_EQ(popup->getContainer()->getChildren().size(), 2u);  // beams and card
}

}  // namespace
