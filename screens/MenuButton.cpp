/*
 * Builds a picture tile in layers and sets its fill from counts held elsewhere. create() stores
 * the kind and then runs prepare(), which picks icon, title and fill from that kind and stacks
 * bar, icon and title on the content sprite. The challenges share is read once, while
 * icon_progression_upgrade() computes the CUSTOMIZE share both during prepare() and on later
 * calls. Showing and hiding switch the active flag here and leave the motion to menu_buttons.
 */
#include "screens/MenuButton.h"

#include <string>

#include "app/GameFonts.h"
#include "challenges/Challenges.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "rewards/BallMissions.h"
#include "screens/ImageButtonFactory.h"
#include "screens/MenuButtonAnimations.h"
#include "shop/ShopManager.h"

namespace {

constexpr const char* kChallengesIcon = "menubuttons/challenges.png";
constexpr const char* kCustomizeIcon = "menubuttons/customize.png";
constexpr engine::Color3B kTileBlue{32, 172, 252};
constexpr engine::Color3B kFillOrange{251, 126, 35};

// The shop categories whose items count towards the CUSTOMIZE fill.
constexpr SHOP_ITEMS_CATEGORY kCustomizeCategories[] = {
    SHOP_ITEMS_CATEGORY_BALLS,         SHOP_ITEMS_CATEGORY_CHALLENGE_BALLS, SHOP_ITEMS_CATEGORY_THEMES,
    SHOP_ITEMS_CATEGORY_FORTUNE_BALLS, SHOP_ITEMS_CATEGORY_SEASON_THEMES,   SHOP_ITEMS_CATEGORY_VIDEO_BALLS,
};

}  // namespace

MenuButton* MenuButton::create(MENU_BUTTON_TYPE kind) {
    return createImageButton<MenuButton>(kPicture, [kind](MenuButton& b) {
        // The kind is stored first because prepare() branches on it; at the initial -1 the tile
        // would keep the default text and an empty bar.
        b.setType(kind);
        b.prepare();
    });
}

// Integer division rounds down: 2 of 3 gives 200 / 3 = 66, so 100 appears only once `done` reaches
// `all`.
int MenuButton::fill_percent(int done, int all) { return all > 0 ? done * 100 / all : 0; }

void MenuButton::prepare() {
    engine::Sprite* content = getContentSprite();
    const float w = content->getContentSize().width, h = content->getContentSize().height;

    std::string icon = kChallengesIcon, text = "NAME X";
    // Stays 0 for CUSTOMIZE, whose share icon_progression_upgrade() sets further down.
    int fill = 0;
    if (type == MENU_BUTTON_TYPE_CUSTOMIZE) {
        icon = kCustomizeIcon;
        text = "CUSTOMIZE";
    } else if (type == MENU_BUTTON_TYPE_CHALLENGES) {
        text = "CHALLENGES";
        const int all = Challenges::get_challenges_all_count();
        const int completed = Challenges::get_challenges_completed_count();
        fill = fill_percent(completed, all);
        if (completed >= all) text = "ALL DONE!";
    }
    content->setColor(kTileBlue);

    // The bar reuses the tile's own picture, so fill and tile share one outline.
    engine::Sprite* bar = engine::Sprite::create(kPicture);
    bar->setColor(kFillOrange);
    progressFill = engine::ProgressTimer::create(bar);
    progressFill->setType(engine::ProgressTimer::Type::BAR);
    // Fixed at the bottom edge and changing only in height, so 25 percent covers the lowest
    // quarter.
    progressFill->setMidpoint({0.5f, 0});
    progressFill->setBarChangeRate({0, 1});
    const float barWidth = progressFill->getContentSize().width;
    if (barWidth > 0) progressFill->setScale(w / barWidth);
    progressFill->setAnchorPoint({0.5f, 0.5f});
    progressFill->setPosition(w / 2, h / 2);
    progressFill->setPercentage(static_cast<float>(fill));
    // Needs progressFill to exist, and follows setPercentage() so that the 0 from above does not
    // overwrite the CUSTOMIZE share.
    icon_progression_upgrade();
    content->addChild(progressFill);

    engine::Sprite* iconSprite = engine::Sprite::create(icon);
    const float iconHeight = iconSprite->getContentSize().height;
    if (iconHeight > 0) iconSprite->setScale(0.6f * h / iconHeight);
    iconSprite->setPosition(0.5f * w, 0.6f * h);
    content->addChild(iconSprite);

    title = engine::Label::createWithTTF(text, game_fonts::kRegular, 0.135f * h);
    title->setPosition(0.435f * w, 0.165f * h);
    content->addChild(title);
}

void MenuButton::icon_progression_upgrade() {
    if (type != MENU_BUTTON_TYPE_CUSTOMIZE || !progressFill) return;
    auto shop = ShopManager::getInstance();
    int total = 0;
    for (SHOP_ITEMS_CATEGORY category : kCustomizeCategories) total += static_cast<int>(shop->get_items(category).size());
    total += static_cast<int>(BallMissions::getBallMissions().size() + BallMissions::getSecretBallMIssions().size());
    const int owned = static_cast<int>(shop->get_items_purchased(SHOP_ITEMS_CATEGORY_ALL).size());
    // With 30 owned out of a total of 120 the bar goes to 30 * 100 / 120 = 25.
    progressFill->setPercentage(static_cast<float>(fill_percent(owned, total)));
}

void MenuButton::action_show(bool animated, float delay) {
    setActive(true);
    menu_buttons::action_show(this, baseScale, animated, delay);
}

void MenuButton::action_hide(bool animated, float) {
    setActive(false);
    menu_buttons::action_hide(this, animated);
}
