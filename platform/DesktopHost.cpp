/*
 * Plays the part of a device for the game: each host call is logged, answered from config_ and,
 * where an answer takes time, finished later by a timer. after() files such an answer under its
 * due time, and update() moves the clock and fires what has come due. config_ is live state as
 * well as settings, since loading and showing a video flip its videoAvailable. Small flags and
 * lists remember what the game has shown, shared or scheduled, for the accessors to report.
 */
#include "platform/DesktopHost.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/Device.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"

namespace platform {

namespace {

// Host time adds up frame times: a delay counts as run out within this much of its end, so that
// ten frames of 0.1 s make one second.
constexpr double kTimeSlack = 1e-6;

// The placement name the host reports rewarded-video answers under.
constexpr const char* kVideoName = "rewarded";
// The shop's file in the writable folder.
constexpr const char* kShopFile = "kavopin0";

const char* text(bool value) { return value ? "true" : "false"; }

std::string systemDescription() {
    utsname u{};
    if (::uname(&u) != 0) return "Linux";
    return std::string(u.sysname) + " " + u.release + " " + u.machine;
}

// Removes `name` from the writable folder, and the copies of damaged ones kept beside it.
void eraseStore(const std::string& name) {
    auto& files = engine::FileUtils::getInstance();
    const std::string path = files.getWritablePath() + name;
    std::vector<std::string> paths = engine::damagedCopyPaths(path);
    paths.insert(paths.begin(), path);
    // The existence check keeps a file that was never made from being logged as a failed erase.
    for (const std::string& p : paths)
        if (files.isFileExist(p) && !files.removeFile(p))
            ENGINE_LOG_WARN("host: could not erase %s", p.c_str());
}

}  // namespace

bool DesktopHost::loadConfigFile(const std::string& path, std::string* error) {
    std::vector<uint8_t> bytes;
    std::string message;
    switch (engine::readWholeFile(path, bytes)) {
        case engine::ReadResult::Missing: message = "no such file"; break;
        case engine::ReadResult::Failed: message = "unreadable"; break;
        case engine::ReadResult::Ok:
            // A parse fault has already filled `message`, so this case falls out to the same
            // report as the two read failures.
            if (parseDesktopHostConfig(std::string(bytes.begin(), bytes.end()), config_, message))
                return true;
            break;
    }
    ENGINE_LOG_WARN("host config %s: %s; the host keeps its defaults", path.c_str(), message.c_str());
    if (error) *error = path + ": " + message;
    return false;
}

bool DesktopHost::loadConfigString(const std::string& json, std::string* error) {
    std::string message;
    if (parseDesktopHostConfig(json, config_, message)) return true;
    ENGINE_LOG_WARN("host config: %s; the host keeps its defaults", message.c_str());
    if (error) *error = message;
    return false;
}

// ---- time and delayed answers

void DesktopHost::update(double dt) {
    // A zero or negative dt leaves the clock where it is, so host time never runs backwards;
    // timers already due still fire.
    if (dt > 0) time_ += dt;
    // Due timers leave timers_ before the first one fires. A callback may then add or cancel
    // timers without upsetting this loop, and loading() no longer counts the one that is running.
    // A timer added by a callback waits for a later update() even if its delay is tiny.
    std::vector<Timer> due;
    auto isDue = [this](const Timer& t) { return t.due <= time_ + kTimeSlack; };
    std::copy_if(timers_.begin(), timers_.end(), std::back_inserter(due), isDue);
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), isDue), timers_.end());
    // One long frame can release several timers: after a step of 5 s, one due at 2 fires before
    // one due at 4, and equal times fire in the order they were filed.
    std::sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& t : due) t.fire();
}

void DesktopHost::after(double delay, TimerKind kind, std::function<void()> fire) {
    // Here `fire` runs inside the caller, before after() returns, so callers must finish their own
    // state changes first.
    if (delay <= 0) {
        fire();
        return;
    }
    // Nothing is stored, so loading() stays false and a later fetch starts over with whatever
    // delay the config holds by then.
    if (delay == kNever) return;
    timers_.push_back({time_ + delay, timerOrder_++, kind, std::move(fire)});
}

// Cancelled timers are dropped without firing. That suits VideoLoad, whose callback has nothing to
// undo; dropping a VideoEnd would leave videosPlaying_ raised and the game without its outcome.
void DesktopHost::cancelTimers(TimerKind kind) {
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                                 [kind](const Timer& t) { return t.kind == kind; }),
                  timers_.end());
}

bool DesktopHost::loading(TimerKind kind) const {
    return std::any_of(timers_.begin(), timers_.end(), [kind](const Timer& t) { return t.kind == kind; });
}

// ---- call log

void DesktopHost::record(const char* method, std::string arguments, std::string result) {
    log_.record(time_, method, std::move(arguments), std::move(result));
}

bool DesktopHost::answer(const char* method, bool value) {
    record(method, {}, text(value));
    return value;
}

// The log gets the quoted form, the game the plain one.
std::string DesktopHost::answer(const char* method, std::string value) {
    record(method, {}, quoted(value));
    return value;
}

// ---- rewarded video

void DesktopHost::fetchHeyzapVideoAd() {
    record("fetchHeyzapVideoAd");
    // One load at a time: a fetch while a video is loaded or loading is logged but starts no
    // timer, so state 5 comes once per load.
    if (config_.videoAvailable || loading(TimerKind::VideoLoad)) return;
    after(config_.videoReadyAfter, TimerKind::VideoLoad, [this] {
        config_.videoAvailable = true;
        native::heyzapVideoCompleted(kVideoName, 5);
    });
}

void DesktopHost::showHeyzapVideoAdWithCallBack() {
    if (!config_.videoAvailable) {
        record("showHeyzapVideoAdWithCallBack", {}, "no video: 1");
        native::heyzapVideoCompleted(kVideoName, 1);
        return;
    }
    // The game takes no input until a shown video reports 0, 1 or 2: anything else set here would
    // freeze it, and so would a video that never ends.
    int outcome = config_.videoOutcome;
    if (outcome < 0 || outcome > 2) {
        ENGINE_LOG_WARN("host: video outcome %d is not 0, 1 or 2; reporting 1", outcome);
        outcome = 1;
    }
    // An infinite or NaN length counts as 0, and the outcome is then reported at once. The config
    // can be set directly, so the parser's own check on this value isn't enough.
    const double plays = std::isfinite(config_.videoOutcomeAfter) ? config_.videoOutcomeAfter : 0;
    record("showHeyzapVideoAdWithCallBack", {}, "plays, then " + std::to_string(outcome));
    // The video is used up and counted as playing before after() is called, because a length of 0
    // runs the callback right there and its decrement must find the count already raised. Showing
    // another video needs a new fetch, or videoAvailable set again.
    config_.videoAvailable = false;
    ++videosPlaying_;
    // `outcome` is captured by value, so changing the config while the video plays doesn't alter
    // how this one ends.
    after(plays, TimerKind::VideoEnd, [this, outcome] {
        --videosPlaying_;
        native::heyzapVideoCompleted(kVideoName, outcome);
    });
}

bool DesktopHost::isHeyzapAvailable() { return answer("isHeyzapAvailable", config_.videoAvailable); }

void DesktopHost::stopHeyzapVideoAd() {
    record("stopHeyzapVideoAd");
    // Only a pending load is called off. A video already playing keeps its timer and still reports
    // its outcome, and a loaded one stays available.
    cancelTimers(TimerKind::VideoLoad);
}

// ---- banner, interstitial, promotion

void DesktopHost::createBannerAd() {
    record("createBannerAd");
    bannerShown_ = true;
}

void DesktopHost::hideBanner() {
    record("hideBanner");
    bannerShown_ = false;
}

void DesktopHost::preloadInterstitial() { record("preloadInterstitial"); }

// Changes no state: unlike a rewarded video, the interstitial isn't used up by being shown.
void DesktopHost::showInterstitial() {
    record("showInterstitial", {}, config_.interstitialAvailable ? "shown" : "none loaded");
}

bool DesktopHost::isInterstitialAvailable() {
    return answer("isInterstitialAvailable", config_.interstitialAvailable);
}

void DesktopHost::ads_pauseExpensiveWork() { record("ads_pauseExpensiveWork"); }
void DesktopHost::ads_resumeExpensiveWork() { record("ads_resumeExpensiveWork"); }

void DesktopHost::vantorraPromotionLoad() { record("vantorraPromotionLoad"); }
void DesktopHost::vantorraPromotionShow() { record("vantorraPromotionShow"); }
void DesktopHost::fetchVantorraSquare() { record("fetchVantorraSquare"); }

bool DesktopHost::isVantorraSquareReady() {
    return answer("isVantorraSquareReady", config_.promotionSquareAvailable);
}

void DesktopHost::showVantorraSquare() {
    // A show with nothing loaded also clears the flag of a square shown earlier.
    squareShown_ = config_.promotionSquareAvailable;
    record("showVantorraSquare", {}, squareShown_ ? "shown" : "none loaded");
}

bool DesktopHost::isVantorraSquareShows() { return answer("isVantorraSquareShows", squareShown_); }

void DesktopHost::hideVantorraSquare() {
    record("hideVantorraSquare");
    squareShown_ = false;
}

// ---- consent and data

void DesktopHost::preloadGDPR() { record("preloadGDPR"); }
void DesktopHost::openGDRP_window() { record("openGDRP_window"); }
bool DesktopHost::isGDPR_Optin() { return answer("isGDPR_Optin", config_.consentOptIn); }
bool DesktopHost::isCountryGDRP() { return answer("isCountryGDRP", config_.consentCountry); }
bool DesktopHost::countryHasPrivacy() { return answer("countryHasPrivacy", config_.privacyCountry); }

bool DesktopHost::didSeeGdrpWindowOnce() {
    return answer("didSeeGdrpWindowOnce", config_.sawConsentWindow);
}

bool DesktopHost::usercentricInitDone() {
    // Compared with the clock on each call instead of filed as a timer, so a change to
    // consentReadyAfter takes effect at once. With a value of 2, the answer turns true at about 2
    // s of host time, counted from the host's start and not from any call.
    return answer("usercentricInitDone", time_ + kTimeSlack >= config_.consentReadyAfter);
}

void DesktopHost::setAgeGateInfo(int age) { record("setAgeGateInfo", std::to_string(age)); }

void DesktopHost::cleanAppData() {
    record("cleanAppData");
    // The values in memory go first and the files after, so anything clearing them might write is
    // erased too. keptIds_ is left alone: ids already loaded stay the same for the rest of the
    // run.
    engine::UserDefault::getInstance().clearAll();
    eraseStore(engine::UserDefault::fileName());
    eraseStore(kShopFile);
}

bool DesktopHost::checkForInternetConnection() {
    return answer("checkForInternetConnection", config_.internet);
}

// ---- social links

void DesktopHost::openLink(const char* method, const std::string& url) {
    if (url.empty()) {
        record(method, {}, "no link");
        return;
    }
    // The link is opened before the call is logged, since the entry says whether that worked.
    const bool opened = engine::Device::openURL(url);
    record(method, {}, quoted(url) + (opened ? "" : " (not opened)"));
}

void DesktopHost::open_facebook() { openLink("open_facebook", config_.links.facebook); }
void DesktopHost::open_twitter() { openLink("open_twitter", config_.links.twitter); }
void DesktopHost::open_instagram() { openLink("open_instagram", config_.links.instagram); }

void DesktopHost::open_facebook_pellwick() {
    openLink("open_facebook_pellwick", config_.links.facebookStudio);
}

void DesktopHost::open_twitter_pellwick() { openLink("open_twitter_pellwick", config_.links.twitterStudio); }

void DesktopHost::open_instagram_pellwick() {
    openLink("open_instagram_pellwick", config_.links.instagramStudio);
}

// ---- identifiers and device facts

std::string DesktopHost::analyticsId(const std::string& configured, std::string AnalyticsIds::*kept) {
    // A configured id wins and leaves the file untouched.
    if (!configured.empty()) return configured;
    // The file is read, or made, at the first id the config doesn't supply, then held for the run.
    // A config that names all four ids therefore never causes host_ids.json to be written. `kept`
    // picks which of the four to return.
    if (!keptIds_) keptIds_ = loadOrCreateAnalyticsIds();
    return (*keptIds_).*kept;
}

std::string DesktopHost::getAndroidAdvertiserId() {
    return answer("getAndroidAdvertiserId", analyticsId(config_.advertiserId, &AnalyticsIds::advertiser));
}

std::string DesktopHost::getAppSetId() {
    return answer("getAppSetId", analyticsId(config_.appSetId, &AnalyticsIds::appSet));
}

std::string DesktopHost::getGameAnalyticsId() {
    return answer("getGameAnalyticsId", analyticsId(config_.gameAnalyticsId, &AnalyticsIds::gameAnalytics));
}

std::string DesktopHost::getAppsFlyerID() {
    return answer("getAppsFlyerID", analyticsId(config_.appsFlyerId, &AnalyticsIds::appsFlyer));
}

std::string DesktopHost::getOperatingSystemInfo() {
    return answer("getOperatingSystemInfo",
                  config_.osInfo.empty() ? systemDescription() : config_.osInfo);
}

// ---- share and notifications

void DesktopHost::showShareImageWithText(const std::string& text, const std::string& imagePath) {
    record("showShareImageWithText", quoted(text) + ", " + quoted(imagePath));
    shares_.push_back({text, imagePath});
    // Each share counts as finished successfully; the host has no path that reports a failure.
    native::onShareDidFinish(true);
}

void DesktopHost::showLocalNotification(const std::string& text, int delaySeconds, int id) {
    record("showLocalNotification",
           quoted(text) + ", " + std::to_string(delaySeconds) + ", " + std::to_string(id));
    // One entry per id: scheduling an id again replaces the old entry and moves it to the end.
    // With 1 and 2 pending, a new 1 leaves the order 2, 1.
    dropNotification(id);
    // The delay is stored and not acted on: no timer is filed, so an entry stays pending until it
    // is cancelled or replaced, however far host time runs.
    notifications_.push_back({id, text, delaySeconds, time_});
}

void DesktopHost::cancelLocalNotification(int id) {
    record("cancelLocalNotification", std::to_string(id));
    dropNotification(id);
}

// An id that isn't pending is no error; the list simply stays as it is.
void DesktopHost::dropNotification(int id) {
    notifications_.erase(std::remove_if(notifications_.begin(), notifications_.end(),
                                        [id](const Notification& n) { return n.id == id; }),
                         notifications_.end());
}

}  // namespace platform
