#pragma once
// A development scene for checking the physics shape file by eye: every body of the file on the
// picture it belongs to, with the world's debug view drawn over them, plus a multiplied coin and
// the ghost ball with their circles. Nothing moves (no gravity).
#include <vector>

#include "engine/core/Scene.h"

struct ShapeSandboxEntry {
    const char* body;
    const char* picture;
};

// The bodies shown, in order, with their pictures.
const std::vector<ShapeSandboxEntry>& shapeSandboxEntries();

// The scene over the director's visible size; its physics layer is tagged SHAPE_SANDBOX_LAYER_TAG.
constexpr int SHAPE_SANDBOX_LAYER_TAG = 1;
engine::Scene* createShapeSandboxScene();
