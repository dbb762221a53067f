/*
 * Turns a method name into a call on a host. Each argument shape has its own table of names and
 * member pointers, one search template serves them all, and each call function searches the table
 * of its shape, then calls what was found. The tables are constant, so the functions share no
 * changing state. A new host method can be reached by name only once it has a row here.
 */
#include "platform/HostMethods.h"

namespace platform {

namespace {

// Method is a member pointer type, so a table cannot mix shapes: a row with another signature does
// not compile.
template <typename Method>
struct Entry {
    std::string_view name;
    Method method;
};

using H = HostActivity;

// The pointers name virtual methods, so a call through one runs the host's override, or the base
// class default when there is none.
const Entry<void (H::*)()> kVoidMethods[] = {
    {"fetchHeyzapVideoAd", &H::fetchHeyzapVideoAd},
    {"showHeyzapVideoAdWithCallBack", &H::showHeyzapVideoAdWithCallBack},
    {"stopHeyzapVideoAd", &H::stopHeyzapVideoAd},
    {"createBannerAd", &H::createBannerAd},
    {"hideBanner", &H::hideBanner},
    {"preloadInterstitial", &H::preloadInterstitial},
    {"showInterstitial", &H::showInterstitial},
    {"ads_pauseExpensiveWork", &H::ads_pauseExpensiveWork},
    {"ads_resumeExpensiveWork", &H::ads_resumeExpensiveWork},
    {"preloadGDPR", &H::preloadGDPR},
    {"openGDRP_window", &H::openGDRP_window},
    {"cleanAppData", &H::cleanAppData},
    {"vantorraPromotionLoad", &H::vantorraPromotionLoad},
    {"vantorraPromotionShow", &H::vantorraPromotionShow},
    {"fetchVantorraSquare", &H::fetchVantorraSquare},
    {"showVantorraSquare", &H::showVantorraSquare},
    {"hideVantorraSquare", &H::hideVantorraSquare},
    {"open_facebook", &H::open_facebook},
    {"open_twitter", &H::open_twitter},
    {"open_instagram", &H::open_instagram},
    {"open_facebook_pellwick", &H::open_facebook_pellwick},
    {"open_twitter_pellwick", &H::open_twitter_pellwick},
    {"open_instagram_pellwick", &H::open_instagram_pellwick},
};

const Entry<void (H::*)(int)> kIntMethods[] = {
    {"setAgeGateInfo", &H::setAgeGateInfo},
    {"cancelLocalNotification", &H::cancelLocalNotification},
};

const Entry<void (H::*)(const std::string&, const std::string&)> kStringsMethods[] = {
    {"showShareImageWithText", &H::showShareImageWithText},
};

const Entry<bool (H::*)()> kBoolMethods[] = {
    {"isHeyzapAvailable", &H::isHeyzapAvailable},
    {"isInterstitialAvailable", &H::isInterstitialAvailable},
    {"isGDPR_Optin", &H::isGDPR_Optin},
    {"isCountryGDRP", &H::isCountryGDRP},
    {"countryHasPrivacy", &H::countryHasPrivacy},
    {"didSeeGdrpWindowOnce", &H::didSeeGdrpWindowOnce},
    {"usercentricInitDone", &H::usercentricInitDone},
    {"checkForInternetConnection", &H::checkForInternetConnection},
    {"isVantorraSquareReady", &H::isVantorraSquareReady},
    {"isVantorraSquareShows", &H::isVantorraSquareShows},
};

const Entry<std::string (H::*)()> kStringMethods[] = {
    {"getAndroidAdvertiserId", &H::getAndroidAdvertiserId},
    {"getAppSetId", &H::getAppSetId},
    {"getGameAnalyticsId", &H::getGameAnalyticsId},
    {"getAppsFlyerID", &H::getAppsFlyerID},
    {"getOperatingSystemInfo", &H::getOperatingSystemInfo},
};

// Method and N are deduced from the table, so the result has that table's signature. The match is
// exact and case-sensitive.
template <typename Method, size_t N>
Method find(const Entry<Method> (&table)[N], std::string_view name) {
    for (const auto& entry : table)
        if (entry.name == name) return entry.method;
    // Null stands for a missing name; callers must test it before calling through it.
    return nullptr;
}

}  // namespace

// True means the name has a row, even if the host keeps the empty default. A name of another shape
// counts as missing: "isHeyzapAvailable" returns false here and calls nothing.
bool callHostVoid(HostActivity& host, std::string_view name) {
    auto method = find(kVoidMethods, name);
    if (method) (host.*method)();
    return method != nullptr;
}

bool callHostInt(HostActivity& host, std::string_view name, int value) {
    auto method = find(kIntMethods, name);
    if (method) (host.*method)(value);
    return method != nullptr;
}

bool callHostStrings(HostActivity& host, std::string_view name, const std::string& first,
                     const std::string& second) {
    auto method = find(kStringsMethods, name);
    if (method) (host.*method)(first, second);
    return method != nullptr;
}

// False can be the host's own answer or a missing name; the caller cannot tell which.
bool callHostBool(HostActivity& host, std::string_view name) {
    auto method = find(kBoolMethods, name);
    return method ? (host.*method)() : false;
}

std::string callHostString(HostActivity& host, std::string_view name) {
    auto method = find(kStringMethods, name);
    return method ? (host.*method)() : std::string();
}

}  // namespace platform
