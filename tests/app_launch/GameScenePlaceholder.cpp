/*
 * Builds a plain scene with one centred line of text on a background in Game's current
 * scene-change colour, and returns null if the scene cannot be created.
 */
#include "app_launch/GameScenePlaceholder.h"

#include "app/Game.h"
#include "app/SpaceDirector.h"
#include "engine/core/Scene.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"

engine::Scene* createGameScenePlaceholder() {
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    const engine::Size size = scene->getContentSize();
    // Added first, so that the text is drawn over it.
    scene->addChild(engine::LayerColor::create({Game::getReplaceSceneColor(), 255}));

    const float width = SpaceDirector::getInstance()->getFHDAspectSize().width;
    engine::Label* text = engine::Label::createWithTTF(kGameScenePlaceholderText, "fonts/Triomphe-Bold-autoinstr.ttf",
                                                       SpaceDirector::getInstance()->getScaledFontSize(40));
    text->setTextColor({60, 60, 60, 255});
    // Only ever shrinks: text 600 wide on a width of 540 is scaled by 486 / 600 = 0.81, and text
    // up to 486 wide keeps its size.
    if (text->getContentSize().width > 0.9f * width) text->setScale(0.9f * width / text->getContentSize().width);
    text->setPosition(size.width * 0.5f, size.height * 0.5f);
    scene->addChild(text);
    return scene;
}
