/*
 * Draws the backdrop from a table of looks, one row per theme, and keeps it filled as the play
 * climbs. refresh_ui picks the pictures and opacities; update launches falling pieces, shifts the
 * clouds and lengthens both texture rectangles. The link between them is the wall's texture
 * rectangle: update grows it, and refresh_ui carries it over to a new picture, so a change of look
 * in mid-climb leaves no gap. The ball position must be kept current from outside, since both the
 * spawn height and the growth depend on it.
 */
#include "scene/WeatherLayer.h"

#include "app/Settings.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Easing.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "shop/ShopManager.h"

namespace {

using engine::random::randomInt;

// Still resolves to the brick look; refresh_ui hides the wall afterwards for this theme.
constexpr SHOP_ITEM kNoWallTheme = 7000;
constexpr SHOP_ITEM kSnowTheme = 7001;
constexpr SHOP_ITEM kSakuraTheme = 7009;
constexpr const char* kBricksDay = "bg_walls/bricks_day.png";
constexpr const char* kBricksNight = "bg_walls/bricks_night.png";
constexpr const char* kCloudPuffs = "bg_walls/clouds_static_wall.png";

// The look of the backdrop for one theme, by day and by night. A null clouds picture hides them.
struct WallLook {
    SHOP_ITEM theme;
    const char* dayWall;
    const char* nightWall;
    uint8_t dayOpacity, nightOpacity;
    const char* dayClouds;
    const char* nightClouds;
    uint8_t dayCloudsOpacity, nightCloudsOpacity;
};

// The fallback look. Its theme field is not compared with anything, because the search covers the
// table alone.
constexpr WallLook kBricks{0, kBricksDay, kBricksNight, 255, 255, nullptr, nullptr, 0, 0};

// Rows are found by theme number, so their order is free. Where day and night share a picture, the
// opacity makes the difference, as with 255 by day and 50 by night for 7003.
constexpr WallLook kWallLooks[] = {
    {7002, "bg_walls/circus_wall.png", "bg_walls/circus_wall.png", 170, 170, nullptr, nullptr, 0, 0},
    {7003, "bg_walls/neon_wall.png", "bg_walls/neon_wall.png", 255, 50, nullptr, nullptr, 0, 0},
    {7004, "bg_walls/clouds_wall_2.png", "bg_walls/clouds_wall_2.png", 255, 40, nullptr, kCloudPuffs, 0, 255},
    {7005, "bg_walls/vikings_wall.png", "bg_walls/vikings_wall.png", 175, 50, nullptr, nullptr, 0, 0},
    {7006, "bg_walls/notebook_wall.png", "bg_walls/notebook_wall.png", 150, 125, nullptr, nullptr, 0, 0},
    {7007, "bg_walls/jungle_texture.png", "bg_walls/jungle_texture.png", 150, 125, nullptr, nullptr, 0, 0},
    {7008, "bg_walls/egypt_bricks_day.png", "bg_walls/egypt_bricks_night.png", 150, 125, nullptr, nullptr, 0, 0},
    {7009, "bg_walls/japan_sakuras_day.png", "bg_walls/japan_sakuras_night.png", 255, 255, "bg_walls/clouds.png",
     "bg_walls/clouds.png", 175, 100},
    {7010, "bg_walls/holes_day.png", "bg_walls/holes_night.png", 150, 125, nullptr, nullptr, 0, 0},
};

// 7000, 7001 and every unknown theme: plain bricks.
const WallLook& wallLook(SHOP_ITEM theme) {
    for (const WallLook& look : kWallLooks)
        if (look.theme == theme) return look;
    return kBricks;
}

// A picture that tiles and is filtered smoothly.
engine::Texture2D* repeatingTexture(const char* picture) {
    engine::Texture2D* texture = engine::TextureCache::getInstance().addImage(picture);
    // Repeating is what lets a texture rectangle larger than the picture show more tiles. The
    // setting belongs to the cached texture, so other users of the same picture share it.
    texture->setTexParameters({true, true, true});
    return texture;
}

// Gives a sprite a repeating picture and keeps its texture rectangle.
void setRepeatingTexture(engine::Sprite* sprite, const char* picture, const engine::Rect& rect) {
    // The rectangle is applied after the texture, so the grown height holds whatever size the new
    // picture has.
    sprite->setTexture(repeatingTexture(picture));
    sprite->setTextureRect(rect);
}

SHOP_ITEM selectedTheme() { return ShopManager::getInstance()->get_item_selected(SHOP_ITEMS_CATEGORY_THEMES); }

}  // namespace

WeatherLayer* WeatherLayer::create() { return engine::createAutoreleased<WeatherLayer>(); }

bool WeatherLayer::init() {
    if (!GameLayer::init()) return false;
    // Every wall and clouds picture is a tile of one size. The clouds get theirs only while a theme
    // shows them.
    const engine::Size tile = repeatingTexture(kBricksDay)->getContentSize();
    // The wall at z 2 is drawn over the clouds and over the falling pieces, which are both at z 0.
    wall = makeWallSprite(tile, 0.985f, 2);
    clouds = makeWallSprite(tile, 0.95f, 0);
    clouds->setVisible(false);
    // Gives the wall its first picture; up to here the sprites have a size but no texture.
    refresh_ui();
    scheduleUpdate();
    setTouchBlock(false);
    return true;
}

// Three tiles tall, centred on the layer's bottom edge, about 1.8 containers wide; no picture yet.
engine::Sprite* WeatherLayer::makeWallSprite(const engine::Size& tile, float widthFactor, int z) {
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setTextureRect({0, 0, tile.width, 3 * tile.height});
    addChild(sprite, z);
    // With a container 1000 wide the wall becomes about 1807 wide and the clouds about 1743.
    if (tile.width > 0) sprite->setScale(1.835f * widthFactor * getContainer()->getContentSize().width / tile.width);
    // The anchor at the bottom centre makes later growth of the rectangle extend upward while the
    // lower edge stays in place.
    sprite->setAnchorPoint({0.5f, 0});
    sprite->setPosition(getContentSize().width / 2, 0);
    return sprite;
}

void WeatherLayer::refresh_ui() {
    if (!wall) return;
    const SHOP_ITEM theme = selectedTheme();
    const bool night = Settings::getStateOn(SETTINGS_NIGHT_MODE);
    // Read before any texture changes. The clouds receive the wall's rectangle too, so clouds that
    // appear late in a climb are as tall as the wall.
    const engine::Rect kept = wall->getTextureRect();
    const WallLook& look = wallLook(theme);

    if (const char* cloudPicture = night ? look.nightClouds : look.dayClouds) {
        clouds->setOpacity(night ? look.nightCloudsOpacity : look.dayCloudsOpacity);
        setRepeatingTexture(clouds, cloudPicture, kept);
        clouds->setVisible(true);
    } else {
        clouds->setVisible(false);
        clouds->setTexture(nullptr);  // a hidden picture is let go
    }
    wall->setOpacity(night ? look.nightOpacity : look.dayOpacity);
    setRepeatingTexture(wall, night ? look.nightWall : look.dayWall, kept);
    wall->setVisible(theme != kNoWallTheme);
}

void WeatherLayer::update(float dt) {
    // The countdown starts at 0 and keeps falling while another theme is selected, so a snow or
    // sakura theme launches its first pieces on the next update. After that a group of 1 to 5
    // follows every one or two seconds.
    spawnCountdown -= dt;
    if (spawnCountdown <= 0) {
        const SHOP_ITEM theme = selectedTheme();
        if (theme == kSakuraTheme || theme == kSnowTheme) {
            spawnCountdown = static_cast<float>(randomInt(1, 2));
            const int count = randomInt(1, 5);
            const engine::Vec2 origin{engine::Director::getInstance().getVisibleSize().width,
                                      ballPosition.y + 0.65f * getContentSize().height};
            if (theme == kSakuraTheme) animate_sakuras(count, origin);
            else animate_snow_flakes(count, origin);
        }
    }
    if (!wall) return;
    const float parentY = getParent() ? getParent()->getPositionY() : 0.0f;
    // The parent moves down as the camera climbs, and the clouds give back 35 % of that. With the
    // parent at -1000 they stand at +350 inside it, so on screen they have moved 650 while the
    // wall moved 1000.
    clouds->setPosition(getContentSize().width / 2, -0.35f * parentY);

    // Keep the repeating textures ahead of the ball.
    const engine::Rect w = wall->getTextureRect();
    // Grows when less than two tile widths remain above the ball. For a tile 512 square the
    // rectangle starts 1536 high; once the ball passes 512 it becomes 3072. The clouds grow by the
    // same amount, even while hidden, to keep step with the wall.
    if (w.size.height - ballPosition.y < 2 * w.size.width) {
        const float grow = 3 * w.size.width;
        wall->setTextureRect({0, 0, w.size.width, w.size.height + grow});
        const engine::Rect c = clouds->getTextureRect();
        clouds->setTextureRect({0, 0, c.size.width, c.size.height + grow});
    }
}

void WeatherLayer::animate_snow_flakes(int count, const engine::Vec2& origin) {
    launch({"circle_0.png", 0.5f, 2.0f, true}, count, origin);
}

void WeatherLayer::animate_sakuras(int count, const engine::Vec2& origin) {
    launch({"darkmode/japan/sakura.png", 1.25f, 2.15f, false}, count, origin);
}

void WeatherLayer::launch(const Fall& fall, int count, const engine::Vec2& origin) {
    const float unit = 0.01f * getContainer()->getContentSize().width;
    const float height = getContentSize().height;
    for (int i = 0; i < count; ++i) {
        engine::Sprite* piece = engine::Sprite::create(fall.picture);
        const float width = piece->getContentSize().width;
        const float size = engine::random::randomReal(fall.minSize, fall.maxSize);
        // Sizes are percentages of the container's width: with a container of 1000, a size of 2
        // means 20 units, so a picture 40 wide is scaled to 0.5.
        if (width > 0) piece->setScale(unit * size / width);
        // The pivot lies eight heights above the piece, so the sway swings it like a pendulum.
        piece->setAnchorPoint({0.5f, 8.0f});
        // Starts invisible and fades in over 0.3 seconds, so a piece does not pop into view.
        piece->setOpacity(0);
        const uint8_t opacity = fall.randomOpacity ? static_cast<uint8_t>(randomInt(100, 255)) : 255;
        piece->runAction(engine::FadeTo::create(0.3f, opacity));

        const float x = randomInt(3, 97) / 100.0f * origin.x;
        const float y = origin.y + 2 * piece->getTextureRect().size.height;
        piece->setPosition(x, y);
        addChild(piece, 0);

        // The turn out and the turn back are equal, so the sway does not drift: an angle of 50
        // swings the piece between -45 and 5 degrees, taking 1 to 2 seconds each way.
        piece->setRotation(-45);
        const float swing = randomInt(10, 20) / 10.0f;
        const float angle = static_cast<float>(randomInt(40, 60));
        piece->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::EaseInOut::create(engine::RotateBy::create(swing, angle), 2),
                                     engine::EaseInOut::create(engine::RotateBy::create(swing, -angle), 2))));

        const int hundredths = randomInt(10, 50);
        // About one piece in five waits a full second and the rest 0.1 to 0.5, which breaks up a
        // group launched together.
        const float delay = randomInt(1, 5) == 1 ? 1.0f : hundredths / 100.0f;
        // Gives 12.5 to 25 seconds for a fall of one and a half layer heights. The fall runs
        // beside the endless sway, and removing the piece at its end stops both.
        const float fallTime = 1.25f * randomInt(100, 200) / 10.0f;
        piece->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                                  engine::MoveTo::create(fallTime, {x, y - 1.5f * height}),
                                                  engine::FadeTo::create(0.2f, 0), engine::RemoveSelf::create()));
    }
}
