/*
 * Checks the layer behind the gameplay: the wall and cloud pictures of each listed theme by day
 * and night, the wall's growth with the ball, the clouds' lag behind the camera, and falling snow
 * and petals. Theme and night mode live in the shared shop and settings, so a test sets them first
 * and then creates the layer or calls refresh_ui() to apply the look. Ball and camera are moved by
 * hand and take effect when frames are stepped. Tests that go through several themes remove each
 * layer before adding the next.
 */
#include <string>

#include "WidgetFixture.h"
#include "app/Settings.h"
#include "engine/render/TextureCache.h"
#include "scene/WeatherLayer.h"

namespace {

constexpr int kTile = 40;  // every wall picture is 40 x 40 here
// A wall used in the table below must be listed here to have a file of known size. shows()
// compares paths only and would not notice a missing one.
constexpr const char* kWalls[] = {
    "bricks_day",        "bricks_night",     "circus_wall",      "neon_wall",          "clouds_wall_2",
    "clouds_static_wall", "clouds",          "vikings_wall",     "notebook_wall",      "jungle_texture",
    "egypt_bricks_day",   "egypt_bricks_night", "japan_sakuras_day", "japan_sakuras_night", "holes_day",
    "holes_night",
};

class WeatherLayerTest : public WidgetTest {
protected:
    void SetUp() override {
        // The base comes first: it prepares the resource folder the pictures go into and the scene
        // that world is added to.
        WidgetTest::SetUp();
        for (const char* wall : kWalls) picture(std::string("bg_walls/") + wall + ".png", kTile, kTile);
        picture("circle_0.png", 10, 10);
        picture("darkmode/japan/sakura.png", 10, 10);
        world = engine::Node::create();
        scene->addChild(world);
    }
    WeatherLayer* addWeather(SHOP_ITEM theme, bool night = false) {
        // Theme and night mode are stored before create(), so the new layer starts in the right
        // look without a refresh.
        selectTheme(theme);
        Settings::setStateOn(SETTINGS_NIGHT_MODE, night);
        WeatherLayer* layer = WeatherLayer::create();
        world->addChild(layer);
        return layer;
    }
    static int falling(const WeatherLayer* layer) {
        // A theme drops one kind at most, so the sum works for both and is 0 for the others. Only
        // direct children of the layer are counted.
        return childrenShowing(layer, "circle_0.png") + childrenShowing(layer, "darkmode/japan/sakura.png");
    }

    engine::Node* world = nullptr;  // the gameplay layer the camera moves
};

}  // namespace

TEST_F(WeatherLayerTest, WallAndCloudsFollowTheThemeByDayAndNight) {
    struct Case {
        SHOP_ITEM theme;
        bool night;
        const char* wall;
        uint8_t wallOpacity;
        bool wallShown;
        const char* clouds;  // nullptr: hidden
        // Read only when clouds is set; the rows without clouds just fill it with 0.
        uint8_t cloudsOpacity;
    };
    const Case cases[] = {
        {7000, false, "bricks_day", 255, false, nullptr, 0},
        {7000, true, "bricks_night", 255, false, nullptr, 0},
        {7001, true, "bricks_night", 255, true, nullptr, 0},
        {7002, true, "circus_wall", 170, true, nullptr, 0},
        {7003, false, "neon_wall", 255, true, nullptr, 0},
        {7003, true, "neon_wall", 50, true, nullptr, 0},
        {7004, false, "clouds_wall_2", 255, true, nullptr, 0},
        {7004, true, "clouds_wall_2", 40, true, "clouds_static_wall", 255},
        {7005, false, "vikings_wall", 175, true, nullptr, 0},
        {7006, true, "notebook_wall", 125, true, nullptr, 0},
        {7007, false, "jungle_texture", 150, true, nullptr, 0},
        {7008, true, "egypt_bricks_night", 125, true, nullptr, 0},
        {7009, false, "japan_sakuras_day", 255, true, "clouds", 175},
        {7009, true, "japan_sakuras_night", 255, true, "clouds", 100},
        {7010, false, "holes_day", 150, true, nullptr, 0},
        {9000, false, "bricks_day", 255, true, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.theme) + (c.night ? " by night" : " by day"));
        WeatherLayer* layer = addWeather(c.theme, c.night);
        const engine::Sprite* wall = layer->getWall();
        EXPECT_TRUE(shows(wall, std::string("bg_walls/") + c.wall + ".png"));
        EXPECT_EQ(wall->getOpacity(), c.wallOpacity);
        EXPECT_EQ(wall->isVisible(), c.wallShown);
        EXPECT_EQ(layer->getClouds()->isVisible(), c.clouds != nullptr);
        if (c.clouds) {
            EXPECT_TRUE(shows(layer->getClouds(), std::string("bg_walls/") + c.clouds + ".png"));
            EXPECT_EQ(layer->getClouds()->getOpacity(), c.cloudsOpacity);
        } else {
            EXPECT_EQ(layer->getClouds()->getTexture(), nullptr) << "hidden clouds hold no picture";
        }
        const engine::Texture2D::TexParams params = wall->getTexture()->getTexParameters();
        // Repeating is what lets a texture rectangle taller than the picture draw it several times
        // over.
        EXPECT_TRUE(params.linearFilter && params.repeatX && params.repeatY);
        layer->removeFromParent();
    }
}

// Clouds a new look hides let their picture go: nothing holds it once the cache drops what is unused.
TEST_F(WeatherLayerTest, HiddenCloudsLetTheirPictureGo) {
    WeatherLayer* layer = addWeather(7009);
    ASSERT_TRUE(shows(layer->getClouds(), "bg_walls/clouds.png"));
    selectTheme(7000);
    layer->refresh_ui();
    EXPECT_FALSE(layer->getClouds()->isVisible());
    // The cache drops only pictures nobody holds. Had the hidden sprite kept its texture, the
    // lookup below would still find it.
    engine::TextureCache::getInstance().removeUnusedTextures();
    EXPECT_EQ(engine::TextureCache::getInstance().getTextureForKey("bg_walls/clouds.png"), nullptr);
    selectTheme(7009);
    layer->refresh_ui();
    EXPECT_TRUE(shows(layer->getClouds(), "bg_walls/clouds.png")) << "and take it again when shown";
    // The tiling is restored along with the picture: three tiles, 120.
    EXPECT_FLOAT_EQ(layer->getClouds()->getTextureRect().size.height, 3 * kTile);
}

TEST_F(WeatherLayerTest, TheWallTilesUpwardAheadOfTheBall) {
    // This theme shows clouds as well as a wall, so both can be followed through the test.
    WeatherLayer* layer = addWeather(7009);
    engine::Sprite* wall = layer->getWall();
    // 1.835 × 0.985 of the container's width, standing on the layer's bottom edge, three tiles tall.
    EXPECT_NEAR(wall->getBoundingBox().size.width, 1.835f * 0.985f * 540, 1e-2);
    EXPECT_NEAR(wall->getBoundingBox().getMinY(), 0, 1e-3);
    // One tile across and three up: the width is reached by scaling one tile, the height by
    // repeating it.
    EXPECT_TRUE(wall->getTextureRect().equals({0, 0, kTile, 3 * kTile}));
    EXPECT_FALSE(layer->getTouchBlock()) << "touches pass through";

    layer->setBallPosition({270, 40});  // 120 - 40 is not under two tiles: no growth
    frames(1);
    EXPECT_FLOAT_EQ(wall->getTextureRect().size.height, 3 * kTile);
    // 120 - 41 = 79 is under two tiles (80), so one unit more than before adds three tiles, from
    // 120 to 240.
    layer->setBallPosition({270, 41});
    frames(1);
    EXPECT_FLOAT_EQ(wall->getTextureRect().size.height, 6 * kTile);
    EXPECT_FLOAT_EQ(layer->getClouds()->getTextureRect().size.height, 6 * kTile) << "the clouds grow with it";

    Settings::setStateOn(SETTINGS_NIGHT_MODE, true);
    layer->refresh_ui();
    EXPECT_FLOAT_EQ(wall->getTextureRect().size.height, 6 * kTile) << "a new look keeps the grown wall";
    EXPECT_FLOAT_EQ(layer->getClouds()->getTextureRect().size.height, 6 * kTile);

    // The clouds lag behind the camera at 35 % of its speed.
    world->setPositionY(-1000);
    frames(1);
    // The clouds move 1000 * 0.35 = 350 up inside a parent that went 1000 down, so on screen they
    // sink by 650 while the wall sinks by 1000.
    EXPECT_FLOAT_EQ(layer->getClouds()->getPositionY(), 350);
    EXPECT_FLOAT_EQ(layer->getClouds()->getPositionX(), 270);
}

TEST_F(WeatherLayerTest, SnowAndPetalsFallForTheirThemesOnly) {
    for (SHOP_ITEM theme : {7000, 7002, 7004, 7010}) {
        WeatherLayer* layer = addWeather(theme);
        // 150 frames are 2.5 s, longer than the longest wait of two seconds between spawns, so
        // anything due to fall would have appeared.
        frames(150);
        EXPECT_EQ(falling(layer), 0) << theme;
        layer->removeFromParent();
    }
    for (SHOP_ITEM theme : {7001, 7009}) {
        SCOPED_TRACE(theme);
        WeatherLayer* layer = addWeather(theme);
        // Set before the first frame, because that frame already spawns and takes its height from
        // the ball: at least 500 + 0.65 * 960 = 1124.
        layer->setBallPosition({270, 500});
        frames(1);
        const int first = falling(layer);
        EXPECT_GE(first, 1) << "the first frame spawns";
        EXPECT_LE(first, 5);
        for (const engine::Node* piece : layer->getChildren()) {
            // The wall and clouds are children too and are skipped here. A child that is not a
            // sprite casts to null, which shows() answers with false.
            if (!shows(dynamic_cast<const engine::Sprite*>(piece), theme == 7001 ? "circle_0.png" : "sakura.png")) continue;
            EXPECT_GE(piece->getPositionY(), 500 + 0.65f * 960) << "above the ball";
            EXPECT_GE(piece->getPositionX(), 0.03f * 540 - 1e-3);
            EXPECT_LE(piece->getPositionX(), 0.97f * 540 + 1e-3);
            // The anchor lies eight heights above the piece's bottom edge, so the piece is drawn
            // well below its position. The height checked above is that of the anchor.
            EXPECT_EQ(piece->getAnchorPoint(), (engine::Vec2{0.5f, 8.0f}));
        }
        // Three seconds exceed the longest wait, so at least one more spawn falls within them.
        frames(3 * 60);
        EXPECT_GT(falling(layer), first) << "more keep coming every one or two seconds";

        // Night mode changes only the look: what falls keeps falling.
        const int before = falling(layer);
        Settings::setStateOn(SETTINGS_NIGHT_MODE, true);
        layer->refresh_ui();
        EXPECT_EQ(falling(layer), before);

        // Another theme stops the spawning; the last pieces land and remove themselves.
        selectTheme(7002);
        frames(30 * 60);
        EXPECT_EQ(falling(layer), 0);
        Settings::setStateOn(SETTINGS_NIGHT_MODE, false);
        layer->removeFromParent();
    }
}

TEST_F(WeatherLayerTest, RefreshBeforeTheWallExistsDoesNothing) {
    // Made without create(), so nothing has been set up and there is no wall yet. The test holds
    // the only reference and gives it back with release().
    auto* bare = new WeatherLayer();
    bare->refresh_ui();
    EXPECT_EQ(bare->getWall(), nullptr);
    EXPECT_EQ(bare->getChildrenCount(), 0u);
    bare->release();
}
