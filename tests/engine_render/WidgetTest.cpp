/*
 * Feeds synthetic touches through the director's event dispatcher to a slider and to buttons, then
 * checks both the events their listeners record and the pixels of the rendered frame. Each test
 * builds its widget from solid pictures of different colours, so one pixel tells which part or
 * state was drawn. Touch handling needs no frame, but a pixel check reads the last one rendered,
 * so render() comes after a change of state and before the look at it.
 */
#include "RenderFixture.h"
#include "engine/core/EventDispatcher.h"
#include "engine/render/Label.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Slider.h"

using namespace engine;
using ui::Widget;

class WidgetTest : public RenderTest {
protected:
    EventDispatcher& input() { return director().getEventDispatcher(); }
    // The single move goes straight to the release point, so a button that claims the touch
    // reports MOVED between BEGAN and its ending, even for a tap of a pixel or two.
    void tap(const Vec2& down, const Vec2& up) {
        input().handleTouchBegan(1, down);
        input().handleTouchMoved(1, up);
        input().handleTouchEnded(1, up);
    }
};

TEST_F(WidgetTest, SliderReportsWholePercentsUnderTheFinger) {
    ui::Slider* s = ui::Slider::create();
    s->loadBarTexture(solidPicture("bar.png", 80, 10, kBlue));
    s->loadProgressBarTexture(solidPicture("fill.png", 80, 10, kGreen));
    s->loadSlidBallTextures(solidPicture("thumb.png", 6, 20, kWhite), solidPicture("down.png", 6, 20, kRed));
    s->setPosition(50, 50);  // the bar spans x 10..90
    scene->addChild(s);
    std::vector<int> changes;
    s->addEventListener([&](Ref*, ui::Slider::EventType t) {
        if (t == ui::Slider::EventType::ON_PERCENTAGE_CHANGED) changes.push_back(s->getPercent());
    });
    input().handleTouchBegan(1, {10, 50});  // at the left end: reports 0
    // (30 - 10) / 80 of the bar gives 25 percent; the small drift in y does not count.
    input().handleTouchMoved(1, {30, 52});  // a quarter in
    render();
    // The bar covers y 45..55 and the thumb 40..60, so at y 58 only the thumb can give the colour.
    EXPECT_TRUE(near(at(30, 58), kRed));  // the pressed thumb under the finger
    input().handleTouchMoved(1, {200, 50});  // past the end: clamped
    input().handleTouchEnded(1, {200, 50});
    // The release at the place of the last move adds no second 100.
    EXPECT_EQ(changes, (std::vector<int>{0, 25, 100}));

    s->setPercent(50);  // quietly
    EXPECT_EQ(changes.size(), 3u);
    render();
    EXPECT_TRUE(near(at(30, 50), kGreen));  // progress up to the thumb
    EXPECT_TRUE(near(at(70, 50), kBlue));
    EXPECT_TRUE(near(at(50, 55), kWhite));  // the normal thumb
    input().handleTouchBegan(1, {50, 80});  // off the slider: not claimed
    input().handleTouchEnded(1, {50, 80});
    EXPECT_EQ(changes.size(), 3u);
}

TEST_F(WidgetTest, ButtonEndedOnlyWhenReleasedInside) {
    ui::Button* b = ui::Button::create(solidPicture("n.png", 40, 20, kBlue));
    b->setPosition(50, 50);  // 30..70 x 40..60
    scene->addChild(b);
    std::vector<Widget::TouchEventType> events;
    int clicks = 0;
    b->addTouchEventListener([&](Ref*, Widget::TouchEventType t) { events.push_back(t); });
    b->addClickEventListener([&](Ref*) { ++clicks; });
    tap({50, 50}, {52, 51});
    tap({50, 50}, {90, 90});  // dragged off
    // Both taps begin inside; the release point alone decides between ENDED and CANCELED, and only
    // the ENDED one counts as a click.
    EXPECT_EQ(events, (std::vector<Widget::TouchEventType>{
                          Widget::TouchEventType::BEGAN, Widget::TouchEventType::MOVED, Widget::TouchEventType::ENDED,
                          Widget::TouchEventType::BEGAN, Widget::TouchEventType::MOVED, Widget::TouchEventType::CANCELED}));
    EXPECT_EQ(clicks, 1);

    events.clear();
    b->setEnabled(false);
    tap({50, 50}, {50, 50});
    b->setEnabled(true);
    b->setVisible(false);
    tap({50, 50}, {50, 50});
    EXPECT_TRUE(events.empty());
}

TEST_F(WidgetTest, NineSliceButtonLooksPressedAndDisabled) {
    const std::string n = solidPicture("n.png", 30, 30, kBlue);
    const std::string p = solidPicture("p.png", 30, 30, kGreen);
    const std::string d = solidPicture("d.png", 30, 30, kRed);
    ui::Button* b = ui::Button::create(n, p, d);
    b->setScale9Enabled(true);
    b->setContentSize({80, 20});
    b->setPressedActionEnabled(true);
    b->setPosition(50, 50);
    scene->addChild(b);
    render();
    // The unstretched 30 pixel picture would reach only 35..65, so blue at 12 shows it was
    // widened.
    EXPECT_TRUE(near(at(12, 50), kBlue));  // 80 wide: 10..90
    input().handleTouchBegan(1, {50, 50});
    director().step(0);
    director().step(0.1f);
    EXPECT_NEAR(b->getPressedScale(), 1.1f, 1e-4);
    render();
    EXPECT_TRUE(near(at(50, 50), kGreen));
    // At 1.1 the 80 wide button covers 6..94, so x 8 is inside it only while zoomed.
    EXPECT_TRUE(near(at(8, 50), kGreen));  // zoomed past its own edge
    input().handleTouchEnded(1, {50, 50});
    b->setEnabled(false);
    render();
    EXPECT_TRUE(near(at(50, 50), kRed));
}

TEST_F(WidgetTest, ButtonTitleDimsWithTheButton) {
    ui::Button* b = ui::Button::create(solidPicture("n.png", 60, 30, kBlack));
    b->setTitleFontName("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    b->setTitleFontSize(24);
    // A full block glyph fills its cell, so the centre pixel shows the title's colour rather than
    // a gap in a letter.
    b->setTitleText("\u2588");
    b->setTitleColor({255, 255, 255});
    b->setPosition(50, 50);
    scene->addChild(b);
    EXPECT_EQ(b->getTitleText(), "\u2588");
    render();
    EXPECT_TRUE(near(at(50, 50), kWhite, 12));
    b->setOpacity(128);
    render();
    // White at opacity 128 over black gives 255 * 128 / 255 = 128; the button's own picture is
    // black and adds nothing.
    EXPECT_TRUE(near(at(50, 50), {128, 128, 128, 255}, 12));
}
