// The basket: the pull power and net stretch of a drag, where a held ball rests, the animations
// and where each leaves the basket, the effect skeleton, the looks by theme and state, and what
// leaves with the basket.
#include <cmath>
#include <functional>

#include "gameplay/Basket.h"
#include "gameplay/PhysicsCategories.h"
#include "objects/ObjectsFixture.h"

namespace {

// SetUp places one prepared basket, 150 points wide, at (300, 500), and most tests drag, turn,
// animate or restyle it and then read its net, hoops and effects. scale_grid turns a drag distance
// into pullPower and net stretch, and the ball's resting point follows from that stretch.
// Animations advance only with frames(), while the tests call updateBasket by hand to move the
// basket along its path and bring the back hoop along. The back hoop, beams, path marker and dots
// live in the layer beside the basket, so the basket has to clear them away itself.
class BasketTest : public ObjectsTest {
protected:
    void SetUp() override {
        // The base SetUp goes first because it makes the layer and the world that addBasket needs.
        ObjectsTest::SetUp();
        basket = addBasket({300, 500});
    }
    Basket* addBasket(engine::Vec2 at) { return place(Basket::createWithSize({150, 150}), at); }

    Basket* basket = nullptr;
};

TEST_F(BasketTest, PullPowerFollowsTheDragAndStopsAtFull) {
    const float w = 150, base = basket->netBaseScaleY;
    // The net reaches at most 1.8 times its rest scale: 1 at rest plus 0.8 at full power.
    ASSERT_FLOAT_EQ(basket->netMaxScaleY, 1.8f * base);
    struct Step {
        float distance;  // in basket widths
        float power;
    } steps[] = {
        {0.2f, 0},                                 // inside the dead zone: nothing yet
        {0.35f, 0},                                // exactly at its edge: still nothing
        {0.35f + 0.1f * 1.5f, std::pow(0.1f, 0.4f)},
        {0.35f + 0.5f * 1.5f, std::pow(0.5f, 0.4f)},
        {1.85f, 1},
        {4.0f, 1},                                 // past full: the stretch limit
        {0.3f, 1},                                 // back under the dead zone: the last pull stays
    };
    // The steps share one basket with no Reset between them. The last one depends on this: 0.3
    // widths lies in the dead zone and keeps the power 1 of the step before.
    for (const Step& s : steps) {
        basket->scale_grid(s.distance * w);
        // Past the dead zone of 0.35 widths, the next 1.5 widths are mapped to 0..1 and raised to
        // 0.4. A drag of 1.1 widths is halfway, 0.5, and gives a power of about 0.76; 1.85 widths
        // gives 1.
        EXPECT_NEAR(basket->pullPower, s.power, 1e-4) << s.distance;
        EXPECT_NEAR(basket->net->getScaleY(), base + 0.8f * base * s.power, 1e-5) << s.distance;
    }
    basket->Reset();
    basket->setRotation(45);  // aiming turns the basket; the same drag pulls as hard
    basket->scale_grid((0.35f + 0.5f * 1.5f) * w);
    EXPECT_NEAR(basket->pullPower, std::pow(0.5f, 0.4f), 1e-4);
}

TEST_F(BasketTest, HeldBallRestsLowerAsTheNetStretches) {
    // This basket is in no layer and has not been prepared, so it has no resting point to give and
    // answers zero.
    Basket* unprepared = Basket::createWithSize({150, 150});
    EXPECT_EQ(unprepared->get_ball_pos_in_basket(), engine::Vec2::ZERO);

    const engine::Vec2 rest = basket->get_ball_pos_in_basket();
    EXPECT_FLOAT_EQ(rest.x, 300);
    EXPECT_LT(rest.y, 500) << "inside the net, below the rim";
    basket->scale_grid(1.85f * 150);
    const engine::Vec2 pulled = basket->get_ball_pos_in_basket();
    const float netHeight = basket->net->getContentSize().height * basket->getScale();
    // The resting point drops by exactly the length the net gains. At full power that is 0.8 of
    // its rest length on screen.
    EXPECT_NEAR(rest.y - pulled.y, 0.8f * basket->netBaseScaleY * netHeight, 1e-3);

    basket->setRotation(90);  // turned a quarter clockwise: the ball point swings to the left
    const engine::Vec2 turned = basket->get_ball_pos_in_basket();
    EXPECT_NEAR(turned.y, 500, 1e-3);
    // The ball hangs 500 - pulled.y below the centre. A quarter turn clockwise swings that same
    // length to the left: a drop of 100 would put it at (200, 500).
    EXPECT_NEAR(turned.x, 300 - (500 - pulled.y), 1e-3);
}

// Every animation ends with the net at rest (or the basket at its angle), whatever ran before.
TEST_F(BasketTest, AnimationsEndInTheirRestState) {
    const float base = basket->netBaseScaleY;
    struct Case {
        const char* name;
        std::function<void(Basket*)> run;
        // The basket starts each case at 30 degrees, so 30 here means the animation does not
        // change the angle in the end.
        float restRotation;
        bool netRests;  // false: the net keeps its stretch
    } cases[] = {
        {"shot", [](Basket* b) { b->animate_on_shot(); }, 30, true},
        {"denied shot", [](Basket* b) { b->animate_on_denied_shot(); }, 30, true},
        {"catch", [](Basket* b) { b->animate_on_catch(); }, 0, true},
        {"hit from below", [](Basket* b) { b->hitFromBottom(); }, 30, true},
        {"back to its layout angle", [](Basket* b) { b->rotate_to_defined_rotation(); }, -12, false},
    };
    // With a layout angle of -12, the catch case also shows that a catch turns the basket to 0 and
    // not to its layout angle.
    basket->setDefinedRotation(-12);
    for (const Case& c : cases) {
        basket->setRotation(30);
        // 1.2 widths give a power of about 0.8, so the net starts well away from rest and has a
        // way to go back.
        basket->scale_grid(1.2f * 150);
        const float stretched = basket->net->getScaleY();
        c.run(basket);
        frames(12);
        // Some animations work on the net and others on the angle, so a change in either one
        // counts.
        const bool moving = basket->net->getScaleY() != stretched || basket->getRotation() != 30;
        EXPECT_TRUE(moving) << c.name << ": under way";
        frames(60);
        EXPECT_NEAR(basket->net->getScaleY(), c.netRests ? base : stretched, 1e-4) << c.name;
        EXPECT_NEAR(basket->getRotation(), c.restRotation, 1e-3) << c.name;
        // An action still running could move the net or the basket again later, even though both
        // look right at this moment.
        EXPECT_EQ(basket->net->getNumberOfRunningActions() + basket->getNumberOfRunningActions(), 0u) << c.name;
        basket->net->setScaleY(base);
    }
}

TEST_F(BasketTest, AimingStopsTheNetAndTheTurn) {
    basket->animate_on_catch();
    basket->setRotation(40);
    frames(2);
    basket->disable_all_animations();
    // The values are read after the stop: the net and the angle must stay where they were caught
    // halfway, not go on to their rest state.
    const float rotation = basket->getRotation();
    const float scale = basket->net->getScaleY();
    frames(30);
    EXPECT_FLOAT_EQ(basket->getRotation(), rotation);
    EXPECT_FLOAT_EQ(basket->net->getScaleY(), scale);
    EXPECT_FALSE(basket->moving);
}

TEST_F(BasketTest, EffectSkeletonHidesAfterItsThreeAnimations) {
    engine::SkeletonAnimation* effect = basket->effectAnimation;
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->isVisible());
    EXPECT_EQ(effect->getParent(), basket);
    struct Case {
        BASKET_ANIMATION_TYPE type;
        const char* name;
    } cases[] = {{BASKET_ANIMATION_THROW, "throw"},
                 {BASKET_ANIMATION_PERFECT, "perfect"},
                 {BASKET_ANIMATION_NOT_PERFECT, "not_perfect"}};
    for (const Case& c : cases) {
        // Each round starts with a tint, so the white found at the end must come from the
        // animation's end and not from the start.
        effect->setColor({216, 79, 44});
        basket->play_basket_animation(c.type);
        EXPECT_TRUE(effect->isVisible()) << c.name;
        EXPECT_EQ(effect->getCurrentAnimationName(), c.name);
        frames(90);
        EXPECT_FALSE(effect->isVisible()) << c.name;
        EXPECT_EQ(effect->getColor(), engine::Color3B::WHITE) << c.name;
    }
    // 7 is none of the three types: the skeleton is shown but no animation is started, so there is
    // no end that would hide it again.
    basket->play_basket_animation(static_cast<BASKET_ANIMATION_TYPE>(7));
    EXPECT_TRUE(effect->isVisible()) << "any other value only shows it";
    effect->setAnimation(0, "idle_unknown", false);
    frames(30);
    EXPECT_TRUE(effect->isVisible()) << "another animation's end leaves it";
}

TEST_F(BasketTest, FireSparksBurstAndVanish) {
    const size_t before = basket->getChildrenCount();
    basket->activate_firemode();
    // The sparks are children of the basket, which already has others such as the effect skeleton,
    // so the count is compared with the one before.
    EXPECT_EQ(basket->getChildrenCount(), before + 10);
    frames(45);
    EXPECT_EQ(basket->getChildrenCount(), before);
}

TEST_F(BasketTest, HoopsByThemeAndState) {
    struct Case {
        SHOP_ITEM theme;
        bool disabled;
        const char* back;
        // White leaves a picture as it is drawn, which suits the themes with hoop pictures of
        // their own. 7000, 7003 and 7006 share one picture and differ by tint alone.
        engine::Color3B color;
    } cases[] = {
        {7000, false, "baskets/basket_0/hoop_1.png", {216, 79, 44}},
        {7000, true, "baskets/basket_0/hoop_1.png", {170, 170, 170}},
        {7003, false, "baskets/basket_0/hoop_1.png", {227, 45, 176}},
        {7006, true, "baskets/basket_0/hoop_1.png", {129, 150, 154}},
        {7002, false, "baskets/basket_0/circus/hoop_1.png", {255, 255, 255}},
        {7010, true, "baskets/basket_0/lunch/hoop_1_inactive.png", {255, 255, 255}},
        {7099, true, "baskets/basket_0/hoop_1.png", {255, 255, 255}},  // no such picture: the plain one
    };
    for (const Case& c : cases) {
        // The flag is set directly, since set_disabled does more than change the look of the
        // hoops; refresh_ui then reads it.
        basket->disabled = c.disabled;
        basket->refresh_ui({c.theme, false});
        EXPECT_TRUE(shows(basket->backHoop.get(), c.back)) << c.theme;
        EXPECT_EQ(basket->backHoop->getColor(), c.color) << c.theme;
        EXPECT_EQ(basket->frontHoop->getColor(), c.color) << c.theme;
        // The table names no front picture, so this only makes sure that one was loaded.
        EXPECT_GT(basket->frontHoop->getContentSize().width, 0) << c.theme;
    }
}

TEST_F(BasketTest, GoldBasketLightsUpAndKeepsItsHoopsWhenPassed) {
    basket->set_gold();
    EXPECT_TRUE(shows(basket->net, "baskets/gold/net.png"));
    ASSERT_NE(basket->goldShine, nullptr);
    EXPECT_EQ(basket->backHoop->getColor(), engine::Color3B(238, 116, 47));
    basket->enable_beems();
    ASSERT_TRUE(basket->beams);
    EXPECT_EQ(basket->beams->getParent(), layer);
    frames(40);
    // The beams grow to 2.25 basket widths, 337.5 points, and must be there within 40 frames.
    EXPECT_NEAR(basket->beams->getScale() * basket->beams->getContentSize().width, 2.25f * 150, 0.5f);

    // Passing a gold basket takes away the beams, the shine and the gold net; only the hoops stay
    // gold.
    basket->set_disabled();
    EXPECT_TRUE(basket->disabled);
    EXPECT_FALSE(basket->beams);
    EXPECT_EQ(basket->goldShine, nullptr);
    EXPECT_TRUE(shows(basket->net, "baskets/basket_0/net.png"));
    EXPECT_EQ(basket->backHoop->getColor(), engine::Color3B(238, 116, 47)) << "gold is checked before disabled";

    Basket* start = addBasket({300, 200});
    // A start basket ignores set_disabled, so the flag has to be set before the call.
    start->startBasket = true;
    start->set_disabled();
    EXPECT_FALSE(start->disabled);
}

TEST_F(BasketTest, BackHoopFollowsAndEverythingLeavesWithTheBasket) {
    EXPECT_EQ(basket->backHoop->getParent(), layer);
    // place() puts the basket at z 15, so the back hoop at 5 leaves room for a ball to be drawn
    // between the two.
    EXPECT_EQ(basket->backHoop->getLocalZOrder(), 5);
    basket->setPosition(320, 540);
    basket->setRotation(20);
    // As a sibling, the back hoop does not inherit the basket's place or angle; updateBasket
    // copies them over.
    basket->updateBasket(1.0f / 60);
    EXPECT_EQ(basket->backHoop->getPosition(), engine::Vec2(320, 540));
    EXPECT_FLOAT_EQ(basket->backHoop->getRotation(), 20);

    basket->set_gold();
    basket->enable_beems();
    basket->set_moving(OBJECT_MOVING_CIRCLE, 0, 0, 0, 1, true);
    ASSERT_NE(basket->pathMarker, nullptr);
    ASSERT_FALSE(basket->pathDots.empty());
    EXPECT_TRUE(basket->hasPath);
    ZQPhysicsSprite* linked = ZQPhysicsSprite::create();
    layer->addChild(linked);
    basket->linkedObjects.push_back(linked);

    // Counted once everything is in the layer, so the difference after the removal is exactly what
    // left with the basket.
    const size_t children = layer->getChildrenCount();
    const size_t dots = basket->pathDots.size();
    basket->removeFromParent();
    EXPECT_TRUE(basket->removed);
    EXPECT_EQ(layer->getChildrenCount(), children - dots - 4) << "itself, back hoop, beams and marker";
    EXPECT_EQ(linked->getParent(), layer) << "linked objects are the world's to remove";
    EXPECT_EQ(basket->pathMarker, nullptr);
    EXPECT_TRUE(basket->pathDots.empty());
}

TEST_F(BasketTest, CirclingBasketStopsWhereItIsWhenItCatches) {
    basket->set_moving(OBJECT_MOVING_CIRCLE, 90, 0, 0, 1, true);
    EXPECT_TRUE(basket->moving);
    frames(1);
    basket->updateBasket(1.0f / 60);
    const engine::Vec2 onCircle = basket->getPosition();
    // The path's centre is the place where the basket stood when set_moving was called, and the
    // radius is the basket's height.
    EXPECT_NEAR(onCircle.distance({300, 500}), basket->height(), 1e-2);
    basket->animate_on_catch();
    frames(30);
    basket->updateBasket(1.0f / 60);
    // Half a second later the place must be exactly the same: the catch neither lets the circling
    // go on nor returns the basket to the centre.
    EXPECT_EQ(basket->getPosition(), onCircle);
    EXPECT_FALSE(basket->moving);
}

TEST_F(BasketTest, PathDotsTakeTheThemeColourByDayAndNight) {
    basket->set_moving(OBJECT_MOVING_HORIZONTAL, 0.5f, 5, 0, 0, false);
    // Without dots the colour loop below would have nothing to check and would pass, so the test
    // stops here if they are absent.
    ASSERT_EQ(basket->pathDots.size(), 5u);
    struct Case {
        SHOP_ITEM theme;
        bool night;
        engine::Color3B dots;
    } cases[] = {{7000, false, {200, 200, 200}}, {7004, false, {51, 158, 239}}, {7004, true, {200, 200, 200}},
                 {7007, true, {9, 26, 37}},      {7010, false, {219, 135, 78}}};
    for (const Case& c : cases) {
        // 7004 comes both by day and by night, blue and then grey, so the night flag alone has to
        // change the colour.
        basket->refresh_ui({c.theme, c.night});
        for (engine::Sprite* dot : basket->pathDots) EXPECT_EQ(dot->getColor(), c.dots) << c.theme << c.night;
    }
    basket->animated_destroy_dots();
    frames(20);
    // The pointers in pathDots can still be read after the animation because the dots stay in the
    // layer at scale 0.
    for (engine::Sprite* dot : basket->pathDots) {
        EXPECT_FLOAT_EQ(dot->getScale(), 0);
        EXPECT_EQ(dot->getParent(), layer) << "shrunk, not removed";
    }
}

}  // namespace
