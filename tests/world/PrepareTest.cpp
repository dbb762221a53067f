// Preparing a run: the endless start, a challenge layout's placement, and a challenge with nothing
// to play.
#include "app/Game.h"
#include "challenges/Challenges.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "gameplay/BouncyCircle.h"
#include "gameplay/CrossshairBall.h"
#include "gameplay/CustomWall.h"
#include "gameplay/HoopProtector.h"
#include "gameplay/PhysicsCategories.h"
#include "gameplay/TokenCollectable.h"
#include "gameplay/physics/PhysicsUnits.h"
#include "world/WorldFixture.h"

namespace {

// Checks the state that game_prepare leaves behind for an endless run. Distances are fractions of
// the design width and height, so the expected values follow the screen, and the second basket is
// held to a band instead of one exact place.
TEST_F(WorldTest, EndlessRunStartsWithTwoBasketsTheBallInTheLowerAndHiddenAids) {
    prepare();
    ASSERT_TRUE(prepared);
    const float W = world->W(), H = world->H();
    const engine::Size layer = world->getContentSize();
    EXPECT_NEAR(world->getWorld()->GetGravity().y, -0.065f * H, 1e-3);

    // An ASSERT ends the test on a wrong count, because the lines below index into the vector.
    ASSERT_EQ(world->baskets.size(), 2u);
    Basket* first = world->baskets[0];
    Basket* second = world->baskets[1];
    EXPECT_EQ(world->current_basket, first);
    EXPECT_TRUE(first->haveBall);
    EXPECT_FALSE(first->canCatchBall);
    EXPECT_TRUE(first->scored);
    EXPECT_TRUE(first->startBasket);
    EXPECT_FALSE(first->disabled) << "the start basket never looks disabled";
    EXPECT_FALSE(second->scored);
    // The first basket sits on the base line, 0.2 of the free width from the left edge.
    EXPECT_NEAR(first->getPositionY(), layer.height / 2 - 0.15f * H, 1e-3);
    // The free width is 0.75 W, centred on the layer. With W = 400 it begins 150 left of the
    // middle, and 0.2 of 300 adds 60, so the basket stands 90 left of the middle.
    EXPECT_NEAR(first->getPositionX(), layer.width / 2 - 0.375f * W + 0.2f * 0.75f * W, 1e-3);
    // The rise may lie between 0.1 H and 0.2 H: with H = 800, from 80 to 160.
    EXPECT_NEAR(second->getPositionY() - first->getPositionY(), 0.15f * H, 0.05f * H + 1e-3);
    EXPECT_GT(second->getPositionX(), layer.width / 2) << "the second basket measures from the right";

    // The ball settles on the lower basket's ball point.
    frames(30);
    ASSERT_NE(world->ball, nullptr);
    // The ball's position is relative to the world layer, so the basket's ball point is brought
    // into the layer's space before the two are compared.
    const engine::Vec2 point = world->convertToNodeSpace(first->get_ball_pos_in_basket());
    EXPECT_LT(world->ball->getPosition().distance(point), 0.5f);
    EXPECT_TRUE(world->ball->settled);
    EXPECT_NEAR(world->ball->getBoundingBox().size.width, 0.1f * W, 0.5f);

    // Side walls: invisible, static, bouncing both balls.
    ASSERT_EQ(world->side_walls.size(), 2u);
    const float t = 0.01f * W;
    // The centres lie half of t outside the design width, so a wall t wide has its inner face
    // exactly on the edge. With W = 400, t is 4 and the centres are 202 from the middle.
    const float xs[] = {layer.width / 2 - W / 2 - t / 2, layer.width / 2 + W / 2 + t / 2};
    const int tags[] = {node_tag::LEFT_SIDE_WALL, node_tag::RIGHT_SIDE_WALL};
    for (int i = 0; i < 2; ++i) {
        ZQPhysicsSprite* wall = world->side_walls[i];
        EXPECT_EQ(wall->getTag(), tags[i]);
        EXPECT_NEAR(wall->getPositionX(), xs[i], 1e-3);
        EXPECT_EQ(wall->getOpacity(), 0);
        ASSERT_NE(wall->body, nullptr);
        const b2Fixture* f = wall->body->GetFixtureList();
        EXPECT_EQ(f->GetFilterData().categoryBits, 4);
        // 65 is 64 + 1, two category bits. Box2D lets a pair collide when each fixture's mask
        // holds the other's category, so the balls' masks must also contain 4.
        EXPECT_EQ(f->GetFilterData().maskBits, 65);
        EXPECT_FLOAT_EQ(f->GetRestitution(), 0.85f);
        EXPECT_FLOAT_EQ(f->GetFriction(), 0);
        EXPECT_EQ(wall->body->GetType(), b2_staticBody);
    }

    ASSERT_EQ(world->trajectory_dots.size(), 10u);
    for (engine::Sprite* dot : world->trajectory_dots) {
        EXPECT_FALSE(dot->isVisible());
        EXPECT_EQ(dot->getLocalZOrder(), 20);
    }
    ASSERT_NE(world->ghost_ball, nullptr);
    EXPECT_FALSE(world->ghost_ball->isVisible());
    // A disabled Box2D body is neither simulated nor touched by others, so the hidden ghost ball
    // cannot disturb the real one.
    EXPECT_FALSE(world->ghost_ball->body->IsEnabled());

    ASSERT_NE(world->tutorial_finger, nullptr);
    EXPECT_EQ(world->tutorial_finger->getParent(), world->getContainer());
    EXPECT_EQ(world->tutorial_finger->getLocalZOrder(), 99);
    EXPECT_NEAR(world->tutorial_finger->getBoundingBox().size.width, 0.15f * W, 1);
}

// The animation is placed relative to the second basket, so there is none before the run is
// prepared. Later calls return the same object instead of building another.
TEST_F(WorldTest, TargetAnimationNeedsTwoBasketsAndIsKept) {
    EXPECT_EQ(world->get_target_animation(), nullptr);
    prepare();
    engine::SkeletonAnimation* target = world->get_target_animation();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(world->get_target_animation(), target);
    const engine::Vec2 expected = world->baskets[1]->getPosition() + engine::Vec2{0, 0.1f * world->H()};
    EXPECT_NEAR(target->getPositionX(), expected.x, 1e-3);
    EXPECT_NEAR(target->getPositionY(), expected.y, 1e-3);
    // It starts fully transparent: asking for the animation does not yet show it.
    EXPECT_EQ(target->getOpacity(), 0);
}

TEST_F(WorldTest, ChallengeWithoutALayoutReportsItAndStaysSafe) {
    // Indexes count from 0, so the last of 25 layouts is 24 and this one finds nothing to place.
    Challenges::add_current_challenge_index(99, CHALLENGE_TIME);  // past the family's 25
    prepare(true, CHALLENGE_TIME);
    EXPECT_FALSE(prepared);
    EXPECT_TRUE(world->baskets.empty());
    EXPECT_EQ(world->current_basket, nullptr);
    // Nothing that needs a basket falls over.
    world->game_start();
    frames(5);
    world->ball_drop_to_basket();
    // Both arguments are null, so the handler must get by without reading the touch when there is
    // no current basket.
    world->onTouchEnded(nullptr, nullptr);
    EXPECT_EQ(world->get_first_basket(), nullptr);
    world->fadeout_bottom_basket();
    world->game_over();
    // The extra frames run whatever the calls above have scheduled, still without a basket.
    frames(20);
}

// Places hand-written layouts directly, without game_prepare, so a test controls each object and
// its order. What game_prepare would add, such as the ball, a test has to add itself.
class LayoutTest : public WorldTest {
protected:
    // A challenge run of `type` with the given objects as its layout.
    void placeLayout(CHALLENGE_TYPE type, std::vector<CHALLENGE_OBJECT> objects, bool animated = false) {
        // The run's kind is set before the world enters the scene, in the same order as prepare()
        // does it.
        world->is_challenge = true;
        world->challenge_type = type;
        scene->addChild(world, 50);
        world->challenge_layout = {std::move(objects), type, 0};
        world->place_challenge_layout(animated);
    }
    // For a basket, `link` is its own id; for other objects it names the basket they belong to,
    // and -1 means none. The size and the protector type are filled in just for the kinds that use
    // them.
    static CHALLENGE_OBJECT object(int kind, float x, float y, int link = -1) {
        CHALLENGE_OBJECT o;
        o.kind = kind;
        o.x = x;
        o.y = y;
        o.link = link;
        if (kind == CHALLENGE_OBJECT_WALL) o.wall_size = 2;
        if (kind == CHALLENGE_OBJECT_HOOP_PROTECTOR) o.protector_type = 1;
        return o;
    }
    // The height that a layout's y of 0 stands for. Larger y values add that fraction of H: with H
    // = 800, an object at y 0.1 is 80 above this line.
    float base() { return world->getContentSize().height / 2 - 0.15f * world->H(); }
    float mid() { return world->getContentSize().width / 2; }
};

// Order matters in this layout: an object is linked as it is placed, so the basket it names must
// already exist by then.
TEST_F(LayoutTest, ObjectsArePlacedByTheirXRulesAndLinkedOnlyToEarlierBaskets) {
    CHALLENGE_OBJECT tilted = object(CHALLENGE_OBJECT_BASKET, 1, 0.3f, 1);
    tilted.rotation = -30;
    placeLayout(CHALLENGE_BOUNCE, {
        object(CHALLENGE_OBJECT_WALL, 0, 0.1f),               // before any basket
        object(CHALLENGE_OBJECT_BASKET, 0, 0, 0),
        object(CHALLENGE_OBJECT_BOUNCY_CIRCLE, 0.5f, 0.2f, 0),
        object(CHALLENGE_OBJECT_TOKEN, 0.25f, 0.2f, 1),       // names a later basket
        tilted,
        object(CHALLENGE_OBJECT_HOOP_PROTECTOR, 1, 0.3f, 1),
        object(CHALLENGE_OBJECT_GOLD_BASKET, 0.5f, 0.6f, 2),
        object(7, 0.5f, 0.5f),                                 // unknown: skipped
    });
    const float W = world->W(), H = world->H();
    ASSERT_EQ(world->baskets.size(), 3u);
    Basket* start = world->baskets[0];
    EXPECT_EQ(world->current_basket, start);
    EXPECT_EQ(start->localId, 0);
    EXPECT_NEAR(start->getPositionX(), mid() - 0.375f * W, 1e-3) << "basket rule: x 0 at the left edge";
    EXPECT_NEAR(start->getPositionY(), base(), 1e-3);
    // A tilted basket keeps the unturned free width, so x 1 sits at the right edge.
    EXPECT_NEAR(world->baskets[1]->getPositionX(), mid() + 0.375f * W, 1e-3);
    EXPECT_FLOAT_EQ(world->baskets[1]->getRotation(), -30);
    EXPECT_FLOAT_EQ(world->baskets[1]->definedRotation, -30);
    EXPECT_TRUE(world->baskets[2]->gold);

    ASSERT_EQ(world->walls.size(), 1u);
    EXPECT_NEAR(world->walls[0]->getPositionX(), mid() - 0.375f * W, 1e-3) << "bounce challenges: inner rule";
    EXPECT_NEAR(world->walls[0]->getPositionY(), base() + 0.1f * H, 1e-3);
    ASSERT_EQ(world->bouncers.size(), 1u);
    EXPECT_NEAR(world->bouncers[0]->getPositionX(), mid(), 1e-3);
    ASSERT_EQ(world->token_pickups.size(), 1u);
    // x 0.25 of the 0.75 W range is 0.1875 W, so the token stands 0.1875 W left of the middle.
    EXPECT_NEAR(world->token_pickups[0]->getPositionX(), mid() - 0.375f * W + 0.1875f * W, 1e-3);
    ASSERT_EQ(world->hoop_protectors.size(), 1u);
    EXPECT_NEAR(world->hoop_protectors[0]->getPositionX(), mid() + 0.375f * W, 1e-3);

    ASSERT_EQ(start->linkedObjects.size(), 1u);
    EXPECT_EQ(start->linkedObjects[0], world->bouncers[0]);
    ASSERT_EQ(world->baskets[1]->linkedObjects.size(), 1u) << "the token named it before it existed";
    EXPECT_EQ(world->baskets[1]->linkedObjects[0], world->hoop_protectors[0]);
}

// linkedObjects holds plain pointers, so an obstacle removed for leaving the view must also be
// taken out of its basket's list, or a later catch would reach a destroyed node.
TEST_F(LayoutTest, AnObstacleThatLeavesTheViewLeavesItsBasketsList) {
    placeLayout(CHALLENGE_BOUNCE, {
        object(CHALLENGE_OBJECT_BASKET, 0.5f, 0, 0),
        object(CHALLENGE_OBJECT_BASKET, 0.5f, 0.3f, 1),
        object(CHALLENGE_OBJECT_WALL, 0.5f, 0.1f, 1),
        object(CHALLENGE_OBJECT_BOUNCY_CIRCLE, 0.2f, 0.2f, 1),
    });
    Basket* second = world->baskets[1];
    ASSERT_EQ(second->linkedObjects.size(), 2u);
    world->walls[0]->setPositionY(-200);  // far below the view
    // Removal happens while frames run, not when the position is set.
    frames(2);
    EXPECT_TRUE(world->walls.empty());
    ASSERT_EQ(second->linkedObjects.size(), 1u) << "no pointer to a removed wall is kept";
    EXPECT_EQ(second->linkedObjects[0], world->bouncers[0]);
    // placeLayout creates no ball, so one is added for the scripted catch.
    world->addBall(world->getPosition());
    catchIn(second);
    frames(30);
    EXPECT_TRUE(second->linkedObjects.empty());
    EXPECT_TRUE(world->bouncers.empty()) << "the catch took the basket's obstacles away";
}

TEST_F(LayoutTest, WallsSpanTheDesignWidthInEveryFamilyButBounce) {
    placeLayout(CHALLENGE_TIME, {object(CHALLENGE_OBJECT_BASKET, 0.5f, 0, 0), object(CHALLENGE_OBJECT_WALL, 0, 0.2f)});
    EXPECT_NEAR(world->walls[0]->getPositionX(), mid() - world->W() / 2, 1e-3);
}

TEST_F(LayoutTest, NewBallBouncersUseTheBasketRuleUpToIndex14) {
    placeLayout(CHALLENGE_NEW_BALL, {object(CHALLENGE_OBJECT_BASKET, 0.5f, 0, 0), object(CHALLENGE_OBJECT_BOUNCY_CIRCLE, 0, 0.2f)});
    // Here the range is 0.875 W wide, so x 0 lies 0.4375 W left of the middle, 175 with W = 400.
    EXPECT_NEAR(world->bouncers[0]->getPositionX(), mid() - (world->W() - 0.125f * world->W()) / 2, 1e-3);
    // The index is read when a bouncer is placed. From 15 on the range shrinks to 0.75 W, and the
    // same x lands 150 left of the middle with W = 400.
    world->challenge_index = 15;
    world->add_challenge_bouncy_circle(object(CHALLENGE_OBJECT_BOUNCY_CIRCLE, 0, 0.2f), base(), false, 0);
    EXPECT_NEAR(world->bouncers[1]->getPositionX(), mid() - 0.375f * world->W(), 1e-3);
}

// Baskets take turns 0.1 s apart. The token takes no turn, so the second basket waits 0.2 s and
// not 0.3 s.
TEST_F(LayoutTest, AnimatedObjectsScaleInOneAfterAnotherButTokensDoNotWait) {
    placeLayout(CHALLENGE_FORTUNE, {
        object(CHALLENGE_OBJECT_BASKET, 0.5f, 0, 0),       // after 0.1 s
        object(CHALLENGE_OBJECT_TOKEN, 0.5f, 0.2f),         // at once
        object(CHALLENGE_OBJECT_BASKET, 0.5f, 0.4f, 1),    // after 0.2 s
    }, true);
    Basket* first = world->baskets[0];
    Basket* second = world->baskets[1];
    TokenCollectable* token = world->token_pickups[0];
    EXPECT_EQ(first->getScaleX(), 0);
    EXPECT_EQ(token->getScaleX(), 0);
    // An action's first frame counts as 0, so four frames at 60 per second make 3/60 s: before the
    // first basket's turn, but with the token already growing.
    frames(4);  // 0.05 s
    EXPECT_GT(token->getScaleX(), 0);
    EXPECT_EQ(first->getScaleX(), 0);
    // Ten frames in all make 9/60 s, between the two baskets' turns.
    frames(6);  // 0.15 s
    EXPECT_GT(first->getScaleX(), 0);
    EXPECT_EQ(second->getScaleX(), 0);
    frames(60);
    EXPECT_NEAR(second->getBoundingBox().size.width, 0.25f * world->W(), 0.5f);
    EXPECT_NEAR(second->backHoop->getScaleX(), first->backHoop->getScaleX(), 1e-4);
}

TEST_F(LayoutTest, TheCatalogueLayoutIsPlacedWithItsFirstBasketCurrent) {
    prepare(true, CHALLENGE_NEW_BALL);
    ASSERT_TRUE(prepared);
    // Progress starts at index 0, so this is the layout that game_prepare should have picked.
    const ChallengeLayout expected = Challenges::get_challenge_by_id(0, CHALLENGE_NEW_BALL);
    EXPECT_EQ(static_cast<int>(world->baskets.size()), expected.basket_count);
    EXPECT_EQ(world->current_basket, world->baskets[0]);
    EXPECT_TRUE(world->current_basket->haveBall);
    EXPECT_TRUE(world->current_basket->disabled) << "a challenge's start basket is shown passed";
    EXPECT_TRUE(world->baskets.back()->gold);
    EXPECT_EQ(world->lives, 3);
}

}  // namespace

// An endless run starts decoding the obstacles it brings in later on the loader thread as it
// starts, so the frame that first shows a wall, a bouncer or a shield decodes nothing; the world
// lets them go as it ends.
TEST_F(WorldTest, EndlessRunDecodesItsLaterObstaclesAhead) {
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    const std::string later[] = {CustomWall::picture_path(theme_look::kDefaultTheme, CUSTOM_WALL_LARGE),
                                 BouncyCircle::picture_path(theme_look::kDefaultTheme),
                                 HoopProtector::picture_path(theme_look::kDefaultTheme, HOOP_PROTECTOR_2)};
    // The cache is shared by the whole process. A picture already in it would make the later
    // checks pass without any loading ahead.
    for (const std::string& path : later) ASSERT_EQ(cache.getTextureForKey(path), nullptr) << path;
    prepare();
    for (const std::string& path : later) EXPECT_FALSE(cache.isLoading(path)) << "not before the run, " << path;
    world->game_start();
    // Waits for the loader thread, so the result does not depend on how fast it decodes.
    cache.waitForLoader();
    frames(1);  // the finished loads are handed over in the frame
    for (const std::string& path : later) {
        // This drops textures that nothing but the cache holds, so surviving it shows that the
        // world keeps its own reference.
        cache.removeUnusedTextures();  // kept although nothing shows them yet
        const engine::Texture2D* texture = cache.getTextureForKey(path);
        ASSERT_NE(texture, nullptr) << path;
        EXPECT_GT(texture->getPixelsWide(), 0) << path;
    }
    world->removeFromParentAndCleanup(true);
    // The world may be destroyed from here on, so the fixture's pointer must not be used again.
    world = nullptr;
    frames(1);
    // The cache still holds the textures after the world lets go, so they disappear only with this
    // purge.
    cache.removeUnusedTextures();
    for (const std::string& path : later) EXPECT_EQ(cache.getTextureForKey(path), nullptr) << path;
}
