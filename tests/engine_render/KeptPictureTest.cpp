// Scaled, tinted and mirrored parts on the software renderer are drawn from a kept picture of the
// part as it looks on screen. Frame after frame they must look the same, and any change (tint,
// size, pixels) must show at once. Parts off the frame or turned by a hair cost no turn.
#include <SDL.h>

#include <cstring>
#include <vector>

#include "RenderFixture.h"
#include "engine/core/Actions.h"
#include "engine/core/Ref.h"
#include "engine/render/PixelStretch.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

class KeptPictureTest : public RenderTest {
protected:
    unsigned turnedCopies() const { return renderer->lastFrameStats().turnedCopies; }
    static bool samePixels(const Image& a, const Image& b) { return a.getData() == b.getData(); }
};

}  // namespace

TEST_F(KeptPictureTest, AHeldPartLooksTheSameEachFrameAndFollowsChanges) {
    // Half size, mirrored, tinted and faded: every way a copy can differ from a plain one.
    Sprite* s = Sprite::create(quadrantPicture("q.png", 80, 80));
    s->setPosition(50, 50);
    s->setScaleX(-0.5f);
    s->setScaleY(0.5f);
    s->setColor({255, 128, 255});
    s->setOpacity(200);
    scene->addChild(s);
    render();
    const Image first = frame;
    EXPECT_TRUE(near(at(40, 60), {0, 100, 0, 255}, 3));  // green, mirrored to the left, halved and faded
    EXPECT_TRUE(near(at(60, 60), {200, 0, 0, 255}, 3));  // red on the right
    EXPECT_TRUE(near(at(70, 50), kBlack, 0));             // beyond the half width
    for (int i = 0; i < 3; ++i) {
        render();
        EXPECT_TRUE(samePixels(first, frame)) << "frame " << i;
    }

    s->setColor({255, 255, 255});
    render();
    EXPECT_TRUE(near(at(40, 60), {0, 200, 0, 255}, 3)) << "the new tint shows";
    s->setScale(0.25f);  // 20 points wide, no longer mirrored
    render();
    EXPECT_TRUE(near(at(55, 45), {200, 200, 200, 255}, 3)) << "the new size shows";
    EXPECT_TRUE(near(at(38, 38), kBlack, 0));

    SDL_Surface* surface = s->getTexture()->getSurface();
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
    s->getTexture()->markDirty();
    render();
    EXPECT_TRUE(near(at(55, 45), {0, 0, 200, 255}, 3)) << "not the kept picture of the old pixels";
}

// A tinted part showing a piece of a larger picture (a glyph of a font's page) is scaled from that
// piece's rows: it shows what the same part shows from a picture of the piece alone.
TEST_F(KeptPictureTest, ATintedPieceOfAPictureLooksAsThatPieceAlone) {
    const auto noise = [](int x, int y) {
        const uint32_t v = static_cast<uint32_t>(x) * 2654435761u ^ static_cast<uint32_t>(y) * 40503u * 2246822519u;
        return Color4B{static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
                       static_cast<uint8_t>(96 + v % 160)};
    };
    const std::string page = writePicture("page.png", 90, 70, noise);
    const std::string alone = writePicture("piece.png", 40, 30, [&](int x, int y) { return noise(x + 20, y + 10); });
    const auto show = [&](const std::string& picture, bool piece) {
        director().setRenderer(nullptr);
        scene->removeAllChildren();
        renderer = SDLRenderer::createOffscreen(size(), pixelsPerPoint());
        director().setRenderer(renderer.get());
        Sprite* s = Sprite::create(picture);
        if (piece) s->setTextureRect({20, 10, 40, 30});
        s->setPosition(50, 50);
        s->setScale(1.6f);
        s->setColor({200, 255, 128});
        scene->addChild(s);
        render();
        return frame;
    };
    const Image fromPage = show(page, true);
    EXPECT_TRUE(samePixels(fromPage, show(alone, false)));
    EXPECT_FALSE(near(at(50, 50), kBlack, 0)) << "the part shows";
}

TEST_F(KeptPictureTest, TwoPartsAlikeShareAPictureAndEachDrawsWhereItIs) {
    const std::string pic = solidPicture("w.png", 40, 40, kWhite);
    for (float x : {20.0f, 80.0f}) {
        Sprite* s = Sprite::create(pic);
        s->setPosition(x, 50);
        s->setScale(0.5f);
        s->setColor({0, 255, 0});
        scene->addChild(s);
    }
    for (int i = 0; i < 2; ++i) {
        render();
        EXPECT_TRUE(near(at(20, 50), kGreen, 0));
        EXPECT_TRUE(near(at(80, 50), kGreen, 0));
        EXPECT_TRUE(near(at(50, 50), kBlack, 0));
    }
}

TEST_F(KeptPictureTest, PartsOffTheFrameOrTurnedByAHairCostNoTurn) {
    const std::string pic = quadrantPicture("q.png", 40, 40);
    Sprite* away = Sprite::create(pic);
    away->setPosition(400, -300);
    away->setRotation(30);
    scene->addChild(away);
    render();
    EXPECT_EQ(turnedCopies(), 0u);

    away->removeFromParent();
    Sprite* s = Sprite::create(pic);
    s->setPosition(50, 50);
    scene->addChild(s);
    render();
    const Image upright = frame;
    s->setRotation(0.2f);  // moves the corners of a 40-pixel picture by a tenth of a pixel
    render();
    EXPECT_EQ(turnedCopies(), 0u);
    EXPECT_TRUE(samePixels(upright, frame));
    s->setRotation(2);
    render();
    EXPECT_EQ(turnedCopies(), 1u);
}

TEST_F(KeptPictureTest, AFadingPartMakesItsPictureOnceAndLooksAsItsOpacitySays) {
    struct Case {
        const char* name;
        float scaleX, scaleY, rotation;
        Color3B tint;
        uint8_t to;         // the opacity the fade ends at, then held
        unsigned pictures;  // kept pictures the fade and the hold make, not one a step
    };
    const Case cases[] = {
        {"scaled", 0.5f, 0.5f, 0, {255, 255, 255}, 255, 1},
        {"mirrored and tinted", -0.75f, 0.5f, 0, {255, 128, 64}, 255, 1},
        {"turned", 0.5f, 0.5f, 30, {255, 255, 255}, 255, 2},  // upright, then turned
        {"as it is", 1, 1, 0, {255, 255, 255}, 255, 0},
        // Held translucent: the same pixels as a part that never faded.
        {"to half, scaled", 0.5f, 0.5f, 0, {255, 255, 255}, 128, 1},
        {"to half, turned", 0.5f, 0.5f, 30, {255, 128, 64}, 128, 2},
    };
    const std::string pic = quadrantPicture("q.png", 80, 80);
    auto make = [&](const Case& c, uint8_t opacity) {
        Sprite* s = Sprite::create(pic);
        s->setPosition(50, 50);
        s->setScaleX(c.scaleX);
        s->setScaleY(c.scaleY);
        s->setRotation(c.rotation);
        s->setColor(c.tint);
        s->setOpacity(opacity);
        scene->addChild(s);
        return s;
    };
    auto step = [&] {
        director().step(1.0f / 60);
        frame = renderer->readPixels();
    };
    // Drawn still at that opacity, its kept pictures then let go.
    auto still = [&](const Case& c, uint8_t opacity) {
        Sprite* s = make(c, opacity);
        for (int i = 0; i < 4; ++i) step();
        const Image shown = frame;
        s->removeFromParent();
        for (int i = 0; i < 3; ++i) step();
        return shown;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Image full = still(c, 255), rest = still(c, c.to);

        Sprite* s = make(c, 0);
        s->runAction(FadeTo::create(10.0f / 60, c.to));
        unsigned made = 0;
        for (int i = 0; i < 16; ++i) {
            step();
            made += renderer->lastFrameStats().keptPictures;
            // Over black, each pixel is the opaque one times the opacity, to a rounding step.
            const int a = s->getDisplayedOpacity();
            int worst = 0;
            for (int y = 0; y < 100; ++y)
                for (int x = 0; x < 100; ++x) {
                    const Color4B got = frame.getPixel(x, y), want = full.getPixel(x, y);
                    for (auto [g, w] : {std::pair{got.r, want.r}, {got.g, want.g}, {got.b, want.b}})
                        worst = std::max(worst, std::abs(g - (w * a + 127) / 255));
                }
            EXPECT_LE(worst, 2) << "frame " << i << " at opacity " << int(a);
        }
        EXPECT_EQ(s->getDisplayedOpacity(), c.to);
        EXPECT_EQ(made, c.pictures);
        EXPECT_TRUE(samePixels(rest, frame)) << "at rest as if it had never faded";
        s->removeFromParent();
        for (int i = 0; i < 3; ++i) step();
    }
}

// A part that zooms (a pulse: larger and fainter every frame) is drawn from a picture made for each
// step with its tint and opacity in it: each frame shows it at its size, tint and opacity of that
// frame, and it may start turning in the middle of the zoom.
TEST_F(KeptPictureTest, AZoomingPartShowsEachStepAndMayTurnOnTheWay) {
    Sprite* s = Sprite::create(quadrantPicture("q.png", 80, 80));
    s->setPosition(50, 50);
    s->setScale(0.4f);
    s->setColor({255, 128, 64});
    scene->addChild(s);
    s->runAction(Spawn::create(ScaleTo::create(24.0f / 60, 1.0f), FadeTo::create(24.0f / 60, 40)));
    // Over black: a colour of the picture, tinted and faded.
    auto shown = [&](const Color4B& c) {
        const int a = s->getDisplayedOpacity();
        return Color4B{static_cast<uint8_t>(c.r * 255 / 255 * a / 255), static_cast<uint8_t>(c.g * 128 / 255 * a / 255),
                       static_cast<uint8_t>(c.b * 64 / 255 * a / 255), 255};
    };
    for (int i = 0; i < 24; ++i) {
        SCOPED_TRACE(i);
        if (i == 12) s->setRotation(30);  // turned from now on, still zooming
        director().step(1.0f / 60);
        frame = renderer->readPixels();
        // The middle of each quadrant, where the part's turn takes it (clockwise on the screen).
        const float half = 40 * s->getScaleX(), turn = -s->getRotation() * 3.14159265f / 180;
        auto atQuadrant = [&](float qx, float qy) {
            const float x = qx * half / 2, y = qy * half / 2;
            return at(50 + x * std::cos(turn) - y * std::sin(turn), 50 + x * std::sin(turn) + y * std::cos(turn));
        };
        EXPECT_TRUE(near(atQuadrant(-1, 1), shown(kRed), 3));
        EXPECT_TRUE(near(atQuadrant(1, 1), shown(kGreen), 3));
        EXPECT_TRUE(near(atQuadrant(-1, -1), shown(kBlue), 3));
        EXPECT_TRUE(near(atQuadrant(1, -1), shown(kWhite), 3));
        EXPECT_TRUE(near(atQuadrant(2.3f, 0), kBlack, 0)) << "beyond its edge at this size";
    }

    // Zoomed opaque to a size it then holds, and turned there.
    s->stopAllActions();
    s->setRotation(0);
    s->setOpacity(255);
    s->setScale(0.4f);
    s->runAction(ScaleTo::create(6.0f / 60, 0.8f));
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        if (i == 8) s->setRotation(90);
        director().step(1.0f / 60);
        frame = renderer->readPixels();
    }
    // A quarter turn clockwise: red top-left goes top-right.
    EXPECT_TRUE(near(at(58, 58), shown(kRed), 3));
    EXPECT_TRUE(near(at(58, 42), shown(kGreen), 3));
    EXPECT_TRUE(near(at(42, 58), shown(kBlue), 3));
    EXPECT_TRUE(near(at(42, 42), shown(kWhite), 3));
}

TEST_F(KeptPictureTest, AZoomShowsWhatSDLStretchesWithoutAPictureEachFrame) {
    // Every channel varies from pixel to pixel (alpha too), so any difference of filter shows.
    const std::string pic = writePicture("noise.png", 90, 70, [](int x, int y) {
        const uint32_t v = static_cast<uint32_t>(x) * 2654435761u ^ static_cast<uint32_t>(y) * 40503u * 2246822519u;
        return Color4B{static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
                       static_cast<uint8_t>(96 + v % 160)};
    });
    struct Leg {
        float seconds, scaleX, scaleY;
    };
    struct Case {
        const char* name;
        float fromX, fromY;
        std::vector<Leg> legs;
        bool shrinks;  // the part's size only ever falls
    };
    const Case cases[] = {
        {"shrinking", 1.0f, 1.0f, {{0.25f, 0.4f, 0.4f}}, true},
        {"growing with a bounce", 0.3f, 0.3f, {{0.2f, 1.05f, 1.05f}, {0.1f, 0.9f, 0.9f}}, false},
        {"squeezed across", 1.0f, 1.0f, {{0.2f, 0.5f, 1.0f}}, true},
    };
    auto fresh = [&] {
        director().setRenderer(nullptr);
        scene->removeAllChildren();
        renderer = SDLRenderer::createOffscreen(size(), pixelsPerPoint());
        director().setRenderer(renderer.get());
    };
    auto part = [&](float sx, float sy) {
        Sprite* s = Sprite::create(pic);
        s->setPosition(50.3f, 49.6f);
        s->setScaleX(sx);
        s->setScaleY(sy);
        scene->addChild(s);
        return s;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        Sprite* s = part(c.fromX, c.fromY);
        std::vector<FiniteTimeAction*> legs;
        for (const Leg& l : c.legs) legs.push_back(ScaleTo::create(l.seconds, l.scaleX, l.scaleY));
        s->runAction(Sequence::create(legs));
        struct Shown {
            Image frame;
            float sx, sy;
            unsigned pictures;
        };
        std::vector<Shown> shown;
        for (int f = 0; f < 30; ++f) {
            director().step(1.0f / 60);
            shown.push_back({renderer->readPixels(), s->getScaleX(), s->getScaleY(),
                             renderer->lastFrameStats().keptPictures});
        }
        // Each frame as the part still at that scale looks, drawn for the first time (from its kept
        // picture).
        for (size_t f = 0; f < shown.size(); ++f) {
            fresh();
            part(shown[f].sx, shown[f].sy);
            render();
            EXPECT_TRUE(samePixels(frame, shown[f].frame)) << "frame " << f << " at " << shown[f].sx;
        }
        // The size changes in the first frames, then holds: a picture is made for the first new
        // size and a scratch for the next; at rest the part gets its kept picture once.
        size_t zoomEnd = 0;
        for (size_t f = 1; f < shown.size(); ++f)
            if (shown[f].sx != shown[f - 1].sx || shown[f].sy != shown[f - 1].sy) zoomEnd = f + 1;
        ASSERT_GT(zoomEnd, 10u);
        ASSERT_LT(zoomEnd + 8, shown.size());
        if (c.shrinks) {
            for (size_t f = 3; f < zoomEnd; ++f) EXPECT_EQ(shown[f].pictures, 0u) << "frame " << f;
        }
        unsigned atRest = 0;
        for (size_t f = zoomEnd; f < shown.size(); ++f) atRest += shown[f].pictures;
        EXPECT_EQ(atRest, 1u);
        EXPECT_EQ(shown.back().pictures, 0u);
    }
}

// The processor's stretch (a scaled part's kept picture, a zoom's scratch) is SDL's software copy
// of the picture at that size, pixel for pixel.
TEST(PixelStretchTest, StretchesAsSDLsSoftwareCopy) {
    constexpr int kW = 90, kH = 70;
    // Every channel varies from pixel to pixel, alpha too.
    std::vector<uint32_t> source(static_cast<size_t>(kW) * kH);
    for (size_t i = 0; i < source.size(); ++i) {
        const uint32_t v = static_cast<uint32_t>(i) * 2654435761u;
        source[i] = (v & 0x00ffffffu) | (96 + (v >> 24) % 160) << 24;
    }
    struct Case {
        const char* name;
        int w, h;
    };
    const Case cases[] = {{"shrunk", 37, 29}, {"grown", 203, 151}, {"squeezed across", 45, 70}, {"tiny", 3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(target, nullptr);
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(sdl, nullptr);
        SDL_Texture* picture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kW, kH);
        ASSERT_NE(picture, nullptr);
        SDL_UpdateTexture(picture, nullptr, source.data(), kW * 4);
        SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(sdl, picture, nullptr, nullptr);
        SDL_RenderFlush(sdl);
        std::vector<uint32_t> bySDL(static_cast<size_t>(c.w) * c.h);
        for (int y = 0; y < c.h; ++y)
            std::memcpy(&bySDL[static_cast<size_t>(y) * c.w], static_cast<const uint8_t*>(target->pixels) + y * target->pitch,
                        static_cast<size_t>(c.w) * 4);
        SDL_DestroyTexture(picture);
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(target);

        std::vector<uint32_t> stretched(bySDL.size());
        stretchPicture({reinterpret_cast<const uint8_t*>(source.data()), kW * 4, kW, kH},
                       {reinterpret_cast<uint8_t*>(stretched.data()), c.w * 4, c.w, c.h});
        EXPECT_EQ(stretched, bySDL);
    }
}
