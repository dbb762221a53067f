/*
 * Lays the listed bodies out in a grid of four columns, each on its picture with its name below,
 * and adds a last row for the coin and the ghost ball. All of them live in one physics layer whose
 * world has no gravity. Pictures are at depth 1 in that layer, the debug overlay at 2 and the
 * captions at 3, so outlines cover the art but not the names. An item that cannot be created is
 * left out and its cell stays empty.
 */
#include "gameplay/physics/ShapeSandbox.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "gameplay/CrossshairBall.h"
#include "gameplay/Star.h"
#include "gameplay/physics/GB2ShapeCache.h"
#include "gameplay/physics/ZQPhysicsDebugLayer.h"
#include "gameplay/physics/ZQPhysicsLayer.h"
#include "gameplay/physics/ZQPhysicsSprite.h"

namespace {

constexpr const char* kFont = "fonts/NotoSans-Regular.ttf";
constexpr int kColumns = 4;
constexpr float kFill = 0.8f;  // of a cell

void addCaption(engine::Node* layer, const char* text, const engine::Vec2& at, float size) {
    if (engine::Label* label = engine::Label::createWithTTF(text, kFont, size)) {
        // Anchored at the bottom centre, so the text grows upwards from the given point and stays
        // inside its cell.
        label->setAnchorPoint({0.5f, 0.0f});
        label->setPosition(at);
        label->setColor({230, 230, 230});
        layer->addChild(label, 3);
    }
}

}  // namespace

const std::vector<ShapeSandboxEntry>& shapeSandboxEntries() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<ShapeSandboxEntry> entries = {
        {"net", "baskets/basket_0/net.png"},
        {"shield_1", "Challenges/shields/shield_1.png"},
        {"shield_2", "Challenges/shields/shield_2.png"},
        {"shield_3", "Challenges/shields/shield_3.png"},
        {"shield_4", "Challenges/shields/shield_4.png"},
        {"pinata_bear", "free_gift/pinata_bear.png"},
        {"pinata_bunny", "free_gift/pinata_bunny.png"},
        {"pinata_circle", "free_gift/pinata_circle.png"},
        {"pinata_dinosaur", "free_gift/pinata_dinosaur.png"},
        {"pinata_duck", "free_gift/pinata_duck.png"},
        {"pinata_heart", "free_gift/pinata_heart.png"},
        {"pinata_horse", "free_gift/pinata_horse.png"},
        {"pinata_romb", "free_gift/pinata_romb.png"},
        {"pinata_shark", "free_gift/pinata_shark.png"},
        {"pinata_star", "free_gift/pinata_star.png"},
    };
    return entries;
}

engine::Scene* createShapeSandboxScene() {
    engine::Scene* scene = engine::Scene::create();
    const engine::Size size = engine::Director::getInstance().getVisibleSize();
    scene->addChild(engine::LayerColor::create({40, 44, 52, 255}));

    ZQPhysicsLayer* layer = ZQPhysicsLayer::create();
    // Without a physics layer the scene is still returned, showing only the background.
    if (!layer) return scene;
    layer->getWorld()->SetGravity({0, 0});
    scene->addChild(layer, 1, SHAPE_SANDBOX_LAYER_TAG);

    const auto& entries = shapeSandboxEntries();
    // Rounds up: 15 entries give (15 + 3) / 4 = 4 rows, the last one partly filled.
    const int bodyRows = static_cast<int>(entries.size() + kColumns - 1) / kColumns;
    const int rows = bodyRows + 1;  // and one for the circles
    const engine::Size cell{size.width / kColumns, size.height / rows};
    const float caption = std::max(8.0f, cell.height * 0.07f);
    // Counts cells from the top left while y grows upwards. With cells of 100 by 100 in a 400 by
    // 500 area, index 5 is column 1, row 1, centred on (150, 350).
    auto cellCentre = [&](int index) {
        const int column = index % kColumns, row = index / kColumns;
        return engine::Vec2{(column + 0.5f) * cell.width, size.height - (row + 0.5f) * cell.height};
    };
    // Scales evenly by the tighter side, leaving room for the caption. A 200 by 100 picture in a
    // 100 by 100 cell with a caption of 8 takes 0.8 * min(0.5, 0.92) = 0.4. An empty node keeps
    // its scale, which avoids a division by zero.
    auto fit = [&](engine::Node* node) {
        const engine::Size own = node->getContentSize();
        if (own.width > 0 && own.height > 0)
            node->setScale(kFill * std::min(cell.width / own.width, (cell.height - caption) / own.height));
    };

    for (size_t i = 0; i < entries.size(); ++i) {
        ZQPhysicsSprite* sprite = ZQPhysicsSprite::create(entries[i].picture);
        if (!sprite) continue;
        const engine::Vec2 at = cellCentre(static_cast<int>(i));
        fit(sprite);
        sprite->setPosition(at);
        layer->addChild(sprite, 1);
        // createBody() copies the sprite's position, so the sprite is placed first. Shapes can be
        // added only once the body exists.
        sprite->createBody(layer->getWorld(), b2_staticBody);
        sprite->bodyFollowsSprite = true;
        GB2ShapeCache::sharedGB2ShapeCache()->addShapesWitNameAndSprite(kGameShapeFile, entries[i].body, sprite);
        addCaption(layer, entries[i].body, {at.x, at.y - cell.height / 2}, caption);
    }

    // The first index of the extra row: 16 with four body rows, even though only 15 cells above it
    // are used.
    const int circles = bodyRows * kColumns;
    if (Star* coin = Star::create(layer->getWorld())) {
        const engine::Vec2 at = cellCentre(circles);
        coin->setPosition(at);
        layer->addChild(coin, 1);
        coin->prepare();
        coin->set_is_multiplied(3);
        // Makes the coin 0.4 of a cell high: 64 points in a cell of 100 gives a scale of 0.625.
        // The lower limit of 1 guards against a coin without a size.
        coin->setScale(0.4f * cell.height / std::max(1.0f, coin->getContentSize().height));
        addCaption(layer, "coin sensor", {at.x, at.y - cell.height / 2}, caption);
    }
    if (CrossshairBall* ghost = CrossshairBall::create()) {
        const engine::Vec2 at = cellCentre(circles + 1);
        fit(ghost);
        ghost->setPosition(at);
        layer->addChild(ghost, 1);
        ghost->prepare(layer->getWorld());
        ghost->bodyFollowsSprite = true;
        addCaption(layer, "ghost ball", {at.x, at.y - cell.height / 2}, caption);
    }

    if (ZQPhysicsDebugLayer* overlay = ZQPhysicsDebugLayer::createWith(layer->getWorld(), layer))
        layer->addChild(overlay, 2);
    return scene;
}
