#pragma once
// The host activity: the platform services the game reaches through named host methods (ads,
// consent, cross-promotion, analytics identifiers, sharing, local notifications, social links and
// device facts). The game's bridge calls only this interface.
//
// Every method answers as a host that lacks it would: void methods do nothing, boolean queries
// read false, string queries read "". A host overrides what it provides. All methods are called
// on the main thread; answers that come later arrive through the native call-backs
// (NativeCallbacks.h), always through the main-thread queue.
#include <string>

#include "platform/NativeCallbacks.h"

namespace platform {

class HostActivity {
public:
    // A host that is current when destroyed stops being current.
    virtual ~HostActivity();

    // The host set last, or (when none is set) a host that lacks every method. Never null.
    static HostActivity& current();
    // Not owned. nullptr clears it.
    static void setCurrent(HostActivity* host);

    // Rewarded video; the outcome of a shown video arrives through heyzapVideoCompleted.
    virtual void fetchHeyzapVideoAd() {}
    virtual void showHeyzapVideoAdWithCallBack() {}
    virtual bool isHeyzapAvailable() { return false; }
    virtual void stopHeyzapVideoAd() {}

    // Banner and interstitial.
    virtual void createBannerAd() {}
    virtual void hideBanner() {}
    virtual void preloadInterstitial() {}
    virtual void showInterstitial() {}
    virtual bool isInterstitialAvailable() { return false; }
    virtual void ads_pauseExpensiveWork() {}
    virtual void ads_resumeExpensiveWork() {}

    // Consent service and the player's data.
    virtual void preloadGDPR() {}
    virtual void openGDRP_window() {}
    virtual bool isGDPR_Optin() { return false; }
    virtual bool isCountryGDRP() { return false; }
    virtual bool countryHasPrivacy() { return false; }
    virtual bool didSeeGdrpWindowOnce() { return false; }
    virtual bool usercentricInitDone() { return false; }
    virtual void setAgeGateInfo(int age) {}
    virtual void cleanAppData() {}  // returns once the data is erased

    virtual bool checkForInternetConnection() { return false; }

    // The publisher's cross-promotion: an interstitial and a square.
    virtual void vantorraPromotionLoad() {}
    virtual void vantorraPromotionShow() {}
    virtual void fetchVantorraSquare() {}
    virtual bool isVantorraSquareReady() { return false; }
    virtual void showVantorraSquare() {}
    virtual bool isVantorraSquareShows() { return false; }
    virtual void hideVantorraSquare() {}

    // The publisher's and the developer studio's pages on social networks.
    virtual void open_facebook() {}
    virtual void open_twitter() {}
    virtual void open_instagram() {}
    virtual void open_facebook_pellwick() {}
    virtual void open_twitter_pellwick() {}
    virtual void open_instagram_pellwick() {}

    // Identifiers and device facts; "" when unavailable.
    virtual std::string getAndroidAdvertiserId() { return {}; }
    virtual std::string getAppSetId() { return {}; }
    virtual std::string getGameAnalyticsId() { return {}; }
    virtual std::string getAppsFlyerID() { return {}; }
    virtual std::string getOperatingSystemInfo() { return {}; }

    // Opens the share sheet; its end is reported through onShareDidFinish.
    virtual void showShareImageWithText(const std::string& text, const std::string& imagePath) {}

    // Schedules notification `id` with `text` after `delaySeconds`; cancel drops it.
    virtual void showLocalNotification(const std::string& text, int delaySeconds, int id) {}
    virtual void cancelLocalNotification(int id) {}
};

}  // namespace platform
