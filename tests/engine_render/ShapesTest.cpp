// Nine-slice, progress timers and the triangle strip, read back at chosen points.
#include "RenderFixture.h"
#include "engine/core/Actions.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/TriangleStripNode.h"

using namespace engine;

using ShapesTest = RenderTest;

TEST_F(ShapesTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
    // 30 x 30: a red border 10 wide around a green centre.
    const std::string pic = writePicture("panel.png", 30, 30, [](int x, int y) {
        return x >= 10 && x < 20 && y >= 10 && y < 20 ? kGreen : kRed;
    });
    Scale9Sprite* panel = Scale9Sprite::create(pic);
    EXPECT_EQ(panel->getContentSize(), Size(30, 30));
    panel->setContentSize({90, 60});
    panel->setAnchorPoint({0, 0});
    panel->setPosition(5, 20);
    scene->addChild(panel);
    Scale9Sprite* small = Scale9Sprite::create(pic);
    small->setContentSize({10, 10});  // smaller than its corners: they shrink, nothing overflows
    small->setAnchorPoint({0, 0});
    small->setPosition(5, 5);
    scene->addChild(small);
    render();
    EXPECT_TRUE(near(at(8, 23), kRed));    // corner stays 10 wide
    EXPECT_TRUE(near(at(20, 32), kGreen));  // the centre starts right after it
    EXPECT_TRUE(near(at(50, 50), kGreen));
    EXPECT_TRUE(near(at(90, 76), kRed));    // top-right corner
    EXPECT_TRUE(near(at(50, 77), kRed));    // top edge keeps its height
    EXPECT_TRUE(near(at(9, 9), kRed));
    EXPECT_TRUE(near(at(16, 9), kBlack));
}

TEST_F(ShapesTest, RadialTimerFillsClockwiseFromTwelveAndReversed) {
    const std::string pic = solidPicture("disc.png", 40, 40, kWhite);
    ProgressTimer* cw = ProgressTimer::create(Sprite::create(pic));
    cw->setPercentage(25);  // the quarter from 12 to 3 o'clock
    cw->setPosition(25, 50);
    scene->addChild(cw);
    ProgressTimer* ccw = ProgressTimer::create(Sprite::create(pic));
    ccw->setReverseDirection(true);
    ccw->setPercentage(25);  // from 12 to 9 o'clock
    ccw->setPosition(75, 50);
    ccw->getSprite()->setColor({255, 0, 0});
    scene->addChild(ccw);
    render();
    EXPECT_TRUE(near(at(35, 60), kWhite));  // top-right of the first
    EXPECT_TRUE(near(at(15, 60), kBlack));
    EXPECT_TRUE(near(at(35, 40), kBlack));
    EXPECT_TRUE(near(at(65, 60), kRed));  // top-left of the reversed one, in the sprite's colour
    EXPECT_TRUE(near(at(85, 60), kBlack));

    cw->setPercentage(62.5f);  // down to 7:30: bottom-left below the diagonal is still empty
    render();
    EXPECT_TRUE(near(at(35, 40), kWhite));
    EXPECT_TRUE(near(at(22, 35), kWhite));
    EXPECT_TRUE(near(at(10, 40), kBlack));
}

TEST_F(ShapesTest, BarTimersFillFromTheLeftAndFromTheBottom) {
    const std::string pic = solidPicture("bar.png", 40, 40, kWhite);
    ProgressTimer* h = ProgressTimer::create(Sprite::create(pic));
    h->setType(ProgressTimer::Type::BAR);
    h->setMidpoint({0, 0.5f});
    h->setBarChangeRate({1, 0});
    h->setPercentage(50);
    h->setPosition(25, 50);
    scene->addChild(h);
    ProgressTimer* v = ProgressTimer::create(Sprite::create(pic));
    v->setType(ProgressTimer::Type::BAR);
    v->setMidpoint({0.5f, 0});
    v->setBarChangeRate({0, 1});
    v->setPosition(75, 50);
    scene->addChild(v);
    v->runAction(ProgressTo::create(1.0f, 25));  // the action drives the percentage
    director().step(0);
    director().step(1.0f);
    EXPECT_FLOAT_EQ(v->getPercentage(), 25);
    render();
    EXPECT_TRUE(near(at(10, 50), kWhite));
    EXPECT_TRUE(near(at(40, 50), kBlack));
    EXPECT_TRUE(near(at(75, 33), kWhite));  // the bottom quarter
    EXPECT_TRUE(near(at(75, 45), kBlack));
}

TEST_F(ShapesTest, TriangleStripUsesVertexColoursAndTexture) {
    TriangleStripNode* strip = TriangleStripNode::create();
    // A ribbon from x 10 to 90, 20 high around y 50: red at the left, blue at the right.
    strip->setVertices({{{10, 40}, kRed, {0, 1}}, {{10, 60}, kRed, {0, 0}},
                        {{90, 40}, kBlue, {1, 1}}, {{90, 60}, kBlue, {1, 0}}});
    scene->addChild(strip);
    TriangleStripNode* textured = TriangleStripNode::create();
    textured->setTexture(quadrantPicture("q.png", 20, 20));
    textured->setVertices({{{10, 70}, kWhite, {0, 1}}, {{10, 90}, kWhite, {0, 0}},
                           {{30, 70}, kWhite, {1, 1}}, {{30, 90}, kWhite, {1, 0}}});
    scene->addChild(textured);
    render();
    EXPECT_TRUE(near(at(12, 50), kRed, 12));
    EXPECT_TRUE(near(at(88, 50), kBlue, 12));
    EXPECT_TRUE(near(at(50, 50), {128, 0, 127, 255}, 12));
    EXPECT_TRUE(near(at(50, 30), kBlack));
    EXPECT_TRUE(near(at(14, 86), kRed));
    EXPECT_TRUE(near(at(26, 74), kWhite));
}

TEST_F(ShapesTest, AdditiveBlendAddsLight) {
    Sprite* base = Sprite::create();
    base->setTextureRect({0, 0, 40, 40});
    base->setColor({100, 0, 0});
    base->setPosition(50, 50);
    scene->addChild(base);
    Sprite* glow = Sprite::create();
    glow->setTextureRect({0, 0, 20, 20});
    glow->setColor({0, 100, 0});
    glow->setBlendFunc(BlendFunc::ADDITIVE);
    glow->setPosition(50, 50);
    scene->addChild(glow);
    render();
    EXPECT_TRUE(near(at(50, 50), {100, 100, 0, 255}));
    EXPECT_TRUE(near(at(35, 35), {100, 0, 0, 255}));
}
