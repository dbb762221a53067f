// The endless run's generator: a seeded run of 200 catches obeys the rules for gaps, sides, tilts,
// movers and coins, and patterns come after their counter, only after a still basket.
#include <cmath>
#include <set>

#include "app/Game.h"
#include "engine/core/Random.h"
#include "gameplay/Gameplayb2dGenerator.h"
#include "gameplay/Patterns.h"
#include "engine/render/Sprite.h"
#include "gameplay/Star.h"
#include "world/WorldFixture.h"

namespace {

// What the generator saw and made for one basket.
struct Made {
    int score;
    bool flagBefore;
    float gap;  // in H, above the highest basket before it
    Basket* basket;
    bool topMoved;
};

class GenerationTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Game::set_tutorials_as_completed();
        prepare();
    }
    // Where a basket was placed: a travelling one's path is centred on that place.
    static float placedY(Basket* b) {
        if (b->pathDots.size() < 2) return b->getPositionY();
        return (b->pathDots.front()->getPositionY() + b->pathDots.back()->getPositionY()) / 2;
    }
    // Catches in the newest basket; returns what the frame after the catch added.
    std::vector<Made> catchNewest(bool clean) {
        Basket* target = nullptr;
        for (Basket* b : world->baskets)
            if (!b->scored && (!target || b->getPositionY() < target->getPositionY())) target = b;
        Basket* top = world->get_last_basket();
        const float topY = top->getPositionY();
        const bool flag = world->generator.next_side_flag;
        const int score = world->score;
        const std::set<Basket*> old(world->baskets.begin(), world->baskets.end());
        catchIn(target, clean);
        std::vector<Made> made;
        for (Basket* b : world->baskets)
            if (!old.count(b)) made.push_back({score, flag, (placedY(b) - topY) / world->H(), b, top->hasPath});
        frames(50);  // the points arrive
        return made;
    }
};

TEST_F(GenerationTest, TwoHundredCatchesFollowTheRules) {
    int patterns = 0, movers = 0, tilted = 0, coins = 0;
    for (int i = 0; i < 200; ++i) {
        const int patternsBefore = world->patterns_placed;
        const std::vector<Made> made = catchNewest(i % 4 != 3);
        Basket* lastScored = world->last_scored_basket;
        if (world->patterns_placed > patternsBefore) {
            ++patterns;
            ASSERT_NE(lastScored, nullptr);
            EXPECT_FALSE(lastScored->hasPath) << "a pattern only after a still basket";
            EXPECT_EQ(world->pattern_counter, 0);
            ASSERT_EQ(made.size(), 1u) << "one basket per pattern";
            EXPECT_TRUE(made[0].basket->fromPattern);
            continue;
        }
        if (made.empty()) continue;  // a catch lower in a pattern adds nothing
        ASSERT_EQ(made.size(), 1u) << "one generated basket per catch";
        const Made& m = made[0];
        const int s = m.score;
        SCOPED_TRACE("catch " + std::to_string(i) + " at score " + std::to_string(s));
        EXPECT_NE(world->generator.next_side_flag, m.flagBefore) << "the side flips with every basket";

        // Gap: within the score's bounds, or one of the rules' own values.
        const BasketGenerator::GapBounds bounds = BasketGenerator::gap_bounds(s, false);
        const float g = m.gap;
        if (s < 10) {
            EXPECT_GE(g, 0.15f - 1e-4f);
            EXPECT_LT(g, 0.2f + 1e-4f);
        } else {
            const bool inBounds = g >= std::min(bounds.low, 0.2f) - 1e-4f && g <= 0.3f + 1e-4f;
            const bool shortHop = g >= 0.1f - 1e-4f && g < 0.2f + 1e-4f;
            const bool longJump = std::fabs(g - 0.375f) < 1e-4f;
            EXPECT_TRUE(inBounds || shortHop || longJump) << "gap " << g << " top moves " << m.topMoved;
        }

        // Tilt: none up to a score of 4; else 10 to 45 degrees either way.
        const float r = std::fabs(m.basket->getRotation());
        if (s <= 4) {
            EXPECT_EQ(r, 0);
        }
        if (r != 0) {
            ++tilted;
            EXPECT_GE(r, 10 - 1e-3f);
            EXPECT_LE(r, std::min(2.5f * s, 45.0f) + 1e-3f);
        }

        // Movers: only from a score of 10, with an odd number of dots; never with a coin.
        if (m.basket->hasPath) {
            ++movers;
            EXPECT_GE(s, 10);
            const int dots = static_cast<int>(m.basket->pathDots.size());
            EXPECT_TRUE(dots >= 7 && dots <= 13 && dots % 2 == 1) << dots;
        }
        bool hasCoin = false;
        for (Star* c : world->coin_pickups)
            if (std::fabs(c->getPositionX() - m.basket->getPositionX()) < 1 && c->getPositionY() > m.basket->getPositionY())
                hasCoin = true;
        if (hasCoin) {
            ++coins;
            EXPECT_FALSE(m.basket->hasPath);
        }
        // The basket lies inside the design area.
        const float half = 0.375f * world->W() + 1e-3f;
        EXPECT_LE(std::fabs(m.basket->getPositionX() - world->getContentSize().width / 2), half);
    }
    EXPECT_GT(world->score, 200);
    EXPECT_GT(patterns, 0);
    EXPECT_GT(movers, 0);
    EXPECT_GT(tilted, 0);
    EXPECT_GT(coins, 0);
    EXPECT_LE(world->baskets.size(), 8u) << "passed baskets are cleared away";
}

TEST_F(GenerationTest, APatternIsDueAtTenButAMovingLastBasketGetsABasket) {
    world->score = 100;
    world->pattern_counter = 10;
    Basket* next = nextBasket();
    next->hasPath = true;  // the basket about to score travels
    const std::vector<Made> made = catchNewest(true);
    EXPECT_EQ(world->patterns_placed, 0);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_FALSE(made[0].basket->fromPattern);
    EXPECT_GE(world->pattern_counter, 10) << "still due at the next catch";

    const std::vector<Made> pattern = catchNewest(true);
    EXPECT_EQ(world->patterns_placed, 1);
    ASSERT_FALSE(pattern.empty());
    EXPECT_TRUE(pattern[0].basket->fromPattern);
    const int id = world->last_pattern_id;
    const Patterns::Band band = Patterns::index_band(pattern.empty() ? 0 : pattern[0].score, -1);
    EXPECT_GE(id % 100, band.lo);
    EXPECT_LE(id % 100, band.hi);
    // Every obstacle of the pattern hangs on its basket; the next generated basket measures from
    // the side away from it.
    Basket* b = pattern[0].basket;
    EXPECT_FALSE(b->linkedObjects.empty());
    EXPECT_EQ(world->generator.next_side_flag, b->getPositionX() >= world->getContentSize().width / 2);
}

TEST_F(GenerationTest, CoinChanceGrowsByTenOrTwelveAndFallsBackToTen) {
    GeneratorMemory memory;
    GeneratorInput in;
    in.score = 3;
    in.basket_count = 2;
    in.top = {true, 300, 400, false, false};
    in.layer_width = 600;
    in.layer_height = 1066;
    in.design_width = 600;
    in.design_height = 1066;
    in.basket_width = 150;
    in.tutorial_completed = false;
    engine::random::seed(1);
    for (int i = 0; i < 12; ++i) BasketGenerator::plan(memory, in);
    EXPECT_EQ(memory.coin_chance, 100) << "never a coin before the tutorial; capped at 100";
    memory.coin_chance = 10;
    BasketGenerator::plan(memory, in);
    EXPECT_EQ(memory.coin_chance, 20);
    in.multiplier_window_open = true;
    BasketGenerator::plan(memory, in);
    EXPECT_EQ(memory.coin_chance, 32);
    in.tutorial_completed = true;
    memory.coin_chance = 100;
    const BasketPlan withCoin = BasketGenerator::plan(memory, in);
    EXPECT_TRUE(withCoin.coin);
    EXPECT_EQ(memory.coin_chance, 10);
}

TEST_F(GenerationTest, MoverBonusStartsAbove100) {
    // Score 101 in the draw branch: more movers than at 100 over many seeds.
    auto movers = [](int score) {
        int n = 0;
        for (uint32_t seed = 0; seed < 400; ++seed) {
            engine::random::seed(seed);
            GeneratorMemory memory;
            memory.last_side_fraction = 0.5f;
            GeneratorInput in;
            in.score = score;
            in.basket_count = 3;
            in.top = {true, 300, 400, false, false};
            in.layer_width = in.design_width = 600;
            in.layer_height = in.design_height = 1066;
            in.basket_width = 150;
            n += BasketGenerator::plan(memory, in).moves ? 1 : 0;
        }
        return n;
    };
    const int at100 = movers(100), at101 = movers(101);
    EXPECT_GT(at100, 40);
    EXPECT_LT(at100, 120) << "one in five";
    EXPECT_GT(at101, at100 + 8);
}

TEST_F(GenerationTest, PatternIncrementsByScoreAndPatternsPlaced) {
    struct Case {
        int score, placed, lo, hi;
    } cases[] = {{14, 0, 0, 0},  {15, 0, 3, 5},  {40, 1, 1, 3},  {41, 1, 3, 5},  {75, 2, 2, 3},  {76, 2, 3, 5},
                 {100, 3, 2, 4}, {101, 4, 3, 5}, {150, 5, 2, 4}, {151, 0, 2, 5}, {300, 0, 2, 6}, {301, 0, 3, 6},
                 {500, 0, 3, 7}, {501, 0, 3, 8}};
    for (const Case& c : cases) {
        const BasketGenerator::Increment inc = BasketGenerator::pattern_increment(c.score, c.placed);
        EXPECT_EQ(inc.lo, c.lo) << c.score << "/" << c.placed;
        EXPECT_EQ(inc.hi, c.hi) << c.score << "/" << c.placed;
    }
}

}  // namespace
