#pragma once
// Slide-in scene transitions with a smoother move and a delegate that hears each move start and
// end. Made like the engine's own and handed to the director the same way:
//
//     auto* t = ZQSceneTransitionSlideInR::create(0.4f, next);
//     t->setDelegate(this);
//     engine::Director::getInstance().replaceScene(t);
//
// The incoming scene moves by one window width over the duration, eased in and out (rate 2.5).
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Easing.h"
#include "engine/core/Ref.h"
#include "engine/core/Transition.h"
#include "engine/render/Create.h"

class ZQSceneTransitionDelegate {
public:
    virtual ~ZQSceneTransitionDelegate() = default;
    // A move of the transition is over.
    virtual void didFinishTransitionAction(engine::TransitionScene* transition) = 0;
    // A move of the transition is about to start.
    virtual void willStartTransitionAction(engine::TransitionScene* transition) = 0;
};

// One class per side, over the engine's slide-in of that side.
template <class EngineSlide>
class ZQSceneTransitionSlideIn : public EngineSlide {
public:
    static ZQSceneTransitionSlideIn* create(float duration, engine::Scene* scene) {
        return engine::createOrNull<ZQSceneTransitionSlideIn>(
            [&](ZQSceneTransitionSlideIn& t) { return t.initWithDuration(duration, scene); });
    }

    // One move: tells the delegate it starts, and counts it and tells the delegate once it is over.
    engine::ActionInterval* action() override {
        if (delegate) delegate->willStartTransitionAction(this);
        constexpr float kEaseRate = 2.5f;
        auto* move = engine::EaseInOut::create(engine::MoveBy::create(this->getDuration(), this->moveDelta()), kEaseRate);
        // The call-back keeps the transition alive, whoever runs the move.
        engine::RefPtr<ZQSceneTransitionSlideIn> self(this);
        auto* done = engine::CallFunc::create([self] {
            ++self->actionCount;
            if (self->delegate) self->delegate->didFinishTransitionAction(self.get());
        });
        return engine::Sequence::create(move, done);
    }

    virtual ZQSceneTransitionDelegate* getDelegate() const { return delegate; }
    // Not owned: the delegate must outlive the transition's moves.
    virtual void setDelegate(ZQSceneTransitionDelegate* value) { delegate = value; }
    // Moves of this transition that have finished.
    virtual int getActionCount() const { return actionCount; }
    virtual void setActionCount(int value) { actionCount = value; }

private:
    ZQSceneTransitionDelegate* delegate = nullptr;
    int actionCount = 0;
};

// The incoming scene slides in from the left.
using ZQSceneTransitionSlideInL = ZQSceneTransitionSlideIn<engine::TransitionSlideInL>;
// The incoming scene slides in from the right.
using ZQSceneTransitionSlideInR = ZQSceneTransitionSlideIn<engine::TransitionSlideInR>;
