#pragma once
// What the application shell asks of the running game layer (the child tagged GAME_SCENE_TAG of
// the running scene): the game layer implements this, and the shell finds it by that tag.
class GameSceneHooks {
public:
    // The app is leaving the foreground: pause the run as the pause button would.
    virtual void pause_game_on_system_requare() = 0;
    // The sounds of the selected ball and of the selected theme, loaded ahead of play.
    virtual void preload_sound_after_ball_changed() = 0;
    virtual void preload_sound_after_theme_changed() = 0;

protected:
    ~GameSceneHooks() = default;
};
