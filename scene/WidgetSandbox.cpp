/*
 * Builds small test scenes by name to show the widgets, a popup, collection views and the weather
 * backdrop without the game around them. createWidgetSandboxScene maps a name to a builder, and
 * each builder starts from sandboxScene, which prepares the picture folders and remembers the
 * player's look before anything changes it. Builders then select a theme or night mode and create
 * their layers, since layers read that look while they are built. Some scenes play themselves by
 * sending touches of an invented finger through the normal event dispatcher.
 */
#include "scene/WidgetSandbox.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "app/GameFonts.h"
#include "app/Settings.h"
#include "app/SpaceDirector.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Easing.h"
#include "engine/core/Scene.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/services/FileUtils.h"
#include "scene/GameLayer.h"
#include "scene/WeatherLayer.h"
#include "screens/CoinsAmmountSprite.h"
#include "shop/Shop.h"
#include "shop/ShopManager.h"
#include "widgets/ZQButton.h"
#include "widgets/ZQCollectionView.h"

namespace {

using engine::Vec2;

// The loops and the cycling backdrop count through this range, so the theme numbers must stay
// consecutive: 7000 to 7010 makes eleven themes.
constexpr SHOP_ITEM kFirstTheme = 7000;
constexpr SHOP_ITEM kLastTheme = 7010;
constexpr SHOP_ITEM kJapanTheme = 7009;
constexpr intptr_t kSandboxFinger = 99;  // never the mouse's
constexpr float kLookSeconds = 3.0f;

// Without the launch hook nothing has chosen the picture folder yet.
void prepareMetrics() {
    auto& files = engine::FileUtils::getInstance();
    // Search paths that are already set mean the launch code has done this, and its scale factor
    // must not be replaced. The paths and the scale factor are set as a pair because both come
    // from the same choice of picture folder.
    if (!files.getSearchPaths().empty()) return;
    auto space = SpaceDirector::getInstance();
    files.setSearchPaths(space->getResourceSearchPaths());
    engine::Director::getInstance().setContentScaleFactor(space->getContentScaleFactor());
}

bool nightMode() { return Settings::getStateOn(SETTINGS_NIGHT_MODE); }

SHOP_ITEM selectedTheme() { return ShopManager::getInstance()->get_item_selected(SHOP_ITEMS_CATEGORY_THEMES); }

// Changes the real selection and the real setting, not a copy, which is why a StoredLook has to
// exist first. Values that already match are not written again.
void showLook(SHOP_ITEM theme, bool night) {
    if (selectedTheme() != theme) ShopManager::getInstance()->set_item_selected(theme);
    if (nightMode() != night) Settings::setStateOn(SETTINGS_NIGHT_MODE, night);
}

// Puts the player's theme and night mode back when the scene it belongs to goes.
class StoredLook : public engine::Node {
public:
    static StoredLook* create() { return engine::createAutoreleased<StoredLook>(); }
    bool init() override {
        // Captures the look at creation, so the node must be made before the first showLook of its
        // scene.
        theme = selectedTheme();
        night = nightMode();
        return true;
    }
    // The scene leaving the stage is what triggers the restore, so none of the builders has to
    // undo its own changes.
    void onExit() override {
        engine::Node::onExit();
        showLook(theme, night);
    }

private:
    SHOP_ITEM theme = kFirstTheme;
    bool night = false;
};

// The common start of the builders. The StoredLook is added here, ahead of any showLook, so that
// it records the player's own choice and not a sandbox one.
engine::Scene* sandboxScene() {
    prepareMetrics();
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(StoredLook::create());
    return scene;
}

engine::Label* caption(engine::Node* parent, const std::string& text, const Vec2& at, float size,
                       const engine::Color3B& colour) {
    engine::Label* label = engine::Label::createWithTTF(text, game_fonts::kBold, size);
    label->setPosition(at);
    label->setColor(colour);
    // At z 5 captions stay above the widgets, which are added at z 3 or lower. The position is in
    // the parent's coordinates.
    parent->addChild(label, 5);
    return label;
}

// Places by fractions of the layer's design container.
struct Layout {
    // The container's size is copied once, so a Layout is meant to be made after its layer exists
    // and used while building. With a container of 600 by 1000, at(0.27, 0.82) converts the
    // container point (162, 820) into the layer's coordinates.
    GameLayer* layer;
    engine::Size c;
    explicit Layout(GameLayer* l) : layer(l), c(l->getContainer()->getContentSize()) {}
    Vec2 at(float fx, float fy) const { return layer->ContainerPoint({fx * c.width, fy * c.height}); }
};

// Scales from the unscaled content size, so it can be called again after a change of picture. A
// node without width keeps its scale.
void fitWidth(engine::Node* node, float width) {
    const float w = node->getContentSize().width;
    if (w > 0) node->setScale(width / w);
}

// A screen of the given night mode with the theme's grey background.
GameLayer* screenLayer(engine::Scene* scene, bool night, const std::string& title) {
    // Set before the layer is created and coloured, because the background colour depends on night
    // mode. The theme stays as it is.
    showLook(selectedTheme(), night);
    GameLayer* layer = GameLayer::create();
    scene->addChild(layer);
    layer->getBg();
    layer->refresh_dark_mode_bg_colorsprite();
    layer->getTitleLabel()->setString(title);
    return layer;
}

// Marks the bars so that they can be found again among the scene's children when the theme
// changes.
constexpr int kSideBarTag = 52;

void colourSideBars(engine::Scene* scene) {
    // Looks at direct children alone, so the bars have to be added to the scene itself and not to
    // a layer.
    for (engine::Node* child : scene->getChildren())
        if (child->getTag() == kSideBarTag) child->setColor(Shop::get_ui_back_bg_color());
}

// The game scene's own backdrop: a light grey design area with the theme's picture over it, and
// side bars in the theme's background colour (above everything else, at z 2) where the screen is
// wider than the design area.
GameLayer* gameBackground(engine::Scene* scene) {
    GameLayer* game = GameLayer::create();
    game->setTouchBlock(false);
    scene->addChild(game);
    engine::Sprite* container = game->getContainer();
    container->setColor({232, 232, 232});
    container->setOpacity(255);
    game->refresh_dark_mode_bg_img();
    const engine::Size s = game->getContentSize();
    // Half of what the screen has beyond the design area. A screen 1200 wide with a container of
    // 800 gives bars 200 wide, centred at 100 and 1100; with equal widths the bars have no width.
    const float side = (s.width - container->getContentSize().width) / 2;
    for (float x : {side / 2, s.width - side / 2}) {
        engine::Sprite* bar = engine::Sprite::create();
        bar->setTextureRect({0, 0, side, s.height});
        bar->setPosition(x, s.height / 2);
        scene->addChild(bar, 2, kSideBarTag);
    }
    colourSideBars(scene);
    return game;
}

// ---- widgets ----------------------------------------------------------------------------------

void addButtons(GameLayer* layer, const Layout& L, engine::Label* status) {
    // The buttons report through the shared status label. Their callbacks hold plain pointers to
    // it and to each other, which works because they are all placed under the same layer.
    const float hc = L.c.height, wc = L.c.width;

    ZQButton* resume = ZQButton::createWithImage("pause/button_resume.png");
    fitWidth(resume, 0.42f * wc);
    resume->setPosition(L.at(0.27f, 0.82f));
    resume->setVoidTouchDownCallback([status] { status->setString("RESUME tapped"); });
    layer->addChild(resume, 3);

    ZQButton* noThanks = ZQButton::createWithTTF({0.4f * wc, 0.05f * hc}, "NO THANKS", game_fonts::kBold, 0.028f * hc);
    noThanks->getLabel()->setAnchorPoint({0.5f, 0.5f});
    noThanks->getLabel()->setColor({140, 140, 140});
    noThanks->setTouchAreaScale(2.0f);
    noThanks->setPosition(L.at(0.73f, 0.82f));
    noThanks->setVoidTouchDownCallback([status] { status->setString("NO THANKS tapped"); });
    layer->addChild(noThanks, 3);

    // A plain button of a size: its content sprite is the coloured square.
    ZQButton* square = ZQButton::createWithSize({0.16f * wc, 0.16f * wc});
    square->getContentSprite()->setColor({240, 143, 53});
    square->setPosition(L.at(0.27f, 0.68f));
    // The text becomes a child of the square's content sprite, so it is centred in the square's
    // own size and not in the layer.
    const engine::Size side = square->getContentSize();
    engine::Label* squareText =
        caption(square->getContentSprite(), "ON", {side.width / 2, side.height / 2}, 0.025f * hc, engine::Color3B::WHITE);
    square->setVoidTouchDownCallback([noThanks, square, squareText, status] {
        // The square keeps no state of its own: it reads whether NO THANKS is active and flips
        // that. Its colour and text follow from the result, so the two buttons cannot disagree
        // after a tap.
        const bool on = !noThanks->isActive();
        noThanks->setActive(on);
        noThanks->getLabel()->setOpacity(on ? 255 : 90);
        square->getContentSprite()->setColor(on ? engine::Color3B{240, 143, 53} : engine::Color3B{170, 170, 170});
        squareText->setString(on ? "ON" : "OFF");
        status->setString(on ? "NO THANKS active" : "NO THANKS inactive");
    });
    layer->addChild(square, 3);

    // Pressed by the sandbox itself, through the input path, so a screenshot shows the press.
    ZQButton* restart = ZQButton::createWithImage("gameover/restart.png");
    fitWidth(restart, 0.2f * wc);
    restart->setPosition(L.at(0.73f, 0.68f));
    // Shared ownership keeps the count alive for as long as the callback, well after this function
    // has returned. It is incremented before it is shown, so the first tap reads 1.
    auto taps = std::make_shared<int>(0);
    restart->setVoidTouchDownCallback([status, taps] { status->setString("RESTART tapped " + std::to_string(++*taps)); });
    layer->addChild(restart, 3);
    // Every two seconds a press goes through the dispatcher as a real finger would send it, which
    // exercises hit testing and callbacks too. The release follows after 0.8 seconds, so it is
    // over before the next press.
    layer->schedule([restart](float) {
        auto& input = engine::Director::getInstance().getEventDispatcher();
        // Computed at each press, in world coordinates as the dispatcher gets them. The release
        // reuses the same point, so the gesture counts as a tap and not a drag.
        const Vec2 at = restart->getParent()->convertToWorldSpace(restart->getPosition());
        input.handleTouchBegan(kSandboxFinger, at);
        restart->scheduleOnce([at](float) {
            engine::Director::getInstance().getEventDispatcher().handleTouchEnded(kSandboxFinger, at);
        }, 0.8f, "release");
    }, 2.0f, "tap");
    caption(layer, "pressed every 2 s", L.at(0.73f, 0.6f), 0.018f * hc, {140, 140, 140});
}

void addCounters(GameLayer* layer, const Layout& L, bool night) {
    const float hc = L.c.height, h = 0.042f * hc;
    const engine::Color3B frame = night ? engine::Color3B{70, 70, 70} : engine::Color3B{200, 200, 200};
    // One to six digits, to show how the counters cope with growing width.
    const int values[] = {7, 42, 365, 4096, 27182, 314159};
    for (int i = 0; i < 6; ++i) {
        for (int column = 0; column < 2; ++column) {
            CoinsAmmountSprite* counter = CoinsAmmountSprite::createWithHeight(h);
            counter->setTouchAreaScale(1.25f);
            // The first column keeps the coin picture; the second shows tokens with the number on
            // the other side of the icon.
            if (column == 1) {
                counter->getCoinSprite()->setTexture("token.png");
                counter->setLabelOnRight(true);
            }
            counter->color_dark();
            counter->setCoins(values[i], false);
            // Six rows 5.5 % of the container's height apart, from 0.5 down to 0.225.
            counter->setPosition(L.at(column ? 0.73f : 0.27f, 0.5f - i * 0.055f));
            // The counter's own box, to see that it fits number, gap and icon.
            engine::Sprite* box = engine::Sprite::create();
            box->setColor(frame);
            counter->addChild(box, -1);
            // The frame does not follow the counter by itself, so this runs once now and again
            // after each change of the number. It works in the counter's coordinates, and z -1
            // puts the frame behind number and icon.
            auto fitBox = [counter, box] {
                box->setTextureRect({0, 0, counter->getContentSize().width, counter->getContentSize().height});
                box->setPosition(counter->getContentSize().width / 2, counter->getContentSize().height / 2);
            };
            fitBox();
            counter->setVoidTouchDownCallback([counter, fitBox] {
                // The label's text is the source of the current number, so 42 becomes 43. The
                // frame is fitted afterwards, since a step such as 99 to 100 widens the counter.
                counter->setCoins(std::atoi(counter->getCoinsLabel()->getString().c_str()) + 1, true);
                fitBox();
            });
            layer->addChild(counter, 3);
        }
    }

    CoinsAmmountSprite* reward = CoinsAmmountSprite::createWithHeight(h);
    reward->prefix = "+";
    reward->color_dark();
    reward->color_black_n_white();
    reward->setCoins(25, false);
    reward->setPosition(L.at(0.27f, 0.13f));
    layer->addChild(reward, 3);

    // A coloured card at z 2 gives the white counter above it at z 3 something to stand out from.
    engine::Sprite* card = engine::Sprite::create();
    card->setTextureRect({0, 0, 0.4f * L.c.width, 1.6f * h});
    card->setColor({240, 143, 53});
    card->setPosition(L.at(0.73f, 0.13f));
    layer->addChild(card, 2);
    CoinsAmmountSprite* lives = CoinsAmmountSprite::createWithHeight(h);
    lives->getCoinSprite()->setTexture("extra_lives.png");
    lives->color_white();
    lives->setCoins(3, false);
    lives->setPosition(L.at(0.73f, 0.13f));
    lives->setVoidTouchDownCallback([lives] { lives->animateCoinsCollect(); });
    layer->addChild(lives, 3);
    caption(layer, "tap a counter: +1 with the pop", L.at(0.5f, 0.07f), 0.018f * hc, {140, 140, 140});
}

engine::Scene* widgetsScene(bool night) {
    engine::Scene* scene = sandboxScene();
    GameLayer* layer = screenLayer(scene, night, night ? "WIDGETS BY NIGHT" : "WIDGETS BY DAY");
    const Layout L(layer);
    // Created before the buttons, because their callbacks capture it.
    engine::Label* status = caption(layer, "tap a button", L.at(0.5f, 0.9f), 0.022f * L.c.height, {140, 140, 140});
    addButtons(layer, L, status);
    addCounters(layer, L, night);
    return scene;
}

// ---- popup ------------------------------------------------------------------------------------

engine::Scene* popupScene(bool night) {
    engine::Scene* scene = sandboxScene();
    // Selected before the background is built, so that the theme's picture and the side bars come
    // out in this look at once.
    showLook(kJapanTheme, night);
    GameLayer* game = gameBackground(scene);

    GameLayer* popup = GameLayer::create();
    // z 100 puts the popup above the game layer and also above the side bars at z 2.
    scene->addChild(popup, 100);
    // Slightly below full opacity, so the game background shimmers through behind the popup.
    popup->getBg()->setOpacity(225);
    popup->refresh_dark_mode_bg_colorsprite();
    popup->getHeader();
    popup->getTitleLabel()->setString("POPUP");
    const Layout L(popup);
    engine::Sprite* container = popup->getContainer();
    // A faint tint makes the design container visible as an area; the two corner captions name its
    // origin and its far corner.
    container->setColor({240, 143, 53});
    container->setOpacity(40);

    CoinsAmmountSprite* coins = CoinsAmmountSprite::createWithHeight(0.035f * L.c.height);
    coins->color_white();
    coins->setCoins(1250, false);
    // Placed by the layer's own size and header height, not by the container, so the counter
    // belongs to the header row on wide screens too.
    coins->setPosition(0.9f * popup->getContentSize().width, popup->getHeaderUIDefaultPosY());
    popup->addChild(coins, 3);

    const float hc = L.c.height;
    const engine::Color3B grey{140, 140, 140};
    caption(popup, "the design container", L.at(0.5f, 0.5f), 0.025f * hc, grey);
    caption(popup, "(0, 0)", L.at(0.08f, 0.02f), 0.02f * hc, grey);
    caption(popup, "(Wc, Hc)", L.at(0.88f, 0.88f), 0.02f * hc, grey);
    for (float fx : {0.25f, 0.5f, 0.75f}) {
        engine::Sprite* dot = engine::Sprite::create();
        dot->setTextureRect({0, 0, 0.02f * L.c.width, 0.02f * L.c.width});
        dot->setColor(grey);
        dot->setPosition(L.at(fx, 0.4f));
        popup->addChild(dot, 3);
    }

    ZQButton* open = ZQButton::createWithImage("exit/no.png");
    // Uses a Layout of the game layer because the button is a child of that layer, not of the
    // popup.
    open->setPosition(Layout(game).at(0.5f, 0.1f));
    game->addChild(open, 3);
    // Three things have to change together: the popup's visibility, its touch blocking and the
    // reopening button. Hiding alone would leave an invisible popup that still blocks touches. The
    // pointers are captured by value, so the copies in the two callbacks stay valid after this
    // function ends.
    auto show = [popup, open](bool on) {
        popup->setVisible(on);
        popup->setTouchBlock(on);
        open->setVisible(!on);
    };
    show(true);
    popup->getBackButton()->setVoidTouchDownCallback([show] { show(false); });
    open->setVoidTouchDownCallback([show] { show(true); });
    return scene;
}

// ---- list -------------------------------------------------------------------------------------

// A ball on a rounded card with its number under it.
class SandboxCell : public ZQCollectionViewCell {
public:
    static SandboxCell* create() { return engine::createAutoreleased<SandboxCell>(); }

    bool init() override {
        if (!ZQCollectionViewCell::init()) return false;
        // The parts are created empty. show fills in picture, number and colour, and updateContent
        // sizes and places them, so a reused cell needs no new nodes.
        card = engine::Sprite::create();
        addChild(card, 0);
        ball = engine::Sprite::create();
        addChild(ball, 1);
        number = engine::Label::createWithTTF("", game_fonts::kBold, 10);
        number->setColor(engine::Color3B::WHITE);
        addChild(number, 2);
        return true;
    }

    // Everything that differs between items must be set here, because a reused cell still carries
    // the content of its former item.
    void show(const std::string& picture, int n, const engine::Color3B& colour) {
        ball->setTexture(picture);
        number->setString(std::to_string(n));
        card->setColor(colour);
    }

    // Derives the geometry from the cell's size: a cell 200 square gets a card 180 square, a ball
    // 110 wide centred at height 112, and a number of size 28 at height 32. The ball's scale
    // depends on its picture, so the picture has to be set before this runs.
    void updateContent() override {
        ZQCollectionViewCell::updateContent();
        const engine::Size s = getContentSize();
        card->setTextureRect({0, 0, 0.9f * s.width, 0.9f * s.height});
        card->setPosition(s.width / 2, s.height / 2);
        fitWidth(ball, 0.55f * s.width);
        ball->setPosition(s.width / 2, 0.56f * s.height);
        // Replaces the placeholder size of 10 given at creation.
        number->setFontSize(0.14f * s.height);
        number->setPosition(s.width / 2, 0.16f * s.height);
    }

private:
    engine::Sprite* card = nullptr;
    engine::Sprite* ball = nullptr;
    engine::Label* number = nullptr;
};

// The data source of the sandbox list: sections of balls under their headers, one of them empty
// (its header must not show).
class SandboxList : public engine::Node, public ZQCollectionViewDelegate {
public:
    struct Section {
        const char* title;
        int items;
        // A path prefix and not a plain folder: the item index and ".png" are appended, so item 3
        // of the first section loads "balls/ball_3.png".
        const char* folder;
        engine::Color3B colour;
    };

    static SandboxList* create(engine::Label* status) {
        auto* list = engine::createAutoreleased<SandboxList>();
        if (list) list->status = status;
        return list;
    }

    int getNumberOfSections(ZQCollectionView*) override { return static_cast<int>(sections.size()); }
    int getNumberOfItems(ZQCollectionView*, int s) override { return sections[static_cast<size_t>(s)].items; }
    engine::Size getCellSize(ZQCollectionView* view) override {
        // A third of the view's width gives three square cells to a row.
        const float side = view->getContentSize().width / 3;
        return {side, side};
    }
    ZQCollectionViewCell* getCellItem(ZQCollectionView* view, int s, int i) override {
        // A null result means there is no cell to reuse, so one is made and handed to the view.
        // The cast holds because this list adds no cells of another class.
        auto* cell = static_cast<SandboxCell*>(view->dequeCellItem(s, i));
        if (!cell) {
            cell = SandboxCell::create();
            view->addCell(cell);
        }
        const Section& section = sections[static_cast<size_t>(s)];
        // Pictures are numbered from 0 and the shown numbers from 1.
        cell->show(std::string(section.folder) + std::to_string(i) + ".png", i + 1, section.colour);
        return cell;
    }
    float getSeperatorBefore(ZQCollectionView* view, int) override { return 0.025f * view->getContentSize().height; }
    float getSeperatorAfter(ZQCollectionView* view, int) override { return 0.03f * view->getContentSize().height; }
    engine::Sprite* getSectionBefore(ZQCollectionView* view, int s) override {
        engine::Sprite* header = engine::Sprite::create("missionballs/separator_no_line.png");
        fitWidth(header, view->getContentSize().width);
        const engine::Size h = header->getContentSize();
        // The text sits in the header's unscaled size and shrinks or grows with it, so it needs no
        // fitting of its own.
        caption(header, sections[static_cast<size_t>(s)].title, {h.width / 2, h.height / 2}, 0.4f * h.height,
                {255, 255, 255});  // white on the dark bar, as the customize screen's headers
        return header;
    }
    void didSelectCell(ZQCollectionView*, ZQCollectionViewCell* cell) override {
        // The section and item come from the tapped cell, so the text is right even when the cell
        // was reused: index 2 of the first section reads "BALLS 3 tapped".
        status->setString(std::string(sections[static_cast<size_t>(cell->getSectionIndex())].title) + " " +
                          std::to_string(cell->getItemIndex() + 1) + " tapped");
        cell->animationAppearCell(nullptr);
    }

private:
    engine::Label* status = nullptr;
    // The position in this vector is the section number; listScene scrolls to number 2, so
    // reordering changes where the list opens. Pictures from 0 up to the item count minus one must
    // exist for each prefix.
    std::vector<Section> sections{
        {"BALLS", 11, "balls/ball_", {240, 143, 53}},
        {"NOTHING HERE", 0, "balls/ball_", {170, 170, 170}},
        {"CHALLENGE BALLS", 7, "balls/challenges/ball_challenge_", {76, 195, 90}},
        {"MORE BALLS", 8, "balls/ball_", {42, 167, 240}},
    };
};

// The view scrolled to the challenge balls; with `fling` a finger flicks it every three seconds,
// up twice, then down past the top.
engine::Scene* listScene(bool fling) {
    engine::Scene* scene = sandboxScene();
    GameLayer* layer = screenLayer(scene, false, fling ? "FLUNG LIST" : "LIST");
    const Layout L(layer);
    engine::Label* status = caption(layer, "tap a cell", L.at(0.5f, 0.9f), 0.022f * L.c.height, {140, 140, 140});
    SandboxList* list = SandboxList::create(status);
    // The data source is a node so that the layer can hold it. The view asks it for cells long
    // after this function has returned, and an autoreleased object without a parent would be gone
    // by then.
    layer->addChild(list);

    ZQCollectionView* view = ZQCollectionView::createWithSize({0.825f * L.c.width, 0.7f * L.c.height});
    view->setOpacity(0);
    view->setPosition(L.at(0.5f, 0.47f));
    view->setCollectionViewDelegate(list);
    view->setScaleCellonTouch(true);
    view->setIndicatorEnabled(true);
    layer->addChild(view, 2);
    // Comes after the delegate is set, because the view gets its sections and cells from it, and
    // before the scroll, which needs the cells laid out.
    view->reloadData();
    const float cellHeight = list->getCellSize(view).height;
    view->scrollToCellAt(2, 0, cellHeight / 2, false, nullptr);
    view->visibilityUpdate(0);

    // The view's edges, to see the clip.
    for (float fy : {0.12f, 0.82f}) {
        // The view is centred at 0.47 and 0.7 high, so it runs from 0.12 to 0.82 of the container;
        // the two lines mark exactly these heights.
        engine::Sprite* edge = engine::Sprite::create();
        edge->setTextureRect({0, 0, 0.9f * L.c.width, 2});
        edge->setColor({200, 200, 200});
        edge->setPosition(L.at(0.5f, fy));
        layer->addChild(edge, 3);
    }
    if (!fling) return scene;

    auto flicks = std::make_shared<int>(0);
    layer->schedule([view, flicks](float) {
        auto& input = engine::Director::getInstance().getEventDispatcher();
        const Vec2 centre = view->getParent()->convertToWorldSpace(view->getPosition());
        // The direction follows the count in threes: flicks 0 and 1 go up, flick 2 goes down, then
        // it repeats. In a view 700 high a step is 28 up or 42 down, so the four steps cover 112
        // up or 168 down.
        const float dy = (*flicks)++ % 3 == 2 ? -0.06f * view->getContentSize().height
                                               : 0.04f * view->getContentSize().height;
        input.handleTouchBegan(kSandboxFinger, centre);
        // The moves are spread over four sixtieths of a second, because a fling needs speed, which
        // a single jump within one frame would not show. The finger lifts at the last position,
        // and each step has its own key so that the four stay separate timers.
        for (int i = 1; i <= 4; ++i) {
            view->scheduleOnce([centre, dy, i](float) {
                auto& in = engine::Director::getInstance().getEventDispatcher();
                in.handleTouchMoved(kSandboxFinger, {centre.x, centre.y + dy * i});
                if (i == 4) in.handleTouchEnded(kSandboxFinger, {centre.x, centre.y + dy * i});
            }, i / 60.0f, "flick" + std::to_string(i));
        }
    }, 3.0f, "flick");
    return scene;
}

// ---- paged row --------------------------------------------------------------------------------

// A horizontal row of balls, one page each, scaled by their distance from the centre; a tapped
// ball is deleted with its animation.
class SandboxPages : public engine::Node, public ZQCollectionViewDelegate, public ZQPerspectiveDelegate {
public:
    static SandboxPages* create(engine::Label* status) {
        auto* pages = engine::createAutoreleased<SandboxPages>();
        if (pages) pages->status = status;
        return pages;
    }

    int getNumberOfSections(ZQCollectionView*) override { return 1; }
    // Follows the vector, so the count shrinks as balls are deleted.
    int getNumberOfItems(ZQCollectionView*, int) override { return static_cast<int>(balls.size()); }
    engine::Size getCellSize(ZQCollectionView* view) override {
        const engine::Size v = view->getContentSize();
        return {0.3f * v.width, 0.8f * v.height};
    }
    ZQCollectionViewCell* getCellItem(ZQCollectionView* view, int s, int i) override {
        auto* cell = static_cast<SandboxCell*>(view->dequeCellItem(s, i));
        if (!cell) {
            cell = SandboxCell::create();
            view->addCell(cell);
        }
        // Goes through the vector because item and ball number part ways after a deletion: once
        // item 3 is gone, item 3 is the ball that was next, and it still shows its own number, 5.
        const int ball = balls[static_cast<size_t>(i)];
        cell->show("balls/ball_" + std::to_string(ball) + ".png", ball + 1, {42, 167, 240});
        return cell;
    }
    // Gaps that let the first and the last page reach the centre.
    float getSeperatorBefore(ZQCollectionView* view, int) override { return 0.35f * view->getContentSize().width; }
    // The gap of 0.35 plus half of a cell 0.3 wide makes 0.5, which is the view's centre.
    float getSeperatorAfter(ZQCollectionView* view, int) override { return 0.35f * view->getContentSize().width; }
    void didSelectCell(ZQCollectionView* view, ZQCollectionViewCell* cell) override {
        // The index is copied first, and the status text is composed while the ball is still in
        // the vector. The ball is erased before the view is told, so that the view finds the
        // reduced count when it asks for it.
        const int item = cell->getItemIndex();
        status->setString("ball " + std::to_string(balls[static_cast<size_t>(item)] + 1) + " deleted");
        balls.erase(balls.begin() + item);
        view->deleteCellAtIndex(0, item, true, nullptr);
    }
    void didPageStop(ZQCollectionView*, ZQCollectionViewCell* cell, int) override {
        // The total is the present number of balls, so it drops after each deletion.
        status->setString("page " + std::to_string(cell->getItemIndex() + 1) + " of " + std::to_string(balls.size()));
    }

    float getMinCellScale(ZQCollectionView*, int, int) override { return 0.55f; }
    float getMaxCellScale(ZQCollectionView*, int, int) override { return 1.0f; }
    float getCenterZone(ZQCollectionView*, int, int) override { return 0.15f; }
    void didScaleCell(ZQCollectionView*, ZQCollectionViewCell*, float) override {}

private:
    engine::Label* status = nullptr;
    std::vector<int> balls{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
};

// The row as a finger works it every second and a half: three swipes to the next page and a tap
// that deletes the centred ball, then three swipes back and another tap.
engine::Scene* pagedScene() {
    engine::Scene* scene = sandboxScene();
    GameLayer* layer = screenLayer(scene, false, "PAGED ROW");
    const Layout L(layer);
    engine::Label* status = caption(layer, "swipe, or tap to delete", L.at(0.5f, 0.78f), 0.022f * L.c.height,
                                    {140, 140, 140});
    SandboxPages* pages = SandboxPages::create(status);
    layer->addChild(pages);

    ZQCollectionView* view = ZQCollectionView::createWithSize({0.9f * L.c.width, 0.3f * L.c.height});
    view->setOpacity(0);
    view->setPosition(L.at(0.5f, 0.5f));
    view->setDirection(ZQSCROLLVIEW::DIRECTION_HORIZONTAL);
    // One object serves as data source and as perspective delegate, so it has to be set in both
    // places before the view loads its data.
    view->setCollectionViewDelegate(pages);
    view->setPerspectiveDelegate(pages);
    view->setPerspectiveEnabled(true);
    view->setPaging(true);
    layer->addChild(view, 2);
    view->reloadData();

    auto beats = std::make_shared<int>(0);
    layer->schedule([view, beats](float) {
        auto& input = engine::Director::getInstance().getEventDispatcher();
        const Vec2 centre = view->getParent()->convertToWorldSpace(view->getPosition());
        // Beats repeat in groups of eight: 0 to 2 swipe left, 3 taps, 4 to 6 swipe right, 7 taps.
        const int beat = (*beats)++;
        // Shared by both gestures. A tap ends it at once in the same place, while a swipe leaves
        // the finger down for the scheduled moves, the second of which lifts it.
        input.handleTouchBegan(kSandboxFinger, centre);
        if (beat % 4 == 3) {  // a tap on the centred ball
            input.handleTouchEnded(kSandboxFinger, centre);
            return;
        }
        // Two steps of 8 % of the view's width: in a view 900 wide the finger travels 144, much
        // less than the cell width of 270, and paging does the rest.
        const float dx = beat % 8 < 4 ? -0.08f * view->getContentSize().width : 0.08f * view->getContentSize().width;
        for (int i = 1; i <= 2; ++i) {
            view->scheduleOnce([centre, dx, i](float) {
                auto& in = engine::Director::getInstance().getEventDispatcher();
                in.handleTouchMoved(kSandboxFinger, {centre.x + dx * i, centre.y});
                if (i == 2) in.handleTouchEnded(kSandboxFinger, {centre.x + dx * i, centre.y});
            }, i / 60.0f, "swipe" + std::to_string(i));
        }
    }, 1.5f, "swipe");
    return scene;
}

// ---- backdrop ---------------------------------------------------------------------------------

// The gameplay world's stand-in: a ball that climbs and a camera that follows it, with the
// backdrop inside the world as the game has it.
class BackdropStage : public engine::Node {
public:
    static BackdropStage* create(GameLayer* background, bool cycle) {
        auto* stage = engine::createAutoreleased<BackdropStage>();
        // setUp runs before the stage has a parent, so whatever it needs from outside has to come
        // in through the background argument.
        if (stage) stage->setUp(background, cycle);
        return stage;
    }

    void update(float dt) override {
        elapsed += dt;
        const engine::Size s = engine::Director::getInstance().getVisibleSize();
        // The ball starts at 35 % of the screen's height and climbs 12 % per second, while its x
        // swings between a quarter and three quarters of the width.
        const float y = 0.35f * s.height + 0.12f * s.height * elapsed;
        ball->setPosition(s.width * (0.5f + 0.25f * std::sin(elapsed * 1.3f)), y);
        // Moves the world down so that the ball stays at 40 % of the screen's height. On a screen
        // 1000 high after 10 seconds the ball is at 1550, the world at -1150, and the ball appears
        // at 400.
        world->setPositionY(-(y - 0.4f * s.height));
        // Ball and backdrop are both children of world, so the position needs no conversion.
        weather->setBallPosition(ball->getPosition());
        if (cycle && elapsed >= nextLook) {
            // Advances from the planned time and not from the current one, so late frames do not
            // add up to a slower rhythm.
            nextLook += kLookSeconds;
            ++look;
            showNext();
        }
    }

private:
    void setUp(GameLayer* bg, bool cycling) {
        background = bg;
        cycle = cycling;
        // world and label must exist before the first look is shown, because rebuild adds the
        // backdrop to one and writes to the other. Updates are scheduled last, since update uses
        // ball, world and weather without testing them.
        world = engine::Node::create();
        addChild(world);
        ball = engine::Sprite::create("balls/ball_0.png");
        fitWidth(ball, 0.12f * bg->getContainer()->getContentSize().width);
        world->addChild(ball, 10);
        label = caption(this, "", {0.5f * bg->getContentSize().width, 0.05f * bg->getContentSize().height},
                        0.025f * bg->getContentSize().height, engine::Color3B::WHITE);
        if (cycle) {
            look = 0;
            showNext();
        } else {
            rebuild();
        }
        scheduleUpdate();
    }

    // Looks in order: every theme by day, then every theme by night.
    void showNext() {
        const int themes = kLastTheme - kFirstTheme + 1;
        // With eleven themes the sequence has 22 looks and then starts over. Look 14 gives theme
        // 7003 by night, because 14 is past the eleven day looks and leaves a remainder of 3.
        const int index = look % (2 * themes);
        const SHOP_ITEM theme = kFirstTheme + index % themes;
        const bool night = index >= themes;
        // Compared before showLook, which makes the selected theme equal to this one.
        const bool themeChanged = theme != selectedTheme();
        showLook(theme, night);
        background->refresh_dark_mode_bg_img();
        // The bars belong to the scene. While the stage has no parent the cast yields null and the
        // bars are left alone.
        if (auto* scene = dynamic_cast<engine::Scene*>(getParent())) colourSideBars(scene);
        // As the game does: a new theme builds a new backdrop, night mode only refreshes it.
        if (themeChanged || !weather) rebuild();
        else weather->refresh_ui();
    }

    // The new backdrop reads the selected theme while it is created, so the look has to be chosen
    // before this is called. It goes in at z 0, below the ball at z 10.
    void rebuild() {
        if (weather) weather->removeFromParentAndCleanup(true);
        weather = WeatherLayer::create();
        world->addChild(weather, 0);
        label->setString(std::to_string(selectedTheme()) + (nightMode() ? " BY NIGHT" : " BY DAY"));
    }

    GameLayer* background = nullptr;
    engine::Node* world = nullptr;
    engine::Sprite* ball = nullptr;
    engine::Label* label = nullptr;
    WeatherLayer* weather = nullptr;
    bool cycle = false;
    int look = 0;
    float elapsed = 0;
    float nextLook = kLookSeconds;
};

engine::Scene* backdropScene(SHOP_ITEM theme, bool night, bool cycle) {
    engine::Scene* scene = sandboxScene();
    // A cycling stage picks its own looks from the first theme on, so theme and night are ignored
    // in that case.
    if (!cycle) showLook(theme, night);
    GameLayer* background = gameBackground(scene);
    // z 1 places the stage above the game layer at 0 and below the side bars at 2, which cover the
    // parts of the wall that reach beyond the design area.
    scene->addChild(BackdropStage::create(background, cycle), 1);
    return scene;
}

}  // namespace

// Lists 30 names: eight fixed ones and two for each of the eleven themes. They must match the
// names that createWidgetSandboxScene tests, so a new scene needs an entry in both.
std::vector<std::string> widgetSandboxNames() {
    std::vector<std::string> names{"widgets", "widgets-night", "popup", "popup-night", "list", "list-fling", "list-paged",
                                   "backdrop"};
    for (SHOP_ITEM theme = kFirstTheme; theme <= kLastTheme; ++theme) {
        names.push_back("backdrop-" + std::to_string(theme));
        names.push_back("backdrop-" + std::to_string(theme) + "-night");
    }
    return names;
}

engine::Scene* createWidgetSandboxScene(const std::string& name) {
    if (name == "widgets" || name == "widgets-night") return widgetsScene(name == "widgets-night");
    if (name == "popup" || name == "popup-night") return popupScene(name == "popup-night");
    if (name == "list" || name == "list-fling") return listScene(name == "list-fling");
    if (name == "list-paged") return pagedScene();
    // The theme and night arguments are placeholders here, as the cycling stage does not use them.
    if (name == "backdrop") return backdropScene(kFirstTheme, false, true);
    for (SHOP_ITEM theme = kFirstTheme; theme <= kLastTheme; ++theme) {
        const std::string base = "backdrop-" + std::to_string(theme);
        // The names are rebuilt the way the list builds them, so no number has to be parsed:
        // "backdrop-7004-night" matches in the round for 7004 and differs from the base, which
        // means night.
        if (name == base || name == base + "-night") return backdropScene(theme, name != base, false);
    }
    // An unknown name yields null, which the caller has to test for. No scene was created and no
    // setting changed on this path.
    return nullptr;
}
