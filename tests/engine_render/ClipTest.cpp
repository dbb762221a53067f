// Scissor and stencil clipping, and render textures.
#include <SDL.h>

#include "RenderFixture.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

using namespace engine;

using ClipTest = RenderTest;

namespace {
Sprite* box(float w, float h, Color3B c) {
    Sprite* s = Sprite::create();
    s->setTextureRect({0, 0, w, h});
    s->setColor(c);
    s->setAnchorPoint({0, 0});
    return s;
}
}  // namespace

TEST_F(ClipTest, ScissorFollowsAScaledParentAndNestedClipsIntersect) {
    Node* parent = Node::create();
    parent->setPosition(10, 10);
    parent->setScale(2.0f);
    scene->addChild(parent);
    auto* outer = ClippingRectangleNode::create({0, 0, 20, 20});  // world 10..50
    parent->addChild(outer);
    outer->addChild(box(100, 100, {255, 0, 0}));
    auto* inner = ClippingRectangleNode::create({15, 15, 20, 20});  // world 40..80, cut to 40..50
    outer->addChild(inner);
    inner->addChild(box(100, 100, {0, 0, 255}));
    Sprite* after = box(10, 10, {0, 255, 0});  // drawn after both clips: not clipped
    after->setPosition(85, 85);
    scene->addChild(after);
    render();
    EXPECT_TRUE(near(at(15, 15), kRed));
    EXPECT_TRUE(near(at(45, 45), kBlue));
    EXPECT_TRUE(near(at(45, 55), kBlack));  // inner's own area outside outer
    EXPECT_TRUE(near(at(55, 15), kBlack));
    EXPECT_TRUE(near(at(90, 90), kGreen));

    outer->setClippingEnabled(false);
    render();
    EXPECT_TRUE(near(at(55, 15), kRed));
    EXPECT_TRUE(near(at(60, 60), kBlue));
}

TEST_F(ClipTest, StencilClipKeepsChildrenInsideTheStencilAlpha) {
    // Stencil: left half opaque, right half transparent; drawn with opacity 0, it still clips.
    const std::string pic = writePicture("mask.png", 40, 40, [](int x, int) {
        return x < 20 ? kWhite : kClear;
    });
    Sprite* stencil = Sprite::create(pic);
    stencil->setPosition(50, 50);
    stencil->setOpacity(0);
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(0.05f);
    scene->addChild(box(100, 100, {0, 0, 255}));  // background shows outside the clip
    scene->addChild(clip);
    clip->addChild(box(100, 100, {255, 0, 0}));
    render();
    EXPECT_TRUE(near(at(40, 50), kRed));
    EXPECT_TRUE(near(at(60, 50), kBlue));  // transparent part of the stencil
    EXPECT_TRUE(near(at(10, 50), kBlue));  // outside the stencil

    clip->setAlphaThreshold(1.0f);  // the whole quad counts
    render();
    EXPECT_TRUE(near(at(60, 50), kRed));
    clip->setInverted(true);
    render();
    EXPECT_TRUE(near(at(60, 50), kBlue));
    EXPECT_TRUE(near(at(10, 50), kRed));
}

TEST_F(ClipTest, RenderTextureDrawsReadsBackAndSaves) {
    RenderTexture* rt = RenderTexture::create(20, 10);
    ASSERT_NE(rt, nullptr);
    Node* card = Node::create();
    card->addChild(box(10, 10, {255, 0, 0}));
    Sprite* right = box(10, 10, {0, 255, 0});
    right->setPosition(10, 0);
    card->addChild(right);
    rt->beginWithClear(0, 0, 0, 0);
    rt->render(card);
    rt->end();
    const Image img = rt->newImage();
    ASSERT_EQ(img.getWidth(), 20);
    EXPECT_TRUE(near(img.getPixel(2, 5), kRed));
    EXPECT_TRUE(near(img.getPixel(15, 5), kGreen));

    rt->begin();  // without a clear the earlier picture stays
    Sprite* dot = box(2, 2, {0, 0, 255});
    dot->setPosition(0, 8);
    rt->render(dot);
    rt->end();
    EXPECT_TRUE(near(rt->newImage().getPixel(0, 0), kBlue));
    EXPECT_TRUE(near(rt->newImage().getPixel(2, 5), kRed));

    std::string saved;
    ASSERT_TRUE(rt->saveToFile((dir / "snap.png").string(), [&](RenderTexture*, const std::string& p) { saved = p; }));
    EXPECT_EQ(saved, (dir / "snap.png").string());
    Image back;
    ASSERT_TRUE(back.initWithImageFile(saved));
    EXPECT_TRUE(near(back.getPixel(15, 5), kGreen));

    // In the scene its sprite shows the picture.
    rt->setPosition(50, 50);
    scene->addChild(rt);
    render();
    EXPECT_TRUE(near(at(45, 50), kRed));
    EXPECT_TRUE(near(at(55, 50), kGreen));
}

// A picture drawn a piece a frame: paused between the pieces while whole frames are drawn, it is
// the picture drawn at once; paused as its renderer goes, it goes on from its last end.
TEST_F(ClipTest, RenderTexturePausedBetweenFramesGoesOnWhereItStopped) {
    auto piece = [](float x, Color3B c) {
        Sprite* s = box(10, 10, c);
        s->setPosition(x, 0);
        return s;
    };
    Sprite* shown = box(10, 10, {0, 0, 255});  // a scene drawn between the pieces
    shown->setPosition(50, 50);
    scene->addChild(shown);
    RenderTexture* whole = RenderTexture::create(20, 10);
    RenderTexture* paused = RenderTexture::create(20, 10);
    ASSERT_TRUE(whole && paused);
    whole->retain();
    paused->retain();
    whole->beginWithClear(0, 0, 0, 0);
    whole->render(piece(0, {255, 0, 0}));
    whole->render(piece(10, {0, 255, 0}));
    whole->end();

    paused->beginWithClear(0, 0, 0, 0);
    paused->render(piece(0, {255, 0, 0}));
    paused->pause();
    EXPECT_FALSE(paused->isDrawing());
    director().step(1.0f / 60);
    paused->begin();
    paused->render(piece(10, {0, 255, 0}));
    paused->pause();
    director().step(1.0f / 60);
    paused->end();
    EXPECT_EQ(paused->newImage().getData(), whole->newImage().getData());
    render();
    EXPECT_TRUE(near(at(55, 55), kBlue)) << "the frames between drew on the screen";

    // Paused as the renderer goes: the next renderer starts from the picture of the last end.
    paused->begin();
    paused->render(piece(0, {0, 0, 255}));
    paused->pause();
    director().setRenderer(nullptr);
    renderer = SDLRenderer::createOffscreen(size(), pixelsPerPoint());
    director().setRenderer(renderer.get());
    paused->begin();
    paused->end();
    EXPECT_EQ(paused->newImage().getData(), whole->newImage().getData());
    paused->begin();
    paused->render(piece(0, {0, 0, 255}));
    paused->pause();
    paused->release();  // let go of while paused
    whole->release();
}

// One that keeps its renderer's copy between drawings draws as one that does not: on from its
// pixels as they are, whatever changed them since (written from outside, a clear, another
// renderer).
TEST_F(ClipTest, RenderTextureKeepingItsRenderersCopyGoesOnFromItsPixels) {
    RenderTexture* kept = RenderTexture::create(20, 10);
    RenderTexture* plain = RenderTexture::create(20, 10);
    ASSERT_TRUE(kept && plain);
    kept->setKeepsTarget(true);
    auto draw = [&](float x, Color3B c) {
        for (RenderTexture* rt : {kept, plain}) {
            Sprite* s = box(10, 10, c);
            s->setPosition(x, 0);
            rt->begin();
            rt->render(s);
            rt->end();
        }
        EXPECT_EQ(kept->newImage().getData(), plain->newImage().getData());
    };
    for (RenderTexture* rt : {kept, plain}) rt->clear(0, 0, 0, 0);
    draw(0, {255, 0, 0});
    draw(10, {0, 255, 0});
    EXPECT_TRUE(near(kept->newImage().getPixel(2, 5), kRed));
    EXPECT_TRUE(near(kept->newImage().getPixel(15, 5), kGreen));

    // Written from outside: the left half blue.
    for (RenderTexture* rt : {kept, plain}) {
        SDL_Surface* pixels = rt->getTexture()->getSurface();
        const SDL_Rect left{0, 0, 10, 10};
        SDL_FillRect(pixels, &left, SDL_MapRGBA(pixels->format, 0, 0, 255, 255));
        rt->getTexture()->markDirty();
    }
    draw(10, {255, 0, 0});
    EXPECT_TRUE(near(kept->newImage().getPixel(2, 5), kBlue)) << "not the copy from before the writing";

    for (RenderTexture* rt : {kept, plain}) rt->clear(0, 0, 0, 0);
    draw(10, {0, 255, 0});
    EXPECT_EQ(kept->newImage().getPixel(2, 5).a, 0) << "cleared";

    director().setRenderer(nullptr);
    renderer = SDLRenderer::createOffscreen(size(), pixelsPerPoint());
    director().setRenderer(renderer.get());
    draw(0, {255, 0, 0});
    EXPECT_TRUE(near(kept->newImage().getPixel(15, 5), kGreen)) << "another renderer goes on from the pixels";
}

TEST_F(ClipTest, RenderTextureWorksWithoutARenderer) {
    director().setRenderer(nullptr);
    RenderTexture* rt = RenderTexture::create(8, 8);
    rt->beginWithClear(1, 0, 0, 1);
    rt->end();
    EXPECT_TRUE(near(rt->newImage().getPixel(4, 4), kRed));
    EXPECT_EQ(RenderTexture::create(0, 8), nullptr);
}
