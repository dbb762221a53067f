// Coins and their multiplied looks, the coin-multiplier window, flying pickups and the ghost ball.
#include <string>
#include <vector>

#include "engine/core/Actions.h"
#include "engine/core/Easing.h"
#include "engine/render/Texture2D.h"
#include "engine/services/UserDefault.h"
#include "gameplay/CrossshairBall.h"
#include "gameplay/FlyingObject.h"
#include "gameplay/Star.h"
#include "gameplay/StarMultiplier.h"
#include "physics/PhysicsFixture.h"
#include "zq/ZQUserDefault.h"

namespace {

// The length test must come first: with a longer tail the unsigned subtraction would wrap round
// and compare would throw. For "a/green_star.png" and "green_star.png" the comparison starts at 16
// - 14 = 2.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The cast is unchecked, so this holds only while a coin has no children but sprites. The order is
// that of getChildren(), and the pulse test relies on it: index 0 is the ring that starts first.
std::vector<engine::Sprite*> ringsOf(Star* coin) {
    std::vector<engine::Sprite*> rings;
    for (engine::Node* child : coin->getChildren()) rings.push_back(static_cast<engine::Sprite*>(child));
    return rings;
}

class PickupsTest : public PhysicsTest {
protected:
    // The clock is static state, so a test's fixed time would go on ruling the tests after it
    // unless it is cleared here.
    void TearDown() override {
        StarMultiplier::setClock(nullptr);
        PhysicsTest::TearDown();
    }
};

// A fresh coin already has multiplier 1 but is not flagged as multiplied. Passing 1 to
// set_is_multiplied() still sets the flag, so the flag can't be worked out from the number.
// Multiplier 5 shares its picture with 1 and 2 and differs from them in ring colour.
TEST_F(PickupsTest, MultipliedCoinsTakeTheLookAndValueOfTheirMultiplier) {
    struct Case {
        int n;
        const char* picture;
        engine::Color3B rings;
    } cases[] = {
        {1, "green_star.png", {69, 195, 38}},   {2, "green_star.png", {69, 195, 38}},
        {3, "purple_star.png", {169, 104, 251}}, {4, "red_star.png", {250, 83, 52}},
        {5, "green_star.png", {94, 221, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        Star* coin = Star::create(nullptr);
        coin->prepare();
        EXPECT_EQ(coin->multiplier, 1);
        EXPECT_FALSE(coin->getIs_multiplied());
        coin->set_is_multiplied(c.n);
        EXPECT_TRUE(coin->getIs_multiplied());
        EXPECT_EQ(coin->multiplier, c.n);
        EXPECT_TRUE(endsWith(coin->getTexture()->getPath(), c.picture)) << coin->getTexture()->getPath();
        const std::vector<engine::Sprite*> rings = ringsOf(coin);
        // The count is asserted before the loop because with no rings at all the loop below would
        // pass without checking anything.
        ASSERT_EQ(rings.size(), 2u);
        for (engine::Sprite* ring : rings) {
            EXPECT_EQ(ring->getColor(), c.rings);
            EXPECT_EQ(ring->getLocalZOrder(), -1) << "behind the coin";
            // The scale makes a ring 0.6 coin widths wide whatever the size of its own picture. A
            // 100 wide coin and a 200 wide ring give 0.6 * 100 / 200 = 0.3, so the ring shows 60
            // wide.
            EXPECT_FLOAT_EQ(ring->getScale(), 0.6f * coin->getContentSize().width / ring->getContentSize().width);
        }
    }
}

// The three looks at the rings fall on either side of the 0.7 s delay. At 0.5 s the second ring
// has not begun, at 1.0 s it is 0.3 s into its pulse, and at 1.5 s it is 0.8 s in while the first
// ring is already in its next pulse.
TEST_F(PickupsTest, RingsPulseSevenTenthsOfASecondApart) {
    Star* coin = Star::create(nullptr);
    coin->prepare();
    coin->set_is_multiplied(4);
    scene->addChild(coin);
    const std::vector<engine::Sprite*> rings = ringsOf(coin);
    const float start = rings[0]->getScale();
    // A pulse grows from 0.6 to at most 2.3 coin widths, converted to a scale by the ring's own
    // width, as for the starting size.
    const float end = 2.3f * coin->getContentSize().width / rings[0]->getContentSize().width;

    frames(30);  // 0.5 s
    EXPECT_GT(rings[0]->getScale(), start);
    EXPECT_LT(rings[0]->getOpacity(), 255);
    // Exact equality with the start scale is meant: a ring that waits must not have grown at all.
    EXPECT_FLOAT_EQ(rings[1]->getScale(), start) << "the second ring still waits";
    frames(30);  // 1.0 s
    EXPECT_GT(rings[1]->getScale(), start);
    EXPECT_LT(rings[1]->getScale(), rings[0]->getScale());
    EXPECT_LE(rings[0]->getScale(), end);
    frames(30);  // 1.5 s: the first ring has started over
    // The comparison turns round here: the restarted ring is small again, while the later one is
    // still growing from its first pulse.
    EXPECT_LT(rings[0]->getScale(), rings[1]->getScale());
}

TEST_F(PickupsTest, CoinIsAStaticSensorOfItsUnscaledPicture) {
    b2World world({0, -10});
    Star* coin = Star::create(&world);
    coin->setPosition(64, 320);
    coin->setScale(0.25f);  // the world shrinks coins; the sensor keeps the picture's width
    coin->prepare();
    ASSERT_NE(coin->body, nullptr);
    EXPECT_EQ(spriteOf(coin->body), coin);
    EXPECT_EQ(coin->body->GetType(), b2_staticBody);
    // Position is set before prepare(), which places the body from it: 64 / 32 = 2 m and 320 / 32
    // = 10 m.
    EXPECT_EQ(coin->body->GetPosition(), b2Vec2(2, 10));
    EXPECT_TRUE(coin->bodyFollowsSprite);
    const b2Fixture* f = coin->body->GetFixtureList();
    EXPECT_TRUE(f->IsSensor());
    // The content size ignores the node's scale. For a picture 64 points wide the radius is 0.7 *
    // 64 / 32 = 1.4 m, where the quarter scale would have given 0.35 m.
    EXPECT_FLOAT_EQ(f->GetShape()->m_radius, 0.7f * coin->getContentSize().width / 32);
    // In the category bits used by these tests 32 is a coin and 1 a ball, so the sensor reports
    // balls and nothing else.
    EXPECT_EQ(f->GetFilterData().categoryBits, 32);
    EXPECT_EQ(f->GetFilterData().maskBits, 1);
    EXPECT_FLOAT_EQ(f->GetFriction(), 0.05f);
    EXPECT_FLOAT_EQ(f->GetDensity(), 0.5f);
    // Destroying a b2World frees its bodies, so a pointer left in the coin would dangle after this
    // scope.
    coin->body = nullptr;  // the world on the stack goes first
}

TEST_F(PickupsTest, MultiplierLevelAndColours) {
    EXPECT_EQ(StarMultiplier::get_star_multiplier_x_upgrade(), 0);
    StarMultiplier::set_star_multiplier_x_upgrade(2);
    restart();
    EXPECT_EQ(StarMultiplier::get_star_multiplier_x_upgrade(), 2);
    // A plain read of the key falls back to the default of -1, so the stored level can't be read
    // as an ordinary integer and has to go through StarMultiplier.
    EXPECT_EQ(engine::UserDefault::getInstance().getIntegerForKey(StarMultiplier::LEVEL_KEY, -1), -1)
        << "the level is kept enciphered";
    // Levels 0 to 3 carry the ring colours of multipliers 2 to 5, so level 2 matches the red of
    // multiplier 4. The level -1 gets the same colour as level 3 instead of failing.
    const std::pair<int, engine::Color3B> colours[] = {
        {0, {69, 195, 38}}, {1, {169, 104, 251}}, {2, {250, 83, 52}}, {3, {94, 221, 10}}, {-1, {94, 221, 10}}};
    for (const auto& [level, colour] : colours) EXPECT_EQ(StarMultiplier::get_starmultiplier_color(level), colour);
}

// The time left is start + 600 s - now, and the window stops running when that reaches zero: a
// start 599 s ago leaves "00:01", one 600 s ago "00:00". A start in the future is not cut to ten
// minutes: now + 7200 leaves 7800 s, "02:10:00". Hours appear from 3600 s on, so 3599 s still
// reads "59:59".
TEST_F(PickupsTest, TimeLeftOfTheWindowByTheClock) {
    const long long now = 1700000000;
    StarMultiplier::setClock([now] { return now; });
    struct Case {
        long long start;  // 0: nothing stored
        const char* text;
        bool running;
    } cases[] = {
        {0, "00:00", false},           {now, "10:00", true},          {now - 1, "09:59", true},
        {now - 599, "00:01", true},    {now - 600, "00:00", false},   {now - 5000, "00:00", false},
        {now + 7200, "02:10:00", true}, {now + 3000, "01:00:00", true}, {now + 2999, "59:59", true},
    };
    for (const Case& c : cases) {
        auto& store = engine::UserDefault::getInstance();
        // The clock value and each offset in the table fit a 32-bit int, so the cast loses
        // nothing. For 0 the key is deleted, not stored as zero, which tests a window that was
        // never started.
        if (c.start) store.setIntegerForKey(StarMultiplier::WINDOW_START_KEY, static_cast<int>(c.start));
        else store.deleteValueForKey(StarMultiplier::WINDOW_START_KEY);
        EXPECT_EQ(StarMultiplier::get_starmultiplier_time_left_str(), c.text) << c.start - now;
        EXPECT_EQ(StarMultiplier::is_window_running(), c.running) << c.start - now;
    }
}

TEST_F(PickupsTest, FlyingPickupsByType) {
    const std::pair<int, const char*> kinds[] = {{1, "star_45.png"}, {2, "extra_lives.png"}};
    for (const auto& [type, picture] : kinds) {
        FlyingObject* pickup = FlyingObject::createWithType(static_cast<FLYING_OBJECT_TYPE>(type));
        ASSERT_NE(pickup, nullptr);
        EXPECT_EQ(pickup->getObject_type(), type);
        EXPECT_EQ(pickup->getTexture_title(), picture);
        EXPECT_GT(pickup->getContentSize().width, 0);
        EXPECT_EQ(pickup->getTile_color(), engine::Color3B::WHITE);
        EXPECT_FALSE(pickup->finished);
    }
    // These integers lie just outside the two known kinds. The factory must answer them with null,
    // so callers that cast a number have to check the result.
    for (int type : {-1, 0, 3}) EXPECT_EQ(FlyingObject::createWithType(static_cast<FLYING_OBJECT_TYPE>(type)), nullptr);

    // Without a trail updatePosition() must still be callable. The child count of 1 is the pickup
    // itself, which shows that no trail node was slipped into the parent.
    FlyingObject* plain = FlyingObject::createWithType(FLYING_OBJECT_COIN);
    scene->addChild(plain);
    plain->prepare(false);
    plain->updatePosition();
    EXPECT_FALSE(plain->trail);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(PickupsTest, PickupFliesToItsTargetWithItsTrailAndCallsBackOnce) {
    engine::Node* hud = engine::Node::create();
    hud->setPosition(0, 0);
    scene->addChild(hud);
    FlyingObject* pickup = FlyingObject::createWithType(FLYING_OBJECT_COIN);
    pickup->setTile_color({250, 83, 52});
    pickup->setPosition(100, 200);
    // The pickup needs its parent, colour and position before prepare(true), because the trail is
    // added to that parent, one step behind the pickup (999 - 1 = 998), and starts with its colour
    // and position.
    hud->addChild(pickup, 999);
    pickup->prepare(true);
    ASSERT_TRUE(pickup->trail);
    // This raw pointer is used only in the branch where the pickup still holds its trail. After
    // retirement it must not be touched.
    CustomMotionStreak* trail = pickup->trail.get();
    EXPECT_EQ(trail->getParent(), hud);
    EXPECT_EQ(trail->getLocalZOrder(), 998);
    EXPECT_EQ(trail->getOpacity(), 100);
    EXPECT_EQ(trail->getBlendFunc(), engine::BlendFunc::ALPHA_PREMULTIPLIED);
    EXPECT_EQ(trail->getColor(), engine::Color3B(250, 83, 52));
    EXPECT_EQ(trail->getPosition(), engine::Vec2(100, 200));

    const engine::Vec2 target{500, 900};
    int arrivals = 0;
    // The callback comes last in the sequence, so it runs when the curve has reached the target.
    // It captures locals by reference, which is fine as long as the action ends inside this test.
    pickup->runAction(engine::Sequence::create(
        engine::EaseIn::create(engine::BezierTo::create(1.0f, {{50, 100}, {450, 700}, target}), 1.5f),
        engine::CallFunc::create([&] {
            ++arrivals;
            pickup->finished = true;
        })));
    // What the scene does every frame: retire an arrived pickup, else keep its trail on it.
    bool retired = false;
    // The limit of 120 frames is 2 s, twice the length of the flight. A pickup that never arrives
    // ends the loop and fails the check on retired instead of hanging.
    for (int frame = 0; frame < 120 && !retired; ++frame) {
        frames(1);
        if (pickup->finished) {
            EXPECT_EQ(pickup->getPosition(), target);
            // The trail is a child of hud and not of the pickup, so it has to be removed by
            // itself, and before the pickup lets go of it. Otherwise it would stay on screen, and
            // the child count at the end would not be 0.
            pickup->trail->removeFromParent();
            pickup->trail = nullptr;
            pickup->removeFromParent();
            retired = true;
        } else {
            pickup->updatePosition();
            EXPECT_EQ(trail->getPosition(), pickup->getPosition()) << "the trail is on the pickup";
            EXPECT_FLOAT_EQ(trail->getStroke(), 0.65f * pickup->getBoundingBox().size.width);
        }
    }
    // Ten more frames after the removal give a leftover action the chance to run, so that a second
    // arrival would be counted.
    frames(10);
    EXPECT_TRUE(retired);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(hud->getChildrenCount(), 0u);
}

// Each row drops a ghost ball on a floor of one category and looks whether it stays above. Box2D
// lets two fixtures collide when each one's mask contains the other's category. The ghost's mask
// is 4, so the wall row meets (4 & 4) while the bouncer row does not (4 & 128 = 0).
TEST_F(PickupsTest, GhostBallMeetsOnlyWallsAndShields) {
    struct Case {
        const char* what;
        uint16 category;
        bool sensor, stops;
    } cases[] = {{"wall", 4, false, true},     {"ball", 1, false, false},   {"rim", 2, false, false},
                 {"net", 8, false, false},     {"catch zone", 16, true, false}, {"coin", 32, true, false},
                 {"bouncer", 128, false, false}, {"token", 256, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        b2World world({0, -10});
        b2BodyDef floorDef;
        b2Body* floor = world.CreateBody(&floorDef);
        b2PolygonShape box;
        box.SetAsBox(5, 0.5f);  // top at y = 0.5 m
        b2FixtureDef fd;
        fd.shape = &box;
        fd.isSensor = c.sensor;
        fd.filter.categoryBits = c.category;
        // The floor accepts every category, so the ghost's own filter decides the result.
        fd.filter.maskBits = 0xFFFF;
        floor->CreateFixture(&fd);

        CrossshairBall* ghost = CrossshairBall::create();
        ghost->setScale(20.0f / ghost->getContentSize().width);  // 20 points wide
        // 64 points are 2 m, so the ball starts above the floor and must fall to touch it.
        ghost->setPosition(0, 64);
        ghost->prepare(&world);
        ASSERT_NE(ghost->body, nullptr);
        const b2Fixture* f = ghost->body->GetFixtureList();
        EXPECT_EQ(ghost->body->GetType(), b2_dynamicBody);
        EXPECT_FALSE(ghost->bodyFollowsSprite);
        // Unlike the coin's sensor, the ghost's radius follows its scaled width: 20 points across
        // give 10 / 32 = 0.3125 m.
        EXPECT_NEAR(f->GetShape()->m_radius, 10.0f / 32, 1e-5);
        EXPECT_FLOAT_EQ(f->GetFriction(), 0.25f);
        EXPECT_FLOAT_EQ(f->GetRestitution(), 0.1f);
        EXPECT_EQ(f->GetFilterData().categoryBits, 0x40);
        EXPECT_EQ(f->GetFilterData().maskBits, 0x04);

        // Ninety steps are 1.5 s, in which free fall covers about 11 m. A ball that passes through
        // ends far below the floor, and one that is stopped rests near 0.5 + 0.3125 = 0.81 m, so
        // 0.5 m parts the two clearly.
        for (int i = 0; i < 90; ++i) world.Step(1.0f / 60, 12, 8);
        const bool stopped = ghost->body->GetPosition().y > 0.5f;
        EXPECT_EQ(stopped, c.stops);
        ghost->body = nullptr;
    }
}

}  // namespace
