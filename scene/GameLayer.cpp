/*
 * Gives screens their common frame: a centred container of phone proportions, theme backgrounds,
 * title, back button and header. The getters build their node on first use, add it to the layer
 * and return the same one afterwards, with places taken from the layer's size at that moment.
 * refresh_dark_mode_bg_img() reads the night setting and the selected theme, then shows either a
 * theme picture or the plain colour sprite. coversScreen() tests whether that colour sprite hides
 * everything beneath the layer.
 */
#include "scene/GameLayer.h"

#include "app/GameFonts.h"
#include "app/PlatformManager.h"
#include "app/Settings.h"
#include "engine/core/Director.h"
#include "engine/core/Event.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "shop/ShopManager.h"
#include "widgets/TouchListener.h"
#include "widgets/ZQButton.h"

namespace {

constexpr float kContainerRatio = 1.77f;  // height over width, a little under 16:9
constexpr const char* kBackButton = "buttons/back.png";
constexpr const char* kPlainBackground = "darkmode/bg02.png";
constexpr engine::Color3B kTextGrey{140, 140, 140};
constexpr engine::Color3B kNightGrey{40, 40, 40};
constexpr engine::Color3B kDayGrey{222, 222, 222};
constexpr engine::Color3B kHeaderRed{223, 75, 82};

constexpr SHOP_ITEM kFirstTheme = 7000;
constexpr SHOP_ITEM kLastTheme = 7010;
constexpr SHOP_ITEM kJapanTheme = 7009;

struct ThemeBackground {
    SHOP_ITEM theme;
    const char* night;
    const char* day;
};

// Themes 7000 and 7001 are in the theme range but have no row, so backgroundPicture() gives them
// the plain picture.
constexpr ThemeBackground kThemeBackgrounds[] = {
    {7002, "darkmode/circus/dark_background.png", "darkmode/circus/light_background.png"},
    {7003, "darkmode/neon/neon_dark.png", "darkmode/neon/neon_light.png"},
    {7004, "darkmode/cloudy_sky/sky_dark.png", "darkmode/cloudy_sky/sky_light.png"},
    {7005, "darkmode/vikings/dark_background.png", "darkmode/vikings/light_background.png"},
    {7006, "darkmode/notebook/dark_background.png", "darkmode/notebook/light_background.png"},
    {7007, "darkmode/jungle/jungle_bg_night.png", "darkmode/jungle/jungle_bg_day.png"},
    {7008, "darkmode/egypt/egypt_bg_night.png", "darkmode/egypt/egypt_bg_day.png"},
    {7009, "darkmode/japan/j_night.png", "darkmode/japan/j_day.png"},
    {7010, "darkmode/lunch/bg_night.png", "darkmode/lunch/bg_day.png"},
};

const char* backgroundPicture(SHOP_ITEM theme, bool night) {
    for (const ThemeBackground& b : kThemeBackgrounds)
        if (b.theme == theme) return night ? b.night : b.day;
    return kPlainBackground;
}

// Uniform scale giving the node's unscaled width `target`; 1 for an empty node.
float scaleToWidth(const engine::Node* node, float target) {
    const float w = node->getContentSize().width;
    return w > 0 ? target / w : 1.0f;
}

}  // namespace

GameLayer* GameLayer::create() { return engine::createAutoreleased<GameLayer>(); }

bool GameLayer::init() {
    if (!engine::Layer::init()) return false;
    touchBlock = true;
    // Virtual handlers, so the overrides of every screen apply.
    addSwallowingTouchListener(this);
    return true;
}

// Takes the full width if the height then fits, otherwise the full height at 9:16. A layer of 1000
// x 2000 gives 1000 x 1770; one of 1000 x 1600 is too low for 1770 and gives 900 x 1600.
engine::Size GameLayer::containerSize(const engine::Size& layer) {
    const engine::Size size{layer.width, kContainerRatio * layer.width};
    return size.height > layer.height ? engine::Size{0.5625f * layer.height, layer.height} : size;
}

float GameLayer::containerPixelsWide() {
    const engine::Director& director = engine::Director::getInstance();
    const engine::Size visible = director.getVisibleSize(), frame = director.getFrameSizeInPixels();
    // Written as a negation so that a NaN width is turned away along with zero and negative ones,
    // before the division below.
    if (!(visible.width > 0)) return 0;
    // With a visible width of 400 and a frame of 1200 pixels this is 3; an unknown frame width
    // counts as one pixel per point.
    const float pixelsPerPoint = frame.width > 0 ? frame.width / visible.width : 1.0f;
    return containerSize(visible).width * pixelsPerPoint;
}

engine::Sprite* GameLayer::getContainer() {
    if (!container) {
        const engine::Size s = getContentSize();
        const engine::Size size = containerSize(s);
        container = engine::Sprite::create();
        container->setTextureRect({0, 0, size.width, size.height});
        container->setColor(engine::Color3B::WHITE);
        // Fully transparent: the container paints nothing itself, but its content size is what the
        // layout below is measured by.
        container->setOpacity(0);
        container->setPosition(s.width / 2, s.height / 2);
        addChild(container, 1);
    }
    return container;
}

// Turns a point measured from the container's lower left corner into layer coordinates, creating
// the container if need be. With a layer of 1000 x 2000 and a container of 1000 x 1770, (0, 0)
// becomes (0, 115).
engine::Vec2 GameLayer::ContainerPoint(const engine::Vec2& p) {
    const engine::Size s = getContentSize();
    const engine::Size c = getContainer()->getContentSize();
    return {p.x + s.width / 2 - c.width / 2, p.y + s.height / 2 - c.height / 2};
}

float GameLayer::getHeaderUIDefaultPosY() const {
    // Title and back button share this height, so they line up. On a layer 2000 high it is 1870 on
    // an iPhone X and 1930 elsewhere.
    return (PlatformManager::isIphoneX() ? 0.935f : 0.965f) * getContentSize().height;
}

engine::Sprite* GameLayer::getBg() {
    if (!bgColorSprite) {
        const engine::Size s = getContentSize();
        bgColorSprite = engine::Sprite::create();
        bgColorSprite->setTextureRect({0, 0, s.width, s.height});
        bgColorSprite->setPosition(s.width / 2, s.height / 2);
        addChild(bgColorSprite, 0);
    }
    return bgColorSprite;
}

void GameLayer::refresh_dark_mode_bg_colorsprite() {
    // Does nothing until getBg() has made the sprite; a screen without one gets none from here.
    if (bgColorSprite) bgColorSprite->setColor(Settings::getStateOn(SETTINGS_NIGHT_MODE) ? kNightGrey : kDayGrey);
}

void GameLayer::refresh_dark_mode_bg_img() {
    const bool night = Settings::getStateOn(SETTINGS_NIGHT_MODE);
    const SHOP_ITEM theme = ShopManager::getInstance()->get_item_selected(SHOP_ITEMS_CATEGORY_THEMES);
    const engine::Size s = getContentSize();
    const float containerWidth = getContainer()->getContentSize().width;

    // Taken out first, so that repeated refreshes do not stack decorations; the list is emptied
    // with them because it would otherwise keep pointers to removed nodes.
    for (engine::Sprite* decoration : themeDecorations) decoration->removeFromParentAndCleanup(true);
    themeDecorations.clear();

    if (!themeBgImage) {
        themeBgImage = engine::Sprite::create();
        addChild(themeBgImage, 1);
        themeBgImage->setPosition(s.width / 2, s.height / 2);
    }
    const bool inRange = theme >= kFirstTheme && theme <= kLastTheme;
    const bool themedPicture = theme >= 7002 && theme <= kLastTheme;
    // Themes 7002 to 7010 show a picture day and night, 7000 and 7001 only at night, and anything
    // outside the range never does.
    const bool shown = inRange && (themedPicture || night);
    if (shown) {
        themeBgImage->setTexture(backgroundPicture(theme, night));
        // As wide as the container and as tall as the layer.
        themeBgImage->setScale(scaleToWidth(themeBgImage, containerWidth));
        const float h = themeBgImage->getContentSize().height;
        // Replaces only the vertical part of the uniform scale above, so the picture may be
        // stretched. A 500 x 1000 picture on a layer of 1000 x 2200 gets scale 2 across and 2.2
        // upwards.
        if (h > 0) themeBgImage->setScaleY(s.height / h);
    } else {
        themeBgImage->setTexture(nullptr);  // a hidden picture is let go
    }
    themeBgImage->setVisible(shown);

    if (theme == kJapanTheme) {
        engine::Sprite* mountain = engine::Sprite::create("darkmode/japan/mountain.png");
        mountain->setOpacity(100);
        mountain->setScale(scaleToWidth(mountain, s.width));
        // Must follow setScale(): half the scaled height puts the mountain's foot on the layer's
        // lower edge.
        mountain->setPosition(s.width / 2, mountain->getBoundingBox().size.height / 2);
        engine::Sprite* sky = engine::Sprite::create(night ? "darkmode/japan/moon.png" : "darkmode/japan/sun.png");
        sky->setScale(scaleToWidth(sky, (night ? 0.2f : 0.35f) * containerWidth));
        // On a layer of 1000 x 2000 the container is 1770 high, so the centre lies at 1000 + 708 =
        // 1708.
        sky->setPosition(s.width / 2, s.height / 2 + 0.4f * getContainer()->getContentSize().height);
        for (engine::Sprite* decoration : {mountain, sky}) {
            addChild(decoration, 2);
            themeDecorations.push_back(decoration);
        }
    }

    if (bgColorSprite) {
        // Undoes what the branch below set on an earlier refresh, in case a theme within the range
        // has been chosen since.
        bgColorSprite->setLocalZOrder(0);
        bgColorSprite->setColor(engine::Color3B::WHITE);
    }
    if (!inRange) {
        // getBg() creates the sprite if there is none, so the two lines after it can use the
        // member directly.
        getBg()->setLocalZOrder(1);
        bgColorSprite->setColor(night ? kNightGrey : kDayGrey);
        bgColorSprite->setVisible(true);
    }
}

// Answers true only when the colour sprite surely covers the screen; every doubtful case gives
// false. It reads the member rather than calling getBg(), so asking never creates a background.
bool GameLayer::coversScreen(const engine::AffineTransform& parentTransform, const engine::DisplayState& parent) const {
    const engine::Sprite* bg = bgColorSprite;
    if (!bg || !bg->isVisible() || bg->getParent() != this) return false;
    // Uses the opacity after the parent's and the layer's own display state are applied, so a
    // layer that is fading does not count as covering.
    if (bg->displayFor(childDisplay(displayFor(parent))).opacity < 255) return false;
    // Goes from the sprite's space through the layer's and the parent's, so a layer that is
    // shifted or scaled during a transition is measured where it is drawn.
    const engine::AffineTransform world = parentTransform * getNodeToParentTransform() * bg->getNodeToParentTransform();
    if (world.b != 0 || world.c != 0) return false;  // turned: no box to trust
    const engine::Rect box = world.applyToRect({engine::Vec2::ZERO, bg->getContentSize()});
    const engine::Size screen = engine::Director::getInstance().getVisibleSize();
    return box.getMinX() <= 0 && box.getMinY() <= 0 && box.getMaxX() >= screen.width && box.getMaxY() >= screen.height;
}

engine::Label* GameLayer::getTitleLabel() {
    if (!titleLabel) {
        const engine::Size s = getContentSize();
        titleLabel = engine::Label::createWithTTF("TITLE X", game_fonts::kBold, 0.0255f * s.height);
        titleLabel->setAnchorPoint({0.5f, 0.55f});
        titleLabel->setPosition(s.width / 2, getHeaderUIDefaultPosY());
        titleLabel->setColor(kTextGrey);
        titleLabel->setOpacity(255);
        addChild(titleLabel, 2);
    }
    return titleLabel;
}

ZQButton* GameLayer::getBackButton() {
    if (!backButton) {
        backButton = ZQButton::createWithImage(kBackButton);
        // The member stays null after a failure, so the next call tries again; callers have to
        // expect null.
        if (!backButton) return nullptr;
        const float width = getContentSize().width;
        backButton->setPosition(0.05f * width + backButton->getContentSize().width / 2, getHeaderUIDefaultPosY());
        // The button is drawn at just 3.5 percent of the container's width, so its touch area is
        // made larger than its picture.
        backButton->setTouchAreaScale(4.5f);
        backButton->setScale(scaleToWidth(backButton, 0.035f * getContainer()->getContentSize().width));
        backButton->getContentSprite()->setColor(kTextGrey);
        addChild(backButton, 2);
    }
    return backButton;
}

engine::Sprite* GameLayer::getHeader() {
    if (!header) {
        const engine::Size s = getContentSize();
        header = engine::Sprite::create();
        header->setTextureRect({0, 0, s.width, 0.1f * s.height});
        header->setColor(kHeaderRed);
        // The centre sits half the header's height below the top, so the upper edges meet: on a
        // layer 2000 high the header is 200 high and centred at 1900.
        header->setPosition(s.width / 2, s.height - header->getContentSize().height / 2);
        addChild(header, 1);
    }
    return header;
}
