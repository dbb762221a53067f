// The physics layer: contacts queued during the step and dispatched after it, deferred destroy,
// body-type requests, and the sync of bodies and sprites at 32 points per metre.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Actions.h"
#include "gameplay/physics/PhysicsUnits.h"
#include "gameplay/physics/ZQPhysicsLayer.h"
#include "gameplay/physics/ZQPhysicsSprite.h"
#include "gameplay/physics/ZqContactListener.h"
#include "physics/PhysicsFixture.h"

namespace {

constexpr float kPi = 3.14159265f;

// Records every dispatched contact as "begin 1-2" / "end 1-3" (sprite tags).
class RecordingLayer : public ZQPhysicsLayer {
public:
    static RecordingLayer* create() { return engine::createAutoreleased<RecordingLayer>(); }

    void collisionContactDidBegin(ZQPhysicsSprite* a, ZQPhysicsSprite* b, b2Vec2 point, ZQPhysicsContact c) override {
        note("begin", a, b);
        if (onBegin) onBegin(a, b);
    }
    void collisionContactDidEnd(ZQPhysicsSprite* a, ZQPhysicsSprite* b, b2Vec2 point, ZQPhysicsContact c) override {
        note("end", a, b);
    }

    std::vector<std::string> events;
    bool calledInsideStep = false;
    std::function<void(ZQPhysicsSprite*, ZQPhysicsSprite*)> onBegin;

private:
    void note(const char* what, ZQPhysicsSprite* a, ZQPhysicsSprite* b) {
        calledInsideStep = calledInsideStep || world->IsLocked();
        const int lo = std::min(a->getTag(), b->getTag()), hi = std::max(a->getTag(), b->getTag());
        events.push_back(std::string(what) + " " + std::to_string(lo) + "-" + std::to_string(hi));
    }
};

class PhysicsLayerTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        layer = RecordingLayer::create();
        scene->addChild(layer);
        layer->unscheduleUpdate();  // the tests step it themselves
        world = layer->getWorld();
        ground = addBody(1, b2_staticBody, {300, 100}, 200, 20);
    }

    // A sprite with a box body of half-extents (hw, hh) points whose body leads.
    ZQPhysicsSprite* addBody(int tag, b2BodyType type, engine::Vec2 at, float hw = 10, float hh = 10,
                             engine::Node* parent = nullptr) {
        ZQPhysicsSprite* s = ZQPhysicsSprite::create();
        s->setTag(tag);
        s->setPosition(at);
        (parent ? parent : layer)->addChild(s);
        s->body = bodyAt(type, at, reinterpret_cast<uintptr_t>(s), hw, hh);
        return s;
    }
    b2Body* bodyAt(b2BodyType type, engine::Vec2 at, uintptr_t userData, float hw = 10, float hh = 10) {
        b2BodyDef def;
        def.type = type;
        def.position = physics::toMetres(at);
        def.userData.pointer = userData;
        b2Body* body = world->CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(hw / 32, hh / 32);
        body->CreateFixture(&box, 1.0f);
        return body;
    }
    // The world reports contacts the way the aiming preview does, outside the layer's step.
    void stepWorldOnly() { world->Step(1.0f / 60, 12, 8); }

    RecordingLayer* layer = nullptr;
    b2World* world = nullptr;
    ZQPhysicsSprite* ground = nullptr;
};

TEST_F(PhysicsLayerTest, ContactsAreQueuedDuringTheStepAndDispatchedAfterItBeginsBeforeEnds) {
    addBody(2, b2_dynamicBody, {200, 110});
    addBody(3, b2_dynamicBody, {400, 110});
    stepWorldOnly();
    // Queued in the order the world reported them; nothing dispatched yet.
    ASSERT_EQ(layer->getContactListener()->beginContacts.size(), 2u);
    std::vector<std::string> queued;
    for (const ZQPhysicsContact& c : layer->getContactListener()->beginContacts) {
        const int other = spriteOf(c.fixtureA->GetBody()) == ground ? spriteOf(c.fixtureB->GetBody())->getTag()
                                                                   : spriteOf(c.fixtureA->GetBody())->getTag();
        queued.push_back("begin 1-" + std::to_string(other));
    }
    EXPECT_TRUE(layer->events.empty());

    layer->update(1.0f / 60);
    EXPECT_EQ(layer->events, queued);
    EXPECT_FALSE(layer->calledInsideStep) << "handlers run after the world's step, never inside it";
    EXPECT_TRUE(layer->getContactListener()->beginContacts.empty());

    // One contact ends and another begins in the same step: the begin comes first.
    layer->events.clear();
    ZQPhysicsSprite* leaving = dynamic_cast<ZQPhysicsSprite*>(layer->getChildByTag(2));
    leaving->body->SetTransform({200.0f / 32, 600.0f / 32}, 0);
    addBody(4, b2_dynamicBody, {300, 110});
    layer->update(1.0f / 60);
    EXPECT_EQ(layer->events, (std::vector<std::string>{"begin 1-4", "end 1-2"}));
}

TEST_F(PhysicsLayerTest, ContactPointIsTheManifoldPointInMetres) {
    addBody(2, b2_dynamicBody, {300, 125});  // bottom edge 115, ground top 120
    stepWorldOnly();
    ASSERT_EQ(layer->getContactListener()->beginContacts.size(), 1u);
    const ZQPhysicsContact seen = layer->getContactListener()->beginContacts.front();
    EXPECT_NEAR(seen.point.y * 32, 117.5f, 3.0f);
    EXPECT_NEAR(seen.point.x * 32, 300.0f, 12.0f);
}

// A sensor overlap has no manifold point: its point is the middle of the two boxes, also when the
// contact ends because one body is switched off (a collected coin) and has left the broad phase.
TEST(ContactListener, PointOfAnEndingSensorContactComesFromTheShapes) {
    b2World world({0, 0});
    ZqContactListener listener;
    world.SetContactListener(&listener);
    auto sensor = [&world](b2Vec2 at) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = at;
        b2Body* body = world.CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = 1;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.isSensor = true;
        body->CreateFixture(&fixture);
        return body;
    };
    sensor({0, 0});
    b2Body* coin = sensor({1, 0});
    world.Step(1.0f / 60, 8, 3);
    ASSERT_EQ(listener.beginContacts.size(), 1u);
    EXPECT_NEAR(listener.beginContacts[0].point.x, 0.5f, 1e-4f);
    coin->SetEnabled(false);
    ASSERT_EQ(listener.endContacts.size(), 1u);
    EXPECT_NEAR(listener.endContacts[0].point.x, 0.5f, 1e-4f);
    EXPECT_NEAR(listener.endContacts[0].point.y, 0.0f, 1e-4f);
}

TEST_F(PhysicsLayerTest, NoRecordOutlivesItsBody) {
    // Destroyed between the world's step and the dispatch: its begin record and the end record of
    // its destruction go with it.
    ZQPhysicsSprite* doomed = addBody(2, b2_dynamicBody, {300, 110});
    addBody(3, b2_dynamicBody, {250, 110});
    stepWorldOnly();
    ASSERT_EQ(layer->getContactListener()->beginContacts.size(), 2u);
    world->DestroyBody(doomed->body);
    doomed->body = nullptr;
    EXPECT_EQ(layer->getContactListener()->beginContacts.size(), 1u);
    EXPECT_TRUE(layer->getContactListener()->endContacts.empty());
    layer->update(1.0f / 60);
    EXPECT_EQ(layer->events, (std::vector<std::string>{"begin 1-3"}));

    // Destroyed by the layer's own step while touching: no end record reaches the next step.
    layer->events.clear();
    dynamic_cast<ZQPhysicsSprite*>(layer->getChildByTag(3))->removeBody();
    layer->update(1.0f / 60);
    layer->update(1.0f / 60);
    EXPECT_TRUE(layer->events.empty());
    EXPECT_TRUE(layer->getContactListener()->endContacts.empty());
}

TEST_F(PhysicsLayerTest, RemovalAskedForInAHandlerTakesEffectAtTheNextStep) {
    ZQPhysicsSprite* ball = addBody(2, b2_dynamicBody, {300, 110});
    ball->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 90)));
    b2Body* bodyDuringDispatch = nullptr;
    layer->onBegin = [&](ZQPhysicsSprite* a, ZQPhysicsSprite* b) {
        ZQPhysicsSprite* other = a == ground ? b : a;
        other->removeBodyAndSprite();
        bodyDuringDispatch = other->body;
    };
    layer->update(1.0f / 60);
    EXPECT_NE(bodyDuringDispatch, nullptr);
    EXPECT_EQ(ball->body, bodyDuringDispatch) << "the body lives through the rest of the dispatch";
    EXPECT_EQ(ball->getParent(), layer);
    EXPECT_EQ(ball->getNumberOfRunningActions(), 0u);

    ball->retain();
    layer->update(1.0f / 60);
    EXPECT_EQ(ball->body, nullptr);
    EXPECT_EQ(ball->getParent(), nullptr);
    EXPECT_TRUE(ball->bodyToDestroy) << "the flags stay set";
    EXPECT_EQ(world->GetBodyCount(), 1);
    ball->release();
}

TEST_F(PhysicsLayerTest, RemoveBodyKeepsTheSprite) {
    ZQPhysicsSprite* s = addBody(2, b2_staticBody, {100, 500});
    s->removeBody();
    layer->update(1.0f / 60);
    EXPECT_EQ(s->body, nullptr);
    EXPECT_EQ(s->getParent(), layer);
    EXPECT_TRUE(s->bodyToDestroy);
    layer->update(1.0f / 60);  // nothing left to destroy twice
    EXPECT_EQ(world->GetBodyCount(), 1);
}

TEST_F(PhysicsLayerTest, SyncConvertsThroughTheParentAt32PointsPerMetre) {
    engine::Node* holder = engine::Node::create();
    holder->setPosition(100, 50);
    layer->addChild(holder);

    // The sprite leads: its body goes to its place in the layer, turned by −rotation in radians.
    ZQPhysicsSprite* lead = addBody(2, b2_kinematicBody, {60, 70}, 10, 10, holder);
    lead->bodyFollowsSprite = true;
    lead->setRotation(90);
    // The body leads: the sprite goes to the body's place in its parent's space.
    ZQPhysicsSprite* follow = addBody(3, b2_kinematicBody, {0, 0}, 10, 10, holder);
    follow->body->SetTransform({10, 20}, kPi / 2);

    layer->update(0);
    EXPECT_NEAR(lead->body->GetPosition().x, 160.0f / 32, 1e-5);
    EXPECT_NEAR(lead->body->GetPosition().y, 120.0f / 32, 1e-5);
    EXPECT_NEAR(lead->body->GetAngle(), -kPi / 2, 1e-5);
    EXPECT_NEAR(follow->getPositionX(), 320 - 100, 1e-3);
    EXPECT_NEAR(follow->getPositionY(), 640 - 50, 1e-3);
    EXPECT_NEAR(follow->getRotation(), -90.0f, 1e-3);
    EXPECT_EQ(follow->getPreviousPosition(), follow->getPosition());
    EXPECT_EQ(lead->getPreviousPosition(), engine::Vec2(60, 70));
}

TEST_F(PhysicsLayerTest, PendingBodyTypeIsAppliedOnce) {
    struct Case {
        int request;
        b2BodyType expected;
        int left;
    } cases[] = {{1, b2_staticBody, -1}, {2, b2_dynamicBody, -1}, {3, b2_kinematicBody, -1}, {4, b2_kinematicBody, 4}};
    float x = 100;
    for (const Case& c : cases) {
        ZQPhysicsSprite* s = addBody(10, b2_kinematicBody, {x += 40, 800});
        s->pendingBodyType = c.request;
        layer->update(0);
        EXPECT_EQ(s->body->GetType(), c.expected) << c.request;
        EXPECT_EQ(s->pendingBodyType, c.left) << c.request;
    }
}

TEST_F(PhysicsLayerTest, StepIsAtMostAQuarterSecond) {
    world->SetGravity({0, -10});
    ZQPhysicsSprite* falling = addBody(2, b2_dynamicBody, {100, 900});
    layer->update(1.0f);
    EXPECT_NEAR(falling->body->GetLinearVelocity().y, -2.5f, 1e-4);
}

TEST_F(PhysicsLayerTest, BodyWithoutSpriteIsSteppedButNeverTouched) {
    b2Body* bare = bodyAt(b2_dynamicBody, {300, 110}, 0);
    bare->SetLinearVelocity({1, 0});
    layer->update(1.0f / 60);
    layer->update(1.0f / 60);
    EXPECT_GT(world->GetContactCount(), 0) << "it still touches the ground";
    EXPECT_TRUE(layer->events.empty()) << "but its contacts are not dispatched";
    EXPECT_GT(bare->GetPosition().x, 300.0f / 32) << "and the world still moves it";
    EXPECT_EQ(world->GetBodyCount(), 2);
}

TEST_F(PhysicsLayerTest, FreedSpriteAndDestroyedLayerLeaveNoDanglingLinks) {
    // A sprite freed while its body lives: the body forgets it, the step reads nothing freed.
    ZQPhysicsSprite* s = addBody(2, b2_dynamicBody, {300, 110});
    b2Body* body = s->body;
    s->removeFromParent();
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(body->GetUserData().pointer, 0u);
    layer->update(1.0f / 60);
    EXPECT_TRUE(layer->events.empty());

    // A sprite kept alive past its layer: its body pointer is cleared with the world.
    ZQPhysicsSprite* kept = addBody(3, b2_staticBody, {100, 700});
    kept->retain();
    layer->removeFromParent();
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(kept->body, nullptr);
    kept->setBodyMoveBySprite(true);
    kept->setPosition(5, 5);  // must not reach the dead world
    kept->release();
    layer = nullptr;
}

TEST_F(PhysicsLayerTest, BodyMoveBySpriteMovesTheBodyWithThePosition) {
    ZQPhysicsSprite* s = addBody(2, b2_kinematicBody, {100, 700});
    s->body->SetTransform(s->body->GetPosition(), 0.5f);
    s->setPosition(64, 96);
    EXPECT_NEAR(s->body->GetPosition().x, 100.0f / 32, 1e-5) << "off by default";
    s->setBodyMoveBySprite(true);
    s->setPosition(64, 96);
    EXPECT_NEAR(s->body->GetPosition().x, 2.0f, 1e-5);
    EXPECT_NEAR(s->body->GetPosition().y, 3.0f, 1e-5);
    EXPECT_NEAR(s->body->GetAngle(), 0.5f, 1e-5);
}

TEST_F(PhysicsLayerTest, ContainerIsTheCentredDesignArea) {
    struct Case {
        engine::Size layer, area;
    } cases[] = {{{600, 1066}, {600, 1062}}, {{600, 900}, {506.25f, 900}}};
    for (const Case& c : cases) {
        engine::Director::getInstance().setVisibleSize(c.layer);
        ZQPhysicsLayer* l = ZQPhysicsLayer::create();
        engine::Sprite* area = l->getContainer();
        EXPECT_EQ(l->getContainer(), area) << "made once";
        EXPECT_NEAR(area->getContentSize().width, c.area.width, 0.01f);
        EXPECT_NEAR(area->getContentSize().height, c.area.height, 0.01f);
        EXPECT_EQ(area->getPosition(), engine::Vec2(c.layer.width / 2, c.layer.height / 2));
        EXPECT_EQ(area->getOpacity(), 0);
        EXPECT_EQ(area->getLocalZOrder(), 1);
    }
}

TEST_F(PhysicsLayerTest, WallsArePhysicsSpritesWithBoxBodies) {
    ZQPhysicsLayer* walled = ZQPhysicsLayer::create();
    walled->addWalls(8);
    for (int tag = 1; tag <= 4; ++tag) {
        auto* wall = dynamic_cast<ZQPhysicsSprite*>(walled->getChildByTag(tag));
        ASSERT_NE(wall, nullptr) << tag;
        ASSERT_NE(wall->body, nullptr);
        EXPECT_EQ(spriteOf(wall->body), wall);
        EXPECT_EQ(wall->body->GetFixtureList()->GetFilterData().categoryBits, 1);
    }
    // 2t wide, centred on x = t.
    const b2AABB left = dynamic_cast<ZQPhysicsSprite*>(walled->getChildByTag(1))->body->GetFixtureList()->GetAABB(0);
    EXPECT_NEAR(left.lowerBound.x * 32, 0.0f, 1.0f);
    EXPECT_NEAR(left.upperBound.x * 32, 16.0f, 1.0f);
    walled->update(1.0f / 60);  // the step reads their user data as physics sprites
}

}  // namespace
