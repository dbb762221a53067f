/*
 * Passes ad requests to PlatformManager and routes rewarded-video outcomes back to one delegate. A
 * show or a fetch stores the video type, and the host later answers through the receiver with a
 * bare code; tellDelegate() joins the two, so the delegate hears the type stored last. Codes 0 to
 * 2 also undo the input and sound changes made by show_VideoAd(). Banner refreshes are a hide
 * followed by a delayed show on the running scene.
 */
#include "app/AdManager.h"

#include "app/PlatformManager.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/services/AudioEngine.h"

namespace {

void setInput(bool on) { engine::Director::getInstance().getEventDispatcher().setEnabled(on); }

void pauseSound() {
    auto& audio = engine::AudioEngine::getInstance();
    audio.pauseBackgroundMusic();
    audio.pauseAllEffects();
}

void resumeSound() {
    auto& audio = engine::AudioEngine::getInstance();
    audio.resumeBackgroundMusic();
    audio.resumeAllEffects();
}

}  // namespace

std::shared_ptr<AdManager>& AdManager::instanceSlot() {
    static auto* slot = new std::shared_ptr<AdManager>();  // lives to the end of the process
    return *slot;
}

std::shared_ptr<AdManager> AdManager::getInstance() {
    std::shared_ptr<AdManager>& slot = instanceSlot();
    if (!slot) {
        // The slot must own the object before outcomeReceiver() runs, because shared_from_this()
        // needs an existing shared_ptr owner.
        slot.reset(new AdManager());
        PlatformManager::setCallBack(slot->outcomeReceiver());
    }
    return slot;
}

// Drops the slot's reference; the object itself lives on while a receiver or a caller still holds
// a shared_ptr to it.
void AdManager::destroyInstance() { instanceSlot().reset(); }

std::function<void(const char*, int)> AdManager::outcomeReceiver() {
    return [self = shared_from_this()](const char* name, int code) {
        // A null name becomes "", since a std::string must not be built from a null pointer.
        self->callback_ad_video(name ? name : "", code);
    };
}

// ---- rewarded video

bool AdManager::is_available_VideoAd() const { return PlatformManager::isHeyzapAvalaible(); }

void AdManager::fetch_VideoAd(WATCH_VIDEO_TYPE type) {
    if (is_available_VideoAd()) {
        tellDelegate(WATCH_VIDEO_STATE_AVAILABLE);
        return;
    }
    videoType = type;
    PlatformManager::fetchVideoAds();
}

void AdManager::show_VideoAd(WATCH_VIDEO_TYPE type) {
    // Input goes off whether or not a video is available, and stays off until outcome 0, 1 or 2
    // reaches callback_ad_video().
    setInput(false);
    videoType = type;
    if (is_available_VideoAd()) pauseSound();
    PlatformManager::showVideoAds(outcomeReceiver());
}

void AdManager::callback_ad_video(const std::string&, int code) {
    switch (code) {
        case WATCH_VIDEO_STATE_REWARDED:
        case WATCH_VIDEO_STATE_NOT_FINISHED:
        case WATCH_VIDEO_STATE_FAILED:
            // The video is over: sound and input come back before the delegate runs; input comes
            // back even when the delegate shows the next video at once (it switches it off again).
            resumeSound();
            setInput(true);
            tellDelegate(code);
            break;
        case WATCH_VIDEO_STATE_AVAILABLE:
        case WATCH_VIDEO_STATE_PASSED:
            tellDelegate(code);
            break;
        default:
            break;
    }
}

void AdManager::tellDelegate(int code) {
    // Without a delegate the outcome is dropped, not kept for one set later.
    if (Delegate) Delegate->ad_video_didchange_state(videoType, static_cast<WATCH_VIDEO_STATE>(code));
}

// ---- interstitial and banner

bool AdManager::is_available_Interstitial() const { return PlatformManager::isInterstitialAvailable(); }
void AdManager::fetch_InterstitialAd() { PlatformManager::preloadInterstisial(); }
void AdManager::show_InterstitialAd() { PlatformManager::showInterstisial(); }

void AdManager::showBanner() {
    getInstance()->setRefreshing_baner_now(false);
    PlatformManager::showBanner();
}

void AdManager::hideBanner() { PlatformManager::hideBanner(); }

void AdManager::refresh_BannerAd() {
    setRefreshing_baner_now(true);
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    // A second refresh within the delay cancels the first one's pending show, so the wait starts
    // again from the latest call.
    if (scene) scene->stopActionByTag(kBannerRefreshActionTag);
    hideBanner();
    if (!scene) {
        // Nothing to wait on: bring the banner back now rather than never.
        showBanner();
        return;
    }
    auto* again = engine::Sequence::create(engine::DelayTime::create(kBannerRefreshDelay),
                                           engine::CallFunc::create([] { showBanner(); }));
    again->setTag(kBannerRefreshActionTag);
    scene->runAction(again);
}
