// Turned pictures on the software renderer: a part drawn at one angle frame after frame is turned
// once and then copied from the kept turn, looking as SDL's own turn does; new pixels, a new
// angle or a new picture are turned afresh.
#include <SDL.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "RenderFixture.h"
#include "engine/core/Ref.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TurningPicture.h"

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

    render();  // first sighting: turned once, into the kept picture
    const Image direct = frame;
    EXPECT_EQ(turnedCopies(), 1u);
    EXPECT_EQ(turns(), 1u);
    for (int i = 0; i < 4; ++i) {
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

// A round picture turned by the processor (TurningPicture) and copied upright shows what the
// renderer's own turn of the same sprite shows, in the same place, turned the same way round.
TEST_F(TurnTest, ATurningPictureLooksAsTheRenderersTurn) {
    const std::string file = quadrantPicture("q.png", 60, 60);
    Sprite* turnedByRenderer = Sprite::create(file);
    turnedByRenderer->setPosition(50, 50);
    scene->addChild(turnedByRenderer);
    TurningPicture turning(turnedByRenderer->getTexture(), true);  // opaque: premultiplied as it is
    ASSERT_EQ(turning.side(), 60);
    Sprite* upright = Sprite::create();
    upright->setPosition(50, 50);
    scene->addChild(upright);

    for (const float degrees : {0.0f, 30.0f, 90.0f, 200.0f}) {
        for (const bool smooth : {false, true}) {
            SCOPED_TRACE(testing::Message() << degrees << (smooth ? " smooth" : " quick"));
            turnedByRenderer->setVisible(true);
            upright->setVisible(false);
            turnedByRenderer->setRotation(degrees);
            render();
            const Image byRenderer = frame;
            turnedByRenderer->setVisible(false);
            upright->setVisible(true);
            Texture2D* turned = turning.turnedBy(renderer->getSDLRenderer(), degrees, smooth);
            ASSERT_NE(turned, nullptr);
            upright->setTexture(turned);
            upright->setTextureRect({0, 0, 60, 60});
            render();
            // Inside the circle the picture keeps, off the quadrants' borders, the two agree.
            int compared = 0, apart = 0;
            const double radians = degrees * 3.14159265358979 / 180;
            for (int y = 0; y < 100; ++y) {
                for (int x = 0; x < 100; ++x) {
                    const double dx = x + 0.5 - 50, dy = y + 0.5 - 50;
                    // The same point unturned (screen y down, turned clockwise).
                    const double ux = std::cos(radians) * dx + std::sin(radians) * dy;
                    const double uy = -std::sin(radians) * dx + std::cos(radians) * dy;
                    if (std::hypot(dx, dy) > 27 || std::fabs(ux) < 2 || std::fabs(uy) < 2) continue;
                    ++compared;
                    const Color4B p = frame.getPixel(x, y), q = byRenderer.getPixel(x, y);
                    apart += std::abs(p.r - q.r) > 8 || std::abs(p.g - q.g) > 8 || std::abs(p.b - q.b) > 8;
                }
            }
            EXPECT_GT(compared, 1500);
            EXPECT_EQ(apart, 0);
            // Outside the circle nothing is drawn.
            EXPECT_TRUE(near(frame.getPixel(21, 21), kBlack, 0));
        }
    }
}

// The picture comes premultiplied (a render texture's colours are); what it gives is not.
TEST_F(TurnTest, ATurningPictureGivesStraightColours) {
    Image premultiplied(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) premultiplied.setPixel(x, y, {100, 50, 0, 128});
    RefPtr<Texture2D> source(Texture2D::createWithImage(premultiplied));
    TurningPicture turning(source.get(), true);
    for (const bool smooth : {false, true}) {
        const Image out = turning.turnedBy(renderer->getSDLRenderer(), 45, smooth)->toImage();
        EXPECT_TRUE(near(out.getPixel(4, 4), {199, 100, 0, 128}, 1));
        EXPECT_EQ(out.getPixel(0, 0).a, 0);  // outside the circle
    }
}

namespace {

// A sprite drawn from a picture of itself, as the game's turning nodes are.
class SnapshotSprite : public Sprite {
public:
    explicit SnapshotSprite(bool smoothInMotion) : picture(false, smoothInMotion) {}
    void visit(Renderer* renderer, const AffineTransform& parentTransform, const DisplayState& parent) override {
        if (picture.isMaking() || !picture.draw(*this, renderer, parentTransform, parent))
            Sprite::visit(renderer, parentTransform, parent);
    }
    TurningSnapshot picture;
};

}  // namespace

// A node that keeps turning is turned quick (nearest pixels: hard edges) unless it asks to stay
// smooth in motion, when its edges blend into what is under it on every frame, as when it holds.
TEST_F(TurnTest, ASnapshotAskedSmoothInMotionKeepsSoftEdgesWhileItTurns) {
    const std::string file = solidPicture("white.png", 40, 40, kWhite);
    for (const bool smoothInMotion : {false, true}) {
        SCOPED_TRACE(smoothInMotion ? "smooth in motion" : "quick in motion");
        auto* s = new SnapshotSprite(smoothInMotion);
        ASSERT_TRUE(s->initWithFile(file));
        s->autorelease();
        s->setPosition(50, 50);
        scene->addChild(s);
        int softest = 0;  // edge pixels between the black clear and white, on the last turning frame
        for (int i = 0; i < 6; ++i) {
            s->setRotation(20.0f + 3.0f * i);
            render();
            softest = 0;
            for (int y = 0; y < 100; ++y)
                for (int x = 0; x < 100; ++x) {
                    const int g = frame.getPixel(x, y).g;
                    softest += g > 40 && g < 215;
                }
        }
        ASSERT_TRUE(s->picture.has());
        if (smoothInMotion) EXPECT_GT(softest, 60);
        else EXPECT_LT(softest, 10);
        s->removeFromParent();
    }
}

// A snapshot made ahead for the size a zoom ends at is scaled to each size on the way by the
// processor: the renderer makes no scaled picture of its own, and the part looks as the
// renderer's scaled copy of it does, faded as it would be when its opacity is laid on the copy.
TEST_F(TurnTest, ASnapshotOnItsWayToItsSizeIsScaledByTheProcessorAndLooksAsTheRenderersCopy) {
    const std::string file = quadrantPicture("q.png", 40, 40);
    auto* byRenderer = Sprite::create(file);
    byRenderer->setPosition(50, 50);
    scene->addChild(byRenderer);
    auto* s = new SnapshotSprite(false);
    ASSERT_TRUE(s->initWithFile(file));
    s->autorelease();
    s->setPosition(50, 50);
    s->picture.setFadeOnCopy(true);
    s->picture.makeAhead(2.0f);
    scene->addChild(s);
    byRenderer->setVisible(false);
    render();  // the picture is made
    struct Step {
        float scale;
        uint8_t opacity;
    };
    for (const Step step : {Step{1.5f, 255}, Step{1.62f, 255}, Step{1.75f, 128}, Step{1.9f, 60}}) {
        SCOPED_TRACE(testing::Message() << "scale " << step.scale << ", opacity " << int(step.opacity));
        for (Sprite* part : {static_cast<Sprite*>(s), byRenderer}) {
            part->setScale(step.scale);
            part->setOpacity(step.opacity);
        }
        byRenderer->setVisible(false);
        s->setVisible(true);
        render();
        ASSERT_TRUE(s->picture.has());
        EXPECT_EQ(renderer->lastFrameStats().keptPictures, 0u) << "scaled by the renderer";
        const Image processor = frame;
        byRenderer->setVisible(true);
        s->setVisible(false);
        render();
        // Off the quadrants' borders and the part's edges, the two agree.
        const float half = 20 * step.scale;
        int compared = 0, apart = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                const float dx = std::fabs(x + 0.5f - 50), dy = std::fabs(y + 0.5f - 50);
                if (dx < 2 || dy < 2 || dx > half - 2 || dy > half - 2) continue;
                ++compared;
                const Color4B p = processor.getPixel(x, y), q = frame.getPixel(x, y);
                apart += std::abs(p.r - q.r) > 3 || std::abs(p.g - q.g) > 3 || std::abs(p.b - q.b) > 3;
            }
        }
        EXPECT_GT(compared, 2500);
        EXPECT_EQ(apart, 0);
        EXPECT_TRUE(near(processor.getPixel(50 - static_cast<int>(half) - 3, 50), kBlack, 0)) << "drawn beyond the part";
    }
}

// A shadow shaped as a pictured node takes that node's silhouette as its picture, in its own
// colour, and looks as it does drawing itself over a backdrop, fade and all.
TEST_F(TurnTest, ASilhouetteOfAPicturedNodeLooksAsTheShadowDrawingItself) {
    auto* backdrop = LayerColor::create({120, 160, 200, 255});
    scene->addChild(backdrop);
    const std::string file = writePicture("disc.png", 40, 40, [](int x, int y) {
        return std::hypot(x + 0.5 - 20, y + 0.5 - 20) < 18 ? Color4B{250, 40, 40, 255} : Color4B{0, 0, 0, 0};
    });
    auto* wheel = new SnapshotSprite(false);
    ASSERT_TRUE(wheel->initWithFile(file));
    wheel->autorelease();
    wheel->setPosition(30, 50);
    scene->addChild(wheel);
    render();
    ASSERT_TRUE(wheel->picture.has());
    wheel->setVisible(false);

    auto* shadow = new SnapshotSprite(false);
    ASSERT_TRUE(shadow->initWithFile(file));
    shadow->autorelease();
    shadow->setColor({0, 0, 0});
    shadow->setOpacity(90);
    shadow->setPosition(60, 50);
    scene->addChild(shadow);
    render();
    const Image itself = frame;  // no picture yet: drawn as a sprite
    shadow->picture.setFadeOnCopy(true);
    ASSERT_TRUE(shadow->picture.takeSilhouette(wheel->picture, shadow->getColor()));
    render();
    int apart = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const Color4B p = frame.getPixel(x, y), q = itself.getPixel(x, y);
            apart += std::abs(p.r - q.r) > 2 || std::abs(p.g - q.g) > 2 || std::abs(p.b - q.b) > 2;
        }
    EXPECT_EQ(apart, 0);
    EXPECT_TRUE(near(at(60, 50), {78, 104, 129, 255}, 2)) << "the backdrop darkened by the shadow's opacity";
    EXPECT_TRUE(near(at(60, 75), {120, 160, 200, 255}, 0)) << "beyond the disc";
}

// What a window's surface shows, as the frame's pixels (red green blue, opaque).
Image shownOn(SDL_Window* window) {
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    SDL_Surface* read = shown ? SDL_ConvertSurfaceFormat(shown, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    if (!read) return {};
    Image out(read->w, read->h);
    for (int y = 0; y < read->h; ++y)
        std::memcpy(out.getData().data() + static_cast<size_t>(y) * read->w * 4,
                    static_cast<const uint8_t*>(read->pixels) + static_cast<ptrdiff_t>(y) * read->pitch,
                    static_cast<size_t>(read->w) * 4);
    SDL_FreeSurface(read);
    return out;
}

// The same colours at every pixel, whatever the alpha (a surface shown has none; a frame blended
// by SDL keeps a little less than opaque under translucent parts).
bool sameColours(const Image& a, const Image& b) {
    if (a.getWidth() != b.getWidth() || a.getHeight() != b.getHeight()) return false;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x) {
            const Color4B p = a.getPixel(x, y), q = b.getPixel(x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b) return false;
        }
    return true;
}

// On a software frame (offscreen, or a window without a GPU) a snapshot's turn is drawn straight
// onto the frame by the processor; a GPU window's frame takes the copy of the turn's texture that
// SDL blends. Both show the very same pixels, frame after frame, where the whole frame is drawn and
// where only a part of it is drawn again (a part moving over the turning one); and the window
// shows on its surface the frame it drew.
TEST_F(TurnTest, ATurnDrawnOntoTheFrameIsTheCopySDLBlendsPixelForPixel) {
    std::unique_ptr<SDLRenderer> throughSDL = SDLRenderer::createOffscreen(size());
    ASSERT_TRUE(throughSDL);
    throughSDL->setPaintingOnFrame(false);
    // Soft edges and a translucent middle: every kind of alpha the blend meets.
    const std::string file = writePicture("soft.png", 44, 30, [](int x, int y) {
        const double d = std::hypot((x + 0.5 - 22) / 22, (y + 0.5 - 15) / 15);
        const auto alpha = static_cast<uint8_t>(d > 1 ? 0 : d > 0.7 ? (1 - d) / 0.3 * 255 : d < 0.4 ? 150 : 255);
        return Color4B{static_cast<uint8_t>(40 + 5 * x), static_cast<uint8_t>(220 - 6 * y), 170, alpha};
    });
    const std::string dot = solidPicture("dot.png", 6, 6, kRed);

    // The same scene drawn by one renderer, frame after frame (and what a window shows of each).
    auto frames = [&](SDLRenderer& r, SDL_Window* window = nullptr, std::vector<Image>* shown = nullptr) {
        director().setRenderer(&r);
        scene->removeAllChildren();
        scene->addChild(LayerColor::create({90, 140, 60, 255}));
        auto* s = new SnapshotSprite(true);
        EXPECT_TRUE(s->initWithFile(file));
        s->autorelease();
        s->setPosition(47.3f, 52.6f);
        scene->addChild(s);
        Sprite* passing = Sprite::create(dot);
        scene->addChild(passing);
        std::vector<Image> out;
        for (int i = 0; i < 8; ++i) {
            if (i < 5) s->setRotation(-12.5f + 9.3f * i);  // then it holds while the dot passes over it
            passing->setPosition(30.0f + 4 * i, 45.0f + 2 * i);
            director().drawScene();
            out.push_back(r.readPixels());
            if (shown) shown->push_back(shownOn(window));
        }
        return out;
    };
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("turns", 0, 0, 100, 100, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    std::unique_ptr<SDLRenderer> windowed = SDLRenderer::createForWindow(window, size(), false);
    ASSERT_TRUE(windowed);
    ASSERT_TRUE(windowed->isSoftware()) << "SDL's dummy video driver has no GPU";

    const std::vector<Image> onto = frames(*renderer);
    const std::vector<Image> copied = frames(*throughSDL);
    std::vector<Image> shown;
    const std::vector<Image> inWindow = frames(*windowed, window, &shown);
    for (size_t i = 0; i < onto.size(); ++i) {
        EXPECT_TRUE(onto[i].getData() == copied[i].getData()) << "frame " << i;
        EXPECT_TRUE(onto[i].getData() == inWindow[i].getData()) << "the window's frame " << i;
        EXPECT_TRUE(sameColours(shown[i], inWindow[i])) << "the window's surface, frame " << i;
    }
    EXPECT_FALSE(near(onto[3].getPixel(47, 47), {90, 140, 60, 255}, 10)) << "the part is drawn";
    director().setRenderer(renderer.get());
    windowed.reset();
    SDL_DestroyWindow(window);
}
