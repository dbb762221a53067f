#pragma once
// Where the launch route ends until the game scene exists: a plain scene that says so.
namespace engine {
class Scene;
}

constexpr const char* kGameScenePlaceholderText = "The game scene is not built yet";

engine::Scene* createGameScenePlaceholder();
