#pragma once
// The director runs frames: input, actions, updates, selectors, the main-thread queue, drawing,
// end-of-frame work and the release of autoreleased objects. Scenes are run, replaced (at once or
// through a colour fade), pushed and popped here.
#include <vector>

#include "engine/core/ActionManager.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Types.h"

namespace engine {

class Renderer;
class TransitionScene;

class Director {
public:
    static Director& getInstance();

    Scheduler& getScheduler() { return scheduler_; }
    ActionManager& getActionManager() { return actionManager_; }
    EventDispatcher& getEventDispatcher() { return eventDispatcher_; }

    // ---- scenes ----
    void runWithScene(Scene* scene);
    // A transition scene (Transition.h) runs its moves first; any other scene takes over at once.
    void replaceScene(Scene* scene);
    // A fade through `color`: input is off for the whole fade; `scene` enters at once and is the
    // running scene from then on; the old one keeps running under the colour for the first half
    // and exits at the midpoint. A second replace during a fade takes over its incoming scene.
    void replaceSceneWithFade(Scene* scene, float duration, const Color3B& color);
    void pushScene(Scene* scene);
    void popScene();
    Scene* getRunningScene() const { return running_; }
    size_t sceneStackDepth() const { return stack_.size(); }
    bool isInTransition() const { return fade_.active || transition_ != nullptr; }
    // Called by a running transition when its moves are over: `incoming` becomes the running scene.
    void finishTransition(TransitionScene* transition, Scene* incoming);

    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // Asks the application to quit; the main loop ends after this frame.
    void end() { ended_ = true; }
    bool isEnded() const { return ended_; }

    // ---- metrics ----
    void setVisibleSize(const Size& size) { visibleSize_ = size; }
    Size getVisibleSize() const { return visibleSize_; }
    Vec2 getVisibleOrigin() const { return {}; }
    Size getWinSize() const { return visibleSize_; }
    void setFrameSizeInPixels(const Size& size) { frameSizePixels_ = size; }
    Size getFrameSizeInPixels() const { return frameSizePixels_; }
    void setContentScaleFactor(float f) { contentScaleFactor_ = f > 0 ? f : 1.0f; }
    float getContentScaleFactor() const { return contentScaleFactor_; }
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    void setClearColor(const Color4B& c) { clearColor_ = c; }

    // ---- frames ----
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }
    // Runs one frame of dt seconds of game time (0 in the first frame after a resume).
    void step(float dt);
    // Draws the current picture without advancing time.
    void drawScene();
    unsigned getTotalFrames() const { return frames_; }
    float getDeltaTime() const { return deltaTime_; }

    // Ends every scene and clears all state (tests, application exit).
    void reset();

private:
    Director() = default;
    void enterScene(Scene* scene);
    void exitScene(Scene* scene, bool cleanup);
    void updateFade(float dt);
    void finishFadeOutgoing();
    void runTransition(TransitionScene* transition);
    void endTransitionEarly();

    struct Fade {
        bool active = false;
        float duration = 0;
        float elapsed = 0;
        Color3B color;
        Scene* outgoing = nullptr;  // retained until it exits at the midpoint
    };

    Scheduler scheduler_;
    ActionManager actionManager_;
    EventDispatcher eventDispatcher_;
    Scene* running_ = nullptr;       // retained
    std::vector<Scene*> stack_;      // covered scenes, retained
    Fade fade_;
    TransitionScene* transition_ = nullptr;  // the running scene while a transition runs
    Renderer* renderer_ = nullptr;
    Size visibleSize_{540, 960};
    Size frameSizePixels_{540, 960};
    float contentScaleFactor_ = 1.0f;
    double animationInterval_ = 1.0 / 60.0;
    Color4B clearColor_{0, 0, 0, 255};
    unsigned frames_ = 0;
    float deltaTime_ = 0;
    bool paused_ = false;
    bool nextDeltaZero_ = false;
    bool ended_ = false;
};

}  // namespace engine
