/*
 * Parses small markup strings and lays out rich text nodes, then checks the resulting runs, the
 * drawn colours, the wrapping and what opening a link does. Tests that look at pixels add the node
 * to `scene`, call render() and only then read points with at(), which takes world coordinates.
 * Link tests need no drawing: they take boxes from getLinkBoxes(), given in the node's own space,
 * and either convert a point for the touch dispatcher or pass it to openLinkAt().
 */
#include <algorithm>
#include <map>
#include <tuple>

#include "RenderFixture.h"
#include "engine/core/EventDispatcher.h"
#include "engine/render/RichText.h"
#include "engine/services/Device.h"

using namespace engine;

namespace {
const std::string kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// The size travels as text: 14 becomes "14.000000", so whatever reads KEY_FONT_SIZE has to accept
// decimals.
std::map<std::string, std::string> defaults(float size = 14) {
    return {{RichText::KEY_FONT_FACE, kFont}, {RichText::KEY_FONT_SIZE, std::to_string(size)},
            {RichText::KEY_FONT_COLOR_STRING, "#FFFFFF"}};
}
}  // namespace

class RichTextTest : public RenderTest {
protected:
    engine::Size size() const override { return {200, 100}; }
    // The most common lit colour in a node-space box of `node`.
    Color4B inkIn(Node* node, const Rect& box) {
        // Counts pixels by coarse colour, four levels a channel, so that slightly different shades
        // of one ink fall together.
        std::map<std::tuple<int, int, int>, int> counts;
        for (float y = box.getMinY(); y < box.getMaxY(); y += 1)
            for (float x = box.getMinX(); x < box.getMaxX(); x += 1) {
                const Vec2 w = node->convertToWorldSpace({x, y});
                const Color4B c = at(w.x, w.y);
                if (std::max({c.r, c.g, c.b}) > 150) ++counts[{c.r / 64, c.g / 64, c.b / 64}];
            }
        // With nothing lit there is no maximum to dereference; black then fails the caller's
        // colour check.
        if (counts.empty()) return kBlack;
        auto best = std::max_element(counts.begin(), counts.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
        const auto [r, g, b] = best->first;
        // Returns the lower bound of the bucket, not the colour seen: a channel of 255 gives 255 /
        // 64 = 3 and comes back as 192. Callers therefore expect 192 and allow a wide tolerance.
        return {uint8_t(r * 64), uint8_t(g * 64), uint8_t(b * 64), 255};
    }
};

TEST_F(RichTextTest, MarkupBecomesStyledRuns) {
    RichDefaults d;
    d.style.face = kFont;
    struct Case {
        const char* markup;
        const char* plain;
    };
    const Case cases[] = {
        {"a<br/>b", "a\nb"},
        {"x <b>bold</b> <unknown a='1'>y</unknown>", "x bold y"},
        {"pic<img src='/etc/passwd'>alt</img>!", "pic!"},
        {"<color=#FF0000>red</color> and <a href='https://e.x'>link</a>", "red and link"},
        {"broken <font color='#fff'>text", "broken text"},  // malformed: plain text
        {"1 &amp; 2", "1 & 2"},
    };
    for (const Case& c : cases) {
        std::string plain;
        // Joining the runs keeps this check independent of how the parser splits the text.
        for (const RichRun& r : parseRichText(c.markup, d)) plain += r.text;
        EXPECT_EQ(plain, c.plain) << c.markup;
    }
    const auto runs = parseRichText("<color=#FF0000>r</color><a href=\"u\"><color=#00FF00>g</color></a><font size='30' color='#0000FF'>b</font>", d);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].style.color, kRed);
    EXPECT_EQ(runs[1].style.color, kGreen);  // the colour run inside the link wins
    EXPECT_EQ(runs[1].style.url, "u");
    EXPECT_EQ(runs[2].style.color, kBlue);
    EXPECT_EQ(runs[2].style.size, 30);
}

TEST_F(RichTextTest, ColourRunsAndLinksAreDrawnInTheirColours) {
    RichText* t = RichText::createWithXML(
        "<color=#FF0000>\u2588\u2588\u2588</color> <a href=\"https://example.org/p\">\u2588\u2588\u2588</a>", defaults(20));
    t->setAnchorPoint({0, 0});
    t->setPosition(5, 40);
    scene->addChild(t);
    render();
    ASSERT_EQ(t->getLinkBoxes().size(), 1u);
    const Rect link = t->getLinkBoxes()[0].rect;
    // The box stops 8 units short of the link, so link pixels cannot win the count for the red
    // run.
    EXPECT_TRUE(near(inkIn(t, {0, 0, link.getMinX() - 8, t->getContentSize().height}), {192, 0, 0, 255}, 70));
    EXPECT_TRUE(near(inkIn(t, link), {0, 0, 192, 255}, 70));  // links default to blue
}

TEST_F(RichTextTest, FixedWidthWrapsDownFromTheTop) {
    RichText* t = RichText::createWithXML("one two three four five six seven", defaults());
    // Measured before the width is fixed, while the height still follows the single line of text.
    const float oneLine = t->getContentSize().height;
    t->ignoreContentAdaptWithSize(false);
    t->setContentSize({60, 0});
    EXPECT_EQ(t->getContentSize(), Size(60, 0));  // not adapted to the text
    // Anchored at the middle of its top edge, the 60 wide box spans x 70 to 130, with its top at y
    // 90.
    t->setAnchorPoint({0.5f, 1});
    t->setPosition(100, 90);
    scene->addChild(t);
    render();
    bool below = false;  // ink several lines under the top edge
    // Two and a half line heights down is the middle of the third line, so ink here proves at
    // least two wraps.
    for (float x = 70; x < 130; ++x) below |= at(x, 90 - 2.5f * oneLine).r > 100;
    EXPECT_TRUE(below);
    for (float y = 91; y < 100; ++y)
        for (float x = 0; x < 200; ++x) ASSERT_LT(at(x, y).r, 100);  // nothing above the top
}

TEST_F(RichTextTest, TapReleasedOnALinkOpensIt) {
    std::vector<std::string> opened;
    RichText* t = RichText::createWithXML("see <a href=\"https://example.org/terms\">terms</a>", defaults(20),
                                          [&](const std::string& url) { opened.push_back(url); });
    t->setPosition(100, 50);
    scene->addChild(t);
    ASSERT_EQ(t->getLinkBoxes().size(), 1u);
    const Rect link = t->getLinkBoxes()[0].rect;
    const Vec2 on = t->convertToWorldSpace({link.getMidX(), link.getMidY()});
    // One unit from the node's left edge lies in "see ", level with the link but outside its box.
    const Vec2 off = t->convertToWorldSpace({1, link.getMidY()});
    auto& input = director().getEventDispatcher();
    input.handleTouchBegan(1, off);  // not on the link: not claimed, nothing opens
    input.handleTouchEnded(1, on);
    input.handleTouchBegan(1, on);
    input.handleTouchEnded(1, off);  // released elsewhere
    input.handleTouchBegan(1, on);
    input.handleTouchEnded(1, on);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/terms"}));
}

TEST_F(RichTextTest, WithoutAHandlerOnlyWebLinksGoToTheDevice) {
    std::vector<std::vector<std::string>> spawned;
    // Records the command instead of starting a program.
    Device::setSpawner([&](const std::vector<std::string>& argv) {
        spawned.push_back(argv);
        return true;
    });
    RichText* t = RichText::createWithXML("<a href=\"https://e.x/a\">A</a> <a href=\"file:///etc/passwd\">B</a>", defaults());
    ASSERT_EQ(t->getLinkBoxes().size(), 2u);
    for (const auto& l : t->getLinkBoxes()) t->openLinkAt({l.rect.getMidX(), l.rect.getMidY()});
    // The spawner refers to the local `spawned`; left in place, a later call would write to a dead
    // vector.
    Device::setSpawner(nullptr);
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0].back(), "https://e.x/a");
}
