// Offscreen drawing at 540 x 960 with the software renderer: a heavy screen (500 sprites and
// 50 labels) and a typical one (150 sprites and 20 labels). Reports frames per second.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/FontFace.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/SDLRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

Texture2D* ballTexture() {
    Image img(48, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            // 23.5 is the middle of pixels 0 to 47. In row 23, pixel 1 is inside (22.5² + 0.5² =
            // 506.5, below 529) and pixel 0 outside (552.5), so a clear border surrounds the disc.
            const float dx = x - 23.5f, dy = y - 23.5f;
            img.setPixel(x, y, dx * dx + dy * dy < 23 * 23 ? Color4B{250, 140, 50, 255} : Color4B{0, 0, 0, 0});
        }
    return Texture2D::createWithImage(img);
}

// sprites: some rotated and scaled, as in play; labels change their text every frame.
void drawFrames(benchmark::State& state, int sprites, int labels) {
    Director& d = Director::getInstance();
    d.reset();
    d.setVisibleSize({540, 960});
    auto renderer = SDLRenderer::createOffscreen({540, 960});
    d.setRenderer(renderer.get());
    Scene* scene = Scene::create();
    d.runWithScene(scene);
    scene->addChild(LayerColor::create({30, 30, 46, 255}));
    Texture2D* ball = ballTexture();
    for (int i = 0; i < sprites; ++i) {
        Sprite* s = Sprite::createWithTexture(ball);
        // Both coordinates repeat every 100 sprites, so 500 sprites stack five deep on 100 points.
        // Sprite 1 is at (199.8, 585.6).
        s->setPosition(540.0f * ((i * 37) % 100) / 100.0f, 960.0f * ((i * 61) % 100) / 100.0f);
        // Sprite 0 gets a turn of 0 degrees, sprite 4 one of 28; every twelfth sprite is both
        // turned and scaled.
        if (i % 4 == 0) s->setRotation(i * 7.0f);
        if (i % 3 == 0) s->setScale(0.75f);
        scene->addChild(s);
    }
    std::vector<Label*> texts;
    for (int i = 0; i < labels; ++i) {
        Label* l = Label::createWithTTF("0", FontFace::defaultFontPath(), 20);
        // Three columns at x = 81, 270 and 459, each label about 18 units from the last in y; the
        // fiftieth is at about 913, still within 960.
        l->setPosition(540.0f * (0.15f + 0.35f * (i % 3)), 960.0f * (0.02f + 0.019f * i));
        scene->addChild(l);
        texts.push_back(l);
    }
    unsigned frame = 0;
    for (auto _ : state) {
        ++frame;
        // The number differs between the labels of a frame and changes on each frame, but a text
        // can come back on another label: "score 2" is label 1 on frame 1 and label 0 on frame 2.
        for (size_t i = 0; i < texts.size(); ++i) texts[i]->setString("score " + std::to_string(frame * (i + 1)));
        d.drawScene();
    }
    // kIsRate divides the count by the measured time, which is CPU time unless the benchmark asks
    // for real time.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // The director was given a bare pointer to the local renderer, which is destroyed on return,
    // so the pointer is cleared first.
    d.setRenderer(nullptr);
    d.reset();
}

void BM_HeavyScreen(benchmark::State& state) { drawFrames(state, 500, 50); }
void BM_TypicalScreen(benchmark::State& state) { drawFrames(state, 150, 20); }

}  // namespace

BENCHMARK(BM_HeavyScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypicalScreen)->Unit(benchmark::kMillisecond);
