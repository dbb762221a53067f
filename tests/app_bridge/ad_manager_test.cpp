/*
 * Tests how AdManager takes input and sound away for a video, gives them back and reports to its
 * delegate, with the fixture's desktop host playing the ad service. The host config decides
 * whether a video is loaded and how it ends; frame() passes host time and delivers the answers,
 * while drain() delivers those already queued. Recorder notes the state of input and music inside
 * the delegate call, which lets the tests check order as well as results.
 */
#include "app/AdManager.h"

#include <vector>

#include "app/PlatformManager.h"
#include "app_bridge/BridgeFixture.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"

namespace bridge_test {
namespace {

// One delegate call with the surroundings it ran in. Comparing whole values checks the type, the
// state and both flags in a single expectation.
struct Heard {
    WATCH_VIDEO_TYPE type;
    int state;
    bool inputOn;     // when the delegate ran
    bool musicOn;
    bool operator==(const Heard& o) const {
        return type == o.type && state == o.state && inputOn == o.inputOn && musicOn == o.musicOn;
    }
};

// Lets GoogleTest print readable values when a comparison of Heard lists fails.
std::ostream& operator<<(std::ostream& out, const Heard& h) {
    return out << "{type " << h.type << ", state " << h.state << ", input " << h.inputOn << ", music " << h.musicOn << "}";
}

bool inputOn() { return engine::Director::getInstance().getEventDispatcher().isEnabled(); }
bool musicOn() { return engine::AudioEngine::getInstance().isBackgroundMusicPlaying(); }

class Recorder : public AdManagerDelegate {
public:
    void ad_video_didchange_state(WATCH_VIDEO_TYPE type, WATCH_VIDEO_STATE state) override {
        // The flags are sampled during the call. Read after frame() returns, they could not tell
        // whether input and music came back before or after the delegate was told.
        heard.push_back({type, state, inputOn(), musicOn()});
    }
    std::vector<Heard> heard;
};

class AdManagerTest : public BridgeTest {
protected:
    void SetUp() override {
        // The manager registers itself as the outcome receiver when first made; an earlier test
        // may have replaced that receiver since.
        PlatformManager::setCallBack([ads = ads](const char* name, int code) { ads->callback_ad_video(name, code); });
        // The lambda holds its own shared_ptr, so the manager stays alive for as long as this
        // receiver is registered, even after the fixture is gone.
        ads->setDelegate(&delegate);
        host.config().videoOutcomeAfter = 0.5;
        // Must come before the playback calls: it writes the tone file and opens the audio device
        // they use.
        startAudio({"tone"});
        engine::AudioEngine::getInstance().playBackgroundMusic("MP3/tone.mp3", true);
        // A running effect gives pausedEffects() something to count; the music is checked
        // separately through musicOn().
        effect = engine::AudioEngine::getInstance().playEffect("MP3/tone.mp3", true);
        // Without music playing, the later checks that a video silences it would pass for the
        // wrong reason, so a failure here stops the test.
        ASSERT_TRUE(musicOn());
    }
    // The delegate is a member of the fixture and the manager may outlive it, so it is detached
    // before it is destroyed.
    void TearDown() override { ads->setDelegate(nullptr); }

    // Shows a loaded video of `type` that ends with `outcome` after 0.5 s of host time.
    void showLoadedVideo(WATCH_VIDEO_TYPE type, int outcome) {
        host.config().videoAvailable = true;
        host.config().videoOutcome = outcome;
        ads->show_VideoAd(type);
    }

    std::shared_ptr<AdManager> ads = AdManager::getInstance();
    Recorder delegate;
    unsigned effect = 0;
};

// Outcomes 0, 1 and 2 end a video: sound and input are back before the delegate hears it.
TEST_F(AdManagerTest, EndOfVideoRestoresInputAndSoundBeforeTheDelegate) {
    for (int outcome : {0, 1, 2}) {
        delegate.heard.clear();
        showLoadedVideo(WATCH_VIDEO_TYPE_CONTINUE, outcome);
        EXPECT_FALSE(inputOn());
        EXPECT_FALSE(musicOn());
        EXPECT_GT(pausedEffects(), 0);
        // The outcome is due after 0.5 s. This first half must change nothing, and the second half
        // reaches the end.
        frame(0.25);
        EXPECT_FALSE(inputOn()) << "still playing";
        EXPECT_TRUE(delegate.heard.empty());

        frame(0.25);
        EXPECT_EQ(delegate.heard, (std::vector<Heard>{{WATCH_VIDEO_TYPE_CONTINUE, outcome, true, true}}));
        EXPECT_TRUE(inputOn());
        EXPECT_EQ(pausedEffects(), 0);
        // The type is still remembered after the video has ended, which the fetch test further
        // down relies on.
        EXPECT_EQ(ads->getVideoType(), WATCH_VIDEO_TYPE_CONTINUE);
    }
}

TEST_F(AdManagerTest, EndOfVideoWithoutDelegateStillRestores) {
    ads->setDelegate(nullptr);
    showLoadedVideo(WATCH_VIDEO_TYPE_SHOP_COINS, 0);
    // One step covers the whole 0.5 s. With no delegate to record anything, the restored input and
    // music are the evidence.
    frame(0.5);
    EXPECT_TRUE(inputOn());
    EXPECT_TRUE(musicOn());
}

// A show with no video loaded still takes input away; the host's answer 1 gives it back. The
// sound was never paused.
TEST_F(AdManagerTest, ShowWithoutVideoEndsWithOutcomeOne) {
    ads->show_VideoAd(WATCH_VIDEO_TYPE_VIDEO_BALL);
    EXPECT_FALSE(inputOn());
    EXPECT_TRUE(musicOn());
    // No host time is passed: the answer is already waiting in the main-thread queue.
    drain();
    EXPECT_EQ(delegate.heard, (std::vector<Heard>{{WATCH_VIDEO_TYPE_VIDEO_BALL, 1, true, true}}));
    EXPECT_TRUE(inputOn());
}

// The rest of the outcome table, each after a show: 5 and 7 reach the delegate only, the others
// nothing; none of them ends the video.
TEST_F(AdManagerTest, OtherOutcomesLeaveTheVideoRunning) {
    struct Case {
        int code;
        bool told;
    };
    // Besides the codes from 3 to 7, -1 and 99 check that numbers outside the table are ignored
    // too.
    for (const Case c : {Case{3, false}, Case{4, false}, Case{5, true}, Case{6, false}, Case{7, true},
                         Case{-1, false}, Case{99, false}}) {
        delegate.heard.clear();
        showLoadedVideo(WATCH_VIDEO_TYPE_CHALLENGE_CONTINUE, 0);
        // Calls the manager directly, as the registered receiver does, so the result can be
        // checked without a frame while the shown video is still pending.
        ads->callback_ad_video("rewarded", c.code);
        EXPECT_FALSE(inputOn()) << c.code;
        EXPECT_FALSE(musicOn()) << c.code;
        // Both flags are expected false in the told cases, because the delegate hears these codes
        // while the video still holds input and sound.
        if (c.told)
            EXPECT_EQ(delegate.heard,
                      (std::vector<Heard>{{WATCH_VIDEO_TYPE_CHALLENGE_CONTINUE, c.code, false, false}}));
        else
            EXPECT_TRUE(delegate.heard.empty()) << c.code;
        // The pending outcome 0 now arrives and gives input and sound back, so the next case
        // starts from a clean state.
        frame(0.5);  // the video ends
        EXPECT_TRUE(inputOn()) << c.code;
    }
}

TEST_F(AdManagerTest, OutcomeIsReportedWithTheLatestShownType) {
    showLoadedVideo(WATCH_VIDEO_TYPE_CONTINUE, 0);
    ads->show_VideoAd(WATCH_VIDEO_TYPE_STAR_MULTIPLIER);  // none left: answers 1 at once
    drain();
    frame(0.5);
    // Two answers are expected: first 1 for the second show, then 0 when the first video ends.
    // Both carry STAR_MULTIPLIER, since the manager remembers one type and the second show
    // replaced CONTINUE. The assertion guards the indexing below.
    ASSERT_EQ(delegate.heard.size(), 2u);
    EXPECT_EQ(delegate.heard[0].type, WATCH_VIDEO_TYPE_STAR_MULTIPLIER);
    EXPECT_EQ(delegate.heard[0].state, 1);
    EXPECT_EQ(delegate.heard[1].type, WATCH_VIDEO_TYPE_STAR_MULTIPLIER);
    EXPECT_EQ(delegate.heard[1].state, 0);
}

TEST_F(AdManagerTest, FetchWhileAvailableReportsStateFiveWithTheRememberedType) {
    // This show sets the remembered type. Its own answer is drained and cleared, as is the call
    // log, so what follows comes from the fetch alone.
    ads->show_VideoAd(WATCH_VIDEO_TYPE_ONE_MORE_PINATA);
    drain();
    delegate.heard.clear();
    host.config().videoAvailable = true;
    host.callLog().clear();

    ads->fetch_VideoAd(WATCH_VIDEO_TYPE_GAMEOVER_COINS);
    // No drain or frame is needed: with a video ready, the fetch tells the delegate before it
    // returns. It keeps the old type and never asks the host to load.
    EXPECT_EQ(delegate.heard, (std::vector<Heard>{{WATCH_VIDEO_TYPE_ONE_MORE_PINATA, 5, true, true}}));
    EXPECT_EQ(ads->getVideoType(), WATCH_VIDEO_TYPE_ONE_MORE_PINATA);
    EXPECT_EQ(host.callLog().count("fetchHeyzapVideoAd"), 0u);
}

TEST_F(AdManagerTest, FetchLoadsAVideoAndTheHostReportsItReady) {
    host.config().videoReadyAfter = 1.0;
    ads->fetch_VideoAd(WATCH_VIDEO_TYPE_GAMEOVER_COINS);
    // Unlike the fetch with a video ready, this one has to load, so it takes over the requested
    // type at once, before the host has answered.
    EXPECT_EQ(ads->getVideoType(), WATCH_VIDEO_TYPE_GAMEOVER_COINS);
    EXPECT_EQ(host.callLog().count("fetchHeyzapVideoAd"), 1u);
    EXPECT_FALSE(ads->is_available_VideoAd());
    // Reaches the 1.0 s set above, at which point the host reports the video and the delegate
    // hears state 5.
    frame(1.0);
    EXPECT_TRUE(ads->is_available_VideoAd());
    EXPECT_EQ(delegate.heard, (std::vector<Heard>{{WATCH_VIDEO_TYPE_GAMEOVER_COINS, 5, true, true}}));
}

TEST_F(AdManagerTest, InterstitialAndBannerGoToTheHost) {
    host.config().interstitialAvailable = true;
    EXPECT_TRUE(ads->is_available_Interstitial());
    ads->fetch_InterstitialAd();
    ads->show_InterstitialAd();
    EXPECT_EQ(host.callLog().count("preloadInterstitial"), 1u);
    EXPECT_EQ(host.callLog().count("showInterstitial"), 1u);

    // Raised by hand so that the check below shows showBanner() clearing it.
    ads->setRefreshing_baner_now(true);
    AdManager::showBanner();
    EXPECT_TRUE(host.bannerShown());
    EXPECT_FALSE(ads->getRefreshing_baner_now());
    AdManager::hideBanner();
    EXPECT_FALSE(host.bannerShown());
}

TEST_F(AdManagerTest, BannerRefreshBringsTheBannerBackOnce) {
    auto& director = engine::Director::getInstance();
    director.runWithScene(engine::Scene::create());
    AdManager::showBanner();
    ads->refresh_BannerAd();
    ads->refresh_BannerAd();  // replaces the pending one
    EXPECT_FALSE(host.bannerShown());
    EXPECT_TRUE(ads->getRefreshing_baner_now());
    // Five steps of 1/60 s, about 0.083 s in all, are enough for the pending refresh to run.
    for (int i = 0; i < 5; ++i) director.step(1.0f / 60);
    EXPECT_TRUE(host.bannerShown());
    EXPECT_FALSE(ads->getRefreshing_baner_now());
    // One creation belongs to the first showBanner() and one to the refresh. Had both refresh
    // calls stayed pending, the count would be 3.
    EXPECT_EQ(host.callLog().count("createBannerAd"), 2u);
}

}  // namespace
}  // namespace bridge_test
