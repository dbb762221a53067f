/*
 * Scrolls a container sprite inside a clipped view by drag, fling and spring-back. An invisible
 * marker holds the raw scroll position, and the container is placed from it with any overshoot
 * past the limits damped. Touch handlers move the marker and leave a velocity in inertionPoint;
 * once the finger is up, update() spends that velocity frame by frame, brings an overshoot back
 * and refreshes the indicator. Marker and container must move together through moveMarker() or
 * setContainerPosition(), or the limits are judged against a stale position.
 */
#include "widgets/ZQScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Event.h"
#include "engine/render/Create.h"
#include "engine/render/SDLRenderer.h"
#include "engine/render/Scale9Sprite.h"
#include "widgets/TouchListener.h"

namespace {

// The per-frame timers advance by a fixed step, whatever the frame time.
constexpr float kFrameStep = 0.016f;
// A finger resting longer than this before lifting flings nothing.
constexpr float kRestBeforeLift = 0.05f;
constexpr float kFlingBoost = 20.0f;
constexpr float kOvershootBoost = 3.75f;
constexpr float kQuickDrag = 1.0f;
constexpr float kFlingDecay = 0.035f;
constexpr float kOutOfBoundsKeep = 0.75f;
constexpr float kOutOfBoundsStep = 3.0f;
constexpr float kStopSpeed = 2.0f;
constexpr float kSpringBack = 22.5f;
// Below this displayed distance from its limit the spring-back lands on the limit.
constexpr float kSpringBackSnap = 0.05f;
constexpr float kRubberBand = 0.00035f;
constexpr float kRubberBandReach = 1000.0f;

constexpr const char* kIndicatorPicture = "scroll_indicator.png";
constexpr int kIndicatorFadeTag = 1;
constexpr float kIndicatorFade = 0.2f;
constexpr float kIndicatorIdleAfterMove = 0.2f;
const engine::Color3B kIndicatorColour{252, 178, 43};

// Turns a raw overshoot into the one shown: 100 becomes 35, and the result stops growing at 1000.
// A negative distance gives 0.
float rubberBand(float distance) { return kRubberBandReach * ZQScrollView::Clamp01(kRubberBand * distance); }

}  // namespace

ZQScrollView* ZQScrollView::createWithSize(const engine::Size& size) {
    return engine::createOrNull<ZQScrollView>([&](ZQScrollView& view) { return view.initWithSize(size); });
}

bool ZQScrollView::initWithSize(const engine::Size& size) {
    if (!init()) return false;
    setContentSize(size);
    // Comes after the size is set, because the top position equals the view's height. It also
    // creates the container, which takes the view's size.
    scrollToTop();
    return true;
}

ZQScrollView::ZQScrollView() = default;

ZQScrollView::~ZQScrollView() = default;

bool ZQScrollView::init() {
    if (!engine::Sprite::init()) return false;
    screenSize = engine::Director::getInstance().getVisibleSize();
    addSwallowingTouchListener(this);
    // Carries the unclamped scroll position and is never sized for display before
    // setContainerSize(). It stays hidden; its coordinates are what the limits are tested against.
    positionMarker = engine::Sprite::create();
    positionMarker->setAnchorPoint({0, 1});
    positionMarker->setPosition(0, getContentSize().height);
    positionMarker->setColor({255, 0, 0});
    positionMarker->setOpacity(100);
    positionMarker->setVisible(false);
    addChild(positionMarker, 100);
    return true;
}

void ZQScrollView::onEnter() {
    engine::Sprite::onEnter();
    scheduleUpdate();
}

engine::Sprite* ZQScrollView::getContainer() {
    if (!container) {
        container = engine::Sprite::create();
        container->setTextureRect({0, 0, getContentSize().width, getContentSize().height});
        addChild(container);
        // Anchored at the top-left corner, so when the content grows or shrinks its top edge stays
        // put and the lower edge moves.
        container->setAnchorPoint({0, 1});
        container->setPosition(0, getContentSize().height);
        container->setOpacity(0);
    }
    return container;
}

void ZQScrollView::setContainerSize(engine::Size size) {
    const engine::Size view = getContentSize();
    clippingRect = {0, 0, view.width, view.height};
    if (size.width < view.width) size.width = view.width;
    else if (size.height < view.height) size.height = view.height;
    // The scroll limits follow from this size, but the position is not touched. If it now lies
    // outside the limits, inertiaStep() springs it back over the next frames.
    getContainer()->setTextureRect({0, 0, size.width, size.height});
    const float side = view.width / 4;
    positionMarker->setTextureRect({0, 0, side, side});
}

engine::Vec2 ZQScrollView::getMarkerPosition() const { return positionMarker->getPosition(); }
float ZQScrollView::markerX() const { return positionMarker->getPositionX(); }
float ZQScrollView::markerY() const { return positionMarker->getPositionY(); }

float ZQScrollView::getMaxTop() const { return getContentSize().height; }

// The container's y when the content's lower edge meets the view's. It works out to the content's
// height: with a view of 400 and content of 1000, y runs from 400 at the top to 1000 at the
// bottom.
float ZQScrollView::getMaxBottom() const {
    const float view = getContentSize().height;
    const float content = container ? container->getContentSize().height : view;
    return view + content - view;
}

// Negative when the content is wider than the view: 300 - 900 = -600, the x at which the right
// edges meet.
float ZQScrollView::getMaxRight() const {
    const float view = getContentSize().width;
    const float content = container ? container->getContentSize().width : view;
    return view - content;
}

bool ZQScrollView::markerInBounds() const {
    const float x = markerX(), y = markerY();
    return getMaxTop() <= y && y <= getMaxBottom() && getMaxRight() <= x && x <= getMaxLeft();
}

// The marker goes first, because setContainerPosition() looks at the marker, not at p, to decide
// whether a limit has been passed.
void ZQScrollView::moveMarker(engine::Vec2 p) {
    positionMarker->setPosition(p);
    setContainerPosition(p);
}

// Damps the scroll axis only. With limits of 400 and 1000, a raw y of 300 is shown at 365 and a
// raw y of 1200 at 1070; between the limits the raw value is used as it is. The delegate hears the
// shown position, not the raw one.
void ZQScrollView::setContainerPosition(engine::Vec2 p) {
    if (isDirectionVertical()) {
        const float top = getMaxTop(), bottom = getMaxBottom();
        if (markerY() < top) p.y = top - rubberBand(top - p.y);
        else if (markerY() > bottom) p.y = bottom + rubberBand(p.y - bottom);
    } else if (isDirectionHorizontal()) {
        const float left = getMaxLeft(), right = getMaxRight();
        if (markerX() > left) p.x = rubberBand(p.x);
        else if (markerX() < right) p.x = right - rubberBand(right - p.x);
    }
    getContainer()->setPosition(p);
    if (scollViewContainerDelegate) scollViewContainerDelegate->didMoveContainer(this, p);
}

void ZQScrollView::scrollToTop() { scrollToHeight(getContentSize().height); }

// The height is the marker's y, so in a 400-high view 600 shows the content from 200 below its
// top. It is not clamped: a value past a limit is shown damped and then springs back.
void ZQScrollView::scrollToHeight(float height) {
    moveMarker({0, height});
    // Without this a fling under way would carry on from the new position.
    scrollSpeed = {};
    inertionPoint = {};
}

float ZQScrollView::Clamp01(float x) { return x < 0 ? 0.0f : std::min(x, 1.0f); }
float ZQScrollView::Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// The curve is applied before clamping. Halfway from 0 to 100 with power 2, this gives 25 and
// EaseOut about 70.7.
float ZQScrollView::EaseIn(float a, float b, float t, float power) { return a + (b - a) * Clamp01(std::pow(t, power)); }
float ZQScrollView::EaseOut(float a, float b, float t, float power) {
    return a + (b - a) * Clamp01(std::pow(t, 1.0f / power));
}

engine::Rect ZQScrollView::worldRectOf(const engine::Node* node) {
    const engine::Size& own = node->getContentSize();
    return engine::SDLRenderer::worldBox(node->getNodeToWorldTransform(), {0, 0, own.width, own.height});
}

// Looks at the parents only and is true for a view without any, which is why onTouchBegan() also
// tests the view itself and its parent.
bool ZQScrollView::ancestorsVisible() const {
    for (const engine::Node* n = getParent(); n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

// ---- drawing ----------------------------------------------------------------------------------

engine::Rect ZQScrollView::getDrawnClippingRect() const {
    if (!clippingFlag || dontVisit) return {};
    // Scaling keeps the origin, so a factor below 1 shrinks the area towards its lower-left
    // corner.
    return {clippingRect.origin,
            {clippingRect.size.width * clippingScaleSize.width, clippingRect.size.height * clippingScaleSize.height}};
}

void ZQScrollView::visit(engine::Renderer* renderer, const engine::AffineTransform& parentTransform,
                         const engine::DisplayState& parent) {
    engine::SDLRenderer* r = engine::SDLRenderer::from(renderer);
    // Decided once and reused after drawing, so each pushed scissor is popped even if a flag
    // changes while the children are visited. With no SDL renderer the content is drawn unclipped.
    const bool clip = r && visible_ && clippingFlag && !dontVisit;
    if (clip)
        r->pushScissor(engine::SDLRenderer::worldBox(parentTransform * getNodeToParentTransform(), getDrawnClippingRect()));
    engine::Sprite::visit(renderer, parentTransform, parent);
    if (clip) r->popScissor();
}

// ---- touches ----------------------------------------------------------------------------------

bool ZQScrollView::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!touchEnabled || !isVisible() || !ancestorsVisible() || !getParent()) return false;
    didTouchMove = false;
    engine::Rect area = worldRect();
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    // Widens the touch area to the full visible width, centred on the view, so touches beside a
    // narrow view count too; the next line does the same for the height.
    if (tapBeginIgnoreContentsizeW) area = {area.getMidX() - visible.width / 2, area.origin.y, visible.width, area.size.height};
    if (tapBeginIgnoreContentsizeH) area = {area.origin.x, area.getMidY() - visible.height / 2, area.size.width, visible.height};
    if (!area.containsPoint(touch->getLocation())) return false;

    tapDetected = true;
    if (scrollViewEventsDelegate) scrollViewEventsDelegate->didTouchBegan(this, touch);
    // From here timeCurrent counts the time since this touch went down; onTouchMoved() copies it,
    // so at release timePrevious tells when the last move came.
    timePrevious = timeCurrent;
    isTouching = true;
    timeCurrent = 0;
    draggBeginContainerPoint = getContainer()->getPosition();
    // A finger on the content stops a fling: the release judges only this touch.
    inertionPoint = {};
    previousPointDelta = 0;
    return true;
}

void ZQScrollView::onTouchMoved(engine::Touch* touch, engine::Event*) {
    // Returning here leaves tapDetected set, so with scrolling off a touch that moved still counts
    // as a tap when lifted.
    if (!scrollEnabled) return;
    didTouchMove = true;
    if (scrollViewEventsDelegate) scrollViewEventsDelegate->didTouchMoved(this, touch);
    // There is no minimum distance: any move that gets here ends the tap.
    tapDetected = false;

    const engine::Vec2 cur = touch->getLocation(), prev = touch->getPreviousLocation();
    float along = 0;
    if (isDirectionVertical()) {
        // The marker follows the finger one to one, even past a limit; the damping is applied only
        // when the container is placed from it.
        positionMarker->setPosition(0, markerY() + cur.y - prev.y);
        along = prev.y - cur.y;
    } else if (isDirectionHorizontal()) {
        positionMarker->setPosition(markerX() + cur.x - prev.x, getContentSize().height);
        along = prev.x - cur.x;
    }
    setContainerPosition(positionMarker->getPosition());

    timePrevious = timeCurrent;
    // Only the latest move counts, as each one overwrites the velocity. Its sign is opposite to
    // the movement: a finger going up by 10, 0.1 s after touch-down, gives s = -10 + 0.5 - 0.1 =
    // -9.6 and a y of -19.6. The other axis gets a value too, but inertiaStep() does not use it.
    const float s = along + 0.5f - timeCurrent;
    inertionPoint = {s + prev.x - cur.x, s + prev.y - cur.y};
    previousPointDelta = 0;
}

void ZQScrollView::onTouchEnded(engine::Touch* touch, engine::Event*) {
    didTouchMove = false;
    if (scrollViewEventsDelegate) {
        scrollViewEventsDelegate->didTouchEnded(this, touch);
        // The tap is reported after the end of the touch, and both while isTouching is still true.
        if (tapDetected) scrollViewEventsDelegate->didTap(this, touch);
    }
    tapDetected = false;

    // The counter restarts with each move and grows by 0.016 per update, so four updates without a
    // move (0.064) cancel the fling while three (0.048) do not.
    if (previousPointDelta > kRestBeforeLift) {
        inertionPoint = {};
    } else if (markerInBounds()) {
        const float h = screenSize.height;
        // The -19.6 of a short flick becomes -392. Both caps are based on the screen's height, so
        // on a 960-high screen y stays within 1920 either way.
        inertionPoint.x = std::clamp(inertionPoint.x * kFlingBoost, -1.5f * h, 1.5f * h);
        inertionPoint.y = std::clamp(inertionPoint.y * kFlingBoost, -2.0f * h, 2.0f * h);
    } else if ((startedDraggingFromMaxTop() && isDraggingTop()) ||
               (startedDraggingFromMaxBottom() && isDraggingBottom())) {
        inertionPoint = {};
    } else if (timePrevious < kQuickDrag) {
        // Released past a limit, with the last move less than a second after touch-down: the
        // velocity gets a smaller boost and no cap, as inertiaStep() brakes hard out there.
        inertionPoint = inertionPoint * kOvershootBoost;
    }
    isTouching = false;
}

void ZQScrollView::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    // Ends the drag like a release, but a cancelled touch is never a tap.
    tapDetected = false;
    // The events delegate therefore hears didTouchEnded() for a cancelled touch as well.
    onTouchEnded(touch, event);
}

// ---- frames -----------------------------------------------------------------------------------

void ZQScrollView::update(float dt) {
    prevContainerPoint = getContainer()->getPosition();
    // A view under a hidden parent rests, but one that moved in the last frame goes on until it
    // has come to a stop.
    if (scrollSpeed == engine::Vec2{} && !ancestorsVisible()) return;
    if (disableContentUpdate) return;
    timeCurrent += kFrameStep;
    if (isTouching) previousPointDelta += kFrameStep;
    else inertiaStep(dt);
    // Measures only the movement made within this update, as old minus new shown position. Drags
    // move the container between updates, so they leave this at zero.
    scrollSpeed = prevContainerPoint - container->getPosition();
    indicatorStep(dt);
}

void ZQScrollView::inertiaStep(float dt) {
    const bool vertical = isDirectionVertical();
    if (!vertical && !isDirectionHorizontal()) return;

    // Along the scroll axis: the raw position, its limits and the velocity.
    const float marker = vertical ? markerY() : markerX();
    const float low = vertical ? getMaxTop() : getMaxRight();
    const float high = vertical ? getMaxBottom() : getMaxLeft();
    float v = vertical ? inertionPoint.y : inertionPoint.x;
    // In bounds, what is taken from the velocity is exactly what is added to the position, so v is
    // also the distance still to go. Starting at -392, the first frame moves 13.72 and leaves
    // -378.28. The decay is per frame and does not depend on dt.
    float step = std::fabs(v * kFlingDecay);
    const bool out = marker < low || marker > high;
    auto place = [&](float along) {
        const engine::Vec2 p = vertical ? engine::Vec2{0, along} : engine::Vec2{along, markerY()};
        moveMarker(p);
    };

    // Past a limit the spring takes over once the step is down to 2, that is when v is within
    // about 57 either way; a faster fling is braked further below first.
    if (step <= kStopSpeed && out) {
        const float limit = marker < low ? low : high;
        const float shown = vertical ? container->getPositionY() : container->getPositionX();
        const float gap = limit - shown;
        if (std::fabs(gap) < kSpringBackSnap) {
            // Back on the limit: the overshoot, and what was left of its fling, are over.
            place(limit);
            inertionPoint = {};
        } else {
            // The raw position moves by a share of the shown gap. With a limit of 400, raw 300 and
            // shown 365, a dt of 0.016 gives 35 * 0.36 = 12.6, so raw becomes 312.6. Capping the
            // share at 1 keeps a long frame from overshooting the limit.
            place(marker + gap * std::min(kSpringBack * dt, 1.0f));
        }
        return;
    }
    // Reached at these speeds only inside the limits, since a slow overshoot has been handled
    // above.
    if (-kStopSpeed <= v && v <= kStopSpeed) {
        inertionPoint = {};
        return;
    }
    // The step was taken from the uncut velocity, so each frame out here leaves 0.75 - 0.105 =
    // 64.5% of v. A velocity of 1000 drops below the spring's threshold after seven frames.
    if (out) {
        v *= kOutOfBoundsKeep;
        step *= kOutOfBoundsStep;
    }
    // The velocity points against the movement, so a negative v raises the coordinate, and adding
    // the step brings v closer to zero.
    const float moved = v > 0 ? -step : step;
    v += moved;
    (vertical ? inertionPoint.y : inertionPoint.x) = v;
    place(marker + moved);
}

// ---- scroll indicator -------------------------------------------------------------------------

void ZQScrollView::removeIndicator() {
    if (!indicator) return;
    indicator->removeFromParentAndCleanup(true);
    // Clearing the pointer lets indicatorStep() build a new bar when one is needed again.
    indicator = nullptr;
}

void ZQScrollView::indicatorStep(float dt) {
    const float viewH = getContentSize().height;
    const float contentH = container->getContentSize().height;
    // Content that fits needs no bar, and leaving here also keeps the division by contentH - viewH
    // below from being by zero.
    if (!indicatorEnabled || contentH <= viewH) {
        removeIndicator();
        return;
    }
    const float thickness = 0.015f * screenSize.width;
    if (!indicator) {
        indicator = engine::Scale9Sprite::create(kIndicatorPicture);
        const float pictureH = indicator->getOriginalSize().height;
        if (pictureH > 0) indicator->setScale(thickness / pictureH);
        // Set only when the bar is created, so a later change of view width or offset shows once
        // the bar has been removed and built again.
        indicator->setPositionX(getContentSize().width - 0.52f * indicator->getBoundingBox().size.width +
                                indicatorPosOffset.x);
        indicator->setOpacity(255);
        indicator->setColor(kIndicatorColour);
        addChild(indicator);
    }

    const float y = container->getPositionY();
    // With a view of 400 and content of 1000, y = 400 gives 0, 700 gives 0.5 and 1000 gives 1.
    // Values outside that range mean the content is shown past a limit.
    float ratio = (y - viewH) / (contentH - viewH);
    float over = 0;
    if (ratio > 1) {
        over = std::fabs(y - contentH);
        ratio = 1;
    } else if (ratio < 0) {
        over = std::fabs(viewH - y);
        ratio = 0;
    }
    // The bar takes the visible share of the content and shrinks with the overshoot: 0.4 * 400 =
    // 160 at rest, 125 when 35 past a limit. It never gets shorter than its thickness value, even
    // for very long content.
    const float height = std::max(std::max(viewH / contentH - over / viewH, 0.0f) * viewH, thickness);
    indicator->setContentSize({indicator->getContentSize().width, height});
    const float b = indicator->getBoundingBox().size.height;
    // Uses the height after scaling. In a 400-high view the bar's top edge is at 396 for ratio 0
    // and its bottom edge at 4 for ratio 1, a margin of one percent at each end.
    indicator->setPositionY((0.98f * viewH - b) * (1 - ratio) + 0.01f * viewH + b / 2);

    // The touch has to be tested as well, because scrollSpeed reads zero during a drag.
    const bool still = scrollSpeed == engine::Vec2{} && !isTouching;
    if (still) {
        indicatorIdleTime -= dt;
        // The opacity and tag checks keep a fade from being started again on each idle frame while
        // it runs or after it has finished.
        if (indicatorIdleTime <= 0 && indicator->getOpacity() > 0 && !indicator->getActionByTag(kIndicatorFadeTag)) {
            engine::Action* fade = engine::FadeOut::create(kIndicatorFade);
            fade->setTag(kIndicatorFadeTag);
            indicator->runAction(fade);
        }
    } else {
        // Stopping a fade leaves the bar partly transparent, so full opacity has to be restored
        // below.
        indicator->stopActionByTag(kIndicatorFadeTag);
        if (indicator->getOpacity() < 255) {
            indicator->setOpacity(255);
            indicatorIdleTime = kIndicatorIdleAfterMove;
        }
    }
}
