/*
 * Checks the calls that reach the host by a method's name, and which host is current. A call finds
 * its method by exact name together with its shape: no arguments, one number, two texts, or a bool
 * or text answer. The DesktopHost's call log serves as proof of which method was reached. When no
 * host is set, HostActivity::current() still returns an object, and queries on it answer as if the
 * method did not exist.
 */
#include "platform/HostMethods.h"

#include <gtest/gtest.h>

#include "PlatformFixture.h"
#include "platform/DesktopHost.h"

namespace {

using platform::HostActivity;
using HostMethodsTest = platform_test::PlatformTest;

// The spelling here is what the lookup compares, letter for letter, so GDPR and GDRP are different
// names and must not be evened out.
const char* const kVoidNames[] = {
    "fetchHeyzapVideoAd", "showHeyzapVideoAdWithCallBack", "stopHeyzapVideoAd", "createBannerAd",
    "hideBanner", "preloadInterstitial", "showInterstitial", "ads_pauseExpensiveWork",
    "ads_resumeExpensiveWork", "preloadGDPR", "openGDRP_window", "cleanAppData",
    "vantorraPromotionLoad", "vantorraPromotionShow", "fetchVantorraSquare", "showVantorraSquare",
    "hideVantorraSquare", "open_facebook", "open_twitter", "open_instagram", "open_facebook_pellwick",
    "open_twitter_pellwick", "open_instagram_pellwick"};
const char* const kBoolNames[] = {
    "isHeyzapAvailable", "isInterstitialAvailable", "isGDPR_Optin", "isCountryGDRP",
    "countryHasPrivacy", "didSeeGdrpWindowOnce", "usercentricInitDone", "checkForInternetConnection",
    "isVantorraSquareReady", "isVantorraSquareShows"};
const char* const kStringNames[] = {"getAndroidAdvertiserId", "getAppSetId", "getGameAnalyticsId",
                                    "getAppsFlyerID", "getOperatingSystemInfo"};

TEST_F(HostMethodsTest, WithNoHostSetEveryQueryAnswersAsAMissingMethod) {
    HostActivity& host = HostActivity::current();
    // False and empty text are also the answers for an unknown name, so a caller cannot tell the
    // two situations apart.
    for (const char* name : kBoolNames) EXPECT_FALSE(platform::callHostBool(host, name)) << name;
    for (const char* name : kStringNames) EXPECT_EQ(platform::callHostString(host, name), "") << name;
    platform::native::heyzapVideoCompleted("x", 0);  // no receivers either: a no-op
    host.showHeyzapVideoAdWithCallBack();
    drain();
}

TEST_F(HostMethodsTest, CurrentIsTheHostSetLastUntilItIsGone) {
    platform::DesktopHost a;
    // Creating a host does not make it current, so this is the address of the fallback object,
    // kept for comparison.
    HostActivity* missing = &HostActivity::current();
    {
        platform::DesktopHost b;
        HostActivity::setCurrent(&a);
        HostActivity::setCurrent(&b);
        EXPECT_EQ(&HostActivity::current(), &b);
    }
    // Destroying the current host leads back to the fallback, not to the host that was set before
    // it.
    EXPECT_EQ(&HostActivity::current(), missing);
    HostActivity::setCurrent(&a);
    {
        platform::DesktopHost other;  // not current: leaves the current one alone
    }
    EXPECT_EQ(&HostActivity::current(), &a);
}

// Each name reaches the host method of that name: the desktop host logs every call by name.
TEST_F(HostMethodsTest, EveryNameReachesItsOwnMethod) {
    platform::DesktopHost host;
    const auto& log = host.callLog();
    for (const char* name : kVoidNames) {
        EXPECT_TRUE(platform::callHostVoid(host, name)) << name;
        EXPECT_EQ(log.calls().back().method, name);
    }
    for (const char* name : kBoolNames) {
        // The answer is ignored because false could mean either the host's reply or a name not
        // found; the log settles which it was.
        platform::callHostBool(host, name);
        EXPECT_EQ(log.calls().back().method, name);
    }
    for (const char* name : kStringNames) {
        platform::callHostString(host, name);
        EXPECT_EQ(log.calls().back().method, name);
    }
    // The returned bool says that a method was found; it is not an answer from that method.
    EXPECT_TRUE(platform::callHostInt(host, "setAgeGateInfo", 16));
    EXPECT_EQ(log.calls().back().method, "setAgeGateInfo");
    EXPECT_EQ(log.calls().back().arguments, "16");
    EXPECT_TRUE(platform::callHostInt(host, "cancelLocalNotification", 0));
    EXPECT_EQ(log.calls().back().method, "cancelLocalNotification");
    EXPECT_TRUE(platform::callHostStrings(host, "showShareImageWithText", "text", "/tmp/shot.png"));
    EXPECT_EQ(log.calls().back().arguments, "\"text\", \"/tmp/shot.png\"");
}

TEST_F(HostMethodsTest, ANameWithoutAMethodOfThatShapeCallsNothing) {
    platform::DesktopHost host;
    // Both settings make the matching queries answer true, so a lookup that matched too loosely
    // would show in the results instead of hiding behind a false.
    host.config().videoAvailable = true;
    host.config().internet = true;
    // The calls run while the table is being filled, before the loop checks them. For the text
    // query, a non-empty answer counts as found.
    struct Case {
        const char* what;
        bool found;
    } cases[] = {
        {"void isHeyzapAvailable", platform::callHostVoid(host, "isHeyzapAvailable")},
        {"void unknown", platform::callHostVoid(host, "rateThisApp")},
        {"int fetchHeyzapVideoAd", platform::callHostInt(host, "fetchHeyzapVideoAd", 1)},
        {"strings open_facebook", platform::callHostStrings(host, "open_facebook", "a", "b")},
        {"bool checkForInternetConnection (wrong case)",
         platform::callHostBool(host, "checkforinternetconnection")},
        {"bool getAppSetId", platform::callHostBool(host, "getAppSetId")},
        {"string isHeyzapAvailable", !platform::callHostString(host, "isHeyzapAvailable").empty()},
    };
    for (const auto& c : cases) EXPECT_FALSE(c.found) << c.what;
    // The empty log covers what the results cannot: a method that was reached but happened to
    // answer false or empty.
    EXPECT_TRUE(host.callLog().calls().empty());
}

}  // namespace
