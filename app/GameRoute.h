#pragma once
// The way into the game that the loading scene and the consent screens share: how the game scene
// is made and what runs once it shows.
namespace consent {
struct GameRoute;
}

// The game's route: a new game scene; once shown, the game layer (tagged GAME_SCENE_TAG) preloads
// the sounds of the selected ball and theme.
consent::GameRoute launchGameRoute();
// Makes it the route every screen starts the game through. Launch calls this.
void installGameRoute();
