#pragma once
// Where the consent screens go when they are done: a new game scene. The game scene is not the
// consent screens' to know, so its making is set here by whoever owns it.
#include <functional>

namespace engine {
class Scene;
}

namespace consent {

struct GameRoute {
    // Makes the game scene; by default a plain scene.
    std::function<engine::Scene*()> createScene;
    // Runs once the new scene has replaced the running one (the game layer preloads the sounds
    // of the selected ball and theme); by default nothing.
    std::function<void(engine::Scene*)> didShow;
};

// Members left empty stay as they are.
void setGameRoute(GameRoute route);
const GameRoute& gameRoute();

// Starts the game: asks the host to load the publisher's promotion, replaces the running scene
// with a new game scene without a transition, runs the route's didShow, and counts one session
// (nothing but the promotion when no scene could be made).
void startGame();

}  // namespace consent
