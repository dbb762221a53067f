// The privacy screen's life: loading, the two requests and their replies, the error screens and
// leaving. The pages themselves are built in LegalScreenPages.cpp.
#include "consent/LegalScreen.h"

#include "app/PlatformManager.h"
#include "consent/ConsentWidgets.h"
#include "consent/PrivacyReplies.h"
#include "consent/PrivacyServiceConfig.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/Create.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Button.h"
#include "engine/services/HttpClient.h"
#include "engine/services/UserDefault.h"

namespace {

// Above the container, which sits at 0. Sub pages and the loading label share this value, so among
// them the one added last is drawn on top.
constexpr int kOverlayZ = 10;
const engine::Color3B kRed{255, 0, 0};

}  // namespace

engine::Scene* LegalScreen::createScene() {
    LegalScreen* screen = create();
    if (!screen) return nullptr;
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(screen);
    return scene;
}

LegalScreen* LegalScreen::create() {
    return engine::createOrNull<LegalScreen>([](LegalScreen& screen) { return screen.init(); });
}

// The token is dropped first, so this screen no longer counts as the request's owner when cancel
// runs. The reply callback holds a raw pointer to the screen and must not run after this.
LegalScreen::~LegalScreen() {
    alive.reset();
    if (pending) engine::HttpClient::getInstance().cancel(pending.get());
}

bool LegalScreen::init() {
    if (!engine::LayerColor::initWithColor({255, 255, 255, 255})) return false;
    // Read once, before any page is built: the main page and the error screen both use it to
    // decide whether to offer the consent window.
    privacyCountry = PlatformManager::countryHasPrivacy();
    showLoadingLabel(this);
    container = engine::Node::create();
    container->setContentSize(screenSize());
    // The container must be in place before the fetch starts, because the reply handlers fill it.
    addChild(container, 0);
    fetchDataFromServer();
    return true;
}

// ---- requests

void LegalScreen::send(const consent::PrivacyRequest& request, ReplyHandler handler) {
    const auto& config = consent::privacyServiceConfig();
    engine::HttpRequest* http = consent::newHttpRequest(request, config);
    // Once the screen is gone the reply reaches nobody.
    http->setOwner(alive);
    // The finished request is forgotten before the handler runs, so from then on the destructor
    // has nothing left to cancel. There is one slot for a pending request, so requests are sent
    // one at a time.
    http->setResponseCallback([this, handler](engine::HttpClient*, engine::HttpResponse* response) {
        pending.reset();
        (this->*handler)(response);
    });
    // This takes a reference of its own, which keeps the request valid for the destructor's cancel
    // after the release below gives up the one held here.
    pending = http;
    engine::HttpClient::getInstance().send(http);
    http->release();
}

void LegalScreen::fetchDataFromServer() {
    send(consent::buildTextsRequest(consent::privacyServiceConfig(), consent::ClientFacts::current()),
         &LegalScreen::onTextsReply);
}

// Reached in two ways. From the second sub page the stack is not empty, so a sending overlay goes
// on top and blocks the buttons beneath. From retry the stack is empty and retry has already put
// up the label.
void LegalScreen::postDataDeletionRequest() {
    if (!subPages.empty()) showLoadingLabel(pushSubPage(State::Sending));
    // Normally filled by confirmDeletion; a retry finds the identifiers still here and does not
    // read them again from cleared data.
    if (!deletionIds) deletionIds = consent::AnalyticsIdentifiers::current();
    send(consent::buildDeletionRequest(consent::privacyServiceConfig(), consent::ClientFacts::current(),
                                       *deletionIds),
         &LegalScreen::onDeletionReply);
}

void LegalScreen::confirmDeletion(engine::ui::Button* confirm) {
    // One request, however often the button is tapped.
    confirm->setEnabled(false);
    // The identifiers may live in the data about to be cleared: they are read first.
    deletionIds = consent::AnalyticsIdentifiers::current();
    // The local data is cleared before the request goes out, so it is gone even if the request
    // then fails.
    PlatformManager::cleanAppData();
    postDataDeletionRequest();
}

// ---- replies

void LegalScreen::onTextsReply(engine::HttpResponse* response) {
    removeLoadingLabel();
    if (consent::parseTextsReply(response, texts) != consent::ReplyFault::None) {
        showErrorScreen();
        return;
    }
    createMainPage(texts["mainPage"]);
}

// Closes the whole stack before looking at the reply, typically the sending overlay and the two
// sub pages. Both outcomes need that: the error screen is drawn in the container, which any sub
// page would cover, and the final page starts a new stack.
void LegalScreen::onDeletionReply(engine::HttpResponse* response) {
    removeLoadingLabel();
    while (!subPages.empty()) closeTopSubPage();
    // Local on purpose of lifetime: createFinalPage reads it while building and its handler keeps
    // no pointer into it, unlike the main page's buttons, which need the member document.
    rapidjson::Document reply;
    if (consent::parseDeletionReply(response, reply) != consent::ReplyFault::None) {
        showPostRequestErrorScreen();
        return;
    }
    storedLaunchPage = consent::launchPageText(reply);
    if (!storedLaunchPage.empty()) {
        PlatformManager::cleanAppData();
        auto& settings = engine::UserDefault::getInstance();
        // Stored after the cleaning, which could otherwise take the page with it, and flushed at
        // once because the final page's button ends the game. LaunchDeletionPage reads the same
        // key, so the two constants must stay equal.
        settings.setStringForKey(kStoredPageKey, storedLaunchPage);
        settings.flush();
    }
    createFinalPage(reply["dataRequestResponsePage"]);
}

// ---- error screens

void LegalScreen::showErrorScreen() { addErrorScreen(State::TextsError, true); }

void LegalScreen::showPostRequestErrorScreen() { addErrorScreen(State::DeletionError, false); }

// The state given here is what getState reports while the screen shows, and it also tells the
// Retry button which request to repeat.
void LegalScreen::addErrorScreen(State state, bool withLegalPopup) {
    clearContainer(state);
    const engine::Size s = screenSize();
    container->addChild(consent::makeIcon(0.1f * s.width, s));
    container->addChild(consent::makePageTitle("Legal documentation", s));
    if (withLegalPopup && privacyCountry) {
        auto* legal = consent::makeTextButton(consent::ButtonLook::Blue, "Show Legal Popup", s, 0.75f);
        legal->addClickEventListener([](engine::Ref*) { PlatformManager::openGDRP_window(); });
        container->addChild(legal);
    }
    container->addChild(consent::makeLabel("Oops!", consent::kFontExtraBold, 0.04f * s.height, kRed,
                                           {0.5f * s.width, 0.55f * s.height}));
    container->addChild(consent::makeLabel("Check your connection and try again!", consent::kFontExtraBold,
                                           0.016f * s.height, kRed, {0.5f * s.width, 0.48f * s.height}));
    auto* hint = consent::makeLabel("To access further functionalities, you need\nto be connected to the internet",
                                    consent::kFontExtraBold, 0.016f * s.height, engine::Color3B::BLACK,
                                    {0.5f * s.width, 0.4f * s.height});
    hint->setAlignment(engine::TextHAlignment::CENTER);
    container->addChild(hint);

    auto* retryButton = consent::makeTextButton(consent::ButtonLook::Blue, "Retry", s, 0.25f);
    retryButton->addClickEventListener([this, state](engine::Ref*) { retry(state); });
    container->addChild(retryButton);
    auto* back = consent::makeTextButton(consent::ButtonLook::Grey, "Back", s, 0.2f);
    back->addClickEventListener([this](engine::Ref* sender) { menuCloseCallback(sender); });
    container->addChild(back);
}

// A texts error goes back to Loading and fetches again; a deletion error goes to Sending and posts
// again. The container is emptied first, and the label is added to the screen itself, so it is not
// swept away with the error widgets.
void LegalScreen::retry(State errorState) {
    const bool textsFailed = errorState == State::TextsError;
    clearContainer(textsFailed ? State::Loading : State::Sending);
    showLoadingLabel(this);
    if (textsFailed) fetchDataFromServer();
    else postDataDeletionRequest();
}

// ---- leaving and quitting

void LegalScreen::menuCloseCallback(engine::Ref*) {
    PlatformManager::showBanner();
    // Comes last because it gives up the scene that holds this screen.
    engine::Director::getInstance().popScene();
}

void LegalScreen::quit(engine::ui::Button* button) {
    // Further taps would each start another countdown.
    button->setEnabled(false);
    runAction(engine::Sequence::create(engine::DelayTime::create(kQuitDelay),
                                       engine::CallFunc::create([] { engine::Director::getInstance().end(); })));
}

// ---- the screen's parts

void LegalScreen::clearContainer(State state) {
    // mainMenuButtons holds plain pointers to children of the container, so the two are always
    // emptied together; otherwise setMainMenuButtonsEnabled would touch removed buttons.
    container->removeAllChildren();
    mainMenuButtons.clear();
    containerState = state;
}

// Keeps at most one label by removing the old one first. The parent is the screen or a sub page,
// not the container, since clearContainer does not reset loadingLabel.
void LegalScreen::showLoadingLabel(engine::Node* parent) {
    removeLoadingLabel();
    loadingLabel = consent::makeLoadingLabel(engine::Director::getInstance().getVisibleSize());
    parent->addChild(loadingLabel, kOverlayZ);
}

void LegalScreen::removeLoadingLabel() {
    if (!loadingLabel) return;
    loadingLabel->removeFromParent();
    loadingLabel = nullptr;
}

// Returns a blank white layer for the caller to fill. Its place at the end of subPages makes its
// state the one getState reports.
engine::LayerColor* LegalScreen::pushSubPage(State state) {
    setMainMenuButtonsEnabled(false);
    auto* layer = engine::LayerColor::create({255, 255, 255, 255});
    consent::swallowTouches(layer);
    addChild(layer, kOverlayZ);
    subPages.push_back({layer, state});
    return layer;
}

void LegalScreen::closeTopSubPage() {
    if (subPages.empty()) return;
    engine::LayerColor* top = subPages.back().layer;
    subPages.pop_back();
    // A loading label on the page goes with it.
    if (loadingLabel && loadingLabel->getParent() == top) loadingLabel = nullptr;
    // Done after the entry has left the stack, so subPages never holds a removed layer.
    top->removeFromParent();
    // The menu wakes up only when the last page goes: closing the second sub page leaves the first
    // one open and the buttons still dimmed.
    if (subPages.empty()) setMainMenuButtonsEnabled(true);
}

void LegalScreen::setMainMenuButtonsEnabled(bool enabled) {
    for (engine::ui::Button* button : mainMenuButtons) {
        button->setEnabled(enabled);
        button->setOpacity(enabled ? 255 : 128);
    }
}
