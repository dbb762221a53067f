#pragma once
// A gameplay world on a medium screen over the generated assets, with a fixed seed, its sounds
// recorded, a delegate that records every report and the game scene's mission reports.
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "gameplay/Ball.h"
#include "gameplay/Basket.h"
#include "gameplay/Gameplayb2d.h"
#include "gameplay/Gameplayb2dSandbox.h"
#include "physics/PhysicsFixture.h"
#include "rewards/BallMissions.h"
#include "scene/GameScene.h"

// Records every report, by name, in order.
class RecordingDelegate : public Gameplayb2dDelegate {
public:
    void gameplay_start() override { calls.push_back("gameplay_start"); }
    void gameplay_gameover() override { calls.push_back("gameplay_gameover"); }
    void gameplay_score_didchange(int s) override {
        calls.push_back("score");
        scores.push_back(s);
    }
    void gameplay_coin_collect(engine::Vec2, float) override { calls.push_back("coin_collect"); }
    void gameplay_collect_object_with_fly(FLYING_OBJECT_TYPE type, engine::Vec2, int count, std::function<void()> arrived,
                                          float) override {
        calls.push_back("fly");
        flights += count;
        if (arrived) arrivals.push_back(arrived);
    }
    void shake_screen() override { calls.push_back("shake"); }
    void confeti_check() override { calls.push_back("confetti"); }
    void challenge_completed() override { calls.push_back("completed"); }
    void challenge_refresh_lives() override { calls.push_back("lives"); }
    void challenge_refresh_progress() override { calls.push_back("progress"); }
    void challenge_refresh_lives_after_continue() override { calls.push_back("lives_after_continue"); }
    void challenge_start_timer() override { calls.push_back("start_timer"); }
    void challenge_stop_timer() override { calls.push_back("stop_timer"); }
    void challenge_pause_timer() override { calls.push_back("pause_timer"); }
    void challenge_value_did_changed(int v) override {
        calls.push_back("value");
        values.push_back(v);
    }
    bool challenge_check_for_timer_ends() override {
        calls.push_back("timer_ends?");
        return timeUp;
    }
    void stuck_ball() override { calls.push_back("stuck"); }

    int count(const std::string& name) const {
        int n = 0;
        for (const std::string& c : calls) n += c == name;
        return n;
    }

    std::vector<std::string> calls;
    std::vector<int> scores, values;
    std::vector<std::function<void()>> arrivals;
    int flights = 0;
    bool timeUp = false;
};

// The world with its sounds recorded instead of played.
class TestWorld : public Gameplayb2d {
public:
    static TestWorld* create() { return engine::createAutoreleased<TestWorld>(); }
    std::vector<std::string> sounds;
    float W() { return designWidth(); }
    float H() { return designHeight(); }

protected:
    void play_sound(const std::string& name) override { sounds.push_back(name); }
};

class WorldTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        BallMissions::destroyInstance();
        engine::random::seed(20240601);
        world = TestWorld::create();
        world->delegate = &delegate;
        GameScene::connect_world(world);  // the mission reports and the backdrop, as in the game
    }
    void TearDown() override {
        BallMissions::destroyInstance();
        PhysicsTest::TearDown();
    }
    // A prepared run in the scene.
    void prepare(bool challenge = false, CHALLENGE_TYPE type = static_cast<CHALLENGE_TYPE>(-1)) {
        world->is_challenge = challenge;
        world->challenge_type = type;
        scene->addChild(world, 50);
        prepared = world->game_prepare(false);
    }
    Basket* nextBasket() const { return next_basket(world); }
    // A scripted catch in `target`; the frame after it clears the passed baskets.
    void catchIn(Basket* target, bool clean = true, int bounces = 0) {
        ASSERT_NE(target, nullptr);
        scripted_catch(world, target, clean, bounces);
        frames(1);
    }
    // Catches in the next basket and lets the labels (and the points) arrive.
    void catchNext(bool clean = true, int bounces = 0) {
        catchIn(nextBasket(), clean, bounces);
        frames(60);
    }

    TestWorld* world = nullptr;
    RecordingDelegate delegate;
    bool prepared = false;
};
