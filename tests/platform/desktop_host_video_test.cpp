// The rule the game's input depends on: every shown video ends with exactly one outcome 0, 1 or 2,
// always in a later frame.
#include <gtest/gtest.h>

#include "PlatformFixture.h"
#include "platform/DesktopHost.h"

namespace {

using platform::DesktopHost;
using platform_test::NativeRecorder;
using DesktopHostVideoTest = platform_test::PlatformTest;

// One frame as the application runs it: host time, then the main-thread queue.
void frame(DesktopHost& host, double dt = 0.1) {
    // The host's time moves first, so an outcome that falls due in this step is queued before the
    // drain and delivered in the same frame. The reverse order would shift timed endings one frame
    // later and break the frame numbers expected below.
    host.update(dt);
    engine::MainThreadQueue::instance().drain();
}

TEST_F(DesktopHostVideoTest, AShownVideoEndsWithExactlyOneOutcomeInALaterFrame) {
    // With frames of 0.1 s, a video that plays 0.5 s ends in frame 5, one of 1.0 s in frame 10 and
    // one of 0.3 s in frame 3. When none is loaded the play time does not count, and the show ends
    // as 1 in the next frame.
    struct Case {
        const char* what;
        bool available;
        int outcome;
        double plays;
        int expected;
        int frame;  // 1: the frame right after the show
    } cases[] = {
        {"none loaded", false, 0, 0.5, 1, 1},
        {"earned after 0.5 s", true, 0, 0.5, 0, 5},
        {"not earned (2) at once", true, 2, 0, 2, 1},
        {"not earned (1) after 1 s", true, 1, 1.0, 1, 10},
        {"an outcome outside 0 to 2 ends as 1", true, 4, 0.3, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The queue is shared by the whole process; an answer left from the previous row would
        // otherwise reach this row's recorder.
        engine::MainThreadQueue::instance().clear();
        NativeRecorder got;
        DesktopHost host;
        host.config().videoAvailable = c.available;
        host.config().videoOutcome = c.outcome;
        host.config().videoOutcomeAfter = c.plays;

        host.showHeyzapVideoAdWithCallBack();
        EXPECT_TRUE(got.videos.empty()) << "answered inside the call";
        int endedAt = 0;
        // Thirty frames run far past the latest expected end, frame 10, so a surplus second
        // outcome would show up in the list of codes.
        for (int f = 1; f <= 30; ++f) {
            frame(host);
            if (!got.videos.empty() && endedAt == 0) endedAt = f;
        }
        EXPECT_EQ(got.videoCodes(), std::vector<int>{c.expected});
        EXPECT_EQ(endedAt, c.frame);
        EXPECT_FALSE(host.isHeyzapAvailable()) << "a shown video is used up";
        EXPECT_FALSE(host.videoPlaying());
    }
}

TEST_F(DesktopHostVideoTest, ASecondShowWhileTheFirstPlaysGetsItsOwnOutcome) {
    NativeRecorder got;
    DesktopHost host;
    host.config().videoAvailable = true;
    host.config().videoOutcome = 0;
    host.config().videoOutcomeAfter = 0.5;
    host.showHeyzapVideoAdWithCallBack();
    host.showHeyzapVideoAdWithCallBack();
    EXPECT_TRUE(host.videoPlaying());
    for (int f = 0; f < 10; ++f) frame(host);
    // The first show used up the loaded video, so the second ends as 1 straight away, ahead of the
    // 0 that the first earns after 0.5 s.
    EXPECT_EQ(got.videoCodes(), (std::vector<int>{1, 0}));
}

TEST_F(DesktopHostVideoTest, AFetchedVideoBecomesReadyLaterAndReportsState5Once) {
    NativeRecorder got;
    DesktopHost host;
    host.config().videoReadyAfter = 1.0;
    host.fetchHeyzapVideoAd();
    host.fetchHeyzapVideoAd();  // already loading: no second load
    // Nine frames make about 0.9 s; the single frame after the checks completes the 1.0 s load.
    for (int f = 0; f < 9; ++f) frame(host);
    EXPECT_FALSE(host.isHeyzapAvailable());
    EXPECT_TRUE(got.videos.empty());
    frame(host);
    EXPECT_TRUE(host.isHeyzapAvailable());
    EXPECT_EQ(got.videoCodes(), std::vector<int>{5});

    host.fetchHeyzapVideoAd();  // one is loaded: nothing to do
    for (int f = 0; f < 20; ++f) frame(host);
    EXPECT_EQ(got.videoCodes(), std::vector<int>{5});

    host.showHeyzapVideoAdWithCallBack();
    for (int f = 0; f < 10; ++f) frame(host);
    // The outcome and play time are the config's defaults here.
    EXPECT_EQ(got.videoCodes(), (std::vector<int>{5, 0}));
}

TEST_F(DesktopHostVideoTest, StopCancelsALoadAndWithoutAdsAFetchLoadsNothing) {
    NativeRecorder got;
    DesktopHost host;
    host.config().videoReadyAfter = 0.5;
    host.fetchHeyzapVideoAd();
    host.stopHeyzapVideoAd();
    // Two seconds, four times the delay, so a load that was not cancelled would have finished.
    for (int f = 0; f < 20; ++f) frame(host);
    EXPECT_FALSE(host.isHeyzapAvailable());

    DesktopHost noAds;
    noAds.fetchHeyzapVideoAd();
    // Here videoReadyAfter keeps its default. These frames cover 2000 s in all, so even a very
    // slow load would show.
    for (int f = 0; f < 20; ++f) frame(noAds, 100);
    EXPECT_FALSE(noAds.isHeyzapAvailable());
    EXPECT_TRUE(got.videos.empty());
}

}  // namespace
