#pragma once
// Development scenes of the gameplay world, and the scripted catch they (and the tests) use to
// climb without aiming.
#include <cstdint>
#include <functional>
#include <string>

#include "challenges/ChallengeTypes.h"

namespace engine {
class Scene;
}
class Basket;
class Gameplayb2d;

// The gameplay world's node tag inside the development scenes.
constexpr int WORLD_SANDBOX_LAYER_TAG = 1;

// Run on a development scene's new world before it is prepared: what the world's owner gives it
// (its event listener, its backdrop maker). None: a bare world.
using WorldSetup = std::function<void(Gameplayb2d*)>;

// A challenge's layout placed in the real world as a run of it starts (the stored progress is left
// alone). Null for a family or index without a layout.
engine::Scene* createLayoutViewerScene(CHALLENGE_TYPE type, int index, const WorldSetup& setup = {});
// The same from "TYPE:ID" (for example "4:12"); null for a malformed text.
engine::Scene* createLayoutViewerScene(const std::string& typeAndId, const WorldSetup& setup = {});

// An endless run (seeded) that climbs by itself: every `framesPerCatch` frames the ball is caught
// in the next basket, `catches` times, every fourth catch touching a rim.
engine::Scene* createEndlessWorldScene(int catches = 30, uint32_t seed = 27, int framesPerCatch = 50,
                                       const WorldSetup& setup = {});

// As if the ball had been thrown and entered `target`: it leaves its basket (every basket starts
// the shot afresh), the catch zone arms the target and the net catches the ball. `clean`: no rim
// was touched; `bounces`: the shot's bounces. The next frame clears the passed baskets.
void scripted_catch(Gameplayb2d* world, Basket* target, bool clean = true, int bounces = 0);
// The basket after the current one in creation order, or null.
Basket* next_basket(const Gameplayb2d* world);
