/*
 * Builds development scenes on request: createSandboxScene finds one by name, first in a fixed
 * table and then among the widget names, and createLayoutScene passes a layout id on to the layout
 * viewer. Scenes that use the game's pictures get useGameAssets run first, so search paths and
 * scale factors are in place before anything is created. The two engine scenes paint their
 * textures pixel by pixel through picture and place their nodes relative to the visible size.
 * Their motion comes from actions and scheduled callbacks attached while building, so the caller
 * only has to run the returned scene.
 */
#include "desktop/Sandbox.h"

#include <cmath>
#include <cstdio>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/FontFace.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RichText.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TriangleStripNode.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Slider.h"
#include "engine/services/FileUtils.h"
#include "gameplay/Gameplayb2dSandbox.h"
#include "gameplay/ObjectsSandbox.h"
#include "gameplay/physics/ShapeSandbox.h"
#include "scene/GameScene.h"
#include "scene/WidgetSandbox.h"
#include "app/ButtonHooks.h"
#include "app/SpaceDirector.h"

namespace desktop {

using namespace engine;

namespace {

// ---- generated pictures ----------------------------------------------------------------------

template <class F>
Texture2D* picture(int w, int h, F&& colourAt) {
    // colourAt is called once per pixel, row by row from y = 0, and decides the alpha as well as
    // the colour.
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, colourAt(x, y));
    return Texture2D::createWithImage(img);
}

// Four different quarters make a flip or a turn visible at once. With size 64, pixel (10, 40) has
// right false and bottom true and comes out blue.
Texture2D* quadrants(int size) {
    return picture(size, size, [size](int x, int y) {
        const bool right = x >= size / 2, bottom = y >= size / 2;
        return bottom ? (right ? Color4B{250, 250, 250, 255} : Color4B{40, 90, 230, 255})
                      : (right ? Color4B{40, 200, 90, 255} : Color4B{230, 60, 50, 255});
    });
}

// Alpha falls off over the last pixel of the radius, which smooths the rim. For size 28 the centre
// of pixel (0, 14) is about 13.51 from the middle, so edge is 0.49 and an alpha of 255 becomes
// 125. The clamp keeps the inside at full alpha and the corners at 0.
Texture2D* disc(int size, Color4B c) {
    return picture(size, size, [=](int x, int y) {
        const float dx = x + 0.5f - size / 2.0f, dy = y + 0.5f - size / 2.0f;
        const float edge = size / 2.0f - std::sqrt(dx * dx + dy * dy);
        Color4B out = c;
        out.a = static_cast<uint8_t>(c.a * std::max(0.0f, std::min(1.0f, edge)));
        return out;
    });
}

// The border takes a quarter of the size on each side, so 32 gives an 8-pixel frame around a
// 16-pixel fill. Passing one colour twice gives a plain square.
Texture2D* panel(int size, Color4B border, Color4B fill) {
    const int b = size / 4;
    return picture(size, size, [=](int x, int y) {
        return x < b || y < b || x >= size - b || y >= size - b ? border : fill;
    });
}

// Rows are size / 4 high and bricks size / 2 wide, with odd rows shifted by half a brick. For size
// 32, pixel (8, 10) lies in row 1, so (8 + 8) % 16 is 0 and it is mortar. The size must be at
// least 4, because size / 4 is a divisor.
Texture2D* bricks(int size) {
    return picture(size, size, [size](int x, int y) {
        const int row = y / (size / 4);
        const int shift = row % 2 ? size / 4 : 0;
        const bool mortar = y % (size / 4) < 2 || (x + shift) % (size / 2) < 2;
        return mortar ? Color4B{120, 110, 100, 255} : Color4B{170, 70, 50, 255};
    });
}

Label* text(const std::string& s, float size, const Vec2& at, Node* parent) {
    Label* l = Label::createWithTTF(s, FontFace::defaultFontPath(), size);
    l->setPosition(at);
    parent->addChild(l, 10);
    return l;
}

// ---- "all" -----------------------------------------------------------------------------------

Scene* allScene() {
    Scene* scene = Scene::create();
    // Read once, so the layout fits the size at the time the scene is built. Positions are
    // fractions of W and H, while sizes are multiples of u: at W = 1080, u is 2 and a caption of
    // 14 is made at 28.
    const Size vs = Director::getInstance().getVisibleSize();
    const float W = vs.width, H = vs.height, u = W / 540.0f;
    scene->addChild(LayerColor::create({24, 28, 40, 255}));

    // Row 1: sprites with anchors, rotation, negative scale, opacity and tint; a tiled wall.
    Texture2D* quad = quadrants(64);
    const float row1 = H * 0.9f;
    Sprite* plain = Sprite::createWithTexture(quad);
    plain->setPosition(W * 0.1f, row1);
    plain->setScale(u);
    scene->addChild(plain);
    Sprite* turned = Sprite::createWithTexture(quad);
    turned->setPosition(W * 0.25f, row1);
    turned->setScale(u);
    turned->runAction(RepeatForever::create(RotateBy::create(4.0f, 360)));
    scene->addChild(turned);
    Sprite* mirrored = Sprite::createWithTexture(quad);
    mirrored->setPosition(W * 0.4f, row1);
    mirrored->setScale(-u, u);
    scene->addChild(mirrored);
    Sprite* tinted = Sprite::createWithTexture(quad);
    tinted->setPosition(W * 0.55f, row1);
    tinted->setScale(u);
    tinted->setColor({255, 200, 80});
    tinted->setOpacity(150);
    scene->addChild(tinted);
    Texture2D* wall = bricks(32);
    // The rectangle below is larger than the 32-pixel picture and covers it 3 by 2 times, which
    // needs repeating switched on. The setting belongs to the texture, so the 160 by 160 rectangle
    // of the stencil clip in row 3 relies on it too.
    wall->setTexParameters({true, true, true});
    Sprite* tiled = Sprite::createWithTexture(wall, {0, 0, 96, 64});
    tiled->setPosition(W * 0.82f, row1);
    tiled->setScale(u);
    scene->addChild(tiled);
    text("sprites", 14 * u, {W * 0.33f, H * 0.845f}, scene);
    text("tiled", 14 * u, {W * 0.82f, H * 0.845f}, scene);

    // Row 2: nine-slice, the two progress timers, a triangle strip.
    const float row2 = H * 0.75f;
    Scale9Sprite* nine = Scale9Sprite::createWithTexture(panel(32, {250, 250, 250, 255}, {70, 130, 220, 255}));
    nine->setContentSize({120 * u, 60 * u});
    nine->setPosition(W * 0.15f, row2);
    scene->addChild(nine);
    ProgressTimer* radial = ProgressTimer::create(Sprite::createWithTexture(disc(64, {250, 190, 40, 255})));
    radial->setPosition(W * 0.42f, row2);
    radial->setScale(u);
    radial->runAction(RepeatForever::create(ProgressFromTo::create(3.0f, 0, 100)));
    scene->addChild(radial);
    ProgressTimer* bar = ProgressTimer::create(Sprite::createWithTexture(panel(16, {60, 200, 120, 255}, {60, 200, 120, 255})));
    bar->setType(ProgressTimer::Type::BAR);
    // Midpoint x 0 holds the bar at its left edge, and the rate {1, 0} lets only its width follow
    // the percentage.
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setScale(6 * u, 2 * u);
    bar->setPosition(W * 0.62f, row2);
    bar->runAction(RepeatForever::create(ProgressFromTo::create(2.0f, 0, 100)));
    scene->addChild(bar);
    TriangleStripNode* strip = TriangleStripNode::create();
    std::vector<Vertex> ribbon;
    // Each step adds a lower and then an upper vertex, because a strip joins every vertex with the
    // two before it. The 11 steps give 22 vertices, and alpha runs from 0 to 250, so 25 * i stays
    // within uint8_t.
    for (int i = 0; i <= 10; ++i) {
        const float x = W * 0.74f + i * 11 * u, y = row2 + std::sin(i * 0.8f) * 14 * u;
        const uint8_t a = static_cast<uint8_t>(25 * i);
        ribbon.push_back({{x, y - 10 * u}, {255, 120, 40, a}, {0, 1}});
        ribbon.push_back({{x, y + 10 * u}, {255, 220, 60, a}, {0, 0}});
    }
    strip->setVertices(ribbon);
    scene->addChild(strip);
    text("nine-slice", 14 * u, {W * 0.15f, H * 0.7f}, scene);
    text("progress", 14 * u, {W * 0.52f, H * 0.7f}, scene);
    text("strip", 14 * u, {W * 0.86f, H * 0.7f}, scene);

    // Row 3: a scissor clip of a scaled parent, a stencil clip, a render texture.
    const float row3 = H * 0.57f;
    Node* scaled = Node::create();
    // The scale of 2 * u turns the 50-unit clip into 100 * u on screen, so starting 50 * u below
    // row3 centres it on the row.
    scaled->setPosition(W * 0.08f, row3 - 50 * u);
    scaled->setScale(2 * u);
    scene->addChild(scaled);
    ClippingRectangleNode* scissor = ClippingRectangleNode::create({0, 0, 50, 50});
    scaled->addChild(scissor);
    Sprite* big = Sprite::createWithTexture(quad);
    big->setScale(1.6f);
    big->setPosition(25, 25);
    big->runAction(RepeatForever::create(RotateBy::create(6.0f, 360)));
    scissor->addChild(big);
    Sprite* stencil = Sprite::createWithTexture(disc(96, {255, 255, 255, 255}));
    ClippingNode* clip = ClippingNode::create(stencil);
    // The disc's picture is a square with transparent corners; the threshold keeps those corners
    // out of the stencil, so the wall shows as a circle.
    clip->setAlphaThreshold(0.05f);
    clip->setPosition(W * 0.5f, row3);
    clip->setScale(u);
    Sprite* behind = Sprite::createWithTexture(wall, {0, 0, 160, 160});
    clip->addChild(behind);
    scene->addChild(clip);
    RenderTexture* rt = RenderTexture::create(static_cast<int>(100 * u), static_cast<int>(100 * u));
    if (rt) {
        Node* card = Node::create();
        LayerColor* back = LayerColor::create({250, 250, 250, 255}, 100 * u, 100 * u);
        card->addChild(back);
        Sprite* onCard = Sprite::createWithTexture(quad);
        onCard->setPosition(50 * u, 50 * u);
        onCard->setRotation(30);
        onCard->setScale(u);
        card->addChild(onCard);
        // The card is never added to the scene: it is drawn once into the texture between
        // beginWithClear and end, and the scene shows the result.
        rt->beginWithClear(0, 0, 0, 0);
        rt->render(card);
        rt->end();
        rt->setPosition(W * 0.82f, row3);
        scene->addChild(rt);
    }
    text("scissor", 14 * u, {W * 0.13f, H * 0.5f}, scene);
    text("stencil", 14 * u, {W * 0.5f, H * 0.5f}, scene);
    text("render texture", 14 * u, {W * 0.82f, H * 0.5f}, scene);

    // Row 4: labels.
    Label* left = Label::createWithTTF("Left\naligned", FontFace::defaultFontPath(), 18 * u, {150 * u, 70 * u},
                                       TextHAlignment::LEFT, TextVAlignment::TOP);
    Label* centre = Label::createWithTTF("Centred in\nits box", FontFace::defaultFontPath(), 18 * u, {150 * u, 70 * u},
                                         TextHAlignment::CENTER, TextVAlignment::CENTER);
    Label* right = Label::createWithTTF("Right\nbottom", FontFace::defaultFontPath(), 18 * u, {150 * u, 70 * u},
                                        TextHAlignment::RIGHT, TextVAlignment::BOTTOM);
    Label* labels[] = {left, centre, right};
    for (int i = 0; i < 3; ++i) {
        LayerColor* box = LayerColor::create({60, 66, 90, 255}, 150 * u, 70 * u);
        box->setPosition(W * (0.04f + 0.32f * i), H * 0.36f);
        scene->addChild(box);
        Label* l = labels[i];
        // With the anchor in the corner, the label's box lies exactly over the coloured one, which
        // makes its alignment easy to judge.
        l->setAnchorPoint({0, 0});
        l->setPosition(box->getPosition());
        l->setTextColor({250, 230, 150, 255});
        scene->addChild(l, 1);
    }
    Label* wrapped = Label::createWithTTF("A wrapped label: the quick brown fox jumps over the lazy dog, twice over.",
                                          FontFace::defaultFontPath(), 16 * u, {W * 0.9f, 0});
    wrapped->setPosition(W * 0.5f, H * 0.3f);
    wrapped->setAlignment(TextHAlignment::CENTER);
    scene->addChild(wrapped);
    Label* counter = text("frame 0", 16 * u, {W * 0.5f, H * 0.255f}, scene);
    // An interval of 0 runs the callback every frame. It is scheduled on the very label it
    // captures, which ties the raw pointer to the label's own life. The longest text, with a
    // 32-bit count, takes 17 of the 32 bytes.
    counter->schedule([counter](float) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "frame %u", Director::getInstance().getTotalFrames());
        counter->setString(buf);
    }, 0, "count");

    // Row 5: rich text, a slider and a button.
    RichText* rich = RichText::createWithXML(
        "Rich text with a <color=#FF6060>colour run</color>, a <font size='22' color='#80FF80'>bigger</font> "
        "word,<br/>and a <a href=\"https://example.org/terms\"><color=#6090FF>link</color></a>.",
        {{RichText::KEY_FONT_FACE, FontFace::defaultFontPath()}, {RichText::KEY_FONT_SIZE, std::to_string(16 * u)},
         {RichText::KEY_FONT_COLOR_STRING, "#FFFFFF"}},
        [](const std::string& url) { std::printf("sandbox: link %s\n", url.c_str()); });
    // Without this the text would keep its natural size, and the width set next would not make it
    // wrap.
    rich->ignoreContentAdaptWithSize(false);
    rich->setContentSize({W * 0.9f, 0});
    rich->setAnchorPoint({0.5f, 1});
    rich->setPosition(W * 0.5f, H * 0.225f);
    scene->addChild(rich);
    // The widgets load pictures by name: the generated ones go into the cache under names.
    TextureCache& cache = TextureCache::getInstance();
    cache.addTexture(picture(200, 12, [](int, int) { return Color4B{90, 90, 110, 255}; }), "sandbox/bar");
    cache.addTexture(picture(200, 12, [](int, int) { return Color4B{70, 150, 250, 255}; }), "sandbox/fill");
    cache.addTexture(disc(28, {250, 250, 250, 255}), "sandbox/thumb");
    cache.addTexture(disc(28, {250, 200, 60, 255}), "sandbox/thumb_down");
    ui::Slider* slider = ui::Slider::create();
    slider->loadBarTexture("sandbox/bar");
    slider->loadProgressBarTexture("sandbox/fill");
    slider->loadSlidBallTextures("sandbox/thumb", "sandbox/thumb_down");
    // Set before the listener is attached, so the state label below has to start with the same
    // number.
    slider->setPercent(40);
    slider->setScale(u);
    slider->setPosition(W * 0.3f, H * 0.1f);
    scene->addChild(slider);
    cache.addTexture(panel(24, {30, 90, 200, 255}, {60, 140, 250, 255}), "sandbox/button");
    cache.addTexture(panel(24, {200, 120, 20, 255}, {250, 170, 60, 255}), "sandbox/button_down");
    ui::Button* button = ui::Button::create("sandbox/button", "sandbox/button_down");
    button->setScale9Enabled(true);
    button->setContentSize({150 * u, 50 * u});
    button->setPressedActionEnabled(true);
    button->setTitleFontName(FontFace::defaultFontPath());
    button->setTitleFontSize(18 * u);
    button->setTitleText("Button");
    button->setPosition(W * 0.75f, H * 0.1f);
    Label* state = text("slider 40", 14 * u, {W * 0.3f, H * 0.05f}, scene);
    slider->addEventListener([slider, state](Ref*, ui::Slider::EventType t) {
        if (t == ui::Slider::EventType::ON_PERCENTAGE_CHANGED) state->setString("slider " + std::to_string(slider->getPercent()));
    });
    button->addClickEventListener([state](Ref*) { state->setString("button clicked"); });
    scene->addChild(button);
    return scene;
}

// ---- "screen": a typical game screen's load --------------------------------------------------

Scene* screenScene() {
    Scene* scene = Scene::create();
    const Size vs = Director::getInstance().getVisibleSize();
    scene->addChild(LayerColor::create({30, 30, 46, 255}));
    Texture2D* ball = disc(48, {250, 140, 50, 255});
    for (int i = 0; i < 150; ++i) {
        Sprite* s = Sprite::createWithTexture(ball);
        // Multiplying by 37 and 61 modulo 100 scatters the sprites the same way on every run: i =
        // 3 starts at 0.11 of the width and 0.83 of the height.
        s->setPosition(vs.width * ((i * 37) % 100) / 100.0f, vs.height * ((i * 61) % 100) / 100.0f);
        // The two legs take equal time and cancel out, so no sprite drifts away from its start.
        // Durations go from 1.0 to 1.8 seconds with i % 5, which keeps neighbours out of step.
        s->runAction(RepeatForever::create(Sequence::create(MoveBy::create(1.0f + (i % 5) * 0.2f, {30, 40}),
                                                            MoveBy::create(1.0f + (i % 5) * 0.2f, {-30, -40}))));
        scene->addChild(s);
    }
    for (int i = 0; i < 20; ++i) {
        Label* l = text("0", 20, {vs.width * (0.1f + 0.4f * (i % 3)), vs.height * (0.05f + 0.045f * i)}, scene);
        // The string changes as the frame count grows, so the labels keep getting new text to lay
        // out: at frame 10 the label with i = 2 reads "score 30".
        l->schedule([l, i](float) { l->setString("score " + std::to_string(Director::getInstance().getTotalFrames() * (i + 1))); },
                    0, "tick");
    }
    return scene;
}

}  // namespace

namespace {

// create is a plain function pointer, so a lambda in the table must not capture anything.
struct SandboxEntry {
    const char* name;
    Scene* (*create)();
    bool gameAssets;  // looks its pictures up in the asset tree, as the game does
};

// What the game's launch sets up before its first scene: the size folder, the content scale and
// the buttons' sound and font scale.
void useGameAssets() {
    // These settings are shared by the whole engine and nothing here restores them, so they stay
    // in force for later scenes as well.
    auto space = SpaceDirector::getInstance();
    engine::FileUtils::getInstance().setSearchPaths(space->getResourceSearchPaths());
    engine::Director::getInstance().setContentScaleFactor(space->getContentScaleFactor());
    engine::SkeletonAnimation::setPicturePixelsPerUnit(space->getSkeletonPicturePixelsPerUnit());
    installButtonHooks();
}

// Engine scenes first, then the game's own development scenes.
const SandboxEntry kSandboxes[] = {
    {"all", allScene, false},
    {"screen", screenScene, false},
    {"shapes", createShapeSandboxScene, true},    // the shape file's bodies over their pictures
    {"objects", createObjectsSandboxScene, true},  // a basket to drag, balls on fire, every obstacle by theme
    // an endless world that climbs by itself
    {"world", [] { return createEndlessWorldScene(30, 27, 50, &GameScene::connect_world); }, true},
};

}  // namespace

std::vector<std::string> sandboxNames() {
    std::vector<std::string> names;
    for (const auto& e : kSandboxes) names.push_back(e.name);
    for (const auto& n : widgetSandboxNames()) names.push_back(n);
    return names;
}

// The setup runs before the layout is looked up, so it takes effect even when the result is
// nullptr.
Scene* createLayoutScene(const std::string& typeAndId) {
    useGameAssets();
    return createLayoutViewerScene(typeAndId, &GameScene::connect_world);
}

// A name in the fixed table hides a widget scene of the same name. The game setup runs only after
// a match, so an unknown name, "all" and "screen" leave the engine's settings alone.
Scene* createSandboxScene(const std::string& name) {
    for (const auto& e : kSandboxes) {
        if (name != e.name) continue;
        if (e.gameAssets) useGameAssets();
        return e.create();
    }
    for (const auto& n : widgetSandboxNames()) {
        if (n != name) continue;
        useGameAssets();
        return createWidgetSandboxScene(name);
    }
    return nullptr;
}

}  // namespace desktop
