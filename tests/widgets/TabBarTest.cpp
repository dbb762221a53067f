// The tab bar (tabs laid out from its delegate, taps on them) and the page dots (row geometry,
// the active dot), with a picture of both under the build folder's screenshots/widgets/.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "WidgetFixture.h"
#include "engine/render/RenderTexture.h"
#include "widgets/ZQPageControl.h"
#include "widgets/ZQTabBar.h"

namespace {

// Hands out plain tabs, one colour each, and records what the bar tells it.
class Tabs : public ZQTabBarDelegate {
public:
    explicit Tabs(int count) : count(count) {}
    int getNumberOfTabItems(ZQTabBar*) override { return count; }
    ZQTabBarItem* getTabItem(ZQTabBar*, int index) override {
        // Four colours serve any count of tabs: index % 4 wraps, so a fifth tab takes the first
        // colour again. DrawsTabsAndDots reads these values back from pixels, so changing one here
        // breaks its checks.
        static const engine::Color3B colors[] = {{90, 160, 230}, {240, 170, 60}, {120, 200, 120}, {200, 90, 160}};
        auto* item = engine::createAutoreleased<ZQTabBarItem>();
        item->setColor(colors[index % 4]);
        return item;
    }
    // A null item is recorded like any other, which is how the tests see that an index out of
    // range was reported and not dropped.
    void didSelectTabItem(ZQTabBar*, ZQTabBarItem* item) override { selected.push_back(item); }
    void didChangeTabItem(ZQTabBar*, ZQTabBarItem* item) override { changed.push_back(item); }

    int count;
    // Plain pointers compared for identity only. They own nothing, so they are good only while the
    // bar still holds its tabs.
    std::vector<ZQTabBarItem*> selected, changed;
};

class TabBarTest : public WidgetTest {
protected:
    // A configured 600 x 80 bar whose bottom-left corner is at (100, 200).
    ZQTabBar* bar(ZQTabBarDelegate* delegate) {
        ZQTabBar* b = ZQTabBar::createWithSize({600, 80});
        b->setAnchorPoint({0, 0});
        b->setPosition(100, 200);
        // The delegate has to be in place before configure(), which asks it for the tabs. With a
        // null delegate the bar stays empty.
        b->setTabBarDelegate(delegate);
        b->configure();
        // Layer 1 puts the bar in front of a TouchCatcher added at 0, so the bar is offered a
        // touch first.
        scene->addChild(b, 1);
        return b;
    }
    void tap(engine::Vec2 at) {
        input().handleTouchBegan(0, at);
        input().handleTouchEnded(0, at);
    }
};

}  // namespace

TEST_F(TabBarTest, TabsShareTheBarsWidthSideBySideFromTheLeft) {
    Tabs tabs(3);
    ZQTabBar* b = bar(&tabs);
    // The bar itself is see-through but its tabs are not: the drawing test below finds them in
    // their full colours.
    EXPECT_EQ(b->getOpacity(), 0);
    const auto items = b->getAllItems();
    // An ASSERT and not an EXPECT, because the loop indexes three items and must not run on a
    // shorter list.
    ASSERT_EQ(items.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i]->getIndex(), i);
        EXPECT_EQ(items[i]->getParent(), b);
        EXPECT_EQ(items[i]->getContentSize().width, 200);
        EXPECT_EQ(items[i]->getContentSize().height, 80);
        // Tabs are placed by their centres: 600 / 3 = 200 wide gives x = 100, 300 and 500, and
        // half of the height 80 gives y = 40.
        EXPECT_EQ(items[i]->getPosition(), engine::Vec2(100.0f + 200 * i, 40));
    }
}

TEST_F(TabBarTest, ATapOnATabSelectsItAndIsSwallowedOthersPassOn) {
    TouchCatcher* behind = TouchCatcher::create();
    scene->addChild(behind, 0);
    Tabs tabs(3);
    ZQTabBar* b = bar(&tabs);

    // The bar covers x 100 to 700 and y 200 to 280. 450 into it, at 200 a tab, falls in index 2.
    tap({100 + 450, 230});  // the third tab
    ASSERT_EQ(tabs.selected.size(), 1u);
    EXPECT_EQ(tabs.selected[0], b->getItemByIndex(2));
    EXPECT_EQ(behind->began, 0);

    // x = 50 is short of the left edge at 100, and in the next tap y = 290 is over the top edge at
    // 280. Both must reach the catcher, hence its count of 2.
    tap({50, 230});   // left of the bar
    tap({300, 290});  // above it
    EXPECT_EQ(tabs.selected.size(), 1u);
    EXPECT_EQ(behind->began, 2);

    b->setVisible(false);  // a hidden bar takes nothing
    // The spot that selected the third tab before now goes through to the catcher, its third
    // touch.
    tap({550, 230});
    EXPECT_EQ(behind->began, 3);
}

TEST_F(TabBarTest, ByIndexTellsTheDelegateTheTabOrNull) {
    Tabs tabs(2);
    ZQTabBar* b = bar(&tabs);
    b->selectItemByIndex(1);
    // Index 7 of two tabs, and -1 below, test both ends of the range. The delegate is still called
    // each time, with null for the tab, so a delegate must be ready for null.
    b->selectItemByIndex(7);
    b->changeItemByIndex(0);
    b->changeItemByIndex(-1);
    EXPECT_EQ(tabs.selected, (std::vector<ZQTabBarItem*>{b->getItemByIndex(1), nullptr}));
    EXPECT_EQ(tabs.changed, (std::vector<ZQTabBarItem*>{b->getItemByIndex(0), nullptr}));
    EXPECT_EQ(b->getItemByIndex(5), nullptr);
}

TEST_F(TabBarTest, WithoutADelegateNothingIsBuiltOrToldButATapOnATabIsStillSwallowed) {
    TouchCatcher* behind = TouchCatcher::create();
    scene->addChild(behind, 0);
    ZQTabBar* b = bar(nullptr);
    EXPECT_TRUE(b->getAllItems().empty());
    // With no delegate and no tabs these two calls have nobody to tell and must simply return.
    b->selectItemByIndex(0);
    b->changeItemByIndex(0);

    // The supplier only builds a tab here. It is not set as the bar's delegate, so its empty list
    // at the end shows that the bar told nobody.
    Tabs supplier(1);
    ZQTabBarItem* item = supplier.getTabItem(b, 0);
    // No layout runs for a tab added by hand, so it gets its size and place here: 100 x 80 centred
    // on (50, 40), the bar's first 100 units.
    item->setTextureRect({0, 0, 100, 80});
    item->setPosition(50, 40);
    b->addChild(item);
    // Being a child gives the tab its place within the bar; setAllItems() puts it in the bar's own
    // list of tabs. The tap at (150, 240) is (50, 40) inside the bar, the tab's centre.
    b->setAllItems({item});
    tap({150, 240});
    EXPECT_EQ(behind->began, 0);
    EXPECT_TRUE(supplier.selected.empty());
}

TEST_F(TabBarTest, PageDotsStandInARowCentredOnTheControl) {
    // The screen has to be set before the dots are made, since their gap follows its width: 50 on
    // 1000 here, 27 on 540 in the drawing test.
    startScene({1000, 1600});  // gap 50
    ZQPageControl* dots = ZQPageControl::create(3);
    ASSERT_NE(dots, nullptr);
    ASSERT_EQ(dots->getDots().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* dot = dots->getIndocatorDotByIndex(i);
        ASSERT_NE(dot, nullptr);
        // A dot is 20 wide, so with the gap the centres are 70 apart, at 10, 80 and 150. The row
        // is 3 * 20 + 2 * 50 = 160 wide.
        EXPECT_EQ(dot->getPositionX(), 10.0f + 70 * i);
        EXPECT_EQ(dot->getPositionY(), 10.0f);
        EXPECT_EQ(dot->getColor(), engine::Color3B(255, 0, 0));
        EXPECT_EQ(dot->getOpacity(), 200);
    }
    EXPECT_EQ(dots->getIndocatorDotByIndex(3), nullptr);
    EXPECT_EQ(dots->getDotHolder()->getContentSize(), engine::Size(160, 20));
    EXPECT_EQ(dots->getDotHolder()->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(dots->getDotHolder()->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));

    // A count of zero still gives a control, with an empty holder, and not null.
    ZQPageControl* none = ZQPageControl::create(0);
    EXPECT_EQ(none->getDotHolder()->getContentSize(), engine::Size(0, 0));
    none->setActiveDot(0, true);  // nothing to do

    // The file must exist before create() loads it, because the dots take their size from it:
    // centres 30 + 50 = 80 apart, the row 2 * 30 + 50 = 110 wide and 24 high.
    picture("dots/dot.png", 30, 24);
    ZQPageControl* pictured = ZQPageControl::create(2, "dots/dot.png");
    EXPECT_EQ(pictured->getIndocatorDotByIndex(1)->getPositionX(), 15.0f + 80);
    EXPECT_EQ(pictured->getDotHolder()->getContentSize(), engine::Size(110, 24));
}

TEST_F(TabBarTest, TheActiveDotIsTintedAndFullSizeTheLatestChoiceWinning) {
    const engine::Color3B active{253, 123, 83}, inactive{230, 223, 210};
    ZQPageControl* dots = ZQPageControl::create(3);
    scene->addChild(dots);
    // With false the change is immediate: no frame is stepped before the checks.
    dots->setActiveDot(1, false);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(dots->getIndocatorDotByIndex(i)->getColor(), i == 1 ? active : inactive);
        EXPECT_EQ(dots->getIndocatorDotByIndex(i)->getScale(), i == 1 ? 1.0f : 0.8f);
    }

    dots->setActiveDot(2, true);
    // Ten frames are about half of the 0.3 s switch, so the scale must lie strictly between its
    // two ends.
    frames(10);
    engine::Sprite* next = dots->getIndocatorDotByIndex(2);
    EXPECT_GT(next->getScale(), 0.8f);
    EXPECT_LT(next->getScale(), 1.0f);
    frames(10);  // 0.3 s
    EXPECT_EQ(next->getColor(), active);
    EXPECT_FLOAT_EQ(next->getScale(), 1.0f);
    EXPECT_EQ(dots->getIndocatorDotByIndex(1)->getColor(), inactive);

    // Set at once while a switch is under way: the animation does not undo it.
    dots->setActiveDot(1, true);
    frames(3);
    dots->setActiveDot(0, false);
    // Thirty frames outlast the 0.3 s of the interrupted switch, so a leftover animation would
    // have had time to tint and enlarge dot 1 again.
    frames(30);
    EXPECT_EQ(dots->getIndocatorDotByIndex(0)->getColor(), active);
    EXPECT_EQ(dots->getIndocatorDotByIndex(1)->getColor(), inactive);
    EXPECT_FLOAT_EQ(dots->getIndocatorDotByIndex(1)->getScale(), 0.8f);
}

TEST_F(TabBarTest, DrawsTabsAndDots) {
    Tabs tabs(3);
    ZQTabBar* b = bar(&tabs);
    b->setPosition(20, 120);
    b->setScaleX(500.0f / 600.0f);
    // The old tabs leave both the child list and the item list before configure() builds a new
    // set, so no stale tab is drawn or looked up.
    b->removeAllChildren();
    b->setAllItems({});
    b->configure();  // laid out again at the scaled width
    // Near white tells the middle tab from the blue one, the green one and the dark background.
    b->getItemByIndex(1)->setColor({250, 250, 250});
    ZQPageControl* dots = ZQPageControl::create(4);
    dots->setPosition(270, 60);
    dots->setActiveDot(1, false);
    scene->addChild(dots);

    engine::RenderTexture* rt = engine::RenderTexture::create(540, 240);
    ASSERT_NE(rt, nullptr);
    rt->beginWithClear(0.15f, 0.15f, 0.18f, 1);
    rt->render(b);
    rt->render(dots);
    rt->end();
    const std::string dir = std::string(CORVATTA_BUILD_DIR) + "/screenshots/widgets";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(rt->saveToFile(dir + "/tabbar-pagecontrol.png"));

    // Rows from the top: the tabs' band, then the dots' row with the active one orange.
    const engine::Image image = rt->newImage();
    // Image rows count from the top and scene heights from the bottom, hence 240 - y. The point
    // (270, 160) is the middle of a bar covering 20 to 520 by 120 to 200.
    const auto tab = image.getPixel(270, 240 - 160);
    EXPECT_GT(tab.r, 240);
    // A scaled bar's tabs fill it: 20 to 520.
    EXPECT_EQ(image.getPixel(25, 240 - 160).b, 230);
    EXPECT_EQ(image.getPixel(515, 240 - 160).g, 200);
    // Just past the bar only the clear colour is left: 0.15 * 255 = 38.
    EXPECT_EQ(image.getPixel(525, 240 - 160).g, 38);
    const float rowLeft = 270 - (3 * 27 + 4 * 20) / 2.0f;  // gap 27 on a screen 540 wide
    // The row is 161 wide and starts at 189.5. Half a dot (10) plus one step of 20 + 27 leads to
    // 246.5, the centre of dot 1.
    const auto activeDot = image.getPixel(int(rowLeft + 10 + 47), 240 - 60);
    EXPECT_GT(activeDot.r, 200);
    // Green decides: the active tint has 123, the inactive one 223, while both are high in red.
    EXPECT_LT(activeDot.g, 160);
}
