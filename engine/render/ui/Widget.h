#pragma once
// The base of the touchable UI widgets: a touch that begins on the widget is claimed (and
// swallowed); moving keeps track of whether the finger is still on it; lifting it there is ENDED
// (and a click), lifting it elsewhere or a cancel is CANCELED. Disabled, touch-disabled or hidden
// widgets (or ones under a hidden parent) take no touches. Opacity and colour cascade to the
// widget's children, so a dimmed button dims its title.
#include <functional>

#include "engine/core/Node.h"

namespace engine {
class EventListenerTouchOneByOne;
}

namespace engine::ui {

class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Ref* sender)>;

    bool init() override;

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setBright(bool bright) { setEnabled(bright); }
    bool isBright() const { return enabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool swallow);
    bool isHighlighted() const { return highlighted_; }

    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
    void addClickEventListener(ClickCallback callback) { clickCallback_ = std::move(callback); }

    // Whether a world point lies on the widget (its content rectangle by default).
    virtual bool hitTest(const Vec2& worldPoint) const;
    // The widget and every ancestor visible.
    bool isShownInTree() const;

protected:
    // Hooks for the widgets: the pressed look, and the touch itself (node-space points).
    virtual void onPressStateChanged() {}
    virtual void onEnabledChanged() {}
    virtual void onTouchBeganAt(const Vec2& nodePoint) {}
    virtual void onTouchMovedAt(const Vec2& nodePoint) {}
    virtual void onTouchEndedAt(const Vec2& nodePoint, bool inside) {}
    static bool pointInNode(const Node* node, const Vec2& worldPoint);

private:
    void setHighlighted(bool on);
    void report(TouchEventType type);

    TouchCallback touchCallback_;
    ClickCallback clickCallback_;
    EventListenerTouchOneByOne* listener_ = nullptr;
    bool enabled_ = true;
    bool touchEnabled_ = true;
    bool highlighted_ = false;
};

}  // namespace engine::ui
