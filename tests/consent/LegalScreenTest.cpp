// The privacy screens against a local HTTPS privacy service: the main page from the service's
// texts, the sub pages, the deletion request with its overlay, the final page, both error screens
// with Retry, and leaving while a reply is still due.
#include <gtest/gtest.h>

#include <httplib.h>
#include <rapidjson/document.h>

#include <atomic>
#include <memory>
#include <thread>

#include "ConsentFixture.h"
#include "PrivacyServer.h"
#include "consent/LegalScreen.h"
#include "engine/render/SDLRenderer.h"

namespace consent_test {
namespace {

using State = LegalScreen::State;

constexpr const char* kToken = "TestToken0123456789abcdefghijKLMN";

// Target type 1 opens a web page, type 2 a sub page and type 3 the consent window. The first sub
// page's warning flag is the string "true" and the second's a real boolean, because the two must
// be treated differently. The last two entries, one without a label and one not an object, must
// give no button.
constexpr const char* kTexts = R"({"mainPage":{
  "title": "Privacy",
  "menus": [
    {"text": "Privacy Policy", "target": {"type": 1, "url": "https://example.com/privacy"}},
    {"text": "Consent settings", "target": {"type": 3}},
    {"text": "Delete my data", "target": {"type": 2, "page": {
      "title": "Delete your data?", "content": "All your progress\nwill be lost.",
      "confirmText": "Continue", "showConfirmAsWarning": "true", "backText": "Cancel",
      "targetPage": {"page": {
        "title": "Are you sure?", "content": "This <link=\"https://example.com/more\">cannot</link> be undone.",
        "bottomWarningText": "<b>Warning:</b> final", "confirmText": "Delete", "showConfirmAsWarning": true,
        "backText": "Go back"}}}}},
    {"text": "An entry whose label runs far past thirty characters", "target": {"type": 2, "page": {
      "title": "Dead end", "confirmText": "Nowhere"}}},
    {"text": "Not a web page", "target": {"type": 1, "url": "file:///etc/passwd"}},
    {"text": "No target"},
    {"target": {"type": 1, "url": "https://example.com/unlabelled"}},
    "not an entry"
  ],
  "backText": "Close"}})";

// The first page is shown as soon as the reply arrives; the second is stored as text for the next
// launch.
constexpr const char* kDeletionReply = R"({
  "dataRequestResponsePage": {"title": "Request sent", "content": "We will delete your data.", "backText": "Quit"},
  "onLaunchDeletionRequestedPage": {"title": "Data deleted", "content": "Gone.", "confirmText": "Play"}})";

// Runs the screens against a local server that can hold replies back and records what it receives.
// SetUp prepares the service, the host's identifiers and a scene to return to; the helpers then
// drive a screen to a given state. Helpers that return a screen give null when that state is not
// reached.
class LegalScreenTest : public ConsentTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.running());
        // Starting from the defaults keeps the remaining settings, such as the bundle id. The
        // configuration must be in place before a screen opens, since opening one sends the first
        // request. The server's certificate file makes the client accept the local server.
        consent::PrivacyServiceConfig config = consent::PrivacyServiceConfig::defaults();
        config.host = server.host();
        config.caFile = server.caFile();
        config.apiToken = kToken;
        consent::setPrivacyServiceConfig(config);
        server.setTextsReply({200, kTexts});
        server.setDeletionReply({200, kDeletionReply});
        host.config().advertiserId = "adv-1";
        host.config().appSetId = "set-2";
        host.config().gameAnalyticsId = "ga-3";
        host.config().appsFlyerId = "af-4";
        host.config().osInfo = "TestOS 1.0";
        // Lies under each pushed screen, so that leaving has a scene to go back to and tests can
        // check that it runs again.
        below = engine::Scene::create();
        director().runWithScene(below);
    }

    // Pushes a new privacy screen over the running scene, as the game scene does.
    LegalScreen* open() {
        // The privacy screen is the first child of the scene that is pushed. Its pointer must not
        // be used once that scene has been popped and frames have run.
        engine::Scene* scene = LegalScreen::createScene();
        if (!scene) return nullptr;
        director().pushScene(scene);
        return dynamic_cast<LegalScreen*>(scene->getChildren().front());
    }
    // Waits for any state other than Loading, so a failed request ends the wait at once instead of
    // using up the ten seconds. An error screen then gives null, like a timeout.
    LegalScreen* openMainPage() {
        LegalScreen* screen = open();
        if (!screen || !runUntil([&] { return screen->getState() != State::Loading; })) return nullptr;
        return screen->getState() == State::MainPage ? screen : nullptr;
    }
    // False after ten seconds without the state.
    bool reach(LegalScreen* screen, State state) {
        return runUntil([&] { return screen->getState() == state; });
    }
    // Main page → first sub page → second sub page.
    LegalScreen* openSecondSubPage() {
        LegalScreen* screen = openMainPage();
        if (!screen) return nullptr;
        // Sub pages come from the texts already loaded, so no request and no frame is needed
        // between the two taps.
        tap(findButton(screen, "Delete my data"));
        tap(findButton(screen, "Continue"));
        return screen->getState() == State::SecondSubPage ? screen : nullptr;
    }
    // The colour of the screen at a point, drawn offscreen.
    static engine::Color4B colourAt(const engine::Vec2& point) {
        // The renderer lives only in this function, so the director has to let go of it before
        // returning. The picture must be read before that as well.
        auto renderer = engine::SDLRenderer::createOffscreen(kScreen);
        director().setRenderer(renderer.get());
        director().drawScene();
        const engine::Image frame = renderer->readPixels();
        director().setRenderer(nullptr);
        // World y counts up from the bottom and picture rows count down from the top: on the 960
        // high screen a point at y 720 is in row 240.
        return frame.getPixel(static_cast<int>(point.x), static_cast<int>(kScreen.height - point.y));
    }
    static std::vector<std::string> titles(const std::vector<engine::ui::Button*>& buttons) {
        std::vector<std::string> out;
        for (auto* b : buttons) out.push_back(b->getTitleText());
        return out;
    }

    PrivacyServer server;
    engine::Scene* below = nullptr;
};

TEST_F(LegalScreenTest, MainPageFromTheServiceTexts) {
    // Set before opening, as the language is sent with the request; only the "fr" of the locale is
    // expected in the header.
    testing_support::ScopedEnv lang("LANG", "fr_FR.UTF-8");
    LegalScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    // Checked before any frame runs, so the loading state has to hold from the moment the screen
    // is opened.
    EXPECT_EQ(screen->getState(), State::Loading);
    EXPECT_NE(findLabel(screen, "Loading..."), nullptr);
    ASSERT_TRUE(reach(screen, State::MainPage));
    EXPECT_EQ(findLabel(screen, "Loading..."), nullptr);
    EXPECT_NE(findLabel(screen, "Privacy"), nullptr);

    // Without the privacy flag the consent entry is left out without a gap; entries without a
    // label or not objects give no button.
    const auto& buttons = screen->getMainMenuButtons();
    // A long label is cut after 30 characters, here just behind the space that follows "far", and
    // gets three dots. An entry without a target keeps its button, and the back button comes last.
    ASSERT_EQ(titles(buttons), (std::vector<std::string>{"Privacy Policy", "Delete my data",
                                                         "An entry whose label runs far ...", "Not a web page",
                                                         "No target", "Close"}));
    // Menu rows start at 0.75 of the height and go down by 0.06, which is from 720 in steps of
    // 57.6 on this screen. The back button has a fixed place at 0.2, however many entries there
    // are.
    const float rows[] = {0.75f, 0.69f, 0.63f, 0.57f, 0.51f, 0.2f};
    for (size_t i = 0; i < buttons.size(); ++i)
        EXPECT_NEAR(buttons[i]->getPosition().y, rows[i] * kScreen.height, 0.01f) << buttons[i]->getTitleText();
    EXPECT_NEAR(buttons.back()->getContentSize().height, 0.05f * kScreen.height, 0.01f);

    const auto seen = server.requests();
    // Building the page takes a single request.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].target, "/vantorra/data-request/1.0.0/get-data-request-texts?bundleId=" +
                                  consent::urlEncode(consent::privacyServiceConfig().bundleId) +
                                  "&platform=Android");
    EXPECT_EQ(seen[0].authorization, std::string("Bearer ") + kToken);
    EXPECT_EQ(seen[0].acceptLanguage, "fr");
    EXPECT_EQ(seen[0].userAgent, "corvatta-engine (TestOS 1.0)");
}

TEST_F(LegalScreenTest, MenuButtonsOpenWebPagesAndTheConsentWindow) {
    // Has to be set before the page is built, because the flag decides whether the consent entry
    // gets a button.
    host.config().privacyCountry = true;
    LegalScreen* screen = openMainPage();
    ASSERT_NE(screen, nullptr);
    engine::ui::Button* consentButton = findButton(screen, "Consent settings");
    ASSERT_NE(consentButton, nullptr);
    // With the consent entry shown, it takes the second row, which "Delete my data" has without
    // it.
    EXPECT_NEAR(consentButton->getPosition().y, 0.69f * kScreen.height, 0.01f);

    tap(findButton(screen, "Privacy Policy"));
    tap(findButton(screen, "Not a web page"));  // only http and https are opened
    tap(findButton(screen, "No target"));
    // The exact list shows that neither the file address nor the entry without a target reached
    // the browser.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/privacy"}));
    tap(consentButton);
    EXPECT_EQ(hostCalls("openGDRP_window"), 1u);
    EXPECT_EQ(screen->getState(), State::MainPage);
}

TEST_F(LegalScreenTest, SubPagesDimTheMainPageUntilTheyClose) {
    LegalScreen* screen = openMainPage();
    ASSERT_NE(screen, nullptr);
    // Fetched while the page is clear, to be tapped later at the same place beneath the sub page.
    engine::ui::Button* policy = findButton(screen, "Privacy Policy");
    tap(findButton(screen, "Delete my data"));
    ASSERT_EQ(screen->getState(), State::FirstSubPage);
    for (auto* b : screen->getMainMenuButtons()) {
        EXPECT_FALSE(b->isEnabled());
        // 128 of 255 is about half opacity.
        EXPECT_EQ(b->getOpacity(), 128);
    }
    tap(policy);  // beneath the page: nothing
    EXPECT_TRUE(opened.empty());

    // "showConfirmAsWarning" as the string "true" leaves the button blue; JSON true makes it red.
    engine::ui::Button* proceed = findButton(screen, "Continue");
    ASSERT_NE(proceed, nullptr);
    const engine::Size size = proceed->getContentSize();
    // A point near the left end of the button, away from its middle, so that the sample shows the
    // background and not the label. It is used again for the second sub page, which relies on that
    // page's confirm button covering the same point.
    const engine::Vec2 buttonLeft = proceed->convertToWorldSpace({0.1f * size.width, 0.5f * size.height});
    const engine::Color4B blue = colourAt(buttonLeft);
    EXPECT_GT(blue.b, 200);
    EXPECT_LT(blue.r, 100);

    tap(findButton(screen, "Cancel"));
    EXPECT_EQ(screen->getState(), State::MainPage);
    for (auto* b : screen->getMainMenuButtons()) {
        EXPECT_TRUE(b->isEnabled());
        EXPECT_EQ(b->getOpacity(), 255);
    }

    tap(findButton(screen, "Delete my data"));
    tap(findButton(screen, "Continue"));
    ASSERT_EQ(screen->getState(), State::SecondSubPage);
    EXPECT_NE(findLabel(screen, "Warning: final"), nullptr);
    const engine::Color4B red = colourAt(buttonLeft);
    EXPECT_GT(red.r, 200);
    EXPECT_LT(red.b, 100);
    tap(findButton(screen, "Go back"));
    EXPECT_EQ(screen->getState(), State::FirstSubPage);
    // Going back closes one page at a time; the main page stays disabled while the first sub page
    // is still open.
    EXPECT_FALSE(screen->getMainMenuButtons().front()->isEnabled());
    tap(findButton(screen, "Cancel"));

    // A confirm without a page to go to does nothing; a page without "backText" still has Back.
    tap(findButton(screen, "An entry whose label runs far ..."));
    tap(findButton(screen, "Nowhere"));
    // The confirm button without a target page neither opens another page nor closes its own.
    EXPECT_EQ(screen->getSubPageCount(), 1u);
    tap(findButton(screen, LegalScreen::kDefaultBackText));
    EXPECT_EQ(screen->getState(), State::MainPage);
    // Moving between the pages clears nothing; that waits for the confirm on the second sub page.
    EXPECT_EQ(hostCalls("cleanAppData"), 0u);
}

TEST_F(LegalScreenTest, DeletionSendsOnceUnderTheOverlayThenShowsTheFinalPageAndQuits) {
    LegalScreen* screen = openSecondSubPage();
    ASSERT_NE(screen, nullptr);
    // The identifiers are read before the app's data is cleared, which may make them anew.
    host.afterClean = [this] { host.config().gameAnalyticsId = "made-after-clean"; };
    // Holding the reply keeps the screen in Sending for as long as the checks need. It is done
    // after the texts have loaded, which need a reply themselves.
    server.hold();
    // Both buttons are looked up before the overlay appears, so that the same ones can be tapped
    // beneath it.
    engine::ui::Button* confirm = findButton(screen, "Delete");
    engine::ui::Button* back = findButton(screen, "Go back");
    tap(confirm);
    EXPECT_EQ(screen->getState(), State::Sending);
    EXPECT_EQ(hostCalls("cleanAppData"), 1u);
    EXPECT_NE(findLabel(screen, "Loading..."), nullptr);
    // Arrival at the server shows that the request is really under way before the taps that must
    // not send another.
    ASSERT_TRUE(runUntil([&] { return server.waiting() == 1; }));

    // Beneath the overlay nothing reacts.
    tap(confirm);
    tap(back);
    step(3);
    EXPECT_EQ(screen->getState(), State::Sending);
    // Two sub pages and the overlay.
    EXPECT_EQ(screen->getSubPageCount(), 3u);
    EXPECT_EQ(hostCalls("cleanAppData"), 1u);

    server.release();
    ASSERT_TRUE(reach(screen, State::FinalPage));
    // On acceptance the overlay and both sub pages are gone, and the final page is the one left.
    EXPECT_EQ(screen->getSubPageCount(), 1u);
    EXPECT_NE(findLabel(screen, "Request sent"), nullptr);
    EXPECT_EQ(server.count("POST"), 1u);
    const auto post = server.requests().back();
    EXPECT_EQ(post.target, "/vantorra/data-request/1.1.0/process-request");
    EXPECT_EQ(post.contentType, "application/json");
    EXPECT_EQ(post.authorization, std::string("Bearer ") + kToken);
    // "ga-3" and not "made-after-clean" shows that the identifiers were collected before the first
    // clean.
    EXPECT_NE(post.body.find(R"("requestData":{"AndroidAdvertiserId":"adv-1","AppSetId":"set-2",)"
                             R"("GameAnalyticsId":"ga-3","AppsFlyerID":"af-4"})"),
              std::string::npos)
        << post.body;

    // The launch page is stored after the second clean, and flushed.
    EXPECT_EQ(hostCalls("cleanAppData"), 2u);
    // The stored text is the launch page's object alone, written without spaces and with its
    // members in the order of the reply.
    const std::string stored = R"({"title":"Data deleted","content":"Gone.","confirmText":"Play"})";
    EXPECT_EQ(screen->getStoredLaunchPage(), stored);
    EXPECT_EQ(settings().getStringForKey(LegalScreen::kStoredPageKey), stored);
    settings().reload();
    EXPECT_EQ(settings().getStringForKey(LegalScreen::kStoredPageKey), stored);

    engine::ui::Button* quit = findButton(screen, "Quit");
    ASSERT_NE(quit, nullptr);
    tap(quit);
    // The button disables itself at the first tap, so the second has nothing to act on.
    EXPECT_FALSE(quit->isEnabled());
    tap(quit);
    // Quitting is delayed: after 30 frames, or 0.5 s, the director still runs, and after 66
    // frames, or 1.1 s, it has ended.
    step(30);
    EXPECT_FALSE(director().isEnded());
    step(36);
    EXPECT_TRUE(director().isEnded());
}

TEST_F(LegalScreenTest, DeletionReplyWithoutALaunchPageStoresNothing) {
    server.setDeletionReply({200, R"({"dataRequestResponsePage":{"title":"Done"},
                                      "onLaunchDeletionRequestedPage":null})"});
    LegalScreen* screen = openSecondSubPage();
    ASSERT_NE(screen, nullptr);
    tap(findButton(screen, "Delete"));
    ASSERT_TRUE(reach(screen, State::FinalPage));
    EXPECT_NE(findLabel(screen, "Done"), nullptr);
    // A final page without "backText" still has a way on.
    EXPECT_NE(findButton(screen, LegalScreen::kDefaultBackText), nullptr);
    EXPECT_FALSE(settings().hasKey(LegalScreen::kStoredPageKey));
    // This is the clean before sending. The second one on acceptance does not happen when there is
    // no launch page to store.
    EXPECT_EQ(hostCalls("cleanAppData"), 1u);
}

TEST_F(LegalScreenTest, TextsErrorScreenRetriesUntilTheTextsCome) {
    struct Case {
        PrivacyServer::Reply reply;
        bool privacyCountry;
    };
    // The first reply has a usable body but status 500, so the status alone must make it fail. The
    // others arrive with 200 but are not JSON, lack the main page, or have an array in its place.
    for (const Case& c : {Case{{500, kTexts}, false}, Case{{200, "<html>404</html>"}, true}, Case{{200, "{}"}, false},
                          Case{{200, R"({"mainPage":[]})"}, false}}) {
        SCOPED_TRACE(c.reply.body.substr(0, 20));
        host.config().privacyCountry = c.privacyCountry;
        server.setTextsReply(c.reply);
        LegalScreen* screen = open();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(reach(screen, State::TextsError));
        EXPECT_NE(findLabel(screen, "Oops!"), nullptr);
        EXPECT_NE(findLabel(screen, "Check your connection and try again!"), nullptr);
        EXPECT_TRUE(screen->getMainMenuButtons().empty());
        engine::ui::Button* legal = findButton(screen, "Show Legal Popup");
        // The error screen has no texts from the service to go by, so the host's privacy flag
        // alone decides whether this button is there.
        EXPECT_EQ(legal != nullptr, c.privacyCountry);
        if (legal) tap(legal);
        EXPECT_EQ(hostCalls("openGDRP_window"), c.privacyCountry ? 1u : 0u);

        // The good reply must be in place before Retry, since the tap sends the new request.
        server.setTextsReply({200, kTexts});
        tap(findButton(screen, "Retry"));
        EXPECT_EQ(screen->getState(), State::Loading);
        EXPECT_NE(findLabel(screen, "Loading..."), nullptr);
        ASSERT_TRUE(reach(screen, State::MainPage));
        // Five menu entries and the back button make 6; the consent entry makes it 7.
        EXPECT_EQ(screen->getMainMenuButtons().size(), c.privacyCountry ? 7u : 6u);
        // Emptied so that the consent window count above starts from zero in the next case.
        host.callLog().clear();
        director().popScene();
        step();
    }
}

TEST_F(LegalScreenTest, UnreachableOrSilentServiceShowsTheErrorScreen) {
    // A timeout of the client's ends the wait like any failure.
    consent::PrivacyServiceConfig config = consent::privacyServiceConfig();
    // Far below the ten seconds that reach waits, so the client's timeout is what ends the
    // request.
    config.timeout = std::chrono::milliseconds(300);
    consent::setPrivacyServiceConfig(config);
    server.hold();
    LegalScreen* silent = open();
    ASSERT_NE(silent, nullptr);
    EXPECT_TRUE(reach(silent, State::TextsError));
    // Without this the second part could fail through the timeout as well and would say nothing
    // about the certificate.
    server.release();
    director().popScene();

    // A certificate the client does not trust is no answer either.
    config.caFile.clear();
    // With no certificate file set, the client has no reason to accept the local server's
    // certificate.
    consent::setPrivacyServiceConfig(config);
    LegalScreen* untrusted = open();
    ASSERT_NE(untrusted, nullptr);
    EXPECT_TRUE(reach(untrusted, State::TextsError));
}

TEST_F(LegalScreenTest, DeletionErrorScreenRetriesWithTheSameRequest) {
    // Set so that the missing legal button below means something: the texts' error screen would
    // show it with this flag.
    host.config().privacyCountry = true;
    // The body would be accepted with status 200, so it is the 503 that must lead to the error
    // screen.
    server.setDeletionReply({503, kDeletionReply});
    LegalScreen* screen = openSecondSubPage();
    ASSERT_NE(screen, nullptr);
    host.afterClean = [this] { host.config().appSetId = "made-after-clean"; };
    tap(findButton(screen, "Delete"));
    ASSERT_TRUE(reach(screen, State::DeletionError));
    // The error screen takes the place of the sub pages and the overlay.
    EXPECT_EQ(screen->getSubPageCount(), 0u);
    EXPECT_EQ(findButton(screen, "Show Legal Popup"), nullptr);
    EXPECT_FALSE(settings().hasKey(LegalScreen::kStoredPageKey));

    server.setDeletionReply({200, kDeletionReply});
    tap(findButton(screen, "Retry"));
    EXPECT_EQ(screen->getState(), State::Sending);
    EXPECT_EQ(screen->getSubPageCount(), 0u);  // no overlay on a retry
    EXPECT_NE(findLabel(screen, "Loading..."), nullptr);
    ASSERT_TRUE(reach(screen, State::FinalPage));
    const auto seen = server.requests();
    ASSERT_EQ(server.count("POST"), 2u);
    // The two POST requests are the last two entries. Equal bodies mean that Retry sends the first
    // request again and does not collect the identifiers anew, which the clean has changed in the
    // meantime.
    EXPECT_EQ(seen[seen.size() - 2].body, seen.back().body);
    EXPECT_EQ(seen.back().body.find("made-after-clean"), std::string::npos);
    EXPECT_EQ(hostCalls("cleanAppData"), 2u);  // once before sending, once on acceptance
    EXPECT_TRUE(settings().hasKey(LegalScreen::kStoredPageKey));
}

TEST_F(LegalScreenTest, DeletionRequestWithIdentifiersThatAreNotUtf8IsStillJson) {
    // The literal holds bytes that cannot occur in UTF-8 text: 0xff is never valid, and 0xc3 needs
    // a following byte.
    host.config().advertiserId = "adv\xff-1\xc3";  // a stray byte and a cut-off sequence
    host.config().appsFlyerId = "af-\xe2\x82\xac";  // a good euro sign stays
    LegalScreen* screen = openSecondSubPage();
    ASSERT_NE(screen, nullptr);
    tap(findButton(screen, "Delete"));
    ASSERT_TRUE(reach(screen, State::FinalPage));
    const std::string body = server.requests().back().body;
    rapidjson::Document doc;
    // RapidJSON does not check the encoding by default, so without this flag a body with broken
    // bytes could parse.
    doc.Parse<rapidjson::kParseValidateEncodingFlag>(body.c_str());
    ASSERT_FALSE(doc.HasParseError()) << body;
    // Each broken byte becomes one replacement character, EF BF BD in UTF-8, and the characters
    // around it are kept.
    EXPECT_STREQ(doc["requestData"]["AndroidAdvertiserId"].GetString(), "adv\xef\xbf\xbd-1\xef\xbf\xbd");
    EXPECT_STREQ(doc["requestData"]["AppsFlyerID"].GetString(), "af-\xe2\x82\xac");
}

TEST_F(LegalScreenTest, RedirectsNeverLeadTheRequestsOffHttps) {
    // Plain HTTP on another port: nothing may reach it.
    httplib::Server trap;
    // Atomic because the handlers count on the server's threads while the test reads the value on
    // its own.
    std::atomic<int> trapped{0};
    trap.set_keep_alive_max_count(1);
    // The trap answers with valid texts, so a client that followed the redirect would reach the
    // main page and not the error screen.
    trap.Get(".*", [&](const httplib::Request&, httplib::Response& res) { ++trapped, res.set_content(kTexts, "application/json"); });
    trap.Post(".*", [&](const httplib::Request&, httplib::Response& res) { ++trapped, res.set_content(kDeletionReply, "application/json"); });
    // The port is bound before the thread starts, so its number is known and connections can be
    // made from then on.
    const int port = trap.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread serving([&] { trap.listen_after_bind(); });
    const std::string plain = "http://127.0.0.1:" + std::to_string(port);

    // The texts, sent over https, are not fetched from a plain address.
    server.setTextsReply({302, ""});
    server.setLocation(plain + "/vantorra/data-request/1.0.0/get-data-request-texts");
    LegalScreen* texts = open();
    ASSERT_NE(texts, nullptr);
    EXPECT_TRUE(reach(texts, State::TextsError));
    director().popScene();
    step();

    // A deletion request is never sent on by a redirect, neither to plain HTTP nor back to https.
    for (const std::string& target : {plain + "/vantorra/data-request/1.1.0/process-request",
                                      "https://" + server.host() + "/vantorra/data-request/1.1.0/process-request"}) {
        SCOPED_TRACE(target);
        // Status 307 asks the client to repeat the same method and body, so following it would
        // send the deletion request a second time.
        server.setDeletionReply({307, ""});
        // The redirect target is cleared while the texts load and set again just before the
        // deletion is sent, so it applies to that request alone.
        server.setLocation("");
        server.setTextsReply({200, kTexts});
        const size_t posts = server.count("POST");
        LegalScreen* screen = openSecondSubPage();
        ASSERT_NE(screen, nullptr);
        server.setLocation(target);
        tap(findButton(screen, "Delete"));
        EXPECT_TRUE(reach(screen, State::DeletionError));
        // Exactly one more POST. In the https case a followed redirect would come back to this
        // same server, where the trap cannot see it but this count does.
        EXPECT_EQ(server.count("POST"), posts + 1);
        director().popScene();
        step();
    }
    EXPECT_EQ(trapped.load(), 0);
    // Stopping ends the listening call so that the join can return. The thread uses the trap and
    // the counter, which are locals, and so must finish before they go.
    trap.stop();
    serving.join();
}

TEST_F(LegalScreenTest, BackLeavesTheScreensAndShowsTheBanner) {
    LegalScreen* screen = openMainPage();
    ASSERT_NE(screen, nullptr);
    tap(findButton(screen, "Close"));
    // Checked without a frame in between, so the scene below must be the running one as soon as
    // the tap returns.
    EXPECT_EQ(director().getRunningScene(), below);
    EXPECT_TRUE(host.bannerShown());

    server.setTextsReply({500, ""});
    LegalScreen* failed = open();
    ASSERT_NE(failed, nullptr);
    ASSERT_TRUE(reach(failed, State::TextsError));
    // No texts were loaded, so this label cannot come from the service, unlike "Close" above.
    tap(findButton(failed, "Back"));
    EXPECT_EQ(director().getRunningScene(), below);
    // One banner for each of the two screens left.
    EXPECT_EQ(hostCalls("createBannerAd"), 2u);
}

TEST_F(LegalScreenTest, RepliesAfterTheScreenIsGoneReachNobody) {
    // Texts still due.
    server.hold();
    ASSERT_NE(open(), nullptr);
    // The scene is popped only once the request has reached the server, so that there really is a
    // reply still to come.
    ASSERT_TRUE(runUntil([&] { return server.waiting() == 1; }));
    director().popScene();
    step(2);  // the screen is destroyed
    server.release();
    ASSERT_TRUE(runUntil([] { return engine::HttpClient::getInstance().pendingCount() == 0; }));
    // Gives a reply handed over to the main thread the frames to be delivered; a call into the
    // destroyed screen would happen here.
    step(5);
    EXPECT_EQ(director().getRunningScene(), below);

    // A deletion still due.
    LegalScreen* screen = openSecondSubPage();
    ASSERT_NE(screen, nullptr);
    // Held only now, because opening the sub pages needs the texts' reply.
    server.hold();
    tap(findButton(screen, "Delete"));
    ASSERT_TRUE(runUntil([&] { return server.waiting() == 1; }));
    director().popScene();
    step(2);
    server.release();
    ASSERT_TRUE(runUntil([] { return engine::HttpClient::getInstance().pendingCount() == 0; }));
    step(5);
    EXPECT_EQ(director().getRunningScene(), below);
    EXPECT_FALSE(settings().hasKey(LegalScreen::kStoredPageKey));
    // The one clean is from before sending. The late reply is an accepting one with a launch page,
    // yet it neither clears the data again nor stores the page.
    EXPECT_EQ(hostCalls("cleanAppData"), 1u);
}

}  // namespace
}  // namespace consent_test
