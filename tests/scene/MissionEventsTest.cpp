// The ball missions as a player feeds them: catches, throws, hits and coins of a real run in the
// game scene, the continue and the end of the run, a new game and a challenge run. Each test plays
// the event the way the game meets it and reads what the missions made of it.
#include <algorithm>
#include <functional>
#include <map>

#include "challenges/ChallengeHeaderTimer.h"
#include "challenges/Challenges.h"
#include "challenges/ChallengesContinueLayer.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "gameplay/Basket.h"
#include "gameplay/BouncyCircle.h"
#include "gameplay/CustomWall.h"
#include "gameplay/Gameplayb2dSandbox.h"
#include "gameplay/Star.h"
#include "gameplay/physics/PhysicsUnits.h"
#include "app/Settings.h"
#include "rewards/BallMissionPopup.h"
#include "rewards/BallMissions.h"
#include "scene/GameSceneScreensFixture.h"
#include "scene/HudLayer.h"
#include "screens/ContinueLayer.h"

namespace {

using Deltas = std::map<BALL_MISSION, int>;

constexpr SHOP_ITEM kPlainBall = 2000;
constexpr SHOP_ITEM kEagleBall = 2053;
constexpr SHOP_ITEM kStarBall = 4006;
constexpr SHOP_ITEM kPlainTheme = 7000;

int progress(BALL_MISSION m) { return BallMissions::get_mission_target_completion(m); }

class MissionEventsTest : public GameScreensTest {
protected:
    void SetUp() override {
        GameScreensTest::SetUp();
        BallMissions::destroyInstance();
        engine::random::seed(20261229);
    }
    void TearDown() override {
        BallMissions::destroyInstance();
        GameScreensTest::TearDown();
    }
    // How far each counted mission moved while `play` ran; untouched missions are left out (and so
    // are the missions that follow the best score or the clock).
    static Deltas movedBy(const std::function<void()>& play) {
        static const BALL_MISSION computed[] = {0, 1, 2, 11, 12, 15, 19, 20};
        const auto counted = [](BALL_MISSION m) { return std::find(std::begin(computed), std::end(computed), m) == std::end(computed); };
        int before[46];
        for (BALL_MISSION m = 0; m < 46; ++m) before[m] = progress(m);
        play();
        Deltas moved;
        for (BALL_MISSION m = 0; m < 46; ++m)
            if (counted(m) && progress(m) != before[m]) moved[m] = progress(m) - before[m];
        return moved;
    }
    static engine::EventDispatcher& input() { return engine::Director::getInstance().getEventDispatcher(); }
    // A new game with this theme and ball selected, started by a short tap (which throws nothing).
    GameScene* play(SHOP_ITEM theme = kPlainTheme, SHOP_ITEM ball = kPlainBall) {
        auto shop = ShopManager::getInstance();
        for (SHOP_ITEM item : {theme, ball}) {
            shop->set_item_purchase(item);
            shop->set_item_selected(item);
        }
        GameScene* game = start();
        if (!game) return nullptr;
        world = game->getWorld();
        // A mission completed in an earlier game announces its ball first.
        if (game->getBallMissionPopup()) game->didSelect_popup_ball_mission_close();
        tapToStart();
        return game;
    }
    // A tap through the event dispatcher on the middle of the button.
    static void tapOn(const engine::Node* button) {
        ASSERT_NE(button, nullptr);
        const engine::Vec2 at = button->getParent()->convertToWorldSpace(button->getPosition());
        input().handleTouchBegan(5, at);
        input().handleTouchEnded(5, at);
    }
    void tapToStart() {
        input().handleTouchBegan(0, {kWidth / 2, kHeight / 2});
        input().handleTouchEnded(0, {kWidth / 2, kHeight / 2});
    }
    // A catch in the next basket (a new one); the labels and the points arrive. The coins the
    // generator laid out are out of reach: only the coin tests pick coins.
    void catchNext(bool clean = true, int bounces = 0) {
        for (Star* coin : world->coin_pickups) coin->body->SetEnabled(false);
        Basket* next = next_basket(world);
        ASSERT_NE(next, nullptr);
        scripted_catch(world, next, clean, bounces);
        frames(60);
    }
    // A drag down from the middle of the screen and a release, through the event dispatcher.
    void throwBall() {
        const engine::Vec2 from{kWidth / 2, kHeight / 2};
        const engine::Vec2 to = from - engine::Vec2{0, 0.2f * kHeight};
        input().handleTouchBegan(1, from);
        input().handleTouchMoved(1, to);
        input().handleTouchEnded(1, to);
    }
    // The ball put on `spot` (the world's space) while flying; the next steps meet whatever is there.
    void flyInto(engine::Vec2 spot) {
        Ball* ball = world->ball;
        ball->inFlight = true;
        ball->body->SetType(b2_dynamicBody);
        ball->bodyFollowsSprite = false;
        ball->body->SetTransform(physics::toMetres(spot), 0);
        ball->body->SetLinearVelocity(b2Vec2_zero);
        ball->body->SetAwake(true);
        frames(2);
    }
    // A spot between the current and the next basket, clear of both and of the side walls.
    engine::Vec2 openSpot() const {
        const Basket* next = next_basket(world);
        return {world->current_basket->getPositionX() / 2 + next->getPositionX() / 2,
                world->current_basket->getPositionY() / 2 + next->getPositionY() / 2};
    }
    // Moves a built object (body and picture) to `spot`.
    static engine::Vec2 moveTo(ZQPhysicsSprite* object, engine::Vec2 spot) {
        object->setPosition(spot);
        object->body->SetTransform(physics::toMetres(spot), object->body->GetAngle());
        return spot;
    }
    // The ball falls below the lowest basket: the run's end or, at 0 points, a drop back.
    void fallBelow() {
        Basket* lowest = world->get_first_basket();
        ASSERT_NE(lowest, nullptr);
        flyInto({lowest->getPositionX(), lowest->getPositionY() - 0.5f * kHeight});
        frames(120);  // dropped back into the lowest basket, or the end of the run
        if (world->ball) world->ball->inFlight = false;
    }
    // Clears the stored progress of every mission.
    static void clearMissions() {
        for (BALL_MISSION m = 0; m < 46; ++m) BallMissions::set_mission_target_completion(m, 0);
    }

    Gameplayb2d* world = nullptr;
};

// One catch into a new basket of an endless run, and what it feeds.
TEST_F(MissionEventsTest, WhatOneCatchOfAnEndlessRunCounts) {
    const struct {
        const char* what;
        bool clean;
        int bounces;
        SHOP_ITEM ball;
        int streakBefore;  // perfects in a row before this catch
        Deltas moved;
    } cases[] = {
        {"rim touched", false, 0, kPlainBall, 0, {{3, 1}, {4, 1}, {16, 1}}},
        {"perfect", true, 0, kPlainBall, 0, {{3, 2}, {4, 2}, {16, 2}, {23, 1}, {9, 1}, {17, 1}, {18, 1}}},
        {"tenth perfect in a row", true, 0, kPlainBall, 9,
         {{3, 10}, {4, 10}, {16, 10}, {23, 1}, {9, 10}, {17, 10}, {18, 10}}},
        {"one bounce", false, 1, kPlainBall, 0, {{3, 2}, {4, 2}, {16, 2}, {5, 1}, {6, 1}}},
        {"two bounces", false, 2, kPlainBall, 0, {{3, 2}, {4, 2}, {16, 2}, {5, 1}, {6, 1}, {7, 1}}},
        {"perfect with two bounces", true, 2, kPlainBall, 0,
         {{3, 4}, {4, 4}, {16, 4}, {23, 1}, {9, 1}, {17, 1}, {18, 1}, {5, 1}, {6, 1}, {7, 1}, {25, 1}}},
        {"perfect with three bounces", true, 3, kPlainBall, 0,
         {{3, 4}, {4, 4}, {16, 4}, {23, 1}, {9, 1}, {17, 1}, {18, 1}, {5, 1}, {6, 1}, {7, 1}}},
        {"eagle ball", false, 0, kEagleBall, 0, {{3, 1}, {4, 1}, {16, 1}, {31, 1}}},
    };
    for (const auto& c : cases) {
        clearMissions();
        ASSERT_NE(play(kPlainTheme, c.ball), nullptr);
        world->perfect_streak = world->perfect_multiplier = c.streakBefore;
        EXPECT_EQ(movedBy([&] { catchNext(c.clean, c.bounces); }), c.moved) << c.what;
    }
}

TEST_F(MissionEventsTest, ACatchBackInTheSameBasketCountsNothingButTheSameHoop) {
    ASSERT_NE(play(), nullptr);
    catchNext();
    Basket* holder = world->current_basket;
    const auto again = [&] {
        scripted_catch(world, holder, true, 2);
        frames(60);
    };
    EXPECT_EQ(movedBy(again), Deltas{}) << "its second catch";
    EXPECT_EQ(movedBy(again), (Deltas{{29, 3}})) << "its third";
    EXPECT_EQ(movedBy(again), (Deltas{{29, 3}})) << "and every later one";
}

TEST_F(MissionEventsTest, StreaksOfCatchesAcrossARun) {
    // Ten perfects in a row in the cloudy theme; the records follow the streak.
    ASSERT_NE(play(7004), nullptr);
    for (int i = 1; i <= 9; ++i) catchNext();
    EXPECT_EQ(progress(37), 0);
    catchNext();
    EXPECT_EQ(progress(37), 10) << "the tenth perfect in a row";
    catchNext();
    EXPECT_EQ(progress(37), 10) << "the eleventh adds nothing";
    for (BALL_MISSION m : {9, 17, 18}) EXPECT_EQ(progress(m), 11) << m;
    EXPECT_EQ(progress(23), 11);
    catchNext(false);  // the streak breaks; a shorter one never lowers a record
    for (int i = 0; i < 3; ++i) catchNext();
    EXPECT_EQ(progress(9), 11);
    EXPECT_EQ(progress(23), 14);

    // Bounce shots in a row: 5 from the fifth on; a catch without a bounce breaks the run.
    ASSERT_NE(play(), nullptr);
    for (int i = 0; i < 4; ++i) catchNext(false, 1);
    catchNext(false, 0);
    for (int i = 0; i < 4; ++i) catchNext(false, 1);
    scripted_catch(world, world->current_basket, false, 1);  // a bounce shot back into the same basket
    frames(60);
    for (int i = 0; i < 4; ++i) catchNext(false, 1);
    EXPECT_EQ(progress(26), 0);
    catchNext(false, 1);
    catchNext(false, 1);
    EXPECT_EQ(progress(26), 10);
    // A lost ball breaks the run, though the run goes on after a continue.
    catchNext(false, 0);
    for (int i = 0; i < 4; ++i) catchNext(false, 1);
    Game::addExtraLives(1);
    fallBelow();
    GameScene* game = GameScene::running();
    ASSERT_NE(game->getContinuePopup(), nullptr);
    tapOn(game->getContinuePopup()->getExtraLifeButton());
    frames(60);
    ASSERT_FALSE(world->is_game_over);
    catchNext(false, 1);
    EXPECT_EQ(progress(26), 10);
    // A new game starts the run afresh.
    ASSERT_NE(play(), nullptr);
    for (int i = 0; i < 4; ++i) catchNext(false, 1);
    EXPECT_EQ(progress(26), 10);
}

TEST_F(MissionEventsTest, BallsScoredWithInOneGame) {
    ASSERT_NE(play(), nullptr);
    catchNext(false);
    world->ball->skin = 2001;
    catchNext(false);
    EXPECT_EQ(progress(34), 0);
    world->ball->skin = 2002;
    catchNext(false);
    EXPECT_EQ(progress(34), 3) << "the third ball";
    world->ball->skin = kPlainBall;
    catchNext(false);
    EXPECT_EQ(progress(34), 6) << "and every later basket of that game";

    ASSERT_NE(play(), nullptr);  // a new game starts its list empty
    world->ball->skin = 2003;
    catchNext(false);
    EXPECT_EQ(progress(34), 6);
}

TEST_F(MissionEventsTest, ANewBestInTheNeonThemeCountsOnce) {
    Game::setScore(10, 0);
    ASSERT_NE(play(7003), nullptr);
    world->score = 9;
    EXPECT_EQ(movedBy([&] { catchNext(false); }), (Deltas{{3, 1}, {4, 1}, {16, 1}})) << "level with the best";
    EXPECT_EQ(movedBy([&] { catchNext(false); }), (Deltas{{3, 1}, {4, 1}, {16, 1}, {41, 1}})) << "past it";
    Game::setScore(11, 0);
    EXPECT_EQ(movedBy([&] { catchNext(false); }), (Deltas{{3, 1}, {4, 1}, {16, 1}})) << "once only";

    Game::setScore(10, 0);  // another theme
    BallMissions::set_mission_target_completion(41, 0);
    ASSERT_NE(play(), nullptr);
    world->score = 10;
    EXPECT_EQ(movedBy([&] { catchNext(false); }), (Deltas{{3, 1}, {4, 1}, {16, 1}}));
}

TEST_F(MissionEventsTest, AThrowOfTheStarBall) {
    for (SHOP_ITEM ball : {kStarBall, kPlainBall}) {
        ASSERT_NE(play(kPlainTheme, ball), nullptr);
        frames(30);
        const Deltas moved = movedBy([&] { throwBall(); });
        EXPECT_TRUE(world->ball->inFlight) << "thrown";
        EXPECT_EQ(moved, (ball == kStarBall ? Deltas{{42, 1}} : Deltas{})) << ball;
    }
}

TEST_F(MissionEventsTest, HitsOfWallsBouncersAndTheSides) {
    const struct {
        const char* what;
        SHOP_ITEM theme;
        int object;  // 0 a side wall, 1 a wall, 2 a bouncer
        Deltas moved;
    } cases[] = {
        {"side wall", kPlainTheme, 0, {{8, 1}}},
        {"wall, plain theme", kPlainTheme, 1, {}},
        {"wall, pencil theme", 7006, 1, {{38, 1}}},
        {"bouncer, plain theme", kPlainTheme, 2, {}},
        {"bouncer, medieval theme", 7005, 2, {{39, 1}}},
    };
    for (const auto& c : cases) {
        ASSERT_NE(play(c.theme), nullptr);
        Basket* next = next_basket(world);
        CHALLENGE_OBJECT o;
        o.wall_size = 2;
        engine::Vec2 spot;
        if (c.object == 0) {
            ZQPhysicsSprite* side = world->side_walls[0];
            spot = {side->getPositionX(), world->ball->getPositionY()};
        } else if (c.object == 1) {
            spot = moveTo(world->add_custom_wall(o, next->getPositionY(), false, 0), openSpot());
        } else {
            spot = moveTo(world->add_challenge_bouncy_circle(o, next->getPositionY(), false, 0), openSpot());
        }
        EXPECT_EQ(movedBy([&] { flyInto(spot); }), c.moved) << c.what;
    }
}

// The shield bouncer counts up to its 5 hits and the pencil up to its 10, and no further.
TEST_F(MissionEventsTest, TheShieldBouncerAndThePencilCountUpToTheirTargets) {
    const struct {
        SHOP_ITEM theme;
        bool bouncer;
        BALL_MISSION mission;
        int target;
    } cases[] = {{7005, true, 39, 5}, {7006, false, 38, 10}};
    for (const auto& c : cases) {
        ASSERT_NE(play(c.theme), nullptr);
        CHALLENGE_OBJECT o;
        o.wall_size = 2;
        const float base = next_basket(world)->getPositionY();
        ZQPhysicsSprite* object = c.bouncer ? static_cast<ZQPhysicsSprite*>(world->add_challenge_bouncy_circle(o, base, false, 0))
                                            : world->add_custom_wall(o, base, false, 0);
        const engine::Vec2 spot = moveTo(object, openSpot());
        const engine::Vec2 clear = spot + engine::Vec2{10 * kWidth, 0};  // far from everything
        for (int hit = 0; hit <= c.target; ++hit) {
            flyInto(spot);
            flyInto(clear);
        }
        EXPECT_EQ(progress(c.mission), c.target) << c.theme;
    }
}

TEST_F(MissionEventsTest, CoinsPickedUpAndArrivedAtTheCounter) {
    ASSERT_NE(play(), nullptr);
    const auto pick = [&](int multiplier) {
        world->add_star(next_basket(world));
        Star* coin = world->coin_pickups.back();
        if (multiplier > 1) coin->set_is_multiplied(multiplier);
        coin->retain();  // a picked coin is culled
        flyInto(moveTo(coin, openSpot()));
        EXPECT_TRUE(coin->getIs_removed()) << "picked up";
        coin->release();
        frames(120);  // the coins fly to the counter
        world->ball->inFlight = false;
    };
    EXPECT_EQ(movedBy([&] { pick(1); }), (Deltas{{14, 1}, {21, 1}, {24, 1}})) << "a plain coin at the counter";
    EXPECT_EQ(movedBy([&] { pick(4); }), (Deltas{{14, 4}, {21, 4}, {24, 4}})) << "a x4 coin is four coins";
    // x4 coins in a row: five of them, broken by any other coin, plain ones too.
    for (int i = 0; i < 3; ++i) pick(4);
    pick(1);
    for (int i = 0; i < 4; ++i) pick(4);
    pick(2);
    for (int i = 0; i < 4; ++i) pick(4);
    pick(3);
    for (int i = 0; i < 4; ++i) pick(4);
    EXPECT_EQ(progress(33), 0);
    pick(4);
    EXPECT_EQ(progress(33), 5);
    pick(4);
    EXPECT_EQ(progress(33), 10);
    ASSERT_NE(play(), nullptr);  // a new game counts from 0
    for (int i = 0; i < 4; ++i) pick(4);
    EXPECT_EQ(progress(33), 10);
}

TEST_F(MissionEventsTest, MissesOfTheFirstHoop) {
    // Five misses in one game; a new game counts again.
    ASSERT_NE(play(), nullptr);
    for (int i = 0; i < 4; ++i) fallBelow();
    EXPECT_EQ(progress(36), 0);
    fallBelow();
    EXPECT_EQ(progress(36), 5);
    fallBelow();
    EXPECT_EQ(progress(36), 10);
    ASSERT_NE(play(), nullptr);
    for (int i = 0; i < 4; ++i) fallBelow();
    EXPECT_EQ(progress(36), 10);

    // In the circus the count runs on across games.
    ASSERT_NE(play(7002), nullptr);
    fallBelow();
    fallBelow();
    ASSERT_NE(play(7002), nullptr);
    EXPECT_EQ(movedBy([&] { fallBelow(); }), (Deltas{{40, 3}})) << "the third since launch";

    // A miss after a point is no first-hoop miss.
    ASSERT_NE(play(7002), nullptr);
    catchNext(false);
    EXPECT_EQ(movedBy([&] { fallBelow(); }), Deltas{});
}

TEST_F(MissionEventsTest, MissesOfTheTutorialAreNoFirstHoopMisses) {
    GameScene* tutorial = start(false);
    ASSERT_NE(tutorial, nullptr);
    ASSERT_FALSE(tutorial->isTutorialCompleted());
    world = tutorial->getWorld();
    tapToStart();
    EXPECT_EQ(movedBy([&] {
                  for (int i = 0; i < 5; ++i) fallBelow();
              }),
              Deltas{});
}

TEST_F(MissionEventsTest, RunsStartedInTheChristmasTheme) {
    auto shop = ShopManager::getInstance();
    shop->set_item_purchase(7001);
    shop->set_item_selected(7001);
    GameScene* game = start();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(movedBy([&] { tapToStart(); }), (Deltas{{43, 1}}));
    shop->set_item_selected(kPlainTheme);
    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(movedBy([&] { tapToStart(); }), Deltas{});
}

TEST_F(MissionEventsTest, TheContinueAndTheEndOfTheRun) {
    setVideoAvailable(true);
    ASSERT_NE(play(), nullptr);
    GameScene* game = GameScene::running();
    catchNext(false);
    fallBelow();  // a point on the board: the continue offer
    ContinueLayer* offer = game->getContinuePopup();
    ASSERT_NE(offer, nullptr);
    frames(60);  // the offer has grown in
    EXPECT_EQ(movedBy([&] { tapOn(offer->getContinueButton()); }), (Deltas{{10, 1}, {22, 1}})) << "the video continue";
    answerVideo(WATCH_VIDEO_STATE_REWARDED);
    frames(60);
    ASSERT_FALSE(world->is_game_over);
    // Lost again without a point since the continue: all for nothing.
    setVideoAvailable(true);  // each video shown uses one up
    EXPECT_EQ(movedBy([&] { fallBelow(); }), (Deltas{{32, 1}}));
    ASSERT_NE(game->getContinuePopup(), nullptr);
    frames(60);
    tapOn(game->getContinuePopup()->getContinueButton());
    answerVideo(WATCH_VIDEO_STATE_REWARDED);
    frames(60);
    ASSERT_FALSE(world->is_game_over) << "the second continue";
    catchNext(false);
    const Deltas lostAfterAPoint = movedBy([&] { fallBelow(); });
    EXPECT_EQ(lostAfterAPoint.count(32), 0u) << "scored since the continue";
}

TEST_F(MissionEventsTest, AFinishedGameByDayOrNightAndAtEighteen) {
    const struct {
        const char* what;
        bool nightAtStart;
        bool switchDuringRun;
        int score;
        Deltas moved;
    } cases[] = {
        {"by day", false, false, 3, {{13, 1}}},
        {"night fell during the run", false, true, 3, {{13, 1}, {35, 1}}},
        {"started at night", true, false, 3, {{13, 1}}},
        {"at exactly 18", false, false, 18, {{13, 1}, {45, 18}}},
        {"at 18 again", false, false, 18, {{13, 1}}},
        {"at 17", false, false, 17, {{13, 1}}},
    };
    for (const auto& c : cases) {
        Settings::setStateOn(SETTINGS_NIGHT_MODE, c.nightAtStart);
        // No interstitial or promotion square in the way of the screen.
        Game::getInstance()->setGameover_count_for_ads(0);
        Game::getInstance()->setGameover_count_for_vantorra_square(0);
        ASSERT_NE(play(), nullptr);
        GameScene* game = GameScene::running();
        if (c.switchDuringRun) game->didSelect_menu_darkmode();
        const Deltas moved = movedBy([&] {
            world->continue_count = GameScene::kMaxContinues;
            world->score = c.score;
            fallBelow();
        });
        ASSERT_NE(game->getGameOverPopup(), nullptr) << c.what;
        EXPECT_EQ(moved, c.moved) << c.what;
    }
    Settings::setStateOn(SETTINGS_NIGHT_MODE, false);
}

// A score challenge in each theme that singles one out: a throw of the star ball, a perfect catch
// with two bounces by the eagle ball that makes a streak of ten, hits of a bouncer, a wall and a
// side wall, and a miss before any point.
// The game that completes "play a game x 100" is counted before the scene looks for completed
// missions: its ball is announced on the same game-over screen.
TEST_F(MissionEventsTest, TheHundredthGameIsAnnouncedAtItsGameOver) {
    BallMissions::set_mission_target_completion(13, 99);
    Game::getInstance()->setGameover_count_for_ads(0);
    Game::getInstance()->setGameover_count_for_vantorra_square(0);
    ASSERT_NE(play(), nullptr);
    GameScene* game = GameScene::running();
    world->continue_count = GameScene::kMaxContinues;
    world->score = 3;
    fallBelow();
    ASSERT_NE(game->getGameOverPopup(), nullptr);
    ASSERT_NE(game->getBallMissionPopup(), nullptr);
    EXPECT_EQ(game->getBallMissionPopup()->getItem(), BallMissions::getMissionState(13).ball);
}

TEST_F(MissionEventsTest, ARunOfAChallengeCountsNoEndlessMission) {
    Game::set_tutorials_as_completed();
    for (SHOP_ITEM theme : {7001, 7002, 7004, 7005, 7006}) {
        auto shop = ShopManager::getInstance();
        shop->set_item_purchase(theme);
        shop->set_item_selected(theme);
        const Deltas moved = movedBy([&] {
            engine::Director::getInstance().replaceScene(GameScene::createChallengeScene(true, CHALLENGE_SCORE));
            frames(60);
            GameScene* run = GameScene::running();
            ASSERT_NE(run, nullptr);
            ASSERT_TRUE(run->isChallengeRun());
            world = run->getWorld();
            world->ball->inFlight = false;
            world->ball->skin = kStarBall;
            throwBall();
            ASSERT_TRUE(world->ball->inFlight) << "thrown";
            world->ball->skin = kEagleBall;
            world->perfect_streak = 9;
            BallMissions::getInstance()->setBounceInARow(4);  // as after four bounce shots in a row
            catchNext(true, 2);
            for (int again = 0; again < 2; ++again) {  // the same hoop a second and a third time
                scripted_catch(world, world->current_basket);
                frames(60);
            }
            CHALLENGE_OBJECT o;
            o.wall_size = 2;
            flyInto(moveTo(world->add_challenge_bouncy_circle(o, next_basket(world)->getPositionY(), false, 0), openSpot()));
            flyInto(moveTo(world->add_custom_wall(o, next_basket(world)->getPositionY(), false, 0), openSpot()));
            flyInto({world->side_walls[0]->getPositionX(), world->ball->getPositionY()});
            world->challenge_progress = 0;
            fallBelow();
        });
        EXPECT_EQ(moved, Deltas{}) << theme;
    }
}

TEST_F(MissionEventsTest, AChallengeLostAgainAfterAContinueIsNoFruitlessContinue) {
    Game::set_tutorials_as_completed();
    Game::addExtraLives(1);
    ShopManager::getInstance()->set_item_purchase(7002);  // the circus: its misses count from the third
    ShopManager::getInstance()->set_item_selected(7002);
    const Deltas moved = movedBy([&] {
        engine::Director::getInstance().replaceScene(GameScene::createChallengeScene(true, CHALLENGE_NEW_BALL));
        frames(60);
        GameScene* run = GameScene::running();
        ASSERT_NE(run, nullptr);
        world = run->getWorld();
        world->ball->inFlight = false;
        tapToStart();
        world->challenge_progress = 1;  // past the first hoop: every miss costs a life
        for (int i = 0; i < 3 && !run->getChallengeContinuePopup(); ++i) fallBelow();
        ASSERT_NE(run->getChallengeContinuePopup(), nullptr) << "the offer";
        frames(60);
        tapOn(run->getChallengeContinuePopup()->getExtraLifeButton());
        frames(60);
        ASSERT_FALSE(world->is_game_over) << "continued";
        fallBelow();
    });
    EXPECT_EQ(moved, Deltas{});
}

TEST_F(MissionEventsTest, ATimeChallengeWonAfterTheBuzzer) {
    // In time, after the buzzer, and after the buzzer again (the mission is done once).
    const struct {
        bool afterTheBuzzer;
        Deltas moved;
    } cases[] = {{false, {}}, {true, {{44, 1}}}, {true, {}}};
    for (const auto& c : cases) {
        const bool afterTheBuzzer = c.afterTheBuzzer;
        Game::set_tutorials_as_completed();
        engine::Director::getInstance().replaceScene(GameScene::createChallengeScene(true, CHALLENGE_TIME));
        frames(60);
        GameScene* run = GameScene::running();
        ASSERT_NE(run, nullptr);
        world = run->getWorld();
        run->challenge_start_timer();
        world->ball->inFlight = true;  // the last shot is on its way
        ChallengeHeaderTimer* timer = run->getHud()->getChallengeTimer();
        ASSERT_NE(timer, nullptr);
        for (int i = 0; afterTheBuzzer && !timer->isEnded() && i < 60 * 300; ++i) frames(1);
        ASSERT_EQ(timer->isEnded(), afterTheBuzzer);
        ASSERT_FALSE(world->is_game_over) << "the run waits for the ball";
        Basket* gold = nullptr;
        for (Basket* b : world->baskets)
            if (b->gold) gold = b;
        ASSERT_NE(gold, nullptr);
        const Deltas moved = movedBy([&] {
            scripted_catch(world, gold);
            frames(60);
        });
        EXPECT_EQ(moved, c.moved) << afterTheBuzzer;
    }
}

}  // namespace
