#pragma once
// A light stand-in for the game scene in routing tests: a plain scene that says so.
namespace engine {
class Scene;
}

constexpr const char* kGameScenePlaceholderText = "A stand-in game scene";

engine::Scene* createGameScenePlaceholder();
