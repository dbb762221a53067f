// The shape sandbox: every body of the shape file sits on its picture, and the debug overlay draws
// the outlines where the bodies are.
#include <memory>

#include "engine/render/SDLRenderer.h"
#include "gameplay/physics/ShapeSandbox.h"
#include "gameplay/physics/ZQPhysicsDebugLayer.h"
#include "gameplay/physics/ZQPhysicsLayer.h"
#include "gameplay/physics/ZQPhysicsSprite.h"
#include "physics/PhysicsFixture.h"

namespace {

using SandboxTest = PhysicsTest;

// The scene is drawn twice into an offscreen renderer, with the overlay hidden and then shown. The
// pixel at the middle of each body must change, which fails if an outline is missing or drawn away
// from its body.
TEST_F(SandboxTest, DebugOverlayDrawsEveryBodyOverItsPicture) {
    auto renderer = engine::SDLRenderer::createOffscreen({kWidth, kHeight});
    engine::Director& d = engine::Director::getInstance();
    d.setRenderer(renderer.get());
    d.replaceScene(createShapeSandboxScene());
    frames(1);

    auto* layer = dynamic_cast<ZQPhysicsLayer*>(d.getRunningScene()->getChildByTag(SHAPE_SANDBOX_LAYER_TAG));
    ASSERT_NE(layer, nullptr);
    ZQPhysicsDebugLayer* overlay = nullptr;
    std::vector<b2Vec2> centres;  // of each picture's first fixture, in metres
    for (engine::Node* child : layer->getChildren()) {
        if (auto* o = dynamic_cast<ZQPhysicsDebugLayer*>(child)) overlay = o;
        auto* s = dynamic_cast<ZQPhysicsSprite*>(child);
        // Pictures without a body or fixtures are passed over here, and the count below is what
        // catches them.
        if (!s || !s->body || !s->body->GetFixtureList()) continue;
        b2Fixture* first = fixturesOf(s->body).front();
        centres.push_back(first->GetAABB(0).GetCenter());
    }
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(centres.size(), shapeSandboxEntries().size() + 2) << "every body has fixtures, with the coin and ghost";

    auto pixelAt = [&](const b2Vec2& m) {
        // Metres become points at 32 to the metre, then scene coordinates. These count y from the
        // bottom while pixel rows count from the top, so y = 0 maps to row kHeight - 1.
        const engine::Vec2 p = layer->convertToWorldSpace({m.x * 32, m.y * 32});
        return renderer->readPixels().getPixel(static_cast<int>(p.x), static_cast<int>(kHeight - 1 - p.y));
    };
    overlay->setVisible(false);
    d.drawScene();
    std::vector<engine::Color4B> without;
    for (const b2Vec2& c : centres) without.push_back(pixelAt(c));
    overlay->setVisible(true);
    d.drawScene();
    for (size_t i = 0; i < centres.size(); ++i) EXPECT_NE(pixelAt(centres[i]), without[i]) << "body " << i;
    // The director must let go of the renderer before the unique_ptr destroys it at the end of the
    // test.
    d.setRenderer(nullptr);
}

}  // namespace
