/*
 * Drives GameLayer through a live scene: its measuring container, the parts its getters create on
 * demand, its touch block, its theme backgrounds and how it covers the nodes beneath. The tests
 * put the inputs (screen size, theme, night setting) in place first, then create a layer or call a
 * refresh, and read the result from the node tree. Small subclasses open up what a plain layer
 * does not show, or count touch and draw calls. The last test also lends the director a renderer
 * and takes it back before the renderer dies.
 */
#include <functional>
#include <string>

#include "WidgetFixture.h"
#include "app/Settings.h"
#include "engine/render/Label.h"
#include "engine/render/SDLRenderer.h"
#include "scene/GameLayer.h"
#include "widgets/ZQButton.h"

namespace {

using engine::Size;
using engine::Vec2;

// Shared steps for the layer tests. The scene owns the added layer, so the returned pointer is
// good only while the layer stays in the tree. night() writes just the setting; the tests call a
// refresh afterwards to bring a layer in line with it.
class GameLayerTest : public WidgetTest {
protected:
    GameLayer* addLayer() {
        GameLayer* layer = GameLayer::create();
        scene->addChild(layer);
        return layer;
    }
    static void night(bool on) { Settings::setStateOn(SETTINGS_NIGHT_MODE, on); }
};

// Shows the theme parts a refresh builds.
class InspectedLayer : public GameLayer {
public:
    // The subclass adds no state: it only reads members that GameLayer fills during getBg() or a
    // refresh, so both getters may return null before that.
    static InspectedLayer* create() { return engine::createAutoreleased<InspectedLayer>(); }
    engine::Sprite* image() const { return themeBgImage; }
    engine::Sprite* grey() const { return bgColorSprite; }
};

// Records which touch handlers ran.
class RecordingLayer : public GameLayer {
public:
    static RecordingLayer* create() { return engine::createAutoreleased<RecordingLayer>(); }
    void onTouchEnded(engine::Touch*, engine::Event*) override { ++ended; }
    void onTouchCancelled(engine::Touch*, engine::Event*) override { ++cancelled; }
    int ended = 0, cancelled = 0;
};

}  // namespace

// The container keeps the full screen width when 1.77 times that width fits the height; otherwise
// it takes the full height and 0.5625 of it as width. For 540 x 960, 540 x 1.77 = 955.8 fits. For
// 720 x 960, 1274.4 does not, so the width becomes 0.5625 x 960 = 540. The two factors are not
// exact inverses, so each branch needs its own cases.
TEST_F(GameLayerTest, ContainerIs177TallOr05625WideAndCentred) {
    struct Case {
        Size screen, container;
    };
    const Case cases[] = {
        {{540, 960}, {540, 955.8f}},    // a phone a little taller than the rule
        {{1080, 2340}, {1080, 1911.6f}},  // a tall phone: margins above and below
        {{100, 177}, {100, 177}},        // exactly the rule
        {{720, 960}, {540, 960}},        // a tablet: margins left and right
        {{1920, 1080}, {607.5f, 1080}},  // landscape
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.width) + " x " + std::to_string(c.screen.height));
        // The screen size has to be set before the layer is created, since the expected container
        // is worked out from it.
        startScene(c.screen);
        GameLayer* layer = addLayer();
        const engine::Sprite* container = layer->getContainer();
        EXPECT_NEAR(container->getContentSize().width, c.container.width, 1e-3);
        EXPECT_NEAR(container->getContentSize().height, c.container.height, 1e-3);
        // Halving a float is exact for these sizes, so the centre can be compared with equality,
        // while the products above need a tolerance.
        EXPECT_EQ(container->getPosition(), (Vec2{c.screen.width / 2, c.screen.height / 2}));
        // The container is there to measure and place by, so it stays fully transparent.
        EXPECT_EQ(container->getOpacity(), 0);
        // Container (0, 0) is its lower-left corner on the layer; (Wc, Hc) its upper-right.
        const engine::Rect box = container->getBoundingBox();
        const Vec2 low = layer->ContainerPoint({0, 0});
        const Vec2 high = layer->ContainerPoint({c.container.width, c.container.height});
        EXPECT_NEAR(low.x, box.getMinX(), 1e-3);
        EXPECT_NEAR(low.y, box.getMinY(), 1e-3);
        EXPECT_NEAR(high.x, box.getMaxX(), 1e-3);
        EXPECT_NEAR(high.y, box.getMaxY(), 1e-3);
        // low.x is the left margin and the difference is the right one. On 720 x 960 the container
        // spans 90 to 630, which leaves 90 on both sides.
        EXPECT_NEAR(low.x, c.screen.width - high.x, 1e-3) << "equal margins";
    }
}

TEST_F(GameLayerTest, PartsAreMadeOnceWhereEveryScreenExpectsThem) {
    // The arrow's 40 x 40 picture has to be registered before getBackButton() asks for it; the
    // size and position checks below depend on that 40.
    picture("buttons/back.png", 40, 40);
    GameLayer* layer = addLayer();
    // Counted before the first getter runs, so the difference shows what the getters add and that
    // repeated calls add nothing.
    const size_t before = layer->getChildrenCount();
    engine::Sprite* bg = layer->getBg();
    engine::Label* title = layer->getTitleLabel();
    ZQButton* back = layer->getBackButton();
    engine::Sprite* header = layer->getHeader();
    EXPECT_EQ(layer->getBg(), bg);
    EXPECT_EQ(layer->getTitleLabel(), title);
    EXPECT_EQ(layer->getBackButton(), back);
    EXPECT_EQ(layer->getHeader(), header);
    EXPECT_EQ(layer->getChildrenCount(), before + 5) << "four parts and the container they measure by";

    EXPECT_EQ(bg->getContentSize(), (Size{540, 960}));
    EXPECT_EQ(title->getString(), "TITLE X");
    EXPECT_FLOAT_EQ(title->getPositionY(), 0.965f * 960);
    EXPECT_FLOAT_EQ(layer->getHeaderUIDefaultPosY(), 0.965f * 960);
    // The arrow is scaled from 40 down to 0.035 x 540 = 18.9 wide.
    EXPECT_NEAR(back->getBoundingBox().size.width, 0.035f * 540, 1e-3);
    // 0.05 x 540 = 27, plus half of the unscaled 40, gives 47. Placing it after scaling would add
    // only 9.45, so the order of placing and scaling matters to the layout.
    EXPECT_FLOAT_EQ(back->getPositionX(), 0.05f * 540 + 20) << "placed by its size before scaling";
    EXPECT_EQ(header->getColor(), (engine::Color3B{223, 75, 82}));
    // The header's top edge lies flush with the top of the 960 high screen.
    EXPECT_FLOAT_EQ(header->getBoundingBox().getMaxY(), 960);

    // The tiny back arrow answers a finger two of its widths away.
    int backs = 0;
    back->setVoidTouchDownCallback([&backs] { ++backs; });
    // The arrow stands at x = 47 and is 18.9 wide, so this point is x = 84.8, well outside the
    // drawn picture. The touch area must therefore be larger than the sprite's bounding box.
    const Vec2 near{back->getPositionX() + 2 * back->getBoundingBox().size.width, back->getPositionY()};
    input().handleTouchBegan(0, near);
    input().handleTouchEnded(0, near);
    // One press gives one call: the callback belongs to the touch-down, and the release adds no
    // second one.
    EXPECT_EQ(backs, 1);

    // A layer whose getters were never called starts without children. Recolouring must cope with
    // a background that does not exist and must not create one as a side effect.
    GameLayer* plain = addLayer();
    plain->refresh_dark_mode_bg_colorsprite();
    EXPECT_EQ(plain->getChildrenCount(), 0u) << "the colour refresh makes no background";
    night(true);
    // The refresh recolours the background sprite already handed out, so pointers kept from
    // getBg() stay good. It is run in both directions because a colour set by night has to be
    // undone by day.
    layer->refresh_dark_mode_bg_colorsprite();
    EXPECT_EQ(bg->getColor(), (engine::Color3B{40, 40, 40}));
    night(false);
    layer->refresh_dark_mode_bg_colorsprite();
    EXPECT_EQ(bg->getColor(), (engine::Color3B{222, 222, 222}));
}

// With the block on, the layer claims a touch and nodes behind it hear nothing; with it off, the
// touch passes through. The catcher at z-order -1 lies behind the layer at 0 and shows which of
// the two happened.
TEST_F(GameLayerTest, TheTouchBlockMakesTheLayerModal) {
    TouchCatcher* behind = TouchCatcher::create();
    scene->addChild(behind, -1);
    RecordingLayer* layer = RecordingLayer::create();
    scene->addChild(layer);
    // Blocking is the default, so a new layer is modal without any setup.
    EXPECT_TRUE(layer->getTouchBlock());

    input().handleTouchBegan(0, {10, 10});
    input().handleTouchEnded(0, {10, 10});
    // The same finger starts a second touch after the first has ended, this time to be cancelled,
    // so each handler should have run exactly once.
    input().handleTouchBegan(0, {10, 10});
    input().handleTouchCancelled(0, {10, 10});
    EXPECT_EQ(behind->began, 0);
    EXPECT_EQ(layer->ended, 1);
    EXPECT_EQ(layer->cancelled, 1) << "a cancel is not an end";

    layer->setTouchBlock(false);
    input().handleTouchBegan(0, {10, 10});
    input().handleTouchEnded(0, {10, 10});
    EXPECT_EQ(behind->began, 1);
    // Still 1 from the first touch: once the block is off the layer does not claim the touch, so
    // its own end handler is not called either.
    EXPECT_EQ(layer->ended, 1);

    bool done = false;
    layer->animateOnExit([&done] { done = true; });
    frames(3);
    EXPECT_FALSE(done) << "the base has no exit animation to end";
}

// Theme and night setting together choose between a picture, no picture and a plain grey sprite.
// Theme 7000 shows its picture only by night, 7001 to 7010 have theme pictures, and 7011 and 9000
// fall outside the range and get grey by day and by night.
TEST_F(GameLayerTest, ThemeBackgroundFollowsThemeAndNightMode) {
    picture("darkmode/bg02.png", 48, 96);
    struct Case {
        SHOP_ITEM theme;
        bool night;
        // Compared only in rows with imageShown set; in the others the sprite must hold no
        // texture, and this name is not looked at.
        const char* picture;  // while shown
        bool imageShown;
        bool greyShown;  // the plain grey background of themes outside the range
    };
    const Case cases[] = {
        {7000, false, "darkmode/bg02.png", false, false},
        {7000, true, "darkmode/bg02.png", true, false},
        {7001, true, "darkmode/bg02.png", true, false},
        {7002, false, "darkmode/circus/light_background.png", true, false},
        {7004, true, "darkmode/cloudy_sky/sky_dark.png", true, false},
        {7007, false, "darkmode/jungle/jungle_bg_day.png", true, false},
        {7009, true, "darkmode/japan/j_night.png", true, false},
        {7010, false, "darkmode/lunch/bg_day.png", true, false},
        {7011, false, "darkmode/bg02.png", false, true},
        {9000, true, "darkmode/bg02.png", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.theme) + (c.night ? " by night" : " by day"));
        selectTheme(c.theme);
        night(c.night);
        // Each case gets a new layer, so a picture or grey sprite left by the case before cannot
        // satisfy the checks.
        InspectedLayer* layer = InspectedLayer::create();
        scene->addChild(layer);
        layer->refresh_dark_mode_bg_img();
        // The picture sprite exists even when nothing is shown, hidden and without a texture. The
        // assertion ends the test here because the lines below dereference it.
        ASSERT_NE(layer->image(), nullptr);
        if (c.imageShown) {
            EXPECT_TRUE(shows(layer->image(), c.picture));
        } else {
            EXPECT_EQ(layer->image()->getTexture(), nullptr) << "a hidden picture is not held";
        }
        EXPECT_EQ(layer->image()->isVisible(), c.imageShown);
        // Themes inside the range must not create the grey sprite at all, not merely hide it. It
        // is an assertion since the block below dereferences the sprite.
        ASSERT_EQ(layer->grey() != nullptr, c.greyShown);
        if (c.greyShown) {
            EXPECT_TRUE(layer->grey()->isVisible());
            EXPECT_EQ(layer->grey()->getColor(), (c.night ? engine::Color3B{40, 40, 40} : engine::Color3B{222, 222, 222}));
            // A grey sprite made by the refresh goes to z-order 1, whereas one made earlier by
            // getBg() keeps 0, as the end of this test checks.
            EXPECT_EQ(layer->grey()->getLocalZOrder(), 1);
        }
        layer->removeFromParent();
    }

    // Spans the container's width and the layer's height; a colour sprite of its own goes white.
    selectTheme(7000);
    night(true);
    // On this screen the container is 540 wide and the layer 720, so the two widths can be told
    // apart. The 48 x 96 picture is stretched unevenly, by 540 / 48 = 11.25 across and 960 / 96 =
    // 10 up.
    startScene({720, 960});
    InspectedLayer* layer = InspectedLayer::create();
    scene->addChild(layer);
    // Has to come before the refresh: it creates the colour sprite that the refresh then finds and
    // turns white instead of grey.
    layer->getBg();
    layer->refresh_dark_mode_bg_img();
    EXPECT_NEAR(layer->image()->getBoundingBox().size.width, 540, 1e-3);
    EXPECT_NEAR(layer->image()->getBoundingBox().size.height, 960, 1e-3);
    EXPECT_EQ(layer->grey()->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(layer->grey()->getLocalZOrder(), 0);
}

// The Japan theme adds a mountain plus a sun by day or a moon by night. Repeated refreshes must
// swap these sprites rather than pile up new ones.
TEST_F(GameLayerTest, TheJapanThemeKeepsExactlyTwoDecorations) {
    picture("darkmode/japan/mountain.png", 100, 40);
    picture("darkmode/japan/moon.png", 20, 20);
    picture("darkmode/japan/sun.png", 30, 30);
    auto decorations = [](const GameLayer* l) {
        return childrenShowing(l, "japan/mountain.png") + childrenShowing(l, "japan/moon.png") +
               childrenShowing(l, "japan/sun.png");
    };
    selectTheme(7009);
    GameLayer* layer = addLayer();
    // Alternating on one layer makes every refresh after the first a real change, including a
    // return to a state shown before.
    for (bool dark : {false, true, false, true}) {
        night(dark);
        layer->refresh_dark_mode_bg_img();
        // Two in all: the mountain and whichever of sun or moon fits the setting.
        EXPECT_EQ(decorations(layer), 2);
        EXPECT_EQ(childrenShowing(layer, dark ? "japan/moon.png" : "japan/sun.png"), 1);
    }
    // The mountain stands on the bottom edge, as wide as the screen.
    for (const engine::Node* child : layer->getChildren()) {
        // The layer offers no getter for its decorations, so the mountain is found among the
        // children by its picture. It is 100 wide and ends up 540 wide, a scale of 5.4.
        if (!shows(dynamic_cast<const engine::Sprite*>(child), "japan/mountain.png")) continue;
        EXPECT_NEAR(child->getBoundingBox().getMinY(), 0, 1e-3);
        EXPECT_NEAR(child->getBoundingBox().size.width, 540, 1e-3);
        EXPECT_EQ(child->getOpacity(), 100);
    }
    // Leaving the theme must take its decorations away at the next refresh of the same layer.
    selectTheme(7003);
    layer->refresh_dark_mode_bg_img();
    EXPECT_EQ(decorations(layer), 0);
}

namespace {

// Counts the frames it was drawn in.
class DrawCounter : public engine::Node {
public:
    static DrawCounter* create() { return engine::createAutoreleased<DrawCounter>(); }
    void draw(engine::Renderer*, const engine::AffineTransform&, const engine::DisplayState&) override { ++draws; }
    int draws = 0;
};

}  // namespace

// A screen whose background colour covers the whole screen opaquely hides what lies under it,
// which is then not drawn at all; one that fades, slides or shows no background does not.
TEST_F(GameLayerTest, AnOpaqueFullScreenLayerHidesWhatIsUnderIt) {
    // Uses a real renderer of the same size as the default screen. The director is given only a
    // raw pointer, so this local has to outlive every frame drawn below.
    auto renderer = engine::SDLRenderer::createOffscreen({540, 960});
    director().setRenderer(renderer.get());
    struct Case {
        const char* what;
        std::function<void(GameLayer&)> set;
        bool hides;
    };
    // The first row meets all the conditions for hiding; the others each break one, so a wrongly
    // skipped draw points to its condition by name.
    const Case cases[] = {
        {"opaque background in place", [](GameLayer& l) { l.getBg(); }, true},
        {"no background", [](GameLayer&) {}, false},
        {"half-faded background", [](GameLayer& l) { l.getBg()->setOpacity(128); }, false},
        {"the layer fading in", [](GameLayer& l) {
             l.getBg();
             // Cascading carries the layer's opacity of 200 down to the background, whose own
             // opacity is left alone here.
             l.setCascadeOpacityEnabled(true);
             l.setOpacity(200);
         }, false},
        {"sliding in from the side", [](GameLayer& l) {
             l.getBg();
             // Shifted by 30, the background leaves a strip 30 wide at the left edge through which
             // the field shows.
             l.setPositionX(30);
         }, false},
        {"hidden background", [](GameLayer& l) { l.getBg()->setVisible(false); }, false},
    };
    for (const Case& c : cases) {
        // Clears the nodes of the previous case, so an opaque layer from there cannot hide this
        // case's field.
        scene->removeAllChildren();
        DrawCounter* field = DrawCounter::create();
        // The z-orders 5, 10 and 20 put the field under the layer and the second counter over it.
        // The upper one must be drawn in every case, which shows that only covered nodes are
        // skipped.
        scene->addChild(field, 5);
        GameLayer* screen = addLayer();
        screen->setLocalZOrder(10);
        c.set(*screen);
        DrawCounter* above = DrawCounter::create();
        scene->addChild(above, 20);
        frames(1);
        EXPECT_EQ(field->draws, c.hides ? 0 : 1) << c.what;
        EXPECT_EQ(above->draws, 1) << c.what;
    }
    // The renderer is destroyed when the test returns, so the director must let go of its pointer
    // first.
    director().setRenderer(nullptr);
}
