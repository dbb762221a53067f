/*
 * Runs the frame loop's steps and moves scenes in and out of running_. The director holds one
 * reference to the running scene, to each covered scene and to a fade's outgoing one; a change of
 * scene hands that reference on or gives it up. Scenes that leave are mostly autoreleased, so they
 * last until step() drains the pool at the end of the frame, even when the change was asked for by
 * their own code.
 */
#include "engine/core/Director.h"

#include <algorithm>

#include "engine/core/FrameHooks.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Ref.h"
#include "engine/core/Renderer.h"
#include "engine/core/Transition.h"

namespace engine {

Director& Director::getInstance() {
    static Director* director = new Director();  // lives to the process's end, past every static node
    return *director;
}

void Director::enterScene(Scene* scene) {
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

// Cleanup does not depend on the scene running: one that has already exited gets no second
// onExit() but is still cleaned up.
void Director::exitScene(Scene* scene, bool cleanup) {
    if (scene->isRunning()) {
        scene->onExitTransitionDidStart();
        scene->onExit();
    }
    if (cleanup) scene->cleanup();
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    // replaceScene() calls back here only for a plain scene with nothing running, which fails this
    // test, so the two can't call each other endlessly.
    if (running_ || dynamic_cast<TransitionScene*>(scene)) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    running_ = scene;
    enterScene(scene);
}

void Director::finishFadeOutgoing() {
    if (!fade_.outgoing) return;
    Scene* old = fade_.outgoing;
    // Cleared before the exit callbacks run, so a scene change made from one of them doesn't make
    // this scene exit twice.
    fade_.outgoing = nullptr;
    exitScene(old, true);
    old->autorelease();  // whoever runs now may still hold it
}

void Director::endTransitionEarly() {
    if (transition_) transition_->skip();
}

void Director::runTransition(TransitionScene* transition) {
    // Must come before running_ is read below: a transition that ends can change it through
    // finishTransition().
    endTransitionEarly();
    if (fade_.active) {
        finishFadeOutgoing();
        fade_.active = false;
    }
    Scene* old = running_;  // its reference goes to the transition's end
    transition->retain();
    running_ = transition;
    transition_ = transition;
    eventDispatcher_.setBlockedByTransition(true);
    transition->start(old);
    // Released only after start(), so the old scene is still alive while the transition takes it
    // over.
    if (old) old->release();
}

void Director::finishTransition(TransitionScene* transition, Scene* incoming) {
    // Ignores a late or repeated call: after the first, transition_ is null or names a newer
    // transition.
    if (transition != transition_ || running_ != transition) return;
    transition_ = nullptr;
    eventDispatcher_.setBlockedByTransition(false);
    // Retained before the transition is cleaned up, which might drop the last other reference. The
    // incoming scene gets no onEnter() here, just the notice that the transition is over.
    if (incoming) incoming->retain();
    running_ = incoming;
    exitScene(transition, true);
    transition->autorelease();
    if (incoming) incoming->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (auto* transition = dynamic_cast<TransitionScene*>(scene)) {
        // A finished or running transition, or one to the scene already shown, changes nothing.
        if (!transition->isFinished() && transition != running_ && transition->getInScene() != running_)
            runTransition(transition);
        return;
    }
    endTransitionEarly();
    if (!running_) {
        runWithScene(scene);
        return;
    }
    if (fade_.active) {
        // An immediate replace ends the fade at once.
        finishFadeOutgoing();
        fade_.active = false;
        eventDispatcher_.setBlockedByTransition(false);
    }
    Scene* old = running_;
    scene->retain();
    running_ = scene;
    exitScene(old, true);
    old->autorelease();
    enterScene(scene);
}

void Director::replaceSceneWithFade(Scene* scene, float duration, const Color3B& color) {
    if (!scene) return;
    endTransitionEarly();
    if (!running_ || duration <= 0) {
        replaceScene(scene);
        return;
    }
    // The fade's clock, length and colour stay those of the first request. Before the midpoint the
    // old scene is still the one drawn, so the swap doesn't show.
    if (fade_.active) {
        // The last request wins: its scene takes the place of the one coming in.
        Scene* previousIncoming = running_;
        scene->retain();
        running_ = scene;
        exitScene(previousIncoming, true);
        previousIncoming->autorelease();
        scene->onEnter();
        return;
    }
    fade_.active = true;
    fade_.duration = duration;
    fade_.elapsed = 0;
    fade_.color = color;
    fade_.outgoing = running_;  // keeps the running scene's reference
    scene->retain();
    running_ = scene;
    eventDispatcher_.setBlockedByTransition(true);
    fade_.outgoing->onExitTransitionDidStart();
    scene->onEnter();
}

void Director::updateFade(float dt) {
    if (!fade_.active) return;
    fade_.elapsed += dt;
    // With a duration of 1 the old scene exits at 0.5 and the fade ends at 1. One long frame can
    // pass both tests, and this order still lets the old scene exit before the new one is told the
    // fade is over.
    if (fade_.outgoing && fade_.elapsed >= fade_.duration * 0.5f) finishFadeOutgoing();
    if (fade_.elapsed >= fade_.duration) {
        fade_.active = false;
        eventDispatcher_.setBlockedByTransition(false);
        if (running_) running_->onEnterTransitionDidFinish();
    }
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    endTransitionEarly();
    if (!running_) {
        runWithScene(scene);
        return;
    }
    // The stack takes over running_'s reference, so there is no retain here. The covered scene
    // exits without cleanup because popScene() enters it again.
    stack_.push_back(running_);
    exitScene(running_, false);
    scene->retain();
    running_ = scene;
    enterScene(scene);
}

void Director::popScene() {
    endTransitionEarly();
    // With nothing to go back to, popping asks the application to quit and leaves the running
    // scene in place.
    if (stack_.empty()) {
        end();
        return;
    }
    Scene* top = running_;
    running_ = stack_.back();
    stack_.pop_back();
    exitScene(top, true);
    top->autorelease();
    enterScene(running_);
}

void Director::pause() {
    paused_ = true;
}

void Director::resume() {
    if (!paused_) return;
    paused_ = false;
    // The first frame after a pause gets dt 0, so the time spent paused is not played in one jump.
    nextDeltaZero_ = true;
}

void Director::step(float dt) {
    ++frames_;
    if (nextDeltaZero_) {
        dt = 0;
        nextDeltaZero_ = false;
    }
    if (paused_) dt = 0;
    deltaTime_ = dt;

    if (!paused_) {
        actionManager_.update(dt);
        scheduler_.update(dt);
        updateFade(dt);
    }
    // From here on the work is done in paused frames too. The pool is drained last, so
    // autoreleased objects last through the queue, the drawing and the hooks.
    MainThreadQueue::instance().drain();
    drawScene();
    runEndOfFrameHooks();
    AutoreleasePool::instance().drain();
}

void Director::drawScene() {
    if (!renderer_) return;
    renderer_->beginFrame(clearColor_);
    const DisplayState root;
    if (fade_.active) {
        const float half = fade_.duration * 0.5f;
        float alpha;
        if (fade_.outgoing) {
            fade_.outgoing->visit(renderer_, AffineTransform::IDENTITY, root);
            // The colour covers more up to the midpoint and less after it. With a duration of 1,
            // elapsed 0.25 gives 0.25 / 0.5 = 0.5, drawn as 128; elapsed 0.75 gives 1 - 0.25 /
            // 0.5, again 0.5.
            alpha = half > 0 ? fade_.elapsed / half : 1.0f;
        } else {
            if (running_) running_->visit(renderer_, AffineTransform::IDENTITY, root);
            alpha = half > 0 ? 1.0f - (fade_.elapsed - half) / half : 0.0f;
        }
        // Keeps the cast to uint8_t below in range; adding 0.5 there rounds to the nearest step.
        alpha = std::max(0.0f, std::min(1.0f, alpha));
        renderer_->fillScreen(Color4B(fade_.color, static_cast<uint8_t>(alpha * 255.0f + 0.5f)));
    } else if (running_) {
        running_->visit(renderer_, AffineTransform::IDENTITY, root);
    }
    renderer_->endFrame();
}

void Director::reset() {
    transition_ = nullptr;  // exits with its scenes below, as the running scene
    if (fade_.outgoing) finishFadeOutgoing();
    fade_ = Fade{};
    eventDispatcher_.setBlockedByTransition(false);
    if (running_) {
        exitScene(running_, true);
        running_->release();
        running_ = nullptr;
    }
    // Covered scenes exited when they were pushed under, so they need only cleanup and release.
    while (!stack_.empty()) {
        Scene* s = stack_.back();
        stack_.pop_back();
        s->cleanup();
        s->release();
    }
    // The scenes go first, while the managers still hold their entries. The queue is cleared after
    // the pool, so calls queued by objects destroyed in the drain are dropped too.
    AutoreleasePool::instance().drain();
    MainThreadQueue::instance().clear();
    actionManager_.clear();
    scheduler_.clear();
    eventDispatcher_.removeAllEventListeners();
    eventDispatcher_.setEnabled(true);
    paused_ = false;
    nextDeltaZero_ = false;
    ended_ = false;
    frames_ = 0;
}

}  // namespace engine
