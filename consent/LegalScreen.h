#pragma once
// The privacy screens: the publisher's privacy pages, fetched from its privacy service, and the
// player's request to delete their data.
//
// The screen shows "Loading...", fetches the texts and builds the main page: a column of buttons
// that open a web address, open a page or open the host's consent window, and a back button. One
// chain of two sub pages leads to the deletion: confirming the second clears the app's data,
// sends the request and shows the final page, whose button quits the game a second later. A
// failed request shows an error screen with Retry and Back. Leaving pops the scene and brings the
// banner back.
//
// Every sub page, the sending overlay and the final page claim all touches, so nothing beneath
// them reacts; a reply that comes after the screen is gone reaches nobody.
#include <rapidjson/document.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "consent/PrivacyRequests.h"
#include "engine/core/Ref.h"
#include "engine/render/LayerColor.h"

namespace engine {
class HttpResponse;
class Label;
class Scene;
namespace ui {
class Button;
}
}  // namespace engine

class LegalScreen : public engine::LayerColor {
public:
    enum class State { Loading, MainPage, FirstSubPage, SecondSubPage, Sending, FinalPage, TextsError, DeletionError };

    static constexpr const char* kStoredPageKey = "vantorra_data_deletion";
    static constexpr const char* kDefaultBackText = "Back";
    static constexpr size_t kMenuLabelChars = 30;
    static constexpr float kQuitDelay = 1.0f;

    // A new scene holding a new screen, which starts fetching at once; nullptr when the screen
    // cannot be built (so no empty scene is ever pushed).
    static engine::Scene* createScene();
    static LegalScreen* create();
    ~LegalScreen() override;
    bool init() override;

    void fetchDataFromServer();
    void postDataDeletionRequest();

    void createMainPage(const rapidjson::Value& page);
    void createFirstSubPage(const rapidjson::Value& page);
    void createSecondSubPage(const rapidjson::Value& page);
    void createFinalPage(const rapidjson::Value& page);
    void onMenuClick(const rapidjson::Value* target);
    void setMainMenuButtonsEnabled(bool enabled);
    void closeTopSubPage();
    void showErrorScreen();
    void showPostRequestErrorScreen();
    void menuCloseCallback(engine::Ref* sender);

    State getState() const { return subPages.empty() ? containerState : subPages.back().state; }
    const std::vector<engine::ui::Button*>& getMainMenuButtons() const { return mainMenuButtons; }
    size_t getSubPageCount() const { return subPages.size(); }
    const std::string& getStoredLaunchPage() const { return storedLaunchPage; }

private:
    struct SubPage {
        engine::LayerColor* layer;
        State state;
    };
    using ReplyHandler = void (LegalScreen::*)(engine::HttpResponse*);

    void send(const consent::PrivacyRequest& request, ReplyHandler handler);
    void onTextsReply(engine::HttpResponse* response);
    void onDeletionReply(engine::HttpResponse* response);
    void confirmDeletion(engine::ui::Button* confirm);
    void quit(engine::ui::Button* button);

    engine::LayerColor* pushSubPage(State state);
    // The icon, title and content of a sub page or the final page.
    void addPageHeader(engine::Node* layer, const rapidjson::Value& page);
    // The grey button of "backText" (a default one without it, so no page locks the player in).
    engine::ui::Button* addBackButton(engine::Node* layer, const rapidjson::Value& page, float y);
    void addErrorScreen(State state, bool withLegalPopup);
    void retry(State state);
    void clearContainer(State state);
    void showLoadingLabel(engine::Node* parent);
    void removeLoadingLabel();
    engine::Size screenSize() const { return getContentSize(); }

    rapidjson::Document texts;  // the main page's buttons point into it
    engine::Node* container = nullptr;
    engine::Label* loadingLabel = nullptr;
    std::string storedLaunchPage;
    bool privacyCountry = false;
    std::vector<engine::ui::Button*> mainMenuButtons;
    std::vector<SubPage> subPages;  // top last
    State containerState = State::Loading;
    // Read once, before the app's data is cleared, and sent again on every retry.
    std::optional<consent::AnalyticsIdentifiers> deletionIds;
    engine::RefPtr<engine::HttpRequest> pending;
    std::shared_ptr<const char> alive = std::make_shared<const char>(0);  // the replies' owner
};
