// The game scene's feedback effects: flying pickups (their curve from the seeded engine random,
// retirement, crediting once, also across a scene change), the coin arrival, the shake and its
// flash, the new-best celebration and the confetti, and the token ring.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "gameplay/Ball.h"
#include "gameplay/Gameplayb2d.h"
#include "rewards/BallMissions.h"
#include "scene/GameSceneFixture.h"
#include "screens/CoinsAmmountSprite.h"

namespace {

constexpr float kFrame = 1.0f / 60;

class EffectsTest : public GameSceneTest {
protected:
    GameScene* scene() {
        GameScene* game = start();
        if (game) game->setSoundSink([this](const std::string& name) { heard.push_back(name); });
        return game;
    }
    static std::vector<engine::Node*> named(engine::Node* parent, const std::string& name) {
        std::vector<engine::Node*> out;
        for (engine::Node* child : parent->getChildren())
            if (child->getName() == name) out.push_back(child);
        return out;
    }
    static engine::Vec2 coinIcon(GameScene* game) {
        engine::Sprite* icon = game->getCoinsCounter()->getCoinSprite();
        return icon->getParent()->convertToWorldSpace(icon->getPosition());
    }
    // A pickup that counts its arrivals.
    static void fly(GameScene* game, int& arrivals, FLYING_OBJECT_TYPE type = FLYING_OBJECT_COIN) {
        game->gameplay_collect_object_with_fly(type, {300, 300}, 1, [&arrivals] { ++arrivals; }, 40);
    }
    std::vector<std::string> heard;
};

engine::Vec2 bezier(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, float t) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

engine::Vec2 heading(int degrees) {
    const float a = degrees * 3.14159265f / 180;
    return {std::sin(a), std::cos(a)};
}

// The curve follows the draws in the order flight time, first angle, second angle, ease rate;
// an extra life flies to the coin icon like a coin.
TEST_F(EffectsTest, PickupFollowsTheCurveOfItsSeededDrawsToTheCoinIcon) {
    for (FLYING_OBJECT_TYPE type : {FLYING_OBJECT_COIN, FLYING_OBJECT_EXTRA_LIFE}) {
        GameScene* game = scene();
        const engine::Vec2 from{300, 300}, target = coinIcon(game);
        const float sw = game->getContentSize().width;
        engine::random::seed(4242);
        const float time = engine::random::randomReal(0.8f, 1.2f);
        const engine::Vec2 p1 = from + heading(engine::random::randomInt(180, 270)) * (0.3f * sw);
        const engine::Vec2 p2 = target - heading(engine::random::randomInt(0, 90)) * (0.4f * sw);
        const float rate = engine::random::randomReal(1.2f, 2.3f);

        engine::random::seed(4242);
        int arrivals = 0;
        fly(game, arrivals, type);
        ASSERT_EQ(game->getFlyingObjects().size(), 1u);
        engine::RefPtr<FlyingObject> pickup = game->getFlyingObjects()[0].pickup;  // kept to look at after it goes
        EXPECT_EQ(pickup->getLocalZOrder(), 999);
        EXPECT_NEAR(pickup->getBoundingBox().size.width, 40, 0.5f);
        const int mid = 31;  // the first frame starts the flight at its beginning
        frames(mid);
        const engine::Vec2 expected = bezier(from, p1, p2, target, std::pow((mid - 1) * kFrame / time, rate));
        EXPECT_NEAR(pickup->getPositionX(), expected.x, 0.5f) << type;
        EXPECT_NEAR(pickup->getPositionY(), expected.y, 0.5f) << type;
        EXPECT_EQ(arrivals, 0);
        frames(static_cast<int>(std::ceil(time / kFrame)) + 2 - mid);
        EXPECT_EQ(arrivals, 1) << type;
        EXPECT_TRUE(game->getFlyingObjects().empty());
        EXPECT_EQ(pickup->getParent(), nullptr) << "retired from the scene";
    }
}

TEST_F(EffectsTest, PickupsArrivingInTheSameFrameAreAllRetired) {
    GameScene* game = scene();
    int arrivals = 0;
    for (int i = 0; i < 5; ++i) fly(game, arrivals);
    std::vector<engine::RefPtr<FlyingObject>> pickups;  // kept to look at after they go
    for (const auto& f : game->getFlyingObjects()) pickups.push_back(f.pickup);
    frames(1);
    frames(1, 1.5f);  // longer than any flight
    EXPECT_EQ(arrivals, 5);
    EXPECT_TRUE(game->getFlyingObjects().empty());
    for (const auto& p : pickups) EXPECT_EQ(p->getParent(), nullptr);
}

// Pickups still flying when the scene goes are credited at its exit, once; one that arrived is
// not credited again, and the next scene's counter shows the credited coins.
TEST_F(EffectsTest, PickupsAreCreditedOnceAlsoAcrossASceneChange) {
    GameScene* game = scene();
    int early = 0, late = 0;
    fly(game, early);
    frames(80);  // past the longest flight
    ASSERT_EQ(early, 1);
    const int coinsBefore = Game::getCoins();
    for (int i = 0; i < 3; ++i)
        game->gameplay_collect_object_with_fly(FLYING_OBJECT_COIN, {300, 300}, 0, [&late] {
            ++late;
            Game::addCoins(1);
        }, 40);
    frames(10);
    ASSERT_EQ(late, 0);

    engine::Director::getInstance().replaceSceneWithFade(GameScene::createScene(), 0.25f, {222, 222, 222});
    frames(60);
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 3) << "credited when the scene left";
    EXPECT_EQ(Game::getCoins(), coinsBefore + 3);
    GameScene* next = GameScene::running();
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next, game);
    EXPECT_EQ(next->getCoinsCounter()->getCoinsLabel()->getString(), std::to_string(coinsBefore + 3));
    engine::Director::getInstance().replaceScene(GameScene::createScene());
    frames(60);
    EXPECT_EQ(late, 3) << "never twice";
}

TEST_F(EffectsTest, ArrivedCoinAdvancesItsThreeMissions) {
    GameScene* game = scene();
    const BALL_MISSION missions[] = {14, 21, 24};
    std::vector<int> before;
    for (BALL_MISSION m : missions) before.push_back(BallMissions::get_mission_target_completion(m));
    game->gameplay_coin_collect({0, 0}, 0);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(BallMissions::get_mission_target_completion(missions[i]), before[i] + 1) << missions[i];
}

TEST_F(EffectsTest, FlashColourIsTheFourthFlameColourOfExactlyFour) {
    const engine::Color3B a{1, 2, 3}, b{4, 5, 6}, c{7, 8, 9}, d{10, 11, 12};
    const engine::Color3B fallback{216, 79, 44};
    const struct {
        std::vector<engine::Color3B> flame;
        engine::Color3B flash;
    } cases[] = {{{a, b, c, d}, d}, {{a, b, c}, fallback}, {{}, fallback}, {{a, b, c, d, a}, fallback}};
    for (const auto& k : cases) EXPECT_EQ(GameScene::flash_color(k.flame), k.flash) << k.flame.size();
}

TEST_F(EffectsTest, ShakeMovesTheWorldSidewaysAndBackUnderAFadingFlash) {
    GameScene* game = scene();
    Gameplayb2d* world = game->getWorld();
    world->ball->skin = 2001;  // its fourth flame colour is (23, 13, 158)
    const float y = world->getPositionY();
    const float wg = world->getContainer()->getContentSize().width;
    game->shake_screen();
    std::vector<engine::Node*> flash = named(game, "flash");
    ASSERT_EQ(flash.size(), 1u);
    EXPECT_EQ(flash[0]->getLocalZOrder(), 10);
    EXPECT_EQ(flash[0]->getColor(), (engine::Color3B{23, 13, 158}));
    EXPECT_EQ(flash[0]->getOpacity(), 160);
    frames(4);
    EXPECT_GE(world->getPositionX(), 0.01f * wg - 0.01f);
    EXPECT_LT(world->getPositionX(), 0.02f * wg);
    EXPECT_EQ(world->getPositionY(), y);
    frames(40);
    EXPECT_NEAR(world->getPositionX(), 0, 0.01f);
    EXPECT_TRUE(named(game, "flash").empty()) << "the flash removes itself";
}

// One label and one burst per scene; the burst alone sets no flag; a new scene celebrates again.
TEST_F(EffectsTest, NewBestCelebratesOncePerSceneAndABurstAloneSetsNoFlag) {
    GameScene* game = scene();
    engine::random::seed(99);
    const float left = engine::random::randomReal(0.0f, 0.2f), right = engine::random::randomReal(0.1f, 0.2f);
    engine::random::seed(99);
    game->confeti_bang();
    EXPECT_FALSE(game->isConfettiShown());
    EXPECT_TRUE(named(game, "new_best").empty());
    EXPECT_EQ(named(game, "confeti").size(), 2u);
    // Each burst sounds at its own delay: the left one drawn first.
    float leftAt = -1, rightAt = -1;
    for (int frame = 1; frame <= 20; ++frame) {
        frames(1);
        for (const std::string& name : heard) {
            if (name == "confetti_burst_1" && leftAt < 0) leftAt = (frame - 1) * kFrame;
            if (name == "confetti_burst_2" && rightAt < 0) rightAt = (frame - 1) * kFrame;
        }
    }
    EXPECT_NEAR(leftAt, left, kFrame);
    EXPECT_NEAR(rightAt, right, kFrame);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "ev_confetti_melody"), 1);

    game->confeti_check();
    game->confeti_check();
    EXPECT_TRUE(game->isConfettiShown());
    EXPECT_EQ(named(game, "new_best").size(), 1u);
    EXPECT_EQ(named(game, "confeti").size(), 4u) << "one more burst of two";
    frames(200);
    EXPECT_TRUE(named(game, "new_best").empty()) << "the label leaves after 2.9 s";
    for (engine::Node* c : named(game, "confeti")) EXPECT_FALSE(c->isVisible());

    GameScene* next = scene();
    next->confeti_check();
    EXPECT_EQ(named(next, "new_best").size(), 1u);
}

// Token i leaves at 360/n × i degrees: one token straight up; four up, right, down and left.
TEST_F(EffectsTest, TokenRingSendsTokensClockwiseFromStraightUp) {
    const struct {
        int count;
        std::set<int> directions;
    } cases[] = {{1, {0}}, {4, {0, 90, 180, 270}}, {0, {}}};
    for (const auto& k : cases) {
        GameScene* game = scene();
        heard.clear();
        engine::random::seed(7);
        const engine::Vec2 centre{300, 500};
        game->explode_tokens_animation(k.count, centre);
        EXPECT_EQ(heard, std::vector<std::string>{"token_pop"});
        // Every token launched and on its way (delays below 0.3 s; an action's first frame counts
        // no time), none arrived (flights from 0.35 s).
        frames(21);
        std::set<int> directions;
        for (engine::Node* token : named(game, "token")) {
            const engine::Vec2 d = token->getPosition() - centre;
            ASSERT_GT(std::hypot(d.x, d.y), 0.1f);
            int degrees = static_cast<int>(std::lround(std::atan2(d.x, d.y) * 180 / 3.14159265));
            directions.insert((degrees + 360) % 360);
        }
        EXPECT_EQ(directions, k.directions) << k.count << " tokens";
        EXPECT_EQ(named(game, "token").size(), static_cast<size_t>(k.count));
        frames(90);
        EXPECT_TRUE(named(game, "token").empty());
        EXPECT_TRUE(named(game, "token_ring").empty()) << "rings pop and go";
    }
}

}  // namespace
