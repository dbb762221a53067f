// What each contact of the ball means: leaving its basket, arming the next, a catch, a rim touch,
// a net hit from below, bounces off side walls, walls, bouncers and shields, coins and tokens.
#include "app/Game.h"
#include "app/SoundDirector.h"
#include "engine/anim/SkeletonAnimation.h"
#include "gameplay/BouncyCircle.h"
#include "gameplay/CustomWall.h"
#include "gameplay/HoopProtector.h"
#include "gameplay/PhysicsCategories.h"
#include "gameplay/Star.h"
#include "gameplay/TokenCollectable.h"
#include "world/WorldFixture.h"

namespace {

// Hands made-up contacts straight to the world's collisionHandle and checks what they change:
// basket state, bounce count, streaks, coins, sounds and calls on the delegate. The set-up
// prepares a world, runs it for 20 frames and keeps its first two baskets. A test puts the ball
// where the case needs it, since a catch or a release depends on its distance from the net, then
// sends a begun or ended contact. The effects are mostly read before another frame runs; the tests
// step frames only for what takes time, such as the bouncer springing back or a pickup being
// culled.
class ContactsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        prepare();
        frames(20);
        start = world->baskets[0];
        next = world->baskets[1];
    }
    // Compares for equality, not as a mask, so a fixture with several category bits set matches
    // only that exact combination. When none matches, the body's first fixture is returned and the
    // handler sees that fixture's own category instead.
    static b2Fixture* fixtureOf(ZQPhysicsSprite* s, uint16_t category) {
        for (b2Fixture* f = s->body->GetFixtureList(); f; f = f->GetNext())
            if (f->GetFilterData().categoryBits == category) return f;
        return s->body->GetFixtureList();
    }
    // A contact between the ball and `other`'s fixture of `category`.
    void touchWith(ZQPhysicsSprite* other, uint16_t category, bool begin, b2Vec2 point = {0, 0}) {
        // The ball is fixture A throughout, and the two flags passed on are opposites: one call is
        // either the start or the end of a contact, never both.
        ZQPhysicsContact c;
        c.fixtureA = world->ball->body->GetFixtureList();
        c.fixtureB = fixtureOf(other, category);
        c.point = point;
        world->collisionHandle(world->ball, other, c, begin, !begin);
    }
    // Puts the ball `fraction` of the basket's height from its net (straight above it).
    void ballNearNet(Basket* b, float fraction) {
        // The net's position is in its parent's space, so it goes through world space, where the
        // offset is added. That keeps the ball vertically above the net even when the basket is
        // tilted.
        const engine::Vec2 net = b->net->getParent()->convertToWorldSpace(b->net->getPosition());
        const float h = b->getBoundingBox().size.height;
        world->ball->setPosition(world->convertToNodeSpace(net + engine::Vec2{0, fraction * h}));
    }

    // Borrowed from world->baskets after the warm-up frames; the fixture does not own them.
    Basket* start = nullptr;
    Basket* next = nullptr;
};

TEST_F(ContactsTest, LeavingTheBasketResetsEveryBasketOnlyOnceClearOfTheNet) {
    // Spoils the other basket first, so that the reset can be seen to reach more than the basket
    // being left.
    next->clean = false;
    next->pullPower = 0.5f;
    // The limit lies between the two distances tried: an ended contact at 0.3 of the height leaves
    // the ball held, one at 0.4 releases it.
    ballNearNet(start, 0.3f);
    touchWith(start, collision::CATEGORY_CATCH_ZONE, false);
    EXPECT_TRUE(start->haveBall) << "still near the net";
    ballNearNet(start, 0.4f);
    touchWith(start, collision::CATEGORY_CATCH_ZONE, true);
    EXPECT_TRUE(start->haveBall) << "a begun contact of a holding basket means nothing";
    touchWith(start, collision::CATEGORY_CATCH_ZONE, false);
    EXPECT_FALSE(start->haveBall);
    EXPECT_TRUE(next->clean);
    EXPECT_FLOAT_EQ(next->pullPower, 0);
}

TEST_F(ContactsTest, TheCatchZoneArmsTheBasketAndTheNetCatchesNearItsCentre) {
    start->Reset();
    touchWith(next, collision::CATEGORY_CATCH_ZONE, true);
    EXPECT_EQ(world->armed_basket, next);
    EXPECT_TRUE(next->canCatchBall);

    ballNearNet(next, 0.35f);  // outside 0.3 h: a hit from below
    touchWith(next, collision::CATEGORY_NET, true);
    EXPECT_EQ(world->shot_bounces, 1);
    EXPECT_FALSE(world->ball_caught);
    EXPECT_EQ(BallMissions::get_mission_target_completion(8), 1);

    // The basket is still armed after the hit from below: moving from 0.35 to 0.1 of the height is
    // enough for a catch, with no second catch zone contact.
    ballNearNet(next, 0.1f);
    touchWith(next, collision::CATEGORY_NET, true);
    EXPECT_TRUE(world->ball_caught);
    EXPECT_TRUE(next->haveBall);
    EXPECT_TRUE(next->scored);
    EXPECT_EQ(world->last_scored_basket, next);
    EXPECT_TRUE(world->advance_pending);
}

TEST_F(ContactsTest, ANetTouchedBeforeTheCatchZoneIsABounce) {
    start->Reset();
    // At distance 0 the ball is well within catching range, so only the missing catch zone contact
    // can turn this into a bounce.
    ballNearNet(next, 0.0f);
    touchWith(next, collision::CATEGORY_NET, true);
    EXPECT_FALSE(world->ball_caught);
    EXPECT_EQ(world->shot_bounces, 1);
}

TEST_F(ContactsTest, ARimTouchEndsThePerfectShot) {
    start->Reset();
    // Both start above zero, so the zeros below prove a reset.
    world->perfect_streak = world->perfect_multiplier = 4;
    world->ball->fireMode = true;
    touchWith(next, collision::CATEGORY_RIM, true);
    EXPECT_EQ(world->perfect_streak, 0);
    EXPECT_EQ(world->perfect_multiplier, 0);
    EXPECT_FALSE(next->clean);
    EXPECT_FALSE(world->ball->fireMode);
    EXPECT_FALSE(world->ball->smokeMode);
    ASSERT_EQ(world->sounds.size(), 1u);
    // The hit sound depends on the ball's skin, so the expected name is looked up the same way
    // rather than written out.
    EXPECT_EQ(world->sounds[0], SoundDirector::get_ball_hit_sound(world->ball->skin, gSound_ball_hit_hoop));
    touchWith(next, collision::CATEGORY_RIM, false);
    EXPECT_EQ(world->sounds.size(), 1u) << "only a begun contact counts";
}

TEST_F(ContactsTest, SideWallsWallsBouncersAndShieldsEachCountOneBounce) {
    CHALLENGE_OBJECT o;
    o.wall_size = 2;
    o.protector_type = 1;
    const float base = next->getPositionY();
    CustomWall* wall = world->add_custom_wall(o, base, false, 0);
    BouncyCircle* bouncer = world->add_challenge_bouncy_circle(o, base, false, 0);
    HoopProtector* shield = world->add_hoop_protector(o, base, false, 0);
    ZQPhysicsSprite* side = world->side_walls[1];

    touchWith(side, collision::CATEGORY_WALL, true, {20, 10});
    EXPECT_EQ(world->shot_bounces, 1);
    ASSERT_EQ(world->wall_hit_effects.size(), 1u);
    EXPECT_EQ(world->wall_hit_effects[0]->getPosition(), engine::Vec2(640, 320)) << "the contact point × 32";
    EXPECT_LT(world->wall_hit_effects[0]->getScaleX(), 0) << "mirrored on the right";
    touchWith(wall, collision::CATEGORY_WALL, true);
    touchWith(bouncer, collision::CATEGORY_BOUNCER, true);
    // The squeeze is there as soon as the contact is handled. `size` keeps the resting width, so
    // it serves as the measure both here and after the spring back.
    EXPECT_NEAR(bouncer->getBoundingBox().size.width, 0.8f * bouncer->size.width, 0.5f);
    touchWith(shield, collision::CATEGORY_WALL, true);
    EXPECT_EQ(world->shot_bounces, 4);
    touchWith(wall, collision::CATEGORY_WALL, false);
    EXPECT_EQ(world->shot_bounces, 4) << "ended contacts bounce nothing";
    frames(30);
    EXPECT_NEAR(bouncer->getBoundingBox().size.width, bouncer->size.width, 0.5f) << "springs back";
    // Of the four bounces above, only the one off the side wall moved this mission on.
    EXPECT_EQ(BallMissions::get_mission_target_completion(8), 1) << "side walls count for the border mission";
}

TEST_F(ContactsTest, ACoinFliesToTheCounterOnceAndIsCulled) {
    world->add_star(next);
    ASSERT_EQ(world->coin_pickups.size(), 1u);
    Star* coin = world->coin_pickups[0];
    // The coin total is static and may not start at zero, so the test compares against its value
    // before the touch.
    const int coins = Game::getCoins();
    touchWith(coin, collision::CATEGORY_COIN, true);
    // The coin is credited on contact; its flight to the counter has not arrived yet.
    EXPECT_EQ(Game::getCoins(), coins + 1);
    EXPECT_EQ(delegate.flights, 1);
    EXPECT_EQ(world->sounds.back(), "ev_coin");
    EXPECT_FALSE(coin->body->IsEnabled());
    touchWith(coin, collision::CATEGORY_COIN, true);
    EXPECT_EQ(delegate.flights, 1) << "an inactive coin is ignored";
    ASSERT_EQ(delegate.arrivals.size(), 1u);
    // The test delegate holds on to the arrival callback, so the test has to play the landing
    // itself.
    delegate.arrivals[0]();
    EXPECT_EQ(delegate.count("coin_collect"), 1);
    frames(2);
    EXPECT_TRUE(world->coin_pickups.empty());
}

TEST_F(ContactsTest, AMultipliedCoinIsWorthItsValue) {
    world->add_star(next);
    Star* coin = world->coin_pickups[0];
    coin->set_is_multiplied(4);
    const int coins = Game::getCoins();
    touchWith(coin, collision::CATEGORY_COIN, true);
    EXPECT_EQ(Game::getCoins(), coins + 4);
    // A coin worth 4 sends 4 flights, yet the 4x counter below rises by one, because it counts
    // pickups and not value.
    EXPECT_EQ(delegate.flights, 4);
    EXPECT_EQ(world->sounds.back(), "ev_coin_red");
    EXPECT_EQ(BallMissions::getInstance()->getCoins4xCollectCount(), 1);
}

TEST_F(ContactsTest, ATokenCountsForTheRun) {
    CHALLENGE_OBJECT o;
    TokenCollectable* token = world->add_token_collectable(o, next->getPositionY(), false, 0);
    touchWith(token, collision::CATEGORY_TOKEN, true);
    EXPECT_EQ(world->tokens_collected, 1);
    ASSERT_EQ(delegate.values.size(), 1u);
    EXPECT_EQ(delegate.values[0], 1);
    EXPECT_EQ(world->sounds.back(), "ev_token_collect");
    frames(2);
    EXPECT_TRUE(world->token_pickups.empty());
}

TEST_F(ContactsTest, NothingCountsAfterGameOverOrWhilePaused) {
    world->is_game_over = true;
    touchWith(world->side_walls[0], collision::CATEGORY_WALL, true);
    // Clears the first flag before setting the second, so that the pause alone has to block the
    // second contact.
    world->is_game_over = false;
    world->is_paused = true;
    touchWith(world->side_walls[0], collision::CATEGORY_WALL, true);
    EXPECT_EQ(world->shot_bounces, 0);
}

}  // namespace
