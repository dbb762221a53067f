// What an earned rewarded video pays in the game scene, by the type it was asked for, 0.25 s
// after the host's answer; what a video that was not earned does; the star-multiplier levels.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/Game.h"
#include "challenges/Challenges.h"
#include "engine/services/UserDefault.h"
#include "gameplay/StarMultiplier.h"
#include "rewards/BallMissionPopup.h"
#include "scene/GameSceneScreensFixture.h"
#include "screens/GameOverLayer.h"
#include "widgets/ZQButton.h"
#include "screens/MenuLayer.h"
#include "screens/StarMultiplierButton.h"
#include "shop/Shop.h"
#include "shop/ShopLayer.h"
#include "shop/VideoBallUnlockPopup.h"
#include "zq/ZQTimers.h"

namespace {

constexpr SHOP_ITEM kMissionBall = 2035;
constexpr SHOP_ITEM kVideoBall = 6005;  // four videos
int cooldownStart = 0;                   // of the new-ball cooldown before its video
int videosWatched = 0;                   // of the video ball before its video

class RewardsTest : public GameScreensTest {
protected:
    void TearDown() override {
        StarMultiplier::setClock(nullptr);
        GameScreensTest::TearDown();
    }
    // The host answers `state` for a video of `type`; the reward is due 0.25 s later.
    static void answer(GameScene* game, WATCH_VIDEO_TYPE type, WATCH_VIDEO_STATE state) {
        game->ad_video_didchange_state(type, state);
    }
};

// Each paying type: what the scene needs open, and what the reward leaves behind.
struct Reward {
    WATCH_VIDEO_TYPE type;
    std::function<void(GameScene*)> setUp;
    std::function<bool(GameScene*)> granted;
    int coins;  // credited once the flown coins arrive
};

const Reward kRewards[] = {
    {WATCH_VIDEO_TYPE_GAMEOVER_COINS, endRun, [](GameScene* g) {
         return g->getFlyingObjects().size() == GameScene::kVideoCoins && !g->getGameOverPopup()->getVideoButton()->isActive();
     }, 25},
    {WATCH_VIDEO_TYPE_SHOP_COINS, [](GameScene* g) { g->didSelect_menu_shop(); }, [](GameScene* g) {
         return g->getFlyingObjects().size() == GameScene::kVideoCoins;
     }, 25},
    {WATCH_VIDEO_TYPE_COIN_SHOP_COINS, [](GameScene* g) { g->didSelect_coins(); }, [](GameScene* g) {
         return g->getFlyingObjects().size() == GameScene::kVideoCoins;
     }, 25},
    {WATCH_VIDEO_TYPE_TRY_MISSION_BALL,
     [](GameScene* g) {
         g->didSelect_menu_shop();
         g->open_popup_ballmission(kMissionBall);
     },
     [](GameScene* g) { return !g->getBallMissionPopup() && !g->getShopLayer(); }, 0},
    {WATCH_VIDEO_TYPE_STAR_MULTIPLIER,
     [](GameScene* g) {
         StarMultiplier::set_star_multiplier_x_upgrade(0);
         g->didSelect_menu_starmultiplier();  // keeps the offer: x2
     },
     [](GameScene*) { return StarMultiplier::get_star_multiplier_x_upgrade() == 1 && StarMultiplier::is_window_running(); },
     0},
    {WATCH_VIDEO_TYPE_CHALLENGE_TIMER,
     [](GameScene*) {
         Challenges::set_reset_challenges_timer();
         cooldownStart = ZQTimers::getTimeStart(Challenges::kChallengesTimerKey);
     },
     [](GameScene*) { return ZQTimers::getTimeStart(Challenges::kChallengesTimerKey) == cooldownStart - 1200; }, 0},
    {WATCH_VIDEO_TYPE_VIDEO_BALL,
     [](GameScene* g) {
         g->didSelect_menu_shop();
         g->didSelect_shop_video_ball_select(kVideoBall);
         g->didSelect_watch_video_ball_unlock(kVideoBall);
         videosWatched = Shop::getBallUnlockVideoWatchedCount(kVideoBall);
     },
     [](GameScene*) { return Shop::getBallUnlockVideoWatchedCount(kVideoBall) == videosWatched + 1; }, 0},
};

TEST_F(RewardsTest, AnEarnedVideoPaysItsTypes_Reward025sLaterAndAnUnearnedOneNothing) {
    for (WATCH_VIDEO_STATE state : {WATCH_VIDEO_STATE_REWARDED, WATCH_VIDEO_STATE_FAILED, WATCH_VIDEO_STATE_NOT_FINISHED,
                                    WATCH_VIDEO_STATE_STARTED, WATCH_VIDEO_STATE_CLICKED}) {
        for (const Reward& r : kRewards) {
            setVideoAvailable(true);
            GameScene* game = open();
            r.setUp(game);
            const int coins = Game::getCoins();
            Game::getInstance()->setGameover_count_for_ads(2);
            answer(game, r.type, state);
            const bool earned = state == WATCH_VIDEO_STATE_REWARDED;
            EXPECT_EQ(Game::getInstance()->getGameover_count_for_ads() == 0, earned) << r.type << " " << state;
            frames(12);  // 0.2 s
            EXPECT_FALSE(r.granted(game)) << r.type << ": not before 0.25 s";
            frames(6);
            EXPECT_EQ(r.granted(game), earned) << r.type << " " << state;
            frames(150);
            EXPECT_EQ(Game::getCoins() - coins, earned ? r.coins : 0) << r.type << " " << state;
            EXPECT_EQ(earned && r.coins > 0, heard("ev_ad_watched")) << r.type;
            sounds.clear();
        }
    }
}

// Without the game-over screen its coin video pays nothing, but still resets the ad pacing.
TEST_F(RewardsTest, GameOverCoinsNeedTheGameOverScreen) {
    GameScene* game = open();
    Game::getInstance()->setGameover_count_for_ads(2);
    answer(game, WATCH_VIDEO_TYPE_GAMEOVER_COINS, WATCH_VIDEO_STATE_REWARDED);
    frames(30);
    EXPECT_TRUE(game->getFlyingObjects().empty());
    EXPECT_EQ(Game::getInstance()->getGameover_count_for_ads(), 0);
}

// An earned try-the-ball video over the game-over screen starts a new game with that ball.
TEST_F(RewardsTest, ATriedBallOverTheGameOverScreenIsPlayedInTheNextGame) {
    GameScene* game = open();
    endRun(game);
    ASSERT_NE(game->getGameOverPopup(), nullptr);
    game->open_popup_ballmission(kMissionBall);
    answer(game, WATCH_VIDEO_TYPE_TRY_MISSION_BALL, WATCH_VIDEO_STATE_REWARDED);
    frames(16);
    EXPECT_TRUE(engine::Director::getInstance().isInTransition());
    frames(30);
    GameScene* next = GameScene::running();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, game);
    EXPECT_EQ(next->getWorld()->ball->skin, kMissionBall);
    EXPECT_EQ(Game::getInstance()->getTryBallAfterGameOver(), 0) << "for that one game only";
    EXPECT_NE(ShopManager::getInstance()->get_item_selected(SHOP_ITEMS_CATEGORY_BALLS), kMissionBall);
}

// Within the 600 s of the last video the level climbs to 3; after them it is the one the button
// offered (x2 once the window is over: level 1).
TEST_F(RewardsTest, StarMultiplierLevelsAndSounds) {
    long long now = 1'800'000'000;
    StarMultiplier::setClock([&now] { return now; });
    GameScene* game = open();
    StarMultiplier::set_star_multiplier_x_upgrade(1);
    engine::UserDefault::getInstance().setIntegerForKey(StarMultiplier::WINDOW_START_KEY, static_cast<int>(now - 10));
    struct Step {
        long long advance;
        int offered, level;
        const char* sound;
    };
    for (const Step& s : {Step{0, 3, 2, "ev_star_multiplier_3"}, Step{100, 4, 3, "ev_star_multiplier_4"},
                          Step{700, 2, 1, "ev_star_multiplier_2"}}) {
        now += s.advance;
        setVideoAvailable(true);
        game->getMenu()->getStarMultiplierButton()->refresh_upgrade_level(false);
        game->didSelect_menu_starmultiplier();
        EXPECT_EQ(game->getOfferedMultiplier(), s.offered);
        sounds.clear();
        game->ad_video_didchange_state(WATCH_VIDEO_TYPE_STAR_MULTIPLIER, WATCH_VIDEO_STATE_REWARDED);
        frames(18);
        EXPECT_EQ(StarMultiplier::get_star_multiplier_x_upgrade(), s.level) << s.advance;
        EXPECT_TRUE(heard(s.sound)) << s.sound;
        EXPECT_EQ(engine::UserDefault::getInstance().getIntegerForKey(StarMultiplier::WINDOW_START_KEY, 0), now);
    }
}

// Once the window is over the video gives the level of the factor the button offered, even one
// below x2 (a damaged level offers x1), and never a level below 0 when no offer was seen.
TEST_F(RewardsTest, StarMultiplierAfterTheWindowGivesTheOfferedLevel) {
    long long now = 1'800'000'000;
    StarMultiplier::setClock([&now] { return now; });
    const struct {
        int stored;
        bool tapped;  // the menu's button was tapped (while the last window still ran)
        int offered, level;
    } cases[] = {{-1, true, 1, 0}, {2, false, 0, 0}, {0, false, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        StarMultiplier::set_star_multiplier_x_upgrade(c.stored);
        engine::UserDefault::getInstance().setIntegerForKey(StarMultiplier::WINDOW_START_KEY, static_cast<int>(now - 10));
        setVideoAvailable(true);
        GameScene* game = open();
        if (c.tapped) {
            game->getMenu()->getStarMultiplierButton()->refresh_upgrade_level(false);
            game->didSelect_menu_starmultiplier();
        }
        EXPECT_EQ(game->getOfferedMultiplier(), c.offered);
        now += 700;  // the video ends after the window
        game->ad_video_didchange_state(WATCH_VIDEO_TYPE_STAR_MULTIPLIER, WATCH_VIDEO_STATE_REWARDED);
        frames(18);
        EXPECT_EQ(StarMultiplier::get_star_multiplier_x_upgrade(), c.level);
    }
}

// The fourth earned video of a four-video ball buys and selects it and closes its popup; the
// earlier ones only move the popup's bar.
TEST_F(RewardsTest, TheLastVideoOfAVideoBallUnlocksIt) {
    GameScene* game = open();
    game->didSelect_menu_shop();
    game->didSelect_shop_video_ball_select(kVideoBall);
    ASSERT_EQ(Shop::getBallUnlockVideoRequirement(kVideoBall), 4);
    for (int video = 1; video <= 4; ++video) {
        game->didSelect_watch_video_ball_unlock(kVideoBall);
        answer(game, WATCH_VIDEO_TYPE_VIDEO_BALL, WATCH_VIDEO_STATE_REWARDED);
        frames(18);
        EXPECT_EQ(game->getPendingVideoBall(), GameScene::kNoVideoBall);
        EXPECT_EQ(Shop::getBallUnlockVideoWatchedCount(kVideoBall), video);
        EXPECT_EQ(game->getVideoBallPopup() != nullptr, video < 4) << video;
        EXPECT_EQ(ShopManager::getInstance()->is_item_purchased(kVideoBall), video == 4) << video;
    }
    EXPECT_EQ(ShopManager::getInstance()->get_item_selected(SHOP_ITEMS_CATEGORY_BALLS), kVideoBall);
    EXPECT_TRUE(heard("ev_shop_buy"));
}

// A video becoming available lights the buttons that wait for one.
TEST_F(RewardsTest, AnAvailableVideoLightsTheVideoBallButton) {
    GameScene* game = open();
    game->didSelect_shop_video_ball_select(kVideoBall);
    ZQButton* watch = game->getVideoBallPopup()->getWatchButton();
    ASSERT_NE(watch, nullptr);
    EXPECT_FALSE(watch->isActive());
    setVideoAvailable(true);
    answer(game, WATCH_VIDEO_TYPE_GAMEOVER_COINS, WATCH_VIDEO_STATE_AVAILABLE);
    EXPECT_TRUE(watch->isActive());
}

}  // namespace
