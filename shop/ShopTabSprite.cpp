/*
 * Lays out one image button per category across the strip's own width and keeps the buttons in
 * tabButtons for later recolouring. prepare() divides the content size, so that size must be set
 * before it runs. A button's tag carries its category, which the touch handlers and setSelected()
 * read back. prepare() colours nothing itself; the orange and grey come from a later
 * setSelected().
 */
#include "shop/ShopTabSprite.h"

#include "app/Game.h"
#include "app/GameFonts.h"
#include "engine/render/Label.h"
#include "screens/PopupLayout.h"
#include "widgets/ZQButton.h"

namespace {

const engine::Color3B kSelected{251, 139, 37};
const engine::Color3B kUnselected{191, 191, 191};

struct TabLook {
    const char* icon;
    const char* text;
};

TabLook lookOf(SHOP_ITEMS_CATEGORY category) {
    if (category == SHOP_ITEMS_CATEGORY_THEMES) return {ShopTabSprite::kThemesIcon, "THEMES"};
    return {ShopTabSprite::kBallsIcon, "BALLS"};
}

}  // namespace

ShopTabSprite::~ShopTabSprite() = default;

engine::Color3B ShopTabSprite::getTabColor(bool selected) { return selected ? kSelected : kUnselected; }

void ShopTabSprite::prepare(std::vector<SHOP_ITEMS_CATEGORY> categories) {
    if (categories.empty()) return;
    // A strip 600 wide with two categories gives tab = 300, so x is 150 and then 450, and buttons
    // are scaled to 285 wide. The return on an empty list keeps this from dividing by zero.
    const float tab = getContentSize().width / static_cast<float>(categories.size());
    float x = tab / 2;
    for (SHOP_ITEMS_CATEGORY category : categories) {
        // A button that can't be created leaves a gap: x still advances, so the other tabs keep
        // their places.
        if (ZQButton* button = addTab(category, x, 0.95f * tab)) tabButtons.push_back(button);
        x += tab;
    }
}

ZQButton* ShopTabSprite::addTab(SHOP_ITEMS_CATEGORY category, float x, float width) {
    ZQButton* button = ZQButton::createWithImage(kTabPicture);
    if (!button) return nullptr;
    popup_layout::scale_to_width(button, width);
    addChild(button);
    button->setPosition(x, 0.45f * button->getBoundingBox().size.height);
    button->setTag(category);
    // The call-back member is looked up at touch time, so it may be set after prepare(); while it
    // is empty the touch does nothing.
    button->setVoidTouchDownCallback([this, button] {
        if (tabCallback) tabCallback(static_cast<SHOP_ITEMS_CATEGORY>(button->getTag()));
    });
    button->setTouchBeginCallback([this, button] {
        if (tabPressCallback) tabPressCallback(static_cast<SHOP_ITEMS_CATEGORY>(button->getTag()));
    });

    engine::Sprite* content = button->getContentSprite();
    const engine::Size c = content->getContentSize();
    const TabLook look = lookOf(category);
    engine::Sprite* icon = engine::Sprite::create(look.icon);
    popup_layout::scale_to_height(icon, 0.5f * c.height);
    icon->setPositionY(0.5f * c.height);
    content->addChild(icon);
    engine::Label* label = engine::Label::createWithTTF(look.text, game_fonts::kBold, 0.4f * c.height);
    label->setPositionY(0.5f * c.height);
    content->addChild(label);
    Game::align_x_side_by_side(icon, label, 0.2f * icon->getBoundingBox().size.height);
    return button;
}

void ShopTabSprite::setSelected(SHOP_ITEMS_CATEGORY category) {
    for (ZQButton* button : tabButtons) button->getContentSprite()->setColor(getTabColor(button->getTag() == category));
}
