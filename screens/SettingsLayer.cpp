/*
 * Builds the settings screen in one pass and then serves as data source and tap handler for its
 * list. animateOnEnter() creates the header, the privacy button, the optional banner and the list,
 * and only then reloads the list, which asks back through the getCell and getNumber methods. A tap
 * goes to the delegate first, and the row, the vibration and the click follow from the stored
 * switch afterwards. The drawn promo entry is kept in promoEntry, so that the picture on show and
 * the game a tap opens come from the same table row.
 */
#include "screens/SettingsLayer.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "app/GameFonts.h"
#include "app/Settings.h"
#include "app/SoundDirector.h"
#include "engine/core/Actions.h"
#include "engine/core/Easing.h"
#include "engine/core/Random.h"
#include "engine/render/Create.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "screens/PopupLayout.h"
#include "screens/SettingsCell.h"
#include "widgets/ZQButton.h"
#include "widgets/ZQCollectionView.h"
#include "zq/ZQUserDefault.h"

namespace {

constexpr const char* kTitle = "SETTINGS";
constexpr const char* kCaption = "PLAY MORE\nGAMES!";
constexpr const char* kStudioTitlePicture = "splash_vantorra/splash_pellwick_title.png";
constexpr const char* kFacebookPicture = "settings/facebook.png";
constexpr const char* kInstagramPicture = "settings/instagram.png";

constexpr uint8_t kBackgroundOpacity = 251;
// These numbers become part of the stored keys, so changing one would orphan the flag already
// saved under the old number.
constexpr int kFacebookPage = 1;
constexpr int kInstagramPage = 2;

// z-orders on the layer
constexpr int kSeparatorZ = 1;
// Must stay above the strip's 1 for the banner's pictures to be drawn over it.
constexpr int kBannerZ = 2;
constexpr int kListZ = 2;
constexpr int kPrivacyZ = 5;
constexpr int kFollowZ = 7;

constexpr float kWobbleSeconds = 0.4f;
constexpr float kWobbleAngle = 5.0f;
constexpr float kWobbleRate = 2.3f;

struct PromoEntry {
    const char* picture;
    promo_type game;
};

// Entries 1 and 2 are never drawn; they stay for the tap handler.
constexpr std::array<PromoEntry, SettingsLayer::kPromoEntries> kPromoTable{{
    {"settings/promo_1.png", 0},
    {"settings/promo_2.png", 1},
    {"settings/promo_3.png", 2},
    {"settings/promo_4.png", 3},
    {"settings/promo_5.png", 5},
}};

// Entries count from 1 while the array counts from 0: entry 5 reads index 4. Anything outside 1 to
// 5 gives nullptr, including the -1 that promoEntry holds before a draw.
const PromoEntry* promoAt(int entry) {
    if (entry < 1 || entry > SettingsLayer::kPromoEntries) return nullptr;
    return &kPromoTable[static_cast<size_t>(entry - 1)];
}

// The content size ignores the node's own scale, so positions based on what is drawn need this
// product. It is right only after the node has been scaled.
float drawnWidth(const engine::Node* node) { return node->getContentSize().width * node->getScaleX(); }
float drawnHeight(const engine::Node* node) { return node->getContentSize().height * node->getScaleY(); }

// A picture button of that drawn height on the layer.
ZQButton* addButton(engine::Node* parent, const std::string& picture, float height, int z) {
    ZQButton* button = ZQButton::createWithImage(picture);
    // Without a button nothing is added, and callers must check for nullptr before placing it.
    if (!button) return nullptr;
    popup_layout::scale_to_height(button, height);
    parent->addChild(button, z);
    return button;
}

// Reading and writing both build the key here, so they cannot drift apart; n = 2 gives
// "stars_given_2". The longest int needs 11 characters, which with the 12 of the prefix and the
// terminator fits in 32.
std::string givenKey(int n) {
    char key[32];
    std::snprintf(key, sizeof key, "stars_given_%i", n);
    return key;
}

}  // namespace

SettingsLayer* SettingsLayer::create() {
    return engine::createOrNull<SettingsLayer>([](SettingsLayer& l) { return l.GameLayer::init(); });
}

std::vector<std::string> SettingsLayer::pictures() {
    // The result starts with the strip, then promo_5, promo_4 and promo_3 in the order the draws
    // 1, 51 and 76 first reach them. The search keeps the other 97 draws from adding repeats.
    std::vector<std::string> shown = {kSeparatorPicture};
    for (int u = 1; u <= 100; ++u) {  // every entry a draw may give
        const std::string promo = promo_picture(promo_entry_for_draw(u));
        if (std::find(shown.begin(), shown.end(), promo) == shown.end()) shown.push_back(promo);
    }
    for (const char* picture : {kStudioTitlePicture, kPrivacyPicture, kFacebookPicture, kInstagramPicture})
        shown.emplace_back(picture);
    for (const std::string& picture : SettingsCell::pictures()) shown.push_back(picture);
    return shown;
}

engine::Sprite* SettingsLayer::createBannerStrip(const engine::Size& layer) {
    engine::Sprite* strip = engine::Sprite::create(kSeparatorPicture);
    const engine::Size size = strip->getContentSize();
    // The two axes scale independently, so the picture is stretched to the full width and 35% of
    // the height. An empty picture keeps its scale, which avoids dividing by zero.
    if (size.width > 0 && size.height > 0) {
        strip->setScaleX(layer.width / size.width);
        strip->setScaleY(0.35f * layer.height / size.height);
    }
    // Half the drawn height puts the lower edge at y = 0: on a layer 1000 high the strip is 350
    // high and centred at 175.
    strip->setPosition(0.5f * layer.width, 0.5f * drawnHeight(strip));
    return strip;
}

void SettingsLayer::animateOnEnter(bool banner) {
    setTouchBlock(true);
    popup_layout::background(this, kBackgroundOpacity);
    getTitleLabel()->setString(kTitle);
    getBackButton();

    const engine::Size layer = getContentSize();
    const engine::Size c = getContainer()->getContentSize();
    privacyButton = ZQButton::createWithImage(kPrivacyPicture);
    if (privacyButton) {
        popup_layout::scale_to_width(privacyButton, 0.4f * c.width);
        addChild(privacyButton, kPrivacyZ);
    }

    // Without the banner promoEntry stays -1, the promo and follow buttons stay null, and the
    // follow flags are not written.
    if (banner) buildBanner();
    buildList();

    // From three rows up the list moves higher and the privacy button lower, which leaves room for
    // the extra row: their centres are 0.25 of the layer's height apart instead of 0.15.
    const bool threeRows = Settings::getItems().size() >= 3;
    listView->setPosition(0.5f * layer.width, (threeRows ? 0.65f : 0.6f) * layer.height);
    if (privacyButton) privacyButton->setPosition(0.5f * layer.width, (threeRows ? 0.4f : 0.45f) * layer.height);

    // Comes after buildList() because the rows are requested through the delegate set there.
    listView->reloadData();
    listView->scrollToTop();
}

void SettingsLayer::buildList() {
    const engine::Size c = getContainer()->getContentSize();
    listView = ZQCollectionView::createWithSize({0.65f * c.width, 0.5f * c.height});
    addChild(listView, kListZ);
    listView->setOpacity(0);
    listView->setAnchorPoint({0.5f, 0.5f});
    listView->setCollectionViewDelegate(this);
    listView->setScaleCellonTouch(true);
    listView->setScrollEnabled(false);
    listView->clippingFlag = false;
}

// The promo button in the middle of the strip, the caption to its left, the studio title with its
// follow buttons to its right.
void SettingsLayer::buildBanner() {
    const engine::Size layer = getContentSize();
    const engine::Size c = getContainer()->getContentSize();
    // Drawn before the button is built, since the picture depends on it, and kept for the later
    // tap.
    promoEntry = promo_entry_for_draw(engine::random::randomInt(1, 100));

    engine::Sprite* separator = createBannerStrip(layer);
    addChild(separator, kSeparatorZ);

    promoButton = addButton(this, promo_picture(promoEntry), 0.18f * c.height, kBannerZ);
    if (promoButton) {
        promoButton->setPosition(0.5f * layer.width, separator->getPositionY() + 0.2f * drawnHeight(promoButton));
        // The callback captures this layer, so the button must not outlive it; as a child of the
        // layer it normally goes with it.
        promoButton->setVoidTouchDownCallback([this] { did_select_pellwick_promo(); });
        auto swing = [](float angle) {
            return engine::EaseInOut::create(engine::RotateTo::create(kWobbleSeconds, angle), kWobbleRate);
        };
        // One full cycle takes 0.8 seconds. The first swing covers 5 degrees from upright, each
        // later one 10 degrees from side to side.
        promoButton->runAction(
            engine::RepeatForever::create(engine::Sequence::create(swing(-kWobbleAngle), swing(kWobbleAngle))));
    }
    // The title, the follow buttons and the caption all hang from this height, so a missing promo
    // button falls back to the strip's centre.
    const float promoY = promoButton ? promoButton->getPositionY() : separator->getPositionY();

    engine::Sprite* studio = engine::Sprite::create(kStudioTitlePicture);
    popup_layout::scale_to_height(studio, 0.055f * c.height);
    const float studioH = drawnHeight(studio);
    studio->setPosition(0.5f * layer.width + 0.325f * c.width, promoY + 0.7f * studioH);
    addChild(studio, kBannerZ);

    const float followY = studio->getPositionY() - 1.4f * studioH;
    auto addFollow = [&](const char* picture, float side, std::function<void()> open) {
        ZQButton* button = addButton(this, picture, 0.06f * c.height, kFollowZ);
        if (!button) return button;
        // The side is -1 for left and 1 for right. Two equally wide buttons end up 1.3 widths
        // apart, which is more than the 1.25 by which the next line scales their touch areas.
        button->setPosition(studio->getPositionX() + side * 0.65f * drawnWidth(button), followY);
        button->setTouchAreaScale(1.25f);
        button->setVoidTouchDownCallback(std::move(open));
        return button;
    };
    set_apples_given(kFacebookPage);
    facebookButton = addFollow(kFacebookPicture, -1.0f, [] { PlatformManager::open_facebook_pellwick(); });
    set_apples_given(kInstagramPage);
    instagramButton = addFollow(kInstagramPicture, 1.0f, [] { PlatformManager::open_instagram_pellwick(); });

    engine::Label* caption = engine::Label::createWithTTF(kCaption, game_fonts::kBold, 0.0225f * c.height);
    caption->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    caption->setColor(engine::Color3B::WHITE);
    caption->setPosition(0.5f * layer.width - 0.325f * c.width, studio->getPositionY() - 0.8f * studioH);
    addChild(caption, kBannerZ);
}

int SettingsLayer::getNumberOfSections(ZQCollectionView*) { return 1; }

int SettingsLayer::getNumberOfItems(ZQCollectionView*, int) { return static_cast<int>(Settings::getItems().size()); }

// The list is half the container's height and a row a fifth of that. For a container 1000 high the
// list is 500 and a row 100, with gaps of 6.5 before and 10 after the section.
engine::Size SettingsLayer::getCellSize(ZQCollectionView* view) {
    const engine::Size size = view->getContentSize();
    return {size.width, 0.2f * size.height};
}

ZQCollectionViewCell* SettingsLayer::getCellItem(ZQCollectionView* view, int section, int item) {
    // A cell the view already has is reused; only a new one is created and handed to the view.
    ZQCollectionViewCell* cell = view->dequeCellItem(section, item);
    if (!cell) {
        cell = SettingsCell::create();
        if (!cell) return nullptr;
        view->addCell(cell);
    }
    auto* row = dynamic_cast<SettingsCell*>(cell);
    const std::vector<settings_type> items = Settings::getItems();
    // The list of switches is read afresh here, so an index that no longer fits leaves the cell's
    // type as it was instead of reading past the end.
    if (!row || item < 0 || item >= static_cast<int>(items.size())) return cell;

    const settings_type type = items[static_cast<size_t>(item)];
    row->setType(type);
    // Set to true or false on every fill, so a reused row does not keep the setting of the switch
    // it showed before.
    row->setForceDisableScaleOnTouch(type == SETTINGS_SOUNDS || type == SETTINGS_VIBRATION);
    return cell;
}

// The order matters: the delegate must flip the switch before anything reads it. Tapping vibration
// while it is off makes the state on, so the phone vibrates; tapping it again does not. Without a
// delegate nothing is flipped, and the row just plays towards the unchanged state.
void SettingsLayer::didSelectCell(ZQCollectionView*, ZQCollectionViewCell* cell) {
    auto* row = dynamic_cast<SettingsCell*>(cell);
    if (!row) return;
    const settings_type type = row->getType();
    if (delegate) delegate->settings_did_change(type);
    if (type == SETTINGS_VIBRATION && Settings::getStateOn(SETTINGS_VIBRATION)) PlatformManager::vibrate();
    SoundDirector::getInstance()->playSound(gSound_button_click, false);
    row->changeState(true);
}

float SettingsLayer::getSeperatorBefore(ZQCollectionView* view, int) { return 0.065f * getCellSize(view).height; }

float SettingsLayer::getSeperatorAfter(ZQCollectionView* view, int) { return 0.1f * getCellSize(view).height; }

void SettingsLayer::did_select_pellwick_promo() {
    // An entry outside the table opens nothing.
    if (const PromoEntry* entry = promoAt(promoEntry)) PlatformManager::open_game(entry->game);
}

void SettingsLayer::set_apples_given(int n) { ZQUserDefault::getInstance()->setBoolForKey(givenKey(n).c_str(), true); }

bool SettingsLayer::get_apples_given(int n) {
    return ZQUserDefault::getInstance()->getBoolForKey(givenKey(n).c_str(), false);
}

// Draws 1 to 50 give 5, 51 to 75 give 4 and 76 to 100 give 3. pictures() walks the same range, so
// a change to the range must be made there and in buildBanner() too.
int SettingsLayer::promo_entry_for_draw(int u) {
    if (u <= 50) return 5;
    if (u <= 75) return 4;
    return 3;
}

std::string SettingsLayer::promo_picture(int entry) {
    const PromoEntry* e = promoAt(entry);
    return e ? e->picture : "";
}

promo_type SettingsLayer::promo_game(int entry) {
    const PromoEntry* e = promoAt(entry);
    return e ? e->game : -1;
}
