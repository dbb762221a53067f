#pragma once
// The host activity on a desktop: a pretend device whose answers come from a DesktopHostConfig
// (a JSON file given with --host, or set directly), with every call recorded.
//
// Main thread only. Delayed answers (a video that finishes playing, a video that finishes
// loading) wait for host time, which the application advances once a frame with update(dt);
// every answer then goes through the main-thread queue, so the game hears it in a later drain.
//
// Rewarded videos follow one rule the game depends on: every shown video ends with exactly one
// outcome 0, 1 or 2. A video shown while none is loaded reports 1 in the next drain; a loaded one
// reports the configured outcome after it has played. A fetch loads a video after the configured
// time, and the host then reports state 5.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/AnalyticsIds.h"
#include "platform/CallLog.h"
#include "platform/DesktopHostConfig.h"
#include "platform/HostActivity.h"

namespace platform {

class DesktopHost : public HostActivity {
public:
    struct Share {
        std::string text;
        std::string imagePath;
    };
    struct Notification {
        int id = 0;
        std::string text;
        int delaySeconds = 0;
        double scheduledAt = 0;  // host time of the call
    };

    DesktopHost() = default;
    explicit DesktopHost(DesktopHostConfig config) : config_(std::move(config)) {}

    // Reads a JSON config over the current one (see DesktopHostConfig.h). A missing, unreadable
    // or faulty file changes nothing, logs the fault, and returns false with `error` set.
    bool loadConfigFile(const std::string& path, std::string* error = nullptr);
    bool loadConfigString(const std::string& json, std::string* error = nullptr);

    // The live facts; change them at any time.
    DesktopHostConfig& config() { return config_; }
    const DesktopHostConfig& config() const { return config_; }

    // Advances host time by `dt` seconds and fires every delayed answer that has come due.
    void update(double dt);
    double time() const { return time_; }

    const CallLog& callLog() const { return log_; }
    CallLog& callLog() { return log_; }
    void printCallLog(FILE* out) const { log_.print(out); }

    const std::vector<Share>& shares() const { return shares_; }
    // Pending notifications in the order they were scheduled.
    const std::vector<Notification>& notifications() const { return notifications_; }
    bool bannerShown() const { return bannerShown_; }
    bool videoPlaying() const { return videosPlaying_ > 0; }

    // HostActivity
    void fetchHeyzapVideoAd() override;
    void showHeyzapVideoAdWithCallBack() override;
    bool isHeyzapAvailable() override;
    void stopHeyzapVideoAd() override;

    void createBannerAd() override;
    void hideBanner() override;
    void preloadInterstitial() override;
    void showInterstitial() override;
    bool isInterstitialAvailable() override;
    void ads_pauseExpensiveWork() override;
    void ads_resumeExpensiveWork() override;

    void preloadGDPR() override;
    void openGDRP_window() override;
    bool isGDPR_Optin() override;
    bool isCountryGDRP() override;
    bool countryHasPrivacy() override;
    bool didSeeGdrpWindowOnce() override;
    bool usercentricInitDone() override;
    void setAgeGateInfo(int age) override;
    void cleanAppData() override;

    bool checkForInternetConnection() override;

    void vantorraPromotionLoad() override;
    void vantorraPromotionShow() override;
    void fetchVantorraSquare() override;
    bool isVantorraSquareReady() override;
    void showVantorraSquare() override;
    bool isVantorraSquareShows() override;
    void hideVantorraSquare() override;

    void open_facebook() override;
    void open_twitter() override;
    void open_instagram() override;
    void open_facebook_pellwick() override;
    void open_twitter_pellwick() override;
    void open_instagram_pellwick() override;

    std::string getAndroidAdvertiserId() override;
    std::string getAppSetId() override;
    std::string getGameAnalyticsId() override;
    std::string getAppsFlyerID() override;
    std::string getOperatingSystemInfo() override;

    void showShareImageWithText(const std::string& text, const std::string& imagePath) override;
    void showLocalNotification(const std::string& text, int delaySeconds, int id) override;
    void cancelLocalNotification(int id) override;

private:
    enum class TimerKind { VideoLoad, VideoEnd };
    struct Timer {
        double due;
        uint64_t order;
        TimerKind kind;
        std::function<void()> fire;
    };

    void record(const char* method, std::string arguments = {}, std::string result = {});
    bool answer(const char* method, bool value);
    std::string answer(const char* method, std::string value);
    // Runs `fire` once host time has advanced `delay` seconds (at once for 0; never for kNever).
    void after(double delay, TimerKind kind, std::function<void()> fire);
    void cancelTimers(TimerKind kind);
    bool loading(TimerKind kind) const;
    void openLink(const char* method, const std::string& url);
    void dropNotification(int id);
    std::string analyticsId(const std::string& configured, std::string AnalyticsIds::*kept);

    DesktopHostConfig config_;
    CallLog log_;
    double time_ = 0;
    uint64_t timerOrder_ = 0;
    std::vector<Timer> timers_;
    int videosPlaying_ = 0;
    bool bannerShown_ = false;
    bool squareShown_ = false;
    std::optional<AnalyticsIds> keptIds_;
    std::vector<Share> shares_;
    std::vector<Notification> notifications_;
};

}  // namespace platform
