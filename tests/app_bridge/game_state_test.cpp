/*
 * Checks the state and helpers that Game offers as static calls: counters, scores, balances and
 * flags, plus share text, colours, reward balls, recursive actions and side-by-side layout. Tests
 * that write a value read it back through Game's getters. The persistence test does so after
 * restart() and then reads the store by key, so both the value and its key are pinned. The
 * expected totals rely on each test starting from an empty store.
 */
#include "app/Game.h"

#include <climits>
#include <functional>

#include "app/PlatformManager.h"
#include "app/Settings.h"
#include "app_bridge/BridgeFixture.h"
#include "engine/core/Actions.h"
#include "engine/core/Node.h"
#include "zq/ZQUserDefault.h"

namespace bridge_test {
namespace {

using GameStateTest = BridgeTest;

// The fallback is a value no test stores, so a missing key shows up as a mismatch and cannot pass
// for a real 0.
int stored(const char* key) { return ZQUserDefault::getInstance()->getIntegerForKey(key, -12345); }

TEST_F(GameStateTest, FreshInstallReadsZeroAndFalse) {
    EXPECT_EQ(Game::getSession(), 0);
    EXPECT_EQ(Game::getScore(0), 0);
    EXPECT_EQ(Game::getCoins(), 0);
    EXPECT_EQ(Game::getTokens(), 0);
    EXPECT_EQ(Game::getExtraLives(), 0);
    EXPECT_FALSE(Game::is_gplay_connected());
    EXPECT_FALSE(Game::is_tutorial_completed());
}

TEST_F(GameStateTest, CountersSurviveARestartUnderTheirKeys) {
    // Sessions add up, 1 + 2 = 3, while a score is overwritten: slot 0 ends at 5 although 12 came
    // before it.
    Game::addSession(1);
    Game::addSession(2);
    Game::setScore(12, 0);
    Game::setScore(5, 0);  // stored as told: the caller decides on a new best
    Game::setScore(40, 3);
    Game::addCoins(30);
    Game::addTokens(7);
    Game::addExtraLives(2);
    Game::set_tutorials_as_completed();
    Game::set_gplay_connected(true);
    restart();

    EXPECT_EQ(Game::getSession(), 3);
    EXPECT_EQ(Game::getScore(0), 5);
    EXPECT_EQ(Game::getScore(3), 40);
    EXPECT_EQ(Game::getCoins(), 30);
    EXPECT_EQ(Game::getTokens(), 7);
    EXPECT_EQ(Game::getExtraLives(), 2);
    EXPECT_TRUE(Game::is_tutorial_completed());
    EXPECT_TRUE(Game::is_gplay_connected());
    // The keys other parts of the game share.
    EXPECT_EQ(stored("Ses"), 3);
    EXPECT_EQ(stored("score_0"), 5);
    EXPECT_EQ(stored("coins"), 30);
    EXPECT_EQ(stored("tokens"), 7);
    EXPECT_EQ(stored("extra_lives"), 2);
}

TEST_F(GameStateTest, SignInFlagIsWrittenToDiskAtOnce) {
    auto& settings = engine::UserDefault::getInstance();
    Game::addCoins(1);
    // Counted after addCoins, so a write made by that call is left out and the difference of one
    // belongs to the sign-in flag alone.
    const auto writes = settings.fileWrites();
    Game::set_gplay_connected(true);
    EXPECT_EQ(settings.fileWrites(), writes + 1) << "not left for the end of the frame";
}

// Spending clamps at 0; no addition overflows.
TEST_F(GameStateTest, BalancesClampAtZeroAndSaturate) {
    struct Balance {
        const char* name;
        std::function<int()> get;
        std::function<void(int)> add;
    };
    const Balance balances[] = {
        {"coins", Game::getCoins, Game::addCoins},
        {"tokens", Game::getTokens, Game::addTokens},
        {"extra lives", Game::getExtraLives, Game::addExtraLives},
    };
    struct Case {
        int start, add, expected;
    };
    // 30 - 50 would be -20 and reads 0; INT_MAX - 1 + 5 would overflow and reads INT_MAX. INT_MIN
    // is the one amount whose negation does not fit an int.
    const Case cases[] = {
        {30, -50, 0},        {30, -30, 0},          {30, 12, 42},         {0, INT_MIN, 0},
        {INT_MAX - 1, 5, INT_MAX}, {INT_MAX, INT_MAX, INT_MAX}, {10, -3, 7},
    };
    for (const auto& b : balances)
        for (const auto& c : cases) {
            // Empties the balance through the same add function, as the table holds no setter. A
            // balance is never below 0, so negating it cannot overflow.
            b.add(-b.get());
            b.add(c.start);
            ASSERT_EQ(b.get(), c.start) << b.name;
            b.add(c.add);
            EXPECT_EQ(b.get(), c.expected) << b.name << " " << c.start << " + " << c.add;
        }

    // The session counter has to saturate too: the second call would pass INT_MAX.
    Game::addSession(INT_MAX);
    Game::addSession(INT_MAX);
    EXPECT_EQ(Game::getSession(), INT_MAX);
}

TEST_F(GameStateTest, ShareTextNamesTheBestScoreAndTheStorePage) {
    Game::setScore(12, 0);
    const std::string link = PlatformManager::getStorePageUrl();
    EXPECT_EQ(Game::getShareText(), "I've just scored 12 in #Plinkett game! " + link + " Can you beat me?");
    // rfind from position 0 can match only at the very start, so this is a "starts with" check.
    EXPECT_EQ(link.rfind("https://", 0), 0u) << link;
    EXPECT_NE(link.find("/store/apps/details?id="), std::string::npos) << link;
    // Compares with the fixed parts alone, so a link whose host and id are both empty fails.
    EXPECT_GT(link.size(), std::string("https:///store/apps/details?id=").size() + 2) << link;
}

TEST_F(GameStateTest, SceneFadeColourFollowsNightMode) {
    EXPECT_EQ(Game::getReplaceSceneColor(), (engine::Color3B{222, 222, 222}));
    Settings::setStateOn(SETTINGS_NIGHT_MODE, true);
    EXPECT_EQ(Game::getReplaceSceneColor(), (engine::Color3B{40, 40, 40}));
}

TEST_F(GameStateTest, MissionRewardBalls) {
    // Missions 1 and 10 give 2033 plus their number, 20 and 24 share 2048, and 0, -3 and 46 all
    // read 2044.
    const std::pair<int, int> cases[] = {{0, 2044},  {1, 2034},  {10, 2043}, {20, 2048}, {24, 2048},
                                         {25, 4000}, {45, 4019}, {46, 2044}, {-3, 2044}};
    for (auto [mission, ball] : cases) EXPECT_EQ(Game::missionRewardBall(mission), ball) << mission;
}

TEST_F(GameStateTest, RecursiveActionRunsACopyOnEveryNode) {
    auto* root = engine::Node::create();
    auto* a = engine::Node::create();
    auto* b = engine::Node::create();
    auto* grandchild = engine::Node::create();
    root->addChild(a);
    root->addChild(b);
    a->addChild(grandchild);
    auto* fade = engine::FadeTo::create(0.1f, 0);
    Game::getInstance()->runRecursiveAction(root, fade);
    // The grandchild shows that the walk goes below the direct children.
    for (auto* n : {root, a, b, grandchild}) EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(fade->getTarget(), nullptr) << "the action given is not run itself";

    auto* lone = engine::Node::create();
    Game::getInstance()->runRecursiveAction(lone, fade);
    EXPECT_EQ(lone->getNumberOfRunningActions(), 1u);
    // A null root must be accepted and do nothing.
    Game::getInstance()->runRecursiveAction(nullptr, fade);
}

TEST_F(GameStateTest, SideBySideCentresThePairInTheParent) {
    auto* parent = engine::Node::create();
    parent->setContentSize({200, 100});
    auto* first = engine::Node::create();
    auto* second = engine::Node::create();
    for (auto* n : {first, second}) {
        // With a centred anchor the position is the middle of the box, which the sums below rely
        // on.
        n->setAnchorPoint({0.5f, 0.5f});
        n->setPosition(0, 33);
        parent->addChild(n);
    }
    first->setContentSize({40, 10});
    second->setContentSize({30, 10});
    second->setScale(2);  // bounding-box width 60
    Game::align_x_side_by_side(first, second, 10);
    // h = (40 + 60 + 10) / 2 = 55
    EXPECT_FLOAT_EQ(first->getPositionX(), 100 - 55 + 20);
    // first sits at 65 and spans 45 to 85, second sits at 125 and spans 95 to 155. Together they
    // cover 45 to 155, centred on 100, with the gap of 10 between them.
    EXPECT_FLOAT_EQ(second->getPositionX(), 100 + 55 - 30);
    EXPECT_FLOAT_EQ(first->getPositionY(), 33);
    EXPECT_FLOAT_EQ(second->getBoundingBox().getMinX() - first->getBoundingBox().getMaxX(), 10);
}

}  // namespace
}  // namespace bridge_test
