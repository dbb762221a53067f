/*
 * Turns one touch into highlight changes, hook calls for the derived widget and events for the
 * listeners. init installs a touch listener whose handlers share highlighted_, which says whether
 * the finger is on the widget. In each handler the highlight changes first, then the hook runs,
 * then the callbacks, so user code sees the widget already updated.
 */
#include "engine/render/ui/Widget.h"

#include "engine/core/Director.h"
#include "engine/core/Event.h"
#include "engine/core/EventDispatcher.h"
#include "engine/render/Visibility.h"

namespace engine::ui {

bool Widget::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* t, Event*) {
        // Returning false leaves the touch unclaimed, and its later moves and end do not come
        // here.
        if (!enabled_ || !touchEnabled_ || !isShownInTree() || !hitTest(t->getLocation())) return false;
        retain();  // the call-backs may remove the widget
        setHighlighted(true);
        onTouchBeganAt(convertToNodeSpace(t->getLocation()));
        report(TouchEventType::BEGAN);
        release();
        return true;
    };
    listener->onTouchMoved = [this](Touch* t, Event*) {
        retain();
        // Tested anew at each move, so sliding off and back on restores the highlight.
        setHighlighted(hitTest(t->getLocation()));
        onTouchMovedAt(convertToNodeSpace(t->getLocation()));
        report(TouchEventType::MOVED);
        release();
    };
    listener->onTouchEnded = [this](Touch* t, Event*) {
        retain();
        // Has to be read before the next line clears it; it decides between a click and CANCELED.
        const bool inside = highlighted_;
        setHighlighted(false);
        onTouchEndedAt(convertToNodeSpace(t->getLocation()), inside);
        if (inside) {
            report(TouchEventType::ENDED);
            if (clickCallback_) clickCallback_(this);
        } else {
            report(TouchEventType::CANCELED);
        }
        release();
    };
    listener->onTouchCancelled = [this](Touch* t, Event*) {
        retain();
        setHighlighted(false);
        onTouchEndedAt(convertToNodeSpace(t->getLocation()), false);
        report(TouchEventType::CANCELED);
        release();
    };
    listener_ = listener;
    Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void Widget::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Set directly, so that a change of state calls just the one hook, onEnabledChanged. A touch
    // lifted with no further move then ends as CANCELED.
    if (!enabled_) highlighted_ = false;
    onEnabledChanged();
}

void Widget::setSwallowTouches(bool swallow) {
    if (listener_) listener_->setSwallowTouches(swallow);
}

void Widget::setHighlighted(bool on) {
    // The hook runs on real changes only, not at every move.
    if (on == highlighted_) return;
    highlighted_ = on;
    onPressStateChanged();
}

void Widget::report(TouchEventType type) {
    if (touchCallback_) touchCallback_(this, type);
}

bool Widget::pointInNode(const Node* node, const Vec2& worldPoint) {
    // Testing in the node's own space takes its scale and rotation into account.
    const Vec2 p = node->convertToNodeSpace(worldPoint);
    const Size& s = node->getContentSize();
    return Rect(0, 0, s.width, s.height).containsPoint(p);
}

bool Widget::hitTest(const Vec2& worldPoint) const { return pointInNode(this, worldPoint); }

bool Widget::isShownInTree() const { return engine::isShownInTree(this); }

}  // namespace engine::ui
