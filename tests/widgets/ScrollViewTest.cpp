/*
 * Plays touches and frames against a ZQScrollView and checks two positions: the marker, which
 * follows the finger in full, and the container, which shows the content and lags behind the
 * marker past a limit. A drag moves the marker, a lift may turn the last step into a fling, and
 * the frames after it slow the fling or spring the content back to the nearer limit. The marker's
 * y grows as the finger moves up, while the fling speed has the opposite sign. Later tests add the
 * scroll indicator, which takes its size and its fading from the same state.
 */
#include <cmath>
#include <functional>
#include <vector>

#include "WidgetFixture.h"
#include "engine/render/Scale9Sprite.h"
#include "widgets/ZQScrollView.h"

namespace {

using engine::Vec2;

// A 300 x 400 view centred on the screen (world 120..420 x 280..680) over content twice its height:
// top limit 400, bottom limit 800.
constexpr float kViewW = 300, kViewH = 400;
// The centre of the view, which leaves room for the begin point in every direction.
constexpr Vec2 kInside{270, 480};
constexpr float kScreenH = 960;

class ScrollViewTest : public WidgetTest {
protected:
    // The view hangs under a parent of its own so that tests can hide or scale an ancestor. The
    // catcher at z-order -1 hears only the touches that the view does not claim.
    void SetUp() override {
        WidgetTest::SetUp();
        behind = TouchCatcher::create();
        scene->addChild(behind, -1);
        parent = engine::Node::create();
        scene->addChild(parent, 1);
        view = ZQScrollView::createWithSize({kViewW, kViewH});
        view->setPosition(270, 480);
        view->setContainerSize({kViewW, 2 * kViewH});
        parent->addChild(view);
    }

    // The undamped position: past a limit it differs from the container's, which is what the user
    // sees.
    float markerY() const { return view->getMarkerPosition().y; }
    float containerY() const { return view->getContainer()->getPositionY(); }

    // Touch-down at `from`, one frame, then moves by `dy` in `moves` equal steps, no frame between.
    void drag(Vec2 from, float dy, int moves = 1) {
        // The frame between touch-down and the moves matters: it advances the view's timers by
        // 0.016 s, which the expected release speeds include. The finger stays down for the caller
        // to lift.
        input().handleTouchBegan(0, from);
        frames(1);
        for (int i = 1; i <= moves; ++i) input().handleTouchMoved(0, {from.x, from.y + dy * i / moves});
    }
    // Always ends at the view's centre, wherever the drag went, so the expected results rest on
    // the moves alone.
    void lift() { input().handleTouchEnded(0, kInside); }

    TouchCatcher* behind = nullptr;
    engine::Node* parent = nullptr;
    ZQScrollView* view = nullptr;
};

// Counts the reports to the delegate. `ended` goes up on a cancel as well as on a lift, while
// `taps` does not.
struct Events : ZQScrollViewEventsDelegate {
    void didTouchBegan(ZQScrollView*, engine::Touch*) override { ++began; }
    void didTouchMoved(ZQScrollView*, engine::Touch*) override { ++moved; }
    void didTouchEnded(ZQScrollView*, engine::Touch*) override { ++ended; }
    void didTap(ZQScrollView*, engine::Touch*) override { ++taps; }
    int began = 0, moved = 0, ended = 0, taps = 0;
};

// A touch belongs either to the view or to the catcher behind it, so both are checked for every
// case.
TEST_F(ScrollViewTest, ClaimsOnlyTouchesInsideAVisibleEnabledView) {
    struct Case {
        const char* name;
        std::function<void(ZQScrollView&, engine::Node& parent)> setup;
        Vec2 at;
        bool claimed;
    };
    // The edge itself counts as inside: (420, 680) is the upper right corner. With the wide begin
    // area only the height is tested, so x = 10 is claimed although the view starts at 120.
    const std::vector<Case> cases = {
        {"inside", [](ZQScrollView&, engine::Node&) {}, kInside, true},
        {"on the edge", [](ZQScrollView&, engine::Node&) {}, {420, 680}, true},
        {"outside", [](ZQScrollView&, engine::Node&) {}, {430, 480}, false},
        {"touch off", [](ZQScrollView& v, engine::Node&) { v.setTouchEnabled(false); }, kInside, false},
        {"hidden", [](ZQScrollView& v, engine::Node&) { v.setVisible(false); }, kInside, false},
        {"hidden parent", [](ZQScrollView&, engine::Node& p) { p.setVisible(false); }, kInside, false},
        // The parent's scale counts: the view now covers 45..495 x 180..780.
        {"scaled parent", [](ZQScrollView&, engine::Node& p) {
             // The offset keeps the view's centre in place: 270 x 1.5 - 135 = 270 and 480 x 1.5 -
             // 240 = 480. The point (60, 200) is then inside only because of the scale.
             p.setScale(1.5f);
             p.setPosition(-135, -240);
         }, {60, 200}, true},
        {"wide begin area", [](ZQScrollView& v, engine::Node&) { v.setTapBeginIgnoreContentsizeW(true); }, {10, 480},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one view and parent, so what the previous setup changed is put back
        // first.
        view->setTouchEnabled(true);
        view->setVisible(true);
        view->setTapBeginIgnoreContentsizeW(false);
        parent->setVisible(true);
        parent->setScale(1);
        parent->setPosition(0, 0);
        behind->began = 0;
        c.setup(*view, *parent);
        input().handleTouchBegan(0, c.at);
        EXPECT_EQ(view->getIsTouching(), c.claimed);
        EXPECT_EQ(behind->began, c.claimed ? 0 : 1);
        // Ends the touch so that the next case can begin one with the same finger.
        input().handleTouchEnded(0, c.at);
    }
}

TEST_F(ScrollViewTest, ScrollingOffStillClaimsAndReportsATapButCancelIsNoTap) {
    Events events;
    view->setScrollViewEventsDelegate(&events);
    view->setScrollEnabled(false);
    drag(kInside, 120);
    lift();
    EXPECT_EQ(behind->began, 0);
    EXPECT_FLOAT_EQ(markerY(), kViewH);
    EXPECT_EQ(events.began, 1);
    EXPECT_EQ(events.moved, 0);
    // With scrolling off, the 120 of travel moves nothing and does not spoil the tap.
    EXPECT_EQ(events.taps, 1);

    view->setScrollEnabled(true);
    input().handleTouchBegan(0, kInside);
    input().handleTouchCancelled(0, kInside);
    // The earlier lift and this cancel both count as ends; only the lift made a tap.
    EXPECT_EQ(events.ended, 2);
    EXPECT_EQ(events.taps, 1);
    EXPECT_FALSE(view->getIsTouching());
}

TEST_F(ScrollViewTest, RubberBandAndSpringBackPastTheTop) {
    // Dragging down from the top pulls the content past its top limit.
    struct Case {
        float pull, shown;
    };
    // The content shows 0.35 of the pull, up to 1000 at most: 4000 x 0.35 would be 1400. The
    // marker still takes the full pull and goes down to 400 - 4000 = -3600.
    for (const Case& c : {Case{100, 35}, Case{1000, 350}, Case{4000, 1000}}) {
        SCOPED_TRACE(c.pull);
        view->scrollToTop();
        drag(kInside, -c.pull);
        EXPECT_FLOAT_EQ(markerY(), kViewH - c.pull);
        EXPECT_NEAR(containerY(), kViewH - c.shown, 1e-3);
        lift();
        EXPECT_EQ(view->getInertionPoint(), Vec2{}) << "the drag began at the top: no fling";
        frames(1);
        // 22.5 x dt of the displayed distance per frame.
        EXPECT_NEAR(markerY(), kViewH - c.pull + c.shown * 22.5f / 60, 1e-2);
        frames(240);
        // Compared without a wide tolerance because the spring has to end on the limit itself,
        // with marker and container in agreement again.
        EXPECT_FLOAT_EQ(markerY(), kViewH);
        EXPECT_FLOAT_EQ(containerY(), kViewH);
    }
}

TEST_F(ScrollViewTest, ShortContentSpringsBackToTheTop) {
    // A container shorter than the view is raised to the view's height, so the top and bottom
    // limits are both 400 and any drag is an overshoot.
    view->setContainerSize({kViewW, 100});
    EXPECT_FLOAT_EQ(view->getContainer()->getContentSize().height, kViewH);
    // Three moves of 50 are damped as one pull of 150, giving 52.5; the damping must not build up
    // from move to move.
    drag(kInside, 150, 3);
    EXPECT_NEAR(containerY(), kViewH + 0.35f * 150, 1e-3);
    lift();
    frames(240);
    EXPECT_FLOAT_EQ(containerY(), kViewH);
}

TEST_F(ScrollViewTest, ReleaseSpeeds) {
    struct Case {
        const char* name;
        float startY;     // marker at touch-down
        float dy;         // finger step (one move, one frame after touch-down)
        int restFrames;   // frames between the move and the lift
        float inertionY;  // after the lift
    };
    // At the move, 0.016 s have passed: inertion = 2 x (-dy) + 0.5 - 0.016.
    const std::vector<Case> cases = {
        {"flick in bounds", 400, 10, 0, (-20 + 0.484f) * 20},
        {"rest of 3 frames still flicks", 400, 10, 3, (-20 + 0.484f) * 20},
        {"rest of 4 frames does not", 400, 10, 4, 0},
        {"fast flick is clamped", 400, 200, 0, -2 * kScreenH},
        {"overshoot from inside, quick", 600, -300, 0, (600 + 0.484f) * 3.75f},
        {"overshoot from the bottom limit", 800, 50, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->scrollToHeight(c.startY);
        drag(kInside, c.dy);
        frames(c.restFrames);
        lift();
        EXPECT_NEAR(view->getInertionPoint().y, c.inertionY, 1e-2);
        // Lets the fling and any spring-back run out before the next case sets its start height.
        frames(600);
    }
}

TEST_F(ScrollViewTest, FlingDecaysInsideAndStopsAtTwoPointsPerFrame) {
    view->scrollToHeight(600);
    // Each frame moves the marker by 0.035 of the speed and takes the same amount off the speed:
    // 60 x 0.035 = 2.1 leaves 57.9. A positive speed lowers the marker.
    view->setInertionPoint({0, 60});
    frames(1);
    EXPECT_NEAR(markerY(), 600 - 2.1f, 1e-4);
    EXPECT_NEAR(view->getInertionPoint().y, 57.9f, 1e-4);
    frames(1);
    EXPECT_NEAR(markerY(), 600 - 2.1f - 57.9f * 0.035f, 1e-3);
    // The speed shrinks by a factor of 0.965 a frame and falls below 2 after about 96 frames, so
    // 200 are ample.
    frames(200);
    EXPECT_EQ(view->getInertionPoint(), Vec2{});
    // The fling travels what it lost: 60 minus the last speed above 2.
    EXPECT_NEAR(markerY(), 600 - 58, 0.1);
    EXPECT_EQ(view->getScrollSpeed(), Vec2{});
}

TEST_F(ScrollViewTest, FlingPastTheEndBrakesHardThenSpringsBack) {
    view->scrollToHeight(850);
    // The marker is already 50 past the bottom limit, and a negative speed carries it farther out.
    // The step uses the speed before braking: 60 x 0.035 x 3 = 6.3, and the same 6.3 then comes
    // off the braked 45.
    view->setInertionPoint({0, -60});
    frames(1);
    // Out of bounds: speed x 0.75, step x 3.
    EXPECT_NEAR(view->getInertionPoint().y, -45 + 6.3f, 1e-4);
    EXPECT_NEAR(markerY(), 856.3f, 1e-3);
    frames(300);
    EXPECT_FLOAT_EQ(markerY(), 800);
    EXPECT_EQ(view->getInertionPoint(), Vec2{});
}

TEST_F(ScrollViewTest, TouchDownStopsAFlingAndScrollToTopEndsOne) {
    view->scrollToHeight(600);
    view->setInertionPoint({0, 300});
    frames(3);
    // Touch-down alone must clear the speed. Three frames from 600 move the marker only about 30,
    // so it is still inside the limits and no spring-back blurs the result.
    input().handleTouchBegan(0, kInside);
    lift();
    EXPECT_EQ(view->getInertionPoint(), Vec2{});
    const float stopped = markerY();
    frames(10);
    EXPECT_FLOAT_EQ(markerY(), stopped);

    view->setInertionPoint({0, -300});
    frames(3);
    // This fling runs away from the top, so any speed left after the jump would show within the
    // next ten frames.
    view->scrollToTop();
    EXPECT_FLOAT_EQ(containerY(), kViewH);
    frames(10);
    EXPECT_FLOAT_EQ(containerY(), kViewH);
}

TEST_F(ScrollViewTest, TimersAdvanceAFixedStepPerFrame) {
    input().handleTouchBegan(0, kInside);
    // Two frames of 0.1 s count as 2 x 0.016 = 0.032 s and not 0.2, so a slow frame does not
    // change how a gesture is judged.
    director().step(0.1f);
    director().step(0.1f);
    EXPECT_NEAR(view->getTimeCurrent(), 0.032f, 1e-6);
    EXPECT_NEAR(view->getPreviousPointDelta(), 0.032f, 1e-6);
    lift();
}

// Turns the indicator on over the same scrolling content. The picture is registered first, and one
// frame runs so that the view can build and place the bar before a test looks for it.
class ScrollIndicatorTest : public ScrollViewTest {
protected:
    void SetUp() override {
        ScrollViewTest::SetUp();
        picture("scroll_indicator.png", 10, 40);
        view->setIndicatorEnabled(true);
        frames(1);
    }
    // Searches the view's direct children anew at each call and returns null when there is no bar,
    // so it also serves to check that the bar has been removed.
    engine::Scale9Sprite* indicator() const {
        for (engine::Node* child : view->getChildren())
            if (auto* s = dynamic_cast<engine::Scale9Sprite*>(child)) return s;
        return nullptr;
    }
};

TEST_F(ScrollIndicatorTest, SizeAndPlaceFollowTheContent) {
    engine::Scale9Sprite* bar = indicator();
    ASSERT_NE(bar, nullptr);
    const float thickness = 0.015f * 540;
    // 0.015 x 540 = 8.1, divided by the picture's 40, gives a scale of 0.2025.
    EXPECT_FLOAT_EQ(bar->getScale(), thickness / 40);
    EXPECT_EQ(bar->getColor(), (engine::Color3B{252, 178, 43}));
    // Half the view's height because the view shows half of the content, 400 of 800.
    EXPECT_FLOAT_EQ(bar->getContentSize().height, kViewH / 2);
    // At the top it ends 1 % below the view's top edge.
    const float b = bar->getBoundingBox().size.height;
    EXPECT_NEAR(bar->getPositionY() + b / 2, 0.99f * kViewH, 1e-3);

    drag(kInside, -100);  // shown 35 past the top
    frames(1);
    // The bar shrinks by the share of the view that is overshot: 0.5 - 35 / 400 = 0.4125, so 165
    // instead of 200.
    EXPECT_NEAR(bar->getContentSize().height, (0.5f - 35 / kViewH) * kViewH, 1e-3);
    lift();

    view->setIndicatorEnabled(false);
    frames(1);
    // Looked up again rather than read through `bar`, which may no longer point to a live sprite
    // once the indicator is off.
    EXPECT_EQ(indicator(), nullptr);
}

TEST_F(ScrollIndicatorTest, FadesAfterTwoSecondsStillThenAfterAFifthOfASecond) {
    frames(112);  // 1.9 s still in all
    EXPECT_EQ(indicator()->getOpacity(), 255);
    // The fade runs as an action, so none running means it has not begun, not merely that it is
    // not yet visible.
    EXPECT_EQ(indicator()->getNumberOfRunningActions(), 0u);
    // About 2.4 s still by now, enough for the two-second wait and the whole fade.
    frames(30);
    EXPECT_EQ(indicator()->getOpacity(), 0);

    drag(kInside, 40, 2);
    frames(1);
    EXPECT_EQ(indicator()->getOpacity(), 255);
    lift();
    frames(300);  // the fling and its spring-back settle
    EXPECT_EQ(indicator()->getOpacity(), 0);
    // A touch without a move shows it again; it fades 0.2 s after the lift.
    input().handleTouchBegan(0, kInside);
    frames(1);
    EXPECT_EQ(indicator()->getOpacity(), 255);
    lift();
    // Six frames are 0.1 s, half of the short wait after a lift, so the bar must still be fully
    // opaque.
    frames(6);
    EXPECT_EQ(indicator()->getOpacity(), 255);
    frames(30);
    EXPECT_EQ(indicator()->getOpacity(), 0);
}

}  // namespace
