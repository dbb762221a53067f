#pragma once
// The game's ads: rewarded videos (why one is watched, and its outcome told to one delegate),
// interstitials and the banner, all through PlatformManager.
//
// While a rewarded video shows the game takes no input and its sound is paused; the outcomes that
// end a video (0, 1, 2) restore both before the delegate hears them, so a delegate may start
// animations, sounds and rewards at once. The delegate grants the reward; this grants nothing.
// Main thread only.
#include <functional>
#include <memory>
#include <string>

// Why a rewarded video is watched.
enum WATCH_VIDEO_TYPE : int {
    WATCH_VIDEO_TYPE_NONE = 0,
    WATCH_VIDEO_TYPE_GAMEOVER_COINS = 1,  // also the type of every prefetch
    WATCH_VIDEO_TYPE_CONTINUE = 3,
    WATCH_VIDEO_TYPE_SHOP_COINS = 4,
    WATCH_VIDEO_TYPE_TRY_MISSION_BALL = 5,
    WATCH_VIDEO_TYPE_CHALLENGE_CONTINUE = 6,
    WATCH_VIDEO_TYPE_COIN_SHOP_COINS = 7,
    WATCH_VIDEO_TYPE_ONE_MORE_PINATA = 8,
    WATCH_VIDEO_TYPE_STAR_MULTIPLIER = 9,
    WATCH_VIDEO_TYPE_CHALLENGE_TIMER = 10,
    WATCH_VIDEO_TYPE_VIDEO_BALL = 11,
};

// The host's outcome code, passed through unchanged (any int).
enum WATCH_VIDEO_STATE : int {
    WATCH_VIDEO_STATE_REWARDED = 0,     // watched: the reward is earned
    WATCH_VIDEO_STATE_NOT_FINISHED = 1, // ended without a reward
    WATCH_VIDEO_STATE_FAILED = 2,       // ended without a reward
    WATCH_VIDEO_STATE_STARTED = 3,      // dropped
    WATCH_VIDEO_STATE_CLICKED = 4,      // dropped
    WATCH_VIDEO_STATE_AVAILABLE = 5,    // a rewarded video is ready
    WATCH_VIDEO_STATE_PASSED = 7,       // handed on; no receiver acts on it
};

class AdManagerDelegate {
public:
    virtual void ad_video_didchange_state(WATCH_VIDEO_TYPE type, WATCH_VIDEO_STATE state) = 0;

protected:
    ~AdManagerDelegate() = default;
};

class AdManager : public std::enable_shared_from_this<AdManager> {
public:
    // The action on the running scene that brings the banner back after a refresh.
    static constexpr int kBannerRefreshActionTag = 1112;
    static constexpr float kBannerRefreshDelay = 0.05f;

    // Made on first use; it then receives the host's rewarded-video outcomes.
    static std::shared_ptr<AdManager> getInstance();
    // Forgets the manager (its delegate, video type and banner count), as a new process would
    // start; the next getInstance() makes one that receives the outcomes.
    static void destroyInstance();

    virtual ~AdManager() = default;

    // Not owned; setting replaces the previous delegate.
    virtual AdManagerDelegate* getDelegate() const { return Delegate; }
    virtual void setDelegate(AdManagerDelegate* delegate) { Delegate = delegate; }
    virtual bool getRefreshing_baner_now() const { return Refreshing_baner_now; }
    virtual void setRefreshing_baner_now(bool on) { Refreshing_baner_now = on; }
    virtual int getRefresh_count() const { return Refresh_count; }
    virtual void setRefresh_count(int count) { Refresh_count = count; }

    // ---- rewarded video
    bool is_available_VideoAd() const;
    // With a video already available the delegate hears (remembered type, 5) at once and `type`
    // is dropped; otherwise `type` is remembered and a video is loaded.
    void fetch_VideoAd(WATCH_VIDEO_TYPE type);
    // Input off, `type` remembered, sound paused (when a video is available), then the host shows.
    void show_VideoAd(WATCH_VIDEO_TYPE type);
    // The outcome receiver; `name` is not used.
    void callback_ad_video(const std::string& name, int code);
    WATCH_VIDEO_TYPE getVideoType() const { return videoType; }

    // ---- interstitial and banner
    bool is_available_Interstitial() const;
    void fetch_InterstitialAd();
    void show_InterstitialAd();
    void fetch_BannerAd() {}
    static void showBanner();
    static void hideBanner();
    // Hides the banner and shows it again 0.05 s later.
    void refresh_BannerAd();
    // A receiver of the host's video outcomes that keeps this manager alive; the manager hands it
    // to PlatformManager::setCallBack when it is created.
    std::function<void(const char*, int)> outcomeReceiver();

private:
    AdManager() = default;
    static std::shared_ptr<AdManager>& instanceSlot();
    void tellDelegate(int code);

    WATCH_VIDEO_TYPE videoType = WATCH_VIDEO_TYPE_NONE;
    AdManagerDelegate* Delegate = nullptr;
    bool Refreshing_baner_now = false;
    int Refresh_count = 0;
};
