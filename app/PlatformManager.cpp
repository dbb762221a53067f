/*
 * Turns each request of the game into a call of a named host method through NativeHelper, or
 * answers it from a constant, the engine's device service or the table of promoted apps. Outcomes
 * of videos and shares come back through functions handed on to NativeHelper, so nothing here
 * holds state between calls. For cross-promotion, promoted() checks the index, the row supplies an
 * id, and the id becomes a store address that openUrl passes to the device. Only cleanAppData
 * depends on the order of its steps.
 */
#include "app/PlatformManager.h"

#include <array>
#include <utility>

#include "app/NativeHelper.h"
#include "engine/services/Device.h"
#include "shop/ShopManager.h"

#if !defined(CORVATTA_STORE_HOST) || !defined(CORVATTA_STORE_APP_ID)
#error "CORVATTA_STORE_HOST and CORVATTA_STORE_APP_ID are set by the build"
#endif

namespace {

constexpr float kVibrateSeconds = 0.5f;
// The only notification the game ever schedules or cancels.
constexpr int kNotificationId = 0;

// One row of kPromotedApps. A row's position is its promo_type, so inserting or moving rows
// changes which game every later index means.
struct PromotedApp {
    // 0 in the free slot, the same answer get_app_id gives for an index outside the table.
    unsigned storeId;
    // Empty for an app without one, as in rows 4 and 7. It must not be null, because
    // get_game_scheme builds a std::string from it.
    const char* scheme;
    const char* appId;  // the store page's id; "" for none
};

// The publisher's other games, by promo_type.
constexpr std::array<PromotedApp, 10> kPromotedApps{{
    {1466208731, "tapdrift://", "com.vantorra.tapdrift"},
    {1480915502, "stackrush://", "com.vantorra.stackrush"},
    {1493377164, "orbitjump://", "com.vantorra.orbitjump"},
    {1502648829, "colorflow://", "com.vantorra.colorflow"},
    {1517730045, "", "com.vantorra.paperglide"},
    {1524081396, "bricktower://", "com.vantorra.bricktower"},
    {1539952170, "rollerdash://", "com.vantorra.rollerdash"},
    {1545620388, "", "com.vantorra.snakeloop"},
    {1558047913, "pixelhop://", "com.vantorra.pixelhop"},
    {0, "", ""},  // a free slot
}};

// Bounds check shared by the three table getters. Indexes -1 and 10 give nullptr; 9 gives the free
// slot, which is a valid row with empty fields, so a non-null result does not mean there is a game
// to show.
const PromotedApp* promoted(promo_type type) {
    // The size is cast to int so that the comparison stays signed, and negative values are refused
    // before the cast to size_t below could turn them into huge indexes.
    if (type < 0 || type >= static_cast<int>(kPromotedApps.size())) return nullptr;
    return &kPromotedApps[static_cast<size_t>(type)];
}

}  // namespace

// ---- rewarded video

void PlatformManager::setCallBack(std::function<void(const char*, int)> fn) {
    NativeHelper::setHeyzapCallback(std::move(fn));
}

void PlatformManager::fetchVideoAds() { NativeHelper::callFunc("fetchHeyzapVideoAd"); }

// The receiver travels with the request, so setCallBack need not be called first.
void PlatformManager::showVideoAds(std::function<void(const char*, int)> fn) {
    NativeHelper::callFuncForHeyzapWithCallback("showHeyzapVideoAdWithCallBack", std::move(fn));
}

bool PlatformManager::isHeyzapAvalaible() { return NativeHelper::getBoolFromFunc("isHeyzapAvailable"); }
void PlatformManager::stopVideoAds() { NativeHelper::callFunc("stopHeyzapVideoAd"); }

// ---- interstitial and banner

void PlatformManager::preloadInterstisial() { NativeHelper::callFunc("preloadInterstitial"); }
void PlatformManager::showInterstisial() { NativeHelper::callFunc("showInterstitial"); }

bool PlatformManager::isInterstitialAvailable() {
    return NativeHelper::getBoolFromFunc("isInterstitialAvailable");
}

// The host's name for this is createBannerAd. Host names are plain strings that can differ from
// the method's own, as with preloadGDR and preloadGDPR, so renaming a method here must leave its
// string alone.
void PlatformManager::showBanner() { NativeHelper::callFunc("createBannerAd"); }
void PlatformManager::hideBanner() { NativeHelper::callFunc("hideBanner"); }
void PlatformManager::ads_pauseExpensiveWork() { NativeHelper::callFunc("ads_pauseExpensiveWork"); }
void PlatformManager::ads_resumeExpensiveWork() { NativeHelper::callFunc("ads_resumeExpensiveWork"); }

// ---- consent and the player's data

bool PlatformManager::usercentricInitDone() { return NativeHelper::getBoolFromFunc("usercentricInitDone"); }
bool PlatformManager::isCountryGDRP() { return NativeHelper::getBoolFromFunc("isCountryGDRP"); }
bool PlatformManager::countryHasPrivacy() { return NativeHelper::getBoolFromFunc("countryHasPrivacy"); }
void PlatformManager::openGDRP_window() { NativeHelper::callFunc("openGDRP_window"); }
void PlatformManager::setAgeGateInfo(int age) { NativeHelper::callFuncInt("setAgeGateInfo", age); }
void PlatformManager::cleanAppData() {
    // A shop write still on its way must not land after the erase, and the collection in memory
    // must not write the erased data back: the next use of the shop starts from nothing.
    ShopManager::flush();
    NativeHelper::callFunc("cleanAppData");
    ShopManager::destroyInstance();
}
void PlatformManager::preloadGDR() { NativeHelper::callFunc("preloadGDPR"); }
bool PlatformManager::isGDPR_Optin() { return NativeHelper::getBoolFromFunc("isGDPR_Optin"); }
bool PlatformManager::didSeeGdrpWindowOnce() { return NativeHelper::getBoolFromFunc("didSeeGdrpWindowOnce"); }

// ---- identifiers and device facts

std::string PlatformManager::getAdvertiserId() { return NativeHelper::getStringFromFunc("getAndroidAdvertiserId"); }
std::string PlatformManager::getAppSetId() { return NativeHelper::getStringFromFunc("getAppSetId"); }
std::string PlatformManager::getGameAnalyticsId() { return NativeHelper::getStringFromFunc("getGameAnalyticsId"); }
std::string PlatformManager::getAppsFlyerID() { return NativeHelper::getStringFromFunc("getAppsFlyerID"); }

std::string PlatformManager::getOperatingSystemInfo() {
    return NativeHelper::getStringFromFunc("getOperatingSystemInfo");
}

std::string PlatformManager::getVendorId() { return {}; }

bool PlatformManager::isInternetConnection() {
    return NativeHelper::getBoolFromFunc("checkForInternetConnection");
}

// Settings::getItems depends on this answer: false keeps the vibration switch in the list.
bool PlatformManager::isIpad() { return false; }
bool PlatformManager::isIphoneX() { return false; }
bool PlatformManager::haptic_available() { return false; }
void PlatformManager::vibrate() { engine::Device::vibrate(kVibrateSeconds); }

// Null and empty addresses are dropped here, which lets open_game pass on its result without
// testing it.
void PlatformManager::openUrl(const char* url) {
    if (url && *url) engine::Device::openURL(url);
}

// ---- cross-promotion

void PlatformManager::vantorraPromotionLoad() { NativeHelper::callFunc("vantorraPromotionLoad"); }
void PlatformManager::vantorraPromotionShow() { NativeHelper::callFunc("vantorraPromotionShow"); }
void PlatformManager::fetchVantorraSquare() { NativeHelper::callFunc("fetchVantorraSquare"); }
bool PlatformManager::isVantorraSquareReady() { return NativeHelper::getBoolFromFunc("isVantorraSquareReady"); }
void PlatformManager::showVantorraSquare() { NativeHelper::callFunc("showVantorraSquare"); }
bool PlatformManager::isVantorraSquareShows() { return NativeHelper::getBoolFromFunc("isVantorraSquareShows"); }
void PlatformManager::hideVantorraSquare() { NativeHelper::callFunc("hideVantorraSquare"); }

unsigned PlatformManager::get_app_id(promo_type type) {
    const PromotedApp* app = promoted(type);
    return app ? app->storeId : 0;
}

// The fallback is "" rather than null, since a std::string cannot be built from a null pointer.
std::string PlatformManager::get_game_scheme(promo_type type) {
    const PromotedApp* app = promoted(type);
    return app ? app->scheme : "";
}

// Index 0 gives the host followed by "/store/apps/details?id=com.vantorra.tapdrift". There are two
// ways to "": an index outside the table stops here, and a row with an empty appId is stopped in
// getStorePageUrl.
std::string PlatformManager::get_game_url(promo_type type) {
    const PromotedApp* app = promoted(type);
    return app ? getStorePageUrl(app->appId) : "";
}

void PlatformManager::open_game(promo_type type) {
    // The scheme would open an installed copy on other platforms; here the store page always does.
    openUrl(get_game_url(type).c_str());
}

// ---- the platform store

std::string PlatformManager::getStorePageUrl(const std::string& appId) {
    // Without this test an empty id would still give a non-empty address ending in "id=", and
    // openUrl would open it.
    if (appId.empty()) return {};
    // The path starts with a slash and the id is appended as it is, so the host setting should not
    // end in a slash and the id must already be fit for a query.
    return std::string(CORVATTA_STORE_HOST) + "/store/apps/details?id=" + appId;
}

std::string PlatformManager::getStorePageUrl() { return getStorePageUrl(CORVATTA_STORE_APP_ID); }

// ---- social pages

void PlatformManager::open_facebook() { NativeHelper::callFunc("open_facebook"); }
void PlatformManager::open_instagram() { NativeHelper::callFunc("open_instagram"); }
void PlatformManager::open_twitter() { NativeHelper::callFunc("open_twitter"); }
void PlatformManager::open_facebook_pellwick() { NativeHelper::callFunc("open_facebook_pellwick"); }
void PlatformManager::open_instagram_pellwick() { NativeHelper::callFunc("open_instagram_pellwick"); }
void PlatformManager::open_twitter_pellwick() { NativeHelper::callFunc("open_twitter_pellwick"); }

// ---- sharing

void PlatformManager::setShareDidFinishCallBack(std::function<void(bool)> fn) {
    NativeHelper::setShareCallback(std::move(fn));
}

void PlatformManager::share(const char* imagePath, const char* text) {
    // The order changes here: the host takes the text first and the image second. Both are C
    // strings, so the compiler would not notice a swap.
    NativeHelper::callFuncStr("showShareImageWithText", text, imagePath);
}

void PlatformManager::share_gif(const char* imagePath, const char* text, const std::vector<std::string>&) {
    share(imagePath, text);
}

// ---- local notifications

void PlatformManager::push_set(int id, int delay, const char* text) {
    // The order is reversed for the host: text, delay, id. The id and the delay are both ints, so
    // exchanging them would still compile. A null text is sent as "".
    NativeHelper::show(text ? text : "", delay, id);
}

// Reaches a notification only if push_set was given the same id, 0.
void PlatformManager::push_cancelAll() { NativeHelper::cancel(kNotificationId); }
