#pragma once
// What the desktop host answers: the facts of a pretend device, its ad and consent services.
//
// Defaults suit a player on a desktop: the consent service is ready after a short delay, the
// player is in no consent or privacy country, the device is online, and there are no ads.
#include <limits>
#include <string>

namespace platform {

// A delay that never runs out ("never" in the JSON file).
constexpr double kNever = std::numeric_limits<double>::infinity();

struct DesktopHostConfig {
    // Consent service.
    double consentReadyAfter = 0.5;  // seconds of host time until usercentricInitDone is true
    bool consentCountry = false;     // isCountryGDRP
    bool privacyCountry = false;     // countryHasPrivacy
    bool consentOptIn = false;       // isGDPR_Optin
    bool sawConsentWindow = false;   // didSeeGdrpWindowOnce

    bool internet = true;  // checkForInternetConnection

    // Rewarded video.
    bool videoAvailable = false;     // a video is loaded; showing one uses it up
    double videoReadyAfter = kNever; // a fetch loads one after this many seconds (then state 5)
    int videoOutcome = 0;            // what a shown video reports: 0 earned, 1 or 2 not earned
    double videoOutcomeAfter = 0.5;  // seconds a shown video plays before it reports (never "never")

    bool interstitialAvailable = false;
    bool promotionSquareAvailable = false;

    // Analytics identifiers; an empty one is a stable random id kept in the writable folder.
    std::string advertiserId;
    std::string appSetId;
    std::string gameAnalyticsId;
    std::string appsFlyerId;

    std::string osInfo;  // empty: this machine's system name, release and architecture

    // Social pages opened by the open_* methods.
    struct Links {
        std::string facebook = "https://www.facebook.com/vantorra";
        std::string twitter = "https://twitter.com/vantorra";
        std::string instagram = "https://www.instagram.com/vantorra";
        std::string facebookStudio = "https://www.facebook.com/pellwick";
        std::string twitterStudio = "https://twitter.com/pellwick";
        std::string instagramStudio = "https://www.instagram.com/pellwick";
    } links;
};

// Reads a JSON object over `config`: the keys present replace the values they name. On any fault
// (not JSON, an unknown key, a wrong type, an outcome outside 0 to 2, a negative delay, a
// video that plays for ever) returns
// false, sets `error` to a message naming the fault, and leaves `config` untouched.
//
//   { "consentReadyAfter": 0.5 | "never", "consentCountry": false, "privacyCountry": false,
//     "consentOptIn": false, "sawConsentWindow": false, "internet": true,
//     "video": { "available": false, "readyAfter": "never", "outcome": 0, "outcomeAfter": 0.5 },
//     "interstitial": false, "promotionSquare": false,
//     "ids": { "advertiser": "", "appSet": "", "gameAnalytics": "", "appsFlyer": "" },
//     "os": "",
//     "links": { "facebook": "", "twitter": "", "instagram": "",
//                "facebookStudio": "", "twitterStudio": "", "instagramStudio": "" } }
bool parseDesktopHostConfig(const std::string& json, DesktopHostConfig& config, std::string& error);

}  // namespace platform
