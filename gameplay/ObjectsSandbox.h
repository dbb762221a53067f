#pragma once
// A development scene for checking the game objects by eye, with no gameplay world:
//  - at the top, a basket holding a ball; a drag anywhere turns the basket against the drag and
//    stretches its net, with the pull power read out; letting go snaps the net (a throw) or lets
//    it spring back (too weak), and the basket turns back upright;
//  - in the middle, two balls circling, one burning and one smoking, their skins cycling through
//    plain and skeleton skins;
//  - below, every obstacle (bouncer and token on paths, the four walls with one spinning, the four
//    shields) and a basket with its passed twin, by day on the left and by night on the right,
//    the theme changing every few seconds through all eleven.
// The player's stored choices are only read, never changed.
#include "engine/core/Scene.h"

// The scene over the director's visible size; its layer is tagged OBJECTS_SANDBOX_LAYER_TAG.
constexpr int OBJECTS_SANDBOX_LAYER_TAG = 1;
engine::Scene* createObjectsSandboxScene();
