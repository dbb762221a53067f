// Determinism of the frame step: a scripted run of real drags and releases, re-drops and catches,
// fingerprinted bit for bit (every body's position, angle and velocity, every physics sprite's
// place and the camera) over several hundred frames. Any change to the step, the sync between
// sprites and bodies or the order of contacts shows up here as a different fingerprint.
#include <cstdint>
#include <cstring>

#include "engine/core/Event.h"
#include "gameplay/physics/PhysicsUnits.h"
#include "gameplay/physics/ZQPhysicsSprite.h"
#include "world/WorldFixture.h"

namespace {

// FNV-1a over the bit patterns of the floats fed in.
class Fingerprint {
public:
    void add(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        for (int i = 0; i < 4; ++i) {
            hash_ ^= (bits >> (8 * i)) & 0xFFu;
            hash_ *= 0x100000001B3ull;
        }
    }
    void add(const b2Vec2& v) {
        add(v.x);
        add(v.y);
    }
    void add(const engine::Vec2& v) {
        add(v.x);
        add(v.y);
    }
    uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = 0xCBF29CE484222325ull;
};

class FingerprintTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        prepare();
        ASSERT_TRUE(prepared);
    }
    void frame() {
        frames(1);
        for (b2Body* b = world->getWorld()->GetBodyList(); b; b = b->GetNext()) {
            print.add(b->GetPosition());
            print.add(b->GetAngle());
            print.add(b->GetLinearVelocity());
            print.add(b->GetAngularVelocity());
            if (ZQPhysicsSprite* s = spriteOf(b)) {
                print.add(s->getPosition());
                print.add(s->getRotation());
            }
        }
        print.add(world->getPosition());
    }
    // A drag from the middle of the screen by (dx, dy) × W in five moves, then the release.
    void drag(float dx, float dy) {
        const float W = world->W();
        const engine::Vec2 from{300, 500};
        engine::RefPtr<engine::Touch> touch(new engine::Touch());
        touch->release();
        touch->setTouchInfo(0, from);
        if (!world->onTouchBegan(touch.get(), nullptr)) return;
        for (int i = 1; i <= 5; ++i) {
            touch->setTouchInfo(0, from + engine::Vec2{dx, dy} * (W * i / 5.0f));
            world->onTouchMoved(touch.get(), nullptr);
            frame();
        }
        world->onTouchEnded(touch.get(), nullptr);
        ++throws;
    }

    // Six drags and releases, each a throw or a miss dropped again, then two catches that make the
    // camera climb and the next baskets appear; the fingerprint of every frame.
    uint64_t runScript() {
        for (int i = 0; i < 20; ++i) frame();
        const struct {
            float dx, dy;
        } pulls[] = {{0.05f, -0.12f}, {-0.1f, -0.18f}, {0.15f, -0.2f}, {0.0f, -0.6f}, {-0.3f, -0.3f}, {0.1f, -0.25f}};
        for (const auto& p : pulls) {
            drag(p.dx, p.dy);
            for (int i = 0; i < 90; ++i) frame();
            if (world->ball->inFlight) world->ball_drop_to_basket();  // a miss: the ball drops again
            for (int i = 0; i < 30; ++i) frame();
        }
        for (int c = 0; c < 2; ++c) {
            scripted_catch(world, next_basket(world));
            for (int i = 0; i < 60; ++i) frame();
        }
        return print.value();
    }

    Fingerprint print;
    int throws = 0;
};

TEST_F(FingerprintTest, AScriptedRunStepsTheSameBitForBit) {
    const uint64_t first = runScript();
    EXPECT_EQ(throws, 6);
    EXPECT_GE(world->sounds.size(), 6u) << "every release plays its sound";
    EXPECT_EQ(world->score, 5);

    // The behaviour guarded: a second world, prepared with the same seed, steps the same run to the
    // same bits.
    world->removeFromParent();
    engine::random::seed(20240601);
    world = TestWorld::create();
    world->delegate = &delegate;
    prepare();
    ASSERT_TRUE(prepared);
    print = Fingerprint();
    EXPECT_EQ(runScript(), first) << "the same run, twice";

    // A snapshot of today's physics, not a rule of the game: it guards against a change to the
    // step, the sprite sync or the contact order that nobody meant. A change that is meant (a new
    // Box2D, a new world layout) updates this value, once the run above still plays the same.
    EXPECT_EQ(first, 0xE8D2AE3D0FEACDFFull) << std::hex << first;
}

// A body that leads moves its sprite and whatever the sprite carries: a body following a sprite
// inside it takes the carrier's new place in the same step, however the bodies are listed.
TEST_F(PhysicsTest, ABodyInsideAMovingSpriteFollowsItsNewPlaceInTheSameStep) {
    ZQPhysicsLayer* layer = ZQPhysicsLayer::create();
    scene->addChild(layer);
    layer->unscheduleUpdate();
    ZQPhysicsSprite* carrier = ZQPhysicsSprite::create();
    carrier->setPosition(200, 600);
    layer->addChild(carrier);
    auto passenger = [&](const engine::Vec2& at) {
        ZQPhysicsSprite* s = ZQPhysicsSprite::create();
        s->setPosition(at);
        carrier->addChild(s);
        return s;
    };
    // Box2D lists the newest body first: `early` is synced before the carrier moves, `late` after.
    ZQPhysicsSprite* late = passenger({10, 20});
    late->createBody(layer->getWorld(), b2_staticBody);
    late->bodyFollowsSprite = true;
    b2CircleShape round;
    round.m_radius = 0.5f;
    carrier->createBody(layer->getWorld(), b2_dynamicBody)->CreateFixture(&round, 1.0f);  // falls
    ZQPhysicsSprite* early = passenger({-30, 5});
    early->createBody(layer->getWorld(), b2_staticBody);
    early->bodyFollowsSprite = true;

    for (int i = 0; i < 30; ++i) {
        layer->update(1.0f / 60);
        const engine::Vec2 there = layer->convertToNodeSpace(carrier->convertToWorldSpace(late->getPosition()));
        ASSERT_EQ(late->body->GetPosition(), physics::toMetres(there)) << "frame " << i;
    }
    EXPECT_LT(carrier->getPositionY(), 600) << "the carrier fell";
}

}  // namespace
