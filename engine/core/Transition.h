#pragma once
// Scene transitions: a scene that carries the change from the running scene to a new one.
//
//     director.replaceScene(TransitionSlideInL::create(0.5f, next));
//
// The director runs a transition like any scene. The incoming scene enters at once and the
// outgoing one starts its exit; both are drawn (the incoming on top) while the transition's moves
// run, and input is closed. When the moves end, the outgoing scene exits and the incoming one
// becomes the running scene (until then the running scene is the transition). A replace, push or
// pop during a transition first ends it where it is.
#include "engine/core/Scene.h"

namespace engine {

class Action;
class ActionInterval;

class TransitionScene : public Scene {
public:
    ~TransitionScene() override;
    bool initWithDuration(float duration, Scene* scene);

    float getDuration() const { return duration_; }
    // The scene coming in; none once it has taken over.
    Scene* getInScene() const { return in_; }
    Scene* getOutScene() const { return out_; }
    bool isFinished() const { return finished_; }

    // Called by the director: takes over the running scene and starts the moves.
    void start(Scene* outgoing);
    // Ends the transition where it is: the moves stop and the incoming scene takes over.
    void skip();
    // Called when the moves are over: the outgoing scene exits and the director hands over.
    void finish();

    void onExit() override;
    void cleanup() override;
    void visit(Renderer* renderer, const AffineTransform& parentTransform, const DisplayState& parent) override;

protected:
    // Places the scenes and runs their moves; a move must call finish() when it is over.
    virtual void startMoves() { finish(); }
    // Runs the action on the incoming scene; skip() stops it.
    void runOnInScene(Action* action);

private:
    void dropOutScene();
    void dropMove();

    Scene* in_ = nullptr;   // retained until it takes over
    Scene* out_ = nullptr;  // retained until it exits
    Action* inMove_ = nullptr;
    float duration_ = 0;
    bool finished_ = false;
};

// The incoming scene slides in from the left edge over the outgoing one, which stays put.
class TransitionSlideInL : public TransitionScene {
public:
    static TransitionSlideInL* create(float duration, Scene* scene);
    // The incoming scene's move, from its place beside the screen onto it: an eased move by
    // moveDelta() over the duration. Subclasses may supply their own move.
    virtual ActionInterval* action();

protected:
    // How far the incoming scene travels: one window width, toward the far side.
    virtual Vec2 moveDelta() const;
    void startMoves() override;
};

// The incoming scene slides in from the right edge.
class TransitionSlideInR : public TransitionSlideInL {
public:
    static TransitionSlideInR* create(float duration, Scene* scene);

protected:
    Vec2 moveDelta() const override;
};

}  // namespace engine
