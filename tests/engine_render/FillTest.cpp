// Plain colour fills over a backdrop: an opaque fill in the ordinary blend is drawn without
// blending (the software renderer's fast path) and must give exactly the blended pixels, while
// translucent fills and other blends still mix with what lies below.
#include "RenderFixture.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/LayerColor.h"

using engine::BlendFunc;
using engine::Color4B;

namespace {

// A 40 x 40 point rectangle at (10, 10) in one colour and blend.
class FillNode : public engine::Node {
public:
    static FillNode* create(Color4B color, BlendFunc blend) {
        auto* node = engine::createAutoreleased<FillNode>();
        node->color = color;
        node->blend = blend;
        return node;
    }
    void draw(engine::Renderer* renderer, const engine::AffineTransform& transform,
              const engine::DisplayState&) override {
        engine::SDLRenderer::from(renderer)->drawSolidRect(transform, {10, 10, 40, 40}, color, blend);
    }
    Color4B color;
    BlendFunc blend = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

class FillTest : public RenderTest {};

}  // namespace

TEST_F(FillTest, OpaqueFillsReplaceAndTheRestStillBlend) {
    struct Case {
        Color4B fill;
        BlendFunc blend;
        Color4B want;  // over the backdrop (0, 0, 200)
    };
    const Case cases[] = {
        {{255, 0, 0, 255}, BlendFunc::ALPHA_NON_PREMULTIPLIED, {255, 0, 0, 255}},
        {{10, 20, 30, 255}, BlendFunc::ALPHA_PREMULTIPLIED, {10, 20, 30, 255}},
        {{255, 0, 0, 128}, BlendFunc::ALPHA_NON_PREMULTIPLIED, {128, 0, 99, 255}},
        {{255, 0, 0, 255}, BlendFunc::ADDITIVE, {255, 0, 200, 255}},
    };
    for (const Case& c : cases) {
        scene->removeAllChildren();
        scene->addChild(engine::LayerColor::create({0, 0, 200, 255}));
        scene->addChild(FillNode::create(c.fill, c.blend));
        // A translucent fill after the opaque one still blends: the renderer's mode came back.
        FillNode* after = FillNode::create({0, 255, 0, 128}, BlendFunc::ALPHA_NON_PREMULTIPLIED);
        after->setPosition(20, 20);
        scene->addChild(after);
        render();
        SCOPED_TRACE(::testing::Message() << "fill alpha " << int(c.fill.a));
        EXPECT_TRUE(near(at(15, 15), c.want, 1));
        const auto half = [](int v, int plus = 0) { return static_cast<uint8_t>(plus + v / 2); };
        EXPECT_TRUE(near(at(45, 45), {half(c.want.r), half(c.want.g, 128), half(c.want.b), 255}, 2));
        EXPECT_TRUE(near(at(5, 5), {0, 0, 200, 255}, 0));
    }
}

TEST_F(FillTest, ALargeTranslucentFillBlendsAndFollowsItsFade) {
    // A flash over the whole scene, fading: larger fills are drawn a faster way than small ones.
    scene->addChild(engine::LayerColor::create({0, 0, 200, 255}));
    engine::LayerColor* flash = engine::LayerColor::create({255, 0, 0, 128});
    scene->addChild(flash);
    for (uint8_t alpha : {128, 64, 0}) {
        flash->setOpacity(alpha);
        render();
        const int a = alpha;
        const Color4B want{static_cast<uint8_t>(255 * a / 255), 0, static_cast<uint8_t>(200 * (255 - a) / 255), 255};
        EXPECT_TRUE(near(at(50, 50), want, 2)) << "alpha " << a;
        EXPECT_TRUE(near(at(2, 97), want, 2)) << "alpha " << a;
    }
    flash->setOpacity(128);
    flash->setColor({0, 255, 0});
    render();
    EXPECT_TRUE(near(at(50, 50), {0, 128, 100, 255}, 2)) << "the new colour shows";
}

TEST_F(FillTest, ABackdropOfFillsStandsInForTheClear) {
    // Opaque fills that together cover the frame in one colour make the frame that colour; a
    // backdrop with a gap leaves the clear colour in the gap, frame after frame.
    struct Case {
        std::vector<engine::Rect> parts;
        Color4B gap;  // the pixel at (50, 2)
    };
    const Case cases[] = {
        {{{0, 0, 100, 100}}, {40, 40, 40, 255}},
        {{{0, 0, 100, 50}, {-20, 50, 140, 80}}, {40, 40, 40, 255}},
        {{{0, 4, 100, 96}}, kBlack},
    };
    for (const Case& c : cases) {
        scene->removeAllChildren();
        for (const engine::Rect& r : c.parts) {
            engine::LayerColor* part = engine::LayerColor::create({40, 40, 40, 255}, r.size.width, r.size.height);
            part->setPosition(r.origin);
            scene->addChild(part);
        }
        FillNode* over = FillNode::create({0, 255, 0, 128}, BlendFunc::ALPHA_NON_PREMULTIPLIED);
        scene->addChild(over);
        for (int i = 0; i < 2; ++i) {
            render();
            SCOPED_TRACE(::testing::Message() << c.parts.size() << " parts, frame " << i);
            EXPECT_TRUE(near(at(50, 2), c.gap, 0));
            EXPECT_TRUE(near(at(50, 70), {40, 40, 40, 255}, 0));
            EXPECT_TRUE(near(at(30, 30), {20, 148, 20, 255}, 1));  // the translucent fill over it
        }
    }
}

namespace {
// A tall frame, as a phone's: a backdrop fill over it spans several bands of rows.
class TallFillTest : public RenderTest {
protected:
    engine::Size size() const override { return {120, 300}; }
};
}  // namespace

TEST_F(TallFillTest, ADimBackdropOverTheFrameIsEvenAndCostsOnlyABandOfPixels) {
    // A screen's dim backdrop over a scene: the same colour in every row, across the band seams
    // and down to the last row, and made from a picture far smaller than the frame, frame after
    // frame of its fade.
    scene->addChild(engine::LayerColor::create({0, 0, 200, 255}));
    engine::LayerColor* dim = engine::LayerColor::create({0, 0, 0, 153});
    scene->addChild(dim);
    int64_t made = 0;
    for (uint8_t alpha : {153, 102, 153}) {
        dim->setOpacity(alpha);
        render();
        made += renderer->lastFrameStats().picturePixels;
        const Color4B want{0, 0, static_cast<uint8_t>(200 * (255 - alpha) / 255), 255};
        for (int row = 0; row < 300; ++row) {
            const Color4B got = frame.getPixel(60, row);
            ASSERT_TRUE(near(got, want, 1)) << "row " << row << ", alpha " << int(alpha);
            ASSERT_TRUE(near(frame.getPixel(0, row), got, 0)) << "row " << row;
            ASSERT_TRUE(near(frame.getPixel(119, row), got, 0)) << "row " << row;
        }
    }
    EXPECT_GT(made, 0);
    EXPECT_LE(made, 120 * 300 / 4) << "pixels of pictures made for the fill";
}
