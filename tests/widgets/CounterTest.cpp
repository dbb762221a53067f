/*
 * Measures a counter that shows a number beside a star icon: its layout, text, pop animation,
 * colours and its behaviour without pictures. SetUp registers both star pictures before it creates
 * the counter that shows them. Text, side and width are settled in setCoins, so tests change a
 * property first and call setCoins afterwards; its second argument asks for the pop. Sizes derive
 * from the height of 50, which makes the gap 12.5 and the icon 45.
 */
#include <string>

#include "WidgetFixture.h"
#include "app/Settings.h"
#include "engine/render/Label.h"
#include "screens/CoinsAmmountSprite.h"

namespace {

constexpr float kHeight = 50;

class CounterTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        picture("star_45.png", 40, 40);
        picture("star_45_blacknwhite.png", 40, 40);
        counter = CoinsAmmountSprite::createWithHeight(kHeight);
        scene->addChild(counter);
    }
    // Bounding boxes include the node's scale, so these two give widths as shown. The icon's
    // picture is 40 points wide but is shown at 45.
    float labelWidth() const { return counter->getCoinsLabel()->getBoundingBox().size.width; }
    float iconWidth() const { return counter->getCoinSprite()->getBoundingBox().size.width; }

    CoinsAmmountSprite* counter = nullptr;
};

}  // namespace

TEST_F(CounterTest, WidthIsNumberPlusIconPlusGapOnEitherSide) {
    EXPECT_FLOAT_EQ(counter->gap, 0.25f * kHeight);
    EXPECT_FLOAT_EQ(iconWidth(), 0.9f * kHeight) << "the star is 0.9 of the height";
    float previousWidth = 0;
    for (int value : {0, 7, 42, 365, 4096, 27182, 314159}) {
        for (bool right : {false, true}) {
            SCOPED_TRACE(std::to_string(value) + (right ? " number right" : " number left"));
            counter->setLabelOnRight(right);
            counter->setCoins(value, false);
            const float width = counter->getContentSize().width;
            EXPECT_EQ(counter->getCoinsLabel()->getString(), std::to_string(value));
            EXPECT_FLOAT_EQ(width, labelWidth() + iconWidth() + counter->gap);
            EXPECT_FLOAT_EQ(counter->getContentSize().height, kHeight);
            EXPECT_EQ(counter->getContentSprite()->getContentSize(), counter->getContentSize());
            // Number and icon fill the counter from end to end, the gap between them.
            const engine::Rect number = counter->getCoinsLabel()->getBoundingBox();
            const engine::Rect icon = counter->getCoinSprite()->getBoundingBox();
            const engine::Rect& first = right ? icon : number;
            const engine::Rect& second = right ? number : icon;
            EXPECT_NEAR(first.getMinX(), 0, 1e-3);
            EXPECT_NEAR(second.getMaxX(), width, 1e-3);
            EXPECT_NEAR(second.getMinX() - first.getMaxX(), counter->gap, 1e-3);
            EXPECT_FLOAT_EQ(counter->getCoinsLabel()->getPositionY(), 0.45f * kHeight);
            EXPECT_FLOAT_EQ(counter->getCoinSprite()->getPositionY(), 0.5f * kHeight);
        }
        // The values 0 and 7 have one digit each, so 7 need not be wider than 0. From 42 on, each
        // value has one digit more than the one before it.
        if (value >= 10) {
            EXPECT_GT(counter->getContentSize().width, previousWidth) << "each digit widens the counter";
        }
        previousWidth = counter->getContentSize().width;
    }
}

TEST_F(CounterTest, PrefixSignAndSideTakeEffectAtTheNextSetCoins) {
    counter->prefix = "+";
    counter->setCoins(25, false);
    EXPECT_EQ(counter->getCoinsLabel()->getString(), "+25");
    counter->prefix.clear();
    counter->setCoins(-12, false);
    // This minus sign comes from the number itself, since the prefix is empty by now.
    EXPECT_EQ(counter->getCoinsLabel()->getString(), "-12");

    const engine::Vec2 iconBefore = counter->getCoinSprite()->getPosition();
    counter->setLabelOnRight(true);
    EXPECT_EQ(counter->getCoinSprite()->getPosition(), iconBefore) << "nothing moves until the next setCoins";
    counter->setCoins(-12, false);
    // With the number on the right the icon opens the counter. It is anchored at its left edge, so
    // its x is 0.
    EXPECT_FLOAT_EQ(counter->getCoinSprite()->getPositionX(), 0);
    EXPECT_EQ(counter->getCoinSprite()->getAnchorPoint(), (engine::Vec2{0, 0.5f}));
}

TEST_F(CounterTest, APopRestartsFromTheTop) {
    counter->setCoins(10, true);
    EXPECT_FLOAT_EQ(counter->getScale(), 1.2f);
    frames(6);
    // After 0.1 s the scale has left 1.2, which makes finding 1.2 again below proof of a restart.
    EXPECT_NE(counter->getScale(), 1.2f);
    counter->setCoins(11, true);
    EXPECT_FLOAT_EQ(counter->getScale(), 1.2f);
    // A single action means that the new pop replaced the old one. Two at once would both be
    // setting the scale.
    EXPECT_EQ(counter->getNumberOfRunningActions(), 1u);
    frames(30);
    EXPECT_NEAR(counter->getScale(), 1.0f, 1e-4);

    counter->animateCoinsCollect();
    EXPECT_FLOAT_EQ(counter->getScale(), 1.2f);
    EXPECT_EQ(counter->getNumberOfRunningActions(), 1u);
}

TEST_F(CounterTest, ColoursTouchOnlyTheirOwnPart) {
    EXPECT_EQ(counter->getCoinsLabel()->getColor(), (engine::Color3B{140, 140, 140}));
    selectTheme(7009);
    counter->color_dark();
    EXPECT_EQ(counter->getCoinsLabel()->getColor(), (engine::Color3B{191, 71, 126})) << "the theme's colour by day";
    counter->color_white();
    EXPECT_EQ(counter->getCoinsLabel()->getColor(), engine::Color3B::WHITE);

    counter->color_black_n_white();
    EXPECT_TRUE(shows(counter->getCoinSprite(), "star_45_blacknwhite.png"));
    counter->color_colorfull();
    EXPECT_TRUE(shows(counter->getCoinSprite(), "star_45.png"));
    // Swapping the icon's picture twice has left the label's colour alone.
    EXPECT_EQ(counter->getCoinsLabel()->getColor(), engine::Color3B::WHITE);
    EXPECT_FLOAT_EQ(iconWidth(), 0.9f * kHeight) << "a new picture keeps the icon's size";

    Settings::setStateOn(SETTINGS_NIGHT_MODE, true);
    // The refresh puts the label back on the theme's colour, now the night one, although
    // color_white was the last call to colour it.
    counter->refresh_ui();
    EXPECT_EQ(counter->getCoinsLabel()->getColor(), (engine::Color3B{235, 207, 221})) << "and by night";
}

TEST_F(CounterTest, MissingPicturesAndFontsGiveAnEmptyIconNotAFailure) {
    CoinsAmmountSprite* bare = CoinsAmmountSprite::createWithHeight(kHeight);
    // No picture was registered under this name, so the icon is empty and adds no width: the
    // counter measures the number plus the gap of 12.5. The setCoins call comes afterwards so that
    // the width is worked out with the empty icon.
    bare->getCoinSprite()->setTexture("token_absent.png");
    bare->setCoins(5, true);
    // Nothing is checked about the bubbles themselves; the call and the frames after it simply
    // have to get through without a picture.
    bare->animate_increaseBubble(3, 0.1f, 0.5f);
    scene->addChild(bare);
    frames(5);
    EXPECT_EQ(bare->getCoinsLabel()->getString(), "5");
    EXPECT_FLOAT_EQ(bare->getContentSize().width, bare->getCoinsLabel()->getBoundingBox().size.width + bare->gap);
}
