// The ball: plain and skeleton skins, the random skin, easing into the basket's ball point, and
// the smoke and fire of a perfect streak.
#include <set>

#include "gameplay/Ball.h"
#include "objects/ObjectsFixture.h"
#include "shop/Shop.h"

namespace {

// Each test adds a real Ball to the fixture's layer, pushes it through its states by calling
// refresh_ui, updateBall or the random-ball switches, and reads the result back from the ball's
// public fields, its texture and the sprites around it. The tests pass the time step to updateBall
// by hand, while frames() lets skeleton animations and spawned sprites run on. addBall does not
// prepare the ball, so a test that needs a physics body or a tail calls prepare(world) itself.
// Smoke and flames are siblings of the ball and are told apart only by z-order.
class BallTest : public ObjectsTest {
protected:
    // The scale makes the ball 60 points wide whatever its picture's size; the settling tolerance
    // in the easing test counts on that width.
    Ball* addBall(engine::Vec2 at = {300, 500}, int z = 10) {
        Ball* ball = Ball::create();
        ball->setScale(60 / ball->getContentSize().width);
        ball->setPosition(at);
        layer->addChild(ball, z);
        return ball;
    }
    // The sprites spawned beside the ball, by their z-order.
    int spritesAt(int z) const {
        // Only direct children of the layer count, so a node hung on the ball itself, such as the
        // halo, is left out. The casts also drop nodes that are no sprites and the balls
        // themselves.
        int n = 0;
        for (engine::Node* child : layer->getChildren())
            if (child->getLocalZOrder() == z && dynamic_cast<engine::Sprite*>(child) && !dynamic_cast<Ball*>(child)) ++n;
        return n;
    }
};

TEST_F(BallTest, SkinsArePlainPicturesOrSkeletons) {
    Ball* ball = addBall();
    EXPECT_EQ(ball->skin, 2000) << "the shop's selected ball";
    EXPECT_FALSE(ball->spineSkin);
    EXPECT_TRUE(shows(ball, Shop::getItemImgPath(2000)));

    struct Case {
        SHOP_ITEM skin;
        bool spine;
        bool pictureChanges;
        const char* prefix;
    } cases[] = {
        {2010, false, true, "tomator"},  {3003, true, true, "rocket"},   {2010, false, true, "tomator"},
        {4006, true, false, "coin"},     {2062, true, true, "fireworks"}, {6001, true, false, "knife"},
        {6005, false, true, "tomator"},  {5020, true, false, "timer"},
    };
    // The cases run on one ball and build on each other. 2010 comes again right after 3003 to show
    // that a plain skin takes over from a skeleton again.
    for (const Case& c : cases) {
        engine::Texture2D* before = ball->getTexture();
        ball->refresh_ui(c.skin);
        EXPECT_EQ(ball->skin, c.skin);
        EXPECT_EQ(ball->spineSkin, c.spine) << c.skin;
        EXPECT_EQ(Ball::get_challenge_ball_spine_name(c.skin), c.prefix) << c.skin;
        if (c.pictureChanges) {
            EXPECT_TRUE(shows(ball, Shop::getItemImgPath(c.skin))) << c.skin;
        } else {
            // The old picture is the one left by the case before: 4006 follows 2010 and still has
            // the picture of 2010 underneath.
            EXPECT_EQ(ball->getTexture(), before) << c.skin << " keeps the picture under the skeleton";
        }
        // Opacity 0 hides the ball's own picture, so that only the skeleton is seen; a plain skin
        // has to bring back 255.
        EXPECT_EQ(ball->getOpacity(), c.spine ? 0 : 255) << c.skin;
        if (c.spine) {
            ASSERT_NE(ball->spineAnimation, nullptr);
            EXPECT_TRUE(ball->spineAnimation->isVisible()) << c.skin;
            EXPECT_EQ(ball->spineAnimation->getCurrentAnimationName(), std::string(c.prefix) + "_idle") << c.skin;
        } else if (ball->spineAnimation) {
            // A skeleton from an earlier case is kept and hidden, not deleted. The pointer may
            // still be null when the ball has had no skeleton skin yet.
            EXPECT_FALSE(ball->spineAnimation->isVisible()) << c.skin;
        }
    }
    // An id with no skeleton of its own falls back to "tomator", the same name the plain skins
    // 2010 and 6005 give.
    EXPECT_EQ(Ball::get_challenge_ball_spine_name(7003), "tomator");
}

TEST_F(BallTest, SkeletonPlaysActiveOnceThenIdleAgain) {
    Ball* ball = addBall();
    ball->refresh_ui(3001);
    ball->animate_spine(BALL_SPINE_ANIMATION_ACTIVE);
    EXPECT_EQ(ball->spineAnimation->getCurrentAnimationName(), "chicken_active");
    frames(60);  // the active animation is shorter than a second
    EXPECT_EQ(ball->spineAnimation->getCurrentAnimationName(), "chicken_idle");

    ball->refresh_ui(2005);
    // 200 is neither the 0 nor the 255 that refresh_ui sets, so a write to the opacity by
    // animate_spine would show.
    ball->setOpacity(200);
    ball->animate_spine(BALL_SPINE_ANIMATION_ACTIVE);
    EXPECT_EQ(ball->getOpacity(), 200) << "a plain skin ignores the skeleton entirely";
}

TEST_F(BallTest, SkeletonTurnsAgainstTheSpinBySkin) {
    struct Case {
        SHOP_ITEM skin;
        float factor;
    } cases[] = {{3001, -1}, {6001, -1}, {3002, -0.025f}, {5016, -0.025f}, {3000, -0.1f}, {4020, -0.1f}};
    Ball* ball = addBall();
    ball->prepare(world);
    ball->settled = false;
    // updateBall leaves the turn of a dynamic body alone. A resting ball would take the angle 0
    // passed below, and the 120 degrees would be lost.
    ball->body->SetType(b2_dynamicBody);  // in flight
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Ball::spine_counter_rotation(c.skin), c.factor) << c.skin;
        ball->refresh_ui(c.skin);
        ball->setRotation(120);
        ball->updateBall({}, 0, 1.0f / 60);
        // The skeleton's angle is the factor times the ball's: at 120 degrees, -1 gives -120, -0.1
        // gives -12 and -0.025 gives -3.
        EXPECT_FLOAT_EQ(ball->spineAnimation->getRotation(), c.factor * 120) << c.skin;
    }
}

TEST_F(BallTest, RandomSkinShowsAnOwnedBallAtEachThrow) {
    auto shop = ShopManager::getInstance();
    // 5010 and 7004 are bought too but are missing from the owned set below: the draw must pass
    // over them. 2000 is in that set without being bought.
    for (SHOP_ITEM item : {2003, 2017, 3004, 4006, 5010, 7004}) shop->set_item_purchase(item);
    shop->set_item_selected(Ball::kRandomBall);
    Ball* ball = addBall();
    EXPECT_TRUE(ball->randomBall);
    EXPECT_EQ(ball->skin, Ball::kRandomBall);
    EXPECT_TRUE(ball->spineSkin);
    EXPECT_EQ(ball->spineAnimation->getCurrentAnimationName(), "random_idle");

    const std::set<SHOP_ITEM> owned{2000, 2003, 2017, 3004, 4006};
    std::set<SHOP_ITEM> seen;
    for (int throwNumber = 0; throwNumber < 20; ++throwNumber) {
        // Each throw draws a real skin, and the catch puts kRandomBall back. The randomBall flag
        // stays on in between, which tells a drawn skin from a chosen one.
        ball->enable_random_ball();
        EXPECT_TRUE(owned.count(ball->skin)) << ball->skin;
        EXPECT_EQ(ball->spineSkin, Ball::is_spine_skin(ball->skin));
        EXPECT_TRUE(ball->randomBall);
        seen.insert(ball->skin);
        ball->disable_random_ball();  // the catch
        EXPECT_EQ(ball->skin, Ball::kRandomBall);
    }
    // Three different skins out of five are enough for 20 throws. The fixture seeds the random
    // engine, so the draws repeat from run to run.
    EXPECT_GE(seen.size(), 3u);
}

TEST_F(BallTest, RestingBallEasesIntoTheBallPointAndTurnsWithTheBasket) {
    Ball* ball = addBall({100, 100});
    ball->prepare(world);
    const engine::Vec2 target{300, 500};
    ball->updateBall(target, 15, 1.0f / 60);
    EXPECT_EQ(ball->getPosition(), target) << "the first placement snaps";
    EXPECT_FLOAT_EQ(ball->getRotation(), 15);

    // Clearing settled starts the easing; while it is set, updateBall puts the ball straight on
    // the point.
    ball->settled = false;
    ball->setPosition({100, 100});
    engine::Vec2 expected{100, 100};
    int frame = 0;
    // The limit of 100 frames makes a ball that never settles fail the test instead of hanging it.
    while (!ball->settled && frame < 100) {
        ball->updateBall(target, 0, 1.0f / 60);
        // Each update covers 35% of the way that is left, so x goes from 100 to 170 and then to
        // 215.5.
        expected = expected * 0.65f + target * 0.35f;
        EXPECT_NEAR(ball->getPosition().x, expected.x, 1e-3) << frame;
        ++frame;
    }
    EXPECT_TRUE(ball->settled);
    // The tolerance is 5% of the ball's width, 3 points. From 447 points away, 11 updates leave
    // about 3.9 and 12 leave about 2.5, so the ball cannot settle before the twelfth.
    EXPECT_LT(ball->getPosition().distance(target), 0.05f * 60);
    ball->updateBall(target, 0, 1.0f / 60);
    EXPECT_EQ(ball->getPosition(), target) << "settled: from now on exactly on the point";

    // settled is still true here, so it is the body's type alone that keeps updateBall from moving
    // the ball.
    ball->body->SetType(b2_dynamicBody);
    ball->setPosition({10, 10});
    ball->updateBall(target, 0, 1.0f / 60);
    EXPECT_EQ(ball->getPosition(), engine::Vec2(10, 10)) << "a ball in flight is left to the physics";
}

// The world turns smoke on at a perfect streak of 2 and fire from 3, and both off on a miss.
TEST_F(BallTest, SmokeAndFireByStreak) {
    struct Case {
        int streak;
        bool smoke, fire;
        int puffsOrEmbers, flames;
        bool halo;
    } cases[] = {{0, false, false, 0, 0, false}, {2, true, false, 6, 0, false}, {3, false, true, 6, 3, true}};
    for (const Case& c : cases) {
        Ball* ball = addBall({300, 500}, 10);
        ball->smokeMode = c.smoke;
        ball->fireMode = c.fire;
        // No frames() runs between the updates, so no sprite ends before the count: 12 updates
        // give 12 / 2 = 6 puffs or embers and 12 / 4 = 3 flames.
        for (int i = 0; i < 12; ++i) ball->updateBall({}, 0, 1.0f / 60);
        EXPECT_EQ(spritesAt(8), c.puffsOrEmbers) << "streak " << c.streak << ": one every second frame";
        EXPECT_EQ(spritesAt(9), c.flames) << "streak " << c.streak << ": one every fourth frame";
        EXPECT_EQ(ball->halo != nullptr, c.halo) << "streak " << c.streak;
        if (c.halo) {
            EXPECT_EQ(ball->halo->getParent(), ball);
            EXPECT_EQ(ball->halo->getColor(), Shop::getBallFlameTailColors(ball->skin)[1]);
        }

        ball->fireMode = ball->smokeMode = false;  // a rim touch
        // Clearing the flags is not enough by itself; the halo goes at the next update.
        ball->updateBall({}, 0, 1.0f / 60);
        EXPECT_EQ(ball->halo, nullptr);
        frames(80);  // every spawned sprite ends within 1.2 s
        EXPECT_EQ(spritesAt(8) + spritesAt(9), 0) << "streak " << c.streak;
        ball->removeFromParent();
    }
}

TEST_F(BallTest, PrepareAddsAHiddenTailBesideTheBall) {
    Ball* ball = addBall();
    ball->prepare(world);
    ASSERT_TRUE(ball->tail);
    EXPECT_EQ(ball->tail->getParent(), layer);
    // One below the ball's own z of 10, so the tail is drawn behind it. It is a sibling and not a
    // child, which is why updateBall has to copy the position to it.
    EXPECT_EQ(ball->tail->getLocalZOrder(), 9);
    EXPECT_FALSE(ball->tail->isVisible());
    ball->setTailVisible(true);
    ball->updateBall({}, 0, 1.0f / 60);
    EXPECT_EQ(ball->tail->getPosition(), ball->getPosition());

    Ball* preview = Ball::create();  // a shop cell's ball: no parent, no world
    preview->prepare(nullptr);
    EXPECT_FALSE(preview->tail);
    EXPECT_EQ(preview->body, nullptr);
    preview->fireMode = true;
    // With no parent there is no node to hold embers or flames; the call only has to get through.
    preview->updateBall({}, 0, 1.0f / 60);
}

}  // namespace
