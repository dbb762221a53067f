/*
 * Checks shrinkPicture on tiny pictures whose averages can be worked out by hand. Rows of colours
 * become an SDL surface by way of an Image, and the shrunk surface is read back through another
 * Image and compared pixel by pixel. The test owns both surfaces and frees each.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Image.h"
#include "engine/render/PictureShrink.h"

using namespace engine;

namespace {

// The first row sets the width, so `rows` must not be empty and no row may be longer than the
// first.
SDL_Surface* surfaceOf(const std::vector<std::vector<Color4B>>& rows) {
    Image image(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x) image.setPixel(static_cast<int>(x), static_cast<int>(y), rows[y][x]);
    return image.createSurface();
}

constexpr Color4B kClear{0, 0, 0, 0};

}  // namespace

// Each pixel of the shrunk picture is the average of the source pixels its square covers, a pixel
// cut by its edge counted by its share, and colours weighted by their opacity: a transparent
// neighbour thins an edge without darkening it.
TEST(PictureShrinkTest, EachPixelAveragesWhatItCovers) {
    struct Case {
        const char* what;
        std::vector<std::vector<Color4B>> source;
        int w, h;
        std::vector<Color4B> want;  // row after row
    };
    const Color4B grey{90, 90, 90, 255}, red{200, 0, 0, 255};
    // Three pixels to two: each result covers 1.5 source pixels, giving (0 + 90 / 2) / 1.5 = 30
    // and (90 / 2 + 180) / 1.5 = 150. Red beside clear: alpha is 255 / 2 = 127.5, but the clear
    // pixel has no weight in the colour, so red stays 200.
    const std::vector<Case> cases = {
        {"one colour stays", {{grey, grey, grey}, {grey, grey, grey}}, 2, 1, {grey, grey}},
        {"a checker goes grey",
         {{{0, 0, 0, 255}, {255, 255, 255, 255}}, {{255, 255, 255, 255}, {0, 0, 0, 255}}},
         1,
         1,
         {{128, 128, 128, 255}}},
        {"a pixel cut in half counts half",
         {{{0, 0, 0, 255}, {90, 90, 90, 255}, {180, 180, 180, 255}}},
         2,
         1,
         {{30, 30, 30, 255}, {150, 150, 150, 255}}},
        {"a transparent neighbour thins the edge, keeping its colour", {{red, kClear}}, 1, 1, {{200, 0, 0, 128}}},
        {"all transparent stays transparent", {{kClear, kClear}, {kClear, kClear}}, 1, 1, {kClear}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SDL_Surface* source = surfaceOf(c.source);
        SDL_Surface* shrunk = shrinkPicture(source, c.w, c.h);
        ASSERT_NE(shrunk, nullptr);
        const Image got = Image::fromSurface(shrunk);
        ASSERT_EQ(got.getWidth(), c.w);
        ASSERT_EQ(got.getHeight(), c.h);
        for (int i = 0; i < c.w * c.h; ++i) {
            const Color4B p = got.getPixel(i % c.w, i / c.w), want = c.want[i];
            EXPECT_NEAR(p.a, want.a, 1) << i;
            // A fully transparent pixel shows no colour, so its channels are not compared.
            if (want.a == 0) continue;
            EXPECT_NEAR(p.r, want.r, 1) << i;
            EXPECT_NEAR(p.g, want.g, 1) << i;
            EXPECT_NEAR(p.b, want.b, 1) << i;
        }
        SDL_FreeSurface(shrunk);
        SDL_FreeSurface(source);
    }
}

// The source is 2 x 1: the sizes asked for are too wide, then without height, and the last call
// has no source. A refusal leaves the source for the test to free.
TEST(PictureShrinkTest, ASizeLargerThanTheSourceIsRefused) {
    SDL_Surface* source = surfaceOf({{kClear, kClear}});
    EXPECT_EQ(shrinkPicture(source, 3, 1), nullptr);
    EXPECT_EQ(shrinkPicture(source, 2, 0), nullptr);
    EXPECT_EQ(shrinkPicture(nullptr, 1, 1), nullptr);
    SDL_FreeSurface(source);
}
