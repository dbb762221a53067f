#pragma once
// The game's one facade for what the device and the host activity provide: ads, consent,
// cross-promotion, sharing, local notifications, social links, identifiers and device facts.
//
// Each operation forwards to one host method, calls the engine's device service, or is a fixed
// answer on this platform. A host that lacks a method makes its operation do nothing, answer
// false or answer "". Main thread only.
#include <functional>
#include <string>
#include <vector>

// The publisher's promoted apps, 0 to 9.
using promo_type = int;

class PlatformManager {
public:
    PlatformManager() = delete;

    // ---- rewarded video
    static void setCallBack(std::function<void(const char*, int)> fn);
    static void fetchVideoAds();
    // Stores `fn` as the outcome receiver, then asks the host to show the video.
    static void showVideoAds(std::function<void(const char*, int)> fn);
    static bool isHeyzapAvalaible();
    static void stopVideoAds();

    // ---- interstitial and banner
    static void preloadInterstisial();
    static void showInterstisial();
    static bool isInterstitialAvailable();
    static void showBanner();
    static void hideBanner();
    static void ads_pauseExpensiveWork();
    static void ads_resumeExpensiveWork();

    // ---- consent and the player's data
    static bool usercentricInitDone();
    static bool isCountryGDRP();
    static bool countryHasPrivacy();
    static void openGDRP_window();
    static void setAgeGateInfo(int age);
    static void cleanAppData();
    static void preloadGDR();
    static bool isGDPR_Optin();
    static bool didSeeGdrpWindowOnce();

    // ---- identifiers and device facts ("" when unavailable)
    static std::string getAdvertiserId();
    static std::string getAppSetId();
    static std::string getGameAnalyticsId();
    static std::string getAppsFlyerID();
    static std::string getOperatingSystemInfo();
    static std::string getVendorId();  // always "" here
    static bool isInternetConnection();
    static bool isIpad();              // always false here
    static bool isIphoneX();           // always false here
    static bool haptic_available();    // always false here
    static void vibrate();             // 0.5 s
    static void openUrl(const char* url);

    // ---- cross-promotion
    static void vantorraPromotionLoad();
    static void vantorraPromotionShow();
    static void fetchVantorraSquare();
    static bool isVantorraSquareReady();
    static void showVantorraSquare();
    static bool isVantorraSquareShows();
    static void hideVantorraSquare();
    // The promoted-app table: 0, "" for an entry without the column or an index outside 0 to 9.
    static unsigned get_app_id(promo_type type);
    static std::string get_game_scheme(promo_type type);
    static std::string get_game_url(promo_type type);
    // Opens the entry's store page (nothing for an entry without one).
    static void open_game(promo_type type);

    // ---- the platform store
    // The store's details page of an app; "" for an empty id.
    static std::string getStorePageUrl(const std::string& appId);
    // The game's own page (share text, rate button). Host and id are settings of the build.
    static std::string getStorePageUrl();

    // ---- social pages
    static void open_facebook();
    static void open_instagram();
    static void open_twitter();
    static void open_facebook_pellwick();
    static void open_instagram_pellwick();
    static void open_twitter_pellwick();

    // ---- sharing
    static void setShareDidFinishCallBack(std::function<void(bool)> fn);
    // The host receives (text, image path).
    static void share(const char* imagePath, const char* text);
    // As share; the image list is not used.
    static void share_gif(const char* imagePath, const char* text, const std::vector<std::string>& images);

    // ---- local notifications
    static void push_set(int id, int delay, const char* text);
    // Cancels notification 0, the only one the game schedules.
    static void push_cancelAll();
};
