/*
 * Checks how a desktop host answers the game's questions about consent, ads, network and ids, and
 * how a JSON config changes those answers. Each test makes its own DesktopHost, loads settings
 * from a string or a file, and reads them back through the host's methods or config(). Consent
 * also depends on time, which moves on only through update(). A good config is laid over the
 * current values key by key, while a faulty one changes nothing and explains itself in the error
 * text.
 */
#include "platform/DesktopHostConfig.h"

#include <gtest/gtest.h>

#include "PlatformFixture.h"
#include "platform/DesktopHost.h"

namespace {

using platform::DesktopHost;
using DesktopHostConfigTest = platform_test::PlatformTest;

TEST_F(DesktopHostConfigTest, DefaultsSuitADesktopPlayer) {
    DesktopHost host;
    // Consent is not settled on construction, so the game has to cope with a short wait. The first
    // half second of update() is enough to end it.
    EXPECT_FALSE(host.usercentricInitDone());
    host.update(0.5);
    EXPECT_TRUE(host.usercentricInitDone());
    EXPECT_FALSE(host.isCountryGDRP());
    EXPECT_FALSE(host.countryHasPrivacy());
    EXPECT_TRUE(host.checkForInternetConnection());
    EXPECT_FALSE(host.isHeyzapAvailable());
    EXPECT_FALSE(host.isInterstitialAvailable());
    EXPECT_FALSE(host.isVantorraSquareReady());
    EXPECT_NE(host.getOperatingSystemInfo().find("Linux"), std::string::npos);
}

TEST_F(DesktopHostConfigTest, AConfiguredHostAnswersAsConfigured) {
    DesktopHost host;
    ASSERT_TRUE(host.loadConfigString(R"json({
        "consentReadyAfter": "never", "consentCountry": true, "privacyCountry": true,
        "consentOptIn": true, "sawConsentWindow": true, "internet": false,
        "video": {"available": true, "readyAfter": 2, "outcome": 2, "outcomeAfter": 0},
        "interstitial": true, "promotionSquare": true,
        "ids": {"advertiser": "ad-1", "appSet": "set-2", "gameAnalytics": "ga-3", "appsFlyer": "af-4"},
        "os": "Android 14 (API 34)",
        "links": {"facebook": "https://example.org/fb"}
    })json"));
    // With "never" even a huge time step must leave consent unsettled, so the word can't simply be
    // a long delay.
    host.update(1e6);
    EXPECT_FALSE(host.usercentricInitDone());
    EXPECT_TRUE(host.isCountryGDRP());
    EXPECT_TRUE(host.countryHasPrivacy());
    EXPECT_TRUE(host.isGDPR_Optin());
    EXPECT_TRUE(host.didSeeGdrpWindowOnce());
    EXPECT_FALSE(host.checkForInternetConnection());
    EXPECT_TRUE(host.isHeyzapAvailable());
    EXPECT_EQ(host.config().videoReadyAfter, 2);
    EXPECT_EQ(host.config().videoOutcome, 2);
    EXPECT_TRUE(host.isInterstitialAvailable());
    EXPECT_TRUE(host.isVantorraSquareReady());
    EXPECT_EQ(host.getAndroidAdvertiserId(), "ad-1");
    EXPECT_EQ(host.getAppSetId(), "set-2");
    EXPECT_EQ(host.getGameAnalyticsId(), "ga-3");
    EXPECT_EQ(host.getAppsFlyerID(), "af-4");
    EXPECT_EQ(host.getOperatingSystemInfo(), "Android 14 (API 34)");
    EXPECT_EQ(host.config().links.facebook, "https://example.org/fb");
    // The config names just one link, so the other must keep the value of a default-built config.
    EXPECT_EQ(host.config().links.instagram, platform::DesktopHostConfig().links.instagram);
}

// Every row that opens as an object starts with a valid "consentCountry": true ahead of the fault.
// A loader that applied keys while reading would leave it set, and the last check would see that.
// Errors inside a nested object name the full path, as in "video.shown". The word "never" is
// accepted for consentReadyAfter but refused for video.outcomeAfter.
TEST_F(DesktopHostConfigTest, AFaultyConfigIsRefusedWholeWithAClearError) {
    struct Case {
        const char* json;
        const char* error;  // part of the message
    } cases[] = {
        {R"({"consentCountry": true,)", "not JSON"},
        {"", "not JSON"},
        {R"([true])", "expected an object"},
        {R"({"consentCountry": true, "consentCountri": true})", "unknown key \"consentCountri\""},
        {R"({"consentCountry": true, "internet": "yes"})", "\"internet\": expected true or false"},
        {R"({"consentCountry": true, "video": {"outcome": 3}})", "\"video.outcome\": expected 0"},
        {R"({"consentCountry": true, "video": {"outcome": 0.5}})", "\"video.outcome\""},
        {R"({"consentCountry": true, "video": {"readyAfter": -1}})", "\"video.readyAfter\""},
        {R"({"consentCountry": true, "video": {"outcomeAfter": "never"}})", "\"video.outcomeAfter\""},
        {R"({"consentCountry": true, "video": {"shown": 1}})", "unknown key \"video.shown\""},
        {R"({"consentCountry": true, "ids": ["a"]})", "\"ids\": expected an object"},
        {R"({"consentCountry": true, "links": {"facebook": 7}})", "\"links.facebook\": expected a string"},
        {R"({"consentCountry": true, "consentReadyAfter": "soon"})", "\"consentReadyAfter\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // Each row gets a new host, so consentCountry starts at its default of false and a true
        // can only come from the row itself.
        DesktopHost host;
        std::string error;
        EXPECT_FALSE(host.loadConfigString(c.json, &error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_FALSE(host.config().consentCountry);  // nothing of the faulty file was taken
    }
}

TEST_F(DesktopHostConfigTest, AConfigFileIsReadOverTheCurrentValues) {
    const std::string path = folders_.dir() / "host.json";
    testing_support::writeFile(path, R"({"video": {"available": true}})");
    DesktopHost host;
    // The default is true, so false is a value that a reset to defaults would wipe out.
    host.config().internet = false;
    ASSERT_TRUE(host.loadConfigFile(path));
    EXPECT_TRUE(host.config().videoAvailable);
    EXPECT_FALSE(host.config().internet);  // not named in the file: kept

    std::string error;
    EXPECT_FALSE(host.loadConfigFile(folders_.dir() / "missing.json", &error));
    EXPECT_NE(error.find("no such file"), std::string::npos) << error;
    testing_support::writeFile(path, "{\"internet\": tru");
    // The error string still holds the message of the missing file, so finding the new text also
    // shows that it was written afresh. For a file the message begins with the file's name, which
    // a config given as a string does not have.
    EXPECT_FALSE(host.loadConfigFile(path, &error));
    EXPECT_NE(error.find("host.json: not JSON"), std::string::npos) << error;
    // The value from the earlier good load outlives both failed ones.
    EXPECT_TRUE(host.config().videoAvailable);
}

}  // namespace
