/*
 * Builds the shop screen from the top down: ornament, video button, tab bar, dividing line, then
 * two lists filling the space to the bottom bar. Each piece takes its place from the one above, so
 * init() must keep that order. Both tabs exist from the start; didSelectCategory() only switches
 * which list, counter and bonus button are visible, finding lists by the category in their tag.
 * While a finger rests on a tab, drawTabAhead() prepares that tab's hidden nodes. The video
 * button's state is kept in videoButtonActive and rechecked by a timer.
 */
#include "shop/ShopLayer.h"

#include "app/GameFonts.h"
#include "app/PlatformManager.h"
#include "app/Settings.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Easing.h"
#include "engine/core/Event.h"
#include "engine/render/Create.h"
#include "engine/render/Label.h"
#include "engine/render/SDLRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "rewards/BallMissionReports.h"
#include "screens/CoinsAmmountSprite.h"
#include "screens/PopupLayout.h"
#include "shop/ShopLayerThemeCell.h"
#include "shop/ShopManager.h"
#include "shop/ShopTabSprite.h"
#include "shop/VideoRewardButton.h"
#include "widgets/ZQButton.h"
#include "widgets/ZQCollectionView.h"

namespace {

constexpr const char* kTitle = "CUSTOMIZE";
constexpr const char* kWheelFolder = "fortune_wheel/fortune_wheel_button/";
constexpr const char* kRecheckKey = "shop_video_check";
constexpr const char* kTabAheadKey = "shop_tab_ahead";
constexpr unsigned kTabAheadFrames = 20;  // a long press at most
const engine::Color3B kWhite{255, 255, 255};
const engine::Color3B kOrnamentDay{170, 170, 170};
const engine::Color3B kOrnamentNight{80, 80, 80};
const engine::Color3B kLineGrey{124, 124, 124};
const engine::Color3B kBottomBarGrey{170, 170, 170};
// The ornament, the line and the bottom bar lie over the lists and bonus buttons, so cells pass
// beneath them; the title and back button lie over everything else here.
constexpr int kListZ = 2, kButtonZ = 2, kDecorZ = 3, kHeaderZ = 4;
// Shared by the lists, the bonus buttons, the tab bar and the width the theme pictures are decoded
// for, so all of them change together.
constexpr float kListWidth = 0.825f;  // of the container's width
constexpr float kBottomBarHeight = 0.085f;  // of the screen's height

std::string wheelPicture(const char* name) { return std::string(kWheelFolder) + name; }

// A picture of that height at a point of the parent.
engine::Sprite* addByHeight(engine::Node* parent, const std::string& picture, float height, const engine::Vec2& at) {
    engine::Sprite* sprite = engine::Sprite::create(picture);
    popup_layout::scale_to_height(sprite, height);
    sprite->setPosition(at);
    parent->addChild(sprite);
    return sprite;
}

// The bonus buttons hang just below the ornament.
void placeBelow(ZQButton* button, const engine::Sprite* ornament, float x) {
    // Positions are taken as centres. A factor of 0.75 leaves a gap of a quarter of the button's
    // height: with the ornament's bottom at 1000 and a button 80 high, the centre is at 940 and
    // the top at 980.
    const float bottom = ornament->getPositionY() - ornament->getBoundingBox().size.height / 2;
    button->setPosition(x, bottom - 0.75f * button->getBoundingBox().size.height);
}

}  // namespace

ShopLayer* ShopLayer::create() {
    return engine::createOrNull<ShopLayer>([](ShopLayer& layer) { return layer.init(); });
}

ShopLayer::~ShopLayer() = default;

// Names the pictures of the ornament, the video button, the tabs, the counter's star and the line.
// The fortune-wheel button's are left out, as that button starts hidden. A picture added to the
// visible header belongs here too.
std::vector<std::string> ShopLayer::headerPictures() {
    return {kOrnamentPicture,          video_reward_button::kActivePicture, video_reward_button::kInactivePicture,
            ShopTabSprite::kTabPicture, ShopTabSprite::kBallsIcon,           ShopTabSprite::kThemesIcon,
            CoinsAmmountSprite::kGreyStar, kLinePicture};
}

bool ShopLayer::init() {
    if (!GameLayer::init()) return false;
    // Read before any cell exists, so it is the ball selected on arrival, whatever is chosen
    // later.
    ballAtOpening = ShopManager::getInstance()->get_item_selected(SHOP_ITEMS_CATEGORY_BALLS);
    BallMissionReports::shop_opened();
    setTouchBlock(true);
    popup_layout::background(this, 255);
    {
        // The header and the lists' frame are whole on the screen's first frame: what the loader
        // has not brought of their pictures by then decodes side by side as they are built. The
        // lists' cells and the THEMES tab's button take theirs from the loader.
        engine::TextureCache::DecodeBatch shownAtOnce;
        engine::Label* title = getTitleLabel();
        title->setString(kTitle);
        title->setColor(kWhite);
        title->setLocalZOrder(kHeaderZ);
        if (ZQButton* back = getBackButton()) {
            back->getContentSprite()->setColor(kWhite);
            back->setLocalZOrder(kHeaderZ);
        }
        addOrnament();
        addVideoButton();
        bonusCounter = video_reward_button::add_bonus_counter(videoButton);
        // Follows add_bonus_counter(), because showing the state needs both the button and its
        // counter.
        refresh_video_reward_button(-1);
        addTabBar();
        addBars();
    }
    addFortuneWheelButton();
    schedule([this](float dt) { update_video_button(dt); }, video_reward_button::kRecheckInterval, kRecheckKey);
    // Needs addBars() to have run: the lists' height is measured from the line.
    addLists();
    // The header's parts lie on the flat background: each is drawn from a picture of itself while
    // it holds still (the fortune-wheel button's wheel keeps turning).
    for (engine::Sprite* part : headerParts())
        if (part) part->drawFromPicture(flatBackdrop());
    return true;
}

// The video button and the tab bar may be null when their creation failed, so callers test each
// entry.
std::array<engine::Sprite*, 3> ShopLayer::headerParts() const { return {ornament, videoButton, tabBar}; }

// Hiding drops the kept pictures of the cells in both lists and of the header parts; showing drops
// nothing. updatePictures() runs either way, after the base class has taken the new visibility.
void ShopLayer::setVisible(bool visible) {
    if (!visible) {
        for (ZQCollectionView* view : collectionViews)
            for (ZQCollectionViewCell* cell : view->getCells()) cell->forgetPicture();
        for (engine::Sprite* part : headerParts())
            if (part) part->forgetPicture();
    }
    GameLayer::setVisible(visible);
    updatePictures();
}

void ShopLayer::addOrnament() {
    const engine::Size s = getContentSize();
    ornament = engine::Sprite::create(kOrnamentPicture);
    popup_layout::scale_to_width(ornament, getContainer()->getContentSize().width);
    const engine::Size o = ornament->getContentSize();
    // Replaces only the horizontal scale: a picture 1000 wide on a screen 1080 wide gets 1.08,
    // while the vertical scale stays as it was. The test avoids dividing by zero when the picture
    // has no size.
    if (o.width > 0) ornament->setScaleX(s.width / o.width);  // across the whole screen
    ornament->setColor(Settings::getStateOn(SETTINGS_NIGHT_MODE) ? kOrnamentNight : kOrnamentDay);
    // Makes the ornament a tenth of the screen high: with a screen of 2000 and a picture of 100,
    // the scale is 2 and the drawn height 200.
    if (PlatformManager::isIphoneX() && o.height > 0) ornament->setScaleY(0.1f * s.height / o.height);
    // Comes after all scaling, because the bounding box includes it; the top edge then meets the
    // top of the screen.
    ornament->setPosition(s.width / 2, s.height - ornament->getBoundingBox().size.height / 2);
    addChild(ornament, kDecorZ);
}

void ShopLayer::addVideoButton() {
    videoButton = ZQButton::createWithImage(video_reward_button::kActivePicture);
    // The screen works without this button: the tab bar hangs from the ornament instead, and the
    // other users test for null.
    if (!videoButton) return;
    // 0.575 of the lists' width, so about 0.474 of the container's: 474 in a container 1000 wide.
    popup_layout::scale_to_width(videoButton, 0.575f * kListWidth * getContainer()->getContentSize().width);
    addChild(videoButton, kButtonZ);
    placeBelow(videoButton, ornament, getContentSize().width / 2);
}

// Takes the same width and place as the video button, since only one of the two is shown at a
// time. It starts hidden, and didSelectCategory() reveals it with the themes.
void ShopLayer::addFortuneWheelButton() {
    fortuneWheelButton = ZQButton::createWithImage(wheelPicture("Asset 8.png"));
    if (!fortuneWheelButton) return;
    popup_layout::scale_to_width(fortuneWheelButton, 0.575f * kListWidth * getContainer()->getContentSize().width);
    addChild(fortuneWheelButton, kButtonZ);
    placeBelow(fortuneWheelButton, ornament, getContentSize().width / 2);
    fortuneWheelButton->setVisible(false);

    engine::Sprite* content = fortuneWheelButton->getContentSprite();
    // The label and wheel are measured in the content's own unscaled size; as its children they
    // then shrink or grow with the button.
    const engine::Size c = content->getContentSize();
    engine::Label* label = engine::Label::createWithTTF("GET TOKENS!", game_fonts::kBold, 0.325f * c.height);
    label->setPosition(0.61f * c.width, 0.5f * c.height);
    content->addChild(label);

    engine::Sprite* wheel = addByHeight(content, wheelPicture("Asset 9.png"), 0.68f * c.height, {0.16f * c.width, 0.525f * c.height});
    const engine::Size p = wheel->getContentSize();
    engine::Sprite* spinner = addByHeight(wheel, wheelPicture("Asset 10.png"), 0.85f * p.height, {0.5f * p.width, 0.5f * p.height});
    // Turns 1400 degrees in 2.5 seconds, slow at both ends, then rests for one second, and
    // repeats. 1400 is three full turns and 320 degrees, so each rest finds the wheel 40 degrees
    // short of where the last one did.
    spinner->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::EaseInOut::create(engine::RotateBy::create(2.5f, 1400), 2.3f), engine::DelayTime::create(1.0f))));
    // A child of the wheel and not of the spinner, so it stays still; added later, it is drawn
    // over the spinner.
    addByHeight(wheel, wheelPicture("Asset 11.png"), 0.5f * p.height, {0.5f * p.width, 0.52f * p.height});
}

void ShopLayer::addTabBar() {
    const engine::Size C = getContainer()->getContentSize();
    const engine::Size bar{0.8f * kListWidth * C.width, 0.075f * C.height};
    tabBar = engine::createOrNull<ShopTabSprite>([](ShopTabSprite& t) { return t.init(); });
    if (!tabBar) return;
    // The bar has no picture to take a size from, so the rectangle gives it one before the tabs
    // are prepared and the bar is placed.
    tabBar->setTextureRect({0, 0, bar.width, bar.height});
    addChild(tabBar, kButtonZ);
    tabBar->setOpacity(0);
    tabBar->prepare({SHOP_ITEMS_CATEGORY_BALLS, SHOP_ITEMS_CATEGORY_THEMES});
    const float videoBottom = videoButton ? videoButton->getPositionY() - videoButton->getBoundingBox().size.height / 2
                                          : ornament->getPositionY() - ornament->getBoundingBox().size.height / 2;
    // The centre lies 0.6 of the bar's height down, leaving a gap of a tenth: for a bar 100 high
    // under an edge at 1000, the top is at 990.
    tabBar->setPosition(getContentSize().width / 2, videoBottom - 0.6f * bar.height);
    tabBar->tabCallback = [this](SHOP_ITEMS_CATEGORY category) { didSelectCategory(category); };
    // Drawn ahead from the finger's first frame on that tab, a part of it each frame, until it lifts.
    tabBar->tabPressCallback = [this](SHOP_ITEMS_CATEGORY category) {
        // The first part is drawn at once, the rest by a timer with no interval. Its key lets
        // didSelectCategory() stop it early; otherwise it ends by its repeat count.
        drawTabAhead(category);
        schedule([this, category](float) { drawTabAhead(category); }, 0, kTabAheadFrames, 0, kTabAheadKey);
    };
}

void ShopLayer::decodePicturesAtDrawnWidth() {
    // Uses the lists' share of the container, but in pixels; while the container has no width,
    // nothing is asked for.
    if (const float container = containerPixelsWide(); container > 0)
        ShopLayerThemeCell::decodePicturesAtDrawnWidth(kListWidth * container);
}

void ShopLayer::addBars() {
    const engine::Size s = getContentSize();
    const float listWidth = kListWidth * getContainer()->getContentSize().width;
    // Without a tab bar the line goes to 0.8 of the screen's height, so the lists still have an
    // upper edge.
    const float tabBottom = tabBar ? tabBar->getPositionY() - tabBar->getContentSize().height / 2 : 0.8f * s.height;

    line = engine::Sprite::create(kLinePicture);
    popup_layout::scale_to_width(line, 1.05f * listWidth);
    line->setPosition(s.width / 2, tabBottom);
    line->setColor(kLineGrey);
    addChild(line, kDecorZ);

    // A sprite without a picture, sized by its rectangle and tinted, makes the plain bar; its
    // centre at half its height puts it on the screen's bottom edge.
    bottomBar = engine::Sprite::create();
    bottomBar->setTextureRect({0, 0, s.width, kBottomBarHeight * s.height});
    bottomBar->setPosition(s.width / 2, kBottomBarHeight * s.height / 2);
    bottomBar->setColor(kBottomBarGrey);
    addChild(bottomBar, kDecorZ);
}

void ShopLayer::addLists() {
    const engine::Size s = getContentSize();
    const float listWidth = kListWidth * getContainer()->getContentSize().width;
    const float barTop = kBottomBarHeight * s.height;
    const float lineBottom = line->getPositionY() - line->getBoundingBox().size.height / 2;
    // Two units taller than the gap, so the list's top reaches under the line and no slit shows:
    // from a bar top of 170 to a line bottom of 1500 the height is 1332, and the list ends at
    // 1502.
    const engine::Size viewSize{listWidth, lineBottom - barTop + 2};
    for (SHOP_ITEMS_CATEGORY category : {SHOP_ITEMS_CATEGORY_BALLS, SHOP_ITEMS_CATEGORY_THEMES}) {
        ZQCollectionView* view = ZQCollectionView::createWithSize(viewSize);
        if (!view) continue;
        addChild(view, kListZ);
        // The tag is how the other methods tell the lists apart, as collectionViews holds only
        // those that could be created.
        view->setTag(category);
        view->setOpacity(0);
        view->setAnchorPoint({0.5f, 0.5f});
        view->setPosition(s.width / 2, barTop + viewSize.height / 2);
        // Set before reloadData(), so that the first filling already has this layer as its
        // delegate.
        view->setCollectionViewDelegate(this);
        view->setScaleCellonTouch(true);
        view->scrollToTop();
        collectionViews.push_back(view);
        view->reloadData();
        if (category == SHOP_ITEMS_CATEGORY_THEMES) scroll_to_cell_with_animate_all_cells(category);
    }
}

// Ends any drawing ahead first, since the chosen tab is about to be shown. A category other than
// the two tabs hides both lists but leaves the counters and bonus buttons as they were.
void ShopLayer::didSelectCategory(SHOP_ITEMS_CATEGORY category) {
    unschedule(kTabAheadKey);
    if (tabBar) tabBar->setSelected(category);
    for (ZQCollectionView* view : collectionViews) view->setVisible(view->getTag() == category);
    if (category != SHOP_ITEMS_CATEGORY_BALLS && category != SHOP_ITEMS_CATEGORY_THEMES) return;
    const bool balls = category == SHOP_ITEMS_CATEGORY_BALLS;
    // The casts give the braces one element type, as a counter and a button differ; either pointer
    // may be null.
    for (engine::Node* node : {static_cast<engine::Node*>(coinsCounter), static_cast<engine::Node*>(videoButton)})
        if (node) node->setVisible(balls);
    for (engine::Node* node : {static_cast<engine::Node*>(tokensCounter), static_cast<engine::Node*>(fortuneWheelButton)})
        if (node) node->setVisible(!balls);
    updatePictures();
}

// Works only on nodes that are still hidden: for the tab already open, the list is skipped here
// and the other nodes below, so a press on it draws nothing. It is called again each frame while
// the press lasts, so the work is spread out.
void ShopLayer::drawTabAhead(SHOP_ITEMS_CATEGORY category) {
    engine::SDLRenderer* renderer = engine::SDLRenderer::from(engine::Director::getInstance().getRenderer());
    if (!renderer || (category != SHOP_ITEMS_CATEGORY_BALLS && category != SHOP_ITEMS_CATEGORY_THEMES)) return;
    std::vector<engine::Node*> shown;
    for (ZQCollectionView* view : collectionViews) {
        if (view->getTag() != category || view->isVisible()) continue;
        updatePictures(view);  // its cells near its sight ask for their pictures now
        shown.push_back(view);
    }
    // Null pointers may enter the list here; the loop below passes over them.
    if (category == SHOP_ITEMS_CATEGORY_BALLS) shown.insert(shown.end(), {coinsCounter, videoButton});
    else shown.insert(shown.end(), {tokensCounter, fortuneWheelButton});
    for (engine::Node* node : shown)
        if (node && !node->isVisible()) renderer->drawAhead(*node);
}

// Only -1, 0 and 1 are accepted; any other mode leaves the button as it is. The present state goes
// into the decision and the result replaces it, so the timer and later calls build on it.
void ShopLayer::refresh_video_reward_button(int mode) {
    if (mode != 1 && mode != 0 && mode != -1) return;
    videoButtonActive = video_reward_button::wanted_state(mode, videoButtonActive);
    video_reward_button::show(videoButton, bonusCounter, videoButtonActive);
}

// Acts only while the button is inactive; an active one is not turned off by this timer.
void ShopLayer::update_video_button(float) {
    if (!videoButtonActive) refresh_video_reward_button(-1);
}

// Reloads the balls alone; the themes list keeps its cells. The pictures are updated afterwards,
// when the new cells are in place.
void ShopLayer::refresh_balls() {
    for (ZQCollectionView* view : collectionViews)
        if (view->getTag() == SHOP_ITEMS_CATEGORY_BALLS) view->reloadData();
    updatePictures();
}

void ShopLayer::clickBack() {
    ZQButton* back = getBackButton();
    // Without a parent the button's position cannot be turned into a point on the screen.
    if (!back || !back->getParent()) return;
    // A release on the button's centre runs its click handler, as a tap would.
    engine::Touch touch;
    // The position is in the parent's coordinates, so the parent converts it, not the button. The
    // touch lives on the stack and is valid only during this call.
    touch.setTouchInfo(0, back->getParent()->convertToWorldSpace(back->getPosition()));
    back->onTouchEnded(&touch, nullptr);
}
