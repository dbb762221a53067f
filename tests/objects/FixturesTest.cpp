// The bodies of the game objects: each fixture's shape, place, material and filter, what meets
// what, the held basket's sensor net, and a basket that keeps working without its assets.
#include <cmath>
#include <filesystem>

#include "engine/services/FileUtils.h"
#include "gameplay/Ball.h"
#include "gameplay/Basket.h"
#include "gameplay/BouncyCircle.h"
#include "gameplay/CrossshairBall.h"
#include "gameplay/CustomWall.h"
#include "gameplay/HoopProtector.h"
#include "gameplay/PhysicsCategories.h"
#include "gameplay/Star.h"
#include "gameplay/TokenCollectable.h"
#include "gameplay/physics/PhysicsUnits.h"
#include "objects/ObjectsFixture.h"

namespace {

using namespace collision;

// The tests build the game objects in the fixture's world and compare the Box2D bodies they get
// with expected shapes, places and materials. Most of them collect a body's fixtures, by category
// where it has several kinds, check the count and then hand each one to expectMaterial. Box2D
// stores metres at 32 points each, so sizes are turned back into points before they are compared.
// The collision table is also checked by itself, with Box2D's filter rule written out, and the
// last test lets a ball drop into a basket that has no assets.
struct Material {
    float density, friction, restitution;
    bool sensor;
    uint16_t category, mask;
};

// These checks do not stop the test, so one run reports every value that differs, each with its
// label.
void expectMaterial(const b2Fixture* f, const Material& m, const char* what) {
    EXPECT_FLOAT_EQ(f->GetDensity(), m.density) << what;
    EXPECT_FLOAT_EQ(f->GetFriction(), m.friction) << what;
    EXPECT_FLOAT_EQ(f->GetRestitution(), m.restitution) << what;
    EXPECT_EQ(f->IsSensor(), m.sensor) << what;
    EXPECT_EQ(f->GetFilterData().categoryBits, m.category) << what;
    EXPECT_EQ(f->GetFilterData().maskBits, m.mask) << what;
}

// Box2D's own filter rule for two fixtures of group 0.
bool meet(uint16_t categoryA, uint16_t maskA, uint16_t categoryB, uint16_t maskB) {
    // Both sides must accept each other; if only one mask lacks the other's category, the two pass
    // through.
    return (maskA & categoryB) != 0 && (maskB & categoryA) != 0;
}

// A circle's radius and centre in points, the centre relative to the body.
struct Circle {
    float radius;
    b2Vec2 centre;
};
// The cast checks nothing, so the caller must know that the fixture is a circle. A radius of 30
// points is stored as 0.9375 metres.
Circle circleOf(const b2Fixture* f) {
    const auto* c = static_cast<const b2CircleShape*>(f->GetShape());
    return {c->m_radius * 32, {c->m_p.x * 32, c->m_p.y * 32}};
}

using FixturesTest = ObjectsTest;

TEST_F(FixturesTest, EveryRoundObjectHasOneCircleOfItsKind) {
    Ball* ball = Ball::create();
    // Scaled before place(), which prepares the ball: the width of 60 points is where the expected
    // radius of 30 comes from.
    ball->setScale(60 / ball->getContentSize().width);
    place(ball);
    BouncyCircle* bouncer = place(BouncyCircle::createWithSize({75, 75}));
    TokenCollectable* token = place(TokenCollectable::createWithSize({60, 60}));
    struct Case {
        ZQPhysicsSprite* object;
        // In points. A bouncer 75 wide gives 37.5, but a token 60 wide gives 36, which is 1.2
        // times half its width.
        float radius;
        Material material;
        const char* what;
    } cases[] = {
        {ball, 30, {1, 0.25f, 0.1f, false, CATEGORY_BALL, 958}, "ball"},
        {bouncer, 37.5f, {1, 0, 1, false, CATEGORY_BOUNCER, CATEGORY_BALL}, "bouncer"},
        {token, 36, {1, 0, 1, true, CATEGORY_TOKEN, CATEGORY_BALL}, "token: reaches past its picture"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.object->body, nullptr) << c.what;
        EXPECT_EQ(c.object->body->GetType(), b2_staticBody) << c.what;
        // The body is static and takes its place from the sprite, so moving the sprite is what
        // moves the object.
        EXPECT_TRUE(c.object->bodyFollowsSprite) << c.what;
        const std::vector<b2Fixture*> fixtures = fixturesOf(c.object->body);
        // The test stops here if the count is wrong, because fixtures[0] is read next.
        ASSERT_EQ(fixtures.size(), 1u) << c.what;
        ASSERT_EQ(fixtures[0]->GetType(), b2Shape::e_circle) << c.what;
        const Circle circle = circleOf(fixtures[0]);
        EXPECT_NEAR(circle.radius, c.radius, 1e-3) << c.what;
        EXPECT_FLOAT_EQ(circle.centre.Length(), 0) << c.what;
        expectMaterial(fixtures[0], c.material, c.what);
        EXPECT_EQ(c.object->body->GetPosition(), b2Vec2(300 / 32.0f, 500 / 32.0f)) << c.what;
    }
    // The ball reports as its default bits the same mask that its fixture was given.
    EXPECT_EQ(ball->getDefault_bits(), 958);
}

TEST_F(FixturesTest, BasketCarriesNetRimsAndCatchZone) {
    Basket* basket = place(Basket::createWithSize({150, 150}));
    const float w = basket->width(), h = basket->height();
    ASSERT_FLOAT_EQ(w, 150);
    // The height is not pinned to a number; the catch zone below is measured against it.
    ASSERT_GT(h, 0);

    const std::vector<b2Fixture*> net = fixturesOfCategory(basket->body, CATEGORY_NET);
    EXPECT_EQ(net.size(), 3u) << "the shape file's outline: two sides and a bottom";
    for (const b2Fixture* f : net) expectMaterial(f, {0, 0, 0, false, CATEGORY_NET, CATEGORY_BALL}, "net");

    const std::vector<b2Fixture*> rims = fixturesOfCategory(basket->body, CATEGORY_RIM);
    ASSERT_EQ(rims.size(), 2u);
    // The fixtures come oldest first, so the left rim must be made before the right one. At a
    // width of 150 they sit 64.5 points to either side of the centre, each with a radius of 6.
    for (int i = 0; i < 2; ++i) {
        const Circle rim = circleOf(rims[i]);
        EXPECT_NEAR(rim.radius, 0.04f * w, 1e-3);
        EXPECT_NEAR(rim.centre.x, (i == 0 ? -0.43f : 0.43f) * w, 1e-3);
        EXPECT_NEAR(rim.centre.y, 0, 1e-4);
        expectMaterial(rims[i], {0.25f, 0.5f, 0.5f, false, CATEGORY_RIM, CATEGORY_BALL}, "rim");
    }

    const std::vector<b2Fixture*> zone = fixturesOfCategory(basket->body, CATEGORY_CATCH_ZONE);
    ASSERT_EQ(zone.size(), 1u);
    expectMaterial(zone[0], {0, 0, 0, true, CATEGORY_CATCH_ZONE, CATEGORY_BALL}, "catch zone");
    // The box is in world metres, which is why the basket's y of 500 is taken off the centre
    // below. It equals the zone itself only because the basket is not turned.
    const b2AABB box = zone[0]->GetAABB(0);
    const float skin = 2 * b2_polygonRadius * 32;  // Box2D's margin around every polygon
    // 0.502 is half the zone's width in basket widths: 150.6 points for a basket of 150, just
    // wider than the basket.
    EXPECT_NEAR((box.upperBound.x - box.lowerBound.x) * 32 - skin, 2 * 0.502f * w, 1e-2);
    EXPECT_NEAR((box.upperBound.y - box.lowerBound.y) * 32 - skin, 2 * 0.25f * h, 1e-2);
    // The zone's centre lies 0.05 widths above the basket's, 7.5 points here.
    EXPECT_NEAR(box.GetCenter().y * 32 - 500, 0.05f * w, 1e-2);

    // 3 net parts, 2 rims and 1 catch zone: the body carries nothing else.
    EXPECT_EQ(fixturesOf(basket->body).size(), 6u);
}

TEST_F(FixturesTest, HeldBasketHasASensorNetAndResetMakesItSolid) {
    Basket* basket = place(Basket::createWithSize({150, 150}));
    auto sensors = [&](uint16_t category) {
        std::vector<bool> out;
        for (b2Fixture* f : fixturesOfCategory(basket->body, category)) out.push_back(f->IsSensor());
        return out;
    };
    // A sensor reports contact but does not push, so the net cannot shove the ball it holds while
    // the rims stay solid.
    basket->setHaveBall();
    EXPECT_TRUE(basket->haveBall);
    EXPECT_EQ(sensors(CATEGORY_NET), std::vector<bool>(3, true));
    EXPECT_EQ(sensors(CATEGORY_RIM), std::vector<bool>(2, false));
    EXPECT_EQ(sensors(CATEGORY_CATCH_ZONE), std::vector<bool>{true});

    // canCatchBall and the power are set so that Reset has something to clear.
    basket->setCanCatchBall();
    basket->pullPower = 0.7f;
    basket->Reset();
    EXPECT_FALSE(basket->haveBall);
    EXPECT_FALSE(basket->canCatchBall);
    EXPECT_EQ(basket->pullPower, 0);
    EXPECT_EQ(sensors(CATEGORY_NET), std::vector<bool>(3, false));
    // Reset makes only the net solid again. If the catch zone lost its sensor flag too, it would
    // block the opening of the basket.
    EXPECT_EQ(sensors(CATEGORY_CATCH_ZONE), std::vector<bool>{true});
}

TEST_F(FixturesTest, WallIsOneBoxOfItsPictureEvenWhenTurned) {
    // Only the width of 15 shows in the result; the height follows from the picture's proportions.
    CustomWall* wall = CustomWall::createWithSize({15, 15}, CUSTOM_WALL_LARGE, {});
    wall->setPosition(300, 500);
    wall->setRotation(40);  // the body turns with the sprite; its box keeps the picture's size
    layer->addChild(wall, 15);
    wall->prepare(world);
    const std::vector<b2Fixture*> fixtures = fixturesOf(wall->body);
    ASSERT_EQ(fixtures.size(), 1u);
    expectMaterial(fixtures[0], {0.5f, 0, 0.85f, false, CATEGORY_WALL, CATEGORY_BALL}, "wall");
    // The vertices are relative to the body, so the turn of 40 degrees does not show in them, as
    // it would in a world box.
    const auto* box = static_cast<const b2PolygonShape*>(fixtures[0]->GetShape());
    ASSERT_EQ(box->m_count, 4);
    const float expectedHeight = 15 * 444.0f / 25;  // the large wall picture is 25 × 444
    // Vertex 2 is the upper right corner and so holds half the width and half the height. 64 is 2
    // times 32: it doubles the half and turns metres into points.
    EXPECT_NEAR(box->m_vertices[2].x * 64, 15, 1e-3);
    // The width of 15 scales the picture's height of 444 by 15 / 25, which gives 266.4 points.
    EXPECT_NEAR(box->m_vertices[2].y * 64, expectedHeight, 1e-2);
}

TEST_F(FixturesTest, ProtectorTakesEveryFixtureOfItsShieldAsAWall) {
    for (int type : {1, 2, 3, 4, 9}) {
        HoopProtector* shield = place(HoopProtector::createWithSize({210, 210}, static_cast<HOOP_PROTECTOR_TYPE>(type), {}));
        // Type 9 has no shield of its own and gets the shape and size of type 1.
        const int shape = type == 9 ? 1 : type;
        // A bare sprite with the same picture, scale and place loads the same shape from the file,
        // so the shield can be compared without writing out its outline here.
        ZQPhysicsSprite* reference = ZQPhysicsSprite::create("Challenges/shields/shield_" + std::to_string(shape) + ".png");
        reference->setScale(shield->getScale());
        reference->setPosition(300, 500);
        layer->addChild(reference);
        reference->createBody(world, b2_staticBody);
        reference->setBodyFixtureFrom(kShapeFile, "shield_" + std::to_string(shape));

        const std::vector<b2Fixture*> fixtures = fixturesOf(shield->body), expected = fixturesOf(reference->body);
        ASSERT_FALSE(fixtures.empty()) << type;
        ASSERT_EQ(fixtures.size(), expected.size()) << type;
        // Fixtures are paired by index, so both bodies must make them in the file's order.
        for (size_t i = 0; i < fixtures.size(); ++i) {
            expectMaterial(fixtures[i], {0.5f, 0, 0.85f, false, CATEGORY_WALL, CATEGORY_BALL}, "shield");
            // The shield sets its own category and mask but must keep the group index that came
            // with the shape file.
            EXPECT_EQ(fixtures[i]->GetFilterData().groupIndex, expected[i]->GetFilterData().groupIndex);
            const b2AABB a = fixtures[i]->GetAABB(0), b = expected[i]->GetAABB(0);
            EXPECT_NEAR(a.lowerBound.x, b.lowerBound.x, 1e-4) << type << " fixture " << i;
            EXPECT_NEAR(a.upperBound.y, b.upperBound.y, 1e-4) << type << " fixture " << i;
        }
    }
}

TEST_F(FixturesTest, WhoMeetsWhom) {
    struct Kind {
        const char* name;
        uint16_t category, mask;
    };
    const Kind ball{"ball", CATEGORY_BALL, MASK_BALL}, ghost{"ghost", CATEGORY_GHOST_BALL, MASK_GHOST_BALL};
    const Kind others[] = {
        {"rim", CATEGORY_RIM, MASK_OBJECT},       {"net", CATEGORY_NET, MASK_OBJECT},
        {"catch zone", CATEGORY_CATCH_ZONE, MASK_OBJECT}, {"coin", CATEGORY_COIN, MASK_OBJECT},
        {"bouncer", CATEGORY_BOUNCER, MASK_OBJECT}, {"token", CATEGORY_TOKEN, MASK_OBJECT},
        {"wall", CATEGORY_WALL, MASK_OBJECT},     {"side wall", CATEGORY_WALL, MASK_SIDE_WALL},
    };
    for (const Kind& k : others) {
        EXPECT_TRUE(meet(ball.category, ball.mask, k.category, k.mask)) << k.name;
        // Both walls have the same category, so only the mask tells them apart. The ghost accepts
        // walls, but MASK_OBJECT does not accept the ghost, so it meets the side walls and passes
        // every object on the field.
        const bool wallForGhost = k.mask == MASK_SIDE_WALL;
        EXPECT_EQ(meet(ghost.category, ghost.mask, k.category, k.mask), wallForGhost) << k.name;
    }
    EXPECT_FALSE(meet(ball.category, ball.mask, ghost.category, ghost.mask));
    // Two balls never touch each other, since the ball's mask leaves out its own category.
    EXPECT_FALSE(meet(ball.category, ball.mask, ball.category, ball.mask));

    // The coin and the ghost ball read the same table.
    Star* coin = Star::create(world);
    layer->addChild(coin);
    // The coin got its world in create, so its prepare takes none, unlike the other objects here.
    coin->prepare();
    CrossshairBall* ghostBall = CrossshairBall::create();
    layer->addChild(ghostBall);
    ghostBall->prepare(world);
    EXPECT_EQ(coin->body->GetFixtureList()->GetFilterData().categoryBits, CATEGORY_COIN);
    EXPECT_EQ(ghostBall->body->GetFixtureList()->GetFilterData().categoryBits, CATEGORY_GHOST_BALL);
    EXPECT_EQ(ghostBall->body->GetFixtureList()->GetFilterData().maskBits, MASK_GHOST_BALL);
}

// Without any asset (no pictures, no skeleton, no shape file) a basket keeps its size, gets a
// plain net of its own, and a ball dropped into it comes to rest in the net.
TEST_F(FixturesTest, BasketWithoutAssetsStillCatches) {
    const std::string empty = dir_ + "/no-assets";
    std::filesystem::create_directories(empty);
    engine::FileUtils::getInstance().setResourceRoot(empty);
    // Pictures loaded earlier would still be found in the cache, so it is emptied after the root
    // changes and before the basket is made.
    engine::TextureCache::getInstance().removeAllTextures();

    Basket* basket = place(Basket::createWithSize({150, 150}));
    EXPECT_FLOAT_EQ(basket->width(), 150);
    const std::vector<b2Fixture*> net = fixturesOfCategory(basket->body, CATEGORY_NET);
    // Without this check an empty list would skip the loop below and pass. The number of parts is
    // left open because the plain net is not the outline from the shape file.
    ASSERT_FALSE(net.empty());
    for (const b2Fixture* f : net) expectMaterial(f, {0, 0, 0, false, CATEGORY_NET, CATEGORY_BALL}, "plain net");
    basket->play_basket_animation(BASKET_ANIMATION_PERFECT);  // no skeleton: nothing happens
    basket->refresh_ui();

    world->SetGravity({0, -10});
    b2BodyDef def;
    def.type = b2_dynamicBody;
    // The ball starts 60 points above the basket's centre, so it has to fall in through the
    // opening.
    def.position.Set(300 / 32.0f, 560 / 32.0f);
    b2Body* ball = world->CreateBody(&def);
    // A bare body with the ball's material and filter stands in for a Ball, so only the basket is
    // under test.
    physics::addCircle(ball, 15 / 32.0f, physics::material(1, 0.25f, 0.1f, false, CATEGORY_BALL, MASK_BALL));
    // 240 steps make 4 seconds. The world is stepped directly, and a ball falling freely for that
    // long would be about 80 metres down.
    for (int i = 0; i < 240; ++i) world->Step(1.0f / 60, 12, 8);
    const b2Vec2 rest = ball->GetPosition();
    EXPECT_NEAR(rest.x * 32, 300, 0.3f * 150);
    EXPECT_LT(rest.y * 32, 500);
    // The ball must end between 410 and 500 points: below the rim but still in the net.
    EXPECT_GT(rest.y * 32, 500 - 0.6f * 150) << "held by the net, not fallen through";
    // The place alone could be caught in passing; the low speed shows that the ball has come to
    // rest.
    EXPECT_LT(ball->GetLinearVelocity().Length(), 0.5f);
}

}  // namespace
