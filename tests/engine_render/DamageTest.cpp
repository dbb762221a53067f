// Redrawing only where a frame's drawing differs from the last frame's must show what drawing the
// whole frame shows. Each case plays a few frames of a small scene that changes in one tricky way,
// once drawn whole and once redrawn where it changed, and compares every frame.
#include <SDL.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TurningPicture.h"

using namespace engine;

namespace {

constexpr int kFrames = 6;

class DamageTest;

// A disc drawn from a picture of itself, turned by the processor straight onto the frame: where it
// is opaque, what lies under it is left out of the frame's redrawing.
class TurningDisc : public Sprite {
public:
    void visit(Renderer* renderer, const AffineTransform& parentTransform, const DisplayState& parent) override {
        if (picture.isMaking() || !picture.draw(*this, renderer, parentTransform, parent))
            Sprite::visit(renderer, parentTransform, parent);
    }
    TurningSnapshot picture{true};
};

struct Change {
    const char* name;
    // Builds the scene; the step changes it before the frame of that number.
    std::function<std::function<void(int frame)>(DamageTest&)> build;
    bool redrawnInPart = true;  // false: a change that makes every frame drawn whole
    bool hidesParts = false;    // some part is left out where an opaque one is drawn over it
};

class DamageTest : public RenderTest, public ::testing::WithParamInterface<Change> {
public:
    using RenderTest::quadrantPicture;
    using RenderTest::writePicture;
    using RenderTest::scene;
    Sprite* box(float w, float h, Color3B c, Vec2 at) {
        Sprite* s = Sprite::create();
        s->setTextureRect({0, 0, w, h});
        s->setColor(c);
        s->setPosition(at.x, at.y);
        scene->addChild(s);
        return s;
    }
    Sprite* picture(const std::string& name, int side, Vec2 at) {
        Sprite* s = Sprite::create(quadrantPicture(name, side, side));
        s->setPosition(at.x, at.y);
        scene->addChild(s);
        return s;
    }

    struct Played {
        std::vector<Image> frames;
        bool partly = false;  // some frame after the first redrew less than the whole frame
        bool hid = false;     // some frame left a part out under an opaque one
    };
    // The frames of the case on a fresh renderer, redrawing what changed or drawing them whole.
    Played play(bool damageRedraw) {
        director().setRenderer(nullptr);
        scene->removeAllChildren();
        TextureCache::getInstance().removeAllTextures();  // the pictures as written, in both runs
        renderer = SDLRenderer::createOffscreen(size(), pixelsPerPoint());
        director().setRenderer(renderer.get());
        renderer->setDamageRedraw(damageRedraw);
        const auto step = GetParam().build(*this);
        Played out;
        for (int f = 0; f < kFrames; ++f) {
            step(f);
            render();
            out.frames.push_back(frame);
            out.partly = out.partly || (f > 0 && renderer->lastFrameStats().redrawnPixels < 100 * 100);
            out.hid = out.hid || renderer->lastFrameStats().hiddenPixels > 0;
        }
        return out;
    }
};

TEST_P(DamageTest, EveryFrameShowsWhatDrawingItWholeShows) {
    const Played whole = play(false);
    const Played changed = play(true);
    for (int f = 0; f < kFrames; ++f)
        EXPECT_TRUE(whole.frames[f].getData() == changed.frames[f].getData()) << "frame " << f;
    EXPECT_EQ(changed.partly, GetParam().redrawnInPart);
    EXPECT_EQ(changed.hid, GetParam().hidesParts);
}

const Change kChanges[] = {
    {"a_part_removed",
     [](DamageTest& t) {
         t.box(20, 20, {255, 0, 0}, {30, 50});
         Sprite* gone = t.box(20, 20, {0, 0, 255}, {70, 50});
         return [gone](int f) {
             if (f == 2) gone->removeFromParent();
         };
     }},
    {"overlapping_parts_swap_order",
     [](DamageTest& t) {
         Sprite* red = t.box(30, 30, {255, 0, 0}, {45, 50});
         Sprite* blue = t.box(30, 30, {0, 0, 255}, {55, 50});
         t.box(5, 5, {0, 255, 0}, {10, 10});  // unchanged, away from them
         return [red, blue](int f) {
             if (f != 3) return;
             red->setLocalZOrder(2);
             blue->setLocalZOrder(1);
         };
     }},
    {"pixels_changed_under_the_same_texture",
     [](DamageTest& t) {
         Sprite* s = t.picture("q.png", 20, {30, 30});
         t.box(10, 10, {0, 255, 0}, {80, 80});
         return [s](int f) {
             if (f != 2) return;
             SDL_Surface* surface = s->getTexture()->getSurface();
             const SDL_Rect corner{0, 0, 10, 10};
             SDL_FillRect(surface, &corner, SDL_MapRGBA(surface->format, 255, 255, 0, 255));
             s->getTexture()->markDirty();
         };
     }},
    {"a_scaled_copy_half_inside_the_damage",
     [](DamageTest& t) {
         // Two frame-sized scaled pictures fill what the renderer may keep of scaled parts, so
         // SDL scales the third on every copy; a part moves across it.
         const std::string stripes =
             t.writePicture("stripes.png", 30, 30, [](int x, int y) { return (x + y / 3) % 2 ? kWhite : kBlue; });
         for (int i = 0; i < 3; ++i) {
             Sprite* s = Sprite::create(stripes);
             s->setPosition(i < 2 ? 50.0f : 20.5f, i < 2 ? 50.0f : 61.5f);
             s->setScale(i < 2 ? 100.0f / 30 : 1.3f, i < 2 ? 100.0f / 30 : 67.0f / 30);
             s->setColor({255, 255, static_cast<uint8_t>(255 - i)});  // kept apart
             t.scene->addChild(s);
         }
         Sprite* mover = t.box(14, 14, {255, 0, 0}, {45, 20});
         return [mover](int f) { mover->setPosition(45.0f - 5.0f * f, 20.0f + 4.0f * f); };
     }},
    {"turned_copies",
     [](DamageTest& t) {
         Sprite* still = t.picture("q.png", 30, {35, 60});
         still->setRotation(30);
         Sprite* turning = t.picture("p.png", 24, {70, 30});
         Sprite* mover = t.box(6, 6, {255, 255, 255}, {20, 60});
         return [turning, mover](int f) {
             turning->setRotation(7.0f * f);
             mover->setPosition(20.0f + 5.0f * f, 60.0f);
         };
     }},
    {"zooming_parts",
     [](DamageTest& t) {
         // Two alike zooming together (one size in a frame), one of the same picture zooming
         // apart, one turned as it zooms; the sizes hold for a frame midway, as a bounce turns.
         const std::string pic = t.quadrantPicture("z.png", 40, 40);
         std::vector<Sprite*> parts;
         for (Vec2 at : {Vec2{25, 70}, Vec2{75, 70}, Vec2{25, 25}, Vec2{72, 28}}) {
             Sprite* s = Sprite::create(pic);
             s->setPosition(at.x, at.y);
             t.scene->addChild(s);
             parts.push_back(s);
         }
         parts[3]->setRotation(20);
         return [parts](int f) {
             const float scales[] = {0.5f, 0.62f, 0.75f, 0.75f, 0.9f, 0.8f};
             const float s = scales[f];
             parts[0]->setScale(s);
             parts[1]->setScale(s);
             parts[2]->setScale(1.4f - s);
             parts[3]->setScale(s * 0.8f);
         };
     }},
    {"an_opaque_disc_turning_over_parts_that_change",
     [](DamageTest& t) {
         // A disc of four colours with a soft rim and a nearly opaque badge in it (as a render
         // target leaves one), over a backdrop, a part that moves under it and one that zooms under
         // its rim; a translucent part lies over it.
         const std::string disc = t.writePicture("disc.png", 60, 60, [](int x, int y) {
             const float dx = x + 0.5f - 30, dy = y + 0.5f - 30, r = std::sqrt(dx * dx + dy * dy);
             if (r > 29) return kClear;
             const uint8_t a = r > 27 ? static_cast<uint8_t>(255 * (29 - r) / 2) : std::fabs(dx) < 4 && std::fabs(dy) < 4 ? 252 : 255;
             const Color4B c = (x < 30) == (y < 30) ? (x < 30 ? kRed : kWhite) : (x < 30 ? kBlue : kGreen);
             return Color4B{c.r, c.g, c.b, a};
         });
         t.box(100, 100, {90, 90, 90}, {50, 50});
         Sprite* mover = t.box(12, 12, {255, 255, 0}, {20, 52});
         Sprite* zoomer = t.picture("z.png", 20, {72, 30});
         auto* wheel = new TurningDisc();
         wheel->initWithFile(disc);
         wheel->autorelease();
         wheel->setPosition(50, 50);
         t.scene->addChild(wheel);
         Sprite* over = t.box(10, 10, {255, 255, 255}, {50, 50});
         over->setOpacity(120);
         return [mover, zoomer, wheel](int f) {
             mover->setPosition(20.0f + 12.0f * f, 52.0f);
             zoomer->setScale(0.6f + 0.15f * f);
             wheel->setRotation(f < 4 ? 23.0f * f : 69.0f);  // then holds: turned once, blended after
         };
     },
     true, true},
    {"a_clip_that_changes",
     [](DamageTest& t) {
         auto* clip = ClippingRectangleNode::create({20, 20, 60, 60});
         t.scene->addChild(clip);
         Sprite* inside = Sprite::create(t.quadrantPicture("q.png", 50, 50));
         inside->setPosition(50, 50);
         clip->addChild(inside);
         t.box(5, 5, {0, 255, 0}, {5, 5});
         return [clip](int f) {
             if (f == 2) clip->setClippingRegion({30, 30, 40, 25});
         };
     }},
    {"a_stencil_that_reads_the_frame_back",
     [](DamageTest& t) {
         t.box(100, 100, {40, 40, 40}, {50, 50});
         Sprite* stencil = Sprite::create();
         stencil->setTextureRect({0, 0, 40, 40});
         stencil->setPosition(50, 50);
         ClippingNode* cut = ClippingNode::create(stencil);
         t.scene->addChild(cut);
         Sprite* inside = Sprite::create();
         inside->setTextureRect({0, 0, 30, 30});
         inside->setColor({255, 0, 0});
         cut->addChild(inside);
         Sprite* mover = t.box(6, 6, {0, 0, 255}, {10, 90});
         return [inside, mover](int f) {
             inside->setPosition(40.0f + 4.0f * f, 50.0f);
             mover->setPosition(10.0f + 3.0f * f, 90.0f);
         };
     },
     false},
};

INSTANTIATE_TEST_SUITE_P(Changes, DamageTest, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

}  // namespace
