#pragma once
// Turns the touches that reach one node into taps and four-way swipes. The owner fills in the
// call-backs it wants; an empty one is skipped.
//
// One-touch mode claims and swallows each touch (unless the touch-began call-back refuses it) and
// reports at most one swipe per touch, or a tap at the release when the finger never travelled a
// swipe distance. Multi-touch mode hears every finger nobody else swallowed and judges each one
// alone. A finger that travels more than the swipe distance (a tenth of the visible width) from
// where it started swipes; horizontal travel is tested before vertical. A touch the system
// cancels reaches the raw ended call-backs but makes no tap.
//
// The recogniser takes its listener away when it dies, so it may die before its node.
#include <functional>
#include <vector>

#include "engine/core/Types.h"

namespace engine {
class Event;
class EventListener;
class Node;
class Touch;
}  // namespace engine

enum TOUCH_TYPE {
    TOUCH_TYPE_ONE_BY_ONE = 1,  // one touch at a time
    TOUCH_TYPE_ALL_AT_ONCE = 2,  // every finger, several at once
};

// Swipe directions.
enum {
    ZQ_GESTURE_RIGHT = 1,
    ZQ_GESTURE_LEFT = 2,
    ZQ_GESTURE_UP = 3,
    ZQ_GESTURE_DOWN = 4,
};

class ZQGesture {
public:
    using TouchList = std::vector<engine::Touch*>;

    explicit ZQGesture(engine::Node* node);
    // Any type but the two above makes a recogniser that listens to nothing.
    ZQGesture(engine::Node* node, TOUCH_TYPE type);
    virtual ~ZQGesture();
    ZQGesture(const ZQGesture&) = delete;
    ZQGesture& operator=(const ZQGesture&) = delete;

    // Ids of the fingers that are down and have not swiped yet (multi-touch mode).
    void addTouchFlag(int id);
    bool isTouchedFlag(int id) const;
    void removeTouchFlag(int id);

    float getSwipeDistance() const { return swipeDistance; }

    // One-touch mode.
    bool oneTouchArmed = false;
    std::function<void(int direction)> swipeCallback;
    std::function<void(engine::Vec2 location)> tapCallback;
    // Its answer decides whether the touch is claimed; without it every touch is.
    std::function<bool(engine::Touch*, engine::Event*)> touchBeganCallback;
    std::function<void(engine::Touch*, engine::Event*)> touchMovedCallback;
    std::function<void(engine::Touch*, engine::Event*)> touchEndedCallback;  // ended or cancelled

    // Multi-touch mode.
    std::function<void(engine::Touch*, int direction)> multiSwipeCallback;
    std::function<void(engine::Touch*)> multiTapCallback;
    std::function<void(const TouchList&, engine::Event*)> touchesBeganCallback;
    std::function<void(const TouchList&, engine::Event*)> touchesMovedCallback;
    std::function<void(const TouchList&, engine::Event*)> touchesEndedCallback;  // ended or cancelled

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    void onTouchesBegan(const TouchList& touches, engine::Event* event);
    void onTouchesMoved(const TouchList& touches, engine::Event* event);
    void onTouchesEnd(const TouchList& touches, engine::Event* event);
    void onTouchesCancelled(const TouchList& touches, engine::Event* event);

private:
    // The direction of a swipe the touch has made, or 0.
    int swipeDirection(const engine::Touch* touch) const;
    void endOneTouch(engine::Touch* touch, engine::Event* event, bool cancelled);
    void endTouches(const TouchList& touches, engine::Event* event, bool cancelled);

    std::vector<int> touchFlags;
    float swipeDistance = 0;
    engine::EventListener* listener = nullptr;  // retained
};
