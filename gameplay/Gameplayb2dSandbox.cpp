/*
 * Builds development scenes around a real gameplay world: one fixed challenge layout, or an
 * endless run that plays itself. In both, the caller's setup runs on the new world, the world goes
 * into the scene, and then it is prepared and given its theme. The endless scene schedules a
 * callback that looks up the basket after current_basket and stages a catch there. As the staged
 * catch moves current_basket on, the next lookup finds the following basket.
 */
#include "gameplay/Gameplayb2dSandbox.h"

#include <cstdio>

#include "challenges/Challenges.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/LayerColor.h"
#include "gameplay/Ball.h"
#include "gameplay/Basket.h"
#include "gameplay/Gameplayb2d.h"

namespace {

// The world over the day backdrop's grey.
engine::Scene* sceneWith(Gameplayb2d* world, const WorldSetup& setup) {
    engine::Scene* scene = engine::Scene::create();
    if (!scene || !world) return nullptr;
    if (setup) setup(world);
    scene->addChild(engine::LayerColor::create({222, 222, 222, 255}));
    scene->addChild(world, 50, WORLD_SANDBOX_LAYER_TAG);
    return scene;
}

}  // namespace

engine::Scene* createLayoutViewerScene(CHALLENGE_TYPE type, int index, const WorldSetup& setup) {
    if (Challenges::get_challenge_by_id(index, type).objects.empty()) return nullptr;
    Gameplayb2d* world = Gameplayb2d::create();
    if (!world) return nullptr;
    world->challenge_type = type;
    engine::Scene* scene = sceneWith(world, setup);
    world->game_prepare_challenge(index, true);
    world->game_refresh_theme_ui();
    return scene;
}

engine::Scene* createLayoutViewerScene(const std::string& typeAndId, const WorldSetup& setup) {
    int type = 0, index = 0;
    char rest = 0;
    // The trailing %c picks up leftover text: "4:12" fills two fields and passes, "4:12x" fills
    // three and "4" just one, so both of those give null.
    if (std::sscanf(typeAndId.c_str(), "%d:%d%c", &type, &index, &rest) != 2) return nullptr;
    return createLayoutViewerScene(static_cast<CHALLENGE_TYPE>(type), index, setup);
}

engine::Scene* createEndlessWorldScene(int catches, uint32_t seed, int framesPerCatch, const WorldSetup& setup) {
    engine::random::seed(seed);
    Gameplayb2d* world = Gameplayb2d::create();
    if (!world) return nullptr;
    engine::Scene* scene = sceneWith(world, setup);
    world->game_prepare(false);
    world->game_refresh_theme_ui();
    if (world->tutorial_finger) world->tutorial_finger->setVisible(false);
    auto frame = std::make_shared<int>(0);
    auto done = std::make_shared<int>(0);
    const int period = framesPerCatch < 1 ? 1 : framesPerCatch;
    scene->schedule(
        [world, frame, done, catches, period](float) {
            // With a period of 50 and 3 catches this acts on calls 50, 100 and 150, then stops at
            // the first test.
            if (*done >= catches || ++*frame % period != 0) return;
            // The 4th, 8th and 12th catches touch a rim, as *done is then 3, 7 and 11.
            if (Basket* next = next_basket(world)) scripted_catch(world, next, *done % 4 != 3);
            ++*done;
        },
        0, "scripted_catches");
    return scene;
}

Basket* next_basket(const Gameplayb2d* world) {
    const auto& list = world->baskets;
    // Stops one short of the end, so the last basket, an unlisted current basket and an empty list
    // all give null.
    for (size_t i = 0; i + 1 < list.size(); ++i)
        if (list[i] == world->current_basket) return list[i + 1];
    return nullptr;
}

void scripted_catch(Gameplayb2d* world, Basket* target, bool clean, int bounces) {
    if (!world || !target || !world->ball) return;
    Ball* ball = world->ball;
    ball->inFlight = true;
    ball->settled = false;
    world->ball_thrown = true;
    // This loop marks every basket clean, so the target's own value has to be written after it.
    for (Basket* b : world->baskets) {
        b->Reset();
        b->clean = true;
    }
    target->setCanCatchBall();
    world->current_basket = target;
    target->clean = clean;
    world->shot_bounces = bounces;
    ball->setPosition(world->convertToNodeSpace(target->get_ball_pos_in_basket()));
    world->ball_caught_in(target);
}
