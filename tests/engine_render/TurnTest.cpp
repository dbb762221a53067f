// Turned pictures on the software renderer: a part drawn at one angle frame after frame is turned
// once and then copied from the kept turn, looking as SDL's own turn does; new pixels, a new
// angle or a new picture are turned afresh.
#include <SDL.h>

#include "RenderFixture.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

class TurnTest : public RenderTest {
protected:
    unsigned turns() const { return renderer->lastFrameStats().softwareTurns; }
    unsigned turnedCopies() const { return renderer->lastFrameStats().turnedCopies; }
    // Pixels of two frames that differ by more than `tol` on a channel.
    static int differing(const Image& a, const Image& b, int tol) {
        int n = 0;
        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x) {
                const Color4B p = a.getPixel(x, y), q = b.getPixel(x, y);
                n += std::abs(p.r - q.r) > tol || std::abs(p.g - q.g) > tol || std::abs(p.b - q.b) > tol;
            }
        return n;
    }
};

}  // namespace

TEST_F(TurnTest, AHeldAngleIsTurnedOnceAndLooksTheSame) {
    Sprite* s = Sprite::create(quadrantPicture("q.png", 40, 40));
    s->setPosition(50, 50);
    s->setRotation(30);
    s->setOpacity(200);
    scene->addChild(s);

    render();  // first sighting: SDL turns it
    const Image direct = frame;
    EXPECT_EQ(turnedCopies(), 1u);
    EXPECT_EQ(turns(), 1u);
    render();  // held: turned once more, into the kept picture
    EXPECT_EQ(turns(), 1u);
    for (int i = 0; i < 3; ++i) {
        render();
        EXPECT_EQ(turns(), 0u) << "frame " << i;
        EXPECT_EQ(turnedCopies(), 1u);
    }
    // The kept turn may sit a pixel aside along the edges, nowhere else.
    EXPECT_LT(differing(direct, frame, 48), 160);
    EXPECT_TRUE(near(at(50, 62), {200, 0, 0, 255}, 8));  // still turned clockwise, still faded
    EXPECT_TRUE(near(at(5, 5), kBlack, 0));

    // A barely moving angle keeps the picture; a new angle is turned again.
    s->setRotation(30.02f);
    render();
    EXPECT_EQ(turns(), 0u);
    s->setRotation(45);
    render();
    EXPECT_EQ(turns(), 1u);
}

TEST_F(TurnTest, NewPixelsOrAnotherPictureAreTurnedAfresh) {
    RefPtr<Texture2D> texture(Sprite::create(solidPicture("r.png", 40, 40, kRed))->getTexture());
    Sprite* s = Sprite::createWithTexture(texture.get());
    s->setPosition(50, 50);
    s->setRotation(20);
    scene->addChild(s);
    render();
    render();
    render();
    EXPECT_TRUE(near(at(50, 50), kRed));

    SDL_Surface* surface = texture->getSurface();
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
    texture->markDirty();
    render();
    EXPECT_TRUE(near(at(50, 50), kBlue)) << "not the kept turn of the old pixels";

    s->setTexture(Sprite::create(solidPicture("g.png", 40, 40, kGreen))->getTexture());
    render();
    EXPECT_TRUE(near(at(50, 50), kGreen));
}
