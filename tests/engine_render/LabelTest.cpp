/*
 * Tests text from two sides: labels laid out and drawn into an offscreen frame, and the font faces
 * that place glyphs on atlas pages. Label tests measure content sizes and line boxes, or add
 * labels to the fixture's scene, render it and look for lit pixels in regions given in points.
 * Face tests compare glyph rectangles, metrics and pixels directly. Pages are shared between font
 * sizes, so the tests take page numbers from the glyphs instead of assuming them.
 */
#include <string>

#include "RenderFixture.h"
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>

#include "engine/render/FontFace.h"
#include "engine/render/Label.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {
const std::string kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Whether any pixel of a region (points, y up) is lit.
bool lit(const Image& img, float x0, float y0, float x1, float y1, float height) {
    // Image rows run downwards, so the region is flipped: with height 100, y 70 to 100 becomes
    // rows 0 to 29. The upper bounds are left out. Testing red alone is enough for light text on
    // the black background.
    for (int y = static_cast<int>(height - y1); y < static_cast<int>(height - y0); ++y)
        for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x)
            if (img.getPixel(x, y).r > 100) return true;
    return false;
}
}  // namespace

class LabelTest : public RenderTest {
protected:
    // SetUp sizes both the director and the renderer from this; the 100 passed in litAt is this
    // height and must change with it.
    engine::Size size() const override { return {200, 100}; }
    bool litAt(float x0, float y0, float x1, float y1) const { return lit(frame, x0, y0, x1, y1, 100); }
};

TEST_F(LabelTest, SetStringUpdatesTheSizeAtOnce) {
    Label* l = Label::createWithTTF("W", kFont, 20);
    const Size one = l->getContentSize();
    EXPECT_GT(one.width, 5);
    EXPECT_NEAR(one.height, l->getLineHeight(), 0.01);
    l->setString("WWWW");
    EXPECT_NEAR(l->getContentSize().width, 4 * one.width, 2);
    // Two newlines make three lines, so a line height of 40 set below gives 3 * 40 = 120.
    l->setString("W\nW\nW");
    EXPECT_EQ(l->getStringNumLines(), 3);
    EXPECT_NEAR(l->getContentSize().height, 3 * l->getLineHeight(), 0.01);
    l->setLineHeight(40);
    EXPECT_NEAR(l->getContentSize().height, 120, 0.01);
    // Empty text has no size at all, not the height of one blank line.
    l->setString("");
    EXPECT_EQ(l->getContentSize(), Size::ZERO);
}

TEST_F(LabelTest, FontSizeScalesWithContentScaleButPointsStay) {
    Label* a = Label::createWithTTF("Hello", kFont, 20);
    // Label a was made at scale 1 and b is made at scale 2; their widths in points must still
    // agree, give or take rounding. SetUp puts the scale back to 1 for the next fixture test.
    director().setContentScaleFactor(2.0f);
    Label* b = Label::createWithTTF("Hello", kFont, 20);
    EXPECT_NEAR(a->getContentSize().width, b->getContentSize().width, 1.5);
}

TEST_F(LabelTest, HorizontalAndVerticalAlignmentInABox) {
    struct Box {
        float x0, y0, x1, y1;
    };
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        Box ink, empty;  // in the 200 x 100 box
    };
    // The ink box needs at least one lit pixel, the empty box must have none. The centred case
    // comes twice because one rectangle can't cover both the left side and the strip above the
    // text.
    const Case cases[] = {
        {TextHAlignment::LEFT, TextVAlignment::TOP, {0, 70, 40, 100}, {60, 0, 200, 100}},
        {TextHAlignment::RIGHT, TextVAlignment::BOTTOM, {160, 0, 200, 30}, {0, 0, 140, 100}},
        {TextHAlignment::CENTER, TextVAlignment::CENTER, {85, 35, 115, 65}, {0, 0, 70, 100}},
        {TextHAlignment::CENTER, TextVAlignment::CENTER, {85, 35, 115, 65}, {0, 70, 200, 100}},
    };
    for (const Case& c : cases) {
        scene->removeAllChildren();
        Label* l = Label::createWithTTF("II", kFont, 20, {200, 100}, c.h, c.v);
        // With its lower left corner at the scene's origin, the label's box coincides with the
        // frame and the case's boxes can be used as they are.
        l->setAnchorPoint({0, 0});
        scene->addChild(l);
        render();
        EXPECT_TRUE(litAt(c.ink.x0, c.ink.y0, c.ink.x1, c.ink.y1)) << int(c.h) << int(c.v);
        EXPECT_FALSE(litAt(c.empty.x0, c.empty.y0, c.empty.x1, c.empty.y1)) << int(c.h) << int(c.v);
    }
}

TEST_F(LabelTest, WrapWidthBreaksAtSpacesAndFitsHeight) {
    Label* l = Label::createWithTTF("one two three four five", kFont, 16);
    // Taken before wrapping, while the text is still one line, to serve as the unit for the
    // wrapped height.
    const float oneLine = l->getContentSize().height;
    // A height of 0 lets the box grow with its lines, while the width stays 80 even where the
    // lines are shorter.
    l->setDimensions(80, 0);
    EXPECT_FLOAT_EQ(l->getContentSize().width, 80);
    EXPECT_GE(l->getStringNumLines(), 3);
    EXPECT_NEAR(l->getContentSize().height, l->getStringNumLines() * oneLine, 0.01);
    for (const Label::LineBox& b : l->getLineBoxes()) EXPECT_LE(b.width, 80);

    l->setString("abcdefghijklmnopqrstuvwxyz");  // one long word is cut between characters
    EXPECT_GE(l->getStringNumLines(), 2);
    for (const Label::LineBox& b : l->getLineBoxes()) EXPECT_LE(b.width, 80);
}

TEST_F(LabelTest, TextColourAndNodeColourBothTint) {
    Label* l = Label::createWithTTF("\u2588\u2588", kFont, 40);  // full blocks: solid ink
    // The two colours multiply channel by channel: (255, 255, 0) by (255, 0, 255) leaves (255, 0,
    // 0). Either tint alone would leave yellow or magenta.
    l->setTextColor({255, 255, 0, 255});
    l->setColor({255, 0, 255});
    l->setPosition(100, 50);
    scene->addChild(l);
    render();
    EXPECT_TRUE(near(at(100, 50), kRed, 10));
}

TEST_F(LabelTest, InvalidUtf8AndMissingFontDrawWithoutCrashing) {
    // FF and FE never occur in UTF-8, C3 lacks its second byte, and E2 82 is a three-byte
    // character cut short by the end of the string. The explicit length of 13 counts every byte.
    Label* bad = Label::createWithTTF(std::string("ok \xff\xfe \xc3 end\xe2\x82", 13), kFont, 20);
    EXPECT_GT(bad->getContentSize().width, 10);
    Label* fallback = Label::createWithTTF("Hello", "fonts/none.ttf", 20);
    EXPECT_GT(fallback->getContentSize().width, 10);
    fallback->setPosition(100, 50);
    scene->addChild(bad);
    scene->addChild(fallback);
    render();
    EXPECT_TRUE(litAt(60, 30, 140, 70));
}

TEST(FontFaceTest, GlyphsFillAtlasPagesWithoutOverlapping) {
    FontFace* face = FontFace::get(kFont, 100);
    ASSERT_NE(face, nullptr);
    struct Placed {
        int page;
        SDL_Rect rect;
    };
    std::vector<Placed> placed;
    for (char32_t cp = 0x100; cp < 0x200; ++cp) {
        const Glyph& g = face->glyph(cp);
        // A negative page means the glyph has no place on any page, so there is no rectangle to
        // check.
        if (g.page >= 0) placed.push_back({g.page, {g.x, g.y, g.w, g.h}});
    }
    int pages = 0;
    for (const Placed& p : placed) pages = std::max(pages, p.page + 1);
    EXPECT_GE(pages, 2);  // a large size spills over to more pages
    for (size_t i = 0; i < placed.size(); ++i) {
        Texture2D* page = face->page(placed[i].page);
        const SDL_Rect& a = placed[i].rect;
        EXPECT_LE(a.x + a.w, page->getPixelsWide());
        EXPECT_LE(a.y + a.h, page->getPixelsHigh());
        for (size_t j = i + 1; j < placed.size(); ++j) {
            // Rectangles on different pages may have the same coordinates; only those on one page
            // can collide.
            if (placed[j].page != placed[i].page) continue;
            EXPECT_FALSE(SDL_HasIntersection(&a, &placed[j].rect)) << i << " " << j;
        }
    }
    // Equal addresses show that the second call returns the stored entry.
    EXPECT_EQ(&face->glyph(0x150), &face->glyph(0x150));  // rendered once
}

// Faces of every size put their glyphs on the same pages, so a label at a new size clears no page
// of its own.
TEST(FontFaceTest, FacesOfEverySizeShareThePages) {
    ASSERT_TRUE(FontFace::preload(kFont));
    FontFace* small = FontFace::get(kFont, 23);
    FontFace* large = FontFace::get(kFont, 61);
    ASSERT_TRUE(small && large);
    const Glyph& a = small->glyph(U'5');
    const Glyph& b = large->glyph(U'5');
    ASSERT_GE(a.page, 0);
    ASSERT_GE(b.page, 0);
    // A page number means the same texture whichever face is asked.
    EXPECT_EQ(small->page(a.page), large->page(a.page));
    const SDL_Rect ra{a.x, a.y, a.w, a.h}, rb{b.x, b.y, b.w, b.h};
    if (a.page == b.page) { EXPECT_FALSE(SDL_HasIntersection(&ra, &rb)); }
    EXPECT_FALSE(FontFace::preload("fonts/none.ttf"));
}

// Sizes of one file share the open font: switching between them must not change a glyph's pixels
// or metrics from those of a font opened at that size alone.
TEST(FontFaceTest, SizesSharingAFileRenderLikeAFontOpenedAtThatSize) {
    FontFace* small = FontFace::get(kFont, 31);
    FontFace* large = FontFace::get(kFont, 77);
    ASSERT_TRUE(small && large);
    large->glyph(U'g');  // leaves the shared font at the large size
    TTF_Font* alone = TTF_OpenFont(kFont.c_str(), 31);
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(small->lineSkip(), TTF_FontLineSkip(alone));
    EXPECT_EQ(small->ascent(), TTF_FontAscent(alone));
    for (char32_t cp : {U'Q', U'g', U'7'}) {
        SCOPED_TRACE(static_cast<int>(cp));
        const Glyph& g = small->glyph(cp);
        // Puts the shared font back at the large size, so the next small glyph has to switch it
        // again. The next character is used because 'g' was already rendered at this size and
        // might not touch the font.
        large->glyph(cp + 1);
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        ASSERT_EQ(TTF_GlyphMetrics32(alone, cp, &minx, &maxx, &miny, &maxy, &advance), 0);
        EXPECT_EQ(g.advance, advance);
        SDL_Surface* raw = TTF_RenderGlyph32_Blended(alone, cp, SDL_Color{255, 255, 255, 255});
        // Brought to the renderer's pixel format so that the bytes can be compared directly.
        SDL_Surface* want = SDL_ConvertSurfaceFormat(raw, renderPixelFormat(), 0);
        ASSERT_TRUE(want && g.page >= 0);
        ASSERT_EQ(g.w, want->w);
        ASSERT_EQ(g.h, want->h);
        SDL_Surface* page = small->page(g.page)->getSurface();
        for (int y = 0; y < g.h; ++y) {
            const auto* got = static_cast<const uint8_t*>(page->pixels) + (g.y + y) * page->pitch + g.x * 4;
            const auto* exp = static_cast<const uint8_t*>(want->pixels) + y * want->pitch;
            // Only the glyph's own width is compared: beyond it the page's row goes on to other
            // glyphs, and the surface's row may end in padding.
            ASSERT_EQ(std::memcmp(got, exp, static_cast<size_t>(g.w) * 4), 0) << "row " << y;
        }
        SDL_FreeSurface(want);
        SDL_FreeSurface(raw);
    }
    TTF_CloseFont(alone);
}

// A glyph page is held once, as the renderer's copy: a glyph new to a page drawn already goes
// straight into that copy, and a renderer that comes later gets the page made again, the same.
TEST_F(LabelTest, GlyphPagesAreHeldByTheRendererAloneAndDrawTheSame) {
    Label* first = Label::createWithTTF("Ag", kFont, 37);
    first->setPosition(50, 60);
    scene->addChild(first);
    render();
    FontFace* face = FontFace::get(kFont, 37);
    const Glyph& a = face->glyph(U'A');
    Texture2D* page = FontFace::page(a.page);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->holdsDecodedPixels());

    Label* later = Label::createWithTTF("Qz7", kFont, 37);
    // If the new glyphs went to another page, the test would not exercise adding to one that is
    // already drawn.
    ASSERT_EQ(face->glyph(U'Q').page, a.page) << "the new glyphs join the page drawn already";
    later->setPosition(150, 40);
    scene->addChild(later);
    render();
    EXPECT_FALSE(page->holdsDecodedPixels());
    EXPECT_TRUE(litAt(120, 20, 180, 60)) << "the new glyphs reached the renderer's copy";

    std::unique_ptr<SDLRenderer> fresh = SDLRenderer::createOffscreen(size(), pixelsPerPoint());
    ASSERT_TRUE(fresh);
    director().setRenderer(fresh.get());
    // Drawn without render(), which would read the fixture's renderer and overwrite the frame to
    // compare with.
    director().drawScene();
    const Image again = fresh->readPixels();
    // Restored before the assertions, which may return early, and before `fresh` is destroyed at
    // the end of the test.
    director().setRenderer(renderer.get());
    ASSERT_EQ(again.getWidth(), frame.getWidth());
    ASSERT_EQ(again.getHeight(), frame.getHeight());
    int differing = 0;
    for (int y = 0; y < frame.getHeight(); ++y)
        for (int x = 0; x < frame.getWidth(); ++x) {
            const Color4B p = frame.getPixel(x, y), q = again.getPixel(x, y);
            differing += p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a;
        }
    EXPECT_EQ(differing, 0);
}

// Once the last glyph page is half full the next one is made and handed to the renderer a few
// frames later (not in the one whose labels filled it): the first glyph placed on it finds its copy
// there, and a label showing it draws from that copy.
TEST_F(LabelTest, TheNextGlyphPageReachesTheRendererBeforeAGlyphNeedsIt) {
    FontFace* face = FontFace::get(kFont, 97);
    ASSERT_NE(face, nullptr);
    ASSERT_GE(face->glyph(U'A').page, 0);  // a page to begin with
    // Page numbers run from 0 without gaps, and page() gives null past the last.
    const auto pageCount = [] {
        int pages = 0;
        while (FontFace::page(pages)) ++pages;
        return pages;
    };
    const int pages = pageCount();
    char32_t spilled = 0;
    // Stops below 0x800 because the label's text further down is encoded as two UTF-8 bytes.
    for (char32_t cp = 0x100; cp < 0x800 && !spilled; ++cp) {
        const int before = pageCount();
        const Glyph& g = face->glyph(cp);
        // Placing a glyph must not create a page; that may happen only in the frames stepped
        // afterwards.
        EXPECT_EQ(pageCount(), before) << "a page made as a glyph was placed, U+" << std::hex << cp;
        for (int i = 0; i < 4; ++i) director().step(1.0f / 60);  // a few frames a glyph
        if (g.page < pages) continue;
        spilled = cp;
        Texture2D* page = FontFace::page(g.page);
        ASSERT_NE(page, nullptr);
        // No label has shown this glyph yet, so the upload can't come from drawing it.
        EXPECT_TRUE(page->isUploadedTo(renderer->getSDLRenderer())) << "page " << g.page;
        EXPECT_FALSE(page->holdsDecodedPixels()) << "page " << g.page;
    }
    ASSERT_NE(spilled, 0u) << "no glyph went past the pages there were";
    // For example, 0x150 gives 0xC0 | 5 = C5 and 0x80 | 0x10 = 90, then the terminating zero.
    const char utf8[] = {static_cast<char>(0xC0 | (spilled >> 6)), static_cast<char>(0x80 | (spilled & 0x3F)), 0};
    Label* label = Label::createWithTTF(utf8, kFont, 97);
    label->setPosition(100, 50);
    scene->addChild(label);
    render();
    EXPECT_TRUE(litAt(60, 10, 140, 90)) << "the glyph drawn from the page made ahead";
}
