/*
 * Checks that PlatformManager's static calls reach the right method of the current host and bring
 * back its answer. The tests set facts in host.config(), make a call and then read what the host
 * recorded in its call log, shares and notifications. Answers travel the other way, from the host
 * or platform::native to a stored receiver, and arrive in a later drain() or frame().
 * PlatformManager holds the receivers, so the order in which they are set decides who hears an
 * answer.
 */
#include "app/PlatformManager.h"

#include <functional>
#include <string>

#include "app/AdManager.h"
#include "app/Game.h"
#include "app_bridge/BridgeFixture.h"
#include "platform/NativeCallbacks.h"

namespace bridge_test {
namespace {

using PlatformManagerTest = BridgeTest;

// Pairs a call with the method name expected in the host's log. std::function lets plain static
// functions and the lambda that supplies an argument share one table.
struct Forward {
    const char* host_method;
    std::function<void()> call;
};

// Every void operation reaches its own host method.
TEST_F(PlatformManagerTest, VoidOperationsCallTheirHostMethod) {
    // The two sides are not always spelled alike, as with showBanner and createBannerAd or
    // preloadGDR and preloadGDPR, so a name must be kept as its own side has it.
    const Forward forwards[] = {
        {"fetchHeyzapVideoAd", PlatformManager::fetchVideoAds},
        {"stopHeyzapVideoAd", PlatformManager::stopVideoAds},
        {"preloadInterstitial", PlatformManager::preloadInterstisial},
        {"showInterstitial", PlatformManager::showInterstisial},
        {"createBannerAd", PlatformManager::showBanner},
        {"hideBanner", PlatformManager::hideBanner},
        {"ads_pauseExpensiveWork", PlatformManager::ads_pauseExpensiveWork},
        {"ads_resumeExpensiveWork", PlatformManager::ads_resumeExpensiveWork},
        {"openGDRP_window", PlatformManager::openGDRP_window},
        {"cleanAppData", PlatformManager::cleanAppData},
        {"preloadGDPR", PlatformManager::preloadGDR},
        {"vantorraPromotionLoad", PlatformManager::vantorraPromotionLoad},
        {"vantorraPromotionShow", PlatformManager::vantorraPromotionShow},
        {"fetchVantorraSquare", PlatformManager::fetchVantorraSquare},
        {"showVantorraSquare", PlatformManager::showVantorraSquare},
        {"hideVantorraSquare", PlatformManager::hideVantorraSquare},
        {"open_facebook", PlatformManager::open_facebook},
        {"open_instagram", PlatformManager::open_instagram},
        {"open_twitter", PlatformManager::open_twitter},
        {"open_facebook_pellwick", PlatformManager::open_facebook_pellwick},
        {"open_instagram_pellwick", PlatformManager::open_instagram_pellwick},
        {"open_twitter_pellwick", PlatformManager::open_twitter_pellwick},
        {"setAgeGateInfo", [] { PlatformManager::setAgeGateInfo(17); }},
    };
    for (const auto& f : forwards) {
        // Cleared for each row, so a size of 1 means this call reached the host once and touched
        // nothing else.
        host.callLog().clear();
        f.call();
        // Has to stop the test on failure: front() on an empty list is undefined.
        ASSERT_EQ(host.callLog().calls().size(), 1u) << f.host_method;
        EXPECT_EQ(host.callLog().calls().front().method, f.host_method);
    }
    // Works because setAgeGateInfo is the last row; the log is cleared before each row and would
    // have lost an earlier call.
    EXPECT_EQ(host.callLog().last("setAgeGateInfo")->arguments, "17");
}

// The name is used to count calls in the log and to label failures; the answer itself comes from
// ask.
struct Query {
    const char* host_method;
    std::function<bool()> ask;
};

// Each boolean query reads its own host method: switching one fact on changes only its query.
TEST_F(PlatformManagerTest, BooleanQueriesReadTheirHostMethod) {
    // turnOn changes the one fact in the host's configuration that should make its query true.
    struct Case {
        Query query;
        std::function<void(platform::DesktopHostConfig&)> turnOn;
    };
    // usercentricInitDone depends on a time and not on a flag: 0 means consent is ready at once.
    // The other rows switch a flag on.
    const Case cases[] = {
        {{"isHeyzapAvailable", PlatformManager::isHeyzapAvalaible}, [](auto& c) { c.videoAvailable = true; }},
        {{"isInterstitialAvailable", PlatformManager::isInterstitialAvailable},
         [](auto& c) { c.interstitialAvailable = true; }},
        {{"isCountryGDRP", PlatformManager::isCountryGDRP}, [](auto& c) { c.consentCountry = true; }},
        {{"countryHasPrivacy", PlatformManager::countryHasPrivacy}, [](auto& c) { c.privacyCountry = true; }},
        {{"isGDPR_Optin", PlatformManager::isGDPR_Optin}, [](auto& c) { c.consentOptIn = true; }},
        {{"didSeeGdrpWindowOnce", PlatformManager::didSeeGdrpWindowOnce}, [](auto& c) { c.sawConsentWindow = true; }},
        {{"usercentricInitDone", PlatformManager::usercentricInitDone}, [](auto& c) { c.consentReadyAfter = 0; }},
        {{"checkForInternetConnection", PlatformManager::isInternetConnection}, [](auto& c) { c.internet = true; }},
        {{"isVantorraSquareReady", PlatformManager::isVantorraSquareReady},
         [](auto& c) { c.promotionSquareAvailable = true; }},
    };
    for (const auto& on : cases) {
        platform::DesktopHostConfig config;
        // These two are set by hand so that their queries start out false whatever the
        // configuration's defaults are.
        config.consentReadyAfter = platform::kNever;
        config.internet = false;
        on.turnOn(config);
        // The whole configuration is replaced, so the fact switched on for the row before does not
        // linger.
        host.config() = config;
        for (const auto& c : cases) {
            host.callLog().clear();
            // Comparing addresses asks whether both loops are on the same row. Nine rows give 81
            // checks, and the nine where they meet expect true.
            EXPECT_EQ(c.query.ask(), &c == &on) << c.query.host_method << " with " << on.query.host_method << " on";
            // A right answer is not enough: the query must have asked its own host method, and
            // just once.
            EXPECT_EQ(host.callLog().count(c.query.host_method), 1u);
        }
    }
}

TEST_F(PlatformManagerTest, IdentifiersComeFromTheHost) {
    // Each field gets its own value, so two getters that were swapped would be noticed.
    host.config().advertiserId = "ad-1";
    host.config().appSetId = "set-2";
    host.config().gameAnalyticsId = "ga-3";
    host.config().appsFlyerId = "af-4";
    host.config().osInfo = "Linux 6.1 x86_64";
    EXPECT_EQ(PlatformManager::getAdvertiserId(), "ad-1");
    EXPECT_EQ(PlatformManager::getAppSetId(), "set-2");
    EXPECT_EQ(PlatformManager::getGameAnalyticsId(), "ga-3");
    EXPECT_EQ(PlatformManager::getAppsFlyerID(), "af-4");
    EXPECT_EQ(PlatformManager::getOperatingSystemInfo(), "Linux 6.1 x86_64");
    EXPECT_EQ(host.callLog().count("getAndroidAdvertiserId"), 1u);
}

// A host that lacks every method: queries read false or "", the rest does nothing.
TEST_F(PlatformManagerTest, MissingHostMethodsAnswerNothing) {
    platform::HostActivity bare;
    // host still exists but is no longer current, so its empty log at the end shows that no call
    // went to it.
    platform::HostActivity::setCurrent(&bare);
    // A braced list of function pointers needs one common signature, so a query of another type
    // cannot simply be added here.
    for (auto ask : {PlatformManager::isHeyzapAvalaible, PlatformManager::isInterstitialAvailable,
                     PlatformManager::usercentricInitDone, PlatformManager::isCountryGDRP,
                     PlatformManager::countryHasPrivacy, PlatformManager::isGDPR_Optin,
                     PlatformManager::didSeeGdrpWindowOnce, PlatformManager::isInternetConnection,
                     PlatformManager::isVantorraSquareReady, PlatformManager::isVantorraSquareShows})
        EXPECT_FALSE(ask());
    for (auto id : {PlatformManager::getAdvertiserId, PlatformManager::getAppSetId,
                    PlatformManager::getGameAnalyticsId, PlatformManager::getAppsFlyerID,
                    PlatformManager::getOperatingSystemInfo})
        EXPECT_EQ(id(), "");

    bool shared = false;
    // Set before share(), so that an answer would be seen; the drain() below gives a queued one
    // the chance to arrive.
    PlatformManager::setShareDidFinishCallBack([&](bool) { shared = true; });
    PlatformManager::share("snapshot.png", "text");
    PlatformManager::showVideoAds([](const char*, int) {});
    PlatformManager::push_set(0, 10, "text");
    PlatformManager::push_cancelAll();
    drain();
    EXPECT_FALSE(shared) << "a host without a share sheet never answers";
    EXPECT_TRUE(host.callLog().calls().empty());
}

TEST_F(PlatformManagerTest, FixedAnswersOfThisPlatform) {
    EXPECT_FALSE(PlatformManager::isIpad());
    EXPECT_FALSE(PlatformManager::isIphoneX());
    EXPECT_FALSE(PlatformManager::haptic_available());
    EXPECT_EQ(PlatformManager::getVendorId(), "");
    PlatformManager::vibrate();
    EXPECT_EQ(vibrations, std::vector<float>{0.5f});
    EXPECT_TRUE(host.callLog().calls().empty()) << "vibration is the device's, not the host's";
}

TEST_F(PlatformManagerTest, SharePassesTextThenImagePath) {
    std::vector<bool> finished;
    PlatformManager::setShareDidFinishCallBack([&](bool f) { finished.push_back(f); });
    // Both arguments are strings, so swapping them would still compile; two different values make
    // a mix-up visible.
    PlatformManager::share("/data/snapshot.png", "I scored 12");
    ASSERT_EQ(host.shares().size(), 1u);
    EXPECT_EQ(host.shares()[0].text, "I scored 12");
    EXPECT_EQ(host.shares()[0].imagePath, "/data/snapshot.png");
    EXPECT_TRUE(finished.empty()) << "the answer comes in a later drain, not inside the call";
    drain();
    EXPECT_EQ(finished, std::vector<bool>{true});

    // The list of pictures is passed along, but only the text and the first path are checked.
    PlatformManager::share_gif("/data/b.png", "gif", {"1.png", "2.png"});
    // Shares pile up in the host, so the second one is at index 1.
    ASSERT_EQ(host.shares().size(), 2u);
    EXPECT_EQ(host.shares()[1].text, "gif");
    EXPECT_EQ(host.shares()[1].imagePath, "/data/b.png");
}

TEST_F(PlatformManagerTest, NotificationsPassTextDelayAndId) {
    PlatformManager::push_set(0, 259200, "Smash new pinata!");
    // push_set takes id, delay, text, while the host gets text, delay, id. The log joins the
    // arguments into one string with the text in quotes. The delay is in seconds: 259200 is three
    // days.
    EXPECT_EQ(host.callLog().last("showLocalNotification")->arguments, "\"Smash new pinata!\", 259200, 0");
    ASSERT_EQ(host.notifications().size(), 1u);
    PlatformManager::push_cancelAll();
    EXPECT_EQ(host.callLog().last("cancelLocalNotification")->arguments, "0");
    EXPECT_TRUE(host.notifications().empty());

    // The pinata reminder replaces whatever was pending.
    PlatformManager::push_set(0, 5, "old");
    Game::getInstance()->push_notifications_reset(0);
    ASSERT_EQ(host.notifications().size(), 1u);
    EXPECT_EQ(host.notifications()[0].text, "Smash new pinata!");
    EXPECT_EQ(host.notifications()[0].delaySeconds, 259200);
}

TEST_F(PlatformManagerTest, PromotedAppTableAndStorePages) {
    EXPECT_EQ(PlatformManager::get_app_id(10), 0u);
    EXPECT_EQ(PlatformManager::get_app_id(-1), 0u);
    // An index on either side of the table must give an empty string and not read past its ends.
    for (int outside : {-1, 10, 1000}) {
        EXPECT_EQ(PlatformManager::get_game_url(outside), "");
        EXPECT_EQ(PlatformManager::get_game_scheme(outside), "");
    }
    const std::string url = PlatformManager::get_game_url(0);
    EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
    EXPECT_NE(url.find("/store/apps/details?id="), std::string::npos) << url;
    // An empty id gives no link at all, not a store address that lacks its id.
    EXPECT_EQ(PlatformManager::getStorePageUrl(""), "");

    PlatformManager::open_game(0);
    PlatformManager::open_game(12);
    // One entry only: index 12 has no address, so the second call opens nothing.
    EXPECT_EQ(opened, std::vector<std::string>{url});
}

// The host's answers reach the receiver stored when they arrive.
TEST_F(PlatformManagerTest, NativeAnswersReachTheLatestReceiver) {
    std::vector<std::string> heard;
    PlatformManager::setShareDidFinishCallBack([&](bool) { heard.push_back("first"); });
    // Setting a receiver replaces the one before it; they do not add up, so "first" is never
    // heard.
    PlatformManager::setShareDidFinishCallBack([&](bool) { heard.push_back("second"); });
    platform::native::onShareDidFinish(false);
    drain();
    EXPECT_EQ(heard, std::vector<std::string>{"second"});

    // A receiver may replace itself while it runs.
    heard.clear();
    // tag lives inside this receiver and is read after the receiver has been replaced. The running
    // copy must therefore stay alive until it returns, or the push_back would read a destroyed
    // string.
    PlatformManager::setShareDidFinishCallBack([&, tag = std::string("self")](bool) {
        PlatformManager::setShareDidFinishCallBack([&](bool) { heard.push_back("next"); });
        heard.push_back(tag);
    });
    // Both answers are sent before the drain. The first goes to "self", which installs "next", and
    // the second goes to "next", so the receiver is looked up at each delivery and not when the
    // answer is sent.
    platform::native::onShareDidFinish(true);
    platform::native::onShareDidFinish(true);
    drain();
    EXPECT_EQ(heard, (std::vector<std::string>{"self", "next"}));

    // An answer with no receiver reaches nobody: not the receiver it replaced.
    std::vector<int> outcomes;
    PlatformManager::setCallBack([&](const char*, int code) { outcomes.push_back(code); });
    // Null clears the receiver, so the answer sent next must be dropped quietly.
    PlatformManager::setCallBack(nullptr);
    platform::native::heyzapVideoCompleted("rewarded", 0);
    drain();
    EXPECT_TRUE(outcomes.empty());
    // The ad manager's receiver is back for the rest of the binary.
    PlatformManager::setCallBack(AdManager::getInstance()->outcomeReceiver());
}

TEST_F(PlatformManagerTest, VideoOutcomeReachesTheReceiverOfTheShow) {
    std::vector<int> codes;
    host.config().videoAvailable = true;
    host.config().videoOutcome = 2;
    host.config().videoOutcomeAfter = 0.5;
    // The -1 marks the earlier receiver: it would appear in codes if the one given to showVideoAds
    // did not take over.
    PlatformManager::setCallBack([&](const char*, int) { codes.push_back(-1); });
    PlatformManager::showVideoAds([&](const char* name, int code) {
        EXPECT_STREQ(name, "rewarded");
        codes.push_back(code);
    });
    frame(0.25);
    EXPECT_TRUE(codes.empty());
    // Two quarters make exactly the 0.5 s the outcome waits for, and both are exact in binary, so
    // no rounding can push it to a later frame.
    frame(0.25);
    EXPECT_EQ(codes, std::vector<int>{2});
}

}  // namespace
}  // namespace bridge_test
