// The sync protocol against real HTTP servers on 127.0.0.1.
#include <algorithm>
#include <atomic>

#include "TimeTestSupport.h"
#include "engine/core/Scene.h"
#include "zq/ZQUserDefault.h"

using namespace zq_time_test;

namespace {

// Counts the calls from the clock, so a test can tell one notification per finished sync from none
// or several.
struct SyncCounter : ZQWorldTimeSyncDelegate {
    int calls = 0;
    void didSyncTimeSuccessfully() override { ++calls; }
};

// Swaps in a new empty scene, which lets a test check that the clock's ticking does not hang on
// the scene it started in.
void runScene() {
    auto* scene = engine::Scene::create();
    engine::Director::getInstance().replaceScene(scene);
}

}  // namespace

TEST_F(WorldTimeTest, GoodAnswerSyncsStartsNewTimersAndTellsTheDelegate) {
    registerWorldTimers();
    // This timer already has a start, so the sync must leave it at 12345 while the timers without
    // one get the synced time.
    ZQUserDefault::getInstance()->setIntegerForKey("timer_gift_key", 12'345);  // ran before
    SyncCounter delegate;
    clock()->setDelegate(&delegate);
    first.answerDate("Date", kGoodDate);

    clock()->init();
    EXPECT_TRUE(clock()->getIsSyncing());
    ASSERT_TRUE(waitForSync());

    EXPECT_EQ(clock()->get_time(), kGoodSeconds);
    EXPECT_TRUE(clock()->time_available());
    EXPECT_FALSE(clock()->getIsSyncing());
    EXPECT_FALSE(clock()->getIsTryingToSync());
    EXPECT_EQ(delegate.calls, 1);
    // The date parts are kept as strings with an unpadded month: "03", "1", "2023". Joined in that
    // order they give the "0312023" expected from getLastSyncDate below.
    EXPECT_EQ(clock()->get_lastSyncDate(), (std::vector<std::string>{"03", "1", "2023", "08:09:10"}));
    const WORLDTIME_INFO info = clock()->get_last_synced_world_time();
    EXPECT_TRUE(info.valid);
    EXPECT_EQ((std::vector<int>{info.day, info.month, info.year, info.hour}), (std::vector<int>{3, 1, 2023, 8}));
    EXPECT_EQ(clock()->getLastSyncDate(), "0312023");
    EXPECT_EQ(clock()->getLastSyncDay(), "03");

    EXPECT_EQ(ZQTimers::getTimeStart("BallMissionTimerKey"), kGoodSeconds);
    EXPECT_EQ(ZQTimers::getTimeStart("challenges_timer_key"), kGoodSeconds);
    EXPECT_EQ(ZQTimers::getTimeStart("timer_gift_key"), 12'345);

    // One sync makes exactly one request, a POST with nothing in its body, and the second address
    // is not touched while the first one answers.
    EXPECT_EQ(first.methods(), std::vector<std::string>{"POST"});
    EXPECT_EQ(first.bodies(), std::vector<std::string>{""});
    EXPECT_EQ(second.hits(), 0);

    // A later sync moves the clock but leaves running timers alone.
    first.answerDate("Date", "Tue, 03 Jan 2023 09:00:00 GMT");
    clock()->sync(0);
    ASSERT_TRUE(waitForSync());
    // From 08:09:10 to 09:00:00 is 50 minutes and 50 seconds, hence the offset added to the first
    // answer's time.
    EXPECT_EQ(clock()->get_time(), kGoodSeconds + 50 * 60 + 50);
    EXPECT_EQ(ZQTimers::getTimeStart("BallMissionTimerKey"), kGoodSeconds);
    EXPECT_EQ(delegate.calls, 2);
}

TEST_F(WorldTimeTest, ClockTicksOncePerSecondOfPlayAcrossScenesAndStopsWhilePaused) {
    first.answerDate("Date", kGoodDate);
    runScene();
    clock()->sync(0);
    ASSERT_TRUE(waitForSync());

    play(1.0f);
    EXPECT_EQ(clock()->get_time(), kGoodSeconds + 1);
    EXPECT_EQ(clock()->getTime_local(), deviceNow);

    // The scene changes between two stretches of play. The total must be 1 + 2 = 3 seconds, so
    // nothing is lost or counted twice at the change.
    runScene();
    play(2.0f);
    EXPECT_EQ(clock()->get_time(), kGoodSeconds + 3);

    engine::Director::getInstance().pause();
    play(5.0f);
    EXPECT_EQ(clock()->get_time(), kGoodSeconds + 3);
    engine::Director::getInstance().resume();
    // The extra 0.1 makes up for that uncounted frame, so a full second is still gained and the
    // clock goes from 3 to 4.
    play(1.1f);  // the first frame after a resume counts no time
    EXPECT_EQ(clock()->get_time(), kGoodSeconds + 4);
}

TEST_F(WorldTimeTest, NoAnswerRetriesAfterTwoSecondsOfGameTime) {
    setUrls(kNoServerUrl, second.url());
    first.answerDate("Date", kGoodDate);
    clock()->sync(0);
    // No sync can succeed here, so the test waits for the request to end instead of using
    // waitForSync.
    ASSERT_TRUE(waitFor([] { return !clock()->getIsSyncing(); }));
    EXPECT_EQ(clock()->get_time(), 0);
    EXPECT_EQ(clock()->getUrlRetryCount(), 0);  // no answer is not a wrong answer

    setUrls(first.url(), second.url());
    // Stops just short of the two second delay. settle gives a request sent too early the chance
    // to arrive, otherwise the zero hits would prove little. The next 0.1 completes the delay.
    play(1.9f);
    settle();
    EXPECT_EQ(first.hits(), 0);
    play(0.1f);
    ASSERT_TRUE(waitForSync());
    EXPECT_EQ(first.hits(), 1);
    EXPECT_EQ(clock()->get_time(), kGoodSeconds);
}

TEST_F(WorldTimeTest, UnusableAnswersSwitchToTheSecondAddressOnTheSixteenth) {
    int n = 0;
    first.answer([&n](httplib::Response& res) {
        // no Date at all, then a Date that does not parse, in turn
        if (n++ % 2) res.set_header("Date", "sometime last week");
        res.set_content("ok", "text/plain");
    });
    second.answerDate("Date", kGoodDate);

    clock()->sync(0);
    for (int i = 1; i <= ZQWorldTimeRequest::kUrlSwitchCount; ++i) {
        // The answer must be counted before game time moves on, because the retry is timed by
        // play. On the last round the count has reached the switch value, yet the second address
        // is first asked after the following two seconds.
        ASSERT_TRUE(waitFor([i] { return clock()->getUrlRetryCount() == i; })) << "answer " << i;
        EXPECT_EQ(clock()->get_time(), 0);
        EXPECT_EQ(second.hits(), 0);
        play(2.0f);
    }
    ASSERT_TRUE(waitForSync());
    EXPECT_EQ(first.hits(), 16);
    EXPECT_EQ(second.hits(), 1);
    EXPECT_EQ(clock()->get_time(), kGoodSeconds);

    // The count is never reset: the second address stays.
    second.answerDate("Date", "Tue, 03 Jan 2023 09:00:00 GMT");
    // A new sync goes straight to the second address, so its hits rise to 2 while the first server
    // stays at 16.
    clock()->sync(0);
    ASSERT_TRUE(waitForSync());
    EXPECT_EQ(second.hits(), 2);
    EXPECT_EQ(first.hits(), 16);
}

TEST_F(WorldTimeTest, DateHeaderIsFoundWhateverItsCaseAndStatus) {
    struct Case {
        const char* name;
        int status;
    };
    for (const Case& c : {Case{"Date", 200}, Case{"date", 200}, Case{"DATE", 200}, Case{"Date", 403}, Case{"date", 500}}) {
        // Each case needs a clock without a time. Otherwise the value from the case before would
        // equal kGoodSeconds and hide a failure.
        freshProcess();
        first.answerDate(c.name, kGoodDate, c.status);
        clock()->sync(0);
        ASSERT_TRUE(waitForSync()) << c.name << " with status " << c.status;
        EXPECT_EQ(clock()->get_time(), kGoodSeconds);
        // A 403 or 500 that carries a readable Date is a full success, so it must not count
        // towards the address switch.
        EXPECT_EQ(clock()->getUrlRetryCount(), 0);
    }
}

TEST_F(WorldTimeTest, OnlyTheHeadersOfAHugePageAreFetched) {
    // A page larger than any answer the client keeps, served in pieces while the client reads.
    static constexpr size_t kPage = 48u << 20, kPiece = 64u << 10;
    // Atomic because the server's thread adds to it while the test thread reads it.
    std::atomic<size_t> served{0};
    first.answer([&served](httplib::Response& res) {
        res.set_header("Date", kGoodDate);
        res.set_content_provider(kPage, "text/html", [&served](size_t offset, size_t, httplib::DataSink& sink) {
            // The min cuts the last piece at the end of the page, since a provider must not write
            // past the length it announced.
            const std::string piece(std::min(kPiece, kPage - offset), 'x');
            // A failed write means the client has closed the connection. Returning false ends the
            // transfer, so served counts only the pieces that were written.
            if (!sink.write(piece.data(), piece.size())) return false;
            served += piece.size();
            return true;
        });
    });
    clock()->sync(0);
    ASSERT_TRUE(waitForSync());
    EXPECT_EQ(clock()->get_time(), kGoodSeconds);
    settle();
    // What the socket buffers took before the client hung up, far from the whole page.
    EXPECT_LT(served.load(), 16u << 20);
}

TEST_F(WorldTimeTest, OfflineDeviceStillAsksAndCanSync) {
    host.online = false;
    first.answerDate("Date", kGoodDate);
    clock()->sync(0);
    // While the device is offline the clock reports that it is trying, not syncing, but the
    // request still goes out and its answer is accepted.
    EXPECT_FALSE(clock()->getIsSyncing());
    EXPECT_TRUE(clock()->getIsTryingToSync());
    ASSERT_TRUE(waitForSync());
    EXPECT_EQ(first.hits(), 1);
    EXPECT_FALSE(clock()->getIsTryingToSync());
}

TEST_F(WorldTimeTest, AddressesThatAreNotWebAddressesFallBackToTheDefaults) {
    ZQWorldTimeRequest request;
    setUrls("file:///etc/passwd", "");
    EXPECT_EQ(request.getUrl(0), ZQWorldTimeRequest::kDefaultUrls[0]);
    EXPECT_EQ(request.getUrl(1), ZQWorldTimeRequest::kDefaultUrls[1]);
    // rfind with position 0 can only match at the very start, so a result of 0 means the address
    // begins with https.
    EXPECT_EQ(std::string(ZQWorldTimeRequest::kDefaultUrls[0]).rfind("https://", 0), 0u);
    EXPECT_EQ(std::string(ZQWorldTimeRequest::kDefaultUrls[1]).rfind("https://", 0), 0u);
    // The same request object returns the new addresses, so getUrl must look them up on each call
    // and not keep those from its construction.
    setUrls(first.url(), second.url("/time"));
    EXPECT_EQ(request.getUrl(0), first.url());
    EXPECT_EQ(request.getUrl(1), second.url("/time"));
}

TEST_F(WorldTimeTest, ReleasedClockIgnoresAnAnswerInFlight) {
    first.answer([](httplib::Response& res) {
        // Holds the answer back, so the clock can be released after the server has seen the
        // request but before the reply arrives.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        res.set_header("Date", kGoodDate);
    });
    clock()->sync(0);
    ASSERT_TRUE(waitFor([this] { return first.hits() == 1; }));
    freshProcess();
    // Gives the late answer time to come in, and the play after it runs game time too, so an
    // answer wrongly accepted would show in get_time.
    settle(200);
    play(0.5f);
    EXPECT_EQ(clock()->get_time(), 0);
}
