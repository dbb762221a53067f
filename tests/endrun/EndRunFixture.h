#pragma once
// A running 540 x 960 scene over the generated pictures and fonts, with the desktop host's
// rewarded video switchable, for the continue offer, the game-over screen and the share card.
#include <string>

#include "app/SpaceDirector.h"
#include "engine/core/Node.h"
#include "engine/render/Create.h"
#include "engine/render/TextureCache.h"
#include "menu/MenuFixture.h"
#include "widgets/ZQButton.h"

class EndRunTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        useGeneratedAssets();
    }

    // Built the two-stage way and added at that z-order, as the game scene does.
    template <class Layer>
    Layer* open(int z) {
        Layer* layer = engine::createOrNull<Layer>([](Layer& l) { return l.init(); });
        if (layer) scene->addChild(layer, z);
        return layer;
    }

    // The node's drawn width and its position in its parent.
    static float drawnWidth(const engine::Node* node) { return node->getContentSize().width * node->getScale(); }
    static engine::Vec2 worldCentre(const ZQButton* button) {
        return button->getParent()->convertToWorldSpace(button->getPosition());
    }
    // A whole tap at that point of the screen.
    static void tap(const engine::Vec2& p) {
        input().handleTouchBegan(0, p);
        input().handleTouchEnded(0, p);
    }
};
