#pragma once
// The game's application object: what the host calls when the game starts, leaves the
// foreground and comes back, and the start-up sequence between launch and the loading scene.
//
// Launch shows the splash at once; 0.5 s later the second stage preloads the shared skeletons,
// sounds and pictures (these decode on the loader thread), starts the ads, the games service and
// the world clock, applies the first-launch switches and pushes the loading scene over the splash.

#include <memory>

#include "app/DecodesAhead.h"
#include "app/SkeletonPrefetch.h"
#include "app/StartupSteps.h"
#include "app/UploadsAhead.h"
#include "engine/core/Application.h"

// The drawing surface the game asks for: RGBA 8-8-8-8, 24-bit depth, 8-bit stencil.
struct SurfaceAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8;
    int depth = 24, stencil = 8;
};

class GameApplication : public engine::Application {
public:
    static constexpr float kSecondStageDelay = 0.5f;

    // Before the surface is made.
    static SurfaceAttributes initGLContextAttrs() { return {}; }
    // Once the window (the surface) exists and the director knows its size. Always true.
    bool applicationDidFinishLaunching() override;
    // Pauses the director, then the running game (when a game layer runs).
    void applicationDidEnterBackground() override;
    // Resumes the director, cancels the pending local notification and lets the world clock
    // catch up on the time spent in the background.
    void applicationWillEnterForeground() override;

    // The preloads and services, then the loading scene: in order, a few steps a frame so that no
    // frame stalls. Run once by launch.
    void second_stage();
    // The background hook's pause of the running game, without pausing the director.
    void pause_game();

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // watched by the launch's delayed call
    SkeletonPrefetch skeletons_;  // parsed on worker threads from launch on, filed by the second stage
    StartupSteps secondStage_;
    DecodesAhead decodes_;  // the first game scene's pictures, decoded before it is built
    UploadsAhead uploads_;  // the first game scene's pictures, to the renderer before it shows them
};

// The process's one application object, made when the host loads the game: a second call
// replaces (and deletes) the first. The host then calls the hooks through
// engine::Application::getInstance().
GameApplication* createGameApplication();

// Forgets what the game keeps for the life of the process, once a launch has ended (its scenes
// gone, its stores written): the per-process flags, the screen's size class and design area, the
// shop, missions, fortune wheel, timers, world clock, downloads, ads and the host's answer
// receivers. A later launch in this process then starts as a fresh process does, on its own
// data folder and screen size.
void endGameLaunch();
