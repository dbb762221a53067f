// Scaled, tinted and mirrored parts on the software renderer are drawn from a kept picture of the
// part as it looks on screen. Frame after frame they must look the same, and any change (tint,
// size, pixels) must show at once. Parts off the frame or turned by a hair cost no turn.
#include <SDL.h>

#include "RenderFixture.h"
#include "engine/core/Ref.h"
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
