/*
 * Carries a scene change from start() to one shared ending, holding a reference to each scene
 * while it still needs it. start() enters the incoming scene and runs the moves, whose last step
 * calls finish(); skip() stops the move and takes the same way out. finished_ lets that ending run
 * once. onExit() covers a transition that is replaced before it ends.
 */
#include "engine/core/Transition.h"

#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Easing.h"

namespace engine {

TransitionScene::~TransitionScene() {
    if (inMove_) inMove_->release();
    if (in_) in_->release();
    if (out_) out_->release();
}

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
    if (!scene || !Scene::init()) return false;
    // A negative or NaN duration fails the comparison and becomes 0.
    duration_ = duration > 0 ? duration : 0;
    in_ = scene;
    in_->retain();
    return true;
}

void TransitionScene::start(Scene* outgoing) {
    out_ = outgoing;
    if (out_) {
        out_->retain();
        out_->onExitTransitionDidStart();
    }
    onEnter();
    in_->onEnter();
    startMoves();
}

// The extra reference keeps the action valid, so that skip() can still name it to stopAction().
void TransitionScene::runOnInScene(Action* action) {
    if (!action || !in_) return;
    if (inMove_) inMove_->release();
    inMove_ = action;
    inMove_->retain();
    in_->runAction(action);
}

void TransitionScene::skip() {
    if (finished_) return;
    // Stopped before finish() drops both pointers; a move left running would go on shifting the
    // scene that has taken over.
    if (inMove_ && in_) in_->stopAction(inMove_);
    finish();
}

void TransitionScene::dropOutScene() {
    if (!out_) return;
    Scene* old = out_;
    // Cleared before the scene's exit code runs, so a nested call finds nothing left to drop.
    out_ = nullptr;
    if (old->isRunning()) old->onExit();
    old->cleanup();
    old->autorelease();  // a move's call-back may still be running on the stack
}

void TransitionScene::dropMove() {
    // The move may hold the transition (a call-back of a subclass's move): let go of it.
    if (inMove_) inMove_->release();
    inMove_ = nullptr;
}

void TransitionScene::finish() {
    if (finished_) return;
    finished_ = true;
    dropMove();
    dropOutScene();
    // A skipped slide stops part-way, so the scene is put at its resting place.
    if (in_) in_->setPosition(Vec2{});
    Scene* incoming = in_;
    // Cleared before the handover, so an onExit() or cleanup() of this transition leaves the new
    // running scene alone. After finishTransition() only the local is used, as the transition may
    // be gone by then.
    in_ = nullptr;
    Director::getInstance().finishTransition(this, incoming);
    if (incoming) incoming->release();
}

void TransitionScene::onExit() {
    // Replaced before its end: both scenes go with it.
    dropOutScene();
    dropMove();
    // Still set only when finish() has not run; the reference itself is given up in the
    // destructor.
    if (in_ && in_->isRunning()) {
        in_->onExitTransitionDidStart();
        in_->onExit();
    }
    Scene::onExit();
}

void TransitionScene::cleanup() {
    if (in_) in_->cleanup();
    Scene::cleanup();
}

void TransitionScene::visit(Renderer* renderer, const AffineTransform& parentTransform, const DisplayState& parent) {
    if (out_) out_->visit(renderer, parentTransform, parent);
    if (in_) in_->visit(renderer, parentTransform, parent);
    Scene::visit(renderer, parentTransform, parent);
}

namespace {
template <class T>
T* createTransition(float duration, Scene* scene) {
    T* t = new (std::nothrow) T();
    if (!t || !t->initWithDuration(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}
}  // namespace

TransitionSlideInL* TransitionSlideInL::create(float duration, Scene* scene) {
    return createTransition<TransitionSlideInL>(duration, scene);
}

// In a window 800 wide the move is (800, 0): the scene starts at (-800, 0) and ends at (0, 0).
Vec2 TransitionSlideInL::moveDelta() const { return {Director::getInstance().getWinSize().width, 0}; }

ActionInterval* TransitionSlideInL::action() {
    return EaseOut::create(MoveBy::create(getDuration(), moveDelta()), 2.0f);
}

void TransitionSlideInL::startMoves() {
    // Set before the move runs, since MoveBy adds its delta to the position it starts from.
    getInScene()->setPosition(-moveDelta());
    runOnInScene(Sequence::create(action(), CallFunc::create([this] { finish(); })));
}

TransitionSlideInR* TransitionSlideInR::create(float duration, Scene* scene) {
    return createTransition<TransitionSlideInR>(duration, scene);
}

Vec2 TransitionSlideInR::moveDelta() const { return {-Director::getInstance().getWinSize().width, 0}; }

}  // namespace engine
