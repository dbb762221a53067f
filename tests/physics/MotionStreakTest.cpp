// The motion-streak trail: point capacity, when a point is recorded, fading on time, the strip,
// the whole-trail opacity and the timed fade-out.
#include <memory>

#include "engine/render/SDLRenderer.h"
#include "gameplay/CustomMotionStreak.h"
#include "physics/PhysicsFixture.h"

namespace {

// Most tests here drive a streak by hand, outside the scene, so that each update ages the points
// by exactly the dt given and nothing else moves them.
class MotionStreakTest : public PhysicsTest {
protected:
    CustomMotionStreak* streak(float fade, float minSeg, float stroke, engine::Color3B color = {255, 255, 255}) {
        // The cast gives the null pointer a type, so that the call resolves to the overload taking
        // a texture.
        return CustomMotionStreak::create(fade, minSeg, stroke, color, static_cast<engine::Texture2D*>(nullptr));
    }
    // Follows each point for one update of dt.
    static void follow(CustomMotionStreak* s, std::initializer_list<engine::Vec2> path, float dt = 1.0f / 60) {
        // The position is set before the update because it is the update that records it; setting
        // two positions in a row would lose the first.
        for (const engine::Vec2& p : path) {
            s->setPosition(p);
            s->update(dt);
        }
    }
};

// The capacities fit 60 points per second of fade plus 2: 0.3 s gives 18 + 2 = 20, and 0.15 s
// gives 9 + 2 = 11. A minimum segment of -1 asks for the default, here a fifth of the stroke: 10 /
// 5 = 2.
TEST_F(MotionStreakTest, CapacityAndMinimumSegmentFollowTheFadeAndStroke) {
    struct Case {
        float fade, minSeg, stroke;
        unsigned maxPoints;
        float segment;
    } cases[] = {{0.3f, 1.5f, 20, 20, 1.5f}, {0.15f, 1.2f, 20, 11, 1.2f}, {0.5f, -1, 10, 32, 2}};
    for (const Case& c : cases) {
        CustomMotionStreak* s = streak(c.fade, c.minSeg, c.stroke);
        EXPECT_EQ(s->getMaxPoints(), c.maxPoints) << c.fade;
        EXPECT_FLOAT_EQ(s->getMinSegment(), c.segment) << c.fade;
    }
    CustomMotionStreak* full = streak(0.15f, 1, 4);
    // The 30 updates take 0.03 s in all, far less than the fade of 0.15 s, and the points lie 10
    // apart. None expires or is too close, so only the capacity limits the count.
    for (int i = 0; i < 30; ++i) follow(full, {{10.0f * i, 0}}, 0.001f);
    EXPECT_EQ(full->getPointCount(), 11u) << "never more than the buffers hold";
}

TEST_F(MotionStreakTest, RecordsAPointOnlyWhenFarEnoughFromTheLastTwo) {
    CustomMotionStreak* s = streak(1, 2, 4);  // segment 2, squared 4
    s->update(1.0f / 60);
    EXPECT_EQ(s->getPointCount(), 0u) << "nothing before the first position";
    struct Step {
        engine::Vec2 to;
        unsigned points;
    } steps[] = {
        {{0, 0}, 1},      // the first point
        {{1.9f, 0}, 1},   // closer than the minimum segment
        {{2, 0}, 2},      // exactly the minimum segment
        {{0.5f, 0}, 2},   // far from the last, but back within √8 of the one before
        {{4, 0}, 3},
    };
    for (const Step& st : steps) {
        follow(s, {st.to});
        EXPECT_EQ(s->getPointCount(), st.points) << st.to.x;
    }
    // Index 0 is the oldest point, so the newest of three is at 2.
    EXPECT_EQ(s->getPoint(2), engine::Vec2(4, 0));
}

TEST_F(MotionStreakTest, AStillPointFadesOutAfterTheFadeTime) {
    CustomMotionStreak* s = streak(0.3f, 1, 4);
    // A streak starts transparent, and vertex alpha is the point's state times this opacity, so
    // without this line the alpha check would read 0.
    s->setOpacity(255);
    s->setPosition({5, 5});
    const float expected[] = {1.0f, 2.0f / 3, 1.0f / 3};
    // Points age before a new one is recorded, so the first update leaves a state of 1. Each later
    // one takes off 0.1 / 0.3, a third, and alpha goes 255, 170, 85.
    for (float state : expected) {
        s->update(0.1f);
        ASSERT_EQ(s->getPointCount(), 1u);
        EXPECT_NEAR(s->getPointState(0), state, 1e-5);
        EXPECT_NEAR(s->getVertices()[0].color.a, state * 255, 1) << state;
    }
    s->update(0.1f);  // 0.3 s after it was recorded: faded out, and the still point is recorded anew
    EXPECT_EQ(s->getPointCount(), 1u);
    // The count alone cannot tell the old point from its replacement; the state back at 1 does.
    EXPECT_FLOAT_EQ(s->getPointState(0), 1.0f);
}

TEST_F(MotionStreakTest, OlderPointsFadeFirstAndTheRestMoveUp) {
    CustomMotionStreak* s = streak(0.3f, 1, 4, {10, 20, 30});
    s->setOpacity(200);
    follow(s, {{0, 0}, {10, 0}, {20, 0}}, 0.1f);
    ASSERT_EQ(s->getPointCount(), 3u);
    // Repeating the newest position lets time pass without adding a point. The states go from 1/3,
    // 2/3, 1 to 0, 1/3, 2/3.
    follow(s, {{20, 0}}, 0.1f);  // the first point reaches 0
    ASSERT_EQ(s->getPointCount(), 2u);
    EXPECT_EQ(s->getPoint(0), engine::Vec2(10, 0));
    // Vertices and colours have to move up along with their points, or the strip would keep the
    // shape and fade of the one that left.
    EXPECT_EQ(s->getVertices()[0].position, engine::Vec2(10, 2));
    const engine::Color4B moved = s->getVertices()[0].color;
    EXPECT_EQ(engine::Color3B(moved.r, moved.g, moved.b), engine::Color3B(10, 20, 30));
    EXPECT_NEAR(moved.a, 200.0f / 3, 1);
}

TEST_F(MotionStreakTest, StripRunsHalfTheStrokeEitherSideWithTextureRows) {
    CustomMotionStreak* s = streak(1, 1, 6);
    follow(s, {{0, 0}, {10, 0}, {20, 10}});
    ASSERT_EQ(s->getPointCount(), 3u);
    const engine::Vertex* v = s->getVertices();
    EXPECT_EQ(v[0].position, engine::Vec2(0, 3));
    EXPECT_EQ(v[1].position, engine::Vec2(0, -3));
    // Point i owns vertices 2i and 2i + 1. The last segment runs along (1, 1), so its normal is
    // (-1, 1) / √2, and half the stroke, 3, puts this vertex near (17.88, 12.12).
    EXPECT_NEAR(v[4].position.x, 20 - 3 / std::sqrt(2.0f), 1e-4) << "the end is square to the last segment";
    EXPECT_NEAR(v[4].position.y, 10 + 3 / std::sqrt(2.0f), 1e-4);
    EXPECT_EQ(v[2].position, engine::Vec2(10, 3)) << "only the newest point's vertices are computed";
    for (unsigned i = 0; i < 3; ++i) {
        // The row is the index over the current count: 0, 1/3 and 2/3. It depends on the count, so
        // the rows of older points change as the trail grows.
        EXPECT_EQ(v[2 * i].texCoord, engine::Vec2(0, i / 3.0f));
        EXPECT_EQ(v[2 * i + 1].texCoord, engine::Vec2(1, i / 3.0f));
    }
    s->setStroke(2);
    follow(s, {{30, 10}});
    EXPECT_EQ(s->getVertices()[6].position, engine::Vec2(30, 11)) << "a new stroke for new points";
}

TEST_F(MotionStreakTest, OpacityTintAndTheTimedFadeOut) {
    CustomMotionStreak* s = streak(1, 1, 4, {1, 2, 3});
    follow(s, {{0, 0}, {5, 0}});
    EXPECT_EQ(s->getVertices()[0].color.a, 0) << "transparent until its opacity is set";
    s->tintWithColor({7, 8, 9});
    // A tint recolours points already recorded and leaves their alpha alone.
    EXPECT_EQ(s->getVertices()[3].color, engine::Color4B(7, 8, 9, 0));

    int calls = 0, firstCall = 0;
    s->setTimeToDestroy(1.0f, [&] { ++calls; });
    EXPECT_EQ(s->getOpacity(), 255);
    for (int update = 1; update <= 50; ++update) {
        s->update(1.0f / 60);
        if (calls == 1 && firstCall == 0) firstCall = update;
    }
    // After 42 updates 255 - 252 = 3 is left, and the next step would give -3, which is held at 0.
    // The callback has to bear being called repeatedly.
    EXPECT_EQ(firstCall, 43) << "255 less 6 per update goes below 0 on the 43rd";
    EXPECT_EQ(calls, 50 - 43 + 1) << "then on every update";
    EXPECT_EQ(s->getOpacity(), 0);
}

TEST_F(MotionStreakTest, DrawsAStripOnlyFromTwoPoints) {
    auto renderer = engine::SDLRenderer::createOffscreen({100, 100});
    engine::Director::getInstance().setRenderer(renderer.get());
    engine::Director::getInstance().setVisibleSize({100, 100});
    engine::Director::getInstance().setClearColor({0, 0, 0, 255});
    CustomMotionStreak* s = streak(1, 1, 10, {255, 0, 0});
    s->setOpacity(255);
    scene->addChild(s);
    // Pixel rows count from the top and world heights from the bottom, so height 50 is read at row
    // 49.
    const auto redAt = [&](int x, int y) { return renderer->readPixels().getPixel(x, 100 - 1 - y).r > 128; };

    follow(s, {{10, 50}});
    engine::Director::getInstance().drawScene();
    EXPECT_FALSE(redAt(10, 50)) << "one point draws nothing";

    follow(s, {{90, 50}});
    engine::Director::getInstance().drawScene();
    EXPECT_TRUE(redAt(50, 50));
    EXPECT_TRUE(redAt(50, 53));
    // A stroke of 10 covers heights 45 to 55, so 53 is inside the strip and 60 is outside.
    EXPECT_FALSE(redAt(50, 60));
    // The call names Node to read the base position. The vertices already hold the recorded
    // positions, so a node that moved as well would shift the trail twice.
    EXPECT_EQ(s->Node::getPosition(), engine::Vec2::ZERO) << "the node itself stays at the origin";
    // The renderer belongs to this test, so the director has to let go of it before it is
    // destroyed.
    engine::Director::getInstance().setRenderer(nullptr);
}

}  // namespace
