// The objects sandbox: a drag turns and stretches its basket with the power read out, and its
// obstacles go through the themes by day and by night.
#include <cstdio>
#include <memory>

#include "engine/core/EventDispatcher.h"
#include "engine/render/Label.h"
#include "engine/render/SDLRenderer.h"
#include "gameplay/Basket.h"
#include "gameplay/BouncyCircle.h"
#include "gameplay/ObjectsSandbox.h"
#include "objects/ObjectsFixture.h"

namespace {

using SandboxTest = ObjectsTest;

template <class T>
std::vector<T*> childrenOf(engine::Node* node) {
    std::vector<T*> out;
    for (engine::Node* child : node->getChildren())
        if (auto* t = dynamic_cast<T*>(child)) out.push_back(t);
    return out;
}

TEST_F(SandboxTest, DragAimsTheBasketAndCyclesThemes) {
    auto renderer = engine::SDLRenderer::createOffscreen({kWidth, kHeight});
    engine::Director& d = engine::Director::getInstance();
    d.setRenderer(renderer.get());
    d.replaceScene(createObjectsSandboxScene());
    frames(1);
    engine::Node* sandbox = d.getRunningScene()->getChildByTag(OBJECTS_SANDBOX_LAYER_TAG);
    ASSERT_NE(sandbox, nullptr);
    const std::vector<Basket*> baskets = childrenOf<Basket>(sandbox);
    ASSERT_EQ(baskets.size(), 5u) << "the aiming basket, and two per panel";
    Basket* aiming = baskets.front();
    auto powerText = [&] {
        for (engine::Label* label : childrenOf<engine::Label>(sandbox))
            if (label->getString().rfind("power", 0) == 0) return label->getString();
        return std::string();
    };

    // Straight down by 1.2 basket widths: the basket stays upright and pulls hard.
    auto& events = d.getEventDispatcher();
    events.handleTouchBegan(0, {300, 700});
    events.handleTouchMoved(0, {300, 700 - 1.2f * aiming->width()});
    frames(1);
    EXPECT_NEAR(aiming->getRotation(), 0, 1e-3);
    EXPECT_GT(aiming->pullPower, 0.475f);
    char shown[32];
    std::snprintf(shown, sizeof shown, "power %.2f", aiming->pullPower);
    EXPECT_EQ(powerText().substr(0, 10), shown);
    // Down and to the left: the basket turns to the right, against the drag.
    events.handleTouchMoved(0, {300 - 100, 700 - 100});
    EXPECT_NEAR(aiming->getRotation(), 45, 1e-3);
    events.handleTouchEnded(0, {200, 600});
    frames(60);
    EXPECT_EQ(aiming->pullPower, 0);
    EXPECT_NEAR(aiming->getRotation(), 0, 1e-3);

    const std::vector<BouncyCircle*> bouncers = childrenOf<BouncyCircle>(sandbox);
    ASSERT_EQ(bouncers.size(), 2u);
    frames(160);  // past the first theme change
    for (BouncyCircle* b : bouncers)
        EXPECT_TRUE(shows(b, BouncyCircle::picture_path(7001)));
    d.drawScene();
    d.setRenderer(nullptr);
}

}  // namespace
