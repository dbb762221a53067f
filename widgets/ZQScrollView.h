#pragma once
// The scrolling area under every list: a frame of a given size that shows a larger container
// through a clip, lets a finger drag the container along one axis, keeps it moving after a flick
// with a per-frame decay, lets it overshoot its ends with a rubber band and springs it back, and
// can show a fading scroll indicator.
//
// The raw scroll position lives in a hidden marker node that touches and inertia move; the visible
// container (anchored at its top-left corner, resting at (0, view height)) is placed from the
// marker with the rubber band applied. Vertical limits: top T = view height, bottom B = container
// height; horizontal limits: left 0, right R = view width - container width.
//
// Touches: a touch-down inside the view's drawn area (in world space) is claimed and swallowed and
// stops any fling; releasing a moving finger flings; a cancelled touch ends the drag like a release
// but is never reported as a tap. Hit areas and the clip follow every ancestor's transform.
//
// The view draws nothing of its own; only its container's children show. Main thread only.
#include "engine/render/Sprite.h"

namespace engine {
class Event;
class Scale9Sprite;
class Touch;
}  // namespace engine

namespace ZQSCROLLVIEW {
// Any other value switches dragging and inertia off.
enum DIRECTION : int {
    DIRECTION_VERTICAL = 0,
    DIRECTION_HORIZONTAL = 1,
};
}  // namespace ZQSCROLLVIEW

class ZQScrollView;

// Told of the touches the view claims.
class ZQScrollViewEventsDelegate {
public:
    virtual void didTouchBegan(ZQScrollView* view, engine::Touch* touch) = 0;
    virtual void didTouchMoved(ZQScrollView* view, engine::Touch* touch) = 0;
    // Each release or cancel.
    virtual void didTouchEnded(ZQScrollView* view, engine::Touch* touch) = 0;
    // A release with no move handled since the touch-down.
    virtual void didTap(ZQScrollView* view, engine::Touch* touch) = 0;

protected:
    ~ZQScrollViewEventsDelegate() = default;
};

// Told after every placement of the container, with the position it was given.
class ZQScrollViewContainerDelegate {
public:
    virtual void didMoveContainer(ZQScrollView* view, const engine::Vec2& position) = 0;

protected:
    ~ZQScrollViewContainerDelegate() = default;
};

class ZQScrollView : public engine::Sprite {
public:
    static ZQScrollView* createWithSize(const engine::Size& size);

    ZQScrollView();
    ~ZQScrollView() override;

    bool init() override;
    void onEnter() override;
    void update(float dt) override;
    void visit(engine::Renderer* renderer, const engine::AffineTransform& parentTransform,
               const engine::DisplayState& parent) override;
    void draw(engine::Renderer*, const engine::AffineTransform&, const engine::DisplayState&) override {}

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    virtual engine::Vec2 getPrevContainerPoint() const { return prevContainerPoint; }
    virtual void setPrevContainerPoint(engine::Vec2 value) { prevContainerPoint = value; }
    virtual engine::Vec2 getScrollSpeed() const { return scrollSpeed; }
    virtual void setScrollSpeed(engine::Vec2 value) { scrollSpeed = value; }
    virtual int getDirection() const { return direction; }
    virtual void setDirection(int value) { direction = value; }
    virtual engine::Sprite* getContainer() const { return container; }
    virtual void setContainer(engine::Sprite* value) { container = value; }
    virtual bool getDisableContentUpdate() const { return disableContentUpdate; }
    virtual void setDisableContentUpdate(bool value) { disableContentUpdate = value; }
    virtual bool getIsTouching() const { return isTouching; }
    virtual void setIsTouching(bool value) { isTouching = value; }
    virtual bool getTouchEnabled() const { return touchEnabled; }
    virtual void setTouchEnabled(bool value) { touchEnabled = value; }
    virtual bool getScrollEnabled() const { return scrollEnabled; }
    virtual void setScrollEnabled(bool value) { scrollEnabled = value; }
    virtual float getTimePrevious() const { return timePrevious; }
    virtual void setTimePrevious(float value) { timePrevious = value; }
    virtual float getTimeCurrent() const { return timeCurrent; }
    virtual void setTimeCurrent(float value) { timeCurrent = value; }
    virtual engine::Size getScreenSize() const { return screenSize; }
    virtual void setScreenSize(engine::Size value) { screenSize = value; }
    virtual engine::Vec2 getInertionPoint() const { return inertionPoint; }
    virtual void setInertionPoint(engine::Vec2 value) { inertionPoint = value; }
    virtual engine::Vec2 getControlPoint() const { return controlPoint; }
    virtual void setControlPoint(engine::Vec2 value) { controlPoint = value; }
    virtual engine::Vec2 getDraggBeginContainerPoint() const { return draggBeginContainerPoint; }
    virtual void setDraggBeginContainerPoint(engine::Vec2 value) { draggBeginContainerPoint = value; }
    virtual engine::Vec2 getPreviousFramePoint() const { return previousFramePoint; }
    virtual void setPreviousFramePoint(engine::Vec2 value) { previousFramePoint = value; }
    virtual float getPreviousPointDelta() const { return previousPointDelta; }
    virtual void setPreviousPointDelta(float value) { previousPointDelta = value; }
    virtual bool getTapDetected() const { return tapDetected; }
    virtual void setTapDetected(bool value) { tapDetected = value; }
    virtual bool getDidTouchMove() const { return didTouchMove; }
    virtual void setDidTouchMove(bool value) { didTouchMove = value; }
    virtual bool getDontVisit() const { return dontVisit; }
    virtual void setDontVisit(bool value) { dontVisit = value; }
    virtual bool getIndicatorEnabled() const { return indicatorEnabled; }
    virtual void setIndicatorEnabled(bool value) { indicatorEnabled = value; }
    virtual float get_indicatorIdleTime() const { return indicatorIdleTime; }
    virtual void set_indicatorIdleTime(float value) { indicatorIdleTime = value; }
    virtual engine::Vec2 getIndicatorPosOffset() const { return indicatorPosOffset; }
    virtual void setIndicatorPosOffset(engine::Vec2 value) { indicatorPosOffset = value; }
    virtual engine::Size getClippingScaleSize() const { return clippingScaleSize; }
    // The rectangle of the view's own space its children are cut to when drawn; empty when off.
    engine::Rect getDrawnClippingRect() const;
    virtual void setClippingScaleSize(engine::Size value) { clippingScaleSize = value; }
    virtual bool getTapBeginIgnoreContentsizeW() const { return tapBeginIgnoreContentsizeW; }
    virtual void setTapBeginIgnoreContentsizeW(bool value) { tapBeginIgnoreContentsizeW = value; }
    virtual bool getTapBeginIgnoreContentsizeH() const { return tapBeginIgnoreContentsizeH; }
    virtual void setTapBeginIgnoreContentsizeH(bool value) { tapBeginIgnoreContentsizeH = value; }
    virtual ZQScrollViewEventsDelegate* getScrollViewEventsDelegate() const { return scrollViewEventsDelegate; }
    virtual void setScrollViewEventsDelegate(ZQScrollViewEventsDelegate* value) { scrollViewEventsDelegate = value; }
    virtual ZQScrollViewContainerDelegate* getScollViewContainerDelegate() const { return scollViewContainerDelegate; }
    virtual void setScollViewContainerDelegate(ZQScrollViewContainerDelegate* value) {
        scollViewContainerDelegate = value;
    }

    // The container, made on first use: transparent, the view's size, at its resting place.
    engine::Sprite* getContainer();
    // Sizes the container (never narrower than the view; no shorter either when the width fitted)
    // and resets the clip to the view's own rectangle.
    void setContainerSize(engine::Size size);
    // Places the container from a raw scroll position (the marker's), with the rubber band.
    void setContainerPosition(engine::Vec2 p);
    // The raw scroll position.
    engine::Vec2 getMarkerPosition() const;

    // Shows the top at once and stops any fling.
    void scrollToTop();
    void scrollToHeight(float height);

    bool isDraggingTop() const { return markerY() < getMaxTop(); }
    bool isDraggingBottom() const { return markerY() > getMaxBottom(); }
    bool isDraggingLeft() const { return markerX() > getMaxLeft(); }
    bool isDraggingRight() const { return markerX() < getMaxRight(); }
    bool startedDraggingFromMaxTop() const { return draggBeginContainerPoint.y <= getMaxTop(); }
    bool startedDraggingFromMaxBottom() const { return draggBeginContainerPoint.y >= getMaxBottom(); }
    float getMaxTop() const;
    float getMaxBottom() const;
    float getMaxLeft() const { return 0.0f; }
    float getMaxRight() const;
    bool isDirectionVertical() const { return direction == ZQSCROLLVIEW::DIRECTION_VERTICAL; }
    bool isDirectionHorizontal() const { return direction == ZQSCROLLVIEW::DIRECTION_HORIZONTAL; }

    static float Clamp01(float x);
    static float Lerp(float a, float b, float t);
    static float EaseIn(float a, float b, float t, float power);
    static float EaseOut(float a, float b, float t, float power);

    // Gates the clip; cleared by screens whose list must not be cut.
    bool clippingFlag = true;

protected:
    // The factories' shared part: initialised, sized, and showing the top.
    bool initWithSize(const engine::Size& size);
    // A node's drawn rectangle in world space (through every ancestor's transform).
    static engine::Rect worldRectOf(const engine::Node* node);
    engine::Rect worldRect() const { return worldRectOf(this); }
    bool ancestorsVisible() const;

    engine::Sprite* positionMarker = nullptr;

private:
    float markerX() const;
    float markerY() const;
    bool markerInBounds() const;
    void moveMarker(engine::Vec2 p);
    void inertiaStep(float dt);
    void indicatorStep(float dt);
    void removeIndicator();

    engine::Rect clippingRect;
    engine::Vec2 prevContainerPoint;
    engine::Vec2 scrollSpeed;
    int direction = ZQSCROLLVIEW::DIRECTION_VERTICAL;
    engine::Sprite* container = nullptr;
    bool disableContentUpdate = false;
    bool isTouching = false;
    bool touchEnabled = true;
    bool scrollEnabled = true;
    float timePrevious = 0.0f;
    float timeCurrent = 0.0f;
    engine::Size screenSize;
    engine::Vec2 inertionPoint;
    engine::Vec2 controlPoint;
    engine::Vec2 draggBeginContainerPoint;
    engine::Vec2 previousFramePoint;
    float previousPointDelta = 0.0f;
    bool tapDetected = false;
    bool didTouchMove = false;
    bool dontVisit = false;
    bool indicatorEnabled = false;
    float indicatorIdleTime = 2.0f;
    engine::Vec2 indicatorPosOffset;
    engine::Size clippingScaleSize{1.0f, 1.0f};
    bool tapBeginIgnoreContentsizeW = false;
    bool tapBeginIgnoreContentsizeH = false;
    ZQScrollViewEventsDelegate* scrollViewEventsDelegate = nullptr;
    ZQScrollViewContainerDelegate* scollViewContainerDelegate = nullptr;
    engine::Scale9Sprite* indicator = nullptr;
};
