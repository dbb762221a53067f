// The gameplay world against bare Box2D holding the same bodies: one trajectory refresh (30 world
// steps with the ghost ball) and one frame step, of a world sized like a real run (an endless
// start: 2 baskets, 6-8 bodies) and of a busy one (6 baskets, 4 obstacles and 5 coins). Each game figure sits next to its bare one; "overhead" is their ratio. The frame
// step's bare world also gets the moves the game makes of its static bodies (see BM_FrameStep).
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <chrono>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/Game.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/services/FileUtils.h"
#include "gameplay/Ball.h"
#include "gameplay/Basket.h"
#include "gameplay/CrossshairBall.h"
#include "gameplay/Gameplayb2d.h"
#include "gameplay/physics/PhysicsUnits.h"
#include "scene/GameScene.h"

namespace {

// A body of the game's world, its bare copy, and where the game last put it.
struct BodyPair {
    b2Body* copy = nullptr;
    uintptr_t owner = 0;  // the game body's user data, to tell a reused address
    b2Vec2 position;
    float angle = 0;
};

// An endless world, the ball held: as a run starts (2 baskets), or busy: 6 baskets (5 with a
// coin), 2 walls, a bouncer and a shield.
class Fixture {
public:
    explicit Fixture(bool busy) {
        engine::Director& d = engine::Director::getInstance();
        d.reset();
        d.setVisibleSize({600, 1066});
        auto& files = engine::FileUtils::getInstance();
        files.setResourceRoot(CORVATTA_ASSET_DIR);
        files.setSearchPaths({"HD"});
        engine::random::seed(5);
        scene = engine::Scene::create();
        d.runWithScene(scene);
        world = Gameplayb2d::create();
        GameScene::connect_world(world);  // the mission reports count as they do in the game
        scene->addChild(world, 50);
        world->game_prepare(false);
        if (busy) addBusyParts();
        for (int i = 0; i < 10; ++i) d.step(1.0f / 60);
        world->current_basket->pullPower = 0.8f;
        world->simulateTrajectory();
        world->hideTrajectory();
    }
    void addBusyParts() {
        for (int i = 0; i < 4; ++i) world->add_basket(false, 0);
        for (size_t i = 1; i < world->baskets.size(); ++i) world->add_star(world->baskets[i]);
        CHALLENGE_OBJECT o;
        o.wall_size = 2;
        o.protector_type = 1;
        const float base = world->baskets[2]->getPositionY();
        world->add_custom_wall(o, base, false, 0);
        world->add_custom_wall(o, base + 100, false, 0);
        world->add_challenge_bouncy_circle(o, base + 200, false, 0);
        world->add_hoop_protector(o, base + 300, false, 0);
    }
    int bodies() const { return world->getWorld()->GetBodyCount(); }
    // The ball thrown from its basket at the aimed velocity: a frame of play.
    void throwBall(b2Body* ball) const {
        ball->SetType(b2_dynamicBody);
        ball->SetTransform(physics::toMetres(world->ball->getPosition()), 0);
        ball->SetLinearVelocity({world->shot_velocity.x, world->shot_velocity.y});
        ball->SetAngularVelocity(0);
        ball->SetAwake(true);
    }
    // The same for the game's ball, left as a release leaves it: flying and leading its sprite
    // (a catch in between made it follow its sprite again).
    void throwGameBall() const {
        Ball* ball = world->ball;
        throwBall(ball->body);
        ball->bodyFollowsSprite = false;
        ball->inFlight = true;
        ball->settled = false;
    }
    // The engine's part of a frame around the step, as the director runs it: the actions the step
    // started play on (and end), and what the frame let go of is freed. No part of the step: not
    // timed.
    void engineFrame() const {
        engine::Director::getInstance().getActionManager().update(1.0f / 60);
        engine::AutoreleasePool::instance().drain();
    }
    ~Fixture() { engine::Director::getInstance().reset(); }

    // A bare world holding copies of every body of the game's world; `pairs`, when given, gets
    // each game body with its copy.
    std::unique_ptr<b2World> bareCopy(b2Body** ghost, b2Body** ball,
                                      std::unordered_map<const b2Body*, BodyPair>* pairs = nullptr) const {
        auto bare = std::make_unique<b2World>(world->getWorld()->GetGravity());
        for (b2Body* b = world->getWorld()->GetBodyList(); b; b = b->GetNext()) {
            b2BodyDef def;
            def.type = b->GetType();
            def.position = b->GetPosition();
            def.angle = b->GetAngle();
            def.enabled = b->IsEnabled();
            b2Body* copy = bare->CreateBody(&def);
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                b2FixtureDef fd;
                fd.shape = f->GetShape();
                fd.density = f->GetDensity();
                fd.friction = f->GetFriction();
                fd.restitution = f->GetRestitution();
                fd.isSensor = f->IsSensor();
                fd.filter = f->GetFilterData();
                copy->CreateFixture(&fd);
            }
            if (pairs) (*pairs)[b] = {copy, b->GetUserData().pointer, b->GetPosition(), b->GetAngle()};
            if (world->ghost_ball && b == world->ghost_ball->body) *ghost = copy;
            if (b == world->ball->body) *ball = copy;
        }
        return bare;
    }

    engine::Scene* scene = nullptr;
    Gameplayb2d* world = nullptr;
};

using Clock = std::chrono::steady_clock;

double nanosSince(Clock::time_point start) {
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

// Puts the bare figure and the ratio next to the game's own: "bare_ns" per iteration and
// "overhead" = game / bare.
void reportAgainstBare(benchmark::State& state, double gameNs, double bareNs) {
    const double n = static_cast<double>(state.iterations());
    state.counters["game_ns"] = gameNs / n;
    state.counters["bare_ns"] = bareNs / n;
    state.counters["overhead"] = bareNs > 0 ? gameNs / bareNs : 0;
}

// Both throw the ball again every second of frames, so each frame has a ball in flight.
constexpr int kFramesPerThrow = 60;

void BM_TrajectoryRefresh(benchmark::State& state) {
    Fixture f(state.range(0) != 0);
    state.counters["bodies"] = f.bodies();
    b2Body* ghost = nullptr;
    b2Body* ball = nullptr;
    auto bare = f.bareCopy(&ghost, &ball);
    const b2Vec2 from = physics::toMetres(f.world->ball->getPosition());
    const b2Vec2 velocity(f.world->shot_velocity.x, f.world->shot_velocity.y);
    ghost->SetEnabled(true);

    const Clock::time_point gameStart = Clock::now();
    for (auto _ : state) f.world->simulateTrajectory();
    const double gameNs = nanosSince(gameStart);

    const Clock::time_point bareStart = Clock::now();
    for (benchmark::IterationCount i = 0; i < state.iterations(); ++i) {
        ghost->SetTransform(from, 0);
        ghost->SetLinearVelocity(velocity);
        ghost->SetAwake(true);
        for (int dot = 0; dot < 10; ++dot) {
            for (int s = 0; s < 3; ++s) bare->Step(1.0f / 60, 12, 8);
            benchmark::DoNotOptimize(ghost->GetPosition());
            bare->ClearForces();
        }
    }
    reportAgainstBare(state, gameNs, nanosSince(bareStart));
}

// The game moves some of its static bodies every frame (the coins bob, the side walls follow the
// camera, baskets spring and sway): that is Box2D's work too, done for the game. So the bare world
// that the frame step is measured against gets the same moves, frame by frame, before its step:
// "overhead" is what the game adds beyond Box2D doing the same physics. A second bare world that
// is only stepped gives "bare_still_ns" and "overhead_vs_still", for comparison.
void BM_FrameStep(benchmark::State& state) {
    Fixture f(state.range(0) != 0);
    state.counters["bodies"] = f.bodies();
    b2Body* ghost = nullptr;
    b2Body* bareBall = nullptr;
    std::unordered_map<const b2Body*, BodyPair> pairs;
    auto bare = f.bareCopy(&ghost, &bareBall, &pairs);
    b2Body* stillBall = nullptr;
    auto still = f.bareCopy(&ghost, &stillBall);

    // The static bodies the game's last frame moved, with where to: replayed on the bare copy.
    std::vector<std::pair<b2Body*, b2Transform>> moves;
    auto collectMoves = [&] {
        moves.clear();
        for (b2Body* b = f.world->getWorld()->GetBodyList(); b; b = b->GetNext()) {
            if (b->GetType() == b2_dynamicBody) continue;
            auto it = pairs.find(b);
            if (it == pairs.end() || it->second.owner != b->GetUserData().pointer) continue;
            BodyPair& pair = it->second;
            if (pair.position == b->GetPosition() && pair.angle == b->GetAngle()) continue;
            pair.position = b->GetPosition();
            pair.angle = b->GetAngle();
            moves.emplace_back(pair.copy, b->GetTransform());
        }
    };

    // Each side times its own frame alone, the same way, frame by frame.
    int frame = 0;
    double gameNs = 0, bareNs = 0;
    for (auto _ : state) {
        const bool throwNow = frame++ % kFramesPerThrow == 0;
        if (throwNow) f.throwGameBall();
        Clock::time_point start = Clock::now();
        f.world->update(1.0f / 60);
        gameNs += nanosSince(start);
        f.engineFrame();

        collectMoves();
        if (throwNow) f.throwBall(bareBall);
        start = Clock::now();
        for (const auto& [body, at] : moves) body->SetTransform(at.p, at.q.GetAngle());
        bare->Step(1.0f / 60, 12, 8);
        bare->ClearForces();
        bareNs += nanosSince(start);
    }

    frame = 0;
    double stillNs = 0;
    for (benchmark::IterationCount i = 0; i < state.iterations(); ++i) {
        if (frame++ % kFramesPerThrow == 0) f.throwBall(stillBall);
        const Clock::time_point start = Clock::now();
        still->Step(1.0f / 60, 12, 8);
        still->ClearForces();
        stillNs += nanosSince(start);
    }
    reportAgainstBare(state, gameNs, bareNs);
    state.counters["bare_still_ns"] = stillNs / static_cast<double>(state.iterations());
    state.counters["overhead_vs_still"] = stillNs > 0 ? gameNs / stillNs : 0;
}

}  // namespace

// Argument 0: the world of a real run; 1: the busy world.
BENCHMARK(BM_TrajectoryRefresh)->Arg(0)->Arg(1);
BENCHMARK(BM_FrameStep)->Arg(0)->Arg(1);
