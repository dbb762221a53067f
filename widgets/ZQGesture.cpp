/*
 * Feeds the engine's touch events into one of two small state machines, chosen for good by the
 * listener the constructor registers. With one touch at a time, oneTouchArmed is set when the
 * finger goes down and cleared by a swipe or the release, whichever is first, so a touch gives a
 * swipe or a tap but not both. With all touches at once, the ids in touchFlags play the same part
 * for each finger. Both modes share swipeDirection, and in both the raw call-back runs before the
 * swipe or tap is judged.
 */
#include "widgets/ZQGesture.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/Event.h"

namespace {

constexpr float kSwipeShareOfWidth = 0.1f;

}  // namespace

ZQGesture::ZQGesture(engine::Node* node) : ZQGesture(node, TOUCH_TYPE_ONE_BY_ONE) {}

ZQGesture::ZQGesture(engine::Node* node, TOUCH_TYPE type) {
    engine::Director& director = engine::Director::getInstance();
    // Measured once: a visible width of 750 gives 75, and a later change of the screen size does
    // not alter it.
    swipeDistance = director.getVisibleSize().width * kSwipeShareOfWidth;
    if (!node) return;
    if (type == TOUCH_TYPE_ONE_BY_ONE) {
        auto* l = engine::EventListenerTouchOneByOne::create();
        l->setSwallowTouches(true);
        // The handlers capture this, which is why the destructor must unregister the listener and
        // why copying is deleted.
        l->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
        l->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
        l->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
        l->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
        listener = l;
    } else if (type == TOUCH_TYPE_ALL_AT_ONCE) {
        auto* l = engine::EventListenerTouchAllAtOnce::create();
        l->onTouchesBegan = [this](const TouchList& t, engine::Event* e) { onTouchesBegan(t, e); };
        l->onTouchesMoved = [this](const TouchList& t, engine::Event* e) { onTouchesMoved(t, e); };
        l->onTouchesEnded = [this](const TouchList& t, engine::Event* e) { onTouchesEnd(t, e); };
        l->onTouchesCancelled = [this](const TouchList& t, engine::Event* e) { onTouchesCancelled(t, e); };
        listener = l;
    } else {
        return;
    }
    // A reference of our own keeps the pointer usable in the destructor, whoever else lets go of
    // the listener.
    listener->retain();
    director.getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, node);
}

ZQGesture::~ZQGesture() {
    if (!listener) return;
    engine::Director::getInstance().getEventDispatcher().removeEventListener(listener);
    listener->release();
}

// Keeps each id in the list once, so the single erase in removeTouchFlag is enough.
void ZQGesture::addTouchFlag(int id) {
    if (!isTouchedFlag(id)) touchFlags.push_back(id);
}

bool ZQGesture::isTouchedFlag(int id) const {
    return std::find(touchFlags.begin(), touchFlags.end(), id) != touchFlags.end();
}

void ZQGesture::removeTouchFlag(int id) {
    auto it = std::find(touchFlags.begin(), touchFlags.end(), id);
    if (it != touchFlags.end()) touchFlags.erase(it);
}

int ZQGesture::swipeDirection(const engine::Touch* touch) const {
    // Start minus present, so the signs are reversed: from x 300 to x 200 travel is +100, a left
    // swipe when swipeDistance is 75. Travel of exactly 75 is not yet a swipe.
    const engine::Vec2 travel = touch->getStartLocation() - touch->getLocation();
    if (travel.x > swipeDistance) return ZQ_GESTURE_LEFT;
    if (travel.x < -swipeDistance) return ZQ_GESTURE_RIGHT;
    if (travel.y > swipeDistance) return ZQ_GESTURE_DOWN;
    if (travel.y < -swipeDistance) return ZQ_GESTURE_UP;
    return 0;
}

// ---- one touch at a time ----

bool ZQGesture::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // Armed before the call-back runs, so the call-back may disarm the touch and keep it from
    // becoming a swipe or tap.
    oneTouchArmed = true;
    // Copies: a call-back may replace itself.
    if (auto began = touchBeganCallback) return began(touch, event);
    return true;
}

void ZQGesture::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (auto moved = touchMovedCallback) moved(touch, event);
    if (!oneTouchArmed) return;
    const int direction = swipeDirection(touch);
    if (direction == 0) return;
    // Disarmed before reporting, so further moves and the release of this finger yield nothing
    // more; the raw moved call-back above still runs for them.
    oneTouchArmed = false;
    if (auto swipe = swipeCallback) swipe(direction);
}

void ZQGesture::endOneTouch(engine::Touch* touch, engine::Event* event, bool cancelled) {
    if (auto ended = touchEndedCallback) ended(touch, event);
    // Read after the ended call-back, which can therefore still suppress the tap by clearing
    // oneTouchArmed.
    const bool tap = oneTouchArmed && !cancelled;
    oneTouchArmed = false;
    if (!tap) return;
    if (auto tapped = tapCallback) tapped(touch->getLocation());
}

void ZQGesture::onTouchEnded(engine::Touch* touch, engine::Event* event) { endOneTouch(touch, event, false); }

void ZQGesture::onTouchCancelled(engine::Touch* touch, engine::Event* event) { endOneTouch(touch, event, true); }

// ---- all touches at once ----

void ZQGesture::onTouchesBegan(const TouchList& touches, engine::Event* event) {
    if (auto began = touchesBeganCallback) began(touches, event);
    for (const engine::Touch* t : touches) addTouchFlag(t->getId());
}

void ZQGesture::onTouchesMoved(const TouchList& touches, engine::Event* event) {
    if (auto moved = touchesMovedCallback) moved(touches, event);
    for (engine::Touch* t : touches) {
        if (!isTouchedFlag(t->getId())) continue;
        const int direction = swipeDirection(t);
        if (direction == 0) continue;
        // Dropping the id is what stops a second swipe and the tap at release for this finger; the
        // other fingers keep theirs.
        removeTouchFlag(t->getId());
        if (auto swipe = multiSwipeCallback) swipe(t, direction);
    }
}

void ZQGesture::endTouches(const TouchList& touches, engine::Event* event, bool cancelled) {
    if (auto ended = touchesEndedCallback) ended(touches, event);
    for (engine::Touch* t : touches) {
        if (!isTouchedFlag(t->getId())) continue;
        // Removed for a cancelled finger as well, or a later touch with the same id would start
        // out flagged.
        removeTouchFlag(t->getId());
        if (cancelled) continue;
        if (auto tap = multiTapCallback) tap(t);
    }
}

void ZQGesture::onTouchesEnd(const TouchList& touches, engine::Event* event) { endTouches(touches, event, false); }

void ZQGesture::onTouchesCancelled(const TouchList& touches, engine::Event* event) {
    endTouches(touches, event, true);
}
