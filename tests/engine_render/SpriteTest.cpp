/*
 * Draws sprites and colour layers into a scene of 100 x 100 and compares single points of the
 * frame with the expected colours. Each drawing test adds its nodes to `scene`, calls render() and
 * then reads with at(), where y runs up, while texture rects and surface pixels count y down from
 * the top. Pictures are mostly small files written by the test itself, so a name such as "q.png"
 * can be loaded again later in the same test.
 */
#include <cmath>
#include <fstream>

#include <SDL.h>

#include "RenderFixture.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"

using namespace engine;

using SpriteTest = RenderTest;

TEST_F(SpriteTest, PictureWithAnchorAndPosition) {
    Sprite* s = Sprite::create(quadrantPicture("q.png", 40, 40));
    ASSERT_EQ(s->getContentSize(), Size(40, 40));
    // With the anchor in the corner the picture covers 10 to 50 both ways, so its quadrants meet
    // at (30, 30).
    s->setAnchorPoint({0, 0});
    s->setPosition(10, 10);
    scene->addChild(s);
    render();
    EXPECT_TRUE(near(at(15, 45), kRed));    // top-left quadrant
    EXPECT_TRUE(near(at(45, 45), kGreen));  // top-right
    EXPECT_TRUE(near(at(15, 15), kBlue));   // bottom-left
    EXPECT_TRUE(near(at(45, 15), kWhite));  // bottom-right
    EXPECT_TRUE(near(at(5, 5), kBlack));
    EXPECT_TRUE(near(at(55, 55), kBlack));
}

TEST_F(SpriteTest, RotationIsClockwiseAndNegativeScaleMirrors) {
    const std::string pic = quadrantPicture("q.png", 40, 40);
    Sprite* turned = Sprite::create(pic);
    turned->setPosition(25, 50);
    // Around the centre, a clockwise quarter turn takes (x, y) to (y, -x): the red quadrant's
    // (-10, 10) becomes (10, 10), which is world (35, 60).
    turned->setRotation(90);  // clockwise: the top-left quadrant goes to the top-right
    scene->addChild(turned);
    Sprite* mirrored = Sprite::create(pic);
    mirrored->setPosition(75, 50);
    // The 40 wide picture now covers x 65 to 85, and red, once on the left, is right of the centre
    // at 75.
    mirrored->setScaleX(-0.5f);  // mirrored and half as wide
    scene->addChild(mirrored);
    render();
    EXPECT_TRUE(near(at(35, 60), kRed));
    EXPECT_TRUE(near(at(35, 40), kGreen));
    EXPECT_TRUE(near(at(15, 60), kBlue));
    EXPECT_TRUE(near(at(80, 60), kRed));
    EXPECT_TRUE(near(at(70, 60), kGreen));
    EXPECT_TRUE(near(at(85, 60), kBlack));  // beyond the half width
}

TEST_F(SpriteTest, OpacityAndTintMultiply) {
    Sprite* s = Sprite::create(solidPicture("w.png", 20, 20, kWhite));
    s->setPosition(20, 20);
    s->setColor({255, 0, 0});
    scene->addChild(s);
    Sprite* faded = Sprite::create(solidPicture("w.png", 20, 20, kWhite));
    faded->setPosition(60, 20);
    // Over the black background white at this opacity leaves 255 * 128 / 255 = 128 in each
    // channel.
    faded->setOpacity(128);
    scene->addChild(faded);
    render();
    EXPECT_TRUE(near(at(20, 20), kRed));
    EXPECT_TRUE(near(at(60, 20), {128, 128, 128, 255}));
}

TEST_F(SpriteTest, ChildrenDrawByZThenArrivalAndNegativeZBehindParent) {
    // Makes an untextured 30 x 30 square centred on x, so it reaches 15 to either side; y is 50 in
    // the space of whichever parent it gets.
    auto box = [&](Color3B c, float x) {
        Sprite* s = Sprite::create();
        s->setTextureRect({0, 0, 30, 30});
        s->setColor(c);
        s->setPosition(x, 50);
        return s;
    };
    Sprite* parent = box({255, 0, 0}, 50);
    scene->addChild(parent);
    // A child's position counts from its parent's bottom-left corner, here (35, 35), so x 10 is
    // world 45.
    Sprite* behind = box({0, 255, 0}, 10);  // world 30..60, under the parent (35..65)
    behind->setPositionY(15);  // the middle of the parent
    parent->addChild(behind, -1);
    Sprite* top = box({0, 0, 255}, 70);  // 55..85
    scene->addChild(top, 5);
    Sprite* under = box({255, 255, 255}, 75);  // 60..90, same z and later: over `top`
    scene->addChild(under, 5);
    // Raising z after both were added has to reorder the siblings; otherwise `under`, the later
    // arrival, would cover x 60 to 85.
    top->setLocalZOrder(6);  // and now `top` wins again
    render();
    // Only the strip from x 30 to 35 sticks out from behind the parent, so the child is visible
    // here.
    EXPECT_TRUE(near(at(32, 50), kGreen));
    EXPECT_TRUE(near(at(45, 50), kRed));   // parent over its child at z -1
    EXPECT_TRUE(near(at(70, 50), kBlue));  // `top` over `under`
    EXPECT_TRUE(near(at(88, 50), kWhite));
}

TEST_F(SpriteTest, UntexturedSpriteIsTintedRectangleOnlyWithATextureRectAndContentSizeStretches) {
    Sprite* bar = Sprite::create();
    EXPECT_EQ(bar->getContentSize(), Size::ZERO);
    bar->setTextureRect({0, 0, 80, 10});
    bar->setColor({0, 0, 255});
    bar->setAnchorPoint({0, 0});
    bar->setPosition(10, 80);
    scene->addChild(bar);
    // A holder with only a content size is empty: it shows its children, not a box.
    Sprite* holder = Sprite::create();
    // Sets a size but no texture rect, unlike `bar`, which draws because it was given one.
    holder->setContentSize({40, 20});
    holder->setAnchorPoint({0, 0});
    holder->setPosition(50, 55);
    scene->addChild(holder);
    Sprite* held = Sprite::create(solidPicture("g.png", 10, 10, kGreen));
    held->setPosition(5, 10);
    holder->addChild(held);
    Sprite* stretched = Sprite::create(quadrantPicture("q.png", 20, 20));
    // Stretches 20 x 20 to 80 x 40, covering x 10 to 90 and y 10 to 50; the quadrants now meet at
    // (50, 30).
    stretched->setContentSize({80, 40});
    stretched->setAnchorPoint({0, 0});
    stretched->setPosition(10, 10);
    scene->addChild(stretched);
    render();
    EXPECT_TRUE(near(at(85, 85), kBlue));
    EXPECT_TRUE(near(at(55, 65), kGreen));
    EXPECT_TRUE(near(at(80, 70), kBlack));  // inside the holder, beside its child
    EXPECT_TRUE(near(at(12, 45), kRed));
    EXPECT_TRUE(near(at(85, 45), kGreen));
    EXPECT_TRUE(near(at(85, 12), kWhite));
}

TEST_F(SpriteTest, TextureRectFlipsAndRepeatingTiles) {
    Sprite* part = Sprite::create(quadrantPicture("q.png", 20, 20), {10, 0, 10, 10});  // the green corner
    part->setPosition(10, 90);
    scene->addChild(part);
    // Loads the file written for `part` above, so that line has to come first.
    Sprite* flipped = Sprite::create("q.png");
    flipped->setFlippedX(true);
    flipped->setFlippedY(true);
    flipped->setPosition(40, 85);
    scene->addChild(flipped);
    Texture2D* tex = TextureCache::getInstance().addImage("q.png");
    // The cache shares one texture per file, so this setting reaches `part` and `flipped` too;
    // their rects stay inside the picture and look the same.
    tex->setTexParameters({true, true, true});
    // The rect is 60 high on a texture of 20, which asks for three repeats.
    Sprite* tiled = Sprite::createWithTexture(tex, {0, 0, 20, 60});
    tiled->setAnchorPoint({0, 0});
    tiled->setPosition(70, 10);
    scene->addChild(tiled);
    render();
    EXPECT_TRUE(near(at(10, 90), kGreen));
    EXPECT_TRUE(near(at(35, 80), kGreen));  // flipped both ways: green (top-right) to bottom-left
    EXPECT_TRUE(near(at(45, 90), kBlue));
    // Copies start at y 10, 30 and 50. In each, 5 up is the blue lower half and 15 up the red
    // upper half, as x 75 lies in the left half.
    for (float y : {15.f, 35.f, 55.f}) {  // three copies upward
        EXPECT_TRUE(near(at(75, y), kBlue)) << y;
        EXPECT_TRUE(near(at(75, y + 10), kRed)) << y;
    }
}

TEST_F(SpriteTest, MissingOrBrokenFileGivesEmptySprite) {
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(dir / "broken.png") << "not a png";
    for (const char* name : {"nope.png", "broken.png"}) {
        Sprite* s = Sprite::create(name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getContentSize(), Size::ZERO);
        // Setting the bad name again covers the second way in, on a sprite that already exists.
        s->setTexture(name);
        scene->addChild(s);
    }
    render();
    EXPECT_TRUE(near(at(50, 50), kBlack));
}

TEST_F(SpriteTest, ContentSizeFollowsScaleFactor) {
    // Set before the sprite is made: 40 x 20 pixels at two pixels a unit give a content size of 20
    // x 10.
    director().setContentScaleFactor(2.0f);
    Sprite* s = Sprite::create(solidPicture("w.png", 40, 20, kWhite));
    EXPECT_EQ(s->getContentSize(), Size(20, 10));
}

TEST_F(SpriteTest, LayerColorFillsWithItsOpacity) {
    LayerColor* full = LayerColor::create({0, 0, 255, 255});
    EXPECT_EQ(full->getContentSize(), Size(100, 100));
    scene->addChild(full);
    // Covers only the lower-left quarter. Blended there over the blue layer, red gives 128 and
    // blue keeps 255 * 127 / 255 = 127.
    LayerColor* half = LayerColor::create({255, 0, 0, 128}, 50, 50);
    scene->addChild(half);
    render();
    EXPECT_TRUE(near(at(25, 25), {128, 0, 127, 255}));
    EXPECT_TRUE(near(at(75, 75), kBlue));
}

// Pixels changed after a texture was drawn reach the renderer's copy: only the marked box when one
// is given (several boxes since the last draw are all copied), or everything.
TEST_F(SpriteTest, ChangedPixelsReachTheNextDraw) {
    Image black(40, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) black.setPixel(x, y, kBlack);
    RefPtr<Texture2D> texture(Texture2D::createWithImage(black));
    Sprite* s = Sprite::createWithTexture(texture.get());
    s->setAnchorPoint({0, 0});
    scene->addChild(s);
    // This first draw gives the renderer its copy; without it the later changes would simply be
    // part of the first upload.
    render();
    auto paint = [&](int x0, int y0, int w, int h, Color4B c) {  // y down, in pixels
        SDL_Surface* surface = texture->getSurface();
        // The pitch is in bytes and may include padding, so a row starts at y * pitch / 4 in
        // 32-bit pixels. This needs a surface of four bytes a pixel.
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                static_cast<uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] =
                    SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a);
    };
    paint(0, 0, 10, 10, kRed);
    texture->markDirty(0, 0, 10, 10);
    // Marked before the next draw, this second box must not replace the first.
    paint(30, 30, 10, 10, kGreen);
    texture->markDirty(30, 30, 10, 10);
    render();
    // Surface rows count down from the top of the 40 high picture, so the red box's row 5 appears
    // at world y 35.
    EXPECT_TRUE(near(at(5, 35), kRed));
    EXPECT_TRUE(near(at(35, 5), kGreen));
    EXPECT_TRUE(near(at(20, 20), kBlack));

    paint(15, 15, 10, 10, kBlue);
    texture->markDirty();
    render();
    EXPECT_TRUE(near(at(20, 20), kBlue));
    // Copying everything must also keep the earlier changes, which are still in the surface.
    EXPECT_TRUE(near(at(5, 35), kRed));
}
