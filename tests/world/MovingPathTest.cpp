// The paths of travelling objects: dots (count, place, size, anchor, fade-in), the start point,
// the 2 s legs of the line ping-pong with its random first direction, and the circle's marker.
#include <cmath>
#include <random>

#include "engine/core/Actions.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "gameplay/MovingPath.h"
#include "physics/PhysicsFixture.h"

namespace {

using engine::Vec2;

class MovingPathTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        layer = engine::Node::create();
        scene->addChild(layer);
        engine::random::seed(3);
    }
    // A 100 × 80 point object at (300, 400).
    engine::Sprite* object() {
        engine::Sprite* o = engine::Sprite::create();
        o->setTextureRect({0, 0, 100, 80});
        o->setPosition(300, 400);
        layer->addChild(o);
        return o;
    }
    // Puts the object on a path; true when the line's first leg heads for its last dot.
    bool start(engine::Sprite* o, const PathStyle& style, OBJECT_MOVING_TYPE type, float from, int dots, int angle = 0,
               float radius = 0, bool clockwise = true) {
        std::mt19937 replay = engine::random::engine();
        const bool swapped = std::uniform_int_distribution<int>(0, 1)(replay) == 1;
        set_moving_path(o, style, {marker, pathDots, moving}, type, from, dots, angle, radius, clockwise);
        return swapped;
    }
    static void seconds(float s) { frames(static_cast<int>(std::lround(s * 60))); }
    static void expectNear(const Vec2& a, const Vec2& b, float tol = 0.05f) {
        EXPECT_NEAR(a.x, b.x, tol);
        EXPECT_NEAR(a.y, b.y, tol);
    }

    engine::Node* layer = nullptr;
    engine::Sprite* marker = nullptr;
    std::vector<engine::Sprite*> pathDots;
    bool moving = false;
};

TEST_F(MovingPathTest, HorizontalLineDotsSitOnTheLineAndFadeIn) {
    engine::Sprite* o = object();
    start(o, moving_path::kBasketStyle, OBJECT_MOVING_HORIZONTAL, 0.5f, 7);
    ASSERT_EQ(pathDots.size(), 7u);
    EXPECT_EQ(o->getPosition(), Vec2(300, 400)) << "start 0.5 is the middle";
    for (int i = 0; i < 7; ++i) {  // spacing 0.2 × 100, line 120 long
        engine::Sprite* dot = pathDots[i];
        EXPECT_EQ(dot->getParent(), layer);
        EXPECT_EQ(dot->getLocalZOrder(), 4);
        expectNear(dot->getPosition(), {240.0f + 20 * i, 400});
        EXPECT_EQ(dot->getAnchorPoint(), Vec2(0.5f, 1.5f));
        EXPECT_NEAR(dot->getBoundingBox().size.width, 7, 1e-3) << "0.07 of the object's width";
        EXPECT_EQ(dot->getColor(), engine::Color3B(200, 200, 200));
        EXPECT_EQ(dot->getOpacity(), 0);
    }
    EXPECT_EQ(marker, nullptr);
    EXPECT_FALSE(moving);
    seconds(0.35f);
    EXPECT_EQ(pathDots[3]->getOpacity(), 255);
}

TEST_F(MovingPathTest, LineLegsTakeTwoSecondsAndTheFirstTakesItsShare) {
    for (float from : {0.0f, 0.25f, 1.0f}) {
        SCOPED_TRACE(from);
        pathDots.clear();
        engine::Sprite* o = object();
        const bool swapped = start(o, moving_path::kBasketStyle, OBJECT_MOVING_HORIZONTAL, from, 7);
        const Vec2 first{240, 400}, last{360, 400};
        expectNear(o->getPosition(), {240 + 120 * from, 400});
        // The first leg heads for one end in 2 × (share of the line to that end) s.
        const Vec2 a = swapped ? last : first, b = swapped ? first : last;
        const float firstLeg = 2 * (swapped ? 1 - from : from);
        SCOPED_TRACE(swapped);
        // Within a frame or two of each leg's end the eased move has (nearly) arrived.
        seconds(firstLeg);
        frames(2);
        expectNear(o->getPosition(), a, 0.5f);
        seconds(2);
        expectNear(o->getPosition(), b, 0.5f);
        seconds(2);
        expectNear(o->getPosition(), a, 0.5f);
        seconds(1);
        expectNear(o->getPosition(), {300, 400}, 4);  // half way through a leg: near the middle
        EXPECT_NE(o->getActionByTag(moving_path::kLineActionTag), nullptr);
        o->removeFromParent();
    }
}

TEST_F(MovingPathTest, FirstDirectionIsRandom) {
    int towardLast = 0;
    for (int i = 0; i < 200; ++i) {
        engine::Sprite* o = object();
        towardLast += start(o, moving_path::kBasketStyle, OBJECT_MOVING_HORIZONTAL, 0.5f, 3) ? 1 : 0;
        o->removeFromParent();
    }
    EXPECT_GT(towardLast, 70);
    EXPECT_LT(towardLast, 130);
}

TEST_F(MovingPathTest, VerticalLineAndASingleDot) {
    engine::Sprite* o = object();
    start(o, moving_path::kObstacleStyle, OBJECT_MOVING_VERTICAL, 0.0f, 4);  // spacing 40, line 120
    ASSERT_EQ(pathDots.size(), 4u);
    expectNear(o->getPosition(), {300, 340});
    for (int i = 0; i < 4; ++i) {
        expectNear(pathDots[i]->getPosition(), {300, 340.0f + 40 * i});
        EXPECT_EQ(pathDots[i]->getAnchorPoint(), Vec2(0.5f, 0.5f));
        EXPECT_NEAR(pathDots[i]->getBoundingBox().size.width, 14, 1e-3) << "0.14 of the object's width";
    }

    pathDots.clear();
    engine::Sprite* still = object();
    start(still, moving_path::kBasketStyle, OBJECT_MOVING_HORIZONTAL, 0.0f, 1);
    EXPECT_EQ(pathDots.size(), 1u);
    seconds(3);
    expectNear(still->getPosition(), {300, 400});  // a line of one dot has length 0
}

TEST_F(MovingPathTest, AngledLineTurnsAboutThePlaceAndEvenCountsShiftForward) {
    engine::Sprite* o = object();
    start(o, moving_path::kBasketStyle, OBJECT_MOVING_ANGLED, 0.0f, 4, 90);  // spacing 20, line 60
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->getPosition(), Vec2(300, 400));
    EXPECT_FLOAT_EQ(marker->getRotation(), 90);
    ASSERT_EQ(pathDots.size(), 4u);
    // k = 1: marker-local x from -20 to 40; turned 90 degrees clockwise, that is down the screen.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pathDots[i]->getParent(), marker);
        expectNear(marker->convertToWorldSpace(pathDots[i]->getPosition()), {300, 420.0f - 20 * i}, 0.01f);
    }
    // The start is on the centred line: fraction 0 lies 30 above the place.
    expectNear(o->getPosition(), {300, 430}, 0.01f);
    EXPECT_FALSE(moving);
}

TEST_F(MovingPathTest, CircleDotsMarkerAndFollower) {
    engine::Sprite* o = object();
    start(o, moving_path::kBasketStyle, OBJECT_MOVING_CIRCLE, 90, 0, 0, 1.0f, true);  // R = 80
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(moving);
    const int n = static_cast<int>(std::floor(2 * 3.14159265 * 80 / 20));
    EXPECT_EQ(static_cast<int>(pathDots.size()), n);
    expectNear(pathDots[0]->getPosition(), {300, 480}, 0.01f);
    EXPECT_EQ(o->getPosition(), Vec2(300, 400)) << "the object is not moved until the frame step";
    ASSERT_TRUE(follow_path_marker(o, marker));
    expectNear(o->getPosition(), {380, 400}, 0.01f);  // 90 degrees clockwise from the top
    seconds(0.9f);  // 20 degrees per 0.2 s: 90 more degrees
    frames(1);
    follow_path_marker(o, marker);
    expectNear(o->getPosition(), {300, 320}, 0.5f);

    pathDots.clear();
    marker = nullptr;
    engine::Sprite* bouncer = object();
    start(bouncer, moving_path::kObstacleStyle, OBJECT_MOVING_CIRCLE, 0, 0, 0, 1.0f, false);
    EXPECT_EQ(static_cast<int>(pathDots.size()), static_cast<int>(std::floor(2 * 3.14159265 * 80 / 40)))
        << "spacing 0.4: about half the dots";
    seconds(0.2f);
    frames(1);
    EXPECT_NEAR(marker->getRotation(), -20, 1e-3) << "counter-clockwise";
}

TEST_F(MovingPathTest, NothingForRadiusZeroUnknownTypesOrAnOrphan) {
    engine::Sprite* o = object();
    start(o, moving_path::kBasketStyle, OBJECT_MOVING_CIRCLE, 45, 0, 0, 0.0f, true);
    EXPECT_TRUE(pathDots.empty());
    follow_path_marker(o, marker);
    expectNear(o->getPosition(), {300, 400});  // a circle of radius 0 stays at its centre

    marker = nullptr;
    engine::Sprite* other = object();
    start(other, moving_path::kBasketStyle, static_cast<OBJECT_MOVING_TYPE>(9), 0.5f, 7);
    start(other, moving_path::kBasketStyle, OBJECT_MOVING_HORIZONTAL, 0.5f, 0);
    engine::Sprite* orphan = engine::Sprite::create();
    start(orphan, moving_path::kBasketStyle, OBJECT_MOVING_HORIZONTAL, 0.5f, 7);
    EXPECT_TRUE(pathDots.empty());
    EXPECT_EQ(marker, nullptr);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(follow_path_marker(other, nullptr));
}

}  // namespace
