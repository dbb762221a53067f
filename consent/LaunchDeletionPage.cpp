/*
 * Turns a JSON text kept in the user defaults into a one-button scene. createFromStoredPage reads
 * the text and passes it through createScene to initWithJson, which parses it and lets setupUI lay
 * out the members it finds. The button's handler removes the stored text before it picks the next
 * scene, so the key is gone whichever way the player goes on.
 */
#include "consent/LaunchDeletionPage.h"

#include "app/Game.h"
#include "app/PlatformManager.h"
#include "consent/AgeGateScene.h"
#include "consent/ConsentRoutes.h"
#include "consent/ConsentWidgets.h"
#include "consent/PrivacyReplies.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/Create.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RichText.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Button.h"
#include "engine/services/UserDefault.h"

LaunchDeletionPage* LaunchDeletionPage::createScene(const std::string& storedPage) {
    return engine::createOrNull<LaunchDeletionPage>(
        [&storedPage](LaunchDeletionPage& page) { return page.initWithJson(storedPage); });
}

LaunchDeletionPage* LaunchDeletionPage::createFromStoredPage() {
    auto& settings = engine::UserDefault::getInstance();
    const std::string stored = settings.getStringForKey(kStoredPageKey);
    if (stored.empty()) return nullptr;
    LaunchDeletionPage* page = createScene(stored);
    if (!page) {
        ENGINE_LOG_WARN("the stored launch page is not a JSON object: deleted");
        settings.deleteValueForKey(kStoredPageKey);
    }
    return page;
}

LaunchDeletionPage::~LaunchDeletionPage() = default;

// Gives a bare scene; the background, texts and button come only through initWithJson.
bool LaunchDeletionPage::init() { return engine::Scene::init(); }

bool LaunchDeletionPage::initWithJson(const std::string& storedPage) {
    if (!engine::Scene::init()) return false;
    // The z order of -1 keeps the white behind everything setupUI adds later.
    addChild(engine::LayerColor::create({255, 255, 255, 255}), -1);
    // Lives only until this method returns, so setupUI must leave no pointer into it; its click
    // handler captures only the page object.
    rapidjson::Document page;
    if (!consent::parseJsonObject(storedPage, page)) return false;
    setupUI(page);
    return true;
}

void LaunchDeletionPage::setupUI(const rapidjson::Value& page) {
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    addChild(consent::makeIcon(0.1f * visible.width, visible));
    if (auto title = consent::stringMember(page, "title")) addChild(consent::makePageTitle(*title, visible));
    if (auto content = consent::stringMember(page, "content")) addChild(consent::makePageContent(*content, visible));
    // Without a label of its own the page still needs its one way on.
    const std::string confirm = consent::stringMember(page, "confirmText").value_or(kDefaultConfirmText);
    auto* button = consent::makeTextButton(consent::ButtonLook::Blue, confirm, visible, 0.25f);
    button->addClickEventListener([this](engine::Ref* sender) { onStartPlayingPressed(sender); });
    addChild(button);
}

void LaunchDeletionPage::onStartPlayingPressed(engine::Ref*) {
    // A second tap would otherwise replace the scene again and count another session.
    if (pressed) return;
    pressed = true;
    auto& settings = engine::UserDefault::getInstance();
    settings.deleteValueForKey(kStoredPageKey);
    // A missing age reads as 0, the same as an age never given. In a consent country, age 0 with
    // score 0 leads to the gate, while a score of 3 goes straight to the game.
    const bool ageDue = PlatformManager::isCountryGDRP() && settings.getIntegerForKey(AgeGateScene::kAgeKey, 0) == 0 &&
                        Game::getScore(0) == 0;
    if (ageDue) {
        if (auto* gate = AgeGateScene::createScene()) {
            engine::Director::getInstance().replaceScene(gate);
            return;
        }
    }
    // Also reached when the age gate could not be made, so the player is not left on this page.
    consent::startGame();
}
