// Bouncers, tokens, walls and hoop protectors: their pictures in every theme, re-skinning after a
// theme change, the wall's spin and hub, paths and what leaves with the object.
#include "gameplay/BouncyCircle.h"
#include "gameplay/CustomWall.h"
#include "gameplay/HoopProtector.h"
#include "gameplay/TokenCollectable.h"
#include "objects/ObjectsFixture.h"

namespace {

using ObstaclesTest = ObjectsTest;

// The theme picks a subfolder and the kind picks the file inside it. 7000 and 7011 both give the
// plain folder, so a number without a folder of its own still yields a usable path. The kind is
// handled the same way below: wall size 0 gives the small wall, and protector kind 5 gives
// shield_1.
TEST_F(ObstaclesTest, PicturePathsByTheme) {
    struct Case {
        SHOP_ITEM theme;
        const char *bouncer, *wall, *shield;
    } cases[] = {
        {7000, "Challenges/bouncers/bouncer.png", "walls/wall_large.png", "Challenges/shields/shield_3.png"},
        {7003, "Challenges/bouncers/neon/bouncer.png", "walls/neon/wall_large.png",
         "Challenges/shields/neon/shield_3.png"},
        {7006, "Challenges/bouncers/notebook/bouncer.png", "walls/notebook/wall_large.png",
         "Challenges/shields/notebook/shield_3.png"},
        {7002, "Challenges/bouncers/circus/bouncer.png", "walls/circus/wall_large.png",
         "Challenges/shields/circus/shield_3.png"},
        {7011, "Challenges/bouncers/bouncer.png", "walls/wall_large.png", "Challenges/shields/shield_3.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BouncyCircle::picture_path(c.theme), c.bouncer);
        EXPECT_EQ(CustomWall::picture_path(c.theme, CUSTOM_WALL_LARGE), c.wall);
        EXPECT_EQ(HoopProtector::picture_path(c.theme, HOOP_PROTECTOR_3), c.shield);
    }
    EXPECT_EQ(CustomWall::picture_path(7000, 0), "walls/wall_small.png");
    EXPECT_EQ(CustomWall::picture_path(7009, CUSTOM_WALL_VERY_LARGE), "walls/japan/wall_very_large.png");
    EXPECT_EQ(HoopProtector::picture_path(7000, 5), "Challenges/shields/shield_1.png");
}

// The objects are built once under 7003 and then re-skinned in place. refresh_ui takes no theme
// and reads the selected one, so selectTheme has to come first in each round.
TEST_F(ObstaclesTest, EveryObstacleWearsTheSelectedThemeAndReskins) {
    selectTheme(7003);
    BouncyCircle* bouncer = place(BouncyCircle::createWithSize({75, 75}));
    TokenCollectable* token = place(TokenCollectable::createWithSize({60, 60}));
    CustomWall* wall = place(CustomWall::createWithSize({15, 15}, CUSTOM_WALL_MEDIUM, {}));
    HoopProtector* shield = place(HoopProtector::createWithSize({210, 210}, HOOP_PROTECTOR_2, {}));
    // Taken before the loop, so that the last check compares the wall's fixture after eleven
    // re-skins with the one it was built with.
    b2Fixture* wallFixture = wall->body->GetFixtureList();

    for (SHOP_ITEM theme = 7000; theme <= 7010; ++theme) {
        selectTheme(theme);
        bouncer->refresh_ui();
        token->refresh_ui();
        wall->refresh_ui();
        shield->refresh_ui();
        EXPECT_TRUE(shows(bouncer, BouncyCircle::picture_path(theme))) << theme;
        EXPECT_TRUE(shows(wall, CustomWall::picture_path(theme, CUSTOM_WALL_MEDIUM))) << theme;
        EXPECT_TRUE(shows(shield, HoopProtector::picture_path(theme, HOOP_PROTECTOR_2))) << theme;
        EXPECT_TRUE(shows(token, "token.png")) << theme;
        // Pictures may differ in size between themes, so a refresh must also rescale the sprite to
        // the width given at creation.
        EXPECT_FLOAT_EQ(scaled_width(bouncer), 75) << theme;
        EXPECT_FLOAT_EQ(scaled_width(wall), 15) << theme;
        EXPECT_FLOAT_EQ(scaled_width(shield), 210) << theme;
        EXPECT_FLOAT_EQ(scaled_width(token), 60) << theme;
    }
    EXPECT_EQ(wall->body->GetFixtureList(), wallFixture) << "a new look leaves the body alone";
}

TEST_F(ObstaclesTest, WallSpinsOnlyWhenAskedWithAHub) {
    struct Case {
        CUSTOM_WALL_PARAMS params;
        // Degrees turned in one second, which is 180 divided by the seconds per half turn: 0.5 s
        // gives 360. Clockwise is positive, and the angle is not wrapped, so a full turn reads 360
        // and not 0.
        float after1s;
        bool hub;
    } cases[] = {
        {{true, 1.0f, true}, 180, true},
        {{true, 1.0f, false}, -180, true},
        {{true, 0.5f, true}, 360, true},
        {{false, 0.5f, false}, 0, false},
        {{true, 0, true}, 180, true},  // no step time: the default second
    };
    for (const Case& c : cases) {
        CustomWall* wall = place(CustomWall::createWithSize({15, 15}, CUSTOM_WALL_SMALL, c.params));
        EXPECT_EQ(wall->hub != nullptr, c.hub);
        if (c.hub) {
            EXPECT_EQ(wall->hub->getParent(), wall);
            EXPECT_EQ(wall->hub->getColor(), engine::Color3B(232, 232, 232));
            // The hub is a child of the wall, so its width is measured against the wall's unscaled
            // content size; the wall's own scale then applies to both.
            EXPECT_NEAR(scaled_width(wall->hub), 0.6f * wall->getContentSize().width, 1e-3);
        }
        frames(61);  // an action's first frame counts no time
        // At 180 degrees a second one frame is 3 degrees, so a tolerance of half a degree still
        // catches a spin that is one frame off.
        EXPECT_NEAR(wall->getRotation(), c.after1s, 0.5f) << c.params.secondsPerHalfTurn << c.params.spinClockwise;
        layer->update(1.0f / 60);
        // Sprites turn clockwise in degrees and Box2D bodies counterclockwise in radians, hence
        // the factor of minus π/180: a wall at 180 has its body at about -3.14.
        EXPECT_NEAR(wall->body->GetAngle(), wall->getRotation() * -0.017453292f, 1e-3) << "the body turns along";
        // Each case removes its wall, so that the next one does not start on top of it.
        wall->removeFromParent();
    }

    HoopProtector* shield = place(HoopProtector::createWithSize({210, 210}, HOOP_PROTECTOR_1, {true, 1.0f, true}));
    frames(30);
    EXPECT_FLOAT_EQ(shield->getRotation(), 0) << "the world starts a protector's spin";
    run_endless_spin(shield, shield->params);
    // 31 frames count as 30, or half a second, which is a quarter turn at one second per half
    // turn.
    frames(31);
    EXPECT_NEAR(shield->getRotation(), 90, 0.5f);
}

TEST_F(ObstaclesTest, RoundObstaclesFollowTheirCircleAndTakeTheirPathAlong) {
    BouncyCircle* still = place(BouncyCircle::createWithSize({75, 75}));
    still->updateObject(1.0f / 60);
    EXPECT_EQ(still->getPosition(), engine::Vec2(300, 500)) << "no path: nothing to follow";

    selectTheme(7005);
    TokenCollectable* token = place(TokenCollectable::createWithSize({60, 60}), {200, 300});
    token->set_moving(OBJECT_MOVING_CIRCLE, 0, 0, 0, 1, true);
    ASSERT_FALSE(token->pathDots.empty());
    for (engine::Sprite* dot : token->pathDots)
        EXPECT_EQ(dot->getColor(), engine::Color3B(200, 200, 200)) << "grey until the next refresh";
    token->refresh_ui();
    for (engine::Sprite* dot : token->pathDots) EXPECT_EQ(dot->getColor(), engine::Color3B(196, 138, 99));

    frames(30);
    token->updateObject(1.0f / 60);
    // The distance is taken from the point where the token was placed, so that point is the centre
    // of the circle and not a spot on it.
    EXPECT_NEAR(token->getPosition().distance({200, 300}), 60, 1e-2) << "a radius of one token height";

    const size_t children = layer->getChildrenCount(), dots = token->pathDots.size();
    token->removeFromParent();
    EXPECT_TRUE(token->removed);
    // The dots and the marker are children of the layer, not of the token, so the token has to
    // take them out itself. The 2 stands for the token and its marker: with 10 dots the layer
    // would lose 12 children.
    EXPECT_EQ(layer->getChildrenCount(), children - dots - 2);
    EXPECT_TRUE(token->pathDots.empty());
    EXPECT_EQ(token->pathMarker, nullptr);
}

}  // namespace
